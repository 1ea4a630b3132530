// The acceptance and maintenance staff window driven as a person would: the
// list, the checks on adding and modifying, free modification and deletion,
// the look after a deletion, closing and printing.
#include "forms/look.h"
#include "masterdata/frmService.h"
#include "masterdata/register_people.h"
#include "masterdata_fixture.h"
#include "support/ledger_rows.h"

namespace {

using masterdata::frmService;

// The people windows are registered in the constructor, so they exist before any test body calls
// win().
class ServiceTest : public mdtest::MasterDataTest {
 protected:
  ServiceTest() { masterdata::RegisterPeopleWindows(ctx.forms()); }
  frmService& win() { return open<frmService>("frmService"); }

  // worklevel is inserted empty here, unlike the seller table. The office value ends up in the
  // column headed 职务.
  void addStaff(const std::string& number, const std::string& name, const std::string& office) {
    db().exec("insert into service (worknumber,name,tele,worklevel,office,worknote) values(?,?,'','',?,'')",
              {number, name, office});
  }
  void showRow(frmService& f, const std::string& number) {
    int r = rowOf(f.mshResult, number);
    ASSERT_GT(r, 0) << number;
    drv.clickCell(f.mshResult, r, 1);
  }
  void enter(ui::Control& c, const std::string& text) { drv.retype(c, text.empty() ? std::string("\b") : text); }
  std::vector<ui::TextBox*> fieldsOf(frmService& f) {
    return {&f.txtNumber, &f.txtName, &f.txtPassword, &f.txtTele, &f.txtNote};
  }
};

// Numbers sort as text, so "10" comes before "2". The header text of column 5 is drawn in the
// window background colour, and the id column has width 0.
TEST_F(ServiceTest, ListsStaffByNumberUnderTheirHeadings) {
  addStaff("2", "王五", "养护员");
  addStaff("10", "李明", "验收员");
  auto& f = win();
  const auto& g = f.mshResult;
  std::vector<std::string> headings;
  for (int c = 1; c < g.cols(); ++c) headings.push_back(g.textMatrix(0, c));
  EXPECT_EQ(headings, (std::vector<std::string>{"人员编号", "姓名", "职务", "联系电话", "备注", "id"}));
  EXPECT_EQ(column(g, 1), (std::vector<std::string>{"10", "2"}));
  EXPECT_EQ(column(g, 3), (std::vector<std::string>{"验收员", "养护员"}));
  EXPECT_EQ(g.cellForeColorAt(0, 5), ui::vbWindowBackground);
  EXPECT_EQ(g.colWidth(6), 0);
  EXPECT_EQ(f.caption(), "验收养护员基本信息");
}

// The number is tested untrimmed for being numeric, so "  " and "1a" both fail that test. The
// duplicate test trims, so " 007 " matches "007". Every message names 业务员编号, and no case adds a
// row or a log row.
TEST_F(ServiceTest, AddingChecksTheTextsAsTypedInOrder) {
  addStaff("007", "李明", "验收员");
  struct Case {
    const char *number, *name, *office, *message;
  };
  const Case cases[] = {
      {"", "王五", "养护员", "【业务员编号】不能为空，请重新输入！！！"},
      {"  ", "王五", "养护员", "【业务员编号】为数字，请重新输入！！！"},
      {"1a", "王五", "养护员", "【业务员编号】为数字，请重新输入！！！"},
      {"008", "", "养护员", "【姓名】不能为空，请重新输入！！！"},
      {"008", "王五", "", "【职务】不能为空，请重新输入！！！"},
      {" 007 ", "王五", "养护员", "编号为[007]的操作员已经存在，请重新输入！！！"},
  };
  auto& f = win();
  drv.click(f.comAdd);
  EXPECT_TRUE(f.txtNumber.hasFocus());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    enter(f.txtNumber, c.number);
    enter(f.txtName, c.name);
    enter(f.txtPassword, c.office);
    desk.expectMsgBox(c.message, "提示", ui::vbCritical);
    drv.click(f.comSave);
    EXPECT_EQ(f.EditState, 1);
  }
  EXPECT_EQ(db().scalar("select count(*) from service"), "1");
  EXPECT_EQ(logRows(), 0);
}

// A name of blanks passes and is stored empty, and the office keeps its letter case. The log
// spells columns in lower case and records worklevel as one space.
TEST_F(ServiceTest, AddKeepsLeadingZerosAndLetterCaseAndStoresBlanksEmpty) {
  auto& f = win();
  drv.click(f.comAdd);
  drv.type(f.txtNumber, " 007 ");
  drv.type(f.txtName, "   ");
  drv.type(f.txtPassword, " QA Lead ");
  drv.press(f.txtNumber, ui::Key::Enter);  // Enter moves nowhere
  EXPECT_TRUE(f.txtNumber.hasFocus());
  desk.expectMsgBox("验收养护员信息增加完成！！！", "提示", ui::vbInformation);
  drv.click(f.comSave);
  auto log = db().first("select * from Log");
  ASSERT_TRUE(log);
  EXPECT_EQ((*log)["OperModu"], "验收养护员设置");
  EXPECT_EQ((*log)["xNote"], "Service");
  EXPECT_EQ((*log)["NewData"], "worknumber:007|name:|tele:|worklevel: |office:QA Lead|worknote:|");
  EXPECT_EQ(column(f.mshResult, 1), (std::vector<std::string>{"007"}));
}

