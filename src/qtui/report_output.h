// The desktop side of reports: installed printers, the modal preview,
// printing and opening exported files.
#pragma once

#include <QString>
#include <functional>

#include "reports/output.h"

class QWidget;

namespace qtui {

class ReportOutput : public reports::Output {
 public:
  explicit ReportOutput(QWidget* parent = nullptr) : parent_(parent) {}

  std::vector<std::string> printers() override;
  void preview(reports::Report& report) override;
  bool print(const reports::Document& document) override;
  // Hands the saved file to the desktop's program for it; when nothing
  // opens it, a message says where the file was saved and false is returned.
  bool openFile(const std::string& path) override;

  // How a file is handed to the desktop (tests put their own).
  std::function<bool(const QString& path)> opener;

 private:
  QWidget* parent_;
};

}  // namespace qtui
