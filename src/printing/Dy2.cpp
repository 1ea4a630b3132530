/*
 * Lays out Dy2 on FormBLayout. The header holds the title, partner, print date, document number
 * and a ruled heading row. The detail line holds the base fields plus a small second field,
 * Field13. The footer holds the total in words and figures and the signatures. Its three overrides
 * run the base step and add only the factory heading text and Field13's text or its clearing.
 */
#include "printing/Dy2.h"

#include <string>

#include "app/context.h"
#include "data/value.h"

namespace printing {

namespace {

// Nine column rules in twips, drawn in both the heading row and each detail line and passed to
// FitFieldsToRules, so the headings and the fields divide at the same places.
constexpr reports::Twips kRules[] = {700, 2450, 3480, 3920, 4394, 5102, 5900, 9450, 10350};
}  // namespace

Dy2::Dy2(app::AppContext& ctx) : FormBLayout("Dy2", ctx, {6, true, 23, 6, {1050, 470, 1280}}) {
  margins = {250, 200, 150, 0};  // other paper: six lines to a 9.31 cm form
  reports::Section& header = pageHeader();
  header.height = 1140;
  header.label("labTitle", 3118, 0, 7937, 425).font = {"宋体", 14.25, true};
  header.label("LabProvider", 0, 425, 5528, 284);
  header.label("labPrint", 5528, 425, 3118, 284);
  header.label("labListNumber", 8646, 425, 2693, 284);
  header.box("Shape1", 0, 709, 11260, 425);
  header.label("Label5", 0, 709, 850, 283, "检索");
  header.label("Label6", 700, 709, 1700, 283, "产品名称");
  header.label("Label7", 2450, 709, 1134, 283);
  header.label("Label8", 3480, 709, 709, 283, "单位");
  header.label("Label9", 3920, 709, 708, 283, "数量");
  header.label("Label10", 4394, 709, 567, 283, "单价");
  header.label("Label11", 5102, 709, 709, 283, "金额");
  header.label("Label12", 5953, 709, 3260, 283);
  header.label("Label14", 9450, 709, 900, 283, "生产批号");
  header.label("Label13", 10350, 709, 900, 283, "有效期至");
  for (int k = 0; k < 9; ++k) header.line("Line" + std::to_string(k + 1), kRules[k], 709, kRules[k], 1134);

  reports::Section& line = detail();
  line.height = 495;
  line.box("Shape2", 0, 0, 11260, 480);
  const reports::Twips left[kLineFields] = {0, 700, 2450, 3480, 3920, 4394, 5102, 5900, 9450, 10350};
  const reports::Twips width[kLineFields] = {709, 1800, 1050, 426, 566, 708, 800, 3685, 890, 910};
  for (int k = 1; k <= kLineFields; ++k) {
    line.field(fieldName(k), left[k - 1], 0, width[k - 1], 283);
    fontFields.push_back(fieldName(k));
  }
  // Fields 5 to 7 sit under 数量, 单价 and 金额 (left 3920, 4394 and 5102) and are aligned right.
  for (int k : {5, 6, 7}) control(fieldName(k)).align = reports::Align::Right;
  // A second field, 9 pt, in the lower half of the line under field 8's column.
  line.field("Field13", 5900, 240, 3685, 240).font.size = 9;
  // The detail rules are Line11 to Line19, kept apart from the header's Line1 to Line9.
  for (int k = 0; k < 9; ++k) line.line("Line" + std::to_string(k + 11), kRules[k], 0, kRules[k], 480);
  FitFieldsToRules(line, kRules);

  reports::Section& footer = pageFooter();
  footer.height = 1005;
  footer.box("Shape3", 0, 0, 11260, 283);
  footer.label("Label21", 0, 0, 2268, 283, "本单合计(大写):").font.size = 12;
  footer.label("Field11", 1843, 0, 3685, 283).font.size = 12;
  footer.label("Label22", 5102, 0, 426, 283, "￥:").font.size = 12;
  footer.label("Field12", 5528, 0, 1842, 283).font.size = 12;
  addSignatures(footer);
}

void Dy2::fillHeader() {
  control("Label12").text = ctx_.SystemMode != 0 ? "生产厂家/注册证号" : "生产厂家/批准文号";
  FormBLayout::fillHeader();
}

void Dy2::fillLine(int row) {
  FormBLayout::fillLine(row);
  // Field13 shows the last 25 characters of the trimmed cell in column 6.
  control("Field13").text = value::Right(value::Trim(source_.cell(row, 6)), 25);
}

void Dy2::clearLine() {
  FormBLayout::clearLine();
  control("Field13").text.clear();
}

}  // namespace printing
