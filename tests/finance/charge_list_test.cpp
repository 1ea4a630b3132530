// The charge detail list: the range and key filters, numbered rows and the
// "#.00" total, choosing a row, modify and void with their refusals, printing.
#include <string>
#include <vector>

#include "ledger/numbering.h"
#include "finance/frmChargeListAdd.h"
#include "finance/frmChargeListQuery.h"
#include "finance_fixture.h"

namespace {

using finance::frmChargeListQuery;
using Texts = std::vector<std::string>;

// Drives frmChargeListQuery in mode 36 over charge rows, with two salesmen and two items seeded so
// a key can match either. search types a key, or a backspace when it is empty, and clicks
// Command1. rowOf returns the grid row whose column 2 holds a number, or -1. The grid lists the
// date range newest first, one numbered row per charge, followed by a 合计 row. A clicked row sets
// the form's Id, which Modify uses to open frmChargeListAdd modally and Delete uses to ask,
// delete, write a Log row and list again.
class ChargeListTest : public fintest::FinanceTest {
 protected:
  ChargeListTest() {
    addSeller("01", "张三");
    addSeller("02", "李四");
    addItem("1", "房租");
    addItem("2", "水电");
  }
  frmChargeListQuery& list() { return open<frmChargeListQuery>("frmChargeListQuery", 36); }
  void search(frmChargeListQuery& f, const std::string& key) {
    drv.retype(f.txtFrugScan, key.empty() ? "\b" : key);
    drv.click(f.Command1);
  }
  // The grid row whose 单据编号 is number.
  static int rowOf(const ui::FlexGrid& g, const std::string& number) {
    for (int r = 1; r < g.rows(); ++r)
      if (g.textMatrix(r, 2) == number) return r;
    return -1;
  }
};

// The range starts today, so only the two charges of the 15th are listed: 100.25 - 20.5 = 79.75 in
// the total row.
TEST_F(ChargeListTest, OpensOnTodaysChargesNewestFirstWithTheTotalRow) {
  addCharge("FY200912140001", "2009-12-14", "房租", "张三", 100);
  addCharge("FY200912150001", "2009-12-15", "房租", "张三", 100.25, "管理员", "三月房租");
  addCharge("FY200912150002", "2009-12-15", "水电", "李四", -20.5);
  auto& f = list();
  EXPECT_EQ(f.caption(), "费用明细表");
  EXPECT_EQ(f.dtpStart.value(), "2009-12-15");
  EXPECT_EQ(row(f.mshResult, 0),
            (Texts{"序号", "日期", "单据编号", "支付说明", "费用项目", "业务员", "支付金额", "操作员", "Id"}));
  EXPECT_EQ(f.mshResult.colWidth(3), 2300);
  EXPECT_EQ(f.mshResult.colWidth(8), 0);
  EXPECT_EQ(column(f.mshResult, 2), (Texts{"FY200912150002", "FY200912150001", ""}));
  EXPECT_EQ(column(f.mshResult, 0), (Texts{"1", "2", ""}));
  EXPECT_EQ(row(f.mshResult, 2), (Texts{"2", "2009-12-15", "FY200912150001", "三月房租", "房租", "张三", "100.25",
                                        "管理员", "2"}));
  EXPECT_EQ(row(f.mshResult, 3), (Texts{"", "合计", "", "", "", "", "79.75", "", ""}));
  // The current row starts at 1, the newest charge, yet the Modify test shows that this alone
  // chooses nothing.
  EXPECT_EQ(f.mshResult.row(), 1);
  EXPECT_EQ(f.mshResult.cellBackColorAt(0, 0), ui::rgb(208, 0, 0));
}

TEST_F(ChargeListTest, TotalsAreFormattedWithoutALeadingZero) {
  struct Case {
    std::vector<double> amounts;
    const char* total;
  };
  // Totals use the "#.00" format, so values below one lose their leading zero; the last case
  // expects .26 from two amounts of 0.125.
  const Case cases[] = {{{0.5, -0.5}, ".00"}, {{0.25, 0.5}, ".75"}, {{-3, 1}, "-2.00"}, {{0.125, 0.125}, ".26"}};
  auto& f = list();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.total);
    db().exec("delete from charge");
    // Every row shares the number FY1; the totals test needs no distinct numbers.
    for (double a : c.amounts) addCharge("FY1", "2009-12-15", "房租", "张三", a);
    search(f, "");
    EXPECT_EQ(f.mshResult.textMatrix(f.mshResult.rows() - 1, 6), c.total);
  }
}

TEST_F(ChargeListTest, ARangeThatFindsNothingLeavesTheGridEmptyWithoutAMessage) {
  addCharge("FY200912150001", "2009-12-15", "房租", "张三", 1);
  auto& f = list();
  drv.pickDate(f.dtpStart, "2009-12-16");
  drv.click(f.Command1);
  // An empty result keeps the headings and one blank row, and no message box is armed.
  EXPECT_EQ(column(f.mshResult, 2), (Texts{""}));
  EXPECT_EQ(f.mshResult.textMatrix(0, 2), "单据编号");
}

