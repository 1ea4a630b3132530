// The product's own pictures, for windows drawn in tests.
#pragma once

#include "app/pictures.h"
#include "qtui/pictures.h"

namespace gui_test {

inline void useAppPictures(qtui::Pictures& pictures) {
  pictures.setSource([](const std::string& name) {
    auto p = app::RenderPicture(name);
    return p ? qtui::imageFromRgba(p->width, p->height, p->rgba.data()) : QImage();
  });
}

}  // namespace gui_test
