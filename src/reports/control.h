// One control of a layout section: a text (label, field, page number or
// page count), a line or a box, at twip positions within its section.
#pragma once

#include <string>

#include "reports/style.h"

namespace reports {

enum class ControlKind { Label, Field, Line, Box, PageNumber, PageCount };

struct Control {
  std::string name;
  ControlKind kind = ControlKind::Label;

  // Texts and boxes: rectangle relative to the section's top left.
  Twips left = 0, top = 0, width = 0, height = 0;
  // Lines: the two end points relative to the section's top left.
  Twips x1 = 0, y1 = 0, x2 = 0, y2 = 0;

  // Caption of a label, value of a field; page numbers and counts ignore it.
  std::string text;
  Font font;
  Align align = Align::Left;
  bool wordWrap = false;
  Color foreColor = kBlack;
  Color backColor = kTransparent;
  // Stroke of a line, outline of a box, frame of a text (none by default).
  Pen pen;
  bool visible = true;

  bool isText() const {
    return kind != ControlKind::Line && kind != ControlKind::Box;
  }
};

}  // namespace reports
