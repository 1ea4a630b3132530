// The month-end carry-over: next period labels, opening balances per partner
// and salesman, opening stock per batch at average purchase cost, the period
// moved on, and a failed run leaving everything as it was.
#include "periods/carryover.h"

#include <gtest/gtest.h>

#include "periods/frmTreasurerPeriodConvert.h"
#include "periods_fixture.h"
#include "support/fault.h"

namespace {

using periods::frmTreasurerPeriodConvert;
using periodstest::Fields;

// A label ending in 12月 rolls over into January of the next year. `code` is the same month as a
// six-digit yyyymm.
TEST(NextPeriodTest, MonthAfterALabel) {
  struct Case {
    const char* label;
    const char* next;
    const char* code;
  } cases[] = {{"2008年12月", "2009年01月", "200901"},
               {"2008年01月", "2008年02月", "200802"},
               {"2009年09月", "2009年10月", "200910"}};
  for (const auto& c : cases) {
    auto next = periods::NextPeriod(c.label);
    ASSERT_TRUE(next) << c.label;
    EXPECT_EQ(next->label, c.next);
    EXPECT_EQ(next->code, c.code);
  }
  // An empty label, a month of 13 or 00, or a non-digit in the year gives an empty result rather
  // than a period.
  for (const char* bad : {"", "2009年13月", "20a9年01月", "2009年00月"}) EXPECT_FALSE(periods::NextPeriod(bad)) << bad;
}

// The current period is 2009年12月 (code 200912, flag 1). The ledger, `pay` and `InitCash` rows
// below are shaped so that each carried balance and batch can be worked out by hand.
class CarryOverTest : public periodstest::PeriodsTest {
 protected:
  CarryOverTest() {
    db().exec("insert into TreasurerPeriod (treasurerperiod, flag) values('200912', 1)");
    // `P` is the period being closed and `N` the one it moves into.
    const std::string P = "2009年12月", N = "2010年01月";
    // Goods 001 batch B1: opening 10 at 5.00, received 20 for 120.00, sold 5.
    addLedger({{"ListNumber", "QC200912010001"},
               {"FrugNumber", "001"},
               {"PyJm", "amxl"},
               {"FrugName", "阿莫西林"},
               {"Specification", "0.25g*24"},
               {"Factory", "甲厂"},
               {"FrugUnit", "盒"},
               {"BatchNumber", "B1"},
               {"InDate", "2011-01-01"},
               {"Quantity", "10"},
               {"Price", "5"},
               {"TotalPrice", "50"},
               {"TreasurerPeriod", P},
               {"StockName", "仓库A"},
               {"FrugType", "西药"}});
    // This purchase sets the batch's `StockName` and `InDate` to the maximum values seen. It also
    // gives supplier S1 a `PayMoney` of 120.
    addLedger({{"ListNumber", "RK200912020001"},
               {"FrugNumber", "001"},
               {"PyJm", "amxl"},
               {"FrugName", "阿莫西林"},
               {"Specification", "0.25g*24"},
               {"Factory", "甲厂"},
               {"FrugUnit", "盒"},
               {"BatchNumber", "B1"},
               {"InDate", "2011-06-01"},
               {"Quantity", "20"},
               {"Price", "6"},
               {"TotalPrice", "120"},
               {"TreasurerPeriod", P},
               {"StockName", "仓库B"},
               {"ProviderNumber", "S1"},
               {"ProviderName", "供应商一"},
               {"ProviderPyJm", "gysy"},
               {"StoreUpMan", "王采购"},
               {"PayMoney", "120"},
               {"BalanceMoney", "20"}});
    // One sale of two lines: one document amount for the receivable.
    Fields sale = {
        {"ListNumber", "XS200912050001"}, {"TreasurerPeriod", P}, {"ProviderNumber", "C1"}, {"ProviderName", "客户一"},
        {"ProviderPyJm", "khy"},          {"StoreUpMan", "李四"}, {"PayMoney", "-100"},     {"BalanceMoney", "-40"}};
    // Both sale lines carry the whole document's `PayMoney` of -100. The expected 45.00 for C1
    // only holds if that amount is counted once per document; counting it once per line would give
    // 145.00.
    auto line = [&](Fields f, Fields more) {
      f.insert(f.end(), more.begin(), more.end());
      addLedger(f);
    };
    line(sale, {{"FrugNumber", "001"},
                {"PyJm", "amxl"},
                {"FrugName", "阿莫西林"},
                {"Specification", "0.25g*24"},
                {"Factory", "甲厂"},
                {"FrugUnit", "盒"},
                {"BatchNumber", "B1"},
                {"Quantity", "-5"}});
    // Batch C1 of goods 002 had 3 at opening and sells 3 here, leaving 0.
    line(sale,
         {{"FrugNumber", "002"}, {"PyJm", "gmy"}, {"FrugName", "感冒药"}, {"BatchNumber", "C1"}, {"Quantity", "-3"}});
    // Goods 002 batch C1 sold out: not carried.
    addLedger({{"ListNumber", "QC200912010002"},
               {"FrugNumber", "002"},
               {"PyJm", "gmy"},
               {"FrugName", "感冒药"},
               {"BatchNumber", "C1"},
               {"Quantity", "3"},
               {"Price", "10"},
               {"TotalPrice", "30"},
               {"TreasurerPeriod", P}});
    // Goods 003 batch D1 only came back from a customer: carried at no cost.
    addLedger({{"ListNumber", "XT200912060001"},
               {"FrugNumber", "003"},
               {"PyJm", "wss"},
               {"FrugName", "维生素"},
               {"BatchNumber", "D1"},
               {"Quantity", "2"},
               {"Price", "8"},
               {"TotalPrice", "16"},
               {"TreasurerPeriod", P},
               {"ProviderNumber", "C1"},
               {"ProviderName", "客户一"},
               {"ProviderPyJm", "khy"},
               {"StoreUpMan", "李四"},
               {"PayMoney", "10"},
               {"BalanceMoney", "0"}});
    // A document already labelled with the next period: replaced.
    addLedger({{"ListNumber", "RK201001020001"},
               {"FrugNumber", "009"},
               {"BatchNumber", "Z"},
               {"Quantity", "99"},
               {"TreasurerPeriod", N}});

    // Settlement rows in `pay`, one per document, keyed by partner and by the salesman in `xnote`.
    auto pay = [&](const char* number, const char* partner, const char* name, const char* py, const char* amount,
                   const char* man, const std::string& period) {
      periodstest::AddRow(db(), "pay",
                          {{"listnumber", number},
                           {"providernumber", partner},
                           {"providername", name},
                           {"pyjm", py},
                           {"totalprice", amount},
                           {"xnote", man},
                           {"TreasurerPeriod", period}});
    };
    pay("XS200912050001", "C1", "客户一", "khy", "-40", "李四", P);
    pay("SK200912100001", "C1", "客户一", "khy", "-20", "李四", P);
    pay("SK200912110001", "C2", "客户二", "khe", "-30", "赵五", P);
    pay("RK200912020001", "S1", "供应商一", "gysy", "20", "王采购", P);
    // Being labelled `N`, this row is neither deleted nor counted in December's balances. The
    // second run counts it against January.
    pay("SK201001030001", "C1", "客户一", "khy", "-1", "李四", N);  // settlements of N stay

    // Opening balances in `InitCash`. The first two letters of `listnumber` are what
    // `openingBalance` matches on.
    auto init = [&](const char* number, const char* partner, const char* name, const char* py, const char* amount,
                    const char* man, const std::string& period) {
      periodstest::AddRow(db(), "InitCash",
                          {{"listnumber", number},
                           {"customernumber", partner},
                           {"customername", name},
                           {"pyjm", py},
                           {"totalprice", amount},
                           {"businessman", man},
                           {"TreasurerPeriod", period}});
    };
    init("SK200912010001", "C1", "客户一", "khy", "15", "李四", P);
    init("SK200912010001", "C2", "客户二", "khe", "30", "赵五", P);
    init("FK200912010001", "S1", "供应商一", "gysy", "7.5", "王采购", P);
    // Already labelled `N`, this row is deleted by the carry-over, since C9 has no December
    // activity to carry.
    init("SK200912310001", "C9", "旧客户", "jkh", "88", "李四", N);  // replaced
  }

