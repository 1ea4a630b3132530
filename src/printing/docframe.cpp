/*
 * Supplies the pieces every stock-document layout shares: binding to the source window, the header
 * texts, setting conversions and fixes to section geometry. BindDocument picks the window from
 * PrintSource and sorts its line grid. The header fillers read that DocSource, look up the partner
 * through FindPartner and write into the layout's named controls. An unbound DocSource gives empty
 * texts and zero rows, so the fillers still run and print only their prefixes. The geometry
 * helpers reshape controls after a layout has placed them and before printing.
 */
#include "printing/docframe.h"

#include <algorithm>
#include <vector>

#include "app/context.h"
#include "data/value.h"
#include "printing/source.h"
#include "ui/desktop.h"
#include "ui/flexgrid.h"
#include "ui/form.h"

namespace printing {

std::string DocSource::text(const char* control) const { return form ? ControlText(*form, control) : std::string(); }

int DocSource::rows() const { return grid ? grid->rows() : 0; }

// Bounds are checked against the grid, so a row past the end (a filler line) or a column the grid
// lacks reads as "" instead of reaching the grid.
std::string DocSource::cell(int row, int col) const {
  return grid && row < grid->rows() && col < grid->cols() ? grid->textMatrix(row, col) : std::string();
}

DocSource BindDocument(app::AppContext& ctx) {
  static const char* const kWindows[] = {"frmStoreUpListIn", "frmStoreUpListOut", "frmStoreUpListAdd"};
  DocSource source;
  const int k = ctx.PrintSource;
  // PrintSource is range-checked before kWindows is indexed. A source outside 0..2, or a window
  // the form list does not have, leaves form and grid null.
  if (k < 0 || k > 2 || !ctx.forms().has(kWindows[k])) return source;
  source.form = &ctx.forms().get(kWindows[k]);
  source.grid = LineGrid(*source.form);
  // The sort runs on the window's own grid before any row is read, so the row numbers the layouts
  // later pass to cell() follow goods order.
  if (source.grid) SortByGoods(*source.grid);
  return source;
}

// This is a substring test, so a purchase return whose title contains 采购 also counts as the
// purchase side.
bool PurchaseSide(const app::AppContext& ctx) { return ctx.PrintTitle.find("采购") != std::string::npos; }

// Examples: 采购退货 gives CompanyName + 入库退货单, and 销售退货 gives CompanyName + 销售退货单. A plain sale uses
// SalesReportTitle on its own, with no CompanyName in front, and falls back to CompanyName + 销售单
// only when that title is empty.
std::string DocumentTitle(const app::AppContext& ctx) {
  const bool isReturn = ctx.PrintTitle.find("退货") != std::string::npos;
  if (PurchaseSide(ctx)) return ctx.CompanyName + (isReturn ? "入库退货单" : "入库单");
  if (isReturn) return ctx.CompanyName + "销售退货单";
  return ctx.SalesReportTitle.empty() ? ctx.CompanyName + "销售单" : ctx.SalesReportTitle;
}

Partner FindPartner(app::AppContext& ctx, const std::string& name) {
  Partner partner;
  if (PurchaseSide(ctx)) {
    // Both tables are matched on providername. The supplier's telephone is taken untrimmed, while
    // the customer's telephone and remark are trimmed. With no row, the fields stay empty.
    if (auto row = ctx.db().first("select liaitele from provider where providername=? limit 1", {name}))
      partner.tele = (*row)["liaitele"];
  } else if (auto row = ctx.db().first("select liaitele, reserve1 from customer where providername=? limit 1", {name})) {
    partner.tele = value::Trim((*row)["liaitele"]);
    partner.remark = value::Trim((*row)["reserve1"]);
  }
  return partner;
}

// An unknown partner still prints its brackets, for example "客户:name()".
void FillHeaderA(app::AppContext& ctx, reports::Report& layout, const DocSource& source) {
  const std::string name = source.text("txtProviderName");
  const Partner partner = FindPartner(ctx, name);
  layout.control("Label23").text = "联系电话:" + ctx.CompanyTele;
  layout.control("labTitle").text = DocumentTitle(ctx);
  if (PurchaseSide(ctx)) {
    layout.control("LabProvider").text = "供货单位:" + name + "(" + partner.tele + ")";
    // On the purchase side the remark is never shown; only the caption prints.
    layout.control("Label22").text = "附加说明:";
  } else {
    layout.control("LabProvider").text = "客户:" + name + "(" + partner.tele + ")";
    layout.control("Label22").text = "附加说明:" + partner.remark;
  }
  layout.control("labListNumber").text = "单据编号:" + source.text("labListNumber");
  layout.control("labPrint").text = PrintDateA(ctx);
}

void FillHeaderB(app::AppContext& ctx, reports::Report& layout, const DocSource& source) {
  layout.control("Label19").text =
      "联系电话:" + ctx.CompanyTele + "    传真：" + ctx.CompanyFax + "    手机：" + ctx.CompanyMobile;
  layout.control("labTitle").text = DocumentTitle(ctx);
  const std::string partner = source.text("txtProviderName");
  const bool purchase = PurchaseSide(ctx);
  if (purchase) {
    const std::string theirs = value::Trim(source.text("txtDfDh"));
    // The supplier's own document number is appended only when txtDfDh is non-blank after
    // trimming.
    layout.control("LabProvider").text = "供货单位:" + partner + (theirs.empty() ? "" : "[销售单号:" + theirs + "]");
  } else {
    layout.control("LabProvider").text = "客户单位:" + partner;
  }
  // Label19, which carries the company phone line set above, is hidden together with Label20 and
  // Label16 on the purchase side.
  for (const char* name : {"Label19", "Label20", "Label16"}) layout.control(name).visible = !purchase;
  layout.control("labListNumber").text = "单据编号:" + source.text("labListNumber");
  layout.control("labPrint").text = PrintDateB(ctx);
  layout.control("Label15").text = "制单人:" + source.text("labMakeList");
}

std::string PrintDateA(app::AppContext& ctx) {
  // A PrintDate set by the date dialog already carries its "打印日期:" prefix, so it is returned as it
  // stands.
  if (!ctx.PrintDate.empty()) return ctx.PrintDate;
  const ui::DateTime now = ctx.desktop().now();
  return "打印日期:" + now.dateText() + " " + now.timeText();
}

std::string PrintDateB(app::AppContext& ctx) {
  // The text is cut at the first space, so "打印日期:D T" becomes "打印日期:D". With no space, find gives
  // npos and substr keeps the whole string.
  if (!ctx.PrintDate.empty()) return ctx.PrintDate.substr(0, ctx.PrintDate.find(' '));
  return "打印日期:" + ctx.desktop().now().dateText();
}

reports::Twips CmToTwips(const std::string& cm) {
  const auto number = value::ReadNumber(cm);
  // A margin setting that is not a number becomes 0 twips, so that side gets no margin.
  return number ? reports::cmToTwips(*number) : 0;
}

double FontPoints(const std::string& points, double fallback) {
  const double size = value::ReadNumber(points).value_or(0);
  return size > 0 ? size : fallback;
}

// Counts ems by UTF-8 lead byte: a one-byte character is half an em, any longer one a full em.
// Example: "AB中" is 2 ems, which at 10 pt needs 2*10*20 = 400 twips. In a 300-twip field that
// gives 300/(2*20) = 7.5 pt. Empty text keeps the size, which avoids dividing by zero.
double FittingSize(const std::string& text, reports::Twips width, double size) {
  double ems = 0;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const std::size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    ems += len == 1 ? 0.5 : 1.0;
    i += len;
  }
  const reports::Twips needed = ems * size * 20;  // 20 twips to the point
  return needed <= width || ems == 0 ? size : width / (ems * 20);
}

