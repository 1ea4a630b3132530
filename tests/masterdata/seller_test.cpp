// The salesmen window driven as a person would: the list, the code built
// from the name, the checks on adding and modifying, the ledger and money
// rows that hold a salesman by name, deleting, closing and printing.
#include "forms/look.h"
#include "masterdata/frmSeller.h"
#include "masterdata/register_people.h"
#include "masterdata_fixture.h"
#include "support/ledger_rows.h"

namespace {

using masterdata::frmSeller;

class SellerTest : public mdtest::MasterDataTest {
 protected:
  SellerTest() { masterdata::RegisterPeopleWindows(ctx.forms()); }
  frmSeller& win() { return open<frmSeller>("frmSeller"); }

  // Rows go straight into the seller table without the window, so no log row is written. tele and
  // worknote are empty and worklevel is a single space. That space reappears as "WorkLevel: " in
  // the delete log below, and the window's update empties it.
  void addSeller(const std::string& number, const std::string& name, const std::string& pyjm) {
    db().exec("insert into seller (worknumber,name,tele,worklevel,pyjm,worknote) values(?,?,'',' ',?,'')",
              {number, name, pyjm});
  }
  // Row 0 holds the headings, so a found salesman is at row 1 or later. ASSERT_GT only ends this
  // helper, not the caller, so a missing number leaves the test running without a click.
  void showRow(frmSeller& f, const std::string& number) {
    int r = rowOf(f.mshResult, number);
    ASSERT_GT(r, 0) << number;
    drv.clickCell(f.mshResult, r, 1);
  }
  // An empty value is sent as one backspace keystroke instead of an empty string, so clearing a
  // field is still typed input.
  void enter(ui::Control& c, const std::string& text) { drv.retype(c, text.empty() ? std::string("\b") : text); }
  // These are the five text boxes whose text, lock and colour the tests check together.
  // txtPassword holds the pinyin code, as the code tests show.
  std::vector<ui::TextBox*> fieldsOf(frmSeller& f) {
    return {&f.txtNumber, &f.txtName, &f.txtPassword, &f.txtTele, &f.txtNote};
  }
};

// Numbers are stored and sorted as text. "10" comes before "9" because '1' sorts before '9'.
TEST_F(SellerTest, ListsSalesmenByNumberAsTextUnderRedHeadings) {
  addSeller("9", "王五", "ww");
  addSeller("10", "李明", "lm");
  auto& f = win();
  const auto& g = f.mshResult;
  std::vector<std::string> headings;
  for (int c = 1; c < g.cols(); ++c) headings.push_back(g.textMatrix(0, c));
  EXPECT_EQ(headings, (std::vector<std::string>{"业务员编号", "姓名", "拼音简码", "联系电话", "备注", "id"}));
  EXPECT_EQ(column(g, 1), (std::vector<std::string>{"10", "9"}));
  EXPECT_EQ(g.cellBackColorAt(0, 1), ui::rgb(208, 0, 0));
  // Column 0 and the trailing id column have width 0, so neither is visible.
  const std::vector<int> widths = {0, 1000, 1500, 1200, 1300, 2815, 0};
  for (int c = 0; c < 7; ++c) EXPECT_EQ(g.colWidth(c), widths[c]) << c;
  EXPECT_EQ(g.row(), 0);
  EXPECT_EQ(f.caption(), "业务员基本信息");
}

// With no salesman rows, clicking the heading row selects nothing, so Modify, Delete and Save stay
// off.
TEST_F(SellerTest, AnEmptyTableOffersOnlyAdd) {
  auto& f = win();
  EXPECT_EQ(f.mshResult.rows(), 1);  // the headings alone
  drv.clickCell(f.mshResult, 0, 1);
  EXPECT_TRUE(f.comAdd.enabled());
  EXPECT_FALSE(f.comModify.enabled());
  EXPECT_FALSE(f.comDelete.enabled());
  EXPECT_FALSE(f.comSave.enabled());
  drv.click(f.comAdd);  // emptying the fields is no edit
  EXPECT_TRUE(f.txtNumber.hasFocus());
  EXPECT_TRUE(drv.close(f));
}

// Each name rebuilds the code. 李明 gives its initials "lm". Latin text is lower-cased with its
// inner space kept, so "Li Ming" gives "li ming". " 张3 " is trimmed and keeps the digit, giving
// "z3".
TEST_F(SellerTest, TheCodeIsBuiltFromTheNameInitialsAndRebuiltOnEachChange) {
  auto& f = win();
  drv.click(f.comAdd);
  const std::pair<const char*, const char*> cases[] = {{"李明", "lm"}, {"Li Ming", "li ming"}, {" 张3 ", "z3"}};
  for (const auto& [name, code] : cases) {
    enter(f.txtName, name);
    EXPECT_EQ(f.txtPassword.text(), code) << name;
  }
  // A hand-typed code does not survive: the next name change overwrites "ZM " with the initials of
  // 赵敏.
  enter(f.txtPassword, "ZM ");
  enter(f.txtName, "赵敏");
  EXPECT_EQ(f.txtPassword.text(), "zm");
}

// " 007 " is stored as "007" and " LM " as "lm". The log spells the columns WorkNumber, Name and
// so on, and records WorkLevel as a single space even though no field sets it. After saving,
// EditState returns to 0 and every field locks again.
TEST_F(SellerTest, AddStoresTrimmedValuesAndLogsWithTheDeclaredColumnSpellings) {
  auto& f = win();
  drv.click(f.comAdd);
  drv.type(f.txtNumber, " 007 ");
  drv.type(f.txtName, "李明");
  enter(f.txtPassword, " LM ");
  drv.type(f.txtTele, " 139 ");
  drv.press(f.txtTele, ui::Key::Enter);  // no Enter walk in this window
  EXPECT_TRUE(f.txtTele.hasFocus());
  desk.expectMsgBox("业务员信息增加完成！！！", "提示", ui::vbInformation);
  drv.click(f.comSave);
  auto log = db().first("select * from Log");
  ASSERT_TRUE(log);
  EXPECT_EQ((*log)["OperModu"], "业务员信息设置");
  EXPECT_EQ((*log)["OperContent"], "增加");
  EXPECT_EQ((*log)["xNote"], "Seller");
  EXPECT_EQ((*log)["NewData"], "WorkNumber:007|Name:李明|Tele:139|WorkLevel: |PyJm:lm|WorkNote:|");
  EXPECT_EQ(f.EditState, 0);
  EXPECT_EQ(column(f.mshResult, 3), (std::vector<std::string>{"lm"}));
  for (auto* t : fieldsOf(f)) EXPECT_TRUE(t->locked()) << t->name();
}

// The name and code are trimmed before the empty checks. " 007" is also trimmed before the
// duplicate check, so it collides with the stored "007".
TEST_F(SellerTest, AddingTestsTrimmedTextsAndRefusesATakenNumber) {
  addSeller("007", "李明", "lm");
  struct Case {
    const char *number, *name, *code, *message;
  };
  // The cases run in a single Add session, and each one refuses. After each refusal EditState
  // stays 1 and the number field keeps its untrimmed text, so the next case retypes over it.
  const Case cases[] = {
      {"  ", "王五", "ww", "【业务员编号】不能为空，请重新输入！！！"},
      {"008", "  ", "ww", "【姓名】不能为空，请重新输入！！！"},
      {"008", "王五", "  ", "【拼音简码】不能为空，请重新输入！！！"},
      {" 007", "王五", "ww", "编号为[007]的操作员已经存在，请重新输入！！！"},
  };
  auto& f = win();
  drv.click(f.comAdd);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    enter(f.txtNumber, c.number);
    enter(f.txtName, c.name);
    enter(f.txtPassword, c.code);
    // The expected box is queued before the click that raises it, with vbCritical for every
    // refusal.
    desk.expectMsgBox(c.message, "提示", ui::vbCritical);
    drv.click(f.comSave);
    EXPECT_EQ(f.EditState, 1);
    EXPECT_EQ(f.txtNumber.text(), c.number);
  }
  // No case reached the insert, so only the row added by addSeller remains.
  EXPECT_EQ(db().scalar("select count(*) from seller"), "1");
}

