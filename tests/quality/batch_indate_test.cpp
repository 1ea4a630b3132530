// The batch and expiry lists: stock by batch of the current period, the
// expiry conditions against TodayText, searches and printing.
#include <gtest/gtest.h>

#include "quality/frmBatchNumberIndate.h"
#include "quality_fixture.h"
#include "support/ledger_rows.h"

namespace {

using quality::frmBatchNumberIndate;
using qtest::Texts;

class BatchIndateTest : public qtest::QualityTest {
 protected:
  // Each call writes one ledger row on list RK1, named "药" plus the goods number, with a fixed
  // specification and unit. The quantity is signed, and the period defaults to the current one.
  void addRow(const std::string& frug, const std::string& batch, const std::string& indate, const std::string& qty,
              const std::string& period = "2009年12月", const std::string& barcode = "",
              const std::string& pyjm = "", const std::string& factory = "厂") {
    testsupport::LedgerRow("RK1", period)
        .goods(frug, "药" + frug)
        .set("PyJm", pyjm)
        .set("BarCode", barcode)
        .item("10片", factory, "盒")
        .batch(batch)
        .indate(indate)
        .set("Quantity", qty)
        .write(db());
  }

  // Today is 2009-12-15; today + 60 days is 2010-02-13.
  void addLedger() {
    addRow("001", "B1", "2009-12-14", "10");                  // expired yesterday
    addRow("001", "B2", "2009-12-15", "5");                   // expires today
    addRow("002", "B3", "2010-02-13", "3");                   // last day of 60
    addRow("002", "B4", "2010-02-14", "4");                   // one day past 60
    // B5's two rows sum to zero stock and B6 is negative, so neither appears in any list.
    addRow("003", "B5", "2009-01-01", "10");                  // sold out
    addRow("003", "B5", "2009-01-01", "-10");
    addRow("003", "B6", "2009-01-01", "-2");                  // negative stock
    addRow("004", "B7", "2009-01-01", "8", "2009年11月");     // earlier period
    addRow("005", "B8", "", "7");                             // no expiry
    // The two B9 rows share goods and batch but differ in expiry and factory. The all-batches list
    // merges them into stock 10, expiry 2010-01-01 and factory B厂. The expiry lists instead count
    // only the rows that meet their condition.
    addRow("006", "B9", "2009-12-01", "4", "2009年12月", "", "", "B厂");
    addRow("006", "B9", "2010-01-01", "6", "2009年12月", "", "", "A厂");
  }

  // ListMode is read from the shared ctx when the window opens, so it must be set first. The tests
  // open modes 27, 28 and 31 and check the caption of each.
  frmBatchNumberIndate& openList(int mode) {
    ctx.ListMode = mode;
    return open<frmBatchNumberIndate>("frmBatchNumberIndate");
  }