// Example with Dy3's Field2 (left 870, width 1559, right 2429). Rule 900 lies within 30 of the
// left edge, so left becomes 930. Rule 2409 lies inside (930, 2459), so right becomes 2379 and the
// width 1449. Box edges are appended after the rules, so Field1 at 0 moves to 30.
void FitFieldsToRules(reports::Section& section, std::span<const reports::Twips> rules) {
  constexpr reports::Twips kClear = 30;
  // The frames' sides count as rules.
  std::vector<reports::Twips> xs(rules.begin(), rules.end());
  for (const reports::Control& c : section.controls())
    if (c.kind == reports::ControlKind::Box) xs.insert(xs.end(), {c.left, c.left + c.width});
  for (reports::Control& c : section.controls()) {
    if (c.kind != reports::ControlKind::Field) continue;
    reports::Twips left = c.left;
    reports::Twips right = c.left + c.width;
    for (reports::Twips x : xs) {
      if (x <= left + kClear && x >= left - kClear) left = x + kClear;  // starts on a rule
      if (x > left && x < right + kClear) right = std::min(right, x - kClear);
    }
    // A field narrowed below 100 twips keeps its designed position and width.
    if (right - left < 100) continue;  // no room: leave the design alone
    c.left = left;
    c.width = right - left;
  }
}

// A control that starts above the bottom and crosses it is cut to end there; one lying wholly
// below is left as it is. Example: height 445 with a box at top 0 and height 450 gives a box of
// 445.
void ClampToHeight(reports::Section& section) {
  const reports::Twips h = section.height;
  for (reports::Control& c : section.controls()) {
    if (c.kind == reports::ControlKind::Line) {
      c.y1 = std::min(c.y1, h);
      c.y2 = std::min(c.y2, h);
    } else if (c.top < h && c.top + c.height > h) {
      c.height = h - c.top;
    }
  }
}

std::string AmountText(const std::string& cell) {
  const auto number = value::ReadNumber(cell);  // "1,234.5" prints as 1234.50
  return number ? value::Format(*number, "#.00") : cell;
}

}  // namespace printing