// Modifying checks differently from adding. An empty code is reported as 【拼音】, a number held by
// another salesman is refused, and a blank number passes and is stored empty. The code is rebuilt
// from the new name 李明明 as "lmm".
TEST_F(SellerTest, ModifyingTestsTheTextsAsTyped) {
  addSeller("007", "李明", "lm");
  addSeller("008", "王五", "ww");
  auto& f = win();
  showRow(f, "007");
  drv.click(f.comModify);  // nobody refers to him: every field opens
  EXPECT_TRUE(f.txtNumber.hasFocus());
  EXPECT_FALSE(f.txtName.locked());

  enter(f.txtPassword, "");
  desk.expectMsgBox("【拼音】不能为空，请重新输入！！！", "提示", ui::vbCritical);
  drv.click(f.comSave);
  // The code is restored to "lm" first, so the only thing wrong is the number 008, which belongs
  // to the other salesman.
  enter(f.txtNumber, "008");
  enter(f.txtPassword, "lm");
  desk.expectMsgBox("编号为[008]已经被使用，请重新输入！！！", "提示", ui::vbCritical);
  drv.click(f.comSave);

  // Blanks pass here and are stored empty; the name may change freely.
  enter(f.txtNumber, "   ");
  enter(f.txtName, "李明明");
  desk.expectMsgBox("业务员信息修改完成！！！", "提示", ui::vbInformation);
  drv.click(f.comSave);
  auto row = db().first("select * from seller where name='李明明'");
  ASSERT_TRUE(row);
  EXPECT_EQ((*row)["WorkNumber"], "");
  EXPECT_EQ((*row)["PyJm"], "lmm");
  EXPECT_EQ((*row)["WorkLevel"], "");  // the update empties the level
}