TEST_F(ChargeListTest, AKeyMatchesAnItemExactlyElseASalesman) {
  addCharge("FY01", "2009-12-15", "房租", "张三", 1);
  addCharge("FY02", "2009-12-15", "水电", "房租", 2);  // a salesman named like the item
  addCharge("FY03", "2009-12-15", "水电", "李四", 3);
  addCharge("FY04", "2009-12-15", "水电", "李 四", 4);
  auto& f = list();
  struct Case {
    const char* key;
    Texts numbers;  // empty: not found
  };
  // A key that equals an item name filters by item; otherwise it is taken as a salesman.
  // Apostrophes are dropped and a blank key lists the whole range. Partial names and keys with
  // leading blanks find nothing and show the help box.
  const Case cases[] = {
      {"房租", {"FY01", ""}},          // the item wins over the salesman
      {"李四", {"FY03", ""}},
      {"李'四", {"FY03", ""}},         // apostrophes dropped
      {"   ", {"FY04", "FY03", "FY02", "FY01", ""}},  // blanks list the whole range
      {"李", {}},                       // never part of a name
      {" 李四", {}},                    // blanks count
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    if (c.numbers.empty()) desk.expectMsgBox(ctx.ChargeScanHelp, "信息检索", ui::vbInformation);
    search(f, c.key);
    EXPECT_EQ(column(f.mshResult, 2), c.numbers.empty() ? Texts{""} : c.numbers);
  }
  // Enter in the key box and a click on Picture1 run the same search as Command1.
  drv.retype(f.txtFrugScan, "房租");
  drv.press(f.txtFrugScan, ui::Key::Enter);
  EXPECT_EQ(column(f.mshResult, 2), (Texts{"FY01", ""}));
  drv.retype(f.txtFrugScan, "李四");
  drv.click(f.Picture1);
  EXPECT_EQ(column(f.mshResult, 2), (Texts{"FY03", ""}));
}

TEST_F(ChargeListTest, WithoutAChosenChargeModifyAndVoidRefuse) {
  addCharge("FY01", "2009-12-15", "房租", "张三", 1);
  auto& f = list();
  for (bool clickTotal : {false, true}) {
    // With one charge, row 2 is the total row; clicking it leaves Id at 0, just as no click does.
    if (clickTotal) drv.clickCell(f.mshResult, 2, 1);
    desk.expectMsgBox("请选择需要修改的单据编号！", "提示", ui::vbCritical);
    drv.clickButton(f.Toolbar1, "Modify");
    desk.expectMsgBox("请选择作废单据编号！", "提示", ui::vbCritical);
    drv.clickButton(f.Toolbar1, "Delete");
  }
  EXPECT_EQ(f.Id, 0);
}

TEST_F(ChargeListTest, AnOperatorTouchesOnlyTheirOwnCharges) {
  addCharge("FY01", "2009-12-15", "房租", "张三", 1, "王五");
  addCharge("FY02", "2009-12-15", "房租", "张三", 2, "赵六");
  // Logs in as the operator of FY01; FY02 was entered by another operator, so both actions on it
  // are refused and both rows stay.
  loginAs("王五", std::string(85, '1'));
  auto& f = list();
  drv.clickCell(f.mshResult, rowOf(f.mshResult, "FY02"), 1);
  desk.expectMsgBox("不能修改其他操作员输入的单据编号！", "提示", ui::vbCritical);
  drv.clickButton(f.Toolbar1, "Modify");
  desk.expectMsgBox("不能作废其他操作员输入的单据编号！", "提示", ui::vbCritical);
  drv.clickButton(f.Toolbar1, "Delete");
  EXPECT_EQ(count("charge"), 2);

  drv.clickCell(f.mshResult, rowOf(f.mshResult, "FY01"), 1);
  desk.onModal<finance::frmChargeListAdd>("frmChargeListAdd", [&](finance::frmChargeListAdd& d) {
    EXPECT_EQ(d.labListNumber.caption(), "FY01");
    drv.clickButton(d.Toolbar1, "Exit");
  });
  drv.clickButton(f.Toolbar1, "Modify");
}

