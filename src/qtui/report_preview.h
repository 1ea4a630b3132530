// The modal print preview of a report: its pages, zoom, page turning,
// printing, and the tools the layout added to the toolbar.
#pragma once

#include <QDialog>
#include <QWidget>

#include "reports/report.h"

class QLabel;
class QToolBar;

namespace qtui {

// One page of a document, drawn at a zoom factor (1 is the paper's size).
class ReportPageView : public QWidget {
  Q_OBJECT
 public:
  explicit ReportPageView(const reports::Document& document, QWidget* parent = nullptr);
  void setPage(int index);
  void setZoom(double zoom);
  int page() const { return page_; }
  double zoom() const { return zoom_; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  double scale() const;  // screen pixels per twip
  const reports::Document& document_;
  int page_ = 0;
  double zoom_ = 1.0;
};

class ReportPreview : public QDialog {
  Q_OBJECT
 public:
  // Shows report.document(), which must have been run.
  explicit ReportPreview(reports::Report& report, QWidget* parent = nullptr);

  int page() const { return view_->page(); }  // 0-based
  double zoom() const { return view_->zoom(); }
  QToolBar* toolbar() const { return toolbar_; }

  void showPage(int index);  // clamped to the pages there are
  void setZoom(double zoom);  // clamped to 0.25 .. 4
  void zoomIn();
  void zoomOut();
  // Asks for a printer (the layout's chosen one offered) and prints.
  void print();

 private:
  void updatePageLabel();

  reports::Report& report_;
  ReportPageView* view_;
  QToolBar* toolbar_;
  QLabel* pageLabel_;
};

}  // namespace qtui