// worklevel is emptied beforehand because the update writes it empty. Without that, the stored
// space would differ from the new value and the save would count as a change.
TEST_F(SellerTest, AModificationThatChangesNothingWritesNoLogRow) {
  addSeller("007", "李明", "lm");
  db().exec("update seller set worklevel=''");
  auto& f = win();
  showRow(f, "007");
  drv.click(f.comModify);
  desk.expectMsgBox("业务员信息修改完成！！！", "提示", ui::vbInformation);
  drv.click(f.comSave);
  EXPECT_EQ(logRows(), 0);
}

// Ledger lines, settled money and opening balances all name the salesman.
TEST_F(SellerTest, ASalesmanNamedOnLedgerPayOrOpeningRowsKeepsNumberNameAndCode) {
  // Each round names 李明 in a different table: instore's StoreUpMan, pay's xnote, or initcash's
  // businessman. All four tables are cleared first, so only that one table holds the name.
  for (const char* table : {"instore", "pay", "initcash"}) {
    SCOPED_TRACE(table);
    for (const char* t : {"seller", "instore", "pay", "initcash"}) db().exec(std::string("delete from ") + t);
    addSeller("007", "李明", "lm");
    // The rows are matched by name, so 009 is held by rows that name 李明 even though 007 has the
    // same name.
    addSeller("009", "李明", "lm");  // the same name: held by the same rows
    if (std::string(table) == "instore")
      testsupport::LedgerRow("XS1").set("StoreUpMan", "李明").write(db());
    else if (std::string(table) == "pay")
      db().exec("insert into pay (listnumber, xnote, totalprice) values('XS1','李明','10')");
    else
      db().exec("insert into initcash (listnumber, businessman, totalprice) values('FK200912010001','李明','10')");
    auto& f = win();
    showRow(f, "009");
    desk.expectMsgBox("该业务员已有进销存信息，不能删除!!!", "提示", ui::vbCritical);
    drv.click(f.comDelete);

    const char* question = "该业务员已有进销存信息，编号及名称不能被修改，确认修改其它信息吗?[Y/N]";
    // Answering No leaves the window as it was, with Modify still enabled. Yes opens only the
    // other fields: number, name and code lock in the locked colour, and focus goes to the
    // telephone.
    desk.expectMsgBox(question, "提示", ui::vbYesNo, ui::vbNo);
    drv.click(f.comModify);
    EXPECT_TRUE(f.comModify.enabled());
    desk.expectMsgBox(question, "提示", ui::vbYesNo, ui::vbYes);
    drv.click(f.comModify);
    EXPECT_TRUE(f.txtTele.hasFocus());
    for (ui::TextBox* key : {&f.txtNumber, &f.txtName, &f.txtPassword}) {
      EXPECT_TRUE(key->locked()) << key->name();
      EXPECT_EQ(key->backColor(), forms::kLockedColour) << key->name();
    }
    EXPECT_FALSE(f.txtNote.locked());
    drv.type(f.txtNote, "组长");
    desk.expectMsgBox("业务员信息修改完成！！！", "提示", ui::vbInformation);
    drv.click(f.comSave);
    EXPECT_EQ(db().scalar("select worknumber || name || pyjm || worknote from seller where worknumber='009'"),
              "009李明lm组长");
    // The window is unloaded so the next round's win() opens it afresh over the cleared tables.
    ASSERT_TRUE(ctx.forms().unload("frmSeller"));
  }
}

