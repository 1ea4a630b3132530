// What a report needs of the desktop: installed printers, a modal preview,
// printing, and opening a file with the desktop's default program. The Qt
// front end implements it; tests use RecordingOutput.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace reports {

class Report;
struct Document;

class Output {
 public:
  virtual ~Output() = default;

  // Device names of the installed printers; empty when there are none or
  // the list cannot be read.
  virtual std::vector<std::string> printers() = 0;

  // Shows report.document() in a modal preview and returns when the user
  // closes it. Tool clicks go to report.clickTool.
  virtual void preview(Report& report) = 0;

  // Prints every page on document.printerName (empty: the default printer)
  // with its paper. False when nothing could be printed.
  virtual bool print(const Document& document) = 0;

  // Opens the file with the desktop's default program; false on failure.
  virtual bool openFile(const std::string& path) = 0;
};

// True when name equals one of the installed device names exactly (same
// letter case); false for an empty list.
bool printerInstalled(const std::vector<std::string>& installed, std::string_view name);

}  // namespace reports
