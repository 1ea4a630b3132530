/*
 * Checks the engine's event contract. LoggingLayout records every event name, so the order of
 * Initialize, Activate, ReportStart, the page and section events, FetchData and ReportEnd can be
 * compared as a list. Further cases check that Initialize fires only once, that the paper set at
 * ReportStart sizes the pages, and that BeforePrint hooks can total a page into its footer. The
 * RecordingOutput cases check preview, printing and opening a sheet, and the last cases check name
 * lookup and the default font for new controls.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "reports/recording_output.h"
#include "reports/report.h"
#include "reports/sheet.h"
#include "sample_layout.h"

using reports_test::SampleLayout;
using reports_test::textsOf;

namespace {

// Logs every event; its paper holds one detail line per page.
class LoggingLayout : public reports::Report {
 public:
  std::vector<std::string> log;
  // The number of records fetchData delivers before reporting eof.
  int rows = 2;

  // The custom paper is 1000 high with zero margins. The header and footer take 200 each, leaving
  // 600 for the body, so one 500-high detail fits and a second (1000) does not, giving one detail
  // per page.
  LoggingLayout() : Report("actLog") {
    pageHeader().height = 200;
    detail().height = 500;
    pageFooter().height = 200;
    detail().field("Field1", 0, 0, 1000, 283);
    for (auto* s : {&pageHeader(), &detail(), &pageFooter()}) {
      // Capturing s lets each handler log its own section's name.
      s->onFormat = [this, s] { log.push_back(s->name() + ".Format"); };
      s->onBeforePrint = [this, s] { log.push_back(s->name() + ".BeforePrint"); };
    }
  }

 protected:
  void initialize() override { log.push_back("Initialize"); }
  void activate() override {
    log.push_back("Activate");
    fetched_ = 0;
    addTool("导出Excel表");
  }
  void reportStart() override {
    log.push_back("ReportStart");
    margins = {0, 0, 0, 0};
    printer().setCustomPaper(5000, 1000);
  }
  void reportEnd() override { log.push_back("ReportEnd"); }
  void pageStart() override { log.push_back("PageStart"); }
  void pageEnd() override { log.push_back("PageEnd"); }
  // The call that reports eof does not count as a fetch, so with rows = 2 there are three calls.
  void fetchData(bool& eof) override {
    eof = fetched_ == rows;
    log.push_back(eof ? "FetchData(eof)" : "FetchData");
    if (!eof) ++fetched_;
  }
  void toolbarClick(const std::string& tool) override { log.push_back("ToolbarClick " + tool); }

 private:
  int fetched_ = 0;
};

TEST(ReportEvents, RaisedInTheOrderLayoutsRelyOn) {
  LoggingLayout layout;
  layout.run();
  // The second detail is formatted on page 1, but after the page break only its BeforePrint runs
  // on page 2, with no second Format.
  std::vector<std::string> expected = {
      "Initialize", "Activate", "ReportStart",
      "PageStart", "PageHeader.Format", "PageHeader.BeforePrint",
      "FetchData", "Detail.Format", "Detail.BeforePrint",
      "FetchData", "Detail.Format",  // does not fit: the page ends first
      "PageFooter.Format", "PageFooter.BeforePrint", "PageEnd",
      "PageStart", "PageHeader.Format", "PageHeader.BeforePrint",
      "Detail.BeforePrint",
      "FetchData(eof)",
      "PageFooter.Format", "PageFooter.BeforePrint", "PageEnd",
      "ReportEnd"};
  EXPECT_EQ(layout.log, expected);
}

TEST(ReportEvents, InitializeOnlyOnceAndToolsAddedAfreshEachRun) {
  LoggingLayout layout;
  layout.run();
  layout.log.clear();
  layout.run();
  // The second run begins at Activate: Initialize is not raised again.
  EXPECT_EQ(layout.log.front(), "Activate");
  EXPECT_EQ(layout.tools(), (std::vector<std::string>{"导出Excel表"}));
  EXPECT_EQ(layout.document().pages.size(), 2u);
}

TEST(ReportEvents, PaperChosenAtReportStartIsThePaperOfThePages) {
  LoggingLayout layout;
  const auto& doc = layout.run();
  EXPECT_EQ(doc.paperSize, reports::kPaperCustom);
  EXPECT_DOUBLE_EQ(doc.pageHeight(), 1000);
  // The detail on page 2 sits just under the 200-high header, because the margins are zero.
  EXPECT_DOUBLE_EQ(doc.pages[1].find("Field1")->top, 200);
}

TEST(ReportEvents, PageTotalsSummedBeforePrintAndWrittenInTheFooter) {
  SampleLayout layout(60);
  double sum = 0;
  layout.pageFooter().label("Field12", 5000, 0, 2000, 283);
  layout.pageHeader().onFormat = [&] { sum = 0; };  // first section of each page
  layout.detail().onBeforePrint = [&] { sum += std::stod(layout.control("Field2").text); };
  layout.pageFooter().onBeforePrint = [&] { layout.control("Field12").text = std::to_string(static_cast<int>(sum)); };
  const auto& doc = layout.run();
  // Pages hold records 1-23, 24-46, 47-60; Field2 is ten times the record.
  EXPECT_EQ(textsOf(doc, "Field12"), (std::vector<std::string>{"2760", "8050", "7490"}));
}

TEST(ReportEvents, ShowPreviewsThePagesAndPassesToolClicks) {
  LoggingLayout layout;
  reports::RecordingOutput out;
  // whilePreview runs while the preview is open, and clickTool reaches the layout's toolbarClick.
  out.whilePreview = [](reports::Report& r) { r.clickTool("导出Excel表"); };
  layout.show(out);

  ASSERT_EQ(out.previewed.size(), 1u);
  EXPECT_EQ(out.previewed[0].pages.size(), 2u);
  EXPECT_EQ(out.previewedTools, (std::vector<std::string>{"导出Excel表"}));
  EXPECT_EQ(layout.log.back(), "ToolbarClick 导出Excel表");
  // Once show returns, the layout no longer holds the output.
  EXPECT_EQ(layout.output(), nullptr);
}

TEST(ReportEvents, PrintOutSendsThePagesWithThePrinterChosen) {
  LoggingLayout layout;
  reports::RecordingOutput out;
  out.installed = {"HP LaserJet", "Kitchen"};
  // The device is switched only when the name is among the installed printers.
  if (reports::printerInstalled(out.printers(), "Kitchen")) layout.printer().deviceName = "Kitchen";
  EXPECT_TRUE(layout.printOut(out));
  ASSERT_EQ(out.printed.size(), 1u);
  EXPECT_EQ(out.printed[0].printerName, "Kitchen");
  // printOut prints without previewing.
  EXPECT_TRUE(out.previewed.empty());
}

TEST(ReportEvents, SheetOpensOnlyWhileThePreviewIsOpen) {
  LoggingLayout layout;
  reports::Sheet sheet;
  sheet.set(1, 5, "标题");
  // With no preview open, openSheet fails.
  EXPECT_FALSE(layout.openSheet(sheet));

  reports::RecordingOutput out;
  bool opened = false;
  out.whilePreview = [&](reports::Report& r) { opened = r.openSheet(sheet); };
  layout.show(out);
  EXPECT_TRUE(opened);
  ASSERT_EQ(out.opened.size(), 1u);
  // During preview the sheet is written as an .xlsx file whose path the output records, and the
  // case deletes that file.
  EXPECT_EQ(std::filesystem::path(out.opened[0]).extension(), ".xlsx");
  EXPECT_GT(std::filesystem::file_size(out.opened[0]), 0u);
  std::filesystem::remove(out.opened[0]);
}

TEST(ReportLayout, ControlsAndSectionsAreFoundByName) {
  SampleLayout layout(1);
  EXPECT_EQ(layout.control("Field2").left, 2050);
  EXPECT_EQ(&layout.section("Detail"), &layout.detail());
  EXPECT_TRUE(layout.hasControl("labTitle"));
  EXPECT_FALSE(layout.hasControl("Field3"));
  // A missing name throws out_of_range; adding a second control named Field1 throws logic_error.
  EXPECT_THROW(layout.control("Field3"), std::out_of_range);
  EXPECT_THROW(layout.detail().field("Field1", 0, 0, 1, 1), std::logic_error);
}

TEST(ReportLayout, NewControlsTakeTheDefaultFont) {
  SampleLayout layout(1);
  EXPECT_EQ(layout.control("labFoot").font.name, "宋体");
  EXPECT_DOUBLE_EQ(layout.control("labFoot").font.size, 10.5);
  layout.defaultFont = {"宋体", 9};
  // Changing defaultFont affects controls added afterwards only.
  EXPECT_DOUBLE_EQ(layout.detail().field("Field9", 0, 0, 1, 1).font.size, 9);
}

}  // namespace
