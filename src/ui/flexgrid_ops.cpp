// Flex grid: clearing, adding and removing rows, sorting, binding, and the
// user's clicks and keys.
#include <algorithm>
#include <cstring>

#include "data/value.h"
#include "ui/flexgrid.h"

namespace ui {

// Empties every cell's text and resets each row's styles, but keeps the row and column counts; the
// clicked row is forgotten because its highlight would no longer mean anything.
void FlexGrid::clear() {
  for (auto& r : rows_) {
    for (auto& c : r.cells) c.clear();
    r.styles.reset();
  }
  clickedRow_ = -1;
  gridChanged("Clear");
}

// Splits text at tabs into cells from column 0; index -1 or rows() appends. For example, "a\tb\tc"
// in a 2-column grid fills "a" and "b" and drops "c", because the loop stops at cols_. "a" alone
// in a 3-column grid fills column 0, and the break leaves the other cells empty.
void FlexGrid::addItem(const std::string& text, int index) {
  if (index < -1 || index > rows()) throw Error("Subscript out of range");
  Row row;
  row.cells.resize(cols_);
  std::size_t from = 0;
  for (int c = 0; c < cols_; ++c) {
    std::size_t tab = text.find('\t', from);
    row.cells[c] = text.substr(from, tab == std::string::npos ? std::string::npos : tab - from);
    if (tab == std::string::npos) break;
    from = tab + 1;
  }
  if (index == -1) index = rows();
  rows_.insert(rows_.begin() + index, std::move(row));
  gridChanged("Rows");
}

// Fixed rows can't be removed, and at least one scrollable row must remain. After the erase, row
// indices that pointed past the new last row are pulled back onto it.
void FlexGrid::removeItem(int index) {
  checkRow(index);
  if (index < fixedRows_) throw Error("Cannot remove a fixed row");
  if (rows() - fixedRows_ == 1) throw Error("Cannot remove last non-fixed row");
  rows_.erase(rows_.begin() + index);
  clickedRow_ = -1;
  row_ = std::min(row_, rows() - 1);
  rowSel_ = std::min(rowSel_, rows() - 1);
  mouseRow_ = std::min(mouseRow_, rows() - 1);
  // std::clamp needs its low bound not above its high bound; taking the max with fixedRows_ keeps
  // that true when maxTopRow() falls below the fixed rows.
  topRow_ = std::clamp(topRow_, fixedRows_, std::max(fixedRows_, maxTopRow()));
  gridChanged("Rows");
}

namespace {

// Folds only ASCII A–Z, by adding 32, and compares bytes as unsigned, so bytes of 0x80 and up sort
// after ASCII. For example, "abc" against "ABD" compares 'c' (99) with 'd' (100) and returns -1.
// On a common prefix, the shorter string comes first.
int compareNoCase(const std::string& a, const std::string& b) {
  std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    int x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x >= 'A' && x <= 'Z') x += 32;
    if (y >= 'A' && y <= 'Z') y += 32;
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

// Compares two cell texts the way the sort setting asks (ascending sense).
int compareCells(const std::string& a, const std::string& b, int how) {
  // Always answers -1, 0 or 1 in ascending sense; setSort flips it for descending settings. In
  // generic descending order, numbers therefore come after other text. Any other value of how
  // falls to std::string::compare, where case matters.
  switch (how) {
    case flexSortGenericAscending:
    case flexSortGenericDescending: {
      bool na = value::IsNumeric(a), nb = value::IsNumeric(b);
      if (na && nb) {
        // Read whole: "1,234.00" is a thousand and more, not 1.
        double x = value::BoxNumber(a), y = value::BoxNumber(b);
        return x < y ? -1 : x > y ? 1 : 0;
      }
      if (na != nb) return na ? -1 : 1;  // numbers before other text
      return compareNoCase(a, b);
    }
    case flexSortNumericAscending:
    case flexSortNumericDescending: {
      double x = value::BoxNumber(a), y = value::BoxNumber(b);
      return x < y ? -1 : x > y ? 1 : 0;
    }
    case flexSortStringNoCaseAscending:
    case flexSortStringNoCaseDescending: return compareNoCase(a, b);
    default: {
      int r = a.compare(b);
      return r < 0 ? -1 : r > 0 ? 1 : 0;
    }
  }
}

}  // namespace

void FlexGrid::setSort(int how) {
  // The range is checked before the no-op cases, so a bad value throws even on a grid with too few
  // rows to sort.
  if (how < flexSortNone || how > flexSortStringDescending) throw Error("Invalid property value");
  if (how == flexSortNone || rows() - fixedRows_ < 2) return;
  // The sort key is every column from col_ to colSel_, in whichever order they were given; a later
  // column only breaks ties in the earlier ones.
  int c1 = std::min(col_, colSel_), c2 = std::max(col_, colSel_);
  // Even setting values are treated as descending and odd ones as ascending.
  bool descending = how % 2 == 0;
  // Fixed rows stay on top, and the stable sort keeps rows whose key columns are all equal in
  // their previous order.
  std::stable_sort(rows_.begin() + fixedRows_, rows_.end(), [&](const Row& a, const Row& b) {
    for (int c = c1; c <= c2; ++c) {
      int r = compareCells(a.cells[c], b.cells[c], how);
      if (r != 0) return descending ? r > 0 : r < 0;
    }
    // Equal rows return false in both directions, which keeps the comparator a strict weak
    // ordering as std::stable_sort requires.
    return false;
  });
  clickedRow_ = -1;
  gridChanged("Sort");
}

// Row 0 holds the headings and count data rows follow. Returns the first data column, which is
// fixedCols_.
std::size_t FlexGrid::prepareBind(const std::vector<std::string>& headings, std::size_t count) {
  const std::size_t first = bindHeadings(headings);
  // Rows and their cells are emptied in place, so that filling a big list
  // again costs no fresh allocations.
  resizeRows(1 + count);
  for (std::size_t r = 1; r < rows_.size(); ++r) emptyRow(rows_[r]);
  return first;
}

std::size_t FlexGrid::bindHeadings(const std::vector<std::string>& headings) {
  // The column count is set wholly from the headings, so data cells past the last heading have no
  // column to go into.
  cols_ = fixedCols_ + static_cast<int>(headings.size());
  columns_.resize(cols_);
  if (rows_.empty())
    appendRow();
  else
    emptyRow(rows_[0]);
  for (std::size_t i = 0; i < headings.size(); ++i) rows_[0].cells[fixedCols_ + i] = headings[i];
  return static_cast<std::size_t>(fixedCols_);
}

// Lets a caller fill rows one by one: past the end a fresh row is appended, otherwise row r is
// emptied and reused. Either way its cells are returned for writing.
std::vector<std::string>& FlexGrid::boundRow(std::size_t r) {
  if (r >= rows_.size()) return appendRow();
  emptyRow(rows_[r]);
  return rows_[r].cells;
}

void FlexGrid::finishBind() {
  const int first = 1;
  fixedRows_ = std::min(fixedRows_, rows());
  // The current row becomes the first row below the headings and the fixed rows, but never past
  // the last row. With fixedRows_ 1 and 5 rows it is row 1; with no data rows (rows() is 1) it is
  // row 0.
  row_ = rowSel_ = std::min(std::max(fixedRows_, first), rows() - 1);
  col_ = colSel_ = std::min(fixedCols_, cols_ - 1);
  topRow_ = fixedRows_;
  leftCol_ = fixedCols_;
  mouseRow_ = mouseCol_ = 0;
  clickedRow_ = -1;
  gridChanged("Data");
}

void FlexGrid::bind(const std::vector<std::string>& headings, const std::vector<std::vector<std::string>>& data) {
  const std::size_t first = prepareBind(headings, data.size());
  for (std::size_t r = 0; r < data.size(); ++r) {
    auto& cells = rows_[1 + r].cells;
    // Data cells beyond the grid's columns are dropped. A shorter data row leaves its remaining
    // cells empty, as prepareBind emptied them.
    for (std::size_t i = 0; i < data[r].size() && first + i < cells.size(); ++i) cells[first + i] = data[r][i];
  }
  finishBind();
}

// Redraw is switched off so that writing every number doesn't redraw each time. The previous
// setting is restored through setRedraw rather than by plain assignment.
void FlexGrid::numberRows() {
  const bool was = redraw_;
  redraw_ = false;
  // Column 0 of each row below row 0 gets its own index, so the first data row reads "1".
  for (int r = 1; r < rows(); ++r) setTextMatrix(r, 0, std::to_string(r));
  setRedraw(was);
}

// Colours row 0 from fromCol to the last column, with vbWindowBackground as the text colour over
// the given back colour.
void FlexGrid::paintHeadingRow(Colour back, int fromCol) {
  if (rows() < 1) return;
  for (int c = fromCol; c < cols_; ++c) {
    setCellBackColorAt(0, c, back);
    setCellForeColorAt(0, c, vbWindowBackground);
  }
}

void FlexGrid::clickCell(int r, int c) {
  checkCell(r, c);
  mouseRow_ = r;
  mouseCol_ = c;
  // Clicks on fixed cells record the mouse position and still raise Click, but they don't move the
  // current cell.
  const bool scrollable = r >= fixedRows_ && c >= fixedCols_;
  if (scrollable) {
    setCurrent(r, c);
    if (selectionMode_ == flexSelectionByRow) colSel_ = cols_ - 1;
  }
  // In clicked-row-only mode, the clicked row is r for a scrollable cell and -1 for a fixed one. A
  // change notice goes out only when that value actually changes.
  if (clickedOnly_ && clickedRow_ != (scrollable ? r : -1)) {
    clickedRow_ = scrollable ? r : -1;
    gridChanged("RowSel");
  }
  onClick();
}

void FlexGrid::setHighlightClickedRowOnly(bool v) {
  clickedOnly_ = v;
  clickedRow_ = -1;
  gridChanged("RowSel");
}

// Fixed and out-of-range cells are never highlighted. In clicked-row-only mode nothing is
// highlighted unless the current row is the clicked one. The selection is the rectangle between
// (row_, col_) and (rowSel_, colSel_), widened to every scrollable column in row mode or every
// scrollable row in column mode. For example, with row_ 3, rowSel_ 5 and col_ = colSel_ = 2 in
// free mode, rows 3–5 of column 2 are highlighted.
bool FlexGrid::highlighted(int r, int c) const {
  if (r < fixedRows_ || c < fixedCols_ || r >= rows() || c >= cols_) return false;
  if (clickedOnly_ && (clickedRow_ < 0 || row_ != clickedRow_)) return false;
  int r0 = std::min(row_, rowSel_), r1 = std::max(row_, rowSel_);
  int c0 = std::min(col_, colSel_), c1 = std::max(col_, colSel_);
  if (selectionMode_ == flexSelectionByRow) c0 = fixedCols_, c1 = cols_ - 1;
  if (selectionMode_ == flexSelectionByColumn) r0 = fixedRows_, r1 = rows() - 1;
  // A single cell shows only the focus rectangle.
  if (r0 == r1 && c0 == c1) return false;
  return r >= r0 && r <= r1 && c >= c0 && c <= c1;
}

// Keys do nothing when the grid has no scrollable row or column.
void FlexGrid::keyDownAction(int keyCode, int shift) {
  if (rows() <= fixedRows_ || cols_ <= fixedCols_) return;
  // Movement starts from the current cell pulled into the scrollable area. When the current row is
  // fixed, Up stays on the first scrollable row and Down lands on it, rather than skipping one.
  int r = std::max(row_, fixedRows_), c = std::max(col_, fixedCols_);
  // A page is one less than the visible rows, but at least 1. With 10 visible rows and 20 rows in
  // all, PageDown from row 3 goes to row 12.
  int page = std::max(1, visibleRows() - 1);
  switch (keyCode) {
    case Key::Up: r = std::max(fixedRows_, r - (row_ < fixedRows_ ? 0 : 1)); break;
    case Key::Down: r = row_ < fixedRows_ ? fixedRows_ : std::min(rows() - 1, r + 1); break;
    case Key::Left: c = std::max(fixedCols_, c - (col_ < fixedCols_ ? 0 : 1)); break;
    case Key::Right: c = col_ < fixedCols_ ? fixedCols_ : std::min(cols_ - 1, c + 1); break;
    case Key::Home:
      c = fixedCols_;
      if (shift & vbCtrlMask) r = fixedRows_;
      break;
    case Key::End:
      c = cols_ - 1;
      if (shift & vbCtrlMask) r = rows() - 1;
      break;
    case Key::PageDown: r = std::min(rows() - 1, r + page); break;
    case Key::PageUp: r = std::max(fixedRows_, r - page); break;
    // Unknown keys return here, so they neither move the current cell nor scroll.
    default: return;
  }
  setCurrent(r, c);
  showRow(r);
}

}  // namespace ui
