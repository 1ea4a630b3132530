/*
 * Drives the paged document printout. activate binds the source, sets the default filler count and
 * fills the header. reportStart adapts margins, page capacity, section heights and fonts to the
 * paper. fetchData then hands out one record per grid line, followed by blank filler lines. A
 * running page sum is reset in pageStart, added to by the detail's before-print hook and written
 * by the page footer's hook.
 */
#include "printing/dyframe.h"

#include <algorithm>
#include <cmath>

#include "app/context.h"
#include "data/value.h"

namespace printing {

DyLayout::DyLayout(std::string name, app::AppContext& ctx, Shape shape)
    : Report(std::move(name)), ctx_(ctx), shape_(shape) {
  detail().onBeforePrint = [this] { pageSum_ += lineAmount(); };
  pageFooter().onBeforePrint = [this] { writeTotal(pageSum_); };
}

namespace {
// Lines of the document; an empty window counts as none.
int documentLines(const DocSource& source) { return std::max(source.rows() - 1, 0); }
}  // namespace

void DyLayout::activate() {
  source_ = BindDocument(ctx_);
  row_ = 1;
  records_ = 0;
  capacity_ = 0;
  // Example: 10 lines with block 48 gives 38 filler lines.
  filler_ = shape_.block - documentLines(source_) % shape_.block;
  fillHeader();
}

void DyLayout::reportStart() {
  margins.top = 150;
  const reports::Printer& p = printer();
  const double w = value::Val(value::Format(p.paperWidth() / 1440 * 2.54, "0.00"));
  // A4, or paper measured as 21 cm, holds 27 lines a page with fixed margins.
  if (w == 21 || p.paperSize() == reports::kPaperA4) {
    capacity_ = 27;
    margins = {250, 200, 500, 500};
  } else if (shape_.wideRule && w >= 24 && w < 25) {
    margins.left = margins.right = 1200;
  } else if (w > 21 && w <= shape_.narrowUpTo) {
    capacity_ = p.paperSize() == 1 ? 27 : shape_.narrowCapacity;
    pageHeader().height = shape_.narrow[0];
    detail().height = shape_.narrow[1];
    pageFooter().height = shape_.narrow[2];
    margins.left = CmToTwips(ctx_.MarginLeft);
    margins.right = CmToTwips(ctx_.MarginRight);
    margins.bottom = CmToTwips(ctx_.MarginBottom);
    margins.top = CmToTwips(ctx_.MarginTop);
    control("labTitle").left = CmToTwips(ctx_.TitleLeft);
  }
  // Clamping comes after the heights may have changed above.
  for (reports::Section* s : {&pageHeader(), &detail(), &pageFooter()}) ClampToHeight(*s);
  // Example: capacity 27 with 30 lines gives 27 - 30 % 27 = 24 filler lines.
  if (capacity_ > 0) filler_ = capacity_ - documentLines(source_) % capacity_;
  fontSize_ = FontPoints(ctx_.FontSize, 10.5);
  for (const std::string& name : fontFields) control(name).font.size = fontSize_;
}

void DyLayout::fetchData(bool& eof) {
  // A page holds the capacity's lines, so that the filler completes the last.
  ++records_;
  // Filler records count too. With capacity 6, the page breaks after records 6, 12 and so on.
  detail().newPage = capacity_ > 0 && records_ % capacity_ == 0 ? reports::NewPage::After : reports::NewPage::None;
  if (row_ <= source_.rows() - 1) {
    fillLine(row_++);
  } else if (filler_ <= 0 || filler_ == capacity_) {
    eof = true;
    return;
  } else {
    clearLine();
    --filler_;
  }
  fitFonts();
}

void DyLayout::fitFonts() {
  for (const std::string& name : fontFields) {
    reports::Control& field = control(name);
    // Each field starts again from fontSize_, not from its last shrunk size, so a short text after
    // a long one gets the full size back.
    field.font.size = FittingSize(field.text, field.width, fontSize_);
  }
}

}  // namespace printing
