// The flex grid of every list and document window: cells of text with
// colours, fixed heading rows and columns, the current cell, scrolling,
// sorting and binding from a query result.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/control.h"

namespace ui {

enum SortSetting {
  flexSortNone = 0,
  flexSortGenericAscending = 1,   // numbers as numbers (before texts), other text as text
  flexSortGenericDescending = 2,
  flexSortNumericAscending = 3,   // by the leading number of the text
  flexSortNumericDescending = 4,
  flexSortStringNoCaseAscending = 5,
  flexSortStringNoCaseDescending = 6,
  flexSortStringAscending = 7,
  flexSortStringDescending = 8
};

enum GridSelectionMode { flexSelectionFree = 0, flexSelectionByRow = 1, flexSelectionByColumn = 2 };

// Colour of a cell that has none of its own.
inline constexpr Colour kNoCellColour = 0xFFFFFFFFu;

class FlexGrid : public Control {
 public:
  FlexGrid(Form* form, std::string name, int index = -1);
  FlexGrid();

  // Size. New rows and columns are empty; fewer drop the rest. ui::Error for
  // fewer rows (columns) than fixed ones.
  int rows() const { return static_cast<int>(rows_.size()); }
  void setRows(int n);
  int cols() const { return cols_; }
  void setCols(int n);
  int fixedRows() const { return fixedRows_; }
  void setFixedRows(int n);  // ui::Error above rows()
  int fixedCols() const { return fixedCols_; }
  void setFixedCols(int n);

  // Cell texts; ui::Error outside the grid.
  const std::string& textMatrix(int row, int col) const;
  void setTextMatrix(int row, int col, const std::string& text);
  // The current cell's text.
  const std::string& text() const { return textMatrix(row_, col_); }
  void setText(const std::string& t) { setTextMatrix(row_, col_, t); }

  // The current cell. Setting it to another cell fires LeaveCell, EnterCell,
  // RowColChange and SelChange, and collapses the selection onto it; it does
  // not scroll. A fixed row or column may be made current by code.
  int row() const { return row_; }
  void setRow(int r);
  int col() const { return col_; }
  void setCol(int c);
  void setCurrent(int r, int c);
  // The other corner of the selection (sorting uses Col..ColSel).
  int rowSel() const { return rowSel_; }
  void setRowSel(int r);
  int colSel() const { return colSel_; }
  void setColSel(int c);
  // The first scrollable row (column) shown; Scroll fires when it changes.
  // Clamped so that the last rows fill the grid.
  int topRow() const { return topRow_; }
  void setTopRow(int r);
  int leftCol() const { return leftCol_; }
  void setLeftCol(int c);
  // The cell under the last click.
  int mouseRow() const { return mouseRow_; }
  int mouseCol() const { return mouseCol_; }

  // Sizes in twips; a width of 0 hides the column.
  int colWidth(int col) const;
  void setColWidth(int col, int width);  // -1: the default width
  int rowHeight(int row) const;
  void setRowHeight(int row, int height);
  int colAlignment(int col) const;  // flexAlign 0..9 (9 general)
  void setColAlignment(int col, int alignment);
  long rowData(int row) const;
  void setRowData(int row, long v);
  long colData(int col) const;
  void setColData(int col, long v);

  // Offsets of a column's left edge and a row's top edge from the grid's,
  // after scrolling (negative for a row scrolled out above).
  int colPos(int col) const;
  int rowPos(int row) const;
  // Position and size of the current cell.
  int cellLeft() const { return colPos(col_); }
  int cellTop() const { return rowPos(row_); }
  int cellWidth() const { return colWidth(col_); }
  int cellHeight() const { return rowHeight(row_); }
  // Rows shown from TopRow (all rows while the grid has no height).
  int visibleRows() const;
  bool rowIsVisible(int row) const;
  // Scrolls (firing Scroll) so that the row is shown.
  void showRow(int row);

