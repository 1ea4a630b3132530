// Measures, fonts, colours and pens shared by layout controls and placed items.
#pragma once

#include <cstdint>
#include <string>

namespace reports {

// Positions and sizes are in twips: 1440 to the inch, 15 to a pixel at 96 dpi.
using Twips = double;

// Centimetres to twips, as the print settings are stored (cm * 1440 / 2.54).
constexpr Twips cmToTwips(double cm) { return cm * 1440.0 / 2.54; }

struct Font {
  std::string name = "宋体";
  double size = 10.5;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
};

enum class Align { Left, Center, Right };

// 0xRRGGBB; kTransparent paints nothing.
using Color = std::uint32_t;
constexpr Color kBlack = 0x000000;
constexpr Color kWhite = 0xFFFFFF;
constexpr Color kTransparent = 0xFF000000;

enum class LineStyle { None, Solid, Dash, Dot };

// The stroke of a line, the outline of a box, the frame around a text.
struct Pen {
  LineStyle style = LineStyle::Solid;
  Twips width = 15;
  Color color = kBlack;
};

}  // namespace reports
