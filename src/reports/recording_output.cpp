/*
 * Stands in for the desktop in tests, keeping copies of what is previewed, printed and opened.
 */
#include "reports/recording_output.h"

#include "reports/report.h"

namespace reports {

void RecordingOutput::preview(Report& report) {
  previewed.push_back(report.document());
  previewedTools = report.tools();
  // The document and tools are copied before the script runs.
  if (whilePreview) whilePreview(report);
}

bool RecordingOutput::print(const Document& document) {
  printed.push_back(document);
  return true;
}

bool RecordingOutput::openFile(const std::string& path) {
  opened.push_back(path);
  return openSucceeds;
}

}  // namespace reports