// No leaves the row in place. Yes deletes it and logs its old values with the single-space
// WorkLevel. Afterwards EditState is 3 and the fields are emptied and unlocked but grey, with Save
// off.
TEST_F(SellerTest, DeletingLeavesTheEmptiedFieldsOpenButGrey) {
  addSeller("007", "李明", "lm");
  auto& f = win();
  showRow(f, "007");
  const char* question = "确定删除工号:[007],姓名:[李明]操作员信息吗?";
  desk.expectMsgBox(question, "提示", ui::vbYesNo, ui::vbNo);
  drv.click(f.comDelete);
  EXPECT_EQ(db().scalar("select count(*) from seller"), "1");

  desk.expectMsgBox(question, "提示", ui::vbYesNo, ui::vbYes);
  desk.expectMsgBox("删除完成！！！", "提示", ui::vbInformation);
  drv.click(f.comDelete);
  EXPECT_EQ(db().scalar("select count(*) from seller"), "0");
  EXPECT_EQ(db().scalar("select OperContent || '|' || OldData || '|' || xNote from Log"),
            "删除|WorkNumber:007|Name:李明|Tele:|WorkLevel: |PyJm:lm|WorkNote:||Seller");
  EXPECT_EQ(f.EditState, 3);
  for (auto* t : fieldsOf(f)) {
    EXPECT_EQ(t->text(), "") << t->name();
    EXPECT_FALSE(t->locked()) << t->name();
    EXPECT_EQ(t->backColor(), forms::kLockedColour) << t->name();
  }
  EXPECT_FALSE(f.comSave.enabled());
  drv.type(f.txtName, "张三");  // accepted, but nothing uses it
  // Typing after a deletion leaves DataChanged at 0, so closing asks nothing.
  EXPECT_EQ(f.DataChanged, 0);
  EXPECT_TRUE(drv.close(f));
}

// Answering No to the close question keeps the window loaded and the typed telephone in place.
TEST_F(SellerTest, ClosingAfterAnEditAsksFirst) {
  auto& f = win();
  drv.click(f.comAdd);
  drv.type(f.txtTele, "1");
  desk.expectMsgBox("修改的数据没有存盘，确认退出吗?", "提示", ui::vbYesNo, ui::vbNo);
  drv.click(f.Picture6);  // the icon on 退出
  EXPECT_TRUE(f.loaded());
  EXPECT_EQ(f.txtTele.text(), "1");
}

// The print code is 4 and GridPrintTime is left empty. Field2 on the first page carries the name
// column: the heading first, then each value.
TEST_F(SellerTest, PrintsTheGridUnderItsCodeAndTitle) {
  addSeller("007", "李明", "lm");
  auto& f = win();
  drv.click(f.Picture5);  // the icon on 打印
  EXPECT_EQ(ctx.GridPrintSource, 4);
  EXPECT_EQ(ctx.PrintTitle, "业务员基本信息");
  EXPECT_EQ(ctx.GridPrintTime, "");
  ASSERT_EQ(out.previewed.size(), 1u);
  std::vector<std::string> names;
  for (const auto* item : out.previewed[0].pages.at(0).findAll("Field2")) names.push_back(item->text);
  EXPECT_EQ(names, (std::vector<std::string>{"姓名", "李明"}));
}

}  // namespace
