/*
 * Checks how the engine lays SampleLayout out on pages. Every item is placed in twips from the
 * paper corner, so positions add the page margin to the control's offset. The cases cover lines
 * per page, header and footer on each page, page number and count, forced breaks before or after a
 * record, hidden sections, report and group sections, a section taller than the page, and
 * landscape paper.
 */
#include <gtest/gtest.h>

#include "reports/report.h"
#include "sample_layout.h"

using reports::Document;
using reports::NewPage;
using reports_test::SampleLayout;
using reports_test::textsOf;

namespace {

// A4 is 16838 twips high; margins 1200 / 500, header 765, footer 300: the
// body runs from 1965 to 16038 and holds 23 detail lines of 600.
constexpr double kBodyTop = 1200 + 765;
// 16838 − 500 − 300 = 16038. (16038 − 1965) / 600 = 23.45, so 23 lines fit.
constexpr double kFooterTop = 16838 - 500 - 300;

// Field1 appears once per detail line, so counting it counts records on the page.
int rowsOn(const reports::Page& page) { return static_cast<int>(page.findAll("Field1").size()); }

TEST(ReportPagination, SixtyRowsOnA4FillThreePagesWithHeaderAndFooterOnEach) {
  SampleLayout layout(60);
  const Document& doc = layout.run();

  ASSERT_EQ(doc.pages.size(), 3u);
  // 60 records fill 23 + 23 + 14.
  EXPECT_EQ(rowsOn(doc.pages[0]), 23);
  EXPECT_EQ(rowsOn(doc.pages[1]), 23);
  EXPECT_EQ(rowsOn(doc.pages[2]), 14);
  for (const auto& page : doc.pages) {
    const auto* title = page.find("labTitle");
    ASSERT_NE(title, nullptr) << "page " << page.number;
    EXPECT_EQ(title->text, "标题");
    // Left margin 250 plus the control's own 2409.
    EXPECT_DOUBLE_EQ(title->left, 250 + 2409);
    EXPECT_DOUBLE_EQ(title->top, 1200);
    EXPECT_EQ(title->font.name, "楷体_GB2312");
    EXPECT_TRUE(title->font.bold);
    const auto* foot = page.find("labFoot");
    ASSERT_NE(foot, nullptr);
    EXPECT_DOUBLE_EQ(foot->top, kFooterTop);
  }
}

TEST(ReportPagination, ItemsArePlacedAtTwipPositionsFromThePaperCorner) {
  SampleLayout layout(60);
  const Document& doc = layout.run();
  EXPECT_DOUBLE_EQ(doc.paperWidth, 11906);
  EXPECT_DOUBLE_EQ(doc.paperHeight, 16838);

  auto first = doc.pages[0].findAll("Field2");
  EXPECT_EQ(first[0]->text, "10");
  EXPECT_DOUBLE_EQ(first[0]->left, 250 + 2050);
  EXPECT_DOUBLE_EQ(first[0]->top, kBodyTop);
  EXPECT_DOUBLE_EQ(first[0]->width, 1500);
  EXPECT_DOUBLE_EQ(first[0]->height, 283);
  EXPECT_DOUBLE_EQ(first[0]->font.size, 9);
  // The 23rd line is 22 lines of 600 below the body top.
  EXPECT_DOUBLE_EQ(first[22]->top, kBodyTop + 22 * 600);

  // Record 24 does not fit on page 1 and opens page 2 under its header.
  const auto* moved = doc.pages[1].find("Field1");
  EXPECT_EQ(moved->text, "行24");
  EXPECT_DOUBLE_EQ(moved->top, kBodyTop);

  const auto* rule = doc.pages[2].find("Line1");
  ASSERT_NE(rule, nullptr);
  EXPECT_EQ(rule->kind, reports::ItemKind::Line);
  EXPECT_DOUBLE_EQ(rule->x1, 250);
  // The line sits 709 below the page header's top, and the header starts at the top margin.
  EXPECT_DOUBLE_EQ(rule->y1, 1200 + 709);
  EXPECT_DOUBLE_EQ(rule->x2, 250 + 11197);
  const auto* box = doc.pages[0].find("Shape1");
  EXPECT_EQ(box->kind, reports::ItemKind::Box);
  EXPECT_DOUBLE_EQ(box->top, kBodyTop);
}

TEST(ReportPagination, PageNumberAndPageCountArePrintedOnEveryPage) {
  SampleLayout layout(60);
  const Document& doc = layout.run();
  EXPECT_EQ(textsOf(doc, "PageNo"), (std::vector<std::string>{"1", "2", "3"}));
  // The count is 3 on every page, including the first, although the total is known only once every
  // page is laid out.
  EXPECT_EQ(textsOf(doc, "PageCount"), (std::vector<std::string>{"3", "3", "3"}));
}

TEST(ReportPagination, PageBreakAfterAChosenRecord) {
  SampleLayout layout(60);
  // newPage is set anew for each record in Format, so only record 10 breaks.
  layout.detail().onFormat = [&] { layout.detail().newPage = layout.record == 10 ? NewPage::After : NewPage::None; };
  const Document& doc = layout.run();

  // 10 + 23 + 23 + 4 = 60 records on four pages.
  ASSERT_EQ(doc.pages.size(), 4u);
  EXPECT_EQ(rowsOn(doc.pages[0]), 10);
  EXPECT_EQ(doc.pages[1].find("Field1")->text, "行11");
  EXPECT_EQ(rowsOn(doc.pages[1]), 23);
  EXPECT_EQ(rowsOn(doc.pages[3]), 4);
  EXPECT_EQ(textsOf(doc, "PageCount").back(), "4");
}

TEST(ReportPagination, BreakAfterTheLastRecordAddsNoEmptyPage) {
  SampleLayout layout(23);
  layout.detail().onFormat = [&] { layout.detail().newPage = layout.record == 23 ? NewPage::After : NewPage::None; };
  // Exactly 23 records fill page 1, and a break after the last one opens no page.
  EXPECT_EQ(layout.run().pages.size(), 1u);
}

TEST(ReportPagination, BreakBeforeARecordStartsItOnANewPage) {
  SampleLayout layout(5);
  // Records 1 and 2 stay on page 1, and records 3 to 5 go to page 2.
  layout.detail().onFormat = [&] { layout.detail().newPage = layout.record == 3 ? NewPage::Before : NewPage::None; };
  const Document& doc = layout.run();
  ASSERT_EQ(doc.pages.size(), 2u);
  EXPECT_EQ(doc.pages[1].find("Field1")->text, "行3");
}

TEST(ReportPagination, NoDataGivesOnePageWithHeaderAndFooter) {
  SampleLayout layout(0);
  const Document& doc = layout.run();
  ASSERT_EQ(doc.pages.size(), 1u);
  EXPECT_NE(doc.pages[0].find("labTitle"), nullptr);
  EXPECT_NE(doc.pages[0].find("labFoot"), nullptr);
  EXPECT_EQ(doc.pages[0].find("Field1"), nullptr);
  // With no records the count is still 1.
  EXPECT_EQ(textsOf(doc, "PageCount"), (std::vector<std::string>{"1"}));
}

TEST(ReportPagination, HandlersMoveHideAndRestyleControlsPerRecord) {
  SampleLayout layout(4);
  layout.onRecord = [&] {
    // Only odd records show Field2, so its texts are 10 and 30.
    layout.control("Field2").visible = layout.record % 2 == 1;
    layout.control("Field1").left = layout.record * 100;
    layout.control("Field1").font.bold = layout.record == 4;
  };
  const Document& doc = layout.run();
  EXPECT_EQ(textsOf(doc, "Field2"), (std::vector<std::string>{"10", "30"}));
  auto fields = doc.pages[0].findAll("Field1");
  ASSERT_EQ(fields.size(), 4u);
  // Record 3 sets left to 300, placed at 250 + 300.
  EXPECT_DOUBLE_EQ(fields[2]->left, 250 + 300);
  // Bold is set on every record, so only record 4 is bold.
  EXPECT_FALSE(fields[2]->font.bold);
  EXPECT_TRUE(fields[3]->font.bold);
}

TEST(ReportPagination, HiddenSectionTakesNoRoom) {
  SampleLayout layout(4);
  layout.detail().onFormat = [&] { layout.detail().visible = layout.record != 2; };
  const Document& doc = layout.run();
  // Record 2's detail is skipped entirely.
  EXPECT_EQ(textsOf(doc, "Field1"), (std::vector<std::string>{"行1", "行3", "行4"}));
  // Record 3 takes the slot directly after record 1.
  EXPECT_DOUBLE_EQ(doc.pages[0].findAll("Field1")[1]->top, kBodyTop + 600);
}

TEST(ReportPagination, ReportHeaderOpensTheFirstPageAndReportFooterFollowsTheLastRecord) {
  SampleLayout layout(23);
  layout.reportHeader().height = 500;
  layout.reportHeader().label("labCover", 0, 0, 3000, 283, "封面");
  layout.reportFooter().height = 720;
  layout.reportFooter().label("Label21", 142, 0, 7937, 283, "本单合计:");
  const Document& doc = layout.run();

  // The header pushes the body down by 500: 22 lines fit on page 1, the
  // 23rd and the footer go to page 2.
  ASSERT_EQ(doc.pages.size(), 2u);
  EXPECT_DOUBLE_EQ(doc.pages[0].find("labCover")->top, 1200);
  // The 500-high report header shifts the page header to 1200 + 500. The body then starts at 2465,
  // and (16038 − 2465) / 600 = 22.6 leaves room for 22 lines.
  EXPECT_DOUBLE_EQ(doc.pages[0].find("labTitle")->top, 1700);
  EXPECT_EQ(doc.pages[1].find("labCover"), nullptr);
  EXPECT_EQ(rowsOn(doc.pages[0]), 22);
  const auto* total = doc.pages[1].find("Label21");
  ASSERT_NE(total, nullptr);
  // Record 23 lands at the body top of page 2, and the report footer follows it 600 lower.
  EXPECT_DOUBLE_EQ(total->top, kBodyTop + 600);
}

TEST(ReportPagination, SectionTallerThanThePageIsPlacedOnceAndTheRunEnds) {
  SampleLayout layout(3);
  layout.detail().height = 20000;
  const Document& doc = layout.run();
  // Each 20000-high record is placed alone on its own page, and the run stops after three pages
  // instead of breaking forever.
  ASSERT_EQ(doc.pages.size(), 3u);
  EXPECT_EQ(rowsOn(doc.pages[2]), 1);
}

TEST(ReportPagination, GroupHeadersAndFootersEncloseEachGroup) {
  SampleLayout layout(7);
  auto& header = layout.addGroup("GroupHeader1", "GroupFooter1");
  header.height = 300;
  header.label("labGroup", 0, 0, 2000, 283);
  // (record − 1) / 3 gives keys 0,0,0,1,1,1,2, so the key changes twice and makes three groups.
  header.groupKey = [&] { return std::to_string((layout.record - 1) / 3); };
  header.onFormat = [&] { layout.control("labGroup").text = "组" + std::to_string((layout.record - 1) / 3); };
  auto& footer = layout.groupFooter(header);
  footer.height = 300;
  footer.label("labGroupEnd", 0, 0, 2000, 283, "小计");
  const Document& doc = layout.run();

  EXPECT_EQ(textsOf(doc, "labGroup"), (std::vector<std::string>{"组0", "组1", "组2"}));
  EXPECT_EQ(textsOf(doc, "labGroupEnd").size(), 3u);
  const auto& page = doc.pages[0];
  // Header, three lines, footer, then the next header.
  EXPECT_DOUBLE_EQ(page.findAll("labGroup")[1]->top, kBodyTop + 300 + 3 * 600 + 300);
  // Field1[3] is record 4, placed 300 below the second group header.
  EXPECT_DOUBLE_EQ(page.findAll("Field1")[3]->top, kBodyTop + 300 + 3 * 600 + 300 + 300);
}

TEST(ReportPagination, LandscapeSwapsThePageSides) {
  SampleLayout layout(60);
  layout.orientation = reports::Orientation::Landscape;
  const Document& doc = layout.run();
  EXPECT_DOUBLE_EQ(doc.pageWidth(), 16838);
  // Body 1965 .. 11906 - 800: 15 lines a page.
  EXPECT_EQ(rowsOn(doc.pages[0]), 15);
  // 60 records at 15 a page make four pages.
  EXPECT_EQ(doc.pages.size(), 4u);
}

}  // namespace
