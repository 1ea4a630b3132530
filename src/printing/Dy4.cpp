#include "printing/Dy4.h"

#include <string>

#include "app/capital.h"
#include "app/context.h"
#include "data/value.h"

namespace printing {

namespace {

constexpr int kLineFields = 10;
constexpr reports::Twips kWidth = 11250;
constexpr reports::Twips kRules[] = {750, 2835, 4110, 4677, 5386, 6136, 6945, 9213, 10205};
constexpr reports::Twips kLeft[kLineFields] = {0, 850, 2835, 4110, 4677, 5386, 6136, 6945, 9213, 10205};
constexpr reports::Twips kFieldWidth[kLineFields] = {709, 1985, 1275, 567, 709, 850, 809, 2268, 992, 992};

std::string fieldName(int k) { return "Field" + std::to_string(k); }

}  // namespace

Dy4::Dy4(app::AppContext& ctx) : DyLayout("Dy4", ctx, {6, true, 22, 6, {1050, 470, 1280}}) {
  margins = {250, 200, 150, 0};
  reports::Section& header = pageHeader();
  header.height = 1050;
  header.label("labTitle", 3118, 0, 7937, 425).font = {"宋体", 14.25, true};
  header.label("LabProvider", 0, 425, 4677, 284);
  header.label("labPrint", 4819, 425, 3118, 284);
  header.label("labListNumber", 8220, 425, 2835, 284);
  header.box("Shape1", 0, 705, kWidth, 375);
  const char* const headings[kLineFields] = {"检索", "产品名称", "", "单位", "数量", "单价", "金额", "生产厂家", "生产批号", "有效期至"};
  for (int k = 0; k < kLineFields; ++k) {
    const reports::Twips right = k + 1 < kLineFields ? kLeft[k + 1] : kWidth;
    header.label("Label" + std::to_string(k + 5), kLeft[k], 709, right - kLeft[k], 283, headings[k]);
  }
  for (int k = 0; k < 9; ++k) header.line("Line" + std::to_string(k + 1), kRules[k], 705, kRules[k], 1080);

  reports::Section& line = detail();
  line.height = 480;
  line.box("Shape2", 0, 0, kWidth, 480);
  for (int k = 1; k <= kLineFields; ++k) {
    line.field(fieldName(k), kLeft[k - 1], 100, kFieldWidth[k - 1], 283);
    fontFields.push_back(fieldName(k));
  }
  for (int k : {5, 6, 7}) control(fieldName(k)).align = reports::Align::Right;
  for (int k = 0; k < 9; ++k) line.line("Line" + std::to_string(k + 11), kRules[k], 0, kRules[k], 480);
  FitFieldsToRules(line, kRules);

  reports::Section& footer = pageFooter();
  footer.height = 1005;
  footer.box("Shape3", 0, 0, kWidth, 320);
  footer.label("Label21", 0, 0, 2551, 320, "本单合计金额（大写）:").font.size = 12;
  footer.label("Field11", 2693, 0, 3543, 320).font.size = 12;
  footer.label("Label22", 5811, 0, 426, 320, "￥:").font.size = 12;
  footer.label("Field12", 6236, 0, 3118, 320).font.size = 12;
  footer.label("Label15", 0, 320, 2268, 284);
  footer.label("Label16", 2409, 320, 1701, 284, "送货:");
  footer.label("Label17", 4394, 320, 3118, 284, "验收人签字（盖章）：");
  footer.label("Label18", 7654, 320, 3259, 284, "收货人签字（盖章）：");
  footer.label("Label19", 0, 540, 6803, 283);
  footer.label("Label20", 6803, 540, 4252, 283, "（白：存根 红：收款 黄：随货、绿：仓库）");
}

void Dy4::fillHeader() {
  control("Label7").text = ctx_.SystemMode != 0 ? "规格型号" : "规格含量";
  FillHeaderB(ctx_, *this, source_);
}

void Dy4::fillLine(int row) {
  static constexpr int kColumns[kLineFields] = {1, 2, 3, 5, 9, 10, 11, 4, 7, 8};
  // The goods number prints as typed.
  for (int k = 1; k <= kLineFields; ++k) control(fieldName(k)).text = source_.cell(row, kColumns[k - 1]);
  const std::string amount = source_.cell(row, 11);
  control("Field7").text = value::Trim(amount).empty() ? std::string() : value::Format(value::Val(amount), "0.00");
}

void Dy4::clearLine() {
  for (int k = 1; k <= kLineFields; ++k) control(fieldName(k)).text.clear();
}

double Dy4::lineAmount() { return value::Val(control("Field7").text); }

void Dy4::writeTotal(double sum) {
  control("Field11").text = app::MoneyToChinese(sum);
  control("Field12").text = value::Format(sum, "#0.00");
}

}  // namespace printing
