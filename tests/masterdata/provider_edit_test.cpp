// The suppliers window driven as a person would: states, adding, modifying,
// deleting, the checks on saving and the question on closing.
#include "forms/look.h"
#include "masterdata/frmProvider.h"
#include "masterdata_fixture.h"
#include "support/fault.h"

namespace {

using masterdata::frmProvider;

// Fixture for the suppliers window. It seeds nothing, so each test adds the rows it needs.
class ProviderEdit : public mdtest::MasterDataTest {
 protected:
  frmProvider& win() { return open<frmProvider>("frmProvider"); }

  std::vector<ui::TextBox*> fieldsOf(frmProvider& f) {
    return {&f.txtProviderName, &f.txtProviderNumber, &f.txtPyJm, &f.txtLiaiAddr, &f.txtLiaiMan, &f.txtLiaiTele};
  }
  // Print and Exit are checked as enabled in every state; only the four editing buttons vary.
  void expectButtons(frmProvider& f, bool add, bool modify, bool remove, bool save) {
    EXPECT_EQ(f.comAdd.enabled(), add);
    EXPECT_EQ(f.comModify.enabled(), modify);
    EXPECT_EQ(f.comDelete.enabled(), remove);
    EXPECT_EQ(f.comSave.enabled(), save);
    EXPECT_TRUE(f.comPrint.enabled());
    EXPECT_TRUE(f.comExit.enabled());
  }
  // Clicks the grid row holding the number.
  void showRow(frmProvider& f, const std::string& number) {
    int r = rowOf(f.mshResult, number);
    ASSERT_GT(r, 0) << number;
    drv.clickCell(f.mshResult, r, 1);
  }
  // Types a new supplier into a window in state 1.
  void typeSupplier(frmProvider& f, const std::string& name, const std::string& number) {
    drv.retype(f.txtProviderName, name);
    drv.retype(f.txtProviderNumber, number);
  }
};

// With no suppliers the six boxes are locked grey. Clicking the heading row loads nothing, and
// typing into the locked name box changes nothing.
TEST_F(ProviderEdit, EmptyTableLeavesOnlyAddWorking) {
  auto& f = win();
  expectButtons(f, true, false, false, false);
  for (auto* t : fieldsOf(f)) {
    EXPECT_TRUE(t->locked()) << t->name();
    EXPECT_EQ(t->backColor(), forms::kLockedColour) << t->name();
  }
  EXPECT_EQ(f.mshResult.rows(), 1);  // the headings alone
  drv.clickCell(f.mshResult, 0, 1);
  expectButtons(f, true, false, false, false);
  drv.type(f.txtProviderName, "药");
  EXPECT_EQ(f.txtProviderName.text(), "");
  drv.click(f.Picture2);  // the modify icon over a disabled button does nothing
  expectButtons(f, true, false, false, false);
  EXPECT_TRUE(drv.close(f));  // nothing typed: no question
}

// Column 0 and the id column 7 have zero width. Numbers sort by value, so "09" comes before "010",
// the reverse of their text order. Row 0 being current means no record is selected after loading.
TEST_F(ProviderEdit, GridShowsHeadingsInRedWithTheIdHiddenInNumericOrder) {
  addProvider("010", "天津制药", "tjzy");
  addProvider("09", "北京药材", "bjyc");
  auto& f = win();
  const auto& g = f.mshResult;
  std::vector<std::string> headings;
  for (int c = 1; c < g.cols(); ++c) headings.push_back(g.textMatrix(0, c));
  EXPECT_EQ(headings, (std::vector<std::string>{"供应商编号", "拼音简码", "供应商名称", "联系地址", "联系人", "联系电话", "id"}));
  EXPECT_EQ(g.cellBackColorAt(0, 1), ui::rgb(208, 0, 0));
  EXPECT_EQ(g.cellForeColorAt(0, 6), ui::vbWindowBackground);
  EXPECT_EQ(g.colWidth(0), 0);
  EXPECT_EQ(g.colWidth(3), 2800);
  EXPECT_EQ(g.colWidth(7), 0);
  EXPECT_EQ(column(g, 1), (std::vector<std::string>{"09", "010"}));
  EXPECT_EQ(g.row(), 0);
}

// Add opens the boxes white and puts focus on the name. Typing sets DataChanged to 1. The typed
// code "GZ YY " is stored trimmed and lower-cased as "gz yy", with its inner space kept. " 015 "
// is stored as "015". OldData is empty for an add.
TEST_F(ProviderEdit, AddStoresTrimmedValuesWithALowerCaseCodeAndLogsTheRow) {
  auto& f = win();
  drv.click(f.comAdd);
  expectButtons(f, false, false, false, true);
  EXPECT_TRUE(f.txtProviderName.hasFocus());
  EXPECT_EQ(f.txtLiaiAddr.backColor(), ui::vbWindowBackground);
  drv.type(f.txtProviderName, "广州医药");
  EXPECT_EQ(f.txtPyJm.text(), "gzyy");  // filled while typing
  drv.retype(f.txtPyJm, "GZ YY ");
  drv.type(f.txtProviderNumber, " 015 ");
  drv.type(f.txtLiaiAddr, " 广州市 ");
  drv.type(f.txtLiaiMan, "O'Neil");  // bound: the apostrophe is simply stored
  EXPECT_EQ(f.DataChanged, 1);
  desk.expectMsgBox("供应商信息增加完成", "提示", ui::vbInformation);
  drv.click(f.comSave);

  auto row = db().first("select * from provider");
  ASSERT_TRUE(row);
  EXPECT_EQ((*row)["providernumber"], "015");
  EXPECT_EQ((*row)["pyjm"], "gz yy");
  EXPECT_EQ((*row)["liaiaddr"], "广州市");
  EXPECT_EQ((*row)["liaiman"], "O'Neil");
  EXPECT_EQ(f.CurrentId, std::stoi((*row)["id"]));
  auto log = db().first("select * from Log");
  ASSERT_TRUE(log);
  EXPECT_EQ((*log)["OperModu"], "供应商基本信息设置");
  EXPECT_EQ((*log)["OperContent"], "增加");
  EXPECT_EQ((*log)["OldData"], "");
  EXPECT_NE((*log)["NewData"].find("providernumber:015|"), std::string::npos);
  EXPECT_EQ((*log)["xNote"], "Provider");

  // Back to the cleared state with the new row listed.
  expectButtons(f, true, false, false, false);
  EXPECT_EQ(f.txtProviderName.text(), "");
  EXPECT_TRUE(f.txtProviderName.locked());
  EXPECT_EQ(f.EditState, 0);
  EXPECT_EQ(f.DataChanged, 0);
  EXPECT_EQ(column(f.mshResult, 2), (std::vector<std::string>{"gz yy"}));
}

// All cases run in one add session. The name is checked first, then the number for empty, digits
// and a leading 0, then the pinyin code. A blank text counts as empty. Each refusal keeps the
// typed number, the add state and an enabled Save, and nothing is stored or logged.
TEST_F(ProviderEdit, SavingChecksFieldsInOrderAndKeepsTheInput) {
  struct Case {
    const char* name;
    const char* number;
    const char* code;  // typed over the computed code
    const char* message;
  };
  const Case cases[] = {
      {"  ", "", "x", "【供应商名称】不能为空，请重新输入！！！"},
      {"华北", "  ", "x", "【供应商编号】不能为空，请重新输入！！！"},
      {"华北", "0a1", "x", "【供应商编号】必须为数字，请重新输入！！！"},
      {"华北", "15", "x", "【供应商编号】首位数字必须是0，请重新输入！！！"},
      {"华北", "015", " ", "【拼音简码】不能为空，请重新输入！！！"},
  };
  auto& f = win();
  drv.click(f.comAdd);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    typeSupplier(f, c.name, c.number);
    drv.retype(f.txtPyJm, c.code);
    desk.expectMsgBox(c.message, "提示", ui::vbCritical);
    drv.click(f.comSave);
    EXPECT_EQ(f.txtProviderNumber.text(), c.number);
    EXPECT_EQ(f.EditState, 1);
    EXPECT_TRUE(f.comSave.enabled());
  }
  EXPECT_EQ(db().scalar("select count(*) from provider"), "0");
  EXPECT_EQ(logRows(), 0);
}

