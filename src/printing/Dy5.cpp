/*
 * Prints the till receipt through one detail section that shows either a goods block for a
 * document line or a subtotal block, switched by showSummary. fetchData walks the rows from 1.
 * After every four lines it makes a subtotal pass and a page break, then steps row_ back so the
 * held line starts the next page. The last page gets a closing subtotal before the report ends.
 * pageStart zeroes pageSum_, onBeforePrint adds each goods line's amount, and onFormat writes the
 * sum into the subtotal labels. activate resets this state and fills the header, footer, signer
 * and tender texts.
 */
#include "printing/Dy5.h"

#include <algorithm>

#include "app/capital.h"
#include "app/context.h"
#include "app/tillcash.h"
#include "data/value.h"

namespace printing {

namespace {

constexpr double kFontSize = 9;
const char* const kGoods[] = {"labPm", "labGg", "labScqy", "labPh", "labYxqz", "labSl", "labDj", "labJe", "Label22"};
const char* const kSummary[] = {"Label21", "Label23", "Label15", "Label18"};

// The text cut or filled with blanks to exactly n characters.
std::string padded(const std::string& text, std::size_t n) { return value::Left(text + std::string(n, ' '), n); }

// The cash and change confirmed for this document; empty for any other.
std::pair<std::string, std::string> tenderedFor(app::AppContext& ctx, const std::string& number) {
  // No number or no frmCash window leaves both strings empty.
  if (number.empty() || !ctx.forms().has("frmCash")) return {};
  auto* cash = dynamic_cast<app::TillCash*>(&ctx.forms().instance("frmCash"));
  // The pair is also empty when frmCash is not a TillCash or holds another document's tender.
  if (!cash || cash->pListNumber != number) return {};
  return {cash->pCash, cash->pZl};
}

}  // namespace

Dy5::Dy5(app::AppContext& ctx) : Report("Dy5"), ctx_(ctx) {
  defaultFont = {"宋体", kFontSize, false};
  reports::Section& header = pageHeader();
  header.height = 870;
  header.label("labTitle", 0, 0, 2835, 283).font.bold = true;
  header.label("labPrint", 0, 283, 2835, 250);
  header.label("labListNumber", 0, 540, 2835, 250);
  header.line("Line1", 0, 850, 3118, 850);

  reports::Section& line = detail();
  line.height = 1110;
  line.label("labPm", 0, 0, 1843, 250);
  line.label("labGg", 1800, 0, 1210, 250);
  line.label("labScqy", 0, 283, 1843, 250);
  line.label("labPh", 1800, 283, 1210, 250);
  line.label("labYxqz", 0, 567, 1843, 250);
  line.label("labSl", 1800, 567, 1210, 250);
  line.label("labDj", 0, 850, 1843, 250);
  line.label("Label22", 1800, 850, 425, 250, "金额:");
  line.label("labJe", 2260, 840, 690, 250);
  line.label("Label21", 0, 142, 2976, 283);
  line.label("Label23", 850, 425, 1418, 284);
  line.label("Label15", 0, 709, 1417, 283);
  line.label("Label18", 1559, 709, 1134, 283, "复核(盖章):");
  const reports::Twips dashes[] = {0, 283, 567, 850, 1134, 1417, 1701, 1984, 2268, 2551, 2835};
  // Eleven 142-twip dashes at y 1080 make a broken rule under each block.
  for (int k = 0; k < 11; ++k) line.line("Line" + std::to_string(k + 2), dashes[k], 1080, dashes[k] + 142, 1080);
  // The subtotal shows the lines printed above it on this page.
  line.onFormat = [this] {
    control("Label21").text = "小计(大写):" + app::MoneyToChinese(pageSum_);
    control("Label23").text = "￥" + value::Format(pageSum_, "#.00");
  };
  line.onBeforePrint = [this] {
    // Only a goods block adds to the page sum, once per print, so a subtotal never counts itself.
    if (!summary_) pageSum_ += amount_;
  };

  reports::Section& footer = reportFooter();
  footer.height = 1020;
  footer.label("Label24", 0, 0, 2976, 250);
  footer.label("Label25", 0, 250, 1559, 250);
  footer.label("Label26", 1559, 250, 1417, 250);
  footer.line("Line14", 0, 500, 2976, 500);
  footer.label("Label19", 0, 500, 567, 250, "备注:");
  footer.label("labBz1", 567, 500, 2409, 250);
  footer.label("labBz2", 567, 750, 2409, 250);
}

void Dy5::activate() {
  row_ = 1;
  summary_ = final_ = false;
  // These are reset so that a second run starts at row 1 with nothing carried over.
  amount_ = pageSum_ = 0;
  control("labBz1").text = ctx_.FootNote1;
  control("labBz2").text = ctx_.FootNote2;
  source_ = BindDocument(ctx_);
  control("labTitle").text = DocumentTitle(ctx_);
  const std::string number = source_.text("labListNumber");
  control("labListNumber").text = "单据编号:" + number;
  control("labPrint").text = PrintDateA(ctx_);
  control("Label15").text = "开票人:" + source_.text("labMakeList");
  const auto [cash, change] = tenderedFor(ctx_, number);
  control("Label24").text = "实收金额(合计):￥" + value::Format(source_.text("txtBalanceMoney"), "0.00");
  control("Label25").text = "现金:￥" + value::Format(cash, "0.00");
  control("Label26").text = "找零:￥" + value::Format(change, "0.00");
  for (const char* name : {"labPm", "labGg", "labScqy", "labPh", "labYxqz", "labSl", "labDj", "labJe"})
    control(name).text.clear();
  detail().newPage = reports::NewPage::None;
}

void Dy5::reportStart() {
  // 5.5 cm is about 3118 twips, so about 3018 twips are printable.
  printWidth = reports::cmToTwips(5.5) - 100;
  margins.left = CmToTwips(ctx_.MarginLeft);
  margins.right = CmToTwips(ctx_.MarginRight);
  margins.bottom = CmToTwips(ctx_.MarginBottom);
  margins.top = CmToTwips(ctx_.MarginTop);
  // The title stays on the receipt: a position set for the wide forms
  // would put it past the paper's edge.
  reports::Control& title = control("labTitle");
  // Example: a title 2835 wide allows a left from 0 to about 183, so a TitleLeft of 2 cm (1134) is
  // clamped to about 183.
  title.left = std::clamp(CmToTwips(ctx_.TitleLeft), 0.0, std::max(printWidth - title.width, 0.0));
}

void Dy5::fetchData(bool& eof) {
  if (summary_) --row_;  // the line held back by the subtotal starts the next page
  // The lines are rows 1 to rows()-1.
  if (row_ > source_.rows() - 1) {
    if (final_) {
      eof = true;
      return;
    }
    // One more subtotal covers the last page; final_ makes the following call end the report.
    showSummary(true);
    final_ = true;
    detail().newPage = reports::NewPage::None;
  } else {
    fillLine(row_);
    // Rows 1 to 4 print as goods. At row 5, (5-1)%4 is 0, so this pass prints the subtotal of rows
    // 1 to 4 and breaks the page. The next call steps back to row 5, where summary_ blocks a
    // second subtotal, and prints it as goods. The same happens at rows 9, 13 and onward.
    const bool pageFull = row_ != 1 && (row_ - 1) % 4 == 0 && !summary_;
    showSummary(pageFull);
    detail().newPage = pageFull ? reports::NewPage::After : reports::NewPage::None;
  }
  ++row_;
}

void Dy5::fillLine(int row) {
  auto cell = [&](int col) { return source_.cell(row, col); };
  control("labPm").text = "品名:" + padded(cell(2), 7);
  control("labGg").text = "规格:" + padded(cell(3), 6);
  control("labScqy").text = "产地:" + padded(cell(4), 7);
  control("labPh").text = "批号:" + padded(cell(7), 7);
  control("labYxqz").text = "有效期:" + padded(cell(8), 7);
  control("labSl").text = "数量:" + cell(9);
  control("labDj").text = "单价:" + padded(value::Format(cell(10), "0.00"), 7);
  control("labJe").text = padded(value::Format(cell(11), "0.00"), 7);
  // The subtotal adds the amount itself, not its cut seven characters.
  amount_ = value::Val(cell(11));
  for (const char* name : kGoods) {
    reports::Control& label = control(name);
    // Each goods label shrinks from 9 pt as far as needed to fit its width, ignoring the padding
    // blanks.
    label.font.size = FittingSize(value::RTrim(label.text), label.width, kFontSize);
  }
}

void Dy5::showSummary(bool summary) {
  summary_ = summary;
  for (const char* name : kGoods) control(name).visible = !summary;
  for (const char* name : kSummary) control(name).visible = summary;
}

}  // namespace printing
