/*
 * Draws every picture into an RGBA buffer on request. RenderPicture splits the resource name at
 * its first colon and hands the rest to one drawing function per kind. Each drawing function
 * builds a Canvas of that kind's fixed size, paints shapes through clipped pixel writes and moves
 * the finished image out. MenuPicture, LogoPicture and ToolPicture build the same prefixes that
 * RenderPicture reads.
 */
#include "app/pictures.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace app {

namespace {

struct Rgb {
  std::uint8_t r, g, b;
};

// menuPicture chooses from these seven colours by index (k / 8 + glyph) % 7.
constexpr std::array<Rgb, 7> kPalette = {{{200, 40, 40},
                                          {30, 110, 200},
                                          {20, 140, 60},
                                          {210, 130, 0},
                                          {130, 60, 170},
                                          {0, 140, 150},
                                          {150, 90, 40}}};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kDark{40, 40, 40};

class Canvas {
 public:
  // Every byte starts at zero, so any pixel that is never drawn stays fully transparent.
  Canvas(int w, int h) {
    img_.width = w;
    img_.height = h;
    img_.rgba.assign(static_cast<std::size_t>(w) * h * 4, 0);
  }
  // Writes outside the canvas are dropped, so shapes may run past the edges, as the arrow heads
  // and radius tests do.
  void put(int x, int y, Rgb c, std::uint8_t a = 255) {
    if (x < 0 || y < 0 || x >= img_.width || y >= img_.height) return;
    auto* p = &img_.rgba[(static_cast<std::size_t>(y) * img_.width + x) * 4];
    p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = a;
  }
  // Both corners are inclusive: rect(2, 7, 3, 11) fills a block 2 pixels wide and 5 tall.
  void rect(int x0, int y0, int x1, int y1, Rgb c) {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) put(x, y, c);
  }
  // A one-pixel outline with inclusive corners that leaves the interior untouched, so callers fill
  // with rect first and frame afterwards.
  void frame(int x0, int y0, int x1, int y1, Rgb c) {
    for (int x = x0; x <= x1; ++x) put(x, y0, c), put(x, y1, c);
    for (int y = y0; y <= y1; ++y) put(x0, y, c), put(x1, y, c);
  }
  // Filled disc (r0 = 0) or ring between the radii, centre (cx, cy).
  void disc(double cx, double cy, double r1, Rgb c, double r0 = 0) {
    // Tests each pixel's centre (x + 0.5, y + 0.5) against the radii, which costs one pass over
    // the whole canvas per disc; a ring keeps the pixels with r0 <= d <= r1.
    for (int y = 0; y < img_.height; ++y)
      for (int x = 0; x < img_.width; ++x) {
        double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
        if (d <= r1 && d >= r0) put(x, y, c);
      }
  }
  // Integer Bresenham line with both end points drawn; dy is held negative so that one error term
  // serves every direction.
  void line(int x0, int y0, int x1, int y1, Rgb c) {
    int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1, err = dx + dy;
    for (;;) {
      put(x0, y0, c);
      if (x0 == x1 && y0 == y1) break;
      int e2 = 2 * err;
      if (e2 >= dy) err += dy, x0 += sx;
      if (e2 <= dx) err += dx, y0 += sy;
    }
  }
  // Arrow along a row: from (x0, y) to (x1, y), head at x1.
  void arrow(int x0, int x1, int y, Rgb c) {
    line(x0, y, x1, y, c);
    // d points back from the head. For arrow(0, 8, 6), d = -1 and the head adds (7,5), (7,7),
    // (6,4), (6,8), (5,3) and (5,9).
    int d = x1 > x0 ? -1 : 1;
    for (int k = 1; k <= 3; ++k) put(x1 + d * k, y - k, c), put(x1 + d * k, y + k, c);
  }
  void verticalGradient(Rgb top, Rgb bottom) {
    for (int y = 0; y < img_.height; ++y) {
      // t runs from 0 on the top row to 1 on the bottom row; a one-row canvas takes the top colour
      // so that nothing is divided by zero.
      double t = img_.height > 1 ? double(y) / (img_.height - 1) : 0;
      // Each channel is interpolated and truncated: a top of 235 and a bottom of 190 at t = 0.5
      // give 212.
      Rgb c{std::uint8_t(top.r + (bottom.r - top.r) * t), std::uint8_t(top.g + (bottom.g - top.g) * t),
            std::uint8_t(top.b + (bottom.b - top.b) * t)};
      for (int x = 0; x < img_.width; ++x) put(x, y, c);
    }
  }
  // Moves the image out and leaves the canvas empty, so it is called once, as the last step.
  PictureImage take() { return std::move(img_); }

