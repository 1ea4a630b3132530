// The balance query per customer (24), supplier (25), salesman (26) and
// buyer (32): the four figures per line, the totals line, filters, periods.
#include <string>
#include <vector>

#include "finance/frmGetMoneyQuery.h"
#include "ledger_fixture.h"

namespace {

using finance::frmGetMoneyQuery;
using Texts = std::vector<std::string>;

class BalanceQueryTest : public fintest::LedgerTest {
 protected:
  BalanceQueryTest() {
    addSeller("01", "张三");
    addSeller("02", "李四");
    // Sales lines and customer repayments are stored negative and purchase lines and payments
    // positive, yet the grids expect current and repaid figures shown positive, e.g. -100 appears
    // as 100.00.
    addOpening("SK200912010001", "101", "甲店", "60", "张三");
    addOpening("SK200912010001", "102", "乙店", "40.5", "李四");
    // The same -500 line is added twice for one document, and the expected 600.00 current figure
    // for customer 101 (500 + 100) counts it once.
    addLine("XS200912100001", "101", "甲店", "-500", "张三");
    addLine("XS200912100001", "101", "甲店", "-500", "张三");
    addLine("XS200912110001", "101", "甲店", "-100", "李四");
    addPay("XS200912100001", "101", "甲店", "-200", "XS200912100001", "张三");
    // A repayment with no document and no salesman: in the salesman mode it forms its own row with
    // a blank salesman and closing -30.00.
    addPay("SK200912150001", "101", "甲店", "-30", "", "");
    addLine("RK200912100001", "001", "丙厂", "800", "王五");
    addPay("FK200912150001", "001", "丙厂", "300", "RK200912100001", "王五");
    // The only line given an explicit period; it stays out of every December figure and alone
    // makes the 900.00 seen when November is chosen.
    addLine("XS200911100001", "101", "甲店", "-900", "张三", "2009年11月");
  }
  frmGetMoneyQuery& query(int mode) { return open<frmGetMoneyQuery>("frmGetMoneyQuery", mode); }
  // Copies rows from 0 through rows()-1, so the headings and the totals line are part of each
  // compared grid.
  static std::vector<Texts> rows(const ui::FlexGrid& g) {
    std::vector<Texts> out;
    for (int r = 0; r < g.rows(); ++r) out.push_back(row(g, r));
    return out;
  }
};

TEST_F(BalanceQueryTest, EachModeListsTheRuleWithATotalsLine) {
  struct Case {
    int mode;
    const char* caption;
    const char* label;
    std::vector<Texts> grid;
  };
  const Case cases[] = {
      {24, "销售应收帐款查询", "客户检索：",
       {{"序号", "客户编号", "客户名称", "期初余额", "本期发生", "本期还款", "期末余额"},
        {"1", "101", "甲店", "60.00", "600.00", "230.00", "430.00"},
        {"2", "102", "乙店", "40.50", ".00", ".00", "40.50"},
        {"", "合计：", "", "100.50", "600.00", "230.00", "470.50"}}},
      {25, "采购应付帐款查询", "供货单位：",
       {{"序号", "供应商编号", "供应商名称", "期初余额", "本期发生", "本期还款", "期末余额"},
        {"1", "001", "丙厂", ".00", "800.00", "300.00", "500.00"},
        {"", "合计：", "", ".00", "800.00", "300.00", "500.00"}}},
      {26, "业务员应收帐款查询", "业务员：",
       {{"序号", "业务员", "客户编号", "客户名称", "期初余额", "本期发生", "本期还款", "期末余额"},
        {"1", "", "101", "甲店", ".00", ".00", "30.00", "-30.00"},
        {"2", "张三", "101", "甲店", "60.00", "500.00", "200.00", "360.00"},
        {"3", "李四", "101", "甲店", ".00", "100.00", ".00", "100.00"},
        {"4", "李四", "102", "乙店", "40.50", ".00", ".00", "40.50"},
        {"", "合计：", "", "", "100.50", "600.00", "230.00", "470.50"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    auto& f = query(c.mode);
    EXPECT_EQ(f.caption(), c.caption);
    EXPECT_EQ(f.Label3.caption(), c.label);
    // The period box starts on the newest ledger period.
    EXPECT_EQ(f.Combo1.text(), "2009年12月");
    EXPECT_EQ(rows(f.mshResult), c.grid);
    drv.clickButton(f.Toolbar1, "Exit");
  }
}

TEST_F(BalanceQueryTest, PeriodsOfferedAreTheLedgersNewestFirst) {
  auto& f = query(24);
  // Two periods with November at index 1 means December is at index 0, newest first.
  ASSERT_EQ(f.Combo1.listCount(), 2);
  EXPECT_EQ(f.Combo1.list(1), "2009年11月");
  EXPECT_EQ(f.Label4.caption(), "2009年12月");
  drv.choose(f.Combo1, 1);
  // In November customer 101 has no opening and 900.00 current, giving a closing of 900.00.
  EXPECT_EQ(rows(f.mshResult)[1], (Texts{"1", "101", "甲店", ".00", "900.00", ".00", "900.00"}));
}

TEST_F(BalanceQueryTest, PartnerKeysNarrowTheRowsOrShowTheHelp) {
  auto& f = query(24);
  drv.type(f.txtCustomerScan, "102");
  drv.press(f.txtCustomerScan, ui::Key::Enter);
  // Three rows: the headings, the one matching customer and the totals line.
  EXPECT_EQ(f.mshResult.rows(), 3);
  EXPECT_EQ(f.mshResult.textMatrix(1, 2), "乙店");
  // A name matches from its beginning only.
  drv.retype(f.txtCustomerScan, "店");
  // Armed for the Command1 click below: no name begins with the typed text, so nothing matches and
  // the help box appears.
  desk.expectMsgBox(ctx.CustomerScanHelp, "客户信息检索", ui::vbInformation);
  drv.click(f.Command1);
  EXPECT_EQ(f.mshResult.rows(), 2);
  // After a failed search only the headings and an empty totals line remain.
  EXPECT_EQ(f.mshResult.textMatrix(1, 1), "");
  drv.retype(f.txtCustomerScan, "全部");
  drv.click(f.Picture2);
  // The full list returns: headings, both customers and the totals line.
  EXPECT_EQ(f.mshResult.rows(), 4);
}

TEST_F(BalanceQueryTest, ASalesmanKeyRunsOnlyOnTheQueryButton) {
  auto& f = query(26);
  EXPECT_FALSE(f.txtCustomerScan.visible());
  EXPECT_EQ(f.comFrugScan.list(1), "张三");
  drv.choose(f.comFrugScan, "李四");
  // Choosing a salesman from the list does not re-query; all six rows stay until Command1 is
  // clicked.
  EXPECT_EQ(f.mshResult.rows(), 6);
  drv.click(f.Command1);
  EXPECT_EQ(f.mshResult.rows(), 4);
  // Row 3 is the totals line of the chosen salesman's two rows: 100.00 + 40.50 = 140.50.
  EXPECT_EQ(f.mshResult.textMatrix(3, 7), "140.50");
  drv.retype(f.comFrugScan, "赵六");  // typed, no such salesman
  drv.click(f.Command1);  // nothing, and nothing said
  // An unknown typed salesman leaves only the headings and the totals line, and no message box is
  // expected.
  EXPECT_EQ(f.mshResult.rows(), 2);
}

TEST_F(BalanceQueryTest, PrintingUsesTheCaptionWithoutATimeLine) {
  auto& f = query(32);
  // Mode 32 lists buyers, so column 1 of the first row holds the buyer of the RK line.
  EXPECT_EQ(f.mshResult.textMatrix(1, 1), "王五");
  // Preset to a non-empty value so the test can see that printing clears it.
  ctx.GridPrintTime = "x";
  drv.clickButton(f.Toolbar1, "Print");
  EXPECT_EQ(ctx.PrintTitle, "采购员应付帐款查询");
  EXPECT_EQ(ctx.GridPrintTime, "");
  EXPECT_EQ(ctx.GridPrintSource, 13);
  ASSERT_EQ(out.previewed.size(), 1u);
}

}  // namespace
