/*
 * Fills the list windows' grids, either from a result held in memory or straight from a reader.
 * Along the way it numbers rows, paints the heading row and keeps totals as "#.00" text. Every
 * bulk fill runs under a GridBatch, so the grid repaints once at the end. The reader-based fills
 * use the first next() as the empty test and then bind through BindReader, which starts on that
 * already-read record. If anything throws once binding has begun, the grid is emptied to its
 * heading row before the error goes on.
 */
#include "forms/grid.h"

#include <functional>
#include <limits>
#include <string>

#include "data/value.h"

namespace forms {

namespace {

// With keepDefaultWidth (SetColumns) a width of 0 is skipped; SetHeadings passes false, so a 0 is
// written too. Columns past the grid's count are ignored, and headings go in only when row 0
// exists.
void WriteColumns(ui::FlexGrid& grid, const std::vector<Column>& columns, bool keepDefaultWidth, bool headings) {
  for (int c = 0; c < static_cast<int>(columns.size()) && c < grid.cols(); ++c) {
    if (!keepDefaultWidth || columns[c].width > 0) grid.setColWidth(c, columns[c].width);
    if (headings && grid.rows() > 0) grid.setTextMatrix(0, c, columns[c].heading);
  }
}

}  // namespace

void SetColumns(ui::FlexGrid& grid, const std::vector<Column>& columns, bool headings) {
  GridBatch batch(grid);
  grid.setCols(static_cast<int>(columns.size()));
  WriteColumns(grid, columns, true, headings);
}

void SetHeadings(ui::FlexGrid& grid, const std::vector<Column>& columns, int rows, ui::Colour colour) {
  GridBatch batch(grid);
  grid.clear();
  grid.setRows(rows);
  grid.setCols(static_cast<int>(columns.size()));
  WriteColumns(grid, columns, false, true);
  PaintHeadingRow(grid, colour);
}

void BindRows(ui::FlexGrid& grid, const data::Rows& rows) { grid.bindResult(rows); }

void NumberRows(ui::FlexGrid& grid) { grid.numberRows(); }

void ShowNumberedRows(ui::FlexGrid& grid, const data::Rows& rows, ui::Colour colour) {
  GridBatch batch(grid);
  BindRows(grid, rows);
  grid.setTextMatrix(0, 0, kNumberHeading);
  NumberRows(grid);
  PaintHeadingRow(grid, colour);
}

namespace {

// Binds the reader's rows, from the one it stands on, at most `limit` of
// them, each handed to `each`; `more` tells whether the reader had another
// after the last bound (it then stands on it).
int BindReader(ui::FlexGrid& grid, data::Reader& reader, int limit, bool& more, const EachRecord& each = {}) {
  const std::size_t fields = reader.names().size();
  bool first = true;
  int count = 0;
  more = false;
  grid.bindRecords(reader.names(), [&](auto&& cell) {
    // The first call uses the record the caller's next() already reached; each later call
    // advances. Example: limit 2 with 3 records binds two, then reads the third, sets more and
    // stops, leaving the reader on that unbound record.
    if (!first && !reader.next()) return false;
    first = false;
    if (count == limit) {
      more = true;
      return false;
    }
    for (std::size_t i = 0; i < fields; ++i) reader.text(static_cast<int>(i), cell(i));
    if (each) each(reader);
    ++count;
    return true;
  });
  return count;
}

// A grid with no rows counts as blank.
bool HeadingsBlank(const ui::FlexGrid& grid) {
  for (int c = 0; grid.rows() > 0 && c < grid.cols(); ++c)
    if (!value::Trim(grid.textMatrix(0, c)).empty()) return false;
  return true;
}

// An empty list shows its headings (the select's column names, "序号" first
// when numbered) and no blank row below them.
void ShowHeadingsOnly(ui::FlexGrid& grid, const std::vector<std::string>& names, bool numbered, ui::Colour colour) {
  GridBatch batch(grid);
  // The row source yields nothing, so only the heading row with the select's names is built.
  grid.bindRecords(names, [](auto&&) { return false; });
  if (numbered && grid.cols() > 0) grid.setTextMatrix(0, 0, kNumberHeading);
  // A numbered list paints from column 0 ("序号"); an unnumbered one from column 1.
  PaintHeadingRow(grid, colour, numbered ? 0 : 1);
}

}  // namespace

Shown ShowNumberedQueryUpTo(ui::FlexGrid& grid, data::DbConn& db, std::string_view sql, const data::Params& params,
                            int limit, ui::Colour colour, const EachRecord& each) {
  data::Reader reader = db.read(sql, params);
  // This next() both tests for rows and places the reader on the first record BindReader binds.
  if (!reader.next()) {
    // Headings a window wrote itself stay, with whatever rows it set.
    if (HeadingsBlank(grid)) ShowHeadingsOnly(grid, reader.names(), true, colour);
    return {};
  }
  Shown shown;
  try {
    {
      GridBatch batch(grid);
      shown.rows = BindReader(grid, reader, limit, shown.more, each);
      // Written after the bind, which fills row 0 with the column names.
      grid.setTextMatrix(0, 0, kNumberHeading);
      NumberRows(grid);
      PaintHeadingRow(grid, colour);
    }
    // The records past the limit still count in the totals.
    if (shown.more && each)
      for (bool record = true; record; record = reader.next()) each(reader);
  } catch (...) {
    EmptyGrid(grid);  // no part of a list that failed
    throw;
  }
  return shown;
}

int ShowNumberedQuery(ui::FlexGrid& grid, data::DbConn& db, std::string_view sql, const data::Params& params,
                      ui::Colour colour) {
  // INT_MAX as the limit binds the whole result.
  return ShowNumberedQueryUpTo(grid, db, sql, params, std::numeric_limits<int>::max(), colour).rows;
}

std::string OnlyFirstRowsNote(int rows) { return "（仅显示前" + std::to_string(rows) + "条）"; }

void NoteFirstRows(ui::Form& window, const Shown& shown) {
  std::string caption = window.caption();
  // The old note is cut off first, so repeated queries replace the note instead of stacking it.
  // Example: "X（仅显示前100000条）" becomes "X", and then gets the new note or none.
  const auto note = caption.rfind("（仅显示前");
  if (note != std::string::npos) caption.erase(note);
  window.setCaption(shown.more ? caption + OnlyFirstRowsNote(shown.rows) : caption);
}

bool ShowList(ui::FlexGrid& grid, const data::Rows& rows) {
  if (rows.empty()) {
    grid.clear();
    // A result without column info leaves the grid simply cleared.
    if (rows.columns) ShowHeadingsOnly(grid, rows.columns->names(), false, kHeadingColour);
    return false;
  }
  GridBatch batch(grid);
  BindRows(grid, rows);
  PaintHeadingRow(grid, kHeadingColour, 1);
  return true;
}

int FillGrid(ui::FlexGrid& grid, data::DbConn& db, std::string_view sql, const data::Params& params) {
  // The grid is cleared before the read, so a select that throws leaves no earlier list on show.
  grid.clear();
  data::Reader reader = db.read(sql, params);
  if (!reader.next()) {
    ShowHeadingsOnly(grid, reader.names(), false, kHeadingColour);
    return 0;
  }
  int count = 0;
  try {
    GridBatch batch(grid);
    bool more = false;
    count = BindReader(grid, reader, std::numeric_limits<int>::max(), more);
    PaintHeadingRow(grid, kHeadingColour, 1);
  } catch (...) {
    EmptyGrid(grid);  // no part of a list that failed
    throw;
  }
  // Row 0 becomes current once the batch has ended.
  grid.setRow(0);
  return count;
}

void EmptyGrid(ui::FlexGrid& grid) {
  grid.clear();
  // One row is kept, for the headings.
  grid.setRows(1);
}

void FillWhole(ui::FlexGrid& grid, const std::function<void()>& fill) {
  try {
    fill();
  } catch (...) {
    EmptyGrid(grid);
    throw;
  }
}

int AppendRow(ui::FlexGrid& grid) {
  grid.setRows(grid.rows() + 1);
  return grid.rows() - 1;
}

std::string AddToTotal(const std::string& total, const std::string& cell) {
  // Example: "12.50" and "3" give 12.5 + 3 = 15.5, formatted "15.50".
  return value::Format(value::Val(total) + value::Val(cell), "#.00");
}

double RunningTotal(const ui::FlexGrid& grid, int col) {
  double total = 0;
  for (int r = 1; r < grid.rows(); ++r)
    total = value::Val(value::Format(total + value::Val(grid.textMatrix(r, col)), "#.00"));
  return total;
}

void AppendTotal(ui::FlexGrid& grid, int labelCol, const std::string& label, int totalCol, double total) {
  const int r = AppendRow(grid);
  for (int c = 0; c < grid.cols(); ++c) grid.setTextMatrix(r, c, "");
  grid.setTextMatrix(r, labelCol, label);
  grid.setTextMatrix(r, totalCol, value::Format(total, "#.00"));
  grid.setCurrent(1, 0);
}

void EnterFirstCell(ui::FlexGrid& grid) {
  if (!grid.isShown() || !grid.isEnabled() || grid.rows() <= grid.fixedRows() || grid.cols() <= grid.fixedCols())
    return;
  grid.setCurrent(grid.fixedRows(), grid.fixedCols());
  grid.onClick();
}

}  // namespace forms
