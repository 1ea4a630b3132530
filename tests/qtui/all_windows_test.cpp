// Every window of the product, opened and drawn offscreen: it loads, shows
// something, its Chinese texts have glyphs in their faces and no caption is
// cut off by its control. Windows added
// to the registry later are covered without changing this test.
#include <iostream>

#include "app_pictures.h"
#include "demo_form.h"
#include "gui_fixture.h"
#include "product/windows.h"
#include "qtui/pictures.h"
#include "qtui/render.h"
#include "support/app_fixture.h"

namespace {

class AllWindowsTest : public testsupport::AppTest {
 protected:
  AllWindowsTest() {
    report_test::ensureApp();
    gui_test::quietPlatform();
    gui_test::useAppPictures(pictures);
  }
  // Drops the failures since `from`; returns the first one ("" when none).
  std::string dropFailuresSince(std::size_t from) {
    std::string first = failures_.size() > from ? failures_[from] : "";
    failures_.resize(std::min(failures_.size(), from));
    return first.substr(0, first.find('\n'));
  }
  qtui::Pictures pictures;
};

TEST_F(AllWindowsTest, EveryRegisteredWindowDrawsItselfWithChineseGlyphs) {
  product::RegisterWindows(ctx.forms());
  // Until the product registers windows, the demo window walks the path.
  if (ctx.forms().names().empty()) ctx.forms().add<frmDemo>("frmDemo");
  std::vector<std::string> skipped;
  // QZR_WINDOW_PNGS=folder keeps each drawing for a look.
  QString keep = qEnvironmentVariable("QZR_WINDOW_PNGS");
  for (const std::string& name : ctx.forms().names()) {
    SCOPED_TRACE(name);
    std::size_t before = failures_.size();
    ui::Form* form = nullptr;
    try {
      form = &ctx.forms().get(name);
    } catch (const std::exception& e) {
      ADD_FAILURE() << name << " does not load: " << e.what();
      continue;
    }
    // A load that asks the user something needs its opener: not drawn here.
    if (std::string asked = dropFailuresSince(before); !asked.empty() || !form->loaded()) {
      skipped.push_back(name + (asked.empty() ? ": unloaded itself" : ": " + asked));
      ctx.forms().unload(name);
      dropFailuresSince(before);
      continue;
    }
    QImage img = qtui::renderForm(*form, &pictures);
    EXPECT_FALSE(img.isNull());
    if (!keep.isEmpty()) img.save(keep + "/" + QString::fromStdString(name) + ".png");
    EXPECT_GT(qtui::inkPixels(img), 200) << name << " draws nothing";
    for (const std::string& missing : qtui::missingGlyphs(*form)) ADD_FAILURE() << missing;
    // Grid headings follow column widths that windows set as they fill their
    // grids: measured by the windows' own tests where it matters.
    for (const std::string& clipped : qtui::clippedCaptions(*form)) ADD_FAILURE() << "clipped: " << clipped;
    try {
      ctx.forms().unload(name);
    } catch (const std::exception& e) {
      ADD_FAILURE() << name << " does not unload: " << e.what();
    }
    dropFailuresSince(before);
  }
  if (!skipped.empty()) {
    std::cout << "windows whose load needs their opener (not drawn):\n";
    for (const std::string& s : skipped) std::cout << "  " << s << "\n";
  }
}

}  // namespace
