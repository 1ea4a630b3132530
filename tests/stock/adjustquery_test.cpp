// The price-adjustment query: date range, key search and order.
#include <gtest/gtest.h>

#include "stock/frmFrugAdjustListQuery.h"
#include "stock_fixture.h"

namespace {

using stocktest::Strings;

// Each test starts from the same five PriceAdjust rows: two dated 2009-12-15, which the window
// lists on opening, and three older ones that only a range query reaches.
class AdjustQueryTest : public stocktest::StockTest {
 protected:
  AdjustQueryTest() {
    // Rows 101 and 203 share the date 2009-12-15, and their insertion order (101 first) is the
    // order the grid keeps for that date.
    doc("2009-12-15", "101", "阿莫西林", "amxl", "6901", "12.5");
    doc("2009-12-14", "102", "维生素C", "wssc", "6902", "3");
    doc("2009-12-15", "203", "板蓝根", "blg", "1001", "8");
    doc("2009-12-01", "101", "阿莫西林", "amxl", "6901", "11");
    doc("2009-11-30", "102", "维生素C", "wssc", "6902", "2");
  }
  void doc(const std::string& date, const std::string& number, const std::string& name, const std::string& pyjm,
           const std::string& barcode, const std::string& trade) {
    // The bound values line up with the placeholders in order: date→operdate, number→frugnumber,
    // name, pyjm, trade→newtradeprice and barcode→reserve1. So the barcode the key search reads
    // sits in reserve1, and every other price column is a fixed text ('1', '2', '3', percent '5').
    db().exec(
        "insert into PriceAdjust (listnumber, operdate, frugnumber, frugname, pyjm, specification, factory, "
        "frugunit, frugpercent, oldtradeprice, newtradeprice, oldretailprice, newretailprice, reserve1) "
        "values ('TJ', ?, ?, ?, ?, '10片', '本地药厂', '盒', '5', '1', ?, '2', '3', ?)",
        {date, number, name, pyjm, trade, barcode});
  }
  stock::frmFrugAdjustListQuery& win() { return open<stock::frmFrugAdjustListQuery>("frmFrugAdjustListQuery"); }
  // Only sets the two pickers; the grid changes when the caller clicks Command1 or Picture2
  // afterwards.
  void range(stock::frmFrugAdjustListQuery& f, const std::string& start, const std::string& end) {
    drv.pickDate(f.dtpStart, start);
    drv.pickDate(f.dtpEnd, end);
  }
};

TEST_F(AdjustQueryTest, OpensOnTodaysDocumentsInWrittenOrder) {
  auto& f = win();
  EXPECT_EQ(f.caption(), "商品调价单查询");
  EXPECT_EQ(headings(f.mshResult), (Strings{"序号", "日期", "商品编号", "商品名称", "规格含量", "生产厂家", "单位",
                                            "加价率", "原批发价", "新批发价", "原零售价", "新零售价"}));
  EXPECT_EQ(f.mshResult.colWidth(5), 1900);
  // row() gives 11 cells against 12 headings, so the 序号 column is not part of it; '12.5' is the
  // newtradeprice written by doc().
  EXPECT_EQ(row(f.mshResult, 1),
            (Strings{"2009-12-15", "101", "阿莫西林", "10片", "本地药厂", "盒", "5", "1", "12.5", "2", "3"}));
  // Only the two rows dated 2009-12-15 appear, numbered 1 and 2 in column 0.
  EXPECT_EQ(column(f.mshResult, 2), (Strings{"101", "203"}));
  EXPECT_EQ(column(f.mshResult, 0), (Strings{"1", "2"}));
  EXPECT_EQ(f.mshResult.cellBackColorAt(0, 3), ui::rgb(208, 0, 0));
}

TEST_F(AdjustQueryTest, RangeIsInclusiveAndNewestFirst) {
  auto& f = win();
  // Both ends count: 2009-12-14 and 2009-12-01 are listed, while 2009-12-15 and 2009-11-30 fall
  // outside.
  range(f, "2009-12-01", "2009-12-14");
  drv.click(f.Command1);
  EXPECT_EQ(column(f.mshResult, 1), (Strings{"2009-12-14", "2009-12-01"}));
  range(f, "2009-11-01", "2009-12-31");
  drv.click(f.Picture2);
  // All five rows fall in this range: newest date first, and within 2009-12-15 the order 101, 203.
  EXPECT_EQ(column(f.mshResult, 2), (Strings{"101", "203", "102", "101", "102"}));
  // A key of blanks alone filters nothing, leaving all five rows.
  search(f.txtFrugScan, "   ");
  EXPECT_EQ(column(f.mshResult, 2).size(), 5u);
  // A reversed range lists nothing; with a key it also shows the help.
  range(f, "2009-12-15", "2009-12-01");
  drv.click(f.Command1);
  EXPECT_EQ(column(f.mshResult, 1), (Strings{""}));
  // The box is queued before the search that raises it, so the expectation is already waiting when
  // the help appears.
  desk.expectMsgBox(ctx.FrugScanHelp, "商品信息检索", ui::vbInformation);
  search(f.txtFrugScan, "amxl");
}

TEST_F(AdjustQueryTest, KeySearchesBarcodeThenNumberOrPinyinThenName) {
  auto& f = win();
  range(f, "2009-11-01", "2009-12-31");
  struct Case {
    const char* key;
    Strings numbers;
  };
  const Case cases[] = {
      {"6902", {"102", "102"}},        // barcode
      {"10", {"203"}},                 // barcode 1001 first; goods numbers 10x not tried
      {"20", {"203"}},                 // no barcode: goods number
      {"ws'sc", {"102", "102"}},       // pinyin, apostrophe dropped
      {"蓝根", {"203"}},               // name
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    search(f.txtFrugScan, c.key);
    EXPECT_EQ(column(f.mshResult, 2), c.numbers);
  }
  // "zz" is no barcode, number, pinyin code or name, so the help shows and the grid keeps one
  // empty line.
  desk.expectMsgBox(ctx.FrugScanHelp, "商品信息检索", ui::vbInformation);
  search(f.txtFrugScan, "zz");
  EXPECT_EQ(column(f.mshResult, 2), (Strings{""}));
  // Printing an empty result previews nothing.
  drv.clickButton(f.Toolbar1, "Print");
  EXPECT_TRUE(out.previewed.empty());
  drv.clickButton(f.Toolbar1, "Exit");
  EXPECT_FALSE(f.loaded());
}

}  // namespace
