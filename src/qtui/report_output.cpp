/*
 * Implements the desktop side of report output: it lists installed printer names, runs the preview
 * dialog modally, prints a finished document and hands exported files to the desktop. preview
 * returns only once the dialog is closed.
 */
#include "qtui/report_output.h"

#include <QDesktopServices>
#include <QMessageBox>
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
  // An empty printerName keeps the default printer. When the printer is not valid, nothing is
  // drawn and false is returned.
  if (!printer.isValid()) return false;
  return printReport(document, printer);
}

bool ReportOutput::openFile(const std::string& path) {
  const QString file = QString::fromStdString(path);
  // When an opener is set, it replaces the desktop entirely. A test can then say whether the file
  // opened without anything being launched.
  bool opened = opener ? opener(file) : QDesktopServices::openUrl(QUrl::fromLocalFile(file));
  if (opened) return true;
  // Nothing here opens it: the user is told where the saved file is.
  QMessageBox box(QMessageBox::Information, QStringLiteral("提示"),
                  QStringLiteral("文件已保存到：\n%1\n本机没有能打开它的程序。").arg(file), QMessageBox::NoButton,
                  parent_);
  // Plain text shows the path as written, and making it selectable lets the user copy it.
  box.setTextFormat(Qt::PlainText);
  box.setTextInteractionFlags(Qt::TextSelectableByMouse);
  box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
  box.exec();
  return false;
}

}  // namespace qtui
