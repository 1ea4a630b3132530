// The stock detail: batches in stock, their cost and value, the "合计" row,
// the search rule and printing.
#include <gtest/gtest.h>

#include "stock/frmFrugStoreList.h"
#include "stock_fixture.h"

namespace {

using stocktest::Strings;

// Each test first writes ledger lines, either through ledger() or through line(), and only then
// opens the window, so the grid is filled from those rows when it loads.
class StoreListTest : public stocktest::StockTest {
 protected:
  // Opens the window through the fixture by its form name and returns the same form object the
  // test then drives.
  stock::frmFrugStoreList& win() { return open<stock::frmFrugStoreList>("frmFrugStoreList"); }
};

TEST_F(StoreListTest, ListsBatchesInStockWithCostValueAndTotals) {
  ledger();
  auto& f = win();
  EXPECT_EQ(f.caption(), "商品库存明细表");
  EXPECT_EQ(headings(f.mshResult), (Strings{"序号", "商品编号", "商品名称", "生产批号", "规格含量", "生产厂家", "单位",
                                            "有效期至", "库存", "平均进价", "金额"}));
  // Column 0 is left out of the compared row. Batch B1 shows 13 in stock at 2.50, and its value is
  // 13 × 2.50 = 32.50.
  EXPECT_EQ(row(f.mshResult, 1),
            (Strings{"001", "阿莫西林", "B1", "10片", "本地药厂", "盒", "2011-06-30", "13", "2.50", "32.50"}));
  // Sold-out and negative batches are left out; no purchase rows: blank cost.
  EXPECT_EQ(column(f.mshResult, 3), (Strings{"B1", "B2", "C2", "D1", "E1", ""}));
  // A batch with no cost shows a single space, not an empty cell, and amounts below one drop the
  // leading zero (".50"). The 合计 cost cell adds up the batch costs: 2.50 + 2.00 + .50 + 1.00 =
  // 6.00.
  EXPECT_EQ(column(f.mshResult, 9), (Strings{"2.50", "2.00", ".50", " ", "1.00", "6.00"}));
  // 32.50 + 12.00 + 5.00 + 5.00 = 54.50 for the 合计 value; the cost-less D1 adds nothing.
  EXPECT_EQ(column(f.mshResult, 10), (Strings{"32.50", "12.00", "5.00", " ", "5.00", "54.50"}));
  EXPECT_EQ(row(f.mshResult, 6), (Strings{"合计", "", "", "", "", "", "", "37.00", "6.00", "54.50"}));
  // The total row takes no sequence number in column 0.
  EXPECT_EQ(f.mshResult.textMatrix(6, 0), "");
  EXPECT_EQ(f.mshResult.colWidth(5), 2300);
  EXPECT_EQ(f.mshResult.row(), 1);
}

// For 001/B1, the two purchases give 20 units for 50, so the cost is 2.50; after the sale of 5,
// the stock is 15 and the value is 15 × 2.50 = 37.50. For 002/C1, the purchase was returned in
// full, so the 2 units from YS leave its cost blank. The 合计 row then reads 17.00, 2.50 and 37.50.
TEST_F(StoreListTest, CostCountsPurchasesAndOpeningOnlyWhenTheyHoldStock) {
  line("RK0001", stocktest::kCur, "001", "B1", "10", "20");
  line("RK0002", stocktest::kCur, "001", "B1", "10", "30");
  line("XS0001", stocktest::kCur, "001", "B1", "-5", "-20");
  line("RK0003", stocktest::kCur, "002", "C1", "5", "10");
  line("RT0001", stocktest::kCur, "002", "C1", "-5", "-10");  // all returned
  line("YS0001", stocktest::kCur, "002", "C1", "2", "4");      // stock only from an overflow
  auto& f = win();
  EXPECT_EQ(row(f.mshResult, 1).at(7), "15");
  EXPECT_EQ(row(f.mshResult, 1).at(8), "2.50");
  EXPECT_EQ(row(f.mshResult, 1).at(9), "37.50");
  EXPECT_EQ(row(f.mshResult, 2).at(8), " ");
  EXPECT_EQ(row(f.mshResult, 3), (Strings{"合计", "", "", "", "", "", "", "17.00", "2.50", "37.50"}));
}

// The expected numbers match the short case, so listing 250 goods more changes no batch's cost.
TEST_F(StoreListTest, ALongListIsCostedAsAShortOne) {
  line("RK0001", stocktest::kCur, "001", "B1", "10", "20");
  // Row 1 still costs 2.50, so "b1" is folded into B1 whatever its letter case.
  line("RK0002", stocktest::kCur, "001", "b1", "10", "30");  // the same batch in other letters
  line("XS0001", stocktest::kCur, "001", "B1", "-5", "-20");
  line("RK0003", stocktest::kCur, "002", "C1", "5", "10");
  line("RT0001", stocktest::kCur, "002", "C1", "-5", "-10");
  line("YS0001", stocktest::kCur, "002", "C1", "2", "4");
  // Goods 9100 to 9349 each hold one unit of batch Z at 3. This gives 254 grid rows: the header, 2
  // batches, 250 goods and 合计. It also gives totals of 15 + 2 + 250 = 267, 2.50 + 250 × 3 = 752.50
  // and 37.50 + 750 = 787.50.
  for (int i = 0; i < 250; ++i) line("RK0009", stocktest::kCur, "9" + std::to_string(100 + i), "Z", "1", "3");
  auto& f = win();
  ASSERT_EQ(f.mshResult.rows(), 254);
  EXPECT_EQ(row(f.mshResult, 1).at(8), "2.50");
  EXPECT_EQ(row(f.mshResult, 1).at(9), "37.50");
  EXPECT_EQ(row(f.mshResult, 2).at(8), " ");
  EXPECT_EQ(row(f.mshResult, 3).at(8), "3.00");
  EXPECT_EQ(row(f.mshResult, 253), (Strings{"合计", "", "", "", "", "", "", "267.00", "752.50", "787.50"}));
}

// Goods 006 costs 1.00 / 3, shown as .33, and its value is 3 × .33 = .99, which is the rounded
// cost times the stock. Goods 007 counts both purchases of G1/g1, 2.25 / 2 = 1.125, shown as 1.13.
// The search must give the same rows.
TEST_F(StoreListTest, TheWholeListCostsEachBatchAsASearchFindingItDoes) {
  ledger();
  auto goods = [&](const char* list, const char* number, const char* name, const char* batch, const char* quantity,
                   const char* amount) {
    testsupport::LedgerRow row(list, stocktest::kCur);
    row.goods(number, name).moves(quantity, amount);
    if (batch) row.batch(batch);
    row.write(db());
  };
  goods("RK0010", "006", "无批号", nullptr, "3", "1.00");
  goods("RK0011", "007", "甲名", "G1", "1", "1.00");
  goods("RK0012", "007", "乙名", "g1", "1", "1.25");  // sold out, yet its purchase counts
  goods("XS0011", "007", "乙名", "g1", "-1", "-3");
  auto& f = win();
  auto shown = [&](const char* number) {
    std::vector<Strings> out;
    for (int r = 1; r < f.mshResult.rows(); ++r)
      if (f.mshResult.textMatrix(r, 1) == number) out.push_back(row(f.mshResult, r));
    return out;
  };
  const std::vector<Strings> listed[] = {shown("006"), shown("007")};
  EXPECT_EQ(listed[0], (std::vector<Strings>{{"006", "无批号", "", "", "", "", "", "3", ".33", ".99"}}));
  EXPECT_EQ(listed[1], (std::vector<Strings>{{"007", "甲名", "G1", "", "", "", "", "1", "1.13", "1.13"}}));
  search(f.txtFrugScan, "006");
  EXPECT_EQ(shown("006"), listed[0]);
  search(f.txtFrugScan, "007");
  EXPECT_EQ(shown("007"), listed[1]);
}

TEST_F(StoreListTest, SearchFollowsTheKeyRuleAndFindingNothingLeavesNoTotalRow) {
  ledger();
  auto& f = win();
  search(f.txtFrugScan, "690");
  EXPECT_EQ(column(f.mshResult, 3), (Strings{"B1", "B2", "C2", ""}));
  search(f.txtFrugScan, "004");
  EXPECT_EQ(column(f.mshResult, 3), (Strings{"E1", ""}));
  // A search key holding a quote still finds its batch.
  search(f.txtFrugScan, "w'ss");
  EXPECT_EQ(column(f.mshResult, 3), (Strings{"C2", ""}));
  search(f.txtFrugScan, "板蓝");
  // This search still ends in a 合计 row. The message box set up next is the one expected from the
  // following search, which finds nothing.
  EXPECT_EQ(column(f.mshResult, 1), (Strings{"003", "合计"}));
  desk.expectMsgBox("未检索到商品信息，请重新检索！", "商品库存信息检索", ui::vbInformation);
  search(f.txtFrugScan, "zzz");
  for (const auto& cell : column(f.mshResult, 1)) EXPECT_EQ(cell, "");
  search(f.txtFrugScan, "  ");
  // A blank key lists everything again: five batches and 合计.
  EXPECT_EQ(column(f.mshResult, 3).size(), 6u);
}

TEST_F(StoreListTest, ReadsThePeriodCurrentWhenItLoaded) {
  ledger();
  auto& f = win();
  // Changing the period after loading does not change what the query button lists. Only a window
  // opened again reads the new period, as row 1 then shows 100 in stock.
  ctx.CurPeriod = stocktest::kPrev;
  drv.click(f.Picture1);  // the icon on 执行查询
  EXPECT_EQ(column(f.mshResult, 3), (Strings{"B1", "B2", "C2", "D1", "E1", ""}));
  f.unload();
  auto& g = win();
  EXPECT_EQ(row(g.mshResult, 1).at(7), "100");
}

TEST_F(StoreListTest, PrintsTheGridUnderCodeThirty) {
  ledger();
  auto& f = win();
  drv.clickButton(f.Toolbar1, "Print");
  // The grid's print source must be 30 after printing, as set on the context.
  EXPECT_EQ(ctx.GridPrintSource, 30);
  EXPECT_EQ(ctx.PrintTitle, "商品库存明细表");
  ASSERT_EQ(out.previewed.size(), 1u);
  Strings names;
  for (const auto* item : out.previewed[0].pages.at(0).findAll("Field1")) names.push_back(item->text);
  EXPECT_EQ(names.back(), "合计");
}

}  // namespace