// "0.5" passes the numeric check and starts with 0, so it is stored. Two suppliers may also share
// a name.
TEST_F(ProviderEdit, NumbersNeedOnlyBeNumericAndStartWithZero) {
  auto& f = win();
  for (const char* number : {"0123456", "0.5"}) {
    drv.click(f.comAdd);
    typeSupplier(f, "同名药房", number);  // the same name twice is accepted
    desk.expectMsgBox("供应商信息增加完成", "提示", ui::vbInformation);
    drv.click(f.comSave);
  }
  EXPECT_EQ(db().scalar("select count(*) from provider where providername='同名药房'"), "2");
}

// A number already in provider is refused on add. The typed name is kept, and nothing is written.
TEST_F(ProviderEdit, DuplicateNumberOnAddIsRefusedWithTheInputKept) {
  addProvider("015", "广州医药", "gzyy");
  auto& f = win();
  drv.click(f.comAdd);
  typeSupplier(f, "深圳医药", "015");
  desk.expectMsgBox("【供应商编号】不能重复，请重新输入！！！", "提示", ui::vbCritical);
  drv.click(f.comSave);
  EXPECT_EQ(f.txtProviderName.text(), "深圳医药");
  EXPECT_EQ(f.EditState, 1);
  EXPECT_EQ(db().scalar("select count(*) from provider"), "1");
  EXPECT_EQ(logRows(), 0);
}

