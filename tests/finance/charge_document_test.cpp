// The charge document: its lists, checks, numbering, the save's row and log
// row in one transaction, 新增, modification of a saved charge and printing.
#include <string>
#include <vector>

#include "finance/frmChargeListAdd.h"
#include "finance/frmChargeListQuery.h"
#include "finance_fixture.h"
#include "forms/look.h"
#include "ledger/numbering.h"
#include "reports/report.h"

namespace {

using finance::frmChargeListAdd;

// Opens frmChargeListAdd in mode 35 for a new charge or in mode 36 to modify one, in which case
// the id to load is first placed on the frmChargeListQuery instance. fill sets the reason, item,
// salesman and amount, sending a backspace to empty a field when the wanted text is empty. save
// arms the expected information box before pressing Save, because the box appears during the
// click. The tests cover the trimmed, number-ordered lists, the order of refusals, the charge row
// and its Log row written together, numbering from the newest FY row of the day, the locked state
// after saving, and printing.
class ChargeDocumentTest : public fintest::FinanceTest {
 protected:
  // Sellers and items are added out of number order, and some with blanks around the name, so the
  // opening test can expect the lists trimmed, sorted by number and led by an empty entry.
  ChargeDocumentTest() {
    addSeller("02", " 李四 ");
    addSeller("01", "张三");
    addItem("2", "水电");
    addItem("1", " 房租 ");
  }

  frmChargeListAdd& newDocument() { return open<frmChargeListAdd>("frmChargeListAdd", 35); }
  frmChargeListAdd& modifyDocument(int id) {
    ctx.forms().instance<finance::frmChargeListQuery>("frmChargeListQuery").Id = id;
    return open<frmChargeListAdd>("frmChargeListAdd", 36);
  }

