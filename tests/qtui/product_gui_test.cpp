// The product's own windows shown on the real desktop: a dialog opens
// holding every control it has, and the model hears of the size it opened at;
// the button Enter presses and the one with the focus show it.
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
  QWidget* widget(ui::Form& f, const char* control) { return view(f).widgetOf(*f.control(control)); }
  // The window shown as the menu shows it, its events run.
  ui::Form& shown(const char* name) {
    ui::Form& f = ctx.forms().get(name);
    f.show(ui::Modeless);
    gui_test::settle();
    return f;
  }

  int app_ = (report_test::ensureApp(), 0);
  testsupport::TempDir dir;
  qtui::QtDesktop desk;
  reports::RecordingOutput out;
  app::AppContext ctx{desk, out};
};

TEST_F(ProductGuiTest, PrintDateDialogOpensWithBothButtonsWhole) {
  ui::Form& f = shown("frmModiPrintTime");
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

// What a button shows of the keyboard, read off its drawing: a dark frame
// round its edge (Enter presses it) and a dotted rectangle inside it (it has
// the focus).
struct Marks {
  bool enter = false;
  bool focus = false;
  bool operator==(const Marks&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Marks& m) {
  return os << (m.enter ? "enter" : "-") << "/" << (m.focus ? "focus" : "-");
}

Marks marksOf(QWidget* button) {
  const QImage img = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
  // Share of dark pixels down column x, away from the corners.
  auto dark = [&](int x) {
    int n = 0, all = 0;
    for (int y = 6; y < img.height() - 6; ++y, ++all) n += qGray(img.pixel(x, y)) < 80;
    return all ? double(n) / all : 0.0;
  };
  const double inner = dark(4);
  return {dark(1) > 0.9, inner > 0.25 && inner < 0.75};
}

TEST_F(ProductGuiTest, AfterEnterInThePasswordBoxTheOkButtonShowsThatEnterLogsIn) {
  ui::Form& f = shown("frmLogin");
  QWidget* ok = widget(f, "Command1");
  QWidget* cancel = widget(f, "Command2");
  gui_test::typeText("1111");
  gui_test::press(Qt::Key_Return, "\r");
  gui_test::typeText("407253");
  gui_test::settle();
  EXPECT_EQ(marksOf(ok), Marks{});  // a box has the focus and no button is the default
  EXPECT_EQ(marksOf(cancel), Marks{});
  gui_test::press(Qt::Key_Return, "\r");
  gui_test::settle();
  ASSERT_EQ(f.activeControl(), f.control("Command1"));
  EXPECT_EQ(marksOf(ok), (Marks{true, true}));
  EXPECT_EQ(marksOf(cancel), Marks{});
  gui_test::press(Qt::Key_Tab, "\t");
  gui_test::settle();
  ASSERT_EQ(f.activeControl(), f.control("Command2"));  // not the icon on 确定
  EXPECT_EQ(marksOf(ok), Marks{});
  EXPECT_EQ(marksOf(cancel), (Marks{true, true}));
}

// The default button shows Enter's mark while a box has the focus, and gives
// it up to a button that takes the focus.
TEST_F(ProductGuiTest, ThePrintDateDialogMarksItsDefaultButtonUntilAnotherTakesTheFocus) {
  ui::Form& f = shown("frmModiPrintTime");
  QWidget* confirm = widget(f, "Command1");
  QWidget* cancel = widget(f, "Command2");
  ASSERT_EQ(f.activeControl(), f.control("Text1"));
  EXPECT_EQ(marksOf(confirm), (Marks{true, false}));
  EXPECT_EQ(marksOf(cancel), Marks{});
  f.control("Command2")->setFocus();
  desk.followModel();
  gui_test::settle();
  EXPECT_EQ(marksOf(confirm), Marks{});
  EXPECT_EQ(marksOf(cancel), (Marks{true, true}));
}

}  // namespace