// A supplier with no ledger rows can have its number edited. Moving it onto another supplier's
// number is refused with that number in the message. The stored row is unchanged, and the typed
// number is kept.
TEST_F(ProviderEdit, ModifyOntoAnotherRecordsNumberIsRefused) {
  addProvider("001", "广州医药", "gzyy");
  addProvider("002", "深圳医药", "szyy");
  auto& f = win();
  showRow(f, "001");
  drv.click(f.comModify);
  EXPECT_EQ(f.EditState, 2);
  EXPECT_FALSE(f.txtProviderNumber.locked());
  drv.retype(f.txtProviderNumber, "002");
  desk.expectMsgBox("编号为[002]已经被使用，请重新输入！！！", "提示", ui::vbCritical);
  drv.click(f.comSave);
  EXPECT_EQ(db().scalar("select providername from provider where providernumber='001'"), "广州医药");
  EXPECT_EQ(logRows(), 0);
  EXPECT_EQ(f.txtProviderNumber.text(), "002");
}

// Saving an unchanged modify still shows the notice but writes no log row. After the address
// changes, the log row carries the old value in OldData and the new one in NewData.
TEST_F(ProviderEdit, ModifyWithoutChangesWritesNoLogRowButAChangeDoes) {
  addProvider("001", "广州医药", "gzyy", "广州");
  auto& f = win();
  showRow(f, "001");
  EXPECT_EQ(f.txtPyJm.text(), "gzyy");
  expectButtons(f, true, true, true, false);
  drv.click(f.comModify);
  EXPECT_TRUE(f.txtProviderName.hasFocus());
  desk.expectMsgBox("供应商信息修改完成！！！", "提示", ui::vbInformation);
  drv.click(f.comSave);
  EXPECT_EQ(logRows(), 0);

  showRow(f, "001");
  drv.click(f.comModify);
  drv.retype(f.txtLiaiAddr, "佛山");
  desk.expectMsgBox("供应商信息修改完成！！！", "提示", ui::vbInformation);
  drv.click(f.comSave);
  auto log = db().first("select * from Log");
  ASSERT_TRUE(log);
  EXPECT_EQ((*log)["OperContent"], "修改");
  EXPECT_NE((*log)["OldData"].find("liaiaddr:广州|"), std::string::npos);
  EXPECT_NE((*log)["NewData"].find("liaiaddr:佛山|"), std::string::npos);
}