  // Reads the `N` opening balance for one partner and salesman, selected by the two-letter prefix
  // of `listnumber`.
  std::string openingBalance(const char* kind, const char* partner, const char* man) {
    return db().scalar(
        "select totalprice from InitCash where substr(listnumber,1,2)=? and customernumber=? and businessman=? "
        "and TreasurerPeriod='2010年01月'",
        {kind, partner, man});
  }

  // The message has to name the new period, 2010年01月.
  void carry(frmTreasurerPeriodConvert& f) {
    desk.expectMsgBox("数据结转完成,现在系统工作在[2010年01月]", "提示", ui::vbInformation);
    drv.click(f.Command1);
  }
};

// Every partner and salesman pair with December activity gets an `N` row, zero balances included:
// C1, C2, C3 and S1 make 4.
TEST_F(CarryOverTest, ClosingBalancesBecomeNextPeriodsOpeningBalances) {
  // Paid in advance: a negative opening balance.
  periodstest::AddRow(db(), "pay",
                      {{"listnumber", "SK200912120001"}, {"providernumber", "C3"}, {"providername", "客户三"},
                       {"pyjm", "khs"}, {"totalprice", "-5"}, {"xnote", "李四"}, {"TreasurerPeriod", "2009年12月"}});
  carry(open<frmTreasurerPeriodConvert>("frmTreasurerPeriodConvert"));
  // C3 only has an advance payment of -5, so it carries -5.00.
  EXPECT_EQ(openingBalance("SK", "C3", "李四"), "-5.00");
  // 15 opening + 100 sold - 10 returned - 40 settled - 20 received.
  EXPECT_EQ(openingBalance("SK", "C1", "李四"), "45.00");
  EXPECT_EQ(openingBalance("SK", "C2", "赵五"), ".00");  // zero balances are written too
  // S1 carries 7.5 opening + 120 purchased - 20 settled = 107.50.
  EXPECT_EQ(openingBalance("FK", "S1", "王采购"), "107.50");
  EXPECT_EQ(count("InitCash", "TreasurerPeriod='2010年01月'"), 4);
  EXPECT_EQ(count("InitCash", "customernumber='C9'"), 0);
  auto row = db().first("select * from InitCash where customernumber='C1' and TreasurerPeriod='2010年01月'");
  ASSERT_TRUE(row);
  // The new `listnumber` is the two-letter prefix followed by the date string the run is given,
  // here the window's.
  EXPECT_EQ((*row)["listnumber"], "SK20091215");
  EXPECT_EQ((*row)["customername"], "客户一");
  EXPECT_EQ((*row)["pyjm"], "khy");
  EXPECT_EQ(db().scalar("select listnumber from InitCash where customernumber='S1' and TreasurerPeriod='2010年01月'"),
            "FK20091215");
  // The closed period's rows are untouched.
  EXPECT_EQ(count("InitCash", "TreasurerPeriod='2009年12月'"), 3);
}

// Only batches with a positive quantity are carried: 001/B1 at 10 + 20 - 5 = 25, and 003/D1 at 2.
// Batch 002/C1 nets to 0 and is not carried.
TEST_F(CarryOverTest, PositiveBatchesBecomeOpeningStockAtAveragePurchaseCost) {
  carry(open<frmTreasurerPeriodConvert>("frmTreasurerPeriodConvert"));
  auto rows = db().query("select * from instore where TreasurerPeriod='2010年01月' order by id");
  ASSERT_EQ(rows.size(), 2u);
  const auto& a = rows[0];
  EXPECT_EQ(a["ListNumber"], "QC20091215");
  EXPECT_EQ(a["FrugNumber"], "001");
  EXPECT_EQ(a["BatchNumber"], "B1");
  EXPECT_EQ(a["Quantity"], "25");
  EXPECT_EQ(a["Price"], "5.67");  // (50 + 120) / (10 + 20)
  // The total is the quantity times the rounded price: 25 × 5.67 = 141.75, not 25 × 170/30 ≈
  // 141.67.
  EXPECT_EQ(a["TotalPrice"], "141.75");
  EXPECT_EQ(a["StockName"], "仓库B");    // last in text order
  EXPECT_EQ(a["InDate"], "2011-06-01");  // latest expiry
  EXPECT_EQ(a["Specification"], "0.25g*24");
  EXPECT_EQ(a["FrugType"], "西药");
  EXPECT_TRUE(a.isNull("ProviderName"));  // opening stock has no partner
  EXPECT_TRUE(a.isNull("OperDate"));
  const auto& d = rows[1];
  EXPECT_EQ(d["FrugNumber"], "003");
  EXPECT_EQ(d["Quantity"], "2");
  // The only row for 003/D1 is a customer return with no purchase, so its cost is .00.
  EXPECT_EQ(d["Price"], ".00");
  EXPECT_EQ(d["TotalPrice"], ".00");
  EXPECT_EQ(count("instore", "FrugNumber='002' and TreasurerPeriod='2010年01月'"), 0);
  // The pre-existing `N` ledger row is removed. The `N` payment row is kept.
  EXPECT_EQ(count("instore", "ListNumber='RK201001020001'"), 0);
  EXPECT_EQ(count("pay", "TreasurerPeriod='2010年01月'"), 1);
  // One `ConvertTmp` row for each of the two carried batches.
  EXPECT_EQ(count("ConvertTmp"), 2);
  // All six December ledger rows (two opening, one receipt, two sale lines, one return) stay in
  // place.
  EXPECT_EQ(count("instore", "TreasurerPeriod='2009年12月'"), 6);
}

// A second salesman for the same customer gets a separate balance: 钱七's sale of -50 becomes 50.00.
// A second specification of batch 001/B1 gets its own stock row.
TEST_F(CarryOverTest, SecondSalesmanAndSecondSpecificationAreCarriedApart) {
  addLedger({{"ListNumber", "XS200912070001"},
             {"TreasurerPeriod", "2009年12月"},
             {"ProviderNumber", "C1"},
             {"ProviderName", "客户一"},
             {"ProviderPyJm", "khy"},
             {"StoreUpMan", "钱七"},
             {"PayMoney", "-50"},
             {"FrugNumber", "003"},
             {"PyJm", "wss"},
             {"FrugName", "维生素"},
             {"BatchNumber", "D1"},
             {"Quantity", "-1"}});
  addLedger({{"ListNumber", "RK200912080001"},
             {"FrugNumber", "001"},
             {"PyJm", "amxl"},
             {"FrugName", "阿莫西林"},
             {"Specification", "0.5g*12"},
             {"Factory", "甲厂"},
             {"FrugUnit", "盒"},
             {"BatchNumber", "B1"},
             {"Quantity", "4"},
             {"TotalPrice", "40"},
             {"TreasurerPeriod", "2009年12月"}});
  // Calling `CarryOver` directly passes the date string that `listnumber` takes.
  periods::CarryOver(db(), "2009年12月", "20091215");
  EXPECT_EQ(openingBalance("SK", "C1", "李四"), "45.00");
  EXPECT_EQ(openingBalance("SK", "C1", "钱七"), "50.00");
  auto rows = db().query(
      "select Specification, Quantity, Price from instore where FrugNumber='001' and TreasurerPeriod='2010年01月' "
      "order by Specification");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]["Quantity"], "25");
  EXPECT_EQ(rows[1]["Quantity"], "4");
  // The cost is the batch's, over both specifications: 210 / 34.
  EXPECT_EQ(rows[0]["Price"], "6.18");
  EXPECT_EQ(rows[1]["Price"], "6.18");
  // 2 returned - 1 sold to 钱七 = 1.
  EXPECT_EQ(db().scalar("select Quantity from instore where FrugNumber='003' and TreasurerPeriod='2010年01月'"), "1");
}

