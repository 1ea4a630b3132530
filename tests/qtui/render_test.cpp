// Windows drawn offscreen: controls, colours, pictures, and Chinese texts in
// the CJK faces.
#include <QPainter>
#include <QTemporaryDir>

#include "demo_form.h"
#include "gui_fixture.h"
#include "qtui/convert.h"
#include "qtui/pictures.h"
#include "qtui/render.h"
#include "ui/testing/test_desktop.h"

namespace {

// The solid 48 by 48 picture registered as "logo:0" gives the render a known colour to count, and
// the test desktop backs the session without real windows.
class RenderTest : public ::testing::Test {
 protected:
  RenderTest() {
    report_test::ensureApp();
    gui_test::quietPlatform();
    QPixmap logo(48, 48);
    logo.fill(QColor(200, 40, 40));
    pictures.add("logo:0", logo);
  }
  ui::testing::TestDesktop desk;
  ui::Session session{desk, "测试"};
  qtui::Pictures pictures;
};

// Pixels of that colour inside the rectangle.
int count(const QImage& img, const QRect& r, QColor c) {
  // Counts over top to bottom and left to right inclusive, and QRect's bottom is top plus height
  // minus 1, so a 48 by 48 rectangle covers exactly 2304 pixels.
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) n += img.pixelColor(x, y) == c;
  return n;
}

TEST_F(RenderTest, TheDemoWindowDrawsItsControlsColoursAndPictures) {
  frmDemo f{session};
  f.load();
  QImage img = qtui::renderForm(f, &pictures);
  // The rendered image is taller than the form's inner area by the menu bar, so every control's
  // rectangle is shifted down by this many pixels.
  int menu = img.height() - qtui::px(f.scaleHeight());
  EXPECT_EQ(img.width(), qtui::px(f.scaleWidth()));
  EXPECT_GT(menu, 10) << "the menu bar is drawn above the controls";
  // More than a tenth of all pixels must be non-background.
  EXPECT_GT(qtui::inkPixels(img), img.width() * img.height() / 10);
  // The picture known by name, an empty frame for the unknown one.
  QRect logo(qtui::px(f.imgLogo.left()), menu + qtui::px(f.imgLogo.top()), 48, 48);
  // Every pixel under the logo control is the picture's colour, so the picture is drawn at full
  // size and not scaled.
  EXPECT_EQ(count(img, logo, QColor(200, 40, 40)), 48 * 48);
  // The frame for the unknown picture is 70 pixels square, inset by 4. Shrinking it by 2 on each
  // side checks that the inside holds no grey, and a 3-pixel strip left of it must show the grey
  // edge.
  QRect photo(qtui::px(f.picPhoto.left()) + 4, menu + qtui::px(f.picPhoto.top()) + 4, 70, 70);
  EXPECT_EQ(count(img, photo.adjusted(2, 2, -2, -2), QColor(128, 128, 128)), 0) << "nothing inside the frame";
  EXPECT_GT(count(img, QRect(photo.left() - 3, photo.top(), 3, 70), QColor(128, 128, 128)), 10) << "its edge";
  // The grid's coloured cell.
  QRect grid(qtui::px(f.mshResult.left()), menu + qtui::px(f.mshResult.top()), qtui::px(f.mshResult.width()),
             qtui::px(f.mshResult.height()));
  // The grid's coloured cell must fill more than 500 pixels of that colour inside the grid's area.
  EXPECT_GT(count(img, grid, QColor(255, 255, 192)), 500);
  QTemporaryDir dir;
  // saveFormPng writes a file that QImage can load back.
  EXPECT_TRUE(qtui::saveFormPng(f, dir.filePath("demo.png"), &pictures));
  EXPECT_FALSE(QImage(dir.filePath("demo.png")).isNull());
}

// renderForm must put the form's onChanged observer back: after rendering, one caption change
// gives exactly one notice.
TEST_F(RenderTest, RenderingPutsTheFormsObserverBack) {
  frmDemo f{session};
  f.load();
  int notices = 0;
  f.onChanged = [&](ui::Control*, const char*) { ++notices; };
  qtui::renderForm(f);
  f.Label1.setCaption("另一个");
  EXPECT_EQ(notices, 1);
}

TEST_F(RenderTest, FontNamesMapToTheCjkFaces) {
  struct Case {
    const char* name;
    const char* family;
  } cases[] = {{"宋体", "AR PL UMing CN"},
               {"新宋体", "AR PL UMing CN"},
               {"楷体_GB2312", "AR PL UKai CN"},
               {"MS Sans Serif", "WenQuanYi Micro Hei"},
               {"Arial", "WenQuanYi Micro Hei"}};
  for (const Case& c : cases) EXPECT_EQ(qtui::resolvedFamily({c.name, 9}), c.family) << c.name;
  // Point sizes become pixels at 96 dpi: 9 pt gives 12 px and 10.5 pt gives 14 px.
  EXPECT_EQ(qtui::uiFont({"宋体", 9}).pixelSize(), 12);
  EXPECT_EQ(qtui::uiFont({"宋体", 10.5}).pixelSize(), 14);
}

TEST_F(RenderTest, TextsWithoutGlyphsInTheirFaceAreNamed) {
  frmDemo f{session};
  f.load();
  EXPECT_TRUE(qtui::missingGlyphs(f).empty());
  f.Label1.setCaption("单位\xEE\x80\x80");  // a private-use character no face has
  auto missing = qtui::missingGlyphs(f);
  ASSERT_EQ(missing.size(), 1u);
  // rfind with position 0 is a prefix test: the entry must begin with the form and control name.
  EXPECT_EQ(missing[0].rfind("frmDemo.Label1: ", 0), 0u) << missing[0];
}

}  // namespace
