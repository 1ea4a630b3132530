/*
 * Shows one page of report.document() at a time in a scrolled ReportPageView, with toolbar actions
 * that turn pages, zoom, print and call the report's own tools. The view keeps a reference to the
 * document, so the report must outlive the dialog. Page and zoom changes go through ReportPreview,
 * which clamps them before the view redraws, and the page label is refreshed after each page
 * change.
 */
#include "qtui/report_preview.h"

#include <QAction>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "qtui/report_render.h"

namespace qtui {

ReportPageView::ReportPageView(const reports::Document& document, QWidget* parent)
    : QWidget(parent), document_(document) {
  setAutoFillBackground(false);
  resize(sizeHint());
}

// A twip is 1/1440 inch. At zoom 1 on a 96 dpi screen a twip is 96/1440 ≈ 0.067 px, so a page
// 11906 twips wide takes about 793 px.
double ReportPageView::scale() const { return zoom_ * logicalDpiX() / 1440.0; }

QSize ReportPageView::sizeHint() const {
  // The +1 keeps the pixel column and row that truncation would drop inside the widget.
  return QSize(static_cast<int>(document_.pageWidth() * scale()) + 1,
               static_cast<int>(document_.pageHeight() * scale()) + 1);
}

void ReportPageView::setPage(int index) {
  page_ = index;
  // No clamping happens here: an index outside the pages paints a blank white sheet.
  update();
}

void ReportPageView::setZoom(double zoom) {
  zoom_ = zoom;
  // The widget's size follows the zoom, so the scroll area's range changes with it. Calling update
  // alone would repaint at the old size.
  resize(sizeHint());
  updateGeometry();
  update();
}

void ReportPageView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  if (page_ >= 0 && page_ < static_cast<int>(document_.pages.size()))
    paintReportPage(painter, document_.pages[page_], scale());
}

ReportPreview::ReportPreview(reports::Report& report, QWidget* parent)
    : QDialog(parent), report_(report) {
  const reports::Document& doc = report.document();
  setWindowTitle(QString::fromStdString(doc.caption.empty() ? report.name() : doc.caption));
  setModal(true);

  toolbar_ = new QToolBar(this);
  // Adds a captioned action wired to slot. An empty key sequence leaves the action without a
  // shortcut.
  auto add = [this](const QString& caption, auto slot, QKeySequence key = {}) {
    QAction* a = toolbar_->addAction(caption);
    if (!key.isEmpty()) a->setShortcut(key);
    connect(a, &QAction::triggered, this, slot);
    return a;
  };
  add(QStringLiteral("打印"), [this] { print(); }, QKeySequence::Print);
  toolbar_->addSeparator();
  add(QStringLiteral("放大"), [this] { zoomIn(); }, QKeySequence::ZoomIn);
  add(QStringLiteral("缩小"), [this] { zoomOut(); }, QKeySequence::ZoomOut);
  toolbar_->addSeparator();
  add(QStringLiteral("首页"), [this] { showPage(0); }, QKeySequence(Qt::Key_Home));
  // Previous and next rely on the clamp in showPage: on the first page, Page Up asks for -1 and
  // stays on page 0.
  add(QStringLiteral("上一页"), [this] { showPage(page() - 1); }, QKeySequence(Qt::Key_PageUp));
  pageLabel_ = new QLabel(toolbar_);
  toolbar_->addWidget(pageLabel_);
  add(QStringLiteral("下一页"), [this] { showPage(page() + 1); }, QKeySequence(Qt::Key_PageDown));
  // The page count is read at click time, from the document as it stands then.
  add(QStringLiteral("末页"), [this] { showPage(static_cast<int>(report_.document().pages.size()) - 1); },
      QKeySequence(Qt::Key_End));
  if (!report.tools().empty()) toolbar_->addSeparator();
  for (const std::string& tool : report.tools()) {
    QAction* a = toolbar_->addAction(QString::fromStdString(tool));
    // The tool's name is captured by value, and the report decides what the click does.
    connect(a, &QAction::triggered, this, [this, tool] { report_.clickTool(tool); });
  }
  toolbar_->addSeparator();
  add(QStringLiteral("关闭"), [this] { accept(); });

  // The scroll area takes the view as its widget and becomes its parent.
  view_ = new ReportPageView(report.document());
  auto* scroll = new QScrollArea(this);
  scroll->setWidget(view_);
  scroll->setAlignment(Qt::AlignHCenter);
  scroll->setBackgroundRole(QPalette::Dark);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(toolbar_);
  layout->addWidget(scroll);
  resize(900, 700);
  updatePageLabel();
}

void ReportPreview::showPage(int index) {
  int last = static_cast<int>(report_.document().pages.size()) - 1;
  // max(last, 0) keeps the range valid for a document with no pages, where last is -1, so every
  // index then goes to 0.
  view_->setPage(std::clamp(index, 0, std::max(last, 0)));
  updatePageLabel();
}

// Starting from 1, zoomIn gives 1.25, 1.5625 and so on until it stops at 4; zoomOut stops at 0.25.
void ReportPreview::setZoom(double zoom) { view_->setZoom(std::clamp(zoom, 0.25, 4.0)); }

void ReportPreview::zoomIn() { setZoom(zoom() * 1.25); }

void ReportPreview::zoomOut() { setZoom(zoom() / 1.25); }

void ReportPreview::updatePageLabel() {
  // With no pages the label reads " 1 / 0 ".
  pageLabel_->setText(QStringLiteral(" %1 / %2 ").arg(page() + 1).arg(report_.document().pages.size()));
}

void ReportPreview::print() {
  const reports::Document& doc = report_.document();
  QPrinter printer(QPrinter::HighResolution);
  if (!doc.printerName.empty()) printer.setPrinterName(QString::fromStdString(doc.printerName));
  // The dialog is offered the document's paper, and printReport sets it again. A cancelled dialog
  // prints nothing.
  printer.setPageLayout(reportPageLayout(doc));
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() == QDialog::Accepted) printReport(doc, printer);
}

}  // namespace qtui