// After a successful run the window cannot carry again. Only `Command2`, which closes it, stays
// enabled.
TEST_F(CarryOverTest, PeriodMovesOnAndTheWindowCarriesOnlyOnce) {
  auto& f = open<frmTreasurerPeriodConvert>("frmTreasurerPeriodConvert");
  // The busy pointer shows while it carries, and is gone by its message.
  desk.expectMsgBox("数据结转完成,现在系统工作在[2010年01月]", "提示", ui::vbInformation, ui::vbOK,
                    [&] { EXPECT_EQ(desk.busy, 0); });
  drv.click(f.Command1);
  EXPECT_EQ(desk.busyTimes, 1);
  EXPECT_EQ(ctx.CurPeriod, "2010年01月");
  EXPECT_EQ(db().scalar("select treasurerperiod from TreasurerPeriod"), "201001");
  EXPECT_EQ(db().scalar("select flag from TreasurerPeriod"), "1");
  // The progress bar ends at 20.
  EXPECT_EQ(f.proBar.value(), 20);
  EXPECT_FALSE(f.Command1.enabled());
  EXPECT_FALSE(f.Picture2.enabled());
  EXPECT_TRUE(f.Command2.enabled());
  drv.click(f.Command2);
  EXPECT_FALSE(f.loaded());
}

