/*
 * Builds a layout's named sections and controls and hands the run's document to an Output. The
 * constructor creates the five fixed sections, and addGroup adds header and footer pairs,
 * outermost first. Lookups throw std::out_of_range for an unknown name, and a repeated section or
 * control name throws std::logic_error. show keeps output_ set only while the preview is open, so
 * openSheet works only from inside it.
 */
#include "reports/report.h"

#include <stdexcept>

#include "reports/output.h"
#include "reports/sheet.h"

namespace reports {

Report::Report(std::string name) : name_(std::move(name)) {
  // Sections live in a deque, so these pointers stay valid as groups add more sections later.
  reportHeader_ = &addSection("ReportHeader", SectionKind::ReportHeader);
  pageHeader_ = &addSection("PageHeader", SectionKind::PageHeader);
  detail_ = &addSection("Detail", SectionKind::Detail);
  pageFooter_ = &addSection("PageFooter", SectionKind::PageFooter);
  reportFooter_ = &addSection("ReportFooter", SectionKind::ReportFooter);
}

Report::~Report() = default;

Section& Report::addSection(std::string name, SectionKind kind) {
  // Names are unique across all sections, groups included, and a repeat throws before anything is
  // added.
  for (const Section& s : sections_)
    if (s.name() == name) throw std::logic_error("report " + name_ + ": section " + name + " twice");
  return sections_.emplace_back(*this, std::move(name), kind);
}

Section& Report::addGroup(std::string headerName, std::string footerName) {
  Section& header = addSection(std::move(headerName), SectionKind::GroupHeader);
  Section& footer = addSection(std::move(footerName), SectionKind::GroupFooter);
  groups_.push_back({&header, &footer});
  return header;
}

Section& Report::groupFooter(const Section& header) {
  for (const Group& g : groups_)
    if (g.header == &header) return *g.footer;
  throw std::out_of_range("report " + name_ + ": no group with header " + header.name());
}

Section& Report::section(std::string_view name) {
  for (Section& s : sections_)
    if (s.name() == name) return s;
  throw std::out_of_range("report " + name_ + ": no section " + std::string(name));
}

Control& Report::control(std::string_view name) {
  auto it = controls_.find(name);
  if (it == controls_.end()) throw std::out_of_range("report " + name_ + ": no control " + std::string(name));
  return *it->second;
}

bool Report::hasControl(std::string_view name) const { return controls_.find(name) != controls_.end(); }

void Report::registerControl(Control& control) {
  if (!controls_.emplace(control.name, &control).second)
    throw std::logic_error("report " + name_ + ": control " + control.name + " twice");
}

void Report::addTool(std::string caption) { tools_.push_back(std::move(caption)); }

void Report::show(Output& out) {
  output_ = &out;
  // output_ is cleared on the exception path too, so a failed run or preview leaves no pointer to
  // an Output that may be gone.
  try {
    run();
    out.preview(*this);
  } catch (...) {
    output_ = nullptr;
    throw;
  }
  output_ = nullptr;
}

bool Report::printOut(Output& out) {
  run();
  return out.print(document_);
}

bool Report::openSheet(const Sheet& sheet) {
  // Outside show(), output_ is null and this returns false without saving anything.
  return output_ != nullptr && openInSpreadsheet(sheet, *output_);
}

}  // namespace reports
