/*
 * Draws a FlexGrid model in a scroll area. Fixed rows and columns come first, then the scrolled
 * ones from TopRow and LeftCol until the viewport is full. rowSpans and colSpans turn twip sizes
 * into the pixel strips shared by painting, hit testing and cellRect. scheduleBars marks the bars
 * dirty and defers updateScrollBars to the event loop or the next paint. settingBars_ keeps the
 * bars' own value changes from reaching onScrolled.
 */
#include "qtui/grid_widget.h"

#include <QPainter>
#include <QScrollBar>
#include <QTimer>

#include "qtui/convert.h"

namespace qtui {
namespace {

// Pixels of a row height or column width; 0 hides it.
int sizePx(int twipsSize) { return twipsSize <= 0 ? 0 : std::max(1, px(twipsSize)); }

// The first index from which the last ones fill avail pixels (or first).
template <class SizeOf>
int lastStart(int first, int count, int avail, SizeOf sizeOf) {
  // Walks back from the end while sizes fit. With sizes 20, 20, 20 for rows 1..3 (first 1, count
  // 4) and avail 45, rows 3 and 2 fit (40 px). Adding row 1 would make 60, so start is 2.
  int start = count, used = 0;
  while (start > first) {
    int s = sizeOf(start - 1);
    if (used + s > avail) break;
    used += s;
    --start;
  }
  // Clamped to count-1 so the last item can always be scrolled to; with count 0 the result is
  // first.
  return std::max(first, std::min(start, count - 1));
}

Qt::Alignment cellAlignment(int flexAlign, const std::string& text) {
  Qt::Alignment v = Qt::AlignVCenter;
  // Values 0..8 give left, centre or right, each with top, centre or bottom; any other value
  // chooses by content.
  switch (flexAlign) {
    case 0: return Qt::AlignLeft | Qt::AlignTop;
    case 1: return Qt::AlignLeft | v;
    case 2: return Qt::AlignLeft | Qt::AlignBottom;
    case 3: return Qt::AlignHCenter | Qt::AlignTop;
    case 4: return Qt::AlignHCenter | v;
    case 5: return Qt::AlignHCenter | Qt::AlignBottom;
    case 6: return Qt::AlignRight | Qt::AlignTop;
    case 7: return Qt::AlignRight | v;
    case 8: return Qt::AlignRight | Qt::AlignBottom;
    default: break;
  }
  // General: numbers to the right, text to the left.
  bool number = !text.empty() && text.find_first_not_of("0123456789.-+ ") == std::string::npos &&
                text.find_first_of("0123456789") != std::string::npos;
  // "12.5" and "-3" go right; "-" alone has no digit and "1,000" has a comma, so both go left.
  return (number ? Qt::AlignRight : Qt::AlignLeft) | v;
}

}  // namespace

GridWidget::GridWidget(ui::FlexGrid& grid, QWidget* parent) : QAbstractScrollArea(parent), g_(grid) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

std::vector<GridWidget::Span> GridWidget::rowSpans() const {
  std::vector<Span> out;
  // Hidden rows yield no span and take no height. Scrolled rows stop once y reaches the viewport
  // height, so the last span may be partly visible.
  int h = viewport()->height(), y = 0;
  auto add = [&](int r) {
    int s = sizePx(g_.rowHeight(r));
    if (s > 0) out.push_back({r, y, s});
    y += s;
  };
  for (int r = 0; r < g_.fixedRows() && r < g_.rows(); ++r) add(r);
  // Scrolled rows start no earlier than the first non-fixed row, so a TopRow inside the fixed rows
  // never repeats them.
  for (int r = std::max(g_.topRow(), g_.fixedRows()); r < g_.rows() && y < h; ++r) add(r);
  return out;
}

std::vector<GridWidget::Span> GridWidget::colSpans() const {
  std::vector<Span> out;
  int w = viewport()->width(), x = 0;
  auto add = [&](int c) {
    int s = sizePx(g_.colWidth(c));
    if (s > 0) out.push_back({c, x, s});
    x += s;
  };
  for (int c = 0; c < g_.fixedCols() && c < g_.cols(); ++c) add(c);
  for (int c = std::max(g_.leftCol(), g_.fixedCols()); c < g_.cols() && x < w; ++c) add(c);
  return out;
}

bool GridWidget::cellAt(const QPoint& pos, int& row, int& col) const {
  row = col = -1;
  // Spans do not overlap, so at most one matches; a point past the drawn cells keeps -1.
  for (const Span& s : rowSpans())
    if (pos.y() >= s.start && pos.y() < s.start + s.size) row = s.index;
  for (const Span& s : colSpans())
    if (pos.x() >= s.start && pos.x() < s.start + s.size) col = s.index;
  return row >= 0 && col >= 0;
}

QRect GridWidget::cellRect(int row, int col) const {
  QRect r;
  for (const Span& s : rowSpans())
    if (s.index == row) r.setTop(s.start), r.setHeight(s.size);
  for (const Span& s : colSpans())
    if (s.index == col) r.setLeft(s.start), r.setWidth(s.size);
  // A cell outside the visible spans, or hidden, gives a null rect.
  return r.width() > 0 && r.height() > 0 ? r : QRect();
}

void GridWidget::modelChanged(const char* p) {
  // Text, cell colours, Row and selection leave sizes unchanged, so they only repaint. Any other
  // property, or a null name, also recomputes the bars.
  bool textOnly = p && (std::strcmp(p, "Text") == 0 || std::strcmp(p, "CellBackColor") == 0 ||
                        std::strcmp(p, "CellForeColor") == 0 || std::strcmp(p, "Row") == 0 ||
                        std::strcmp(p, "RowSel") == 0 || std::strcmp(p, "ColSel") == 0);
  if (!textOnly) scheduleBars();
  viewport()->update();
}

void GridWidget::scheduleBars() {
  // Several changes before the event loop runs lead to one update. If paintEvent runs it first,
  // the flag is cleared and the timer does nothing.
  if (barsDirty_) return;
  barsDirty_ = true;
  QTimer::singleShot(0, this, [this] {
    if (barsDirty_) updateScrollBars();
  });
}

void GridWidget::updateScrollBars() {
  barsDirty_ = false;
  ++settingBars_;
  int fixedH = 0, fixedW = 0;
  for (int r = 0; r < g_.fixedRows() && r < g_.rows(); ++r) fixedH += sizePx(g_.rowHeight(r));
  for (int c = 0; c < g_.fixedCols() && c < g_.cols(); ++c) fixedW += sizePx(g_.colWidth(c));
  // maxTop is the highest TopRow at which the rest still fills the viewport below the fixed rows.
  int maxTop = lastStart(g_.fixedRows(), g_.rows(), viewport()->height() - fixedH,
                         [this](int r) { return sizePx(g_.rowHeight(r)); });
  int maxLeft = lastStart(g_.fixedCols(), g_.cols(), viewport()->width() - fixedW,
                          [this](int c) { return sizePx(g_.colWidth(c)); });
  // The page step is the number of default-height rows that fit below the fixed rows, at least 1.
  int page = std::max(1, (viewport()->height() - fixedH) / std::max(1, sizePx(ui::FlexGrid::kDefaultRowHeight)));
  // The ranges start at the fixed counts, so bar values are TopRow and LeftCol directly.
  verticalScrollBar()->setRange(g_.fixedRows(), std::max(g_.fixedRows(), maxTop));
  verticalScrollBar()->setPageStep(page);
  verticalScrollBar()->setValue(g_.topRow());
  horizontalScrollBar()->setRange(g_.fixedCols(), std::max(g_.fixedCols(), maxLeft));
  horizontalScrollBar()->setPageStep(1);
  horizontalScrollBar()->setValue(g_.leftCol());
  --settingBars_;
}

void GridWidget::resizeEvent(QResizeEvent* e) {
  QAbstractScrollArea::resizeEvent(e);
  scheduleBars();
}

void GridWidget::scrollContentsBy(int, int) {
  viewport()->update();
  // Every scroll repaints, since drawing reads TopRow and LeftCol rather than shifting pixels.
  // Only user scrolling reaches onScrolled.
  if (settingBars_ || !onScrolled) return;
  onScrolled(verticalScrollBar()->value(), horizontalScrollBar()->value());
}

void GridWidget::paintEvent(QPaintEvent*) {
  // Paint pending bar updates first, so the bars match before drawing.
  if (barsDirty_) updateScrollBars();
  QPainter p(viewport());
  p.fillRect(viewport()->rect(), toQColor(g_.backColorBkg()));
  p.setFont(uiFont(g_.font()));
  auto rows = rowSpans();
  auto cols = colSpans();
  QColor gridLine = toQColor(g_.gridColor()), fixedLine(128, 128, 128);
  QColor selBack = toQColor(g_.backColorSel()), selFore = toQColor(g_.foreColorSel());
  for (const Span& rs : rows) {
    for (const Span& cs : cols) {
      int r = rs.index, c = cs.index;
      QRect cell(cs.start, rs.start, cs.size, rs.size);
      // A cell in a fixed row or column gets grey lines; other cells use GridColor.
      bool fixed = r < g_.fixedRows() || c < g_.fixedCols();
      bool selected = g_.highlighted(r, c);
      p.fillRect(cell, selected ? selBack : toQColor(g_.cellBackColorAt(r, c)));
      const std::string& text = g_.textMatrix(r, c);
      if (!text.empty()) {
        p.setPen(selected ? selFore : toQColor(g_.cellForeColorAt(r, c)));
        // Text is inset 3 px sideways and 1 px vertically and clipped to the cell, so long text
        // stays inside it.
        QRect inner = cell.adjusted(3, 1, -3, -1);
        p.save();
        p.setClipRect(cell);
        p.drawText(inner, static_cast<int>(cellAlignment(g_.colAlignment(c), text)) | Qt::TextSingleLine, qs(text));
        p.restore();
      }
      p.setPen(fixed ? fixedLine : gridLine);
      // Each cell draws only its right and bottom edges; its neighbours supply the left and top.
      p.drawLine(cell.topRight(), cell.bottomRight());
      p.drawLine(cell.bottomLeft(), cell.bottomRight());
    }
  }
  QRect cur = cellRect(g_.row(), g_.col());
  // The focus rectangle is drawn only for a visible, non-fixed current cell, shrunk 2 px at right
  // and bottom to sit inside the grid lines.
  if (!cur.isNull() && g_.row() >= g_.fixedRows() && g_.col() >= g_.fixedCols()) {
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(cur.adjusted(0, 0, -2, -2));
  }
}

}  // namespace qtui