 private:
  PictureImage img_;
};

// Menu picture n: one of eight glyphs in one of seven colours; every number
// gets its own pair.
PictureImage menuPicture(int n) {
  // n is 1-based, and RenderPicture only passes 1 to kMenuPictureCount. For n = 10, k = 9, which
  // gives glyph 1 (box) and palette index (1 + 1) % 7 = 2.
  int k = n - 1, glyph = k % 8;
  Rgb c = kPalette[(k / 8 + glyph) % 7];
  Canvas cv(13, 13);
  switch (glyph) {
    case 0:  // page with lines
      cv.rect(2, 1, 10, 11, kWhite), cv.frame(2, 1, 10, 11, c);
      for (int y = 4; y <= 9; y += 2) cv.line(4, y, 8, y, c);
      break;
    case 1:  // box
      // The row-3 line drawn across the full width sits above the filled body as a lid.
      cv.rect(1, 4, 11, 11, c), cv.rect(3, 6, 9, 9, kWhite), cv.line(0, 3, 12, 3, c);
      break;
    case 2:  // bar chart
      cv.rect(2, 7, 3, 11, c), cv.rect(5, 4, 6, 11, c), cv.rect(8, 1, 9, 11, c), cv.line(0, 12, 12, 12, kDark);
      break;
    case 3:  // person
      cv.disc(6.5, 3.5, 2.6, c), cv.rect(2, 7, 10, 12, c);
      break;
    case 4:  // arrow in
      cv.frame(7, 2, 11, 10, c), cv.arrow(0, 8, 6, c);
      break;
    case 5:  // arrow back
      cv.frame(1, 2, 5, 10, c), cv.arrow(12, 4, 6, c);
      break;
    case 6:  // magnifier
      cv.disc(5, 5, 4.5, c, 3), cv.line(8, 8, 12, 12, c), cv.line(8, 9, 11, 12, c);
      break;
    default:  // diamond
      for (int y = 0; y < 13; ++y) {
        // w grows to 6 at the middle row and falls to 0 at the top and bottom: row 0 is the single
        // pixel x = 6, and row 6 spans x 0 to 12.
        int w = 6 - std::abs(6 - y);
        cv.line(6 - w, y, 6 + w, y, c);
      }
      // Punches a white centre into the diamond.
      cv.disc(6.5, 6.5, 1.6, kWhite);
      break;
  }
  return cv.take();
}

// Logo frame: a ring with a bright mark turning once over the 34 frames, a
// green cross in the middle.
PictureImage logoFrame(int frame) {
  Canvas cv(48, 48);
  // A ring between radii 18 and 23; the mark below runs on radius 20.5, halfway across it.
  cv.disc(24, 24, 23, {30, 110, 200}, 18);
  // The angle is measured from straight up and turns clockwise on screen: frame 0 puts the mark at
  // (24, 3.5) above the centre, and frame 17 gives pi, at (24, 44.5) below it.
  double a = 2 * M_PI * frame / kLogoFrameCount;
  cv.disc(24 + 20.5 * std::sin(a), 24 - 20.5 * std::cos(a), 4.5, {250, 200, 40});
  cv.rect(20, 10, 27, 37, {20, 150, 60});
  cv.rect(10, 20, 37, 27, {20, 150, 60});
  return cv.take();
}