  // Colours of the current cell; kNoCellColour reads as the grid's colour.
  Colour cellBackColor() const { return cellBackColorAt(row_, col_); }
  void setCellBackColor(Colour c) { setCellBackColorAt(row_, col_, c); }
  Colour cellForeColor() const { return cellForeColorAt(row_, col_); }
  void setCellForeColor(Colour c) { setCellForeColorAt(row_, col_, c); }
  // Colours of any cell as drawn: its own, else the grid's (fixed or not).
  Colour cellBackColorAt(int row, int col) const;
  Colour cellForeColorAt(int row, int col) const;
  void setCellBackColorAt(int row, int col, Colour c);
  void setCellForeColorAt(int row, int col, Colour c);
  bool cellFontBold() const;
  void setCellFontBold(bool b);
  Colour backColorFixed() const { return backColorFixed_; }
  void setBackColorFixed(Colour c);
  Colour foreColorFixed() const { return foreColorFixed_; }
  void setForeColorFixed(Colour c);
  Colour backColorSel() const { return backColorSel_; }
  void setBackColorSel(Colour c);
  Colour foreColorSel() const { return foreColorSel_; }
  void setForeColorSel(Colour c);
  Colour gridColor() const { return gridColor_; }
  void setGridColor(Colour c);
  Colour backColorBkg() const { return backColorBkg_; }
  void setBackColorBkg(Colour c);
  GridSelectionMode selectionMode() const { return selectionMode_; }
  void setSelectionMode(GridSelectionMode m) { selectionMode_ = m; }
  // For lists whose window remembers the row of the last click: the
  // selection is drawn only on the row picked by a click on one of its
  // cells, and only while it is still the current row; a current row set by
  // code or moved by keys, a new fill, Clear or a sort show none.
  bool highlightClickedRowOnly() const { return clickedOnly_; }
  void setHighlightClickedRowOnly(bool v);
  // The cell is drawn in the selection colours (BackColorSel, ForeColorSel):
  // a scrollable cell inside a selection of more than one cell.
  bool highlighted(int row, int col) const;
  // Off: no change notices to a front end until it is turned on again.
  bool redraw() const { return redraw_; }
  void setRedraw(bool v);

  // Empties every cell's text and colours; rows, columns and sizes stay.
  void clear();
  // Adds a row at index (-1: at the end) whose cells from column 0 take the
  // tab-separated parts of text. ui::Error for an index beyond Rows.
  void addItem(const std::string& text, int index = -1);
  // Removes a row; ui::Error for a fixed row, a row outside the grid or the
  // last row that is not fixed.
  void removeItem(int index);
  // Sorts the rows below the fixed ones by the columns Col..ColSel.
  void setSort(int how);
  // Binds a query result: row 0 takes the headings from column FixedCols on,
  // each record a row below; column widths stay; the first data cell becomes
  // current without events.
  void bind(const std::vector<std::string>& headings, const std::vector<std::vector<std::string>>& data);
  // The same for `count` records whose texts come from cell(record, field),
  // field < headings.size(); the row storage is reused and the front end is
  // told once.
  template <class CellText>
  void bindCells(const std::vector<std::string>& headings, std::size_t count, CellText&& cell);
  // Binds a whole query result (data::Rows: column names, then records read
  // by field index) the same way.
  template <class Result>
  void bindResult(const Result& rows) {
    bindCells(rows.columns->names(), rows.size(),
              [&rows](std::size_t r, std::size_t c) -> const std::string& { return rows[r].at(c); });
  }
  // The same for records read one at a time: next(cell) fills the next
  // record, each field's text through cell(field) (a std::string& to write,
  // field < headings.size()), and returns false when there is none. Nothing
  // is counted or kept beforehand; the row storage is reused.
  template <class NextRecord>
  void bindRecords(const std::vector<std::string>& headings, NextRecord&& next);
  // Numbers the rows below the heading 1, 2, ... in column 0; the front end
  // is told once.
  void numberRows();
  // Paints the heading row from column fromCol on: `back` behind the text,
  // the window-background colour for the text. Nothing without rows.
  void paintHeadingRow(Colour back, int fromCol = 0);

  Event<> onEnterCell;
  Event<> onLeaveCell;
  Event<> onRowColChange;
  Event<> onSelChange;
  Event<> onScroll;

  // The user clicks a cell: a scrollable cell becomes current (a fixed cell
  // leaves the current cell as it is), then Click. ui::Error outside the grid.
  void clickCell(int row, int col);

