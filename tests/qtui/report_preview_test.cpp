/*
 * Runs the report preview window on a laid-out report: its toolbar turns pages, zooms, closes, and
 * hands tools the layout added to the layout's toolbarClick, while the window title comes from the
 * printed text. ReportOutput shows the preview modally from Report::show and opens exported files
 * through its opener function, saying where a file was saved when opening fails. Layouts must be
 * run before a ReportPreview is built on them, and tools are found by caption with tool.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QTimer>
#include <QToolBar>
#include <string>
#include <vector>

#include "qtui/report_output.h"
#include "qtui/report_preview.h"
#include "report_test_app.h"
#include "reports/report.h"

namespace {

// Thirty lines of 1000 twips: three A4 pages. Adds one tool.
class ToolLayout : public reports::Report {
 public:
  // Holds, in order, the captions of the tools toolbarClick received.
  std::vector<std::string> clicks;

  ToolLayout() : Report("actMshResult") {
    pageHeader().height = 765;
    pageHeader().label("labTitle", 2409, 0, 7229, 425, "商品列表");
    detail().height = 1000;
    detail().field("Field1", 0, 0, 3000, 283);
    detail().box("Shape1", 0, 0, 11000, 1000);
  }

 protected:
  // The export tool is added when the layout activates, so it exists on the preview's toolbar only
  // after a run.
  void activate() override {
    row_ = 0;
    addTool("导出Excel表");
  }
  void fetchData(bool& eof) override {
    eof = row_ == 30;
    // Pre-increment numbers the rows 1 to 30, and the 31st call sets eof.
    if (!eof) control("Field1").text = std::to_string(++row_);
  }
  // Only tools the layout added arrive here: page turning does not, as
  // LayoutToolsReachToolbarClick checks.
  void toolbarClick(const std::string& tool) override { clicks.push_back(tool); }

 private:
  int row_ = 0;
};

// Compares each action's text with the UTF-8 caption and returns the first match, or nullptr when
// no action has that caption.
QAction* tool(QToolBar* bar, const char* caption) {
  for (QAction* a : bar->actions())
    if (a->text() == QString::fromUtf8(caption)) return a;
  return nullptr;
}

class ReportPreviewTest : public ::testing::Test {
 protected:
  void SetUp() override { report_test::ensureApp(); }
};

// Pages are counted from 0, and moving stops at the ends: a third 下一页 stays on page 2, and 上一页 on
// page 0 stays on page 0.
TEST_F(ReportPreviewTest, TurnsPagesWithinTheDocument) {
  ToolLayout layout;
  ASSERT_EQ(layout.run().pages.size(), 3u);
  qtui::ReportPreview preview(layout);
  struct Step {
    const char* tool;
    int page;
  } steps[] = {{"下一页", 1}, {"下一页", 2}, {"下一页", 2}, {"首页", 0}, {"上一页", 0}, {"末页", 2}, {"上一页", 1}};
  EXPECT_EQ(preview.page(), 0);
  for (const Step& s : steps) {
    tool(preview.toolbar(), s.tool)->trigger();
    EXPECT_EQ(preview.page(), s.page) << s.tool;
  }
}

// A zoom-in step gives 1.25, and the drawn page grows by the same factor within 2 pixels of
// rounding. Twenty zoom-out steps are more than enough to reach the 0.25 lower limit.
TEST_F(ReportPreviewTest, ZoomChangesTheDrawnPageSize) {
  ToolLayout layout;
  layout.run();
  qtui::ReportPreview preview(layout);
  auto* view = preview.findChild<qtui::ReportPageView*>();
  ASSERT_NE(view, nullptr);
  int width = view->width();
  tool(preview.toolbar(), "放大")->trigger();
  EXPECT_DOUBLE_EQ(preview.zoom(), 1.25);
  EXPECT_NEAR(view->width(), width * 1.25, 2);
  for (int i = 0; i < 20; ++i) tool(preview.toolbar(), "缩小")->trigger();
  EXPECT_DOUBLE_EQ(preview.zoom(), 0.25);
}

// Sampling every second pixel, more than 100 dark samples show that the page's boxes and text were
// drawn, not just a blank sheet.
TEST_F(ReportPreviewTest, DrawsTheCurrentPage) {
  ToolLayout layout;
  layout.run();
  qtui::ReportPreview preview(layout);
  auto* view = preview.findChild<qtui::ReportPageView*>();
  QImage image = view->grab().toImage();
  int dark = 0;
  for (int y = 0; y < image.height(); y += 2)
    for (int x = 0; x < image.width(); x += 2) dark += qGray(image.pixel(x, y)) < 128;
  EXPECT_GT(dark, 100);
}

TEST_F(ReportPreviewTest, LayoutToolsReachToolbarClick) {
  ToolLayout layout;
  layout.run();
  qtui::ReportPreview preview(layout);
  QAction* exportTool = tool(preview.toolbar(), "导出Excel表");
  ASSERT_NE(exportTool, nullptr);
  exportTool->trigger();
  tool(preview.toolbar(), "下一页")->trigger();
  EXPECT_EQ(layout.clicks, (std::vector<std::string>{"导出Excel表"}));
}

// show runs a modal loop, and the zero-delay timer fires inside it, when the preview is the active
// modal widget. Triggering 关闭 there is what lets show return, after the export click has been
// recorded.
TEST_F(ReportPreviewTest, ShowIsModalUntilThePreviewCloses) {
  ToolLayout layout;
  qtui::ReportOutput output;
  bool sawPreview = false;
  QTimer::singleShot(0, [&] {
    auto* preview = qobject_cast<qtui::ReportPreview*>(QApplication::activeModalWidget());
    ASSERT_NE(preview, nullptr);
    sawPreview = true;
    tool(preview->toolbar(), "导出Excel表")->trigger();
    tool(preview->toolbar(), "关闭")->trigger();
  });
  layout.show(output);
  EXPECT_TRUE(sawPreview);
  EXPECT_EQ(layout.clicks, (std::vector<std::string>{"导出Excel表"}));
}

// A one-page layout with a title label and a larger heading, either of them
// possibly blank.
class TitledLayout : public reports::Report {
 public:
  TitledLayout(const char* title, const char* heading) : Report("actTitled") {
    pageHeader().height = 1200;
    pageHeader().label("labTitle", 2409, 0, 7229, 425, title);
    pageHeader().label("labHeading", 2409, 500, 7229, 600, heading).font = {"宋体", 18, true};
  }

 protected:
  // The first call leaves eof false because done_ is 0, and the second sets it, so the report has
  // exactly one row.
  void fetchData(bool& eof) override { eof = done_++ > 0; }

 private:
  int done_ = 0;
};

// A title made only of spaces counts as blank, and when both texts are empty the layout's own name
// is the title.
TEST_F(ReportPreviewTest, TitleIsTheReportsPrintedTitleNotItsLayoutName) {
  struct Case {
    const char* title;
    const char* heading;
    const char* shown;
  } cases[] = {
      {"商品列表", "仁和药店", "商品列表"},  // the title label first
      {"  ", "仁和药店", "仁和药店"},        // else the largest text
      {"", "", "actTitled"},               // a page without text: the layout's name
  };
  for (const Case& c : cases) {
    TitledLayout layout(c.title, c.heading);
    layout.run();
    qtui::ReportPreview preview(layout);
    EXPECT_EQ(preview.windowTitle().toStdString(), c.shown) << c.title << "|" << c.heading;
  }
}

// The opener reports failure, so openFile shows a message box starting 文件已保存到 with the path and
// returns false. The timer fires inside the box's modal loop and accepts it.
TEST_F(ReportPreviewTest, AnExportNothingOpensSaysWhereItWasSaved) {
  qtui::ReportOutput output;
  QString handed;
  output.opener = [&](const QString& path) {
    handed = path;
    return false;
  };
  QString text;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    text = box->text();
    box->accept();
  });
  EXPECT_FALSE(output.openFile("/tmp/导出/商品列表.xlsx"));
  EXPECT_EQ(handed, "/tmp/导出/商品列表.xlsx");
  EXPECT_TRUE(text.contains("/tmp/导出/商品列表.xlsx")) << text.toStdString();
  EXPECT_TRUE(text.startsWith("文件已保存到")) << text.toStdString();

  // With an opener that succeeds, no box may appear; processEvents lets the pending timer run
  // after openFile has returned, so boxShown stays false only if no modal window was left open.
  output.opener = [](const QString&) { return true; };
  bool boxShown = false;
  QTimer::singleShot(0, [&] {
    if (QWidget* w = QApplication::activeModalWidget()) {
      boxShown = true;
      w->close();
    }
  });
  EXPECT_TRUE(output.openFile("/tmp/导出/商品列表.xlsx"));
  QApplication::processEvents();
  EXPECT_FALSE(boxShown);
}

}  // namespace
