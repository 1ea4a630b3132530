// The write-off detail list: receipt (33) and payment (34) rows of the date
// range, key searches, modify and void with their refusals, printing.
#include <string>
#include <vector>

#include "finance/frmFeeList.h"
#include "finance/frmReturnMoneyList.h"
#include "ledger_fixture.h"

namespace {

using finance::frmFeeList;
using Texts = std::vector<std::string>;

// Six pay rows, the opening not among them: on the 15th XS...0001 for 200, SK...0001 for 100 with
// its id kept in sk, and SK...0002 by operator 李四; SK200912140001 dated the 14th, SK200911150001
// in the November period, and FK...0001 paid to a provider.
class WriteOffListTest : public fintest::LedgerTest {
 protected:
  WriteOffListTest() {
    addSeller("01", "张三");
    addCustomer("101", "甲店", "py101");
    addOpening("SK200912010001", "101", "甲店", "1000", "张三");
    addPay("XS200912150001", "101", "甲店", "-200", "XS200912150001");
    sk = addPay("SK200912150001", "101", "甲店", "-100", "");
    addPay("SK200912140001", "102", "乙店", "-7", "", "张三", kPeriod, "2009-12-14");
    addPay("SK200911150001", "101", "甲店", "-9", "", "张三", "2009年11月");
    addPay("SK200912150002", "101", "甲店", "-3", "", "张三", kPeriod, "2009-12-15", "李四");
    addPay("FK200912150001", "001", "丙厂", "300", "");
  }
  // Mode 33 lists receipts and 34 payments.
  frmFeeList& list(int mode) { return open<frmFeeList>("frmFeeList", mode); }
  // Finds the grid row holding the list number, or -1, so tests don't depend on row order.
  int rowOf(const frmFeeList& f, const std::string& number) {
    for (int r = 1; r < f.mshResult.rows(); ++r)
      if (f.mshResult.textMatrix(r, 2) == number) return r;
    return -1;
  }
  int sk = 0;
};

TEST_F(WriteOffListTest, ReceiptsAndPaymentsOfTheRangeNewestFirst) {
  // The default range is the 15th alone; rows come newest added first, the 14th's receipt and the
  // payment are absent, and the November-period row still appears.
  auto& f = list(33);
  EXPECT_EQ(f.caption(), "收款明细表");
  EXPECT_EQ(column(f.mshResult, 2), (Texts{"SK200912150002", "SK200911150001", "SK200912150001", "XS200912150001"}));
  EXPECT_EQ(row(f.mshResult, 0)[7], "收款金额");
  // Amounts show positive, the stored -100 as 100; the last column holds the pay id.
  EXPECT_EQ(row(f.mshResult, 3),
            (Texts{"3", "2009-12-15", "SK200912150001", "", "", "101", "甲店", "100", "张三", "管理员", "2009年12月",
                   std::to_string(sk)}));
  // The id column is hidden by zero width.
  EXPECT_EQ(f.mshResult.colWidth(11), 0);
  // Moving the start to the 14th and querying adds the other customer's receipt: five rows under
  // the heading.
  drv.pickDate(f.dtpStart, "2009-12-14");
  drv.click(f.Command1);
  EXPECT_EQ(f.mshResult.rows(), 6);
  drv.clickButton(f.Toolbar1, "Exit");

  auto& p = list(34);
  EXPECT_EQ(p.caption(), "付款明细表");
  // The payment's 300 and the purchase number heading.
  EXPECT_EQ(row(p.mshResult, 1)[7], "300");
  EXPECT_EQ(p.mshResult.textMatrix(0, 3), "采购单号");
}

TEST_F(WriteOffListTest, KeysMatchNumberPrefixThenCodeThenName) {
  auto& f = list(33);
  // No list number begins with 10, so the key matches customer code 101: four rows under the
  // heading.
  drv.type(f.txtFrugScan, "10");
  drv.press(f.txtFrugScan, ui::Key::Enter);
  EXPECT_EQ(f.mshResult.rows(), 5);
  drv.retype(f.txtFrugScan, " 10");  // used with its blank: no number matches
  desk.expectMsgBox(ctx.CustomerScanHelp, "客户信息检索", ui::vbInformation);
  drv.click(f.Command1);
  // The search found nothing, so the grid holds one empty data row.
  EXPECT_EQ(f.mshResult.textMatrix(1, 2), "");
  // A character of the name matches 甲店; clicking Picture2 searches too.
  drv.retype(f.txtFrugScan, "甲");
  drv.click(f.Picture2);
  EXPECT_EQ(f.mshResult.rows(), 5);
  // A key of blanks alone gives the whole range again.
  drv.retype(f.txtFrugScan, "   ");
  drv.click(f.Command1);
  EXPECT_EQ(f.mshResult.rows(), 5);
}

TEST_F(WriteOffListTest, ModifyAndVoidRefuseOtherOperatorsAndEarlierPeriods) {
  auto& f = list(33);
  // With nothing chosen, Modify asks for a record.
  desk.expectMsgBox("请选择记录！", "提示", ui::vbCritical);
  drv.clickButton(f.Toolbar1, "Modify");
  drv.clickCell(f.mshResult, rowOf(f, "SK200912150002"), 2);
  // Another operator's receipt is refused, with the delete wording.
  desk.expectMsgBox("抱歉,不能删除其他操作员单据！", "提示", ui::vbCritical);
  drv.clickButton(f.Toolbar1, "Remove");
  drv.clickCell(f.mshResult, rowOf(f, "SK200911150001"), 2);
  // A row of an earlier period is refused even for Modify, with the void wording.
  desk.expectMsgBox("该单据不属于当前月份（会计期间），不能作废！", "提示", ui::vbCritical);
  drv.clickButton(f.Toolbar1, "Modify");
  // All six pay rows remain.
  EXPECT_EQ(count("pay"), 6);
}

// After a search that finds nothing, a click on the empty list forgets the
// row chosen before: it can be neither modified nor voided from off screen.
TEST_F(WriteOffListTest, AClickOnAnEmptyListForgetsTheRowChosenBefore) {
  auto& f = list(33);
  drv.clickCell(f.mshResult, rowOf(f, "XS200912150001"), 2);
  drv.retype(f.txtFrugScan, "无此客户");
  desk.expectMsgBox(ctx.CustomerScanHelp, "客户信息检索", ui::vbInformation);
  drv.click(f.Command1);
  ASSERT_EQ(f.mshResult.textMatrix(1, 2), "");
  // Clicking the empty row asks for a record and sets Id to 0.
  desk.expectMsgBox("请选择记录！", "提示", ui::vbCritical);
  drv.clickCell(f.mshResult, 1, 2);
  EXPECT_EQ(f.Id, 0);
  for (const char* button : {"Modify", "Remove"}) {
    desk.expectMsgBox("请选择记录！", "提示", ui::vbCritical);
    drv.clickButton(f.Toolbar1, button);
  }
  EXPECT_EQ(count("pay"), 6);
}

TEST_F(WriteOffListTest, VoidAsksThenDeletesTheOneRowWithItsLogRow) {
  auto& f = list(33);
  drv.clickCell(f.mshResult, rowOf(f, "XS200912150001"), 2);
  // The confirmation names the number and the amount with two decimals; answering No deletes
  // nothing.
  desk.expectMsgBox("确实作废单据号为【XS200912150001】,金额为【200.00】的收款单吗[Y/N]?", "提示", ui::vbYesNo, ui::vbNo);
  drv.clickButton(f.Toolbar1, "Remove");
  EXPECT_EQ(count("pay"), 6);
  desk.expectMsgBox("确实作废单据号为【XS200912150001】,金额为【200.00】的收款单吗[Y/N]?", "提示", ui::vbYesNo, ui::vbYes);
  desk.expectMsgBox("收款单作废完成！", "提示", ui::vbInformation);
  drv.clickButton(f.Toolbar1, "Remove");
  // Yes deletes that one row, and the list is refreshed without it.
  EXPECT_EQ(count("pay"), 5);
  EXPECT_EQ(rowOf(f, "XS200912150001"), -1);
  const auto log = db().first("select OperModu,OperContent,OldData,NewData from log order by id desc");
  // The void log row has the old values and no new data.
  EXPECT_EQ((Texts{log->at(0), log->at(1), log->at(3)}), (Texts{"销售收款单", "作废", ""}));
  EXPECT_NE(log->at(2).find("listnumber:XS200912150001|"), std::string::npos);
}

TEST_F(WriteOffListTest, ModifyOpensTheWriteOffAndRefreshesAfterIt) {
  auto& f = list(33);
  // Choosing the row gives the list its Id, which the modify form reads.
  drv.clickCell(f.mshResult, rowOf(f, "SK200912150001"), 2);
  // 797 is 1000 less 200 and 3; the other customer's 7 and the November period's 9 do not enter.
  desk.onModal<finance::frmReturnMoneyList>("frmReturnMoneyList", [&](finance::frmReturnMoneyList& d) {
    EXPECT_EQ(d.caption(), "销售收款单修改");
    EXPECT_EQ(d.txtCustomerName.text(), "甲店");
    EXPECT_EQ(d.txtNowLeftPrice.text(), "797.00");  // without its own 100
    drv.retype(d.txtGetPrice, "150");
    desk.expectMsgBox("销售收款单保存完成！", "提示", ui::vbInformation);
    drv.clickButton(d.Toolbar1, "Save");
    drv.clickButton(d.Toolbar1, "Exit");
  });
  drv.clickButton(f.Toolbar1, "Modify");
  // Back in the list the grid is reloaded with the new amount.
  EXPECT_EQ(f.mshResult.textMatrix(rowOf(f, "SK200912150001"), 7), "150");
}

// Books that already hold a receipt number twice: changing one of the two
// replaces that row alone, and voiding it removes that row alone.
TEST_F(WriteOffListTest, AChangeOfANumberHeldTwiceKeepsTheOtherRow) {
  // older keeps the id of the first row, the 10.
  const int older = addPay("SK200912150003", "101", "甲店", "-10", "");
  addPay("SK200912150003", "101", "甲店", "-5", "");
  auto& f = list(33);
  ASSERT_EQ(rowOf(f, "SK200912150003"), 1);  // the newer, of 5
  drv.clickCell(f.mshResult, 1, 2);
  desk.onModal<finance::frmReturnMoneyList>("frmReturnMoneyList", [&](finance::frmReturnMoneyList& d) {
    EXPECT_EQ(d.txtGetPrice.text(), "5");
    drv.retype(d.txtGetPrice, "6");
    desk.expectMsgBox("销售收款单保存完成！", "提示", ui::vbInformation);
    drv.clickButton(d.Toolbar1, "Save");
    drv.clickButton(d.Toolbar1, "Exit");
  });
  drv.clickButton(f.Toolbar1, "Modify");
  const auto held = [&] {
    return db().scalar("select group_concat(totalprice, ' ') from (select totalprice from pay "
                       "where listnumber='SK200912150003' order by id)");
  };
  // Ordered by id: the older -10 is untouched, and the replaced row, written anew, follows it as
  // -6.
  EXPECT_EQ(held(), "-10 -6");
  EXPECT_EQ(db().scalar("select count(*) from pay where id=?", {older}), "1");

  drv.clickCell(f.mshResult, rowOf(f, "SK200912150003"), 2);
  // The void names the new amount, 6.00, and deletes that row only.
  desk.expectMsgBox("确实作废单据号为【SK200912150003】,金额为【6.00】的收款单吗[Y/N]?", "提示", ui::vbYesNo, ui::vbYes);
  desk.expectMsgBox("收款单作废完成！", "提示", ui::vbInformation);
  drv.clickButton(f.Toolbar1, "Remove");
  EXPECT_EQ(held(), "-10");
}

TEST_F(WriteOffListTest, PrintingNamesTheRange) {
  auto& f = list(34);
  // Print sets the shared print source, title and range as start--->end, and opens one preview.
  drv.clickButton(f.Toolbar1, "Print");
  EXPECT_EQ(ctx.GridPrintSource, 33);
  EXPECT_EQ(ctx.PrintTitle, "付款明细表");
  EXPECT_EQ(ctx.GridPrintTime, "2009-12-15--->2009-12-15");
  ASSERT_EQ(out.previewed.size(), 1u);
}

}  // namespace
