// What the stock-document layouts share: the source window chosen by
// PrintSource, the title, partner, telephone and print-date lines, and the
// settings read in centimetres and points.
#pragma once

#include <span>
#include <string>

#include "reports/report.h"

namespace app {
class AppContext;
}
namespace ui {
class FlexGrid;
class Form;
}  // namespace ui

namespace printing {

// The document window PrintSource names (0 purchase receipt, 1 sale, 2 the
// multi-kind window), loaded when not open, and its line grid sorted by goods
// number (the window keeps that order). grid is null when it has none.
struct DocSource {
  ui::Form* form = nullptr;
  ui::FlexGrid* grid = nullptr;
  std::string text(const char* control) const;
  // Rows of the grid, headings included; 0 without a grid.
  int rows() const;
  std::string cell(int row, int col) const;
};
DocSource BindDocument(app::AppContext& ctx);

// True for the purchase side: PrintTitle contains 采购.
bool PurchaseSide(const app::AppContext& ctx);
// The title: 入库单/入库退货单 on the purchase side, else SalesReportTitle or
// 销售单, 销售退货单 for a return.
std::string DocumentTitle(const app::AppContext& ctx);

// The partner's telephone and, for customers, remark; empty when the partner
// has no row.
struct Partner {
  std::string tele;
  std::string remark;
};
Partner FindPartner(app::AppContext& ctx, const std::string& name);

// Header form A: LabProvider with the telephone in brackets, Label22 with the
// customer's remark, Label23 with the own telephone, labPrint with the date
// and time.
void FillHeaderA(app::AppContext& ctx, reports::Report& layout, const DocSource& source);
// Header form B: LabProvider with the customer, or the supplier and their
// document number; labListNumber; labPrint with the date only; the own
// telephone line in Label19, which with Label20 and Label16 only the sales
// side shows; Label15 with the maker.
void FillHeaderB(app::AppContext& ctx, reports::Report& layout, const DocSource& source);
// Print date of form A (whole) and form B (date only).
std::string PrintDateA(app::AppContext& ctx);
std::string PrintDateB(app::AppContext& ctx);

// A setting in centimetres as twips; 0 when it is no number.
reports::Twips CmToTwips(const std::string& cm);
// A font-size setting in points; fallback when it is no positive number.
double FontPoints(const std::string& points, double fallback);

// The font size at which text fits width twips: size itself when it fits,
// else smaller (half-width characters count half an em, others one em), so
// a long date or name is not cut at its column's edge.
double FittingSize(const std::string& text, reports::Twips width, double size);

// Keeps every field of the section inside its column, 30 twips clear of
// the column rules at x, so that a figure does not run into the rule or
// the next column or off its frame (the sides of the section's boxes count
// as rules); a text too long then shrinks (FittingSize).
void FitFieldsToRules(reports::Section& section, std::span<const reports::Twips> rules);
// Keeps every control of the section within the section's height, so that
// a heading box does not reach into the first line below it.
void ClampToHeight(reports::Section& section);

// An amount cell formatted "#.00"; a text that is no number (a heading,
// "") stays as it is.
std::string AmountText(const std::string& cell);

}  // namespace printing
