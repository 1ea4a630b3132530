#include "qtui/report_output.h"

#include <QDesktopServices>
#include <QPrinter>
#include <QPrinterInfo>
#include <QUrl>

#include "qtui/report_preview.h"
#include "qtui/report_render.h"

namespace qtui {

std::vector<std::string> ReportOutput::printers() {
  std::vector<std::string> names;
  for (const QString& name : QPrinterInfo::availablePrinterNames()) names.push_back(name.toStdString());
  return names;
}

void ReportOutput::preview(reports::Report& report) {
  ReportPreview dialog(report, parent_);
  dialog.exec();
}

bool ReportOutput::print(const reports::Document& document) {
  QPrinter printer(QPrinter::HighResolution);
  if (!document.printerName.empty()) printer.setPrinterName(QString::fromStdString(document.printerName));
  if (!printer.isValid()) return false;
  return printReport(document, printer);
}

bool ReportOutput::openFile(const std::string& path) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

}  // namespace qtui