  bool focusable() const override { return true; }
  void keyDownAction(int keyCode, int shift) override;
  void clickAction() override { onClick(); }
  void reset() override { *this = FlexGrid(); }

  static constexpr int kDefaultColWidth = 960;
  static constexpr int kDefaultRowHeight = 240;

 private:
  // What a cell was given beside its text: rare, so kept out of the row's
  // texts, which are all a bound list holds.
  struct Style {
    Colour back = kNoCellColour;
    Colour fore = kNoCellColour;
    bool bold = false;
  };
  struct Row {
    std::vector<std::string> cells;
    std::unique_ptr<std::vector<Style>> styles;  // one per cell, once a cell of the row has one
    int height = -1;
    long data = 0;
  };
  struct Column {
    int width = -1;
    int alignment = 9;
    long data = 0;
  };
  // Sizes the grid for a bind of `count` records and writes the headings;
  // returns the first bound column.
  std::size_t prepareBind(const std::vector<std::string>& headings, std::size_t count);
  // Only the columns and the heading row of a bind; the rows below stay
  // until boundRow reaches them. Returns the first bound column.
  std::size_t bindHeadings(const std::vector<std::string>& headings);
  // Row r emptied for a bind, the grid growing by one row when r is past it.
  std::vector<std::string>& boundRow(std::size_t r);
  // Sets the row count; dropped rows are kept aside and come back emptied
  // (their cells' storage reused) when the grid grows again.
  void resizeRows(std::size_t n);
  // Appends an empty row of cols() cells, a kept-aside one when there is.
  std::vector<std::string>& appendRow();
  // No height or data of its own, cols() empty cells.
  void emptyRow(Row& r) const;
  // A cell's style; null when it has none.
  const Style* styleOf(int r, int c) const;
  // A cell's style to change, made for the row when it has none.
  Style& ownStyle(int r, int c);
  void finishBind();
  void checkRow(int r) const;
  void checkCol(int c) const;
  void checkCell(int r, int c) const { checkRow(r), checkCol(c); }
  int maxTopRow() const;
  int scrollHeight() const;
  void gridChanged(const char* property);

  std::vector<Row> rows_;
  std::vector<Row> spare_;
  std::vector<Column> columns_;
  int cols_ = 2;
  int fixedRows_ = 1, fixedCols_ = 1;
  int row_ = 1, col_ = 1, rowSel_ = 1, colSel_ = 1;
  int topRow_ = 1, leftCol_ = 1;
  int mouseRow_ = 0, mouseCol_ = 0;
  Colour backColorFixed_ = vbButtonFace, foreColorFixed_ = vbButtonText;
  Colour backColorSel_ = vbHighlight, foreColorSel_ = vbHighlightText;
  Colour gridColor_ = 0xC0C0C0, backColorBkg_ = vbApplicationWorkspace;
  GridSelectionMode selectionMode_ = flexSelectionFree;
  bool redraw_ = true;
  bool clickedOnly_ = false;
  int clickedRow_ = -1;  // the row the last click picked, -1 for none
};

template <class CellText>
void FlexGrid::bindCells(const std::vector<std::string>& headings, std::size_t count, CellText&& cell) {
  const std::size_t first = prepareBind(headings, count);
  for (std::size_t r = 0; r < count; ++r) {
    auto& cells = rows_[1 + r].cells;
    for (std::size_t i = 0; i < headings.size(); ++i) cells[first + i] = cell(r, i);
  }
  finishBind();
}

template <class NextRecord>
void FlexGrid::bindRecords(const std::vector<std::string>& headings, NextRecord&& next) {
  const std::size_t first = bindHeadings(headings);
  // The rows are reused where they stand; what is left below the last
  // record is dropped at the end.
  std::size_t r = 1;
  try {
    for (;; ++r) {
      std::vector<std::string>& cells = boundRow(r);
      if (!next([&cells, first](std::size_t field) -> std::string& { return cells[first + field]; })) break;
    }
  } catch (...) {
    resizeRows(r);
    finishBind();
    throw;
  }
  resizeRows(r);
  finishBind();
}

}  // namespace ui
