// An Output for tests: answers a given printer list and records what was
// previewed, printed and opened. A script may act inside the preview.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "reports/output.h"
#include "reports/page.h"

namespace reports {

class RecordingOutput : public Output {
 public:
  std::vector<std::string> installed;        // what printers() answers
  std::function<void(Report&)> whilePreview;  // runs inside preview(), e.g. clickTool
  bool openSucceeds = true;

  std::vector<Document> previewed;
  std::vector<std::string> previewedTools;  // tools offered by the last preview
  std::vector<Document> printed;
  std::vector<std::string> opened;  // files, in order

  std::vector<std::string> printers() override { return installed; }
  void preview(Report& report) override;
  bool print(const Document& document) override;
  bool openFile(const std::string& path) override;
};

}  // namespace reports
