// The desktop side of reports: installed printers, the modal preview,
// printing and opening exported files.
#pragma once

#include "reports/output.h"

class QWidget;

namespace qtui {

class ReportOutput : public reports::Output {
 public:
  explicit ReportOutput(QWidget* parent = nullptr) : parent_(parent) {}

  std::vector<std::string> printers() override;
  void preview(reports::Report& report) override;
  bool print(const reports::Document& document) override;
  bool openFile(const std::string& path) override;

 private:
  QWidget* parent_;
};

}  // namespace qtui