// A ledger row names supplier 001. Answering No to Modify's question leaves the record shown.
// Delete is refused outright. Yes locks number, name and code grey, opens the contact boxes and
// focuses the address. The stored row changes only in its address.
TEST_F(ProviderEdit, SupplierInTheLedgerKeepsItsKeyFieldsAndCannotBeDeleted) {
  addProvider("001", "广州医药", "gzyy", "广州");
  addLedgerRow("001", "广州医药");
  auto& f = win();
  showRow(f, "001");

  desk.expectMsgBox("已有该供应商的供货信息，该供应商名称及编号不能修改，修改其它信息吗？【Y/N】", "提示", ui::vbYesNo,
                    ui::vbNo);
  drv.click(f.comModify);
  EXPECT_TRUE(f.comModify.enabled());  // No: still showing the row

  desk.expectMsgBox("已有该供应商的商品供货信息，该供应商不能被删除！", "提示", ui::vbCritical);
  drv.click(f.comDelete);  // refused before any question

  desk.expectMsgBox("已有该供应商的供货信息，该供应商名称及编号不能修改，修改其它信息吗？【Y/N】", "提示", ui::vbYesNo,
                    ui::vbYes);
  drv.click(f.comModify);
  for (auto* t : {&f.txtProviderNumber, &f.txtProviderName, &f.txtPyJm}) {
    EXPECT_TRUE(t->locked()) << t->name();
    EXPECT_EQ(t->backColor(), forms::kLockedColour) << t->name();
  }
  for (auto* t : {&f.txtLiaiAddr, &f.txtLiaiMan, &f.txtLiaiTele}) EXPECT_FALSE(t->locked()) << t->name();
  EXPECT_TRUE(f.txtLiaiAddr.hasFocus());
  EXPECT_EQ(f.EditState, 2);
  drv.type(f.txtProviderName, "改名");  // refused
  drv.retype(f.txtLiaiAddr, "佛山");
  desk.expectMsgBox("供应商信息修改完成！！！", "提示", ui::vbInformation);
  drv.click(f.comSave);
  auto row = db().first("select * from provider");
  EXPECT_EQ((*row)["providernumber"], "001");
  EXPECT_EQ((*row)["providername"], "广州医药");
  EXPECT_EQ((*row)["pyjm"], "gzyy");
  EXPECT_EQ((*row)["liaiaddr"], "佛山");
}

// An opening payable names the supplier by number as the ledger does.
TEST_F(ProviderEdit, AnOpeningPayableHoldsTheSupplierAsTheLedgerDoes) {
  addProvider("001", "广州医药", "gzyy");
  // The initcash row names supplier 001 by number. It refuses the delete and locks the key fields
  // just as a ledger row does.
  db().exec("insert into initcash (listnumber,customernumber,customername,totalprice) "
            "values('FK200912010001','001','广州医药','10')");
  auto& f = win();
  showRow(f, "001");
  desk.expectMsgBox("已有该供应商的商品供货信息，该供应商不能被删除！", "提示", ui::vbCritical);
  drv.click(f.comDelete);
  EXPECT_EQ(db().scalar("select count(*) from provider"), "1");
  desk.expectMsgBox("已有该供应商的供货信息，该供应商名称及编号不能修改，修改其它信息吗？【Y/N】", "提示", ui::vbYesNo,
                    ui::vbYes);
  drv.click(f.comModify);
  for (auto* t : {&f.txtProviderNumber, &f.txtProviderName, &f.txtPyJm}) EXPECT_TRUE(t->locked()) << t->name();
  EXPECT_FALSE(f.txtLiaiAddr.locked());
}

// A pay row alone neither raises the question nor locks the number.
TEST_F(ProviderEdit, SettledMoneyAloneDoesNotHoldASupplier) {
  addProvider("001", "广州医药", "gzyy");
  db().exec("insert into pay (providernumber, providername) values('001','广州医药')");
  auto& f = win();
  showRow(f, "001");
  drv.click(f.comModify);  // no question
  EXPECT_FALSE(f.txtProviderNumber.locked());
}

