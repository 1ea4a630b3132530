// The flex grid on screen: painted straight from the model (texts, fixed
// rows and columns, widths, heights, colours, selection and the current
// cell), so a grid of thousands of rows costs only the rows in view. The
// scroll bars stand for TopRow and LeftCol.
#pragma once

#include <QAbstractScrollArea>
#include <functional>
#include <vector>

#include "ui/flexgrid.h"

namespace qtui {

class GridWidget : public QAbstractScrollArea {
 public:
  GridWidget(ui::FlexGrid& grid, QWidget* parent);

  // The cell under a point of the viewport; false when there is none.
  bool cellAt(const QPoint& pos, int& row, int& col) const;
  // A cell's rectangle in the viewport; empty when it is not in view.
  QRect cellRect(int row, int col) const;
  // The model changed (property as notified; null for everything).
  void modelChanged(const char* property);
  // Fits the scroll bars to the model now (they follow lazily otherwise).
  void updateScrollBars();

  // The user moved a scroll bar to this TopRow / LeftCol.
  std::function<void(int topRow, int leftCol)> onScrolled;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  struct Span {
    int index, start, size;  // row or column, pixel offset, pixels
  };
  std::vector<Span> rowSpans() const;
  std::vector<Span> colSpans() const;
  void scheduleBars();

  ui::FlexGrid& g_;
  int settingBars_ = 0;
  bool barsDirty_ = true;
};

}  // namespace qtui
