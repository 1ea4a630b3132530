/*
 * Prints a full-width document, six lines to a page, with page number and page count, a page
 * subtotal, and the settled total in figures and words. activate binds the document and fills the
 * title, partner, address, phone and footer texts, telling the purchase side from the sales side.
 * reportStart sets the margins, the title position and the base font size. fetchData fills one
 * detail per document row, looking up each goods number's dosage form in frug, then prints blank
 * lines until the last page holds six, then ends.
 */
#include "printing/Dy8.h"

#include <algorithm>
#include <string>

#include "app/capital.h"
#include "app/context.h"
#include "app/listmode.h"
#include "data/value.h"
#include "ui/desktop.h"

namespace printing {

namespace {

constexpr int kCapacity = 6;
constexpr reports::Twips kWidth = 11339;
// Fields given FontSize, and the two that keep 10.5 pt.
const char* const kSized[] = {"Field1", "Field2", "Field3", "Field4", "Field5", "Field6", "Field7", "Field8"};
const char* const kFixed[] = {"Field15", "Field14"};

// The count is rows()-1 lines, never below 0: 8 rows give 7 lines.
int documentLines(const DocSource& source) { return std::max(source.rows() - 1, 0); }

}  // namespace

Dy8::Dy8(app::AppContext& ctx) : Report("Dy8"), ctx_(ctx) {
  reports::Section& header = pageHeader();
  header.height = 975;
  header.label("labTitle", 0, 0, 7937, 425).font = {"宋体", 14.25, true};
  header.box("Shape4", 0, 425, kWidth, 284);
  header.label("LabProvider", 0, 425, 5528, 284);
  header.label("labPrint", 4961, 425, 2267, 284);
  header.label("labListNumber", 7228, 425, 2693, 284);
  header.label("Label23", 9921, 425, 1418, 284, "第   /   页");
  header.pageNumber("Field18", 10205, 425, 283, 284).align = reports::Align::Center;
  header.pageCount("Field17", 10630, 425, 283, 284).align = reports::Align::Center;
  header.box("Shape1", 0, 709, kWidth, 380);
  const struct {
    reports::Twips left, width;
    const char* text;
  } headings[] = {{80, 850, "检索"},    {1276, 1133, "商品名称"}, {3118, 1134, "规格含量"}, {5102, 992, "生产厂家"},
                  {7300, 709, "剂型"},  {7917, 709, "单位"},      {8504, 709, "数量"},       {9213, 567, "单价"},
                  {9921, 709, "金额"},  {10772, 567, "质量"}};
  int k = 1;
  for (const auto& h : headings) header.label("Label" + std::to_string(k++), h.left, 709, h.width, 283, h.text);
  k = 1;
  // Header rules are numbered in order: three in the information band, then Line4 to Line12 in the
  // heading row. Detail rules start at Line20 and footer rules at Line40, so the names stay apart.
  for (reports::Twips x : {4961.0, 7228.0, 9921.0}) header.line("Line" + std::to_string(k++), x, 425, x, 709);
  header.line("Line" + std::to_string(k++), 700, 709, 700, 1089);
  for (reports::Twips x : {2976.0, 4252.0, 7228.0, 7880.0, 8362.0, 9071.0, 9780.0, 10630.0})
    header.line("Line" + std::to_string(k++), x, 709, x, 1089);

  reports::Section& line = detail();
  line.height = 480;
  line.box("Shape2", 0, 0, kWidth, 480);
  line.field("Field1", 0, 0, 709, 283);
  line.field("Field2", 709, 0, 2126, 283);
  line.field("Field3", 2976, 0, 1134, 283);
  line.field("Field8", 4252, 0, 2976, 283);
  line.field("Field15", 7300, 0, 567, 283);
  line.field("Field4", 7907, 0, 425, 283);
  line.field("Field5", 8400, 0, 709, 283).align = reports::Align::Right;
  line.field("Field6", 9100, 0, 709, 283).align = reports::Align::Right;
  line.field("Field7", 9820, 0, 992, 283).align = reports::Align::Right;
  line.field("Field14", 10772, 0, 708, 283);
  k = 20;
  for (reports::Twips x : {700.0, 2976.0, 4252.0, 7228.0, 7880.0, 8362.0, 9071.0, 9780.0, 10630.0})
    line.line("Line" + std::to_string(k++), x, 0, x, 480);
  const reports::Twips rules[] = {700, 2976, 4252, 7228, 7880, 8362, 9071, 9780, 10630};
  for (reports::Control& c : line.controls())
    if (c.kind == reports::ControlKind::Field) c.top = 100;
  FitFieldsToRules(line, rules);
  // Each printed line, filler lines included, adds its amount text to pageSum_, which the footer
  // writes into Field12.
  line.onBeforePrint = [this] { pageSum_ += value::Val(control("Field7").text); };

  reports::Section& footer = pageFooter();
  footer.height = 1050;
  footer.box("Shape3", 0, 0, kWidth, 283);
  footer.box("Shape5", 0, 283, kWidth, 284);
  footer.box("Shape6", 0, 567, kWidth, 480);
  footer.label("Label21", 0, 0, 709, 283, "总计:").font.size = 12;
  footer.label("Field16", 709, 0, 1417, 283).font.size = 12;
  footer.label("Label29", 2126, 0, 709, 283, "大写:").font.size = 12;
  footer.label("Field11", 2976, 0, 3685, 283).font.size = 12;
  footer.label("Label30", 8079, 0, 1275, 283, "本页小计:").font.size = 12;
  footer.label("Field12", 9354, 0, 1843, 283).font.size = 12;
  footer.label("Label15", 0, 320, 2268, 284);
  footer.label("Label16", 2409, 320, 1701, 284, "复核员:");
  footer.label("Label17", 4677, 320, 2126, 284, "库管员：");
  footer.label("Label18", 6945, 320, 1701, 284, "收货人：");
  footer.label("Label26", 9071, 320, 1701, 284, "收款人：");
  footer.label("Field19", 0, 600, 4961, 283);
  footer.label("Label27", 4961, 600, 3543, 283);
  footer.label("Label19", 8504, 600, 2835, 283);
  k = 40;
  for (reports::Twips x : {709.0, 2126.0, 2835.0, 8079.0, 9354.0}) footer.line("Line" + std::to_string(k++), x, 0, x, 283);
  for (reports::Twips x : {4961.0, 8504.0}) footer.line("Line" + std::to_string(k++), x, 567, x, 1030);
  footer.onBeforePrint = [this] { control("Field12").text = value::Format(pageSum_, "#0.00"); };
}

void Dy8::activate() {
  row_ = 1;
  source_ = BindDocument(ctx_);
  control("Label19").text = "电话号码:" + ctx_.CompanyTele;
  control("Label27").text = value::Left("地址：" + ctx_.CompanyAddress, 16);
  control("Field19").text = ctx_.FootNote1;
  // This is the number of blank lines that fill the last page to six: 7 lines give 7%6=1, so 5
  // blanks; 12 lines give 6, which fetchData takes as no blanks.
  filler_ = kCapacity - documentLines(source_) % kCapacity;
  if (!PurchaseSide(ctx_)) {
    // A new transfer printed from the multi-kind window.
    const bool transfer = ctx_.ListMode == app::listmode::kTransfer && ctx_.PrintSource == 2;
    // A transfer gets the company name followed by 调拨单 as its title; other sales-side documents
    // get the usual title.
    control("labTitle").text = transfer ? ctx_.CompanyName + "调拨单" : DocumentTitle(ctx_);
    control("LabProvider").text = "购买单位:" + ctx_.PrintPartner;
  } else {
    control("labTitle").text = DocumentTitle(ctx_);
    const std::string theirs = value::Trim(source_.text("txtDfDh"));
    // Their sale number is appended in brackets only when it is not blank.
    control("LabProvider").text =
        "供货单位:" + source_.text("txtProviderName") + (theirs.empty() ? "" : "[销售单号:" + theirs + "]");
  }
  control("labListNumber").text = "单据编号:" + source_.text("labListNumber");
  // With no print date set, today's date is shown as the entry date.
  control("labPrint").text = ctx_.PrintDate.empty() ? "录单日期:" + ctx_.desktop().now().dateText() : PrintDateB(ctx_);
  control("Label15").text = "经手人:" + source_.text("labMakeList");
  const double settled = value::Val(source_.text("txtBalanceMoney"));
  // The settled amount prints in figures here and in Chinese capitals in Field11.
  control("Field16").text = value::NumText(settled);
  control("Field11").text = app::MoneyToChinese(settled);
}

void Dy8::reportStart() {
  // The count is set again here because fetchData counts it down, so each run starts from the full
  // number.
  filler_ = kCapacity - documentLines(source_) % kCapacity;
  margins.left = CmToTwips(ctx_.MarginLeft);
  margins.right = CmToTwips(ctx_.MarginRight);
  margins.bottom = CmToTwips(ctx_.MarginBottom);
  margins.top = CmToTwips(ctx_.MarginTop);
  control("labTitle").left = CmToTwips(ctx_.TitleLeft);
  // fontSize_ is the size that every kSized field starts from before fitting.
  fontSize_ = FontPoints(ctx_.FontSize, 10.5);
  for (const char* name : kSized) control(name).font.size = fontSize_;
  ClampToHeight(pageHeader());
}

void Dy8::fetchData(bool& eof) {
  if (row_ <= source_.rows() - 1) {
    // The goods number prints as typed and finds its own goods row.
    const std::string goods = source_.cell(row_, 1);
    control("Field1").text = goods;
    // The name and the factory are cut to 16 characters.
    control("Field2").text = value::Left(source_.cell(row_, 2), 16);
    control("Field3").text = source_.cell(row_, 3);
    control("Field8").text = value::Left(source_.cell(row_, 4), 16);
    control("Field4").text = source_.cell(row_, 5);
    control("Field5").text = source_.cell(row_, 9);
    control("Field6").text = source_.cell(row_, 10);
    control("Field7").text = value::Format(source_.cell(row_, 11), "0.00");
    // One lookup runs per line; a goods number with no frug row leaves the dosage-form field
    // blank.
    const auto jx = ctx_.db().first("select jx from frug where frugnumber=? limit 1", {goods});
    control("Field15").text = jx ? (*jx)["jx"] : std::string();
    control("Field14").text = "合格";
  } else if (filler_ < 1 || filler_ == kCapacity) {
    eof = true;
    return;
  } else {
    for (const char* name : kSized) control(name).text.clear();
    for (const char* name : kFixed) control(name).text.clear();
    // A blank line clears every field and uses up one filler.
    --filler_;
  }
  ++row_;
  for (const char* name : kSized) {
    reports::Control& field = control(name);
    // Fields are refitted after every line from the base size, so a field shrunk for one line does
    // not stay small for the next.
    field.font.size = FittingSize(field.text, field.width, fontSize_);
  }
}

}  // namespace printing
