// The program's own pictures: every name a window uses can be drawn.
#include <set>

#include "app/frmAbout.h"
#include "app/pictures.h"
#include "start_fixture.h"

namespace apptest {
namespace {

// Every menu picture from 1 to kMenuPictureCount must render to a 13x13 image. Keeping the raw
// pixel buffers in a set proves that no two pictures are byte-identical.
TEST(Pictures, MenuPicturesAreSmallAndAllDifferent) {
  std::set<std::vector<std::uint8_t>> seen;
  for (int n = 1; n <= app::kMenuPictureCount; ++n) {
    auto img = app::RenderPicture(app::MenuPicture(n));
    ASSERT_TRUE(img) << n;
    EXPECT_EQ(img->width, 13);
    EXPECT_EQ(img->height, 13);
    // The buffer holds four bytes per pixel, so 13 × 13 × 4 = 676 bytes.
    EXPECT_EQ(img->rgba.size(), 13u * 13u * 4u);
    seen.insert(img->rgba);
  }
  EXPECT_EQ(seen.size(), std::size_t(app::kMenuPictureCount));
}

// Logo frames are numbered from 0, unlike menu pictures. Only their width is pinned, and the set
// again requires every frame to differ.
TEST(Pictures, LogoFramesDifferFromEachOther) {
  std::set<std::vector<std::uint8_t>> seen;
  for (int k = 0; k < app::kLogoFrameCount; ++k) {
    auto img = app::RenderPicture(app::LogoPicture(k));
    ASSERT_TRUE(img) << k;
    EXPECT_EQ(img->width, 48);
    seen.insert(img->rgba);
  }
  EXPECT_EQ(seen.size(), std::size_t(app::kLogoFrameCount));
}

TEST(Pictures, UnknownNamesGiveNothing) {
  // Every name here, whether out of range, malformed, of an unknown kind or empty, must yield an
  // empty optional rather than an image.
  for (const char* name : {"menu:0", "menu:52", "menu:x", "logo:34", "logo:-1", "tool:XX", "bg:", "nothing", ""})
    EXPECT_FALSE(app::RenderPicture(name)) << name;
}

TEST_F(StartTest, EveryPictureTheWindowsNameCanBeDrawn) {
  ASSERT_TRUE(start());
  // An empty name counts as drawable, because a form or control may have no picture.
  auto drawable = [](const std::string& name) { return name.empty() || app::RenderPicture(name).has_value(); };
  // The About form is opened first so that its instance exists for the loop below.
  drv.clickMenu(item("mnuAbout"));
  std::vector<ui::Form*> forms = {&main(), &ctx.forms().instance("frmAbout")};
  for (ui::Form* f : forms) {
    EXPECT_TRUE(drawable(f->picture())) << f->name();
    EXPECT_TRUE(drawable(f->icon())) << f->name();
    // Each control kind keeps its picture in its own member, so each cast is tried in turn.
    // Controls of any other kind leave pic empty and therefore pass.
    for (ui::Control* c : f->controls()) {
      std::string pic;
      if (auto* m = dynamic_cast<ui::Menu*>(c)) pic = m->picture();
      if (auto* p = dynamic_cast<ui::PictureBox*>(c)) pic = p->picture();
      if (auto* i = dynamic_cast<ui::Image*>(c)) pic = i->picture();
      if (auto* b = dynamic_cast<ui::CommandButton*>(c)) pic = b->picture();
      EXPECT_TRUE(drawable(pic)) << c->path() << " " << pic;
    }
  }
  // Image-list entries are looked up by their resource name, so those must render too.
  for (const auto& img : main().ImageList1.images()) EXPECT_TRUE(drawable(img.resource)) << img.key;
  for (const auto& img : main().MenuBmpList.images()) EXPECT_TRUE(drawable(img.resource));
}

TEST_F(StartTest, LoginWindowPicturesCanBeDrawn) {
  // The login window runs modally inside app::Main. Its pictures are checked while it is up, and
  // then the handler clicks Command2.
  desk.onModal<app::frmLogin>("frmLogin", [&](app::frmLogin& f) {
    EXPECT_TRUE(app::RenderPicture(f.picture()));
    EXPECT_TRUE(app::RenderPicture(f.Picture1.picture()));
    EXPECT_TRUE(app::RenderPicture(f.Picture2.picture()));
    drv.click(f.Command2);
  });
  app::Main(ctx);
}

}  // namespace
}  // namespace apptest
