// The product's own windows shown on the real desktop: a dialog opens
// holding every control it has, and the model hears of the size it opened at.
#include "app_pictures.h"
#include "gui_fixture.h"
#include "product/windows.h"
#include "reports/recording_output.h"
#include "support/app_fixture.h"
#include "support/temp_db.h"

namespace {

class ProductGuiTest : public ::testing::Test {
 protected:
  ProductGuiTest() {
    gui_test::quietPlatform();
    gui_test::useAppPictures(desk.pictures());
    testsupport::LogInAdministrator(ctx, dir.path());
    product::RegisterWindows(ctx.forms());
  }
  ~ProductGuiTest() override { desk.discardWindows(); }
  qtui::FormView& view(ui::Form& f) {
    qtui::FormView* v = desk.viewOf(f);
    if (!v) throw std::runtime_error(f.name() + " has no window");
    return *v;
  }
  static void settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }

  int app_ = (report_test::ensureApp(), 0);
  testsupport::TempDir dir;
  qtui::QtDesktop desk;
  reports::RecordingOutput out;
  app::AppContext ctx{desk, out};
};

TEST_F(ProductGuiTest, PrintDateDialogOpensWithBothButtonsWhole) {
  ui::Form& f = ctx.forms().get("frmModiPrintTime");
  f.show(ui::Modeless);
  settle();
  QWidget* canvas = view(f).canvas();
  for (const char* name : {"Command1", "Command2", "Text1"}) {
    SCOPED_TRACE(name);
    ui::Control& c = *f.control(name);
    QWidget* w = view(f).widgetOf(c);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(canvas->rect().contains(QRect(w->mapTo(canvas, QPoint(0, 0)), w->size())));
    // The window's code sees the same inner size.
    EXPECT_LE(c.top() + c.height(), f.scaleHeight());
    EXPECT_LE(c.left() + c.width(), f.scaleWidth());
  }
}

}  // namespace
