/*
 * Prints the document held by frmKsj and exports it to a sheet. The page header carries fixed
 * headings, so fetchData starts at grid row 1. It maps six grid columns to fields through
 * kColumns. activate takes the window's grid and texts; reportStart applies the configured margins
 * and title offset from centimetre text. exportSheet writes every grid row and column, heading row
 * included, between the header texts and the total and sign-off rows.
 */
#include "printing/actSj.h"

#include <array>
#include <string>

#include "app/context.h"
#include "data/value.h"
#include "printing/source.h"
#include "ui/desktop.h"
#include "ui/flexgrid.h"

namespace printing {

namespace {

constexpr const char* kExportTool = "导出Excel表";
constexpr reports::Twips kRight = 11055;

// Printed field and the grid column it shows: 摘要 before 品名.
struct Column {
  const char* field;
  int col;
};
// Field6 under 序号 takes column 0, Field1 under 摘要 column 2, and Field2 under 品名 column 1; the rest
// keep their order.
constexpr std::array<Column, 6> kColumns{
    {{"Field6", 0}, {"Field1", 2}, {"Field2", 1}, {"Field3", 3}, {"Field4", 4}, {"Field5", 5}}};

// Settings hold centimetres as text, so Val reads the number before conversion.
reports::Twips cmToTwips(const std::string& cm) { return reports::cmToTwips(value::Val(cm)); }

}  // namespace

actSj::actSj(app::AppContext& ctx) : Report("actSj"), ctx_(ctx) {
  reports::Section& header = pageHeader();
  header.height = 1620;
  header.label("labTitle", 0, 0, 9355, 425).font = {"宋体", 15, true};
  defaultFont = {"宋体", 10.5};
  header.label("labPrint", 0, 567, 3969, 283);
  header.label("labListNumber", 5953, 567, 2693, 283);
  header.box("Shape3", 0, 850, kRight, 390);
  header.label("LabProvider", 80, 900, 5244, 284);
  header.line("Line15", 5528, 850, 5528, 1230);
  header.box("Shape4", 0, 1250, kRight, 425);
  header.label("Label27", 0, 1276, 992, 283, "序号");
  header.label("Label22", 992, 1276, 3685, 283, "摘要");
  header.label("Label23", 4819, 1276, 3118, 283, "品名");
  header.label("Label24", 7937, 1276, 992, 283, "数量");
  header.label("Label25", 9071, 1276, 992, 283, "单价");
  header.label("Label26", 10063, 1276, 850, 283, "金额");
  const char* headingRules[] = {"Line25", "Line16", "Line17", "Line18", "Line19"};
  const char* lineRules[] = {"Line21", "Line26", "Line22", "Line23", "Line24"};
  const reports::Twips ruleX[] = {992, 4677, 7937, 9071, 10063};
  // Heading and line dividers share ruleX, so the columns line up across bands.
  for (int k = 0; k < 5; ++k) header.line(headingRules[k], ruleX[k], 1276, ruleX[k], 1701);

  reports::Section& line = detail();
  line.height = 315;
  line.box("Shape5", 0, 0, kRight, 425);
  line.field("Field6", 0, 0, 850, 283);
  line.field("Field1", 992, 0, 3543, 283);
  line.field("Field2", 4677, 0, 3118, 283);
  line.field("Field3", 7937, 0, 992, 283);
  line.field("Field4", 9071, 0, 992, 283);
  line.field("Field5", 10063, 0, 850, 283);
  for (int k = 0; k < 5; ++k) line.line(lineRules[k], ruleX[k], 0, ruleX[k], 425);

  reports::Section& footer = reportFooter();
  footer.height = 705;
  footer.box("Shape2", 0, 0, kRight, 425);
  footer.label("Label21", 142, 0, 7937, 283);
  footer.label("Label15", 1134, 425, 1559, 284);
  footer.label("Label16", 3118, 425, 1417, 284, "业务:");
  footer.label("Label17", 5244, 425, 1559, 284, "保管(盖章):");
  footer.label("Label18", 7228, 425, 1418, 284, "复核(盖章):");
  footer.label("Label19", 9213, 425, 1417, 284, "记帐(盖章):");
}

void actSj::activate() {
  addTool(kExportTool);
  // Grid row 0 is skipped; the page header prints the headings.
  row_ = 1;
  ui::Form* source = ctx_.forms().has("frmKsj") ? &ctx_.forms().get("frmKsj") : nullptr;
  auto shown = [&](const char* name) { return source ? ControlText(*source, name) : std::string(); };
  grid_ = source ? LineGrid(*source) : nullptr;
  if (grid_ && grid_->cols() > 1) grid_->setCol(1);  // made current, not sorted

  control("labTitle").text = shown("txtTitle");
  control("LabProvider").text = "供货单位:" + shown("Combo1");
  control("labListNumber").text = shown("labBh");
  const ui::DateTime now = ctx_.desktop().now();
  control("labPrint").text = "打印日期:" + now.dateText() + " " + now.timeText();
  control("Label15").text = shown("labZdr");
  control("Label21").text = "本单合计:" + shown("txtHj");
}

void actSj::reportStart() {
  margins = {cmToTwips(ctx_.MarginLeft), cmToTwips(ctx_.MarginRight), cmToTwips(ctx_.MarginTop),
             cmToTwips(ctx_.MarginBottom)};
  control("labTitle").left = cmToTwips(ctx_.TitleLeft);
}

void actSj::fetchData(bool& eof) {
  // With no frmKsj window, grid_ stays null and the report ends at once.
  if (!grid_ || row_ > grid_->rows() - 1) {
    eof = true;
  } else {
    // Columns missing from the grid print empty.
    for (const Column& c : kColumns)
      control(c.field).text = c.col < grid_->cols() ? grid_->textMatrix(row_, c.col) : std::string();
  }
  ++row_;
}

reports::Sheet actSj::exportSheet() {
  reports::Sheet sheet;
  sheet.set(1, 5, control("labTitle").text);
  sheet.set(2, 1, control("labPrint").text);
  sheet.set(2, 5, control("labListNumber").text);
  // Without a grid, the total lands in row 3 and the sign-offs in row 4. With 6 rows, grid rows
  // fill sheet rows 3 to 8, the total goes to row 9 and the sign-offs to row 10.
  const int rows = grid_ ? grid_->rows() : 0;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < grid_->cols(); ++c) sheet.set(r + 3, c + 1, grid_->textMatrix(r, c));
  sheet.set(rows + 3, 2, control("Label21").text);
  const int signOff = rows + 4;
  sheet.set(signOff, 1, control("Label15").text);
  // The sign-off captions are written directly, not read from the labels; only the maker comes
  // from Label15.
  sheet.set(signOff, 3, "业务:");
  sheet.set(signOff, 5, "保管(盖章):");
  sheet.set(signOff, 7, "复核(盖章):");
  sheet.set(signOff, 9, "记帐(盖章):");
  return sheet;
}

void actSj::toolbarClick(const std::string& tool) {
  if (tool != kExportTool) return;
  openSheet(exportSheet());  // a failed export ends silently
}

}  // namespace printing
