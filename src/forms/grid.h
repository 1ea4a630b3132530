// Grids of the list windows: columns set up by hand, rows bound from a select
// under their column names, "序号" numbering and running totals kept as text.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/db.h"
#include "forms/look.h"
#include "ui/ui.h"

namespace forms {

// Holds the grid's change notices back while it lives, for a bulk edit of
// many cells; the front end repaints once at the end. A grid the window had
// already turned off stays off.
class GridBatch {
 public:
  explicit GridBatch(ui::FlexGrid& grid) : grid_(grid), was_(grid.redraw()) { grid_.setRedraw(false); }
  ~GridBatch() { grid_.setRedraw(was_); }
  GridBatch(const GridBatch&) = delete;
  GridBatch& operator=(const GridBatch&) = delete;

 private:
  ui::FlexGrid& grid_;
  bool was_;
};

// A column of a grid set up by hand: heading and width in twips.
struct Column {
  const char* heading;
  int width;
};

inline constexpr const char* kNumberHeading = "序号";

// Sets the column count and widths (and, with headings, the heading texts)
// from the list, column 0 first; a width of 0 keeps the grid's default.
void SetColumns(ui::FlexGrid& grid, const std::vector<Column>& columns, bool headings);

// Clears the grid to `rows` rows (1: headings only) with these columns, every
// width set as listed, the headings written and painted in `colour`.
void SetHeadings(ui::FlexGrid& grid, const std::vector<Column>& columns, int rows,
                 ui::Colour colour = kHeadingColour);

// Binds the rows: row 0 takes the column names from the first column after
// the fixed ones, one record a row below; the first data cell becomes current
// without events. Cheap for big results: the grid's storage is reused and
// the front end repaints once.
void BindRows(ui::FlexGrid& grid, const data::Rows& rows);

// Numbers the grid's rows 1, 2, ... in column 0 (the heading row left alone).
void NumberRows(ui::FlexGrid& grid);

// BindRows, then "序号" and the row numbers in column 0 and the heading row
// painted in `colour`.
void ShowNumberedRows(ui::FlexGrid& grid, const data::Rows& rows, ui::Colour colour = kHeadingColour);

// ShowNumberedRows of a select read straight into the grid, row by row, with
// no copy of the result beside it. Without rows a grid with blank headings
// takes the select's, "序号" and nothing below them; one whose headings the
// window wrote is left as it is. Returns the number of records. Database
// errors are thrown, the grid emptied when rows were bound.
int ShowNumberedQuery(ui::FlexGrid& grid, data::DbConn& db, std::string_view sql, const data::Params& params = {},
                      ui::Colour colour = kHeadingColour);

// The most records a list of ledger lines binds: a year of a busy store's
// sales lines would hold more memory than a window may. A window that stops
// there says so with OnlyFirstRowsNote.
inline constexpr int kMaxListRows = 100000;

// What ShowNumberedQueryUpTo bound: the records, and whether the select had more.
struct Shown {
  int rows = 0;
  bool more = false;
};

// A record read, handed over for totals.
using EachRecord = std::function<void(const data::Reader&)>;

// ShowNumberedQuery binding at most `limit` records. Every record of the
// result, bound or past the limit, is handed to `each` in order, so totals
// kept by it cover the whole result.
Shown ShowNumberedQueryUpTo(ui::FlexGrid& grid, data::DbConn& db, std::string_view sql, const data::Params& params,
                            int limit, ui::Colour colour = kHeadingColour, const EachRecord& each = {});

// "（仅显示前N条）", added to a window's caption when its list stops at N records.
std::string OnlyFirstRowsNote(int rows);

// The window's caption with OnlyFirstRowsNote when `shown` stopped short,
// without it otherwise (a note of an earlier query taken away).
void NoteFirstRows(ui::Form& window, const Shown& shown);

// Clears the grid; without rows it shows the headings alone (false). With
// rows: BindRows and the headings painted from column 1 (true).
bool ShowList(ui::FlexGrid& grid, const data::Rows& rows);

// Clears the grid and runs the select. With rows: ShowList, then row 0 made
// current. Without: the headings painted alone, no row below them. Returns
// the number of records. Database errors are thrown, the grid then left empty.
int FillGrid(ui::FlexGrid& grid, data::DbConn& db, std::string_view sql, const data::Params& params = {});

// Enter in a document's last header box: the first line's first cell
// becomes current and the grid's Click runs, as a click on that cell would
// (the window's cell editor opens there). Nothing while the grid is
// disabled (a saved document) or has no line.
void EnterFirstCell(ui::FlexGrid& grid);

// Empties the grid: texts and colours cleared, only the heading row left.
void EmptyGrid(ui::FlexGrid& grid);

// Runs `fill`, which shows rows in the grid and reads more for them row by
// row; when it fails the grid is emptied before the failure goes on, so no
// part of a list whose reads failed stays on show.
void FillWhole(ui::FlexGrid& grid, const std::function<void()>& fill);

// Appends one empty row and returns its index.
int AppendRow(ui::FlexGrid& grid);

// A running "#.00" total kept as text: the leading number of the old text
// plus that of the cell (a blank or non-numeric cell counts as 0).
std::string AddToTotal(const std::string& total, const std::string& cell);

// Sum of a column's cells below the heading read as numbers, rounded by
// "#.00" after each row.
double RunningTotal(const ui::FlexGrid& grid, int col);

// Appends a blank row with label in labelCol and the total as "#.00" in
// totalCol, then makes row 1, column 0 current.
void AppendTotal(ui::FlexGrid& grid, int labelCol, const std::string& label, int totalCol, double total);

}  // namespace forms