TEST_F(CarryOverTest, SecondRunCarriesTheNewPeriodIntoTheMonthAfter) {
  // `CarryOver` returns the new period's `label` and `code`, so its result can be fed straight
  // into a second run.
  const auto first = periods::CarryOver(db(), "2009年12月", "20091215");
  EXPECT_EQ(first.label, "2010年01月");
  const auto second = periods::CarryOver(db(), first.label, "20091215");
  EXPECT_EQ(second.code, "201002");
  EXPECT_EQ(db().scalar("select Quantity from instore where FrugNumber='001' and TreasurerPeriod='2010年02月'"), "25");
  // The January opening stock is its purchase cost now.
  EXPECT_EQ(db().scalar("select Price from instore where FrugNumber='001' and TreasurerPeriod='2010年02月'"), "5.67");
  // January's own receipt of 1.00 counts against it.
  EXPECT_EQ(db().scalar("select totalprice from InitCash where customernumber='C1' and TreasurerPeriod='2010年02月'"),
            "44.00");
  EXPECT_EQ(db().scalar("select listnumber from InitCash where customernumber='C1' and TreasurerPeriod='2010年02月'"),
            "SK20091215");
}

TEST_F(CarryOverTest, FailureHalfWayLeavesThePeriodAndEveryRowAsBefore) {
  // The last insert of opening stock fails, after balances were written.
  const std::string refusal = testsupport::RefuseWrites(db(), "insert", "instore", "disk full", "new.ListNumber like 'QC2009121%'");
  // Dumps of every table the carry-over touches, compared after the failed run.
  const char* tables[] = {"instore", "InitCash", "pay", "TreasurerPeriod", "ConvertTmp"};
  std::vector<std::string> before;
  for (auto* t : tables) before.push_back(periodstest::Dump(db(), t));

  auto& f = open<frmTreasurerPeriodConvert>("frmTreasurerPeriodConvert");
  desk.expectMsgBox("数据结转失败,数据未作任何改动！", "提示", ui::vbCritical);
  drv.click(f.Command1);
  for (std::size_t i = 0; i < std::size(tables); ++i)
    EXPECT_EQ(periodstest::Dump(db(), tables[i]), before[i]) << tables[i];
  EXPECT_EQ(ctx.CurPeriod, "2009年12月");
  // The failed run must not leave a transaction open. The rerun below depends on that.
  EXPECT_FALSE(db().inTransaction());

  // Mended, the same window runs it again.
  db().execSchema("drop trigger " + refusal);
  // The button stays enabled after a failure, so the same window can run again.
  EXPECT_TRUE(f.Command1.enabled());
  carry(f);
  EXPECT_EQ(count("instore", "TreasurerPeriod='2010年01月'"), 2);
}

TEST_F(CarryOverTest, NoPeriodSetIsRefused) {
  ctx.CurPeriod = "";
  auto& f = open<frmTreasurerPeriodConvert>("frmTreasurerPeriodConvert");
  desk.expectMsgBox("会计期间尚未设置，不能作此项操作！", "提示", ui::vbCritical);
  drv.click(f.Command1);
  // The only `N` row is C9's from the fixture, untouched because the run stopped before doing
  // anything.
  EXPECT_EQ(count("InitCash", "TreasurerPeriod='2010年01月'"), 1);
  EXPECT_TRUE(f.Command1.enabled());
}

}  // namespace
