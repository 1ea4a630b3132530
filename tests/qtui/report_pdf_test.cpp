/*
 * Renders the sixty-row, three-page ChineseLayout to PDF and checks the file with the command-line
 * pdfinfo, pdffonts and pdftotext tools, whose output run captures and has searches. Other tests
 * paint a single page into an image and print through a PDF QPrinter. Every test needs the
 * application that SetUp ensures before any font or painting work, and writes only into the
 * fixture's temporary directory.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <cstdio>
#include <regex>
#include <string>

#include "qtui/report_render.h"
#include "report_test_app.h"
#include "reports/report.h"

namespace {

// Reads the command's whole standard output in 4096-byte chunks until fread returns 0. If popen
// fails, the result is an empty string, so the expectations fail and print nothing. The callers
// add 2>&1 so that a tool's error text shows in the failure message.
std::string run(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) out.append(buf, n);
    pclose(pipe);
  }
  return out;
}

// The pattern is compiled on each call and may match anywhere in the text, so anchors such as the
// trailing \n in callers pin the end of a field.
bool has(const std::string& text, const char* pattern) { return std::regex_search(text, std::regex(pattern)); }

// Sixty lines in the three fonts the layouts use; three A4 pages.
class ChineseLayout : public reports::Report {
 public:
  // The title font 楷体_GB2312 and the detail's 宋体 are what make the UKai and UMing faces appear in
  // pdffonts.
  ChineseLayout() : Report("actPdfSample") {
    pageHeader().height = 765;
    pageHeader().label("labTitle", 2409, 0, 7229, 425, "仁和药店商品列表").font = {"楷体_GB2312", 12, true};
    pageHeader().label("labPrint", 0, 425, 2693, 284, "打印日期:2024-03-01");
    pageHeader().line("Line1", 0, 709, 11197, 709);
    pageHeader().pageNumber("PageNo", 9000, 425, 500, 284);
    detail().height = 600;
    detail().box("Shape1", 0, 0, 11000, 600);
    detail().field("Field1", 100, 0, 3000, 283).font = {"宋体", 9};
    detail().field("Field2", 3200, 0, 3000, 283).font = {"Arial", 9};
  }

 protected:
  // Resetting row_ here lets each run start again from row 1.
  void activate() override { row_ = 0; }
  void reportStart() override { margins = {250, 250, 1200, 500}; }
  // Called once per row: the first 60 calls fill rows 1 to 60, and the 61st sets eof, so the last
  // row's text, 阿莫西林胶囊60, is what pdftotext must find.
  void fetchData(bool& eof) override {
    eof = row_ == 60;
    if (eof) return;
    ++row_;
    control("Field1").text = "阿莫西林胶囊" + std::to_string(row_);
    control("Field2").text = "哈药集团";
  }

 private:
  int row_ = 0;
};

class ReportPdf : public ::testing::Test {
 protected:
  void SetUp() override {
    report_test::ensureApp();
    ASSERT_TRUE(dir.isValid());
  }
  QTemporaryDir dir;
};

TEST_F(ReportPdf, WrittenOffscreenWithEmbeddedChineseFontsAndText) {
  ChineseLayout layout;
  const auto& doc = layout.run();
  // Sixty 600-unit detail rows under a 765-unit header on A4 fill exactly three pages.
  ASSERT_EQ(doc.pages.size(), 3u);
  QString path = dir.filePath("out.pdf");
  ASSERT_TRUE(qtui::writeReportPdf(doc, path));
  std::string file = path.toStdString();

  std::string info = run("pdfinfo '" + file + "' 2>&1");
  EXPECT_TRUE(has(info, R"(Pages:\s+3\n)")) << info;
  // A4 is 595 by 842 points.
  EXPECT_TRUE(has(info, R"(Page size:\s+595 x 842 pts \(A4\))")) << info;
  // Viewers show the report's title, not the layout's class name.
  EXPECT_TRUE(has(info, R"(Title:\s+仁和药店商品列表\n)")) << info;

  std::string fonts = run("pdffonts '" + file + "' 2>&1");
  EXPECT_NE(fonts.find("UMing"), std::string::npos) << fonts;
  EXPECT_NE(fonts.find("UKai"), std::string::npos) << fonts;
  // Every font listed is embedded: the "emb" column reads yes.
  size_t lines = 0;
  // Starts at the newline that ends pdffonts' dashed separator row; each pass takes the line after
  // the current newline, so every font row is visited once. The final empty line is skipped, not
  // counted.
  for (size_t at = fonts.find('\n', fonts.find("-----")); at != std::string::npos && at + 1 < fonts.size();
       at = fonts.find('\n', at + 1)) {
    std::string row = fonts.substr(at + 1, fonts.find('\n', at + 1) - at - 1);
    if (row.empty()) continue;
    ++lines;
    EXPECT_NE(row.find(" yes "), std::string::npos) << row;
  }
  // At least the two CJK faces must be listed.
  EXPECT_GE(lines, 2u) << fonts;

  std::string text = run("pdftotext -layout '" + file + "' - 2>&1");
  EXPECT_NE(text.find("仁和药店商品列表"), std::string::npos) << text.substr(0, 500);
  EXPECT_NE(text.find("阿莫西林胶囊60"), std::string::npos);
  EXPECT_NE(text.find("哈药集团"), std::string::npos);
}

TEST_F(ReportPdf, CustomPaperGivesThatPageSize) {
  ChineseLayout layout;
  layout.printer().setCustomPaper(reports::cmToTwips(22), reports::cmToTwips(9.32));
  QString path = dir.filePath("custom.pdf");
  ASSERT_TRUE(qtui::writeReportPdf(layout.run(), path));
  std::string info = run("pdfinfo '" + path.toStdString() + "' 2>&1");
  // 22 x 9.32 cm is 623.6 x 264.2 points.
  EXPECT_TRUE(has(info, R"(Page size:\s+624 x 264 pts)")) << info;
}

TEST_F(ReportPdf, UnwritablePathFails) {
  ChineseLayout layout;
  // The missing subdirectory is never created, so opening the file fails and writeReportPdf must
  // return false.
  EXPECT_FALSE(qtui::writeReportPdf(layout.run(), dir.filePath("missing/out.pdf")));
}

TEST_F(ReportPdf, FontNamesMapToInstalledCjkFaces) {
  struct Case {
    const char* name;
    const char* family;
  } cases[] = {{"宋体", "AR PL UMing CN"}, {"新宋体", "AR PL UMing CN"}, {"楷体_GB2312", "AR PL UKai CN"},
               {"Arial", "WenQuanYi Micro Hei"}};
  QImage image(10, 10, QImage::Format_RGB32);
  QPainter painter(&image);
  for (const Case& c : cases) {
    // The scale 96/1440 is pixels per unit, so 1440 units make one 96-pixel inch.
    QFont font = qtui::reportFont({c.name, 10.5}, 96.0 / 1440, painter);
    EXPECT_EQ(QFontInfo(font).family(), QString::fromUtf8(c.family)) << c.name;
    // 10.5 pt at 96 dpi is 14 pixels.
    EXPECT_NEAR(QFontInfo(font).pixelSize(), 14, 1) << c.name;
  }
}

TEST_F(ReportPdf, PagesPaintWhereTheItemsArePlaced) {
  reports::Document doc;
  doc.paperWidth = 1440;
  doc.paperHeight = 1440;
  doc.pages.emplace_back().number = 1;
  reports::Item box;
  box.kind = reports::ItemKind::Box;
  box.left = 720;
  box.top = 720;
  box.width = 360;
  // At 96/1440 pixels per unit, the box at 720 units with a size of 360 covers pixels 48 to 72, so
  // pixel 55 lies inside it and pixels 40 and 80 lie outside.
  box.height = 360;
  box.backColor = 0xFF0000;
  // With no pen, only the fill colours pixels, so the white probes next to the box are not touched
  // by an edge.
  box.pen.style = reports::LineStyle::None;
  doc.pages[0].items.push_back(box);
  QImage image(96, 96, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  qtui::paintReportPage(painter, doc.pages[0], 96.0 / 1440);
  painter.end();
  EXPECT_EQ(image.pixelColor(55, 55), QColor(Qt::red));  // inside 48..72
  EXPECT_EQ(image.pixelColor(40, 40), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(80, 80), QColor(Qt::white));
}

TEST_F(ReportPdf, PrintingToAPdfPrinterPaintsEveryPage) {
  ChineseLayout layout;
  // printReport drives a real QPrinter, and the PDF output format lets pdfinfo count the pages it
  // produced.
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  QString path = dir.filePath("printed.pdf");
  printer.setOutputFileName(path);
  ASSERT_TRUE(qtui::printReport(layout.run(), printer));
  std::string info = run("pdfinfo '" + path.toStdString() + "' 2>&1");
  EXPECT_TRUE(has(info, R"(Pages:\s+3\n)")) << info;
}

}  // namespace
