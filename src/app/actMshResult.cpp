/*
 * Prints a list window's grid as a report. The constructor lays out the header labels and twelve
 * detail fields. activate finds the grid named by GridPrintSource, resets the row counter, fills
 * the header texts and places the fields. The report engine then calls fetchData once per detail
 * row until eof. The export tool builds a worksheet from the header controls and every grid cell.
 * grid_ is set only in activate, so printing and exporting depend on it having run.
 */
#include "app/actMshResult.h"

#include <string>

#include "app/context.h"
#include "app/gridprint.h"
#include "ui/desktop.h"
#include "ui/flexgrid.h"

namespace app {

namespace {

constexpr int kPrintedCols = 12;
constexpr reports::Twips kColumnGap = 50;
constexpr const char* kExportTool = "导出Excel表";

std::string fieldName(int k) { return "Field" + std::to_string(k); }

}  // namespace

actMshResult::actMshResult(AppContext& ctx) : Report("actMshResult"), ctx_(ctx) {
  printWidth = 11880;

  reports::Section& header = pageHeader();
  header.height = 765;
  reports::Control& title = header.label("labTitle", 2409, 0, 7229, 425);
  title.font = {"楷体_GB2312", 12, true};
  title.align = reports::Align::Center;
  header.line("Line2", 1559, 283, 10630, 283);
  defaultFont = {"宋体", 10.5};
  header.label("labPrint", 0, 425, 2693, 284);
  header.label("labAccount", 2693, 425, 5102, 284);
  header.label("labTreasurerPeriod", 7795, 425, 2693, 284);
  header.line("Line1", 0, 709, 11197, 709);

  defaultFont = {"宋体", 9};
  detail().height = 285;
  // Fields start with zero left and width; placeFields sets their real positions once the grid is
  // known.
  for (int k = 1; k <= kPrintedCols; ++k) detail().field(fieldName(k), 0, 0, 0, 283);

  pageFooter().height = 30;
}

void actMshResult::activate() {
  addTool(kExportTool);
  grid_ = GridOfSource(ctx_, ctx_.GridPrintSource);
  // Printing starts at grid row 0, so the grid's first row is printed as the first detail row.
  row_ = 0;

  control("labTreasurerPeriod").text = "会计期间:" + ctx_.CurPeriod;
  reports::Control& account = control("labAccount");
  account.visible = !ctx_.GridPrintTime.empty();
  account.text = account.visible ? "统计时间：" + ctx_.GridPrintTime : std::string();
  control("labTitle").text = ctx_.CompanyName + ctx_.PrintTitle;
  control("labPrint").text = "打印日期:" + ctx_.desktop().today();
  placeFields();
}

// Columns sit side by side at the grid's widths, 50 twips apart; nothing
// scales them to the page.
void actMshResult::placeFields() {
  reports::Twips left = 0;
  for (int k = 1; k <= kPrintedCols; ++k) {
    reports::Control& field = control(fieldName(k));
    // Columns 1 and 2 are always printed; a grid too narrow for them (which
    // no list window has) leaves them off rather than reading past it.
    field.visible = grid_ && k <= grid_->cols() - 1;
    if (!field.visible) continue;
    // left accumulates widths plus the gap. With columns 1000 and 1500 twips wide, field 1 sits at
    // 0, field 2 at 1050, and the next at 2600.
    field.left = left;
    field.width = grid_->colWidth(k);
    left += field.width + kColumnGap;
  }
}

void actMshResult::reportStart() { margins = {250, 250, 1200, 500}; }

void actMshResult::fetchData(bool& eof) {
  // With rows() = 3, the calls fill rows 0, 1 and 2, and the fourth call sets eof; row_ still
  // advances.
  if (!grid_ || row_ > grid_->rows() - 1) {
    eof = true;
  } else {
    // The k < cols() bound keeps a narrow grid from being read past its last column.
    for (int k = 1; k <= kPrintedCols && k < grid_->cols(); ++k)
      control(fieldName(k)).text = grid_->textMatrix(row_, k);
  }
  ++row_;
}

reports::Sheet actMshResult::exportSheet() {
  reports::Sheet sheet;
  sheet.set(1, 5, control("labTitle").text);
  sheet.set(2, 1, control("labPrint").text);
  // The statistics time is exported only when the page shows it.
  if (control("labAccount").visible) sheet.set(2, 5, control("labAccount").text);
  sheet.set(2, 9, control("labTreasurerPeriod").text);
  if (grid_) {
    // Column 0 is exported too, though the printout starts at column 1.
    for (int r = 0; r < grid_->rows(); ++r)
      for (int c = 0; c < grid_->cols(); ++c) sheet.set(r + 3, c + 1, grid_->textMatrix(r, c));
  }
  return sheet;
}

void actMshResult::toolbarClick(const std::string& tool) {
  if (tool != kExportTool) return;
  openSheet(exportSheet());  // a failed export ends silently
}

}  // namespace app
