// The own-company window: viewing, 设置, saving the one row and the
// run-time company values.
#include "forms/look.h"
#include "masterdata/frmUnit.h"
#include "masterdata_fixture.h"
#include "support/fault.h"

namespace {

using masterdata::frmUnit;

// Tests for the own-company window (frmUnit), each starting from its own seeded rows. A test opens
// the window, clicks and types through `drv`, then checks the unit table, the Log table and the
// `ctx` company values. Every message box a click will raise is queued with `desk.expectMsgBox`
// before that click. Editing starts from 设置, either the `comSet` button or the `Picture2` icon.
// Saving leaves the table with a single row, whatever it held before.
class UnitWindow : public mdtest::MasterDataTest {
 protected:
  frmUnit& win() { return open<frmUnit>("frmUnit"); }
  // Address, postcode and telephone are fixed. `reserve1` has spaces on both sides so the first
  // test can check that the displayed title is trimmed. `reserve1`, `reserve2` and `reserve3` show
  // in the title, fax and mobile fields.
  void addUnitRow(const std::string& user, const std::string& company) {
    db().exec("insert into unit (username,unitname,liaiaddr,postcode,liaitele,reserve1,reserve2,reserve3) "
              "values(?,?,'广州市','510000','020-1',' 抬头 ','020-2','139')",
              {user, company});
  }
  // All eight text boxes, so one loop can check the lock state and colour of each.
  std::vector<ui::TextBox*> fieldsOf(frmUnit& f) {
    return {&f.txtUserName, &f.txtUnitName, &f.txtLiaiAddr, &f.txtPostCode,
            &f.txtLiaiTele, &f.txtFax,      &f.txtMobile,   &f.txtTitle};
  }
  // Queues the success box, then clicks. Tests that expect a refusal queue their own box and click
  // `comSave` directly.
  void save(frmUnit& f) {
    desk.expectMsgBox("单位基本信息设置完成！！！", "提示", ui::vbInformation);
    drv.click(f.comSave);
  }
};

// With two rows present, the window shows only the first. Every field is locked and greyed, saving
// is off, and closing asks nothing because nothing has changed.
TEST_F(UnitWindow, OpensLockedShowingTheFirstRowTrimmed) {
  addUnitRow("张三", "第一药房");
  addUnitRow("李四", "第二药房");
  auto& f = win();
  EXPECT_EQ(f.txtUnitName.text(), "第一药房");
  EXPECT_EQ(f.txtTitle.text(), "抬头");
  EXPECT_EQ(f.txtFax.text(), "020-2");
  for (auto* t : fieldsOf(f)) {
    EXPECT_TRUE(t->locked()) << t->name();
    EXPECT_EQ(t->backColor(), forms::kLockedColour) << t->name();
  }
  EXPECT_FALSE(f.comSave.enabled());
  EXPECT_FALSE(f.Picture4.enabled());
  EXPECT_TRUE(f.txtUserName.hasFocus());
  EXPECT_TRUE(drv.close(f));
}

// Trimming happens on save: " 仁和大药房 " is stored as "仁和大药房". Untouched fields, such as the
// telephone 020-1 and the address, carry over from the first row into the single saved row and the
// `ctx` values.
TEST_F(UnitWindow, SaveReplacesTheRowsWithOneAndSetsTheCompanyValues) {
  addUnitRow("张三", "第一药房");
  addUnitRow("李四", "第二药房");
  auto& f = win();
  drv.click(f.Picture2);  // the 设置 icon
  EXPECT_FALSE(f.comSet.enabled());
  EXPECT_TRUE(f.comSave.enabled());
  EXPECT_EQ(f.txtTitle.backColor(), ui::vbWindowBackground);
  drv.retype(f.txtUnitName, " 仁和大药房 ");
  retype(f.txtTitle, "");
  drv.retype(f.txtMobile, "13800000000");
  save(f);

  auto rows = db().query("select UnitName, LiaiTele, LiaiAddr, reserve1, reserve2, reserve3 from Unit");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]["UnitName"], "仁和大药房");
  EXPECT_EQ(rows[0]["reserve1"], "");
  EXPECT_EQ(rows[0]["reserve3"], "13800000000");
  EXPECT_EQ(ctx.CompanyName, "仁和大药房");
  EXPECT_EQ(ctx.SalesReportTitle, "");
  EXPECT_EQ(ctx.CompanyTele, "020-1");
  EXPECT_EQ(ctx.CompanyFax, "020-2");
  EXPECT_EQ(ctx.CompanyMobile, "13800000000");
  EXPECT_EQ(ctx.CompanyAddress, "广州市");

  // The log entry keeps the table name in `xNote` and the before and after values as
  // "Field:value|" pairs.
  auto log = db().first("select * from Log");
  ASSERT_TRUE(log);
  EXPECT_EQ((*log)["OperModu"], "单位基本信息设置");
  EXPECT_EQ((*log)["OperContent"], "设置");
  EXPECT_EQ((*log)["xNote"], "Unit");
  EXPECT_NE((*log)["OldData"].find("UnitName:第一药房|"), std::string::npos);
  EXPECT_NE((*log)["NewData"].find("UnitName:仁和大药房|"), std::string::npos);
  // Still editing after the save, with nothing left unsaved.
  EXPECT_TRUE(f.comSave.enabled());
  // Clearing `DataChanged` on save is what lets the close below go through without a question.
  EXPECT_EQ(f.DataChanged, 0);
  EXPECT_TRUE(drv.close(f));
}

