// The stock alarms: the per-goods scratch table, the lower and upper limit
// lists, search and printing.
#include <gtest/gtest.h>

#include "stock/frmFrugStockLowAlarm.h"
#include "stock_fixture.h"

namespace {

using stocktest::Strings;

// limits() fills the ledger and goods records. goods() takes the number, name, lower limit and
// upper limit in that order, as the expected rows below show.
class AlarmTest : public stocktest::StockTest {
 protected:
  // Stock: 001 19, 002 10, 003 3, 004 0, 005 -2 (004 and 005 have no goods record).
  void limits() {
    ledger();
    goods("001", "阿莫西林", "20", "15");
    goods("002", "维生素C", "10", "");
    // A null lower limit is kept in StoreTmp as an empty price. Its result is 0 − 3 = −3, which is
    // not a shortage.
    goods("003", "板蓝根", nullptr, "100");
    goods("006", "无台账", "50", "0");  // no ledger rows: never listed
  }
  stock::frmFrugStockLowAlarm& win(int kind) {
    // Set before opening: 0 gives the lower-limit list, 1 the upper-limit list.
    ctx.AlarmKind = kind;
    return open<stock::frmFrugStockLowAlarm>("frmFrugStockLowAlarm");
  }
};

TEST_F(AlarmTest, LowerLimitListsTheShortages) {
  limits();
  auto& f = win(0);
  EXPECT_EQ(f.caption(), "商品库存下限报警");
  EXPECT_EQ(headings(f.mshResult), (Strings{"序号", "商品编号", "商品名称", "类别", "规格含量", "生产厂家", "单位",
                                            "库存数量", "库存下限", "缺货数量"}));
  // The shortage is limit minus stock: 20 − 19 = 1. 002 sits exactly at its limit of 10 and is
  // left out.
  EXPECT_EQ(row(f.mshResult, 1), (Strings{"001", "阿莫西林", "抗生素", "10片", "本地药厂", "盒", "19", "20", "1"}));
  // A goods without a record is judged against "0": listed only with negative stock.
  EXPECT_EQ(row(f.mshResult, 2), (Strings{"005", "甘草片", "中成药", "10片", "本地药厂", "盒", "-2", "0", "2"}));
  // One heading row and two listed goods; 003 and 004 have results of −3 and 0 and are not listed.
  EXPECT_EQ(f.mshResult.rows(), 3);
  EXPECT_EQ(column(f.mshResult, 0), (Strings{"1", "2"}));
  EXPECT_EQ(f.mshResult.cellBackColorAt(0, 9), ui::rgb(208, 0, 0));
  EXPECT_EQ(f.mshResult.col(), 0);
  // One row per goods, batch a blank, limit and result as text.
  EXPECT_EQ(db().scalar("select count(*) from StoreTmp"), "5");
  EXPECT_EQ(db().scalar("select batchnumber||'|'||price||'|'||totalprice from StoreTmp where frugnumber='003'"),
            " ||-3");
}

TEST_F(AlarmTest, UpperLimitListsTheExcess) {
  limits();
  auto& f = win(1);
  EXPECT_EQ(f.caption(), "商品库存上限报警");
  EXPECT_EQ(f.mshResult.textMatrix(0, 8), "库存上限");
  EXPECT_EQ(f.mshResult.textMatrix(0, 9), "超限数量");
  EXPECT_EQ(column(f.mshResult, 1), (Strings{"001", "002"}));
  EXPECT_EQ(column(f.mshResult, 8), (Strings{"15", ""}));  // an empty limit counts as 0
  // The excess is stock minus limit: 19 − 15 = 4 and 10 − 0 = 10.
  EXPECT_EQ(column(f.mshResult, 9), (Strings{"4", "10"}));
}

// Stock of 10 against limits of 10 gives a shortage of 0 and an excess of 0, so neither kind lists
// the goods.
TEST_F(AlarmTest, StockAtTheLimitRaisesNoAlarm) {
  line("RK0001", stocktest::kCur, "001", "B1", "10", "10");
  goods("001", "阿莫西林", "10", "10");
  auto& f = win(0);
  EXPECT_EQ(f.mshResult.textMatrix(1, 1), "");
  EXPECT_EQ(f.mshResult.textMatrix(0, 9), "缺货数量");
  // The first window is unloaded before the same form is opened again in the other kind.
  f.unload();
  auto& g = win(1);
  EXPECT_EQ(g.mshResult.textMatrix(1, 1), "");
}

TEST_F(AlarmTest, LimitsCompareWithTheStockOfAllBatches) {
  line("RK0001", stocktest::kCur, "001", "B1", "4", "4");
  line("RK0002", stocktest::kCur, "001", "B2", "8", "8");
  goods("001", "阿莫西林", "10", "11");
  auto& f = win(1);
  // Stock is summed over batches, 4 + 8 = 12 against an upper limit of 11; batch by batch neither
  // would pass 11.
  EXPECT_EQ(column(f.mshResult, 9), (Strings{"1"}));
}

TEST_F(AlarmTest, SearchFollowsTheKeyRule) {
  limits();
  auto& f = win(0);
  // "690" matches 001's barcode by its beginning; "005" is a goods number, "g'cp" a pinyin code
  // without its apostrophe, and "阿莫" part of a name.
  search(f.txtFrugScan, "690");
  EXPECT_EQ(column(f.mshResult, 1), (Strings{"001"}));
  search(f.txtFrugScan, "005");
  EXPECT_EQ(column(f.mshResult, 1), (Strings{"005"}));
  search(f.txtFrugScan, "g'cp");
  EXPECT_EQ(column(f.mshResult, 1), (Strings{"005"}));
  search(f.txtFrugScan, "阿莫");
  EXPECT_EQ(column(f.mshResult, 1), (Strings{"001"}));
  search(f.txtFrugScan, "  ");
  EXPECT_EQ(column(f.mshResult, 1), (Strings{"001", "005"}));
  desk.expectMsgBox("未检索到商品信息，请重新检索！", "商品库存信息检索", ui::vbInformation);
  // 002 is in the goods records but not in the lower list, so the search finds nothing; the grid
  // empties to one numbered blank line and keeps its headings.
  search(f.txtFrugScan, "维生素");  // listed goods only
  EXPECT_EQ(f.mshResult.textMatrix(1, 1), "");
  EXPECT_EQ(f.mshResult.textMatrix(1, 0), "1");
  EXPECT_EQ(f.mshResult.textMatrix(0, 8), "库存下限");
}

TEST_F(AlarmTest, PrintsUnderCodeTwentyNineWithTheCaptionOfTheKind) {
  limits();
  auto& f = win(1);
  drv.clickButton(f.Toolbar1, "Print");
  // The grid print takes its layout from GridPrintSource and its title from the caption of the
  // kind.
  EXPECT_EQ(ctx.GridPrintSource, 29);
  EXPECT_EQ(ctx.PrintTitle, "商品库存上限报警");
  EXPECT_EQ(out.previewed.size(), 1u);
}

}  // namespace
