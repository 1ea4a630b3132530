// A band of a layout: report, page and group headers and footers, and the
// detail, each with its height, visibility, controls and events.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "reports/control.h"

namespace reports {

class Report;

enum class SectionKind { ReportHeader, PageHeader, GroupHeader, Detail, GroupFooter, PageFooter, ReportFooter };

// When the section forces a page break. Kept until a handler changes it, so
// a Format handler sets it for the record at hand and clears it after.
enum class NewPage { None, Before, After, BeforeAfter };

class Section {
 public:
  Section(Report& report, std::string name, SectionKind kind);
  Section(const Section&) = delete;
  Section& operator=(const Section&) = delete;

  const std::string& name() const { return name_; }
  SectionKind kind() const { return kind_; }

  Twips height = 0;
  bool visible = true;
  NewPage newPage = NewPage::None;

  // Raised each time the section is about to be laid out (it may still move
  // to the next page), then just before it is placed on its page.
  std::function<void()> onFormat;
  std::function<void()> onBeforePrint;

  // Group headers only: a new group starts when the key of a fetched record
  // differs from the key of the record before.
  std::function<std::string()> groupKey;

  // Add a control with the report's default font; the name must be unique
  // within the report (std::logic_error otherwise).
  Control& label(std::string name, Twips left, Twips top, Twips width, Twips height, std::string text = {});
  Control& field(std::string name, Twips left, Twips top, Twips width, Twips height);
  Control& line(std::string name, Twips x1, Twips y1, Twips x2, Twips y2);
  Control& box(std::string name, Twips left, Twips top, Twips width, Twips height);
  Control& pageNumber(std::string name, Twips left, Twips top, Twips width, Twips height);
  Control& pageCount(std::string name, Twips left, Twips top, Twips width, Twips height);

  std::deque<Control>& controls() { return controls_; }
  const std::deque<Control>& controls() const { return controls_; }

  // True when the section would put nothing on a page: no height and no
  // visible control.
  bool empty() const;

 private:
  Control& add(Control control);

  Report& report_;
  std::string name_;
  SectionKind kind_;
  std::deque<Control> controls_;  // a deque keeps references stable
};

}  // namespace reports
