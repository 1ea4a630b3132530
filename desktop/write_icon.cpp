// Writes the program's icon, the first frame of its logo, as a PNG file for
// the desktop's menu: write_icon FILE.
#include <QImage>
#include <cstdio>

#include "app/pictures.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FILE.png\n", argv[0]);
    return 2;
  }
  const auto logo = app::RenderPicture(app::LogoPicture(0));
  if (!logo) return 1;
  QImage image(logo->rgba.data(), logo->width, logo->height, logo->width * 4, QImage::Format_RGBA8888);
  return image.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