TEST_F(ChargeListTest, ModifyingReopensTheChargeAndTheReturnListsTheWholeRange) {
  const int id = addCharge("FY01", "2009-12-15", "房租", "张三", 1);
  addCharge("FY02", "2009-12-15", "水电", "李四", 2);
  auto& f = list();
  search(f, "房租");
  // Clicking any cell of a row sets Id to that charge's id.
  drv.clickCell(f.mshResult, 1, 3);
  EXPECT_EQ(f.Id, id);
  desk.onModal<finance::frmChargeListAdd>("frmChargeListAdd", [&](finance::frmChargeListAdd& d) {
    EXPECT_EQ(d.caption(), "费用单修改");
    drv.retype(d.txtGetPrice, "12.5");
    desk.expectMsgBox("费用单修改完成！", "提示", ui::vbInformation);
    drv.clickButton(d.Toolbar1, "Save");
    drv.clickButton(d.Toolbar1, "Exit");
  });
  drv.clickButton(f.Toolbar1, "Modify");
  // After the modal editor closes, the whole range is listed even though the search had narrowed
  // it to one item, and the total becomes 12.5 + 2 = 14.50.
  EXPECT_EQ(column(f.mshResult, 2), (Texts{"FY02", "FY01", ""}));
  EXPECT_EQ(f.mshResult.textMatrix(2, 6), "12.5");
  EXPECT_EQ(f.mshResult.textMatrix(3, 6), "14.50");
  EXPECT_EQ(f.Id, id);  // still chosen
}

TEST_F(ChargeListTest, VoidingAsksThenDeletesWithALogRowAndReappliesTheKey) {
  addCharge("FY01", "2009-12-15", "房租", "张三", 1);
  addCharge("FY02", "2009-12-15", "房租", "李四", 2);
  addCharge("FY03", "2009-12-15", "水电", "李四", 3);
  auto& f = list();
  search(f, "房租");
  drv.clickCell(f.mshResult, rowOf(f.mshResult, "FY02"), 1);
  // The question names the number, item and salesman of the chosen row; No leaves all three
  // charges in place.
  const std::string question = "确实要作废编号为[FY02],项目为[房租],业务员为[李四]的费用单吗?[Y/N]";
  desk.expectMsgBox(question, "提示", 0, ui::vbNo);
  drv.clickButton(f.Toolbar1, "Delete");
  EXPECT_EQ(count("charge"), 3);
  desk.expectMsgBox(question, "提示", 0, ui::vbYes);
  drv.clickButton(f.Toolbar1, "Delete");
  EXPECT_EQ(count("charge"), 2);
  // After deleting, the list is rebuilt with the key still applied, so only FY01 remains for the
  // item.
  EXPECT_EQ(column(f.mshResult, 2), (Texts{"FY01", ""}));
  auto log = db().first("select * from Log");
  ASSERT_TRUE(log);
  EXPECT_EQ((*log)["OperModu"], "费用单");
  EXPECT_EQ((*log)["OperContent"], "删除");
  EXPECT_EQ((*log)["OldData"],
            "ListNumber:FY02|Comments:|ChargeType:房租|BusinessMan:李四|TotalPrice:2|OperDate:2009-12-15|"
            "TreasurerPeriod:2009年12月|OperMan:管理员|");
  EXPECT_EQ((*log)["NewData"], "");
  EXPECT_EQ((*log)["xNote"], "Charge");
}

TEST_F(ChargeListTest, VoidingTheNewestChargeOfTheDayFreesItsNumber) {
  addCharge("FY200912150001", "2009-12-15", "房租", "张三", 1);
  addCharge("FY200912150002", "2009-12-15", "房租", "张三", 2);
  auto& f = list();
  drv.clickCell(f.mshResult, 1, 1);
  desk.expectMsgBox("确实要作废编号为[FY200912150002],项目为[房租],业务员为[张三]的费用单吗?[Y/N]", "提示", 0,
                    ui::vbYes);
  drv.clickButton(f.Toolbar1, "Delete");
  // Numbering follows the newest remaining row of the day, so deleting 0002 lets the next charge
  // take 0002 again.
  EXPECT_EQ(ledger::NextListNumber(db(), ledger::ChargeRule(), "2009-12-15"), "FY200912150002");
}

TEST_F(ChargeListTest, PrintsTheGridWithTheRangeThenListsTheRangeAgain) {
  addCharge("FY01", "2009-12-15", "房租", "张三", 1);
  addCharge("FY02", "2009-12-15", "水电", "张三", 1);
  auto& f = list();
  search(f, "水电");
  drv.pickDate(f.dtpStart, "2009-12-01");
  drv.clickButton(f.Toolbar1, "Print");
  EXPECT_EQ(ctx.GridPrintSource, 11);
  EXPECT_EQ(ctx.PrintTitle, "费用明细表");
  // The time line joins the picked start date and today's end date with "-->", even though the
  // list was not searched again after picking.
  EXPECT_EQ(ctx.GridPrintTime, "2009-12-01-->2009-12-15");
  ASSERT_EQ(out.previewed.size(), 1u);
  // After printing, the grid lists both charges of the range, not only the one the earlier item
  // search kept.
  EXPECT_EQ(column(f.mshResult, 2), (Texts{"FY02", "FY01", ""}));
}

}  // namespace