  void fill(frmChargeListAdd& f, const std::string& reason, const std::string& item, const std::string& man,
            const std::string& amount) {
    // A backspace empties the box, since retyping an empty text would leave the old one.
    drv.retype(f.txtDigest, reason.empty() ? "\b" : reason);
    drv.choose(f.comChargeType, item);
    drv.choose(f.comMan, man);
    drv.retype(f.txtGetPrice, amount.empty() ? "\b" : amount);
  }
  void save(frmChargeListAdd& f, const std::string& notice = "费用单增加完成！") {
    desk.expectMsgBox(notice, "提示", ui::vbInformation);
    drv.clickButton(f.Toolbar1, "Save");
  }
  // Copies the list entries in index order, including the empty first entry.
  static std::vector<std::string> entries(const ui::ComboBox& c) {
    std::vector<std::string> out;
    for (int i = 0; i < c.listCount(); ++i) out.push_back(c.list(i));
    return out;
  }
};

// A stand-in for the charge printout, which its own subsystem provides.
class ChargePrintout : public reports::Report {
 public:
  // Registered under actChargeResult only by the print test; without it the Print button starts
  // disabled.
  ChargePrintout() : Report("actChargeResult") {}
};

TEST_F(ChargeDocumentTest, OpensEmptyWithTodayTheOperatorAndTrimmedListsInNumberOrder) {
  auto& f = newDocument();
  EXPECT_EQ(f.caption(), "费用单增加");
  EXPECT_EQ(f.LabRq.caption(), "2009-12-15");
  EXPECT_EQ(f.labMakeList.caption(), "管理员");
  EXPECT_EQ(f.labListNumber.caption(), "");
  EXPECT_EQ(entries(f.comMan), (std::vector<std::string>{"", "张三", "李四"}));
  EXPECT_EQ(entries(f.comChargeType), (std::vector<std::string>{"", "房租", "水电"}));
  EXPECT_FALSE(f.Toolbar1.button("NewAdd").enabled());
  EXPECT_TRUE(f.Toolbar1.button("Save").enabled());
  EXPECT_FALSE(f.Toolbar1.button("Print").enabled());  // no printout layout registered
  EXPECT_TRUE(f.txtDigest.hasFocus());
  // Id 0 marks a document with no saved charge behind it.
  EXPECT_EQ(f.Id, 0);
}

TEST_F(ChargeDocumentTest, EnterMovesFromReasonThroughTheListsToTheAmount) {
  auto& f = newDocument();
  drv.press(f.txtDigest, ui::Key::Enter);
  EXPECT_TRUE(f.comChargeType.hasFocus());
  drv.press(f.comChargeType, ui::Key::Enter);
  EXPECT_TRUE(f.comMan.hasFocus());
  drv.press(f.comMan, ui::Key::Enter);
  EXPECT_TRUE(f.txtGetPrice.hasFocus());
}

// The cases run in the order the checks apply: item, then salesman, then amount. Blank,
// non-numeric and oversized amounts all get the empty message, while zero in any spelling gets the
// zero message. Each box carries the program's title with style 0, and the typed amount stays in
// the field.
TEST_F(ChargeDocumentTest, SavingRefusesInOrderUnderTheProgramsTitle) {
  auto& f = newDocument();
  struct Case {
    const char* item;
    const char* man;
    const char* amount;
    const char* message;
  };
  const Case cases[] = {
      {"", "张三", "10", "[费用项目]不能为空，请重新输入！"},
      {"房租", "", "10", "[业务员]不能为空，请重新输入！"},
      {"房租", "张三", "", "[支付金额]不能为空，请重新输入！"},
      {"房租", "张三", "   ", "[支付金额]不能为空，请重新输入！"},
      {"房租", "张三", "abc", "[支付金额]不能为空，请重新输入！"},
      {"房租", "张三", "0", "[支付金额]不能为0，请重新输入！"},
      {"房租", "张三", "0.00", "[支付金额]不能为0，请重新输入！"},
      {"房租", "张三", " 0 ", "[支付金额]不能为0，请重新输入！"},
      // amounts no shop holds: two of them would add up to infinity
      {"房租", "张三", "1e308", "[支付金额]不能为空，请重新输入！"},
      {"房租", "张三", "1,000,000,000,000,000", "[支付金额]不能为空，请重新输入！"},
      {"房租", "张三", "0.1234567890123456", "[支付金额]不能为空，请重新输入！"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    // The reason is left empty in every case because it is never checked.
    fill(f, "", c.item, c.man, c.amount);
    desk.expectMsgBox(c.message, ctx.appTitle(), 0);
    drv.clickButton(f.Toolbar1, "Save");
    EXPECT_EQ(f.txtGetPrice.text(), c.amount);
  }
  EXPECT_EQ(count("charge"), 0);
  EXPECT_EQ(count("Log"), 0);
}

TEST_F(ChargeDocumentTest, SavingANewChargeWritesTheRowAndItsLogRowThenLocksTheInputs) {
  ctx.OperName = "王五";
  auto& f = newDocument();
  // The reason is stored exactly as typed, while the amount " -50 " is trimmed and stored as -50,
  // so negative amounts are accepted.
  fill(f, " 三月'房租 ", "房租", "李四", " -50 ");
  save(f);
  auto stored = db().first("select * from charge");
  ASSERT_TRUE(stored);
  EXPECT_EQ((*stored)["ListNumber"], "FY200912150001");
  EXPECT_EQ((*stored)["Comments"], " 三月'房租 ");  // as typed, blanks and apostrophe kept
  EXPECT_EQ((*stored)["ChargeType"], "房租");
  EXPECT_EQ((*stored)["BusinessMan"], "李四");
  EXPECT_EQ((*stored)["TotalPrice"], "-50");
  EXPECT_EQ((*stored)["OperDate"], "2009-12-15");
  EXPECT_EQ((*stored)["TreasurerPeriod"], "2009年12月");
  EXPECT_EQ((*stored)["OperMan"], "王五");
  EXPECT_EQ(f.Id, std::stoi((*stored)["Id"]));
  auto log = db().first("select * from Log");
  ASSERT_TRUE(log);
  EXPECT_EQ((*log)["OperModu"], "费用单");
  EXPECT_EQ((*log)["OperContent"], "增加");
  EXPECT_EQ((*log)["OldData"], "");
  // NewData lists each stored field as name:value| in column order; OldData stays empty for an
  // addition.
  EXPECT_EQ((*log)["NewData"],
            "ListNumber:FY200912150001|Comments: 三月'房租 |ChargeType:房租|BusinessMan:李四|TotalPrice:-50|"
            "OperDate:2009-12-15|TreasurerPeriod:2009年12月|OperMan:王五|");
  EXPECT_EQ((*log)["xNote"], "Charge");

  EXPECT_EQ(f.labListNumber.caption(), "FY200912150001");
  // After a save all four inputs take kLockedColour, and two of them are checked as locked as
  // well.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&f.txtDigest, &f.comChargeType, &f.comMan, &f.txtGetPrice})
    EXPECT_EQ(c->backColor(), forms::kLockedColour) << c->name();
  EXPECT_TRUE(f.txtGetPrice.locked());
  EXPECT_TRUE(f.comMan.locked());
  EXPECT_FALSE(f.Toolbar1.button("Save").enabled());
  EXPECT_TRUE(f.Toolbar1.button("NewAdd").enabled());
}

TEST_F(ChargeDocumentTest, NewAddEmptiesAndOpensTheInputsKeepingTheLastId) {
  auto& f = newDocument();
  fill(f, "房租", "房租", "张三", "100");
  save(f);
  const int saved = f.Id;
  drv.clickButton(f.Toolbar1, "NewAdd");
  EXPECT_EQ(f.labListNumber.caption(), "");
  EXPECT_EQ(f.txtDigest.text(), "");
  EXPECT_EQ(f.txtGetPrice.text(), "");
  EXPECT_EQ(f.comChargeType.listIndex(), 0);
  EXPECT_EQ(f.comMan.listIndex(), 0);
  EXPECT_FALSE(f.txtGetPrice.locked());
  EXPECT_FALSE(f.Toolbar1.button("NewAdd").enabled());
  EXPECT_TRUE(f.Toolbar1.button("Save").enabled());
  EXPECT_TRUE(f.txtDigest.hasFocus());
  // NewAdd clears the inputs but keeps the Id of the last saved charge until the next save
  // replaces it.
  EXPECT_EQ(f.Id, saved);
  fill(f, "", "水电", "张三", "1,234.5");
  save(f);
  EXPECT_EQ(db().scalar("select ListNumber from charge where id=?", {f.Id}), "FY200912150002");
  // The thousands separator in "1,234.5" is accepted and dropped, giving 1234.5.
  EXPECT_EQ(db().scalar("select TotalPrice from charge where id=?", {f.Id}), "1234.5");
}

// NextListNumber adds one to the number of the newest FY row of the day by id, not to the highest
// number. With 0009 and then 0003 stored it gives 0004. Rows with another prefix, or from another
// day, are ignored, so the number restarts at 0001.
TEST_F(ChargeDocumentTest, NumbersContinueTheNewestFyRowOfTheDayAndRestartOnANewDay) {
  struct Case {
    std::vector<std::string> existing;  // in id order
    const char* expected;
  };
  const Case cases[] = {
      {{}, "FY200912150001"},
      {{"FY200912150007"}, "FY200912150008"},
      {{"FY200912140009"}, "FY200912150001"},
      {{"FY200912150009", "FY200912150003"}, "FY200912150004"},  // the newest row, not the highest number
      {{"FY200912150004", "XS200912150009"}, "FY200912150005"},  // other prefixes do not count
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    db().exec("delete from charge");
    for (const auto& n : c.existing) addCharge(n, "2009-12-15", "房租", "张三", 1);
    EXPECT_EQ(ledger::NextListNumber(db(), ledger::ChargeRule(), "2009-12-15"), c.expected);
  }
}

TEST_F(ChargeDocumentTest, AWindowLeftOpenPastMidnightDatesByItsOpeningAndNumbersByTheSave) {
  addCharge("FY200912150002", "2009-12-15", "房租", "张三", 1);
  auto& f = newDocument();
  // The clock moves to the next day after the window has opened. The number then follows the
  // save's date and starts at 0001 despite the 0002 of the 15th, while OperDate keeps the opening
  // date.
  desk.setNow(ui::DateTime{2009, 12, 16, 0, 5, 0, 0});
  fill(f, "", "房租", "张三", "8");
  save(f);
  auto stored = db().first("select * from charge where id=?", {f.Id});
  EXPECT_EQ((*stored)["ListNumber"], "FY200912160001");
  EXPECT_EQ((*stored)["OperDate"], "2009-12-15");
}

TEST_F(ChargeDocumentTest, AFailingLogRowLeavesNoCharge) {
  auto& f = newDocument();
  // Dropping Log makes the log insert fail. The expected outcome is no charge row, a critical box,
  // Id still 0 and Save still enabled, so the charge and its log row stand or fall together.
  db().exec("drop table Log");
  fill(f, "", "房租", "张三", "8");
  desk.expectMsgBox("数据录入错误！", "提示", ui::vbCritical);
  drv.clickButton(f.Toolbar1, "Save");
  EXPECT_EQ(count("charge"), 0);
  EXPECT_EQ(f.Id, 0);
  EXPECT_TRUE(f.Toolbar1.button("Save").enabled());
}

TEST_F(ChargeDocumentTest, ModifyingShowsTheRowAndChangesOnlyReasonItemSalesmanAndAmount) {
  const int id = addCharge("FY200911300004", "2009-11-30", "房租", "张三", 0.5, "王五", "旧");
  auto& f = modifyDocument(id);
  EXPECT_EQ(f.caption(), "费用单修改");
  EXPECT_FALSE(f.Toolbar1.button("NewAdd").visible());
  EXPECT_EQ(f.labMakeList.caption(), "王五");
  EXPECT_EQ(f.labListNumber.caption(), "FY200911300004");
  EXPECT_EQ(f.LabRq.caption(), "2009-11-30");
  EXPECT_EQ(f.txtDigest.text(), "旧");
  EXPECT_EQ(f.comChargeType.text(), "房租");
  EXPECT_EQ(f.comMan.text(), "张三");
  // The stored 0.5 is shown as ".50", without a leading zero.
  EXPECT_EQ(f.txtGetPrice.text(), ".50");

  // Only the salesman changes; the amount, operator, date and number keep their stored values, and
  // the Log row holds the old and new images.
  drv.choose(f.comMan, "李四");
  save(f, "费用单修改完成！");
  auto stored = db().first("select * from charge where id=?", {id});
  EXPECT_EQ((*stored)["TotalPrice"], "0.5");
  EXPECT_EQ((*stored)["BusinessMan"], "李四");
  EXPECT_EQ((*stored)["OperMan"], "王五");
  EXPECT_EQ((*stored)["OperDate"], "2009-11-30");
  EXPECT_EQ((*stored)["ListNumber"], "FY200911300004");
  auto log = db().first("select * from Log");
  ASSERT_TRUE(log);
  EXPECT_EQ((*log)["OperContent"], "修改");
  EXPECT_NE((*log)["OldData"].find("BusinessMan:张三|"), std::string::npos);
  EXPECT_NE((*log)["NewData"].find("BusinessMan:李四|"), std::string::npos);
  EXPECT_FALSE(f.Toolbar1.button("Save").enabled());
  EXPECT_TRUE(f.txtDigest.locked());
}

TEST_F(ChargeDocumentTest, ModifyingKeepsAnItemNoLongerOffered) {
  const int id = addCharge("FY200912150001", "2009-12-15", "旧项目", "张三", 5);
  auto& f = modifyDocument(id);
  // An item missing from the item list is still shown and saved back unchanged.
  EXPECT_EQ(f.comChargeType.text(), "旧项目");
  save(f, "费用单修改完成！");
  EXPECT_EQ(db().scalar("select ChargeType from charge"), "旧项目");
}

TEST_F(ChargeDocumentTest, AVanishedRowOpensEmptyAndItsSaveLogsEmptyImages) {
  // No charge has id 99, so the window opens with the new-document defaults. Its save reports
  // success, yet no row is written and both log images are empty.
  auto& f = modifyDocument(99);
  EXPECT_EQ(f.txtDigest.text(), "");
  EXPECT_EQ(f.labMakeList.caption(), "管理员");
  EXPECT_EQ(f.LabRq.caption(), "2009-12-15");
  fill(f, "", "房租", "张三", "3");
  save(f, "费用单修改完成！");
  EXPECT_EQ(count("charge"), 0);
  auto log = db().first("select * from Log");
  ASSERT_TRUE(log);
  EXPECT_EQ((*log)["OldData"], "");
  EXPECT_EQ((*log)["NewData"], "");
}

TEST_F(ChargeDocumentTest, PrintingNeedsASavedChargeAndShowsTheStoredRow) {
  ctx.layouts.add("actChargeResult", [](app::AppContext&) { return std::make_unique<ChargePrintout>(); });
  auto& f = newDocument();
  ASSERT_TRUE(f.Toolbar1.button("Print").enabled());
  // Before any save, Print refuses with a critical box and nothing is previewed.
  desk.expectMsgBox("没有打印信息", "提示", ui::vbCritical);
  drv.clickButton(f.Toolbar1, "Print");
  EXPECT_TRUE(out.previewed.empty());
  fill(f, "", "房租", "张三", "8");
  save(f);
  ctx.GridPrintTime = "x";
  drv.clickButton(f.Toolbar1, "Print");
  EXPECT_EQ(out.previewed.size(), 1u);
  EXPECT_EQ(ctx.PrintTitle, "费用单");
  EXPECT_EQ(ctx.GridPrintTime, "");
}

}  // namespace
