// The goods price list: the five levels worked out from the mark-ups or
// taken from the preset prices, search and help.
#include <gtest/gtest.h>

#include "stock/frmFrugPriceQuery.h"
#include "stock_fixture.h"

namespace {

using stocktest::Strings;

// 103 has empty in-, trade and retail prices. Every goods leaves its low and high limits null.
class PriceQueryTest : public stocktest::StockTest {
 protected:
  PriceQueryTest() {
    goods("101", "阿莫西林", nullptr, nullptr, "10", "11", "12.5", "6901", "amxl");
    goods("102", "维生素C", nullptr, nullptr, "0.4", "0.5", "0.6", "6902", "wssc");
    goods("103", "板蓝根", nullptr, nullptr, "", "", "", "7001", "blg");
  }
  stock::frmFrugPriceQuery& win() { return open<stock::frmFrugPriceQuery>("frmFrugPriceQuery"); }
};

// In mode 0 each level is the in-price times one plus its rate, formatted "#.00". For 101 that is
// 10 × 1.05 = 10.50 up to 10 × 1.3 = 13.00, and rate 0 gives 10.00. 102 gives 0.4 × 1.05 = .42. An
// empty in-price shows .00 at every level.
TEST_F(PriceQueryTest, MarkUpPricingWorksOutTheFiveLevels) {
  ctx.PriceMode = 0;
  ctx.PriceRate1 = 0.05;
  ctx.PriceRate2 = 0.1;
  ctx.PriceRate3 = 0.2;
  ctx.PriceRate4 = 0.3;
  ctx.PriceRate5 = 0;
  auto& f = win();
  EXPECT_EQ(f.caption(), "商品价格查询");
  EXPECT_EQ(headings(f.mshResult), (Strings{"序号", "商品编号", "商品名称", "规格含量", "生产厂家", "单位", "进价",
                                            "预售价一", "预售价二", "预售价三", "预售价四", "预售价五"}));
  EXPECT_EQ(row(f.mshResult, 1), (Strings{"101", "阿莫西林", "", "", "", "10", "10.50", "11.00", "12.00", "13.00", "10.00"}));
  EXPECT_EQ(row(f.mshResult, 2).at(6), ".42");
  EXPECT_EQ(row(f.mshResult, 3), (Strings{"103", "板蓝根", "", "", "", "", ".00", ".00", ".00", ".00", ".00"}));
  EXPECT_EQ(column(f.mshResult, 0), (Strings{"1", "2", "3"}));
}

// Mode 2 ignores the rates. It shows the in-price, then the stored trade and retail prices as
// levels one and two, and leaves levels three to five empty.
TEST_F(PriceQueryTest, PresetPricingShowsTheStoredPrices) {
  ctx.PriceMode = 2;
  ctx.PriceRate1 = 0.05;
  auto& f = win();
  EXPECT_EQ(row(f.mshResult, 2), (Strings{"102", "维生素C", "", "", "", "0.4", "0.5", "0.6", "", "", ""}));
}

// The barcode is tried first ("6902"), then the goods-number start ("10" matches all three). Next
// comes a pinyin code with apostrophes dropped, then a name containing the key. A blank key lists
// everything. No match shows FrugScanHelp, and Picture1 shows FrugSearchHint.
TEST_F(PriceQueryTest, SearchFollowsTheKeyRuleAndHelpShowsTheHint) {
  auto& f = win();
  search(f.txtLocation, "6902");
  EXPECT_EQ(column(f.mshResult, 1), (Strings{"102"}));
  search(f.txtLocation, "10");
  EXPECT_EQ(column(f.mshResult, 1), (Strings{"101", "102", "103"}));
  search(f.txtLocation, "b'lg");
  EXPECT_EQ(column(f.mshResult, 1), (Strings{"103"}));
  search(f.txtLocation, "维生");
  EXPECT_EQ(column(f.mshResult, 1), (Strings{"102"}));
  search(f.txtLocation, " ");
  EXPECT_EQ(column(f.mshResult, 1).size(), 3u);
  desk.expectMsgBox("未检索到商品信息，请重新检索！", "商品信息检索", ui::vbInformation);
  search(f.txtLocation, "zzz");
  desk.expectMsgBox("商品检索说明", "商品信息检索", ui::vbInformation);
  drv.click(f.Picture1);
}

// Printing sets source code 17 and the window title, then opens one preview.
TEST_F(PriceQueryTest, PrintsUnderCodeSeventeen) {
  auto& f = win();
  drv.clickButton(f.Toolbar1, "Print");
  EXPECT_EQ(ctx.GridPrintSource, 17);
  EXPECT_EQ(ctx.PrintTitle, "商品价格查询");
  EXPECT_EQ(out.previewed.size(), 1u);
}

}  // namespace
