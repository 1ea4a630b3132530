/*
 * Builds the controls of one band. Each adding method fills a Control and passes it to add. add
 * gives the control the report's current default font, turns off the frame pen for text controls
 * and registers the name with the report. Controls sit in a deque, so the references returned here
 * stay valid as more controls are added.
 */
#include "reports/section.h"

#include "reports/report.h"

namespace reports {

Section::Section(Report& report, std::string name, SectionKind kind)
    : report_(report), name_(std::move(name)), kind_(kind) {}

Control& Section::add(Control control) {
  // This overwrites any font already on the control, so a different font is set through the
  // returned reference afterwards.
  control.font = report_.defaultFont;
  if (control.isText()) control.pen.style = LineStyle::None;
  Control& added = controls_.emplace_back(std::move(control));
  // The report keeps a pointer to the stored control, so registration comes after emplace_back.
  report_.registerControl(added);
  return added;
}

namespace {

Control textOrBox(ControlKind kind, std::string name, Twips left, Twips top, Twips width, Twips height) {
  Control c;
  c.name = std::move(name);
  c.kind = kind;
  c.left = left;
  c.top = top;
  c.width = width;
  c.height = height;
  return c;
}

}  // namespace

Control& Section::label(std::string name, Twips left, Twips top, Twips width, Twips height, std::string text) {
  Control c = textOrBox(ControlKind::Label, std::move(name), left, top, width, height);
  c.text = std::move(text);
  return add(std::move(c));
}

Control& Section::field(std::string name, Twips left, Twips top, Twips width, Twips height) {
  return add(textOrBox(ControlKind::Field, std::move(name), left, top, width, height));
}

Control& Section::line(std::string name, Twips x1, Twips y1, Twips x2, Twips y2) {
  Control c;
  c.name = std::move(name);
  c.kind = ControlKind::Line;
  c.x1 = x1;
  c.y1 = y1;
  c.x2 = x2;
  c.y2 = y2;
  return add(std::move(c));
}

Control& Section::box(std::string name, Twips left, Twips top, Twips width, Twips height) {
  return add(textOrBox(ControlKind::Box, std::move(name), left, top, width, height));
}

Control& Section::pageNumber(std::string name, Twips left, Twips top, Twips width, Twips height) {
  return add(textOrBox(ControlKind::PageNumber, std::move(name), left, top, width, height));
}

Control& Section::pageCount(std::string name, Twips left, Twips top, Twips width, Twips height) {
  return add(textOrBox(ControlKind::PageCount, std::move(name), left, top, width, height));
}

// A section of height 0 still counts when a visible control is on it, for example a line at the
// band's top.
bool Section::empty() const {
  if (height > 0) return false;
  for (const Control& c : controls_)
    if (c.visible) return false;
  return true;
}

}  // namespace reports
