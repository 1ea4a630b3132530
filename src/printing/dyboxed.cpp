/*
 * Builds the three boxed layouts from tables. layoutName and shapeOf give DyLayout its name and
 * paper rules, and geometryOf gives the twip positions from which the constructor places the
 * header, detail and footer controls. At print time DyLayout calls fillHeader once after binding,
 * then fillLine or clearLine for each detail record. It then calls lineAmount for the page sum and
 * writeTotal in the page footer. These overrides read the bound DocSource and write named
 * controls. The page total is summed from Field11's printed text.
 */
#include "printing/dyboxed.h"

#include <string>
#include <vector>

#include "app/capital.h"
#include "app/context.h"
#include "data/value.h"

namespace printing {

namespace {

// Builds control names such as "Field3" or "Label24".
std::string numbered(const char* prefix, int k) { return prefix + std::to_string(k); }

// Every enumerator has a case; the trailing return covers only a value outside the enum.
const char* layoutName(BoxedKind kind) {
  switch (kind) {
    case BoxedKind::Dy3: return "Dy3";
    case BoxedKind::dy6: return "dy6";
    case BoxedKind::Dy7: return "Dy7";
  }
  return "";
}

// The values are, in order: filler block 48, no wide-paper rule, narrow form up to 24 cm, and
// lines per narrow page. The last three are the header, detail and footer heights. Dy3 therefore
// takes 6 lines on paper wider than 21 cm up to 24 cm, with sections of 1365, 445 and 1110 twips.
DyLayout::Shape shapeOf(BoxedKind kind) {
  switch (kind) {
    case BoxedKind::Dy3: return {48, false, 24, 6, {1365, 445, 1110}};
    case BoxedKind::dy6: return {48, false, 24, 6, {1365, 445, 1110}};
    case BoxedKind::Dy7: return {48, false, 24, 11, {1305, 445, 1550}};
  }
  return {};
}

// What the three differ in.
struct Geometry {
  reports::Twips header, line, footer;        // section heights
  reports::Twips width, boxHeight;            // line box
  reports::Twips partnerBox;                  // height of the partner box
  reports::Twips headingTop, headingHeight;   // heading box
  // Left x of each heading label. A label reaches to the next entry, and the last one to width.
  std::vector<reports::Twips> headingLeft;    // per field
  // Parallel vectors, one entry per detail field. Their size sets fields_: 11 for Dy3 and Dy7, 12
  // for dy6.
  std::vector<reports::Twips> left, widths;   // detail fields
  // Vertical lines are drawn at these x positions in both the heading box and the line box, and
  // FitFieldsToRules keeps fields clear of them.
  std::vector<reports::Twips> rules;          // column dividers
};

Geometry geometryOf(BoxedKind kind) {
  const std::vector<reports::Twips> headings = {0, 992, 2409, 3827, 5450, 6094, 7228, 8079, 9071, 9780, 10346};
  switch (kind) {
    case BoxedKind::Dy3:
      return {1365, 445, 600, 11250, 450, 300, 980, 370, headings,
              {0, 870, 2409, 3600, 5440, 5953, 7228, 8079, 9071, 9638, 10346},
              {709, 1559, 1276, 1800, 567, 1275, 851, 992, 567, 708, 851},
              {900, 2409, 3600, 5440, 5953, 7228, 8079, 9071, 9638, 10346}};
    case BoxedKind::dy6:
      return {1410, 445, 600, 12189, 450, 283, 992, 425,
              {0, 992, 2409, 3827, 5450, 6094, 7228, 8079, 9170, 9780, 10488, 11339},
              {0, 870, 2409, 3600, 5440, 5953, 7228, 8079, 9170, 9780, 10488, 11339},
              {709, 1559, 1276, 1800, 567, 1275, 851, 1110, 567, 708, 851, 850},
              {900, 2409, 3600, 5440, 5953, 7228, 8079, 9170, 9780, 10488, 11339}};
    case BoxedKind::Dy7:
      return {1410, 450, 1500, 11339, 425, 283, 992, 425, headings,
              {0, 870, 2409, 3600, 5440, 5953, 7228, 8079, 9071, 9638, 10346},
              {709, 1559, 1276, 1800, 567, 1275, 851, 992, 567, 708, 980},
              {900, 2409, 3600, 5440, 5953, 7228, 8079, 9071, 9638, 10346}};
  }
  return {};
}

}  // namespace

BoxedLayout::BoxedLayout(app::AppContext& ctx, BoxedKind kind)
    : DyLayout(layoutName(kind), ctx, shapeOf(kind)), kind_(kind) {
  margins = {250, 200, 150, 0};
  const Geometry g = geometryOf(kind);
  fields_ = static_cast<int>(g.left.size());

  reports::Section& header = pageHeader();
  header.height = g.header;
  header.label("labTitle", 1984, 0, 9355, 425).font = {"宋体", 15, true};
  header.label("Label23", 0, 425, 4394, 283);
  header.label("labPrint", 4394, 425, 3968, 283);
  header.label("labListNumber", 8362, 425, 2693, 283);
  // The partner box spans the full width. Line40 splits it at 5440 into the partner on the left
  // and the remark on the right.
  header.box("Shape3", 0, 709, g.width, g.partnerBox);
  header.label("LabProvider", 0, 709, 5244, 283);
  header.line("Line40", 5440, 709, 5440, 709 + g.partnerBox);
  header.label("Label22", 5528, 709, 5385, 283);
  header.box("Shape1", 0, g.headingTop, g.width, g.headingHeight);
  // The captions list has twelve entries but the loop reads only fields_ of them, so 小号 heads only
  // dy6's extra column.
  const char* const captions[] = {"药品检索", "药品名称", "规格含量", "生产厂家", "单位", "批准文号",
                                  "生产批号", "有效期至", "数量",     "单价",     "金额", "小号"};
  for (int k = 0; k < fields_; ++k) {
    // Example: Dy3's last heading, k = 10, runs from 10346 to the width 11250, so it is 904 twips
    // wide.
    const reports::Twips right = k + 1 < fields_ ? g.headingLeft[k + 1] : g.width;
    header.label(numbered("Label", k + 24), g.headingLeft[k], 1060, right - g.headingLeft[k], 283, captions[k]);
  }
  const reports::Twips headingBottom = g.headingTop + g.headingHeight;
  // The heading rules are named from Line20 on, apart from the detail's Line1 onward and from
  // Line40.
  for (std::size_t k = 0; k < g.rules.size(); ++k)
    header.line(numbered("Line", static_cast<int>(k) + 20), g.rules[k], g.headingTop, g.rules[k], headingBottom);

  reports::Section& line = detail();
  line.height = g.line;
  line.box("Shape2", 0, 0, g.width, g.boxHeight);
  // Each field is also listed in fontFields, so DyLayout applies the FontSize setting to it and
  // shrinks it to fit its text.
  for (int k = 1; k <= fields_; ++k) {
    line.field(numbered("Field", k), g.left[k - 1], 80, g.widths[k - 1], 283);
    fontFields.push_back(numbered("Field", k));
  }
  // The quantity, price and amount columns are right-aligned. dy6's Field12 keeps the default
  // alignment.
  for (int k : {9, 10, 11}) control(numbered("Field", k)).align = reports::Align::Right;
  for (std::size_t k = 0; k < g.rules.size(); ++k)
    line.line(numbered("Line", static_cast<int>(k) + 1), g.rules[k], 0, g.rules[k], g.boxHeight);
  // This runs after Shape2 is added, because that box's sides count as rules too.
  FitFieldsToRules(line, g.rules);

  reports::Section& footer = pageFooter();
  footer.height = g.footer;
  // Dy7 has a 1500-twip footer with its own signature row and labBz1, which holds FootNote1.
  if (kind == BoxedKind::Dy7) {
    footer.box("Shape4", 0, 0, g.width, 283);
    footer.label("Label21", 142, 0, 7937, 283);
    footer.label("Label15", 142, 283, 3118, 284);
    footer.label("Label16", 3260, 283, 2976, 284);
    footer.label("Label17", 6236, 283, 1276, 284, "收货人:");
    footer.label("Label18", 7512, 283, 1701, 284, "复核(盖章):");
    footer.label("Label19", 9213, 290, 1417, 284, "记帐(盖章):");
    footer.label("labBz1", 142, 510, 11055, 425);
  } else {
    footer.box("Shape4", 0, 0, g.width, kind == BoxedKind::Dy3 ? 290 : 283);
    footer.label("Label21", 142, 0, 7937, 283);
    footer.label("Label15", 1134, 290, 1984, 284);
    footer.label("Label16", 3118, 290, 2126, 284);
    footer.label("Label17", 5244, 290, 1559, 284, "保管(盖章):");
    footer.label("Label18", 7228, 290, 1418, 284, "复核(盖章):");
    footer.label("Label19", 9213, 290, 1417, 284, "记帐(盖章):");
  }
}

// The base call comes first because it may give the detail a narrow-form height and clamp it. The
// box and the rules are then stretched to that height, for example from 450 down to 445.
void BoxedLayout::reportStart() {
  DyLayout::reportStart();
  // Line frames as tall as the line: neighbours share one border.
  const reports::Twips h = detail().height;
  control("Shape2").height = h;
  for (reports::Control& c : detail().controls())
    if (c.kind == reports::ControlKind::Line) c.y2 = h;
}

void BoxedLayout::fillHeader() {
  FillHeaderA(ctx_, *this, source_);
  const std::string maker = source_.text("labMakeList");
  if (kind_ == BoxedKind::Dy7) {
    // The signer caption follows the side: 入库人 for purchases, 出库人 otherwise.
    control("Label15").text = (PurchaseSide(ctx_) ? "入库人:" : "出库人:") + maker;
    control("Label16").text = "复核人:";
    control("labBz1").text = ctx_.FootNote1;
  } else {
    control("Label15").text = "制单:" + maker;
    control("Label16").text = "业务员:" + source_.text("comStockUpMan");
  }
}

// Grid columns 1 to 10 fill Field1 to Field10 and column 11 fills Field11. dy6's Field12 takes
// column 13, so column 12 is never printed.
void BoxedLayout::fillLine(int row) {
  // Cells print as typed: a goods number keeps its leading zeros.
  for (int k = 1; k <= 10; ++k) control(numbered("Field", k)).text = source_.cell(row, k);
  // The approval number keeps only value::Right(cell, 18), so a long number keeps its end.
  control("Field6").text = value::Right(source_.cell(row, 6), 18);
  control("Field11").text = AmountText(source_.cell(row, 11));
  if (fields_ > 11) control("Field12").text = source_.cell(row, 13);
}

void BoxedLayout::clearLine() {
  for (int k = 1; k <= fields_; ++k) control(numbered("Field", k)).text.clear();
}

// The amount is read back from the formatted text, so the page sum adds the amounts as printed, to
// two places.
double BoxedLayout::lineAmount() { return value::Val(control("Field11").text); }

// Example: a sum of 1234.5 prints "本单合计:" + its capitals + "(￥1234.50)".
void BoxedLayout::writeTotal(double sum) {
  control("Label21").text =
      "本单合计:" + app::MoneyToChinese(sum) + "(￥" + value::Format(sum, "#.00") + ")";
}

}  // namespace printing