// No leaves the row, writes no log row and keeps the fields locked. Yes removes the row and logs
// 删除 with the old values and an empty NewData. It then clears the window, leaving only Add
// enabled.
TEST_F(ProviderEdit, DeleteAnsweredNoWritesNothingAndYesRemovesTheRow) {
  addProvider("001", "广州医药", "gzyy");
  auto& f = win();
  showRow(f, "001");
  const std::string question = "确定删除:供应商编号[001],名称:[广州医药]供应商信息吗?";
  desk.expectMsgBox(question, "提示", ui::vbYesNo, ui::vbNo);
  drv.click(f.comDelete);
  EXPECT_EQ(db().scalar("select count(*) from provider"), "1");
  EXPECT_EQ(logRows(), 0);
  EXPECT_EQ(f.txtProviderName.text(), "广州医药");
  EXPECT_TRUE(f.txtProviderName.locked());

  desk.expectMsgBox(question, "提示", ui::vbYesNo, ui::vbYes);
  desk.expectMsgBox("供应商信息删除完成！！！", "提示", ui::vbInformation);
  drv.click(f.comDelete);
  EXPECT_EQ(db().scalar("select count(*) from provider"), "0");
  auto log = db().first("select * from Log");
  ASSERT_TRUE(log);
  EXPECT_EQ((*log)["OperContent"], "删除");
  EXPECT_NE((*log)["OldData"].find("providername:广州医药|"), std::string::npos);
  EXPECT_EQ((*log)["NewData"], "");
  expectButtons(f, true, false, false, false);
  EXPECT_EQ(f.txtProviderName.text(), "");
}

// A window that was only shown closes without a question and is shown again. After typing in add
// state, Exit asks. No keeps the window and its text. Yes unloads it.
TEST_F(ProviderEdit, ClosingWithTypedChangesAsksAndNoKeepsTheWindow) {
  addProvider("001", "广州医药", "gzyy");
  auto& f = win();
  showRow(f, "001");
  EXPECT_TRUE(drv.close(f));  // only shown: no question
  f.show();
  drv.click(f.comAdd);
  drv.type(f.txtProviderName, "深圳");
  desk.expectMsgBox("修改的数据没有存盘，确认退出吗?", "提示", ui::vbYesNo, ui::vbNo);
  drv.click(f.comExit);
  EXPECT_TRUE(f.loaded());
  EXPECT_EQ(f.txtProviderName.text(), "深圳");
  desk.expectMsgBox("修改的数据没有存盘，确认退出吗?", "提示", ui::vbYesNo, ui::vbYes);
  EXPECT_TRUE(drv.close(f));
  EXPECT_FALSE(f.loaded());
}

// Clicking a grid row during an add loads that row and resets DataChanged and EditState to 0.
// Closing then asks nothing.
TEST_F(ProviderEdit, ClickingARowWhileAddingDropsTheInputWithoutAQuestion) {
  addProvider("001", "广州医药", "gzyy");
  auto& f = win();
  drv.click(f.comAdd);
  drv.type(f.txtProviderName, "深圳");
  showRow(f, "001");
  EXPECT_EQ(f.txtProviderName.text(), "广州医药");
  EXPECT_EQ(f.DataChanged, 0);
  EXPECT_EQ(f.EditState, 0);
  EXPECT_TRUE(drv.close(f));
}

// The icon numbers differ from the goods window's: here Picture6 adds, Picture4 saves and Picture3
// exits.
TEST_F(ProviderEdit, IconsRunTheirButtonsWhileEnabled) {
  auto& f = win();
  drv.click(f.Picture7);  // delete icon, button disabled
  drv.click(f.Picture6);  // add icon
  EXPECT_EQ(f.EditState, 1);
  drv.type(f.txtProviderName, "华北");
  drv.type(f.txtProviderNumber, "020");
  desk.expectMsgBox("供应商信息增加完成", "提示", ui::vbInformation);
  drv.click(f.Picture4);  // save icon
  EXPECT_EQ(db().scalar("select providername from provider"), "华北");
  drv.click(f.Picture3);  // exit icon
  EXPECT_FALSE(f.loaded());
}

TEST_F(ProviderEdit, AFailedLogWriteLeavesNoSupplierRow) {
  // Log inserts fail, so the add is reported as an input error. No supplier row remains, and the
  // window keeps the add state and the typed name.
  testsupport::RefuseWrites(db(), "insert", "Log");
  auto& f = win();
  drv.click(f.comAdd);
  typeSupplier(f, "华北", "020");
  desk.expectMsgBox("数据录入错误！", "提示", ui::vbCritical);
  drv.click(f.comSave);
  EXPECT_EQ(db().scalar("select count(*) from provider"), "0");
  EXPECT_EQ(f.EditState, 1);
  EXPECT_EQ(f.txtProviderName.text(), "华北");
}

}  // namespace
