// Purchase statistics by supplier (documents staged in instoreStatsTmp), by
// goods and by category: rows, order, totals, searches, dates and printing.
#include <gtest/gtest.h>

#include "stats/frmClassStats.h"
#include "stats/frmProviderStats.h"
#include "stats/frmSingleStats.h"
#include "stats_fixture.h"

namespace {

using stats::frmClassStats;
using stats::frmProviderStats;
using stats::frmSingleStats;
using statstest::Line;
using statstest::Texts;

// Adds two goods categories to the shared ledger; the category box and the by-category totals both
// read them.
class PurchaseStatsTest : public statstest::StatsTest {
 protected:
  PurchaseStatsTest() {
    addLedger();
    // Number 02 is inserted first, yet the category box lists 抗生素 before 维生素, so that order comes
    // from the window's own query and not from insertion.
    db().exec("insert into FrugType(typenumber, typename) values('02', '维生素')");
    db().exec("insert into FrugType(typenumber, typename) values('01', '抗生素')");
  }
  template <class T>
  T& openRange(const char* item) {
    // Opens the window through its menu item and sets a range covering both ledger periods; it
    // does not run the query, so each caller clicks or searches itself.
    auto& f = openFromMenu<T>(item);
    setRange(f.dtpStart, f.dtpEnd, "2009-11-01", "2009-12-31");
    return f;
  }
  void search(ui::TextBox& box, ui::CommandButton& button, const std::string& key) {
    // Retyping replaces the box text, so each key is searched alone rather than added to the one
    // before.
    drv.retype(box, key);
    drv.click(button);
  }
};

TEST_F(PurchaseStatsTest, SuppliersSumTheirDocumentsOnceEach) {
  auto& f = openFromMenu<frmProviderStats>("mnuProviderInAccount");
  const auto& g = f.mshResult;
  EXPECT_EQ(f.caption(), "供应商入库统计汇总");
  // Today only the return of 华北医药.
  EXPECT_EQ(row(g, 1), (Texts{"1", "2001", "华北医药", "-10", "0", "-10", "1"}));

  setRange(f.dtpStart, f.dtpEnd, "2009-11-01", "2009-12-31");
  // The window has already queried its default day on opening; this click re-reads the grid for
  // the chosen range.
  drv.click(f.Command1);
  ASSERT_EQ(g.rows(), 4);
  EXPECT_EQ(row(g, 0), (Texts{"序号", "供应商编号", "供应商名称", "入库金额", "付款金额", "新增应付帐款", "笔数"}));
  // RK001 (80, settled 30) and the return RT001 (-10): two documents.
  EXPECT_EQ(row(g, 1), (Texts{"1", "2001", "华北医药", "70", "30", "40", "2"}));
  // 南方药业 has only RK002 (100) and its payment of 100, so it adds nothing to the payable.
  EXPECT_EQ(row(g, 2), (Texts{"2", "2002", "南方药业", "100", "100", "0", "1"}));
  // The totals row uses two decimals while supplier rows do not: 170 = 70 + 100, 130 = 30 + 100.
  // The pay rows FK001 (20) and XS002 (38) are left out.
  EXPECT_EQ(row(g, 3), (Texts{"", "合计", "", "170.00", "130.00", "40.00", "3"}));
  expectRedHeadings(g);
  EXPECT_EQ(g.row(), 1);
  const int widths[] = {600, 1000, 3650, 1200, 1200, 1200, 700};
  for (int c = 0; c < 7; ++c) EXPECT_EQ(g.colWidth(c), widths[c]) << c;
  // Staging holds one row per document (RK001, RT001, RK002), not one per line: RK001's two lines
  // become one row.
  EXPECT_EQ(db().scalar("select count(*) from instoreStatsTmp"), "3");
  // RK001's new payable is its document amount of 80 less the 30 paid.
  EXPECT_EQ(db().scalar("select newaddmoney from instoreStatsTmp where listnumber = 'RK001'"), "50");
}

TEST_F(PurchaseStatsTest, SupplierSearchByNumberThenPinyinThenNameFromTheBeginning) {
  auto& f = openRange<frmProviderStats>("mnuProviderInAccount");
  struct Case {
    const char* key;
    Texts numbers;  // empty: the help box
  };
  // Every key matches only from its start: "by" sits inside 2001's pinyin hbyy, "方" inside 南方药业
  // and "002" inside 2002, yet each brings the help box. "h'b" still finds 2001, so the quote does
  // not stop the match.
  const Case cases[] = {
      {"2002", {"供应商编号", "2002", "合计"}}, {"hb", {"供应商编号", "2001", "合计"}},
      {"h'b", {"供应商编号", "2001", "合计"}},  {"南方", {"供应商编号", "2002", "合计"}},
      {"by", {}},                               {"方", {}},
      {"002", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    if (c.numbers.empty()) {
      // The message box must be expected before the click that raises it.
      desk.expectMsgBox(ctx.ProviderScanHelp, "供应商信息检索", ui::vbInformation);
      search(f.txtFrugScan, f.Command1, c.key);
      EXPECT_EQ(column(f.mshResult, 1), (Texts{"供应商编号"}));  // headings only
    } else {
      search(f.txtFrugScan, f.Command1, c.key);
      EXPECT_EQ(column(f.mshResult, 1), c.numbers);
    }
  }
}

TEST_F(PurchaseStatsTest, RangeWithoutPurchasesShowsHeadingsOnlyAndNoMessage) {
  auto& f = openFromMenu<frmProviderStats>("mnuProviderInAccount");
  // The start is after the end. The query still runs but selects nothing, and since no message box
  // is expected, none may appear.
  setRange(f.dtpStart, f.dtpEnd, "2009-12-16", "2009-12-15");
  drv.click(f.Command1);
  EXPECT_EQ(row(f.mshResult, 0), (Texts{"序号", "供应商编号", "供应商名称", "入库金额", "付款金额", "新增应付帐款", "笔数"}));
  EXPECT_EQ(f.mshResult.rows(), 1);

  auto& s = openFromMenu<frmSingleStats>("mnuBreedInAccount");
  // No ledger document falls on 2009-12-13.
  setRange(s.dtpStart, s.dtpEnd, "2009-12-13", "2009-12-13");
  drv.click(s.Command1);
  EXPECT_EQ(s.mshResult.rows(), 1);
  EXPECT_EQ(s.mshResult.textMatrix(0, 9), "金额");

  auto& c = openFromMenu<frmClassStats>("mnuClassInAccount");
  setRange(c.dtpStart, c.dtpEnd, "2009-12-13", "2009-12-13");
  drv.click(c.Command1);
  EXPECT_EQ(c.mshResult.rows(), 1);
  EXPECT_EQ(c.mshResult.textMatrix(0, 1), "商品类别名称");
}

TEST_F(PurchaseStatsTest, GoodsSumQuantitiesAndAmountsWithAveragePrice) {
  // 板蓝根 is bought and then fully returned, so its quantity and amount net to 0. Its average price
  // cannot be a division, and the row shows 0 and .00.
  add({.list = "RK300", .date = "2009-12-01", .frug = "1003", .name = "板蓝根", .barcode = "690003", .pyjm = "blg",
       .qty = "5", .total = "20", .pay = "20", .balance = "0"});
  add({.list = "RT300", .date = "2009-12-02", .frug = "1003", .name = "板蓝根", .barcode = "690003", .pyjm = "blg",
       .qty = "-5", .total = "-20", .pay = "-20", .balance = "0"});
  auto& f = openRange<frmSingleStats>("mnuBreedInAccount");
  drv.click(f.Command1);
  const auto& g = f.mshResult;
  EXPECT_EQ(f.caption(), "单品入库汇总表");
  ASSERT_EQ(g.rows(), 5);
  EXPECT_EQ(row(g, 0), (Texts{"序号", "商品编号", "商品名称", "规格含量", "生产厂家", "单位", "件数", "入库数量",
                              "平均单价", "金额"}));
  // For 1001, RK001 gives 10 at 50 and RT001 gives -2 at -10, so 8 and 40, with an average of 40 /
  // 8 = 5.00.
  EXPECT_EQ(row(g, 1), (Texts{"1", "1001", "阿莫西林", "0.25g", "厂甲", "盒", "", "8", "5.00", "40.00"}));
  // For 1002, RK001 gives 6 (30) and RK002 gives 20 (100), so 26 and 130. Sales lines of the same
  // goods are not counted.
  EXPECT_EQ(row(g, 2), (Texts{"2", "1002", "维生素C", "0.25g", "厂甲", "盒", "", "26", "5.00", "130.00"}));
  EXPECT_EQ(row(g, 3), (Texts{"3", "1003", "板蓝根", "0.25g", "厂甲", "盒", "", "0", ".00", ".00"}));
  // The totals row sums quantity as 8 + 26 + 0 = 34 and amount as 170. Its first cell is a single
  // space, not empty, and 件数 totals to .00.
  EXPECT_EQ(row(g, 4), (Texts{" ", "合计", "", "", "", "", ".00", "34.00", "", "170.00"}));
  const int widths[] = {600, 900, 1800, 1500, 2400, 500, 600, 800, 800};
  for (int c = 0; c < 9; ++c) EXPECT_EQ(g.colWidth(c), widths[c]) << c;
}

TEST_F(PurchaseStatsTest, GoodsSearchSteps) {
  auto& f = openRange<frmSingleStats>("mnuBreedInAccount");
  const Texts vc{"商品编号", "1002", "合计"};
  const Texts am{"商品编号", "1001", "合计"};
  // This search differs from the supplier one. "mx" matches inside the pinyin amxl and "生素" inside
  // 维生素C, while a barcode matches only from its start, so "90002" fails. "ws'sc" finds wssc, so
  // the quote is ignored.
  const std::pair<const char*, Texts> cases[] = {
      {"690002", vc}, {"1001", am}, {"mx", am}, {"生素", vc}, {"ws'sc", vc}, {"zzz", {}}, {"90002", {}},
  };
  for (const auto& [key, expected] : cases) {
    SCOPED_TRACE(key);
    if (expected.empty()) {
      desk.expectMsgBox(ctx.FrugScanHelp, "商品信息检索", ui::vbInformation);
      search(f.txtFrugScan, f.Command1, key);
      EXPECT_EQ(f.mshResult.rows(), 1);
    } else {
      // Enter in the box runs the query by itself, with no button click.
      drv.retype(f.txtFrugScan, std::string(key) + "\r");  // Enter runs the query
      EXPECT_EQ(column(f.mshResult, 1), expected);
    }
  }
}

TEST_F(PurchaseStatsTest, CategoriesAllOrOneByTheBox) {
  auto& f = openRange<frmClassStats>("mnuClassInAccount");
  EXPECT_EQ(f.caption(), "分类入库统计汇总表");
  // 全部 comes first, then one entry per FrugType row.
  EXPECT_EQ(items(f.comFrugClassify), (Texts{"全部", "抗生素", "维生素"}));
  EXPECT_EQ(f.comFrugClassify.text(), "全部");
  drv.click(f.Command1);
  const auto& g = f.mshResult;
  EXPECT_EQ(row(g, 0), (Texts{"序号", "商品类别名称", "入库金额"}));
  // Category amounts are the goods sums above: 抗生素 holds 1001 (40) and 维生素 holds 1002 (130).
  EXPECT_EQ(row(g, 1), (Texts{"1", "抗生素", "40"}));
  EXPECT_EQ(row(g, 2), (Texts{"2", "维生素", "130"}));
  EXPECT_EQ(row(g, 3), (Texts{"", "合计", "170.00"}));
  const int widths[] = {600, 4250, 4250};
  for (int c = 0; c < 3; ++c) EXPECT_EQ(g.colWidth(c), widths[c]) << c;

  drv.choose(f.comFrugClassify, "维生素");
  drv.click(f.Command1);
  EXPECT_EQ(column(g, 1), (Texts{"商品类别名称", "维生素", "合计"}));
  f.comFrugClassify.setText("维生'素");
  // Picture2 runs the same query. The quote in the typed name is ignored, so it still selects 维生素.
  drv.click(f.Picture2);
  EXPECT_EQ(column(g, 1), (Texts{"商品类别名称", "维生素", "合计"}));
  // A name not in FrugType gives headings only, with no message.
  f.comFrugClassify.setText("中成药");
  drv.click(f.Command1);
  EXPECT_EQ(g.rows(), 1);
}

TEST_F(PurchaseStatsTest, PrintSourcesAndPeriods) {
  struct Case {
    const char* item;
    int source;
    const char* title;
    const char* period;
  };
  const Case cases[] = {
      {"mnuProviderInAccount", 20, "供应商入库统计汇总", "2009-11-01--->2009-12-31"},
      {"mnuBreedInAccount", 18, "单品入库汇总表", "2009-11-01--->2009-12-31"},
      {"mnuClassInAccount", 31, "分类入库统计汇总表", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    // All three windows derive from PurchaseStatsForm, so one loop drives them through its shared
    // members.
    auto& f = openRange<stats::PurchaseStatsForm>(c.item);
    drv.click(f.Command1);
    // Counting previews first lets the check see exactly one new preview per print.
    const std::size_t before = out.previewed.size();
    drv.clickButton(f.Toolbar1, "Print");
    EXPECT_EQ(out.previewed.size(), before + 1);
    EXPECT_EQ(ctx.GridPrintSource, c.source);
    EXPECT_EQ(ctx.PrintTitle, c.title);
    // The category window prints an empty period, while the other two join start and end with
    // "--->".
    EXPECT_EQ(ctx.GridPrintTime, c.period);
    drv.clickButton(f.Toolbar1, "Exit");
    // Exit unloads the window, so the next case opens a fresh instance.
    EXPECT_FALSE(f.loaded());
  }
}

}  // namespace