// The second save changes nothing, so no second log row is written.
TEST_F(UnitWindow, EmptyTableGetsItsRowAndAnUnchangedSaveWritesNoLogRow) {
  auto& f = win();
  EXPECT_EQ(f.txtUserName.text(), "");
  drv.click(f.comSet);
  drv.type(f.txtUserName, "张三");
  drv.type(f.txtUnitName, "   ");  // blanks pass the check and are stored empty
  drv.type(f.txtLiaiAddr, "广州");
  save(f);
  EXPECT_EQ(db().scalar("select count(*) from unit"), "1");
  EXPECT_EQ(db().scalar("select UnitName from unit"), "");
  EXPECT_EQ(ctx.CompanyName, "");
  EXPECT_EQ(logRows(), 1);
  save(f);
  EXPECT_EQ(logRows(), 1);
}

// Each save attempt stops at the first empty required field, in the order user name, unit name,
// address. The table stays empty throughout.
TEST_F(UnitWindow, RequiredFieldsAreCheckedAsTypedInOrder) {
  auto& f = win();
  drv.click(f.comSet);
  desk.expectMsgBox("用户名称为空，不能保存信息!!!", "提示", ui::vbCritical);
  drv.click(f.comSave);
  drv.type(f.txtUserName, "张三");
  desk.expectMsgBox("单位名称为空，不能保存信息!!!", "提示", ui::vbCritical);
  drv.click(f.comSave);
  drv.type(f.txtUnitName, "药房");
  desk.expectMsgBox("联系地址为空，不能保存信息!!!", "提示", ui::vbCritical);
  drv.click(f.comSave);
  EXPECT_EQ(db().scalar("select count(*) from unit"), "0");
}

// Editing fax or title does not set the unsaved flag, but the telephone does. Answering No keeps
// the window and the typed text. Answering Yes, here through the `Picture3` icon, unloads it.
TEST_F(UnitWindow, OnlyTheFirstFiveFieldsCountAsUnsavedChanges) {
  addUnitRow("张三", "第一药房");
  auto& f = win();
  drv.click(f.comSet);
  drv.retype(f.txtFax, "020-9");
  drv.retype(f.txtTitle, "新抬头");
  EXPECT_TRUE(drv.close(f));  // no question

  // Shows the same form instance again and starts a new edit.
  f.show();
  drv.click(f.comSet);
  drv.retype(f.txtLiaiTele, "020-8");
  desk.expectMsgBox("修改的数据没有存盘，确认退出吗?", "提示", ui::vbYesNo, ui::vbNo);
  drv.click(f.comExit);
  EXPECT_TRUE(f.loaded());
  EXPECT_EQ(f.txtLiaiTele.text(), "020-8");
  desk.expectMsgBox("修改的数据没有存盘，确认退出吗?", "提示", ui::vbYesNo, ui::vbYes);
  drv.click(f.Picture3);
  EXPECT_FALSE(f.loaded());
}

// The trigger refuses only an insert whose `UnitName` is 坏. The old row survives the failed save,
// and the company name and the log are left unchanged.
TEST_F(UnitWindow, AFailedInsertKeepsTheOldRowAndTheCompanyValues) {
  addUnitRow("张三", "第一药房");
  testsupport::RefuseWrites(db(), "insert", "Unit", "refused", "new.UnitName='坏'");
  ctx.CompanyName = "第一药房";
  auto& f = win();
  drv.click(f.comSet);
  drv.retype(f.txtUnitName, "坏");
  desk.expectMsgBox("数据录入错误！", "提示", ui::vbCritical);
  drv.click(f.comSave);
  EXPECT_EQ(db().scalar("select count(*) from unit"), "1");
  EXPECT_EQ(db().scalar("select UnitName from unit"), "第一药房");
  EXPECT_EQ(ctx.CompanyName, "第一药房");
  EXPECT_EQ(logRows(), 0);
}

// Enter moves focus to the next field. From the last field it reaches `comSave` only while that
// button is enabled.
TEST_F(UnitWindow, EnterWalksTheFieldsToTheSaveButton) {
  auto& f = win();
  drv.press(f.txtUserName, ui::Key::Enter);
  EXPECT_TRUE(f.txtUnitName.hasFocus());
  drv.press(f.txtLiaiTele, ui::Key::Enter);
  EXPECT_TRUE(f.txtFax.hasFocus());
  drv.press(f.txtTitle, ui::Key::Enter);  // 保存 disabled: stays
  EXPECT_TRUE(f.txtTitle.hasFocus());
  drv.click(f.comSet);
  drv.press(f.txtTitle, ui::Key::Enter);
  EXPECT_TRUE(f.comSave.hasFocus());
}

}  // namespace
