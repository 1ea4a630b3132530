#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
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
  std::vector<std::string> clicks;

  ToolLayout() : Report("actMshResult") {
    pageHeader().height = 765;
    pageHeader().label("labTitle", 2409, 0, 7229, 425, "商品列表");
    detail().height = 1000;
    detail().field("Field1", 0, 0, 3000, 283);
    detail().box("Shape1", 0, 0, 11000, 1000);
  }

 protected:
  void activate() override {
    row_ = 0;
    addTool("导出Excel表");
  }
  void fetchData(bool& eof) override {
    eof = row_ == 30;
    if (!eof) control("Field1").text = std::to_string(++row_);
  }
  void toolbarClick(const std::string& tool) override { clicks.push_back(tool); }

 private:
  int row_ = 0;
};

QAction* tool(QToolBar* bar, const char* caption) {
  for (QAction* a : bar->actions())
    if (a->text() == QString::fromUtf8(caption)) return a;
  return nullptr;
}

class ReportPreviewTest : public ::testing::Test {
 protected:
  void SetUp() override { report_test::ensureApp(); }
};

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

}  // namespace
