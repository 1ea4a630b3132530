#include "printing/Dy2.h"

#include <string>

#include "app/capital.h"
#include "app/context.h"
#include "data/value.h"

namespace printing {

namespace {

constexpr reports::Twips kRules[] = {700, 2450, 3480, 3920, 4394, 5102, 5900, 9450, 10350};
constexpr int kLineFields = 10;

std::string fieldName(int k) { return "Field" + std::to_string(k); }

}  // namespace

Dy2::Dy2(app::AppContext& ctx) : DyLayout("Dy2", ctx, {6, true, 23, 6, {1050, 470, 1280}}) {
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
  for (int k : {5, 6, 7}) control(fieldName(k)).align = reports::Align::Right;
  line.field("Field13", 5900, 240, 3685, 240).font.size = 9;
  for (int k = 0; k < 9; ++k) line.line("Line" + std::to_string(k + 11), kRules[k], 0, kRules[k], 480);
  FitFieldsToRules(line, kRules);

  reports::Section& footer = pageFooter();
  footer.height = 1005;
  footer.box("Shape3", 0, 0, 11260, 283);
  footer.label("Label21", 0, 0, 2268, 283, "本单合计(大写):").font.size = 12;
  footer.label("Field11", 1843, 0, 3685, 283).font.size = 12;
  footer.label("Label22", 5102, 0, 426, 283, "￥:").font.size = 12;
  footer.label("Field12", 5528, 0, 1842, 283).font.size = 12;
  footer.label("Label15", 0, 320, 2268, 284);
  footer.label("Label16", 2409, 320, 1701, 284, "送货:");
  footer.label("Label17", 4394, 320, 3118, 284, "验收人签字（盖章）：");
  footer.label("Label18", 7654, 320, 3259, 284, "收货人签字（盖章）：");
  footer.label("Label19", 0, 540, 6803, 283);
  footer.label("Label20", 6803, 540, 4252, 283, "（白：存根 红：收款 黄：随货、绿：仓库）");
}

void Dy2::fillHeader() {
  const bool goods = ctx_.SystemMode != 0;
  control("Label12").text = goods ? "生产厂家/注册证号" : "生产厂家/批准文号";
  control("Label7").text = goods ? "规格型号" : "规格含量";
  FillHeaderB(ctx_, *this, source_);
}

void Dy2::fillLine(int row) {
  static constexpr int kColumns[kLineFields] = {1, 2, 3, 5, 9, 10, 11, 4, 7, 8};
  // The goods number prints as typed: 00123 keeps its zeros.
  for (int k = 1; k <= kLineFields; ++k) control(fieldName(k)).text = source_.cell(row, kColumns[k - 1]);
  const std::string amount = source_.cell(row, 11);
  control("Field7").text = value::Trim(amount).empty() ? std::string() : value::Format(value::Val(amount), "0.00");
  control("Field13").text = value::Right(value::Trim(source_.cell(row, 6)), 25);
}

void Dy2::clearLine() {
  for (int k = 1; k <= kLineFields; ++k) control(fieldName(k)).text.clear();
  control("Field13").text.clear();
}

double Dy2::lineAmount() { return value::Val(control("Field7").text); }

void Dy2::writeTotal(double sum) {
  control("Field11").text = app::MoneyToChinese(sum);
  control("Field12").text = value::Format(sum, "#0.00");
}

}  // namespace printing
