#include <gtest/gtest.h>

#include "app/pictures.h"

namespace {

// Every button icon the windows name is drawn (an unknown name shows an empty frame).
TEST(ButtonIcons, EveryIconTheWindowsNameIsDrawn) {
  for (const char* name : {"icon:add", "icon:delete", "icon:modify", "icon:save", "icon:print", "icon:set",
                           "icon:search", "icon:help", "icon:ok", "icon:cancel", "icon:close"}) {
    auto picture = app::RenderPicture(name);
    ASSERT_TRUE(picture) << name;
    int ink = 0;
    for (int y = 0; y < picture->height; ++y)
      for (int x = 0; x < picture->width; ++x) ink += (picture->pixel(x, y) & 0xff) != 0;
    EXPECT_GT(ink, 8) << name;
  }
}

}  // namespace
