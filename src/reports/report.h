// A report layout: sections of controls, page setup, a printer, preview
// tools, and the events a layout handles. A layout derives from Report,
// builds its sections in its constructor and overrides the events it needs.
//
//   class actSample : public reports::Report {
//    public:
//     actSample() : Report("actSample") {
//       pageHeader().height = 765;
//       pageHeader().label("labTitle", 2409, 0, 7229, 425).font = {"楷体_GB2312", 12, true};
//       detail().height = 285;
//       detail().field("Field1", 0, 0, 1000, 283);
//     }
//    protected:
//     void fetchData(bool& eof) override { ... control("Field1").text = ...; }
//   };
#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "reports/control.h"
#include "reports/page.h"
#include "reports/paper.h"
#include "reports/section.h"

namespace reports {

class Output;
class Sheet;
class Runner;

class Report {
 public:
  explicit Report(std::string name);
  virtual ~Report();
  Report(const Report&) = delete;
  Report& operator=(const Report&) = delete;

  const std::string& name() const { return name_; }

  // Font given to controls added from now on (宋体 10.5 pt at first).
  Font defaultFont;
  Margins margins;
  Orientation orientation = Orientation::Portrait;
  // Design width of the sections, readable and settable at any time.
  Twips printWidth = 0;
  Printer& printer() { return printer_; }
  const Printer& printer() const { return printer_; }

  // The fixed sections, named ReportHeader, PageHeader, Detail, PageFooter,
  // ReportFooter; each starts with height 0 and no controls.
  Section& reportHeader() { return *reportHeader_; }
  Section& pageHeader() { return *pageHeader_; }
  Section& detail() { return *detail_; }
  Section& pageFooter() { return *pageFooter_; }
  Section& reportFooter() { return *reportFooter_; }

  // Adds a group inside the groups added before it; returns its header. The
  // header's groupKey decides where groups start.
  Section& addGroup(std::string headerName, std::string footerName);
  // Footer of the group with that header; std::out_of_range for another section.
  Section& groupFooter(const Section& header);

  // Section or control by name; std::out_of_range when there is none.
  Section& section(std::string_view name);
  Control& control(std::string_view name);
  bool hasControl(std::string_view name) const;

  // Tools the layout adds to the preview toolbar; cleared at each run.
  void addTool(std::string caption);
  const std::vector<std::string>& tools() const { return tools_; }
  // A click on a preview tool (added or standard): raises ToolbarClick.
  void clickTool(const std::string& caption) { toolbarClick(caption); }

  // Runs the layout: Initialize (first run only), Activate, ReportStart,
  // records and pages, ReportEnd. Returns the pages, kept until the next run.
  const Document& run();
  const Document& document() const { return document_; }

  // Runs the layout and shows it in out's modal preview; returns when the
  // preview is closed.
  void show(Output& out);
  // Runs the layout and prints it without a preview; false on failure.
  bool printOut(Output& out);

  // While the preview is open: the output showing it; otherwise nullptr.
  Output* output() const { return output_; }
  // Page being laid out while running (1-based); the last page afterwards.
  int pageNumber() const { return pageNumber_; }

  // Export for a preview tool: saves the sheet as a temporary workbook and
  // opens it with the desktop's default program. False when the preview is
  // not open or any step failed; callers stay silent.
  bool openSheet(const Sheet& sheet);

 protected:
  // Raised once, before the first run.
  virtual void initialize() {}
  // The preview opens (raised by every run, before ReportStart).
  virtual void activate() {}
  virtual void reportStart() {}
  virtual void reportEnd() {}
  virtual void pageStart() {}
  virtual void pageEnd() {}
  // Asked once per detail record: fill the controls and leave eof false, or
  // set eof to end the data. The default delivers no record.
  virtual void fetchData(bool& eof) { eof = true; }
  virtual void toolbarClick(const std::string& tool) {}

 private:
  friend class Section;
  friend class Runner;

  struct Group {
    Section* header;
    Section* footer;
  };

  Section& addSection(std::string name, SectionKind kind);
  void registerControl(Control& control);

  std::string name_;
  Printer printer_;
  std::deque<Section> sections_;
  Section* reportHeader_;
  Section* pageHeader_;
  Section* detail_;
  Section* pageFooter_;
  Section* reportFooter_;
  std::vector<Group> groups_;  // outermost first
  std::map<std::string, Control*, std::less<>> controls_;
  std::vector<std::string> tools_;
  Document document_;
  Output* output_ = nullptr;
  int pageNumber_ = 0;
  bool initialized_ = false;
};

}  // namespace reports