// A ledger row naming 李明 does not lock anything here: every field opens. The numeric test covers
// only adding, so "A01" is accepted. CurrentId still identifies the edited row after the save.
TEST_F(ServiceTest, ModifyOpensEveryFieldAtOnceAndAcceptsAnyNumber) {
  addStaff("007", "李明", "验收员");
  addStaff("008", "王五", "养护员");
  testsupport::LedgerRow("RK1").set("CheckMan", "李明").write(db());  // copies, not references
  auto& f = win();
  showRow(f, "007");
  drv.click(f.comModify);
  EXPECT_TRUE(f.txtNumber.hasFocus());
  for (auto* t : fieldsOf(f)) EXPECT_FALSE(t->locked()) << t->name();

  enter(f.txtNumber, "008");
  desk.expectMsgBox("编号为[008]已经被使用，请重新输入！！！", "提示", ui::vbCritical);
  drv.click(f.comSave);
  enter(f.txtNumber, "");
  desk.expectMsgBox("【业务员编号】不能为空，请重新输入！！！", "提示", ui::vbCritical);
  drv.click(f.comSave);

  enter(f.txtNumber, "A01");  // only a new number must be numeric
  enter(f.txtName, "李小明");
  desk.expectMsgBox("验收养护员信息修改完成！！！", "提示", ui::vbInformation);
  drv.click(f.comSave);
  EXPECT_EQ(db().scalar("select worknumber || name from service where id=?", {f.CurrentId}), "A01李小明");
  EXPECT_EQ(db().scalar("select OperContent from Log"), "修改");

  // Saving with nothing changed leaves the single 修改 log row as the only one.
  showRow(f, "A01");  // unchanged: no log row
  drv.click(f.comModify);
  desk.expectMsgBox("验收养护员信息修改完成！！！", "提示", ui::vbInformation);
  drv.click(f.comSave);
  EXPECT_EQ(logRows(), 1);
}

// SetEditState(5) changes nothing visible, so Modify stays enabled. The delete goes ahead even
// though instore names him, and instore's CheckMan keeps the name.
TEST_F(ServiceTest, DeletingAStaffMemberOnRecordsLeavesTheFieldsOpenButGrey) {
  addStaff("007", "李明", "验收员");
  testsupport::LedgerRow("RK1").set("CheckMan", "李明").write(db());
  auto& f = win();
  showRow(f, "007");
  f.SetEditState(5);  // no such state here
  EXPECT_TRUE(f.comModify.enabled());
  desk.expectMsgBox("确定删除工号:[007],姓名:[李明]操作员信息吗?", "提示", ui::vbYesNo, ui::vbYes);
  desk.expectMsgBox("删除完成！！！", "提示", ui::vbInformation);
  drv.click(f.comDelete);
  EXPECT_EQ(db().scalar("select count(*) from service"), "0");
  EXPECT_EQ(db().scalar("select CheckMan from instore"), "李明");
  EXPECT_EQ(f.EditState, 3);
  for (auto* t : fieldsOf(f)) {
    EXPECT_EQ(t->text(), "") << t->name();
    EXPECT_FALSE(t->locked()) << t->name();
    EXPECT_EQ(t->backColor(), forms::kLockedColour) << t->name();
  }
  EXPECT_TRUE(f.comAdd.enabled());
  EXPECT_FALSE(f.comSave.enabled());
  EXPECT_FALSE(f.comDelete.enabled());
}

// Command2 asks the close question, and answering Yes unloads the window.
TEST_F(ServiceTest, ClosingAfterAnEditAsksFirst) {
  auto& f = win();
  drv.click(f.comAdd);
  drv.type(f.txtNote, "x");
  desk.expectMsgBox("修改的数据没有存盘，确认退出吗?", "提示", ui::vbYesNo, ui::vbYes);
  drv.click(f.Command2);
  EXPECT_FALSE(f.loaded());
}

// The print code is 5. Field3 on the first page carries the office column: the heading, then each
// value.
TEST_F(ServiceTest, PrintsTheGridUnderItsCodeAndTitle) {
  addStaff("007", "李明", "验收员");
  auto& f = win();
  drv.click(f.Command1);
  EXPECT_EQ(ctx.GridPrintSource, 5);
  EXPECT_EQ(ctx.PrintTitle, "验收养护员基本信息");
  EXPECT_EQ(ctx.GridPrintTime, "");
  ASSERT_EQ(out.previewed.size(), 1u);
  std::vector<std::string> offices;
  for (const auto* item : out.previewed[0].pages.at(0).findAll("Field3")) offices.push_back(item->text);
  EXPECT_EQ(offices, (std::vector<std::string>{"职务", "验收员"}));
}

}  // namespace
