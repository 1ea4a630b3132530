/*
 * Keeps the grid model: a vector of rows, each holding its cell texts, an optional per-cell style
 * vector, a height and a data value, plus one Column record per column for width, alignment and
 * data. Every indexed accessor checks its arguments with checkRow and checkCol and throws
 * ui::Error outside the grid. Setters that change what is drawn report through gridChanged, which
 * sends nothing while Redraw is off. topRow_ and leftCol_ are clamped again whenever the sizes or
 * fixed counts change. Rows dropped by resizeRows wait in spare_ so that appendRow can reuse their
 * storage.
 */
#include "ui/flexgrid.h"

#include <algorithm>
#include <iterator>

namespace ui {

// Starts with two rows of cols_ cells, so the defaults of one fixed row and one fixed column leave
// cell (1,1) current.
FlexGrid::FlexGrid(Form* form, std::string name, int index) : Control(form, std::move(name), Kind::FlexGrid, index) {
  setBackColor(vbWindowBackground);
  setForeColor(vbWindowText);
  rows_.resize(2);
  for (auto& r : rows_) r.cells.resize(cols_);
  columns_.resize(cols_);
}

// reset() assigns a FlexGrid built this way; Event's copy assignment leaves the handlers as they
// were.
FlexGrid::FlexGrid() : FlexGrid(nullptr, "") {}

void FlexGrid::gridChanged(const char* property) {
  if (redraw_) changed(property);
}

void FlexGrid::resizeRows(std::size_t n) {
  if (n < rows_.size()) {
    // Moved, not destroyed, so the strings keep their capacity for a later grow or bind.
    spare_.insert(spare_.end(), std::make_move_iterator(rows_.begin() + n), std::make_move_iterator(rows_.end()));
    rows_.erase(rows_.begin() + n, rows_.end());
    return;
  }
  rows_.reserve(n);
  while (rows_.size() < n) appendRow();
}

std::vector<std::string>& FlexGrid::appendRow() {
  if (spare_.empty()) {
    std::vector<std::string>& cells = rows_.emplace_back().cells;
    cells.resize(cols_);
    return cells;
  }
  // A reused row still carries its old texts, height, data and styles, so emptyRow must run before
  // it is handed out.
  Row& r = rows_.emplace_back(std::move(spare_.back()));
  spare_.pop_back();
  emptyRow(r);
  return r.cells;
}

void FlexGrid::emptyRow(Row& r) const {
  r.height = -1;
  r.data = 0;
  // The column count may have changed since the row was set aside, so the row is resized to the
  // current cols_.
  r.cells.resize(cols_);
  for (auto& c : r.cells) c.clear();
  r.styles.reset();
}

const FlexGrid::Style* FlexGrid::styleOf(int r, int c) const {
  const auto& styles = rows_[r].styles;
  return styles ? &(*styles)[c] : nullptr;
}

FlexGrid::Style& FlexGrid::ownStyle(int r, int c) {
  auto& styles = rows_[r].styles;
  // Allocated on the first styled cell of a row with cols_ entries; setCols resizes it so that
  // index c stays valid.
  if (!styles) styles = std::make_unique<std::vector<Style>>(cols_);
  return (*styles)[c];
}

void FlexGrid::checkRow(int r) const {
  if (r < 0 || r >= rows()) throw Error("Subscript out of range: row " + std::to_string(r) + " of " + path());
}

void FlexGrid::checkCol(int c) const {
  if (c < 0 || c >= cols_) throw Error("Subscript out of range: column " + std::to_string(c) + " of " + path());
}

void FlexGrid::setRows(int n) {
  if (n < fixedRows_) throw Error("Invalid Row value");
  resizeRows(n);
  row_ = std::min(row_, n - 1);
  rowSel_ = std::min(rowSel_, n - 1);
  mouseRow_ = std::min(mouseRow_, n - 1);
  // Fewer rows can lower maxTopRow, so topRow_ is clamped again.
  topRow_ = std::clamp(topRow_, fixedRows_, maxTopRow());
  gridChanged("Rows");
}

void FlexGrid::setCols(int n) {
  if (n < fixedCols_) throw Error("Invalid Col value");
  cols_ = n;
  for (auto& r : rows_) {
    r.cells.resize(n);
    // Style vectors are resized together with the cells so that styleOf and ownStyle can index any
    // column.
    if (r.styles) r.styles->resize(n);
  }
  columns_.resize(n);
  col_ = std::min(col_, n - 1);
  colSel_ = std::min(colSel_, n - 1);
  mouseCol_ = std::min(mouseCol_, n - 1);
  leftCol_ = std::clamp(leftCol_, fixedCols_, std::max(fixedCols_, n - 1));
  gridChanged("Cols");
}

void FlexGrid::setFixedRows(int n) {
  if (n < 0 || n > rows()) throw Error("Invalid FixedRows value");
  fixedRows_ = n;
  // The current cell moves off the fixed rows only when a scrollable row exists to move to.
  if (row_ < n && n < rows()) row_ = rowSel_ = n;
  topRow_ = std::clamp(topRow_, fixedRows_, maxTopRow());
  gridChanged("FixedRows");
}

void FlexGrid::setFixedCols(int n) {
  if (n < 0 || n > cols_) throw Error("Invalid FixedCols value");
  fixedCols_ = n;
  if (col_ < n && n < cols_) col_ = colSel_ = n;
  leftCol_ = std::max(leftCol_, n);
  gridChanged("FixedCols");
}

const std::string& FlexGrid::textMatrix(int r, int c) const {
  checkCell(r, c);
  return rows_[r].cells[c];
}

void FlexGrid::setTextMatrix(int r, int c, const std::string& text) {
  checkCell(r, c);
  std::string& t = rows_[r].cells[c];
  // No notice when the text is unchanged.
  if (t == text) return;
  t = text;
  gridChanged("Text");
}

void FlexGrid::setCurrent(int r, int c) {
  checkCell(r, c);
  // Selecting the current cell again only collapses the selection and fires no events.
  if (r == row_ && c == col_) {
    rowSel_ = r;
    colSel_ = c;
    return;
  }
  // LeaveCell runs while the old cell is still current; the other events see the new one.
  onLeaveCell();
  row_ = rowSel_ = r;
  col_ = colSel_ = c;
  gridChanged("Row");
  onEnterCell();
  onRowColChange();
  onSelChange();
}

void FlexGrid::setRow(int r) {
  checkRow(r);
  setCurrent(r, col_);
}

void FlexGrid::setCol(int c) {
  checkCol(c);
  setCurrent(row_, c);
}

void FlexGrid::setRowSel(int r) {
  checkRow(r);
  rowSel_ = r;
  gridChanged("RowSel");
}

void FlexGrid::setColSel(int c) {
  checkCol(c);
  colSel_ = c;
  gridChanged("ColSel");
}

int FlexGrid::scrollHeight() const {
  int h = height();
  for (int r = 0; r < fixedRows_ && r < rows(); ++r) h -= rowHeight(r);
  return h;
}

// Walks back from the last row while the rows still fit. Example: height 1000 with one fixed row
// of 240 leaves 760; rows of 240 accumulate 240, 480 and 720, and 960 would not fit, so the top
// row is last-2.
int FlexGrid::maxTopRow() const {
  int last = rows() - 1;
  if (last < fixedRows_) return fixedRows_;
  // With no height yet, the last row can be the top row.
  if (height() <= 0) return last;
  int avail = scrollHeight();
  int t = last;
  int acc = rowHeight(t);
  while (t - 1 >= fixedRows_ && acc + rowHeight(t - 1) <= avail) acc += rowHeight(--t);
  return t;
}

void FlexGrid::setTopRow(int r) {
  checkRow(r);
  // The upper bound never falls below fixedRows_, so std::clamp always gets lo <= hi.
  int t = std::clamp(r, fixedRows_, std::max(fixedRows_, maxTopRow()));
  if (t == topRow_) return;
  topRow_ = t;
  gridChanged("TopRow");
  onScroll();
}

void FlexGrid::setLeftCol(int c) {
  checkCol(c);
  // Only the lower bound is applied; any column from fixedCols_ on may become leftCol_.
  int l = std::max(c, fixedCols_);
  if (l == leftCol_) return;
  leftCol_ = l;
  gridChanged("LeftCol");
  onScroll();
}

int FlexGrid::visibleRows() const {
  if (height() <= 0) return std::max(0, rows() - topRow_);
  int avail = scrollHeight();
  int n = 0;
  for (int r = topRow_; r < rows(); ++r) {
    avail -= rowHeight(r);
    // A row that fits only partly is not counted unless it is the first one. Example: avail 500
    // with rows of 240 counts 2.
    if (avail < 0 && n > 0) break;
    ++n;
  }
  return n;
}

bool FlexGrid::rowIsVisible(int r) const {
  // Fixed rows are always shown.
  return r < fixedRows_ || (r >= topRow_ && r < topRow_ + visibleRows());
}

void FlexGrid::showRow(int r) {
  checkRow(r);
  if (rowIsVisible(r)) return;
  // A row above the top row becomes the top row; a row below is placed as the last row shown,
  // using the same walk as maxTopRow.
  if (r < topRow_) {
    setTopRow(r);
    return;
  }
  int avail = scrollHeight();
  int t = r;
  int acc = rowHeight(t);
  while (t - 1 >= fixedRows_ && acc + rowHeight(t - 1) <= avail) acc += rowHeight(--t);
  setTopRow(t);
}

int FlexGrid::colWidth(int c) const {
  checkCol(c);
  // A stored width of -1, or any negative width, reads as kDefaultColWidth.
  return columns_[c].width < 0 ? kDefaultColWidth : columns_[c].width;
}

void FlexGrid::setColWidth(int c, int w) {
  checkCol(c);
  columns_[c].width = w;
  gridChanged("ColWidth");
}

int FlexGrid::rowHeight(int r) const {
  checkRow(r);
  return rows_[r].height < 0 ? kDefaultRowHeight : rows_[r].height;
}

void FlexGrid::setRowHeight(int r, int h) {
  checkRow(r);
  rows_[r].height = h;
  gridChanged("RowHeight");
}

int FlexGrid::colAlignment(int c) const {
  checkCol(c);
  return columns_[c].alignment;
}

void FlexGrid::setColAlignment(int c, int a) {
  checkCol(c);
  columns_[c].alignment = a;
  gridChanged("ColAlignment");
}

long FlexGrid::rowData(int r) const {
  checkRow(r);
  return rows_[r].data;
}

void FlexGrid::setRowData(int r, long v) {
  checkRow(r);
  // No gridChanged here, because row data is not drawn.
  rows_[r].data = v;
}

long FlexGrid::colData(int c) const {
  checkCol(c);
  return columns_[c].data;
}

void FlexGrid::setColData(int c, long v) {
  checkCol(c);
  columns_[c].data = v;
}

int FlexGrid::colPos(int c) const {
  checkCol(c);
  int x = 0;
  if (c < fixedCols_) {
    for (int i = 0; i < c; ++i) x += colWidth(i);
    return x;
  }
  for (int i = 0; i < fixedCols_; ++i) x += colWidth(i);
  // Columns left of leftCol_ get a negative offset. Example: one fixed column of 960, leftCol_ 3
  // and default widths give column 1 an offset of 960-1920 = -960.
  if (c >= leftCol_)
    for (int i = leftCol_; i < c; ++i) x += colWidth(i);
  else
    for (int i = c; i < leftCol_; ++i) x -= colWidth(i);
  return x;
}

int FlexGrid::rowPos(int r) const {
  checkRow(r);
  int y = 0;
  if (r < fixedRows_) {
    for (int i = 0; i < r; ++i) y += rowHeight(i);
    return y;
  }
  for (int i = 0; i < fixedRows_; ++i) y += rowHeight(i);
  if (r >= topRow_)
    for (int i = topRow_; i < r; ++i) y += rowHeight(i);
  else
    for (int i = r; i < topRow_; ++i) y -= rowHeight(i);
  return y;
}

Colour FlexGrid::cellBackColorAt(int r, int c) const {
  checkCell(r, c);
  const Style* own = styleOf(r, c);
  // A cell's own colour wins unless it is kNoCellColour; otherwise a cell in a fixed row or a
  // fixed column takes the fixed colour.
  if (own && own->back != kNoCellColour) return own->back;
  return r < fixedRows_ || c < fixedCols_ ? backColorFixed_ : backColor();
}

Colour FlexGrid::cellForeColorAt(int r, int c) const {
  checkCell(r, c);
  const Style* own = styleOf(r, c);
  if (own && own->fore != kNoCellColour) return own->fore;
  return r < fixedRows_ || c < fixedCols_ ? foreColorFixed_ : foreColor();
}

void FlexGrid::setCellBackColorAt(int r, int c, Colour colour) {
  checkCell(r, c);
  ownStyle(r, c).back = colour;
  gridChanged("CellBackColor");
}

void FlexGrid::setCellForeColorAt(int r, int c, Colour colour) {
  checkCell(r, c);
  ownStyle(r, c).fore = colour;
  gridChanged("CellForeColor");
}

bool FlexGrid::cellFontBold() const {
  const Style* own = styleOf(row_, col_);
  // Without a style of its own, the current cell reads as not bold.
  return own && own->bold;
}

void FlexGrid::setCellFontBold(bool b) {
  ownStyle(row_, col_).bold = b;
  gridChanged("CellFontBold");
}

void FlexGrid::setBackColorFixed(Colour c) {
  backColorFixed_ = c;
  gridChanged("BackColorFixed");
}

void FlexGrid::setForeColorFixed(Colour c) {
  foreColorFixed_ = c;
  gridChanged("ForeColorFixed");
}

void FlexGrid::setBackColorSel(Colour c) {
  backColorSel_ = c;
  gridChanged("BackColorSel");
}

void FlexGrid::setForeColorSel(Colour c) {
  foreColorSel_ = c;
  gridChanged("ForeColorSel");
}

void FlexGrid::setGridColor(Colour c) {
  gridColor_ = c;
  gridChanged("GridColor");
}

void FlexGrid::setBackColorBkg(Colour c) {
  backColorBkg_ = c;
  gridChanged("BackColorBkg");
}

void FlexGrid::setRedraw(bool v) {
  redraw_ = v;
  // Turning Redraw on sends one notice that covers every change made while it was off.
  if (v) changed("Redraw");
}

}  // namespace ui