// An unknown key returns nullopt before anything is taken from the canvas; JXC and Data share one
// picture, and so do Calc and Calc1.
std::optional<PictureImage> toolPicture(std::string_view key) {
  Canvas cv(24, 24);
  const Rgb blue{30, 110, 200}, green{20, 140, 60}, red{200, 40, 40}, brown{150, 90, 40};
  if (key == "RK") {
    cv.frame(11, 6, 22, 21, brown), cv.rect(12, 7, 21, 20, {240, 220, 180});
    // Three arrows on rows 12 to 14 make one thick arrow pointing into the box.
    for (int d = -1; d <= 1; ++d) cv.arrow(1, 15, 13 + d, green);
  } else if (key == "CK") {
    cv.frame(1, 6, 12, 21, brown), cv.rect(2, 7, 11, 20, {240, 220, 180});
    for (int d = -1; d <= 1; ++d) cv.arrow(8, 22, 13 + d, red);
  } else if (key == "KC") {
    cv.rect(2, 13, 10, 21, brown), cv.rect(13, 13, 21, 21, brown), cv.rect(7, 4, 16, 12, brown);
    cv.frame(2, 13, 10, 21, kDark), cv.frame(13, 13, 21, 21, kDark), cv.frame(7, 4, 16, 12, kDark);
  } else if (key == "JXC" || key == "Data") {
    cv.rect(3, 13, 6, 21, blue), cv.rect(10, 8, 13, 21, green), cv.rect(17, 3, 20, 21, red);
    cv.line(1, 22, 22, 22, kDark);
  } else if (key == "Calc" || key == "Calc1") {
    cv.rect(4, 1, 19, 22, {90, 90, 100}), cv.rect(6, 3, 17, 7, {200, 230, 200});
    // A 3 x 3 grid of keys, each 3 x 2 pixels, on a 4-pixel pitch starting at (6, 10).
    for (int r = 0; r < 3; ++r)
      for (int col = 0; col < 3; ++col) cv.rect(6 + col * 4, 10 + r * 4, 8 + col * 4, 11 + r * 4, kWhite);
  } else if (key == "Relaydock") {
    cv.disc(12, 12, 11, blue, 9);
    for (int d = -1; d <= 1; ++d) cv.line(12 + d, 5, 12 + d, 18, green);
    // Rows 6 to 9 widen by one pixel on each side and form the arrow head over the three-pixel
    // shaft.
    for (int k = 1; k <= 4; ++k) cv.line(12 - k, 5 + k, 12 + k, 5 + k, green);
  } else if (key == "KP") {
    cv.rect(3, 2, 20, 21, kWhite), cv.frame(3, 2, 20, 21, kDark);
    for (int y = 6; y <= 18; y += 3) cv.line(6, y, 17, y, blue);
  } else {
    return std::nullopt;
  }
  return cv.take();
}

