// The purchase-sales-stock report: the period list, the six classes per
// batch, closing stock, the "合计" row, the search rule and printing.
#include <gtest/gtest.h>

#include "stock/frmInOutStockList.h"
#include "stock_fixture.h"

namespace {

using stocktest::Strings;

class InOutTest : public stocktest::StockTest {
 protected:
  stock::frmInOutStockList& win() { return open<stock::frmInOutStockList>("frmInOutStockList"); }
  // Columns 7 to 13 of a row: opening, in, out, loss/overflow, gifts, transfers, closing.
  static Strings movement(const ui::FlexGrid& g, int r) {
    Strings out;
    for (int c = 7; c <= 13; ++c) out.push_back(g.textMatrix(r, c));
    return out;
  }
};

TEST_F(InOutTest, ListsThePeriodsNewestFirstAndReportsTheNewest) {
  ledger();
  auto& f = win();
  EXPECT_EQ(f.caption(), "商品进销存报表");
  ASSERT_EQ(f.Combo1.listCount(), 2);
  // The periods are listed newest first, and the newest is selected and reported on opening.
  EXPECT_EQ(f.Combo1.list(0), stocktest::kCur);
  EXPECT_EQ(f.Combo1.list(1), stocktest::kPrev);
  EXPECT_EQ(f.Combo1.text(), stocktest::kCur);
  EXPECT_EQ(headings(f.mshResult),
            (Strings{"序号", "商品编号", "商品名称", "生产批号", "规格含量", "生产厂家", "单位", "期初库存", "本期入库",
                     "本期出库", "本期溢损", "赠品", "调拨出库", "期末结存", "仓库"}));
  // Eight batch rows, then the 合计 row, whose batch cell is empty.
  EXPECT_EQ(column(f.mshResult, 3), (Strings{"B1", "B2", "C1", "C2", "D1", "E1", "E2", "F1", ""}));
  EXPECT_EQ(f.mshResult.textMatrix(1, 14), "主仓");
  EXPECT_EQ(f.mshResult.colWidth(5), 1650);
}

TEST_F(InOutTest, SplitsEachBatchIntoItsClasses) {
  ledger();
  auto& f = win();
  // Classes with no rows show "0.00", classes with rows their plain sum. The closing stock follows
  // opening + in − out + loss/overflow + gifts − transfers, e.g. B1 10 + 10 − 4 − 1 − 1 − 1 = 13,
  // and the totals 10 + 35 − 12 − 1 − 1 − 1 = 30.
  const std::vector<Strings> expected = {
      {"10", "10", "4", "-1", "-1", "1", "13"},                  // B1: every class
      {"0.00", "6", "0.00", "0.00", "0.00", "0.00", "6"},        // B2: purchase less a return
      {"0.00", "4", "4", "0.00", "0.00", "0.00", "0"},           // C1: sold out, still listed
      {"0.00", "10", "0.00", "0.00", "0.00", "0.00", "10"},      // C2
      {"0.00", "0.00", "-3", "0.00", "0.00", "0.00", "3"},       // D1: a sales return lowers sales
      {"0.00", "5", "0.00", "0.00", "0.00", "0.00", "5"},        // E1
      {"0.00", "0.00", "5", "0.00", "0.00", "0.00", "-5"},       // E2
      {"0.00", "0.00", "2", "0.00", "0.00", "0.00", "-2"},       // F1
      {"10.00", "35.00", "12.00", "-1.00", "-1.00", "1.00", "30.00"},  // 合计
  };
  for (int r = 1; r <= 9; ++r) EXPECT_EQ(movement(f.mshResult, r), expected[r - 1]) << "row " << r;
  EXPECT_EQ(f.mshResult.textMatrix(9, 1), "合计");
  // The 合计 row gets no sequence number.
  EXPECT_EQ(f.mshResult.textMatrix(9, 0), "");
  // After loading, the cursor rests on the first data row, on the goods-number column.
  EXPECT_EQ(f.mshResult.row(), 1);
  EXPECT_EQ(f.mshResult.col(), 1);
}

TEST_F(InOutTest, OpeningRowsSummingToZeroShowZeroAndEmptyColumnsTotalDotZero) {
  line("QC0001", stocktest::kCur, "001", "B1", "0", "0");
  line("YS0001", stocktest::kCur, "001", "B1", "-2", "-2");
  line("YS0002", stocktest::kCur, "001", "B1", "2", "2");  // loss and overflow cancel
  auto& f = win();
  // The opening row of 0 and a loss and overflow of −2 + 2 both show "0", because rows exist for
  // those classes; classes without rows show "0.00".
  EXPECT_EQ(movement(f.mshResult, 1), (Strings{"0", "0.00", "0.00", "0", "0.00", "0.00", "0"}));
  // Row 2 is the 合计 row; each of its zero sums prints as ".00".
  EXPECT_EQ(movement(f.mshResult, 2), (Strings{".00", ".00", ".00", ".00", ".00", ".00", ".00"}));
}

TEST_F(InOutTest, AnotherPeriodTakesEffectAtTheNextQuery) {
  ledger();
  auto& f = win();
  // Choosing a period alone leaves the grid as it was; only a query reads the chosen period.
  drv.choose(f.Combo1, stocktest::kPrev);
  EXPECT_EQ(f.mshResult.textMatrix(2, 3), "B2");
  drv.click(f.Picture2);  // the icon on 执行查询
  // The previous period has one batch, bought in as 100, plus the 合计 row.
  EXPECT_EQ(column(f.mshResult, 3), (Strings{"B1", ""}));
  EXPECT_EQ(movement(f.mshResult, 1), (Strings{"0.00", "100", "0.00", "0.00", "0.00", "0.00", "100"}));
}

TEST_F(InOutTest, SearchFollowsTheKeyRule) {
  ledger();
  auto& f = win();
  // Each search keeps the 合计 row after the matched batches: barcode 6902 → C1 and C2, number 004 →
  // E1 and E2, pinyin → D1, name → F1.
  search(f.txtFrugScan, "6902");
  EXPECT_EQ(column(f.mshResult, 3), (Strings{"C1", "C2", ""}));
  search(f.txtFrugScan, "004");
  EXPECT_EQ(column(f.mshResult, 3), (Strings{"E1", "E2", ""}));
  search(f.txtFrugScan, "b'lg");
  EXPECT_EQ(column(f.mshResult, 3), (Strings{"D1", ""}));
  search(f.txtFrugScan, "甘草");
  EXPECT_EQ(column(f.mshResult, 3), (Strings{"F1", ""}));
  search(f.txtFrugScan, "   ");
  // A blank key brings back all nine rows.
  EXPECT_EQ(column(f.mshResult, 3).size(), 9u);
  desk.expectMsgBox("未检索到商品信息，请重新检索！", "商品库存信息检索", ui::vbInformation);
  search(f.txtFrugScan, "zzz");
  // With nothing found the headings stay and every goods-number cell is blank.
  EXPECT_EQ(f.mshResult.textMatrix(0, 13), "期末结存");
  for (const auto& cell : column(f.mshResult, 1)) EXPECT_EQ(cell, "");
}

TEST_F(InOutTest, EmptyLedgerGivesNoPeriodsAndAnEmptyGrid) {
  auto& f = win();
  EXPECT_EQ(f.Combo1.listCount(), 0);
  // No ledger rows means no periods, no selection and a blank grid under its headings.
  EXPECT_EQ(f.Combo1.listIndex(), -1);
  EXPECT_EQ(f.mshResult.textMatrix(1, 1), "");
  EXPECT_EQ(f.mshResult.textMatrix(0, 1), "商品编号");
}

TEST_F(InOutTest, PrintsUnderCodeThirtyTwo) {
  ledger();
  auto& f = win();
  drv.clickButton(f.Toolbar1, "Print");
  EXPECT_EQ(ctx.GridPrintSource, 32);
  EXPECT_EQ(ctx.PrintTitle, "商品进销存报表");
  // This report has no date range, so the print time is left empty.
  EXPECT_EQ(ctx.GridPrintTime, "");
  EXPECT_EQ(out.previewed.size(), 1u);
}

}  // namespace
