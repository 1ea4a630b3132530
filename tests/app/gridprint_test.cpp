/*
 * Tests app::PrintGrid, which turns a list window's mshResult grid into a previewed report, along
 * with the Excel export of that report. The fixture registers a ListWindow as frmProvider, the
 * window of source code 1. It fills the grid with "r,c" texts and inspects the documents collected
 * in out.previewed, finding page items by control name. Grid column 0 never prints; grid columns 1
 * to 12 appear as Field1 to Field12. The export is driven from out.whilePreview, a hook run while
 * the report is shown in preview.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/actMshResult.h"
#include "app/gridprint.h"
#include "support/app_fixture.h"
#include "ui/ui.h"

namespace {

// A list window as the printout sees it: a grid named mshResult.
class ListWindow : public app::AppForm {
 public:
  explicit ListWindow(ui::Session& s) : AppForm(s, "ListWindow") {}
  // PrintGrid finds the grid by this name.
  ui::FlexGrid mshResult{this, "mshResult"};
};

// Cell text "r,c" lets a test tell exactly which grid cell a printed item came from.
std::string cell(int r, int c) { return std::to_string(r) + "," + std::to_string(c); }

class GridPrintTest : public testsupport::AppTest {
 protected:
  GridPrintTest() {
    ctx.CompanyName = "仁和药店";
    // Source code 1 names frmProvider, so every PrintGrid(ctx, 1, ...) below prints this grid.
    ctx.forms().add<ListWindow>("frmProvider");  // code 1
  }

  // Fills frmProvider's grid with "r,c" texts; widths[c] for each column.
  ui::FlexGrid& fillGrid(int rows, const std::vector<int>& widths) {
    // The same grid is refilled by each call, so earlier contents are replaced.
    auto& grid = ctx.forms().get<ListWindow>("frmProvider").mshResult;
    grid.setCols(static_cast<int>(widths.size()));
    grid.setRows(rows);
    for (int c = 0; c < grid.cols(); ++c) {
      grid.setColWidth(c, widths[c]);
      for (int r = 0; r < rows; ++r) grid.setTextMatrix(r, c, cell(r, c));
    }
    return grid;
  }

  // Exactly one preview is expected per PrintGrid call.
  const reports::Document& printed() {
    EXPECT_EQ(out.previewed.size(), 1u);
    return out.previewed.back();
  }

  // Texts of every item of a control on a page, in order.
  static std::vector<std::string> texts(const reports::Page& page, const std::string& name) {
    std::vector<std::string> t;
    for (const auto* item : page.findAll(name)) t.push_back(item->text);
    return t;
  }
};

// Field k prints grid column k. It starts 50 twips after the end of the field before it, measured
// from the left margin. The width of column 0 plays no part: with widths {1000, 2000, 1500},
// Field1 sits at 0 with width 2000 and Field2 at 2050 with width 1500.
TEST_F(GridPrintTest, ColumnsSitSideBySideAtTheGridWidthsFiftyTwipsApart) {
  struct Case {
    std::vector<int> widths;  // column 0 first
    std::vector<std::pair<double, double>> fields;  // left, width of Field1.. shown
  };
  const std::vector<Case> cases = {
      {{1000, 2000, 1500}, {{0, 2000}, {2050, 1500}}},
      // A hidden column prints with width 0; the next one starts 50 further on.
      {{500, 800, 0, 600, 700}, {{0, 800}, {850, 0}, {900, 600}, {1550, 700}}},
  };
  for (const auto& c : cases) {
    out.previewed.clear();
    fillGrid(2, c.widths);
    app::PrintGrid(ctx, 1, "供应商列表");
    const reports::Document& doc = out.previewed.at(0);
    const reports::Page& page = doc.pages.at(0);
    // Fields beyond the printed column count must not appear at all.
    for (size_t k = 1; k <= 12; ++k) {
      std::string name = "Field" + std::to_string(k);
      SCOPED_TRACE(name);
      if (k <= c.fields.size()) {
        ASSERT_EQ(page.findAll(name).size(), 2u);
        EXPECT_EQ(page.find(name)->left, doc.margins.left + c.fields[k - 1].first);
        EXPECT_EQ(page.find(name)->width, c.fields[k - 1].second);
        EXPECT_EQ(texts(page, name), (std::vector<std::string>{cell(0, k), cell(1, k)}));
      } else {
        EXPECT_TRUE(page.findAll(name).empty());
      }
    }
  }
}

TEST_F(GridPrintTest, RowNumberColumnAndColumnsPastTwelveAreLeftOut) {
  fillGrid(3, std::vector<int>(15, 600));
  app::PrintGrid(ctx, 1, "供应商列表");
  const reports::Page& page = printed().pages.at(0);
  EXPECT_EQ(texts(page, "Field12"), (std::vector<std::string>{cell(0, 12), cell(1, 12), cell(2, 12)}));
  // With 15 columns of 600, Field12 lands at the 250 margin plus 11 steps of 650, which is 7400.
  EXPECT_EQ(page.find("Field12")->left, 250 + 11 * 650);
  for (const auto& item : page.items) {
    EXPECT_NE(item.text, cell(0, 0));
    EXPECT_NE(item.text, cell(1, 13));
    EXPECT_NE(item.text, cell(1, 14));
  }
}

// A one-row grid prints only its heading row. Four rows print in order, heading first.
TEST_F(GridPrintTest, EveryRowPrintsOnceHeadingRowFirst) {
  fillGrid(1, {300, 1000, 1000});
  app::PrintGrid(ctx, 1, "供应商列表");
  EXPECT_EQ(texts(printed().pages.at(0), "Field1"), std::vector<std::string>{cell(0, 1)});

  out.previewed.clear();
  fillGrid(4, {300, 1000, 1000});
  app::PrintGrid(ctx, 1, "供应商列表");
  EXPECT_EQ(texts(printed().pages.at(0), "Field2"),
            (std::vector<std::string>{cell(0, 2), cell(1, 2), cell(2, 2), cell(3, 2)}));
}

// The title joins the company name and the given title. The dates come from the fixture clock.
// Without a statistics period, labAccount is left off.
TEST_F(GridPrintTest, PageHeaderCarriesCompanyTitleDatesAndPeriod) {
  fillGrid(2, {300, 1000, 1000});
  app::PrintGrid(ctx, 1, "供应商列表");
  const reports::Document& doc = printed();
  const reports::Page& page = doc.pages.at(0);
  EXPECT_EQ(page.find("labTitle")->text, "仁和药店供应商列表");
  EXPECT_EQ(page.find("labPrint")->text, "打印日期:2009-12-15");
  EXPECT_EQ(page.find("labTreasurerPeriod")->text, "会计期间:2009年12月");
  EXPECT_EQ(page.find("labAccount"), nullptr);
  EXPECT_EQ(doc.margins.left, 250);
  EXPECT_EQ(doc.margins.right, 250);
  EXPECT_EQ(doc.margins.top, 1200);
  EXPECT_EQ(doc.margins.bottom, 500);
  // The preview offers only the export tool, and GridPrintSource records which source code
  // printed.
  EXPECT_EQ(out.previewedTools, std::vector<std::string>{"导出Excel表"});
  EXPECT_EQ(ctx.GridPrintSource, 1);
}

TEST_F(GridPrintTest, StatisticsLineShowsOnlyWithAPeriod) {
  fillGrid(2, {300, 1000, 1000});
  app::PrintGrid(ctx, 1, "销售统计", "2009-12-01-->2009-12-15");
  const reports::Item* account = printed().pages.at(0).find("labAccount");
  ASSERT_NE(account, nullptr);
  EXPECT_EQ(account->text, "统计时间：2009-12-01-->2009-12-15");

  // The same layout run again without a period leaves it off.
  out.previewed.clear();
  // An empty period string prints the same as no period.
  app::PrintGrid(ctx, 1, "销售统计", "");
  EXPECT_EQ(printed().pages.at(0).find("labAccount"), nullptr);
}

// 150 rows fill more than one page. Every page repeats the title, dates, period and both lines,
// but the heading row appears only on page 1. Counting Field1 items across all pages gives 150, so
// no row is lost or doubled.
TEST_F(GridPrintTest, LongGridRepeatsThePageHeaderButNotTheHeadingRow) {
  fillGrid(150, {300, 1000, 1000});
  app::PrintGrid(ctx, 1, "商品列表", "2009-12-01-->2009-12-15");
  const reports::Document& doc = printed();
  ASSERT_GE(doc.pages.size(), 2u);
  size_t lines = 0;
  for (const auto& page : doc.pages) {
    SCOPED_TRACE(page.number);
    for (const char* name : {"labTitle", "labPrint", "labAccount", "labTreasurerPeriod", "Line1", "Line2"}) {
      EXPECT_NE(page.find(name), nullptr) << name;
    }
    lines += page.findAll("Field1").size();
    if (page.number > 1) {
      EXPECT_NE(page.find("Field1")->text, cell(0, 1));
    }
  }
  EXPECT_EQ(lines, 150u);
  EXPECT_EQ(doc.pages.at(0).find("Field1")->text, cell(0, 1));
}

TEST_F(GridPrintTest, ExcelExportWritesHeaderAndEveryCellShiftedByThreeRows) {
  fillGrid(3, std::vector<int>(14, 600));
  reports::Sheet sheet;
  // The sheet is read before the tool is clicked. Clicking the export tool writes a file and opens
  // it, and out.opened records the path, which the test deletes afterwards.
  out.whilePreview = [&](reports::Report& r) {
    sheet = dynamic_cast<app::actMshResult&>(r).exportSheet();
    r.clickTool("导出Excel表");
  };
  app::PrintGrid(ctx, 1, "供应商列表", "2009-12-01-->2009-12-15");
  ASSERT_EQ(out.opened.size(), 1u);
  EXPECT_TRUE(std::filesystem::exists(out.opened[0]));
  std::filesystem::remove(out.opened[0]);

  // Sheet positions are 1-based. The title sits in row 1; dates, statistics period and accounting
  // period sit in row 2.
  EXPECT_EQ(sheet.text(1, 5), "仁和药店供应商列表");
  EXPECT_EQ(sheet.text(2, 1), "打印日期:2009-12-15");
  EXPECT_EQ(sheet.text(2, 5), "统计时间：2009-12-01-->2009-12-15");
  EXPECT_EQ(sheet.text(2, 9), "会计期间:2009年12月");
  // Grid cell (r, c) goes to sheet cell (r+3, c+1). Unlike the printout, this includes column 0
  // and columns past 12.
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 14; ++c) EXPECT_EQ(sheet.text(r + 3, c + 1), cell(r, c));
  // Nothing is written past the grid's 3 rows and 14 columns.
  EXPECT_EQ(sheet.text(6, 1), "");
  EXPECT_EQ(sheet.text(3, 15), "");
}

// With a one-row grid, cell (0,2) lands at (3,3), and row 4 stays empty.
TEST_F(GridPrintTest, ExcelExportWithoutPeriodLeavesTheStatisticsCellEmpty) {
  fillGrid(1, {300, 1000, 1000});
  reports::Sheet sheet;
  out.whilePreview = [&](reports::Report& r) { sheet = dynamic_cast<app::actMshResult&>(r).exportSheet(); };
  app::PrintGrid(ctx, 1, "供应商列表");
  EXPECT_EQ(sheet.text(2, 5), "");
  EXPECT_EQ(sheet.text(3, 3), cell(0, 2));
  EXPECT_EQ(sheet.text(4, 1), "");
}

TEST_F(GridPrintTest, OtherPreviewToolsExportNothing) {
  fillGrid(2, {300, 1000, 1000});
  // Clicking the print tool writes no export file.
  out.whilePreview = [](reports::Report& r) { r.clickTool("打印"); };
  app::PrintGrid(ctx, 1, "供应商列表");
  EXPECT_TRUE(out.opened.empty());
}

TEST_F(GridPrintTest, SourceCodesNameTheirWindowsGrid) {
  // The list windows print under these codes; a wrong name loses a printout.
  const std::vector<std::string> windows = {
      "frmProvider", "frmFrug", "frmCustomer", "frmSeller", "frmService", "frmFrugType",
      "frmFrugJx", "frmFrugComputation", "frmBatchNumberIndate", "frmChargeList",
      "frmChargeListQuery", "frmChargeStats", "frmGetMoneyQuery", "frmFrugPurchaseStats",
      "frmFrugInitSet", "frmGetMoneySet", "frmFrugPriceQuery", "frmSingleStats", "frmSellStats",
      "frmProviderStats", "frmStoreUpListModify", "frmFrugLossList", "frmFirstFactory",
      "frmFirstFrug", "frmOperManSet", "frmSell", "frmOperRight", "frmFrugStockUpCheck",
      "frmFrugStockLowAlarm", "frmFrugStoreList", "frmClassStats", "frmInOutStockList",
      "frmFeeList", "frmLog", "frmFrugProtectList", "frmFrugProtectTable", "frmQuenzar",
      "frmStoreUpListQuery", "frmSingleFrugStockUp", "frmFrugStockQuery", "frmCustomerTj",
      "frmTjSdScan", "frmFrugList", "frmZpTj", "frmZpList", "frmSjList", "frmModiSj", "frmSjQuery",
  };
  // Codes 1 to 48 each name the window at the same position in the list, and 0 and 49 name none.
  for (int code = 1; code <= 48; ++code) {
    SCOPED_TRACE(code);
    ASSERT_NE(app::GridPrintWindow(code), nullptr);
    EXPECT_EQ(app::GridPrintWindow(code), windows[code - 1]);
  }
  EXPECT_EQ(app::GridPrintWindow(0), nullptr);
  EXPECT_EQ(app::GridPrintWindow(49), nullptr);

  auto& grid = fillGrid(2, {300, 1000, 1000});
  // GridOfSource returns the registered window's grid. It returns null for code 2 because frmFrug
  // is not registered. For code 48 it loads frmSjQuery.
  EXPECT_EQ(app::GridOfSource(ctx, 1), &grid);
  EXPECT_EQ(app::GridOfSource(ctx, 2), nullptr);  // frmFrug not registered
  ctx.forms().add<ListWindow>("frmSjQuery");
  EXPECT_NE(app::GridOfSource(ctx, 48), nullptr);
  EXPECT_TRUE(ctx.forms().isLoaded("frmSjQuery"));
}

TEST_F(GridPrintTest, UnknownSourceShowsNothing) {
  // A code with no registered window, or no window at all, previews nothing.
  app::PrintGrid(ctx, 2, "商品列表");
  app::PrintGrid(ctx, 0, "商品列表");
  EXPECT_TRUE(out.previewed.empty());
}

}  // namespace