std::optional<PictureImage> iconPicture(std::string_view name) {
  Canvas cv(16, 16);
  if (name == "ok") {
    // Each stroke is drawn twice, one row apart, which makes the tick two pixels thick.
    for (int d = 0; d <= 1; ++d) cv.line(2, 8 + d, 6, 12 + d, {20, 150, 60}), cv.line(6, 12 + d, 13, 3 + d, {20, 150, 60});
  } else if (name == "cancel" || name == "close") {
    Rgb c = name == "cancel" ? Rgb{200, 40, 40} : Rgb{90, 90, 100};
    // close and cancel share the cross; close differs only in grey strokes over a pale disc.
    if (name == "close") cv.disc(8, 8, 7.5, {230, 230, 235});
    for (int d = 0; d <= 1; ++d) cv.line(3 + d, 3, 12 + d, 12, c), cv.line(12 + d, 3, 3 + d, 12, c);
  } else if (name == "add") {
    cv.rect(7, 2, 8, 13, {20, 140, 60}), cv.rect(2, 7, 13, 8, {20, 140, 60});
  } else if (name == "delete") {
    cv.rect(2, 7, 13, 8, {200, 40, 40});
  } else if (name == "modify") {
    for (int d = 0; d <= 2; ++d) cv.line(3 + d, 12, 12 + d, 3, {210, 130, 0});
    cv.line(2, 13, 4, 13, kDark);
  } else if (name == "save") {
    cv.rect(2, 2, 13, 13, {30, 110, 200});
    cv.rect(5, 3, 10, 6, kWhite);
    cv.rect(4, 9, 11, 13, {220, 230, 245});
  } else if (name == "print") {
    cv.rect(4, 2, 11, 6, kWhite), cv.frame(4, 2, 11, 6, kDark);
    cv.rect(2, 6, 13, 11, {120, 120, 130});
    cv.rect(4, 10, 11, 14, kWhite), cv.frame(4, 10, 11, 14, kDark);
  } else if (name == "set") {
    cv.disc(8, 8, 7, {90, 90, 100}, 4), cv.disc(8, 8, 2, {90, 90, 100});
  } else if (name == "search") {
    cv.disc(6.5, 6.5, 5, {30, 110, 200}, 3.4);
    for (int d = 0; d <= 1; ++d) cv.line(10 + d, 10, 14 + d, 14, kDark);
  } else if (name == "help") {
    cv.disc(8, 8, 7.5, {30, 110, 200});
    // The curve of the question mark is built from blocks, and the lower block on rows 11 to 12 is
    // its dot.
    cv.rect(6, 4, 10, 5, kWhite), cv.rect(9, 5, 10, 7, kWhite), cv.rect(7, 8, 8, 9, kWhite);
    cv.rect(7, 11, 8, 12, kWhite);
  } else {
    return std::nullopt;
  }
  return cv.take();
}

std::optional<PictureImage> background(std::string_view name) {
  if (name == "main") {
    Canvas cv(64, 48);
    // Each background has a size of its own; the gradient runs from the top colour down to the
    // bottom colour.
    cv.verticalGradient({235, 242, 250}, {190, 210, 235});
    return cv.take();
  }
  if (name == "login") {
    Canvas cv(395, 368);
    cv.verticalGradient({225, 238, 252}, {170, 200, 235});
    // A band 7 rows tall that spans all 395 columns across the top.
    cv.rect(0, 0, 394, 6, {30, 110, 200});
    return cv.take();
  }
  if (name == "about") {
    Canvas cv(429, 306);
    cv.verticalGradient({240, 248, 235}, {200, 225, 190});
    return cv.take();
  }
  return std::nullopt;
}

// Accepts the whole text as a decimal int, with an optional minus sign. Empty text, trailing
// characters and values out of int range give nullopt, so "menu:1x" is rejected.
std::optional<int> numberAfter(std::string_view text) {
  int n = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return n;
}

}  // namespace

// The caller keeps 0 <= x < width and 0 <= y < height, because nothing here checks them; an opaque
// white pixel reads 0xFFFFFFFF.
std::uint32_t PictureImage::pixel(int x, int y) const {
  const auto* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
  return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

std::string MenuPicture(int n) { return "menu:" + std::to_string(n); }
std::string LogoPicture(int frame) { return "logo:" + std::to_string(frame); }
std::string ToolPicture(std::string_view key) { return "tool:" + std::string(key); }

// Only the first colon splits the name, so "tool:A:B" asks for the key "A:B". Numbers out of range
// fall through to nullopt: "menu:52" and "logo:34" both render nothing.
std::optional<PictureImage> RenderPicture(std::string_view resource) {
  auto colon = resource.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  auto kind = resource.substr(0, colon), rest = resource.substr(colon + 1);
  if (kind == "menu") {
    auto n = numberAfter(rest);
    if (n && *n >= 1 && *n <= kMenuPictureCount) return menuPicture(*n);
  } else if (kind == "logo") {
    auto n = numberAfter(rest);
    if (n && *n >= 0 && *n < kLogoFrameCount) return logoFrame(*n);
  } else if (kind == "tool") {
    return toolPicture(rest);
  } else if (kind == "icon") {
    return iconPicture(rest);
  } else if (kind == "bg") {
    return background(rest);
  }
  return std::nullopt;
}

}  // namespace app
