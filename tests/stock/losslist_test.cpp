// The loss and overflow list: YS lines of a date range, key search, the four
// totals and the printout.
#include <gtest/gtest.h>

#include "stock/frmFrugLossList.h"
#include "stock_fixture.h"
#include "support/grid_rows.h"
#include "support/ledger_rows.h"

namespace {

using stocktest::Strings;

class LossListTest : public stocktest::StockTest {
 protected:
  // One ledger line of a loss or overflow document (or another kind).
  void ys(const std::string& list, const std::string& date, const std::string& number, const std::string& name,
          const std::string& pyjm, const std::string& barcode, const std::string& quantity,
          const std::string& amount) {
    testsupport::LedgerRow(list, "2009年12月")
        .set("OperDate", date)
        .set("OperMan", "管理员")
        .set("AddDesReason", "破损")
        .goods(number, name)
        .set("PyJm", pyjm)
        .set("BarCode", barcode)
        .item("10片", "本地药厂", "盒")
        .batch("B1")
        .indate("2011-06-30")
        .moves(quantity, amount)
        .set("Price", "12.5")
        .write(db());
  }
  void sample() {
    ys("YS200912150001", "2009-12-15", "101", "阿莫西林", "amxl", "6901", "-5", "-62.50");
    ys("YS200912150001", "2009-12-15", "102", "维生素C", "wssc", "6902", "-2", "-10.00");
    ys("YS200912140001", "2009-12-14", "201", "板蓝根", "blg", "1001", "3", "36.00");
    ys("YS200912010001", "2009-12-01", "692", "甘草片", "abcp", "", "0", "1.004");
    ys("XS200912150001", "2009-12-15", "101", "阿莫西林", "amxl", "6901", "-1", "-20");
    ys("YS200911300001", "2009-11-30", "101", "阿莫西林", "amxl", "6901", "-1", "-1");
  }
  stock::frmFrugLossList& win() { return open<stock::frmFrugLossList>("frmFrugLossList"); }
  void range(stock::frmFrugLossList& f, const std::string& start, const std::string& end) {
    drv.pickDate(f.dtpStart, start);
    drv.pickDate(f.dtpEnd, end);
    drv.click(f.Command1);
  }
  static Strings totals(const stock::frmFrugLossList& f) {
    return {f.Label5.caption(), f.Label4.caption(), f.Label6.caption(), f.Label7.caption()};
  }
};

TEST_F(LossListTest, ListsOnlyYsLinesOfTheRangeNewestFirstWithTotals) {
  sample();
  auto& f = win();
  EXPECT_EQ(f.caption(), "商品溢损明细表");
  EXPECT_EQ(headings(f.mshResult), (Strings{"序号", "日期", "操作员", "溢损原因", "商品名称", "规格含量", "生产厂家",
                                            "单位", "生产批号", "有效期至", "数量", "平均进价", "金额"}));
  EXPECT_EQ(column(f.mshResult, 4), (Strings{"阿莫西林", "维生素C"}));
  EXPECT_EQ(row(f.mshResult, 1), (Strings{"2009-12-15", "管理员", "破损", "阿莫西林", "10片", "本地药厂", "盒", "B1",
                                          "2011-06-30", "-5", "12.5", "-62.50"}));
  EXPECT_EQ(totals(f), (Strings{"报损数量：-7", "报损金额：-72.50", "报溢数量：0", "报溢金额：0.00"}));

  range(f, "2009-12-01", "2009-12-15");
  EXPECT_EQ(column(f.mshResult, 1), (Strings{"2009-12-15", "2009-12-15", "2009-12-14", "2009-12-01"}));
  EXPECT_EQ(column(f.mshResult, 0), (Strings{"1", "2", "3", "4"}));
  EXPECT_EQ(f.mshResult.textMatrix(0, 11), "平均进价");
  // The zero line counts as an overflow; each amount is rounded before it is added.
  EXPECT_EQ(totals(f), (Strings{"报损数量：-7", "报损金额：-72.50", "报溢数量：3", "报溢金额：37.00"}));
}

TEST_F(LossListTest, OnlyOverflowLinesLeaveTheLossTotalsAtZero) {
  ys("YS200912150002", "2009-12-15", "201", "板蓝根", "blg", "1001", "3", "36");
  auto& f = win();
  EXPECT_EQ(totals(f), (Strings{"报损数量：0", "报损金额：0.00", "报溢数量：3", "报溢金额：36.00"}));
}

TEST_F(LossListTest, EmptyRangeShowsHeadingsAloneAndNoStaleTotals) {
  sample();
  auto& f = win();
  range(f, "2009-12-15", "2009-12-01");
  EXPECT_EQ(column(f.mshResult, 1), (Strings{""}));
  EXPECT_EQ(f.mshResult.textMatrix(0, 1), "日期");
  EXPECT_EQ(totals(f), (Strings{"报损数量：0", "报损金额：0.00", "报溢数量：0", "报溢金额：0.00"}));
}

TEST_F(LossListTest, KeySearchesBarcodeThenNumberOrPinyinThenName) {
  sample();
  ys("YS200912100001", "2009-12-10", "103", "复方甘草", "ffgc", "6903", "-1", "-3");
  auto& f = win();
  range(f, "2009-12-01", "2009-12-31");
  struct Case {
    const char* key;
    Strings names;
  };
  const Case cases[] = {
      {"69", {"阿莫西林", "维生素C", "复方甘草"}},  // barcode begins with 69
      {"692", {"甘草片"}},                           // no barcode: goods number
      {"a'b", {"甘草片"}},                           // pinyin contains, apostrophe dropped
      {"甘草", {"复方甘草", "甘草片"}},              // no pinyin: name
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    search(f.txtFrugScan, c.key);
    EXPECT_EQ(column(f.mshResult, 4), c.names);
  }
  search(f.txtFrugScan, "  ");
  EXPECT_EQ(column(f.mshResult, 4).size(), 5u);
  // Blanks around a key are kept: " blg" is not in any pinyin code nor name.
  desk.expectMsgBox(ctx.FrugScanHelp, "商品信息检索", ui::vbInformation);
  search(f.txtFrugScan, " blg");
  EXPECT_EQ(column(f.mshResult, 4), (Strings{""}));
}

// The list read into the grid is the kind's lines of the dates, newest
// first: a prefix in other letter cases is no loss document.
TEST_F(LossListTest, TheListIsTheLinesOfItsPrefixAndDatesInOrder) {
  sample();
  ys("ys200912150009", "2009-12-15", "101", "阿莫西林", "amxl", "6901", "-9", "-9");
  ys("Ys200912150008", "2009-12-15", "101", "阿莫西林", "amxl", "6901", "-8", "-8");
  ys("YT200912150001", "2009-12-15", "101", "阿莫西林", "amxl", "6901", "-7", "-7");
  ys("YS", "2009-12-14", "102", "维生素C", "wssc", "6902", "1", "1");
  ys("YS200812310001", "2008-12-31", "102", "维生素C", "wssc", "6902", "2", "2");
  auto& f = win();
  range(f, "2009-01-01", "2009-12-31");
  const data::Rows before = db().query(
      "select operdate,operman,adddesreason,frugname,specification,factory,frugunit,batchnumber,indate,quantity,price,"
      "totalprice from instore where substr(listnumber,1,2)='YS' and operdate>=? and operdate<=? "
      "order by operdate desc,id",
      {"2009-01-01", "2009-12-31"});
  ASSERT_EQ(before.size(), 6u);
  testsupport::ExpectGridShows(f.mshResult, before);
  EXPECT_EQ(totals(f), (Strings{"报损数量：-8", "报损金额：-73.50", "报溢数量：4", "报溢金额：38.00"}));
}

// A list past the limit shows the newest lines, says in its caption how many
// it shows, and its totals still count every line.
TEST_F(LossListTest, LinesPastTheLimitAreCountedButNotShown) {
  db().exec(
      "with recursive n(i) as (select 1 union all select i + 1 from n where i < 100001) "
      "insert into instore (ListNumber, OperDate, Quantity, TotalPrice, TreasurerPeriod) "
      "select 'YS20091215' || printf('%06d', i), '2009-12-15', '-1', '-0.5', '2009年12月' from n");
  auto& f = win();
  EXPECT_EQ(f.caption(), "商品溢损明细表（仅显示前100000条）");
  EXPECT_EQ(f.mshResult.rows(), 100001);
  EXPECT_EQ(f.mshResult.textMatrix(100000, 0), "100000");
  EXPECT_EQ(totals(f), (Strings{"报损数量：-100001", "报损金额：-50000.50", "报溢数量：0", "报溢金额：0.00"}));
  // A query within the limit takes the note away.
  range(f, "2009-12-14", "2009-12-14");
  EXPECT_EQ(f.caption(), "商品溢损明细表");
}

TEST_F(LossListTest, PrintsTheGridUnderCodeTwentyTwoWithTheRange) {
  sample();
  auto& f = win();
  range(f, "2009-12-01", "2009-12-15");
  drv.clickButton(f.Toolbar1, "Print");
  EXPECT_EQ(ctx.GridPrintSource, 22);
  EXPECT_EQ(ctx.PrintTitle, "商品溢损明细表");
  EXPECT_EQ(ctx.GridPrintTime, "2009-12-01--->2009-12-15");
  ASSERT_EQ(out.previewed.size(), 1u);
  drv.clickButton(f.Toolbar1, "Exit");
  EXPECT_FALSE(f.loaded());
}

TEST_F(LossListTest, OtherModesDoNothing) {
  sample();
  auto& f = win();
  f.QueryLossList(2, "");
  EXPECT_EQ(column(f.mshResult, 4), (Strings{"阿莫西林", "维生素C"}));
}

}  // namespace
