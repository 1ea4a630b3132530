/*
 * Fills Dy2 and Dy4 through DyLayout's hooks. fillLine maps grid columns to Field1 to Field10,
 * lineAmount reads the printed amount back, and writeTotal puts each page's sum in capitals and
 * figures.
 */
#include "printing/formb.h"

#include "app/capital.h"
#include "app/context.h"
#include "data/value.h"

namespace printing {

void FormBLayout::addSignatures(reports::Section& footer) {
  footer.label("Label15", 0, 320, 2268, 284);
  footer.label("Label16", 2409, 320, 1701, 284, "送货:");
  footer.label("Label17", 4394, 320, 3118, 284, "验收人签字（盖章）：");
  footer.label("Label18", 7654, 320, 3259, 284, "收货人签字（盖章）：");
  footer.label("Label19", 0, 540, 6803, 283);
  footer.label("Label20", 6803, 540, 4252, 283, "（白：存根 红：收款 黄：随货、绿：仓库）");
}

void FormBLayout::fillHeader() {
  // A non-zero SystemMode gives 规格型号; zero gives 规格含量.
  control("Label7").text = ctx_.SystemMode != 0 ? "规格型号" : "规格含量";
  FillHeaderB(ctx_, *this, source_);
}

void FormBLayout::fillLine(int row) {
  // Field k takes grid column kColumns[k-1]: for example Field4 takes column 5 and Field8 takes
  // column 4. Column 6 never prints.
  static constexpr int kColumns[kLineFields] = {1, 2, 3, 5, 9, 10, 11, 4, 7, 8};
  // The goods number prints as typed: 00123 keeps its zeros.
  for (int k = 1; k <= kLineFields; ++k) control(fieldName(k)).text = source_.cell(row, kColumns[k - 1]);
  const std::string amount = source_.cell(row, 11);
  // Field7 first receives column 11 raw and is then replaced by that amount as "0.00". A blank
  // amount stays blank.
  control("Field7").text = value::Trim(amount).empty() ? std::string() : value::Format(value::Val(amount), "0.00");
}

void FormBLayout::clearLine() {
  for (int k = 1; k <= kLineFields; ++k) control(fieldName(k)).text.clear();
}

double FormBLayout::lineAmount() { return value::Val(control("Field7").text); }

void FormBLayout::writeTotal(double sum) {
  control("Field11").text = app::MoneyToChinese(sum);
  control("Field12").text = value::Format(sum, "#0.00");
}

}  // namespace printing
