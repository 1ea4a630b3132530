// The enterprise approvals: list, search, add, modify, delete and print.
#include <gtest/gtest.h>

#include "quality/frmFirstFactory.h"
#include "quality/frmFirstFactoryAdd.h"
#include "quality_fixture.h"
#include "support/fault.h"

namespace {

using quality::frmFirstFactory;
using quality::frmFirstFactoryAdd;
using qtest::Texts;

class FirstFactoryTest : public qtest::QualityTest {
 protected:
  // The address is derived from the number ("地址" plus the number). The new row's id is returned so
  // tests can match f.Id and later rows.
  int addApproval(const std::string& number, const std::string& name, const std::string& date = "2009-12-01") {
    db().exec("insert into firstfactory(Operdate, FactoryNumber, FactoryName, Address) values(?, ?, ?, ?)",
              {date, number, name, "地址" + number});
    return static_cast<int>(db().lastInsertId());
  }
  frmFirstFactory& openList() { return open<frmFirstFactory>("frmFirstFactory"); }

  // Opens the entry window by the toolbar key and acts inside it; `act`
  // must leave it open, the test closes it with 取消.
  void inEntry(frmFirstFactory& list, const char* key, std::function<void(frmFirstFactoryAdd&)> act) {
    // The handler must be registered before the toolbar click that opens the modal window. comExit
    // is the 取消 that closes it.
    desk.onModal<frmFirstFactoryAdd>("frmFirstFactoryAdd", [&](frmFirstFactoryAdd& e) {
      act(e);
      drv.click(e.comExit);
    });
    drv.clickButton(list.Toolbar1, key);
  }
  // Column 2 holds the enterprise number. The heading cell is dropped.
  Texts numbers(const frmFirstFactory& f) {
    Texts n = column(f.mshResult, 2);
    n.erase(n.begin());
    return n;
  }
};

TEST_F(FirstFactoryTest, EmptyListShowsGreenHeadingsAndSearchHelp) {
  auto& f = openList();
  const auto& g = f.mshResult;
  EXPECT_EQ(f.caption(), "首营企业明细表");
  EXPECT_EQ(f.Label1.caption(), "快速检索：");
  const Texts headings{"序号", "日期", "企业编号", "企业名称", "地址", "邮政编码", "质量负责", "电话号码", "审批意见", "Id"};
  const int widths[] = {600, 1000, 1135, 2400, 1500, 1000, 1000, 1000, 1350, 0};
  ASSERT_EQ(g.cols(), 10);
  for (int c = 0; c < 10; ++c) {
    EXPECT_EQ(g.textMatrix(0, c), headings[c]);
    EXPECT_EQ(g.colWidth(c), widths[c]) << c;
    // Headings here are green, while the batch lists' headings are red. The Id column is hidden
    // with zero width.
    EXPECT_EQ(g.cellBackColorAt(0, c), ui::rgb(0, 192, 0)) << c;
    EXPECT_EQ(g.cellForeColorAt(0, c), ui::vbWindowBackground) << c;
  }
  EXPECT_EQ(g.textMatrix(1, 2), "");
  EXPECT_TRUE(f.txtFrugScan.hasFocus());

  desk.expectMsgBox(ctx.FactoryScanHelp, "企业信息检索", ui::vbInformation);
  // The typed carriage return runs the search. Finding nothing on an empty list raises the search
  // help box.
  drv.type(f.txtFrugScan, "x\r");
}

TEST_F(FirstFactoryTest, NumericKeysSearchNumberBeginningsOtherKeysNames) {
  addApproval("12", "甲制药2008");
  addApproval("120", "乙药业");
  addApproval("12A", "丙制药");
  addApproval("012", "丁公司");
  addApproval(" 12", "戊公司");
  auto& f = openList();
  // The list sorts numbers as text, so " 12" < "012" < "12" < "120" < "12A".
  EXPECT_EQ(numbers(f), (Texts{" 12", "012", "12", "120", "12A"}));
  EXPECT_EQ(column(f.mshResult, 0), (Texts{"序号", "1", "2", "3", "4", "5"}));

  const struct {
    const char* key;
    Texts expected;
  } cases[] = {
      {"12", {"12", "120", "12A"}},
      {" 12", {" 12"}},          // still numeric, the blank kept
      {"制药", {"12", "12A"}},
      {"制'药", {"12", "12A"}},  // apostrophe dropped
      {"  ", {" 12", "012", "12", "120", "12A"}},
  };
  for (const auto& c : cases) {
    drv.retype(f.txtFrugScan, c.key);
    drv.click(f.Command1);
    EXPECT_EQ(numbers(f), c.expected) << c.key;
  }
  desk.expectMsgBox(ctx.FactoryScanHelp, "企业信息检索", ui::vbInformation);
  // Because the key is numeric, only numbers are searched, and no number begins with 2008. The
  // name 甲制药2008 is therefore not found, and the help box appears.
  drv.retype(f.txtFrugScan, "2008");  // a number never searches names
  drv.click(f.Picture2);
  EXPECT_EQ(f.mshResult.textMatrix(1, 2), "");
}

TEST_F(FirstFactoryTest, AddSavesTheTypedTextsWithALogRowAndRefreshesTheList) {
  auto& f = openList();
  inEntry(f, "NewAdd", [&](frmFirstFactoryAdd& e) {
    EXPECT_EQ(e.caption(), "首营企业信息");
    EXPECT_TRUE(e.txtFactoryNumber.hasFocus());
    EXPECT_FALSE(e.txtFactoryNumber.locked());
    EXPECT_EQ(e.Label1[0].caption(), "*企业编号");
    // Texts are stored exactly as typed: the trailing blank, the leading blank and the apostrophe
    // are all kept.
    drv.type(e.txtFactoryNumber, "F01 ");
    drv.type(e.txtFactoryName, " 华东药业'");
    drv.type(e.txtYearSale, "约100万");
    drv.type(e.txtxNote, "note\r");  // Enter saves nothing
    desk.expectMsgBox("数据保存完成！", "提示", ui::vbInformation);
    drv.click(e.comSave);
    // The list behind the window is refreshed while the entry window is still open.
    EXPECT_EQ(numbers(f), (Texts{"F01 "}));  // refreshed under the open window
    EXPECT_EQ(e.txtFactoryName.text(), " 华东药业'");

    // The window stays in add mode: the same number again is refused.
    desk.expectMsgBox("该厂家编号已被使用，请重新输入！", ctx.appTitle(), 0);
    // Still in add mode, the same number is refused under the application title with style 0.
    drv.click(e.comSave);
    // The number without its trailing blank is another number.
    drv.retype(e.txtFactoryNumber, "F01");
    desk.expectMsgBox("数据保存完成！", "提示", ui::vbInformation);
    drv.click(e.Picture4);
  });
  const auto rows = db().query("select * from firstfactory order by id");
  ASSERT_EQ(rows.size(), 2u);
  // Operdate is today. The untyped address is stored as an empty string, and the note has no
  // trailing carriage return.
  EXPECT_EQ(rows[0]["Operdate"], "2009-12-15");
  EXPECT_EQ(rows[0]["FactoryNumber"], "F01 ");
  EXPECT_EQ(rows[0]["FactoryName"], " 华东药业'");
  EXPECT_EQ(rows[0]["YearSale"], "约100万");
  EXPECT_EQ(rows[0]["xNote"], "note");
  EXPECT_EQ(rows[0]["Address"], "");
  const Texts log = logRows();
  ASSERT_EQ(log.size(), 2u);
  // A log row starts with the window title, the action and the old values, which are empty for an
  // add. Name:value pairs follow, each ending in "|", and the table name comes last.
  EXPECT_EQ(log[0].substr(0, log[0].find("Operdate")), "首营企业信息|增加||");
  EXPECT_NE(log[0].find("FactoryNumber:F01 |FactoryName: 华东药业'|"), std::string::npos);
  EXPECT_TRUE(log[0].ends_with("|firstfactory"));
}

TEST_F(FirstFactoryTest, BlankNumberOrNameRefusesInThatOrder) {
  auto& f = openList();
  inEntry(f, "NewAdd", [&](frmFirstFactoryAdd& e) {
    // A number of blanks only counts as empty. The number is checked before the name even though
    // the name is already typed.
    desk.expectMsgBox("【厂家编码】不能为空,请重新输入！", "提示", ui::vbCritical);
    drv.type(e.txtFactoryName, "名称");
    drv.type(e.txtFactoryNumber, "   ");
    drv.click(e.comSave);
    drv.retype(e.txtFactoryNumber, "F1");
    drv.retype(e.txtFactoryName, "  ");
    desk.expectMsgBox("【厂家名称】不能为空,请重新输入！", "提示", ui::vbCritical);
    drv.click(e.comSave);
  });
  EXPECT_EQ(db().scalar("select count(*) from firstfactory"), "0");
  EXPECT_TRUE(logRows().empty());
}

TEST_F(FirstFactoryTest, ModifyReplacesTheRowWithANewIdAndTodaysDate) {
  addApproval("A1", "甲");
  const int old = addApproval("B1", "乙");
  auto& f = openList();
  // Clicking a data row stores that row's id in f.Id, which Modi and Del act on.
  drv.clickCell(f.mshResult, 2, 3);
  EXPECT_EQ(f.Id, std::to_string(old));
  inEntry(f, "Modi", [&](frmFirstFactoryAdd& e) {
    EXPECT_EQ(e.txtFactoryNumber.text(), "B1");
    EXPECT_EQ(e.txtAddress.text(), "地址B1");
    // In modify, the number is locked and greyed, and focus starts on the name.
    EXPECT_TRUE(e.txtFactoryNumber.locked());
    EXPECT_EQ(e.txtFactoryNumber.backColor(), ui::vbScrollBars);
    EXPECT_TRUE(e.txtFactoryName.hasFocus());
    drv.retype(e.txtFactoryName, "乙改");
    desk.expectMsgBox("数据修改完成！", "提示", ui::vbInformation);
    drv.click(e.comSave);
    // A second save replaces the row the first one wrote.
    desk.expectMsgBox("数据修改完成！", "提示", ui::vbInformation);
    drv.click(e.comSave);
  });
  const auto rows = db().query("select id, Operdate, FactoryNumber, FactoryName, Address from firstfactory order by id");
  ASSERT_EQ(rows.size(), 2u);
  // Each save inserts a new row and removes the old one. The first save gives old+1, the second
  // gives old+2, so the final id is above old+1.
  EXPECT_GT(std::stoi(rows[1]["id"]), old + 1);
  EXPECT_EQ(rows[1]["Operdate"], "2009-12-15");
  EXPECT_EQ(rows[1]["FactoryName"], "乙改");
  EXPECT_EQ(rows[1]["Address"], "地址B1");
  EXPECT_EQ(numbers(f), (Texts{"A1", "B1"}));  // keeps its place by number
  // The second save changed nothing on the same day: one log row only.
  const Texts log = logRows();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_TRUE(log[0].starts_with("首营企业信息|修改|Operdate:2009-12-01|"));
  EXPECT_NE(log[0].find("FactoryName:乙|"), std::string::npos);
  EXPECT_NE(log[0].find("FactoryName:乙改|"), std::string::npos);
  // f.Id is cleared once the entry window returns.
  EXPECT_TRUE(f.Id.empty());  // back from the entry window a row must be chosen again
}

TEST_F(FirstFactoryTest, ModifyAndDeleteNeedAChosenRow) {
  addApproval("A1", "甲");
  auto& f = openList();
  desk.expectMsgBox("请选择需修改的记录!", "提示", ui::vbCritical);
  drv.clickButton(f.Toolbar1, "Modi");
  desk.expectMsgBox("请选择需删除的记录!", "提示", ui::vbCritical);
  drv.clickButton(f.Toolbar1, "Del");
  // Row 0 is the heading row, so clicking it leaves f.Id empty.
  drv.clickCell(f.mshResult, 0, 2);  // the heading row chooses nothing
  EXPECT_TRUE(f.Id.empty());
}

TEST_F(FirstFactoryTest, DeleteAsksThenDeletesWithALogRow) {
  addApproval("A1", "甲");
  const int id = addApproval("B1", "乙");
  auto& f = openList();
  drv.clickCell(f.mshResult, 2, 1);
  const std::string question = "确实删除企业编号为[B1],名称为[乙]企业首营信息吗?[Y/N]";
  // The question quotes the chosen row's number and name. Answering No leaves both rows.
  desk.expectMsgBox(question, "提示", ui::vbYesNo, ui::vbNo);
  drv.clickButton(f.Toolbar1, "Del");
  EXPECT_EQ(db().scalar("select count(*) from firstfactory"), "2");

  desk.expectMsgBox(question, "提示", ui::vbYesNo, ui::vbYes);
  desk.expectMsgBox("删除成功!", "提示", ui::vbInformation);
  drv.clickButton(f.Toolbar1, "Del");
  EXPECT_EQ(db().scalar("select count(*) from firstfactory where id = ?", {id}), "0");
  EXPECT_EQ(numbers(f), (Texts{"A1"}));
  const Texts log = logRows();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_TRUE(log[0].starts_with("首营企业信息|删除|Operdate:2009-12-01|FactoryNumber:B1|"));
  // A delete logs the old values followed by an empty new-values field, hence the two bars before
  // the table name.
  EXPECT_TRUE(log[0].ends_with("||firstfactory"));

  // The deleted row's id stays chosen: modify finds nothing to load.
  inEntry(f, "Modi", [&](frmFirstFactoryAdd& e) {
    EXPECT_EQ(e.txtFactoryNumber.text(), "");
    EXPECT_TRUE(e.txtFactoryNumber.locked());
    desk.expectMsgBox("【厂家编码】不能为空,请重新输入！", "提示", ui::vbCritical);
    drv.click(e.comSave);
  });
}

TEST_F(FirstFactoryTest, SaveRefreshesWithTheListsSearchTextAndMayFindNothing) {
  auto& f = openList();
  drv.type(f.txtFrugScan, "无此企业");
  inEntry(f, "NewAdd", [&](frmFirstFactoryAdd& e) {
    drv.type(e.txtFactoryNumber, "9");
    drv.type(e.txtFactoryName, "某企业");
    desk.expectMsgBox("数据保存完成！", "提示", ui::vbInformation);
    // The refresh after saving reuses the list's search text, finds nothing, and raises the help
    // box after the save message. The entry window stays loaded.
    desk.expectMsgBox(ctx.FactoryScanHelp, "企业信息检索", ui::vbInformation);
    drv.click(e.comSave);
    EXPECT_TRUE(e.loaded());
  });
}

TEST_F(FirstFactoryTest, FailingInsertOnModifyKeepsTheOldRowAndTheWindowOpen) {
  const int id = addApproval("A1", "甲");
  auto& f = openList();
  drv.clickCell(f.mshResult, 1, 2);
  // From here on, inserts into firstfactory fail. A modify save is then expected to report an
  // error, keep its id and typed text, leave the old row unchanged and log nothing.
  testsupport::RefuseWrites(db(), "insert", "firstfactory");
  inEntry(f, "Modi", [&](frmFirstFactoryAdd& e) {
    drv.retype(e.txtFactoryName, "乙");
    desk.expectMsgBox("数据录入错误！", "提示", ui::vbCritical);
    drv.click(e.comSave);
    EXPECT_EQ(e.CurrentId, id);
    EXPECT_EQ(e.txtFactoryName.text(), "乙");
  });
  EXPECT_EQ(db().scalar("select FactoryName from firstfactory where id = ?", {id}), "甲");
  EXPECT_TRUE(logRows().empty());
}

TEST_F(FirstFactoryTest, PrintsTheListAndExitCloses) {
  addApproval("A1", "甲");
  auto& f = openList();
  drv.clickButton(f.Toolbar1, "Print");
  ASSERT_EQ(out.previewed.size(), 1u);
  // Printing records the expected print source code and title and clears the print time. Exit then
  // unloads the list.
  EXPECT_EQ(ctx.GridPrintSource, 23);
  EXPECT_EQ(ctx.PrintTitle, "首营企业明细表");
  EXPECT_EQ(ctx.GridPrintTime, "");
  drv.clickButton(f.Toolbar1, "Exit");
  EXPECT_FALSE(f.loaded());
}

}  // namespace
