/*
 * Prints the bound stock document in the A4 layout and exports it to a sheet. The constructor lays
 * out the header, an eleven-field framed line and the footer. activate adds the export tool, binds
 * the document, fills the header through FillHeaderA, and sets the maker, salesman and total
 * texts. reportStart applies the configured margins, title offset and font size. fetchData prints
 * the source rows from 0, so the heading row comes out first; exportSheet rebuilds the same
 * content as cells for toolbarClick.
 */
#include "printing/actPurchaseCard.h"

#include <string>

#include "app/capital.h"
#include "app/context.h"
#include "data/value.h"

namespace printing {

namespace {

constexpr int kFields = 11;
constexpr reports::Twips kRight = 11055;
constexpr reports::Twips kLineHeight = 500;

std::string fieldName(int k) { return "Field" + std::to_string(k); }

}  // namespace

actPurchaseCard::actPurchaseCard(app::AppContext& ctx) : Report("actPurchaseCard"), ctx_(ctx) {
  reports::Section& header = pageHeader();
  header.height = 1215;
  header.label("labTitle", 0, 0, 9355, 425).font = {"宋体", 15, true};
  header.label("Label23", 0, 567, 4394, 283);
  header.label("labPrint", 4394, 567, 3968, 283);
  header.label("labListNumber", 8362, 567, 2693, 283);
  header.box("Shape3", 0, 850, kRight, 390);
  header.label("LabProvider", 80, 900, 5244, 284);
  header.line("Line15", 5528, 850, 5528, 1230);
  header.label("Label22", 5528, 900, 5385, 284, "附加说明:");

  // Frames 490 apart and 500 high: neighbours share their borders.
  reports::Section& line = detail();
  line.height = 490;
  line.box("Shape4", 0, 0, kRight, kLineHeight);
  const reports::Twips left[kFields] = {0, 750, 2468, 3650, 5400, 5700, 7450, 8250, 9050, 9638, 10255};
  const reports::Twips width[kFields] = {750, 1730, 1200, 1740, 300, 1780, 800, 800, 600, 600, 800};
  for (int k = 1; k <= kFields; ++k) line.field(fieldName(k), left[k - 1], 10, width[k - 1], 283);
  // Figures to the right.
  for (int k = 9; k <= kFields; ++k) control(fieldName(k)).align = reports::Align::Right;
  // Ten dividers, one between each pair of neighbouring fields. 8250 comes last in the list but
  // lands between Field7 and Field8.
  const reports::Twips rules[] = {750, 2468, 3650, 5400, 5700, 7450, 9050, 9638, 10255, 8250};
  for (int k = 1; k <= 10; ++k) line.line("Line" + std::to_string(k), rules[k - 1], 0, rules[k - 1], kLineHeight);

  reports::Section& footer = reportFooter();
  footer.height = 720;
  footer.box("Shape2", 0, 0, kRight, 425);
  footer.label("Label21", 142, 0, 7937, 283);
  footer.label("Label15", 1134, 425, 1559, 284);
  footer.label("Label16", 3118, 425, 1417, 284);
  footer.label("Label17", 5244, 425, 1559, 284, "保管(盖章):");
  footer.label("Label18", 7228, 425, 1418, 284, "复核(盖章):");
  footer.label("Label19", 9213, 425, 1417, 284, "记帐(盖章):");
  printWidth = 11070;
}

void actPurchaseCard::activate() {
  addTool("导出Excel表");
  source_ = BindDocument(ctx_);
  row_ = 0;  // the heading row prints first, as the column headings
  FillHeaderA(ctx_, *this, source_);
  control("Label15").text = "制单:" + source_.text("labMakeList");
  control("Label16").text = "业务员:" + source_.text("comStockUpMan");
  const std::string total = source_.text("txtTotalPayMoney");
  // The total shows once in Chinese capitals through MoneyToChinese and once in figures through
  // AmountText.
  control("Label21").text =
      "本单合计:" + app::MoneyToChinese(value::Val(total)) + "(￥" + AmountText(total) + ")";
}

void actPurchaseCard::reportStart() {
  margins.left = CmToTwips(ctx_.MarginLeft);
  margins.right = CmToTwips(ctx_.MarginRight);
  margins.bottom = CmToTwips(ctx_.MarginBottom);
  margins.top = CmToTwips(ctx_.MarginTop);
  control("labTitle").left = CmToTwips(ctx_.TitleLeft);
  fontSize_ = FontPoints(ctx_.FontSize, 10.5);
  // fontSize_ is also the size fetchData starts from when it shrinks each line's fields to fit.
  for (int k = 1; k <= kFields; ++k) control(fieldName(k)).font.size = fontSize_;
}

void actPurchaseCard::fetchData(bool& eof) {
  if (row_ > source_.rows() - 1) {
    eof = true;
    return;
  }
  // Cells print as they stand: a goods number keeps its leading zeros.
  for (int k = 1; k <= 10; ++k) control(fieldName(k)).text = source_.cell(row_, k);
  // Only the amount column is formatted; the other ten print the cell text unchanged.
  control("Field11").text = AmountText(source_.cell(row_, 11));
  for (int k = 1; k <= kFields; ++k) {
    reports::Control& field = control(fieldName(k));
    field.font.size = FittingSize(field.text, field.width, fontSize_);
  }
  ++row_;
}

reports::Sheet actPurchaseCard::exportSheet() {
  reports::Sheet sheet;
  auto& self = *this;
  sheet.set(1, 5, self.control("labTitle").text);
  sheet.set(2, 1, self.control("Label23").text);
  sheet.set(2, 5, self.control("labPrint").text);
  sheet.set(2, 9, self.control("labListNumber").text);
  // Rows match fetchData's, heading row included. With 5 rows the cells fill sheet rows 3 to 7,
  // the total goes to row 8 and the signatures to row 9.
  const int rows = source_.rows();
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c <= 13; ++c) sheet.set(r + 3, c + 1, source_.cell(r, c));
  sheet.set(rows + 3, 2, self.control("Label21").text);
  sheet.set(rows + 4, 2, self.control("Label15").text);
  sheet.set(rows + 4, 4, self.control("Label16").text);
  sheet.set(rows + 4, 6, self.control("Label17").text);
  sheet.set(rows + 4, 8, self.control("Label18").text);
  sheet.set(rows + 4, 10, self.control("Label19").text);
  return sheet;
}

void actPurchaseCard::toolbarClick(const std::string& tool) {
  if (tool == "导出Excel表") openSheet(exportSheet());  // a failed export ends silently
}

}  // namespace printing