  // "number batch stock expiry" per listed row.
  static Texts batches(const ui::FlexGrid& g) {
    Texts out;
    for (int r = 1; r < g.rows(); ++r)
      out.push_back(g.textMatrix(r, 1) + " " + g.textMatrix(r, 7) + " " + g.textMatrix(r, 6) + " " +
                    g.textMatrix(r, 8));
    return out;
  }
};

// 60 days from 2009-12-15 counts 16 days to Dec 31, then 31 days of January to reach 47, then 13
// more to 2010-02-13. Leap years, a year's end and negative counts are covered, and text that is
// not a date comes back unchanged.
TEST(AddDaysTest, CountsCalendarDays) {
  const struct {
    const char* today;
    long long days;
    const char* expected;
  } cases[] = {
      {"2009-12-15", 60, "2010-02-13"}, {"2009-12-15", 0, "2009-12-15"},  {"2009-12-15", -1, "2009-12-14"},
      {"2008-02-28", 1, "2008-02-29"},  {"2009-02-28", 1, "2009-03-01"},  {"2009-12-31", 1, "2010-01-01"},
      {"2026-12-11", 60, "2027-02-09"}, {"no date", 5, "no date"},
  };
  for (const auto& c : cases) EXPECT_EQ(quality::AddDays(c.today, c.days), c.expected) << c.today << " " << c.days;
}

TEST_F(BatchIndateTest, AllBatchesInStockOfTheCurrentPeriod) {
  // Expected: the earlier period, the sold-out batch and the negative batch are left out. The
  // batch with no expiry is kept, with a blank date.
  addLedger();
  auto& f = openList(27);
  const auto& g = f.mshResult;
  EXPECT_EQ(f.caption(), "商品批号有效期明细表");
  EXPECT_FALSE(f.txtDays.visible());
  EXPECT_FALSE(f.labDays.visible());
  EXPECT_FALSE(f.Label1.visible());
  EXPECT_EQ(f.Label3.caption(), "商品检索:");
  EXPECT_EQ(batches(g), (Texts{"001 B1 10 2009-12-14", "001 B2 5 2009-12-15", "002 B3 3 2010-02-13",
                               "002 B4 4 2010-02-14", "005 B8 7 ", "006 B9 10 2010-01-01"}));
  EXPECT_EQ(column(g, 0), (Texts{"序号", "1", "2", "3", "4", "5", "6"}));
  const Texts headings{"序号", "商品编号", "商品名称", "规格含量", "生产厂家", "单位", "库存", "生产批号", "有效期至"};
  const int widths[] = {600, 800, 1650, 1600, 2550, 600, 600, 1000, 1200};
  ASSERT_EQ(g.cols(), 9);
  for (int c = 0; c < 9; ++c) {
    EXPECT_EQ(g.textMatrix(0, c), headings[c]);
    EXPECT_EQ(g.colWidth(c), widths[c]) << c;
    EXPECT_EQ(g.cellBackColorAt(0, c), ui::rgb(208, 0, 0)) << c;
    EXPECT_EQ(g.cellForeColorAt(0, c), ui::vbWindowBackground) << c;
  }
  EXPECT_EQ(g.textMatrix(1, 2), "药001");
  EXPECT_EQ(g.textMatrix(1, 5), "盒");
  EXPECT_EQ(g.textMatrix(6, 4), "B厂");  // the greatest text of the batch
  // After loading, the cursor sits on row 1, column 0, with focus in the search box.
  EXPECT_EQ(g.row(), 1);
  EXPECT_EQ(g.col(), 0);
  EXPECT_TRUE(f.txtFrugScan.hasFocus());
}

TEST_F(BatchIndateTest, ExpiredBatchesCountOnlyTheirExpiredRows) {
  addLedger();
  auto& f = openList(28);
  EXPECT_EQ(f.caption(), "过期失效商品明细表");
  // 2009-12-15 expires today and is not listed. The batch with no expiry is listed. B9 contributes
  // only its 2009-12-01 row, with stock 4.
  EXPECT_EQ(batches(f.mshResult), (Texts{"001 B1 10 2009-12-14", "005 B8 7 ", "006 B9 4 2009-12-01"}));
}

TEST_F(BatchIndateTest, ExpiringWithinTheTypedDays) {
  addLedger();
  auto& f = openList(31);
  EXPECT_EQ(f.caption(), "近期催销商品明细表");
  EXPECT_TRUE(f.txtDays.visible());
  EXPECT_EQ(f.labDays.caption(), "近期天数：");
  EXPECT_EQ(f.Label1.caption(), "天");
  EXPECT_EQ(f.txtDays.text(), "60");
  // The default 60 days covers today through 2010-02-13, inclusive at both ends. It excludes the
  // expired 2009-12-14, the day-61 2010-02-14, and the batch with no expiry.
  EXPECT_EQ(batches(f.mshResult),
            (Texts{"001 B2 5 2009-12-15", "002 B3 3 2010-02-13", "006 B9 6 2010-01-01"}));

  // 17.9 becomes 17 days, which reaches 2010-01-01 (16 days to Dec 31 plus one), so B9 stays in. A
  // non-number counts as zero days. -1 ends the range yesterday, so nothing is listed.
  const struct {
    const char* days;
    Texts expected;
  } cases[] = {
      {"61", {"001 B2 5 2009-12-15", "002 B3 3 2010-02-13", "002 B4 4 2010-02-14", "006 B9 6 2010-01-01"}},
      {"0", {"001 B2 5 2009-12-15"}},
      {"17.9", {"001 B2 5 2009-12-15", "006 B9 6 2010-01-01"}},  // whole days only
      {"abc", {"001 B2 5 2009-12-15"}},                          // no number: today only
      {"-1", {}},
  };
  for (const auto& c : cases) {
    drv.retype(f.txtDays, c.days);
    drv.press(f.txtDays, ui::Key::Enter);
    EXPECT_EQ(batches(f.mshResult), c.expected) << c.days;
    EXPECT_TRUE(f.txtFrugScan.hasFocus());
  }
  // The empty result after -1 leaves only the heading row, and no message box is expected.
  EXPECT_EQ(f.mshResult.rows(), 1);  // headings only, no message
  EXPECT_EQ(f.mshResult.textMatrix(0, 8), "有效期至");
}

TEST_F(BatchIndateTest, SearchesBarcodeThenNumberOrPinyinThenName) {
  // Goods 100 has barcode 6901, while goods 690 has its number starting with 690. The key 690 must
  // find only 100, because barcodes are searched first.
  addRow("100", "A", "2010-06-01", "1", "2009年12月", "6901", "abc");
  addRow("690", "B", "2010-06-01", "1", "2009年12月", "123", "xyz");
  addRow("200", "C", "2010-06-01", "1", "2009年12月", "", "qq");
  auto& f = openList(27);
  const struct {
    const char* key;
    Texts numbers;
  } cases[] = {
      {"690", {"100"}},      // barcode first
      {"69'0", {"100"}},     // apostrophe dropped
      {"20", {"200"}},       // no barcode: the goods number
      {"b", {"100"}},        // pinyin code contains
      {"药2", {"200"}},      // no pinyin code: the name
      {"   ", {"100", "200", "690"}},
  };
  for (const auto& c : cases) {
    drv.retype(f.txtFrugScan, c.key);
    drv.click(f.Command1);
    Texts numbers = column(f.mshResult, 1);
    numbers.erase(numbers.begin());
    EXPECT_EQ(numbers, c.numbers) << c.key;
  }

  // A key that finds nothing raises the help box and leaves only the heading row.
  desk.expectMsgBox(ctx.FrugScanHelp, "商品信息检索", ui::vbInformation);
  drv.retype(f.txtFrugScan, "nothing");
  drv.press(f.txtFrugScan, ui::Key::Enter);
  EXPECT_EQ(f.mshResult.rows(), 1);
}

TEST_F(BatchIndateTest, PrintsTheGridUnderTheCaptionAndExitCloses) {
  addLedger();
  auto& f = openList(28);
  // The print time is preset to "old" to show that printing this list clears it.
  ctx.GridPrintTime = "old";
  drv.clickButton(f.Toolbar1, "Print");
  ASSERT_EQ(out.previewed.size(), 1u);
  EXPECT_EQ(ctx.GridPrintSource, 9);
  EXPECT_EQ(ctx.PrintTitle, "过期失效商品明细表");
  EXPECT_EQ(ctx.GridPrintTime, "");
  drv.clickButton(f.Toolbar1, "Exit");
  EXPECT_FALSE(f.loaded());
}

}  // namespace
