/*
 * Prints the loss/overflow or gift document straight from the source window's grid. The
 * constructor places ten detail fields and nine dividers at zero. initialize chooses the window
 * and sorts its grid through SortByGoods. It then sets the texts for the chosen kind and calls
 * placeColumns, which sizes and places the fields from the grid's column widths. fetchData copies
 * grid columns 1 to 10 of each row from row 0 on. Without the window the grid is null, the fields
 * stay zero-wide and nothing prints.
 */
#include "printing/actReportLoss.h"

#include <string>

#include "app/context.h"
#include "app/listmode.h"
#include "printing/source.h"
#include "ui/desktop.h"
#include "ui/flexgrid.h"

namespace printing {

namespace {

constexpr int kColumns = 10;
constexpr reports::Twips kGap = 60;
constexpr reports::Twips kRight = 11055;
constexpr reports::Twips kLineBottom = 567;

std::string fieldName(int k) { return "Field" + std::to_string(k); }
std::string lineName(int k) { return "Line" + std::to_string(k); }

}  // namespace

actReportLoss::actReportLoss(app::AppContext& ctx) : Report("actReportLoss"), ctx_(ctx) {
  reports::Section& header = pageHeader();
  header.height = 1275;
  header.label("labTitle", 1984, 0, 9355, 425).font = {"宋体", 15, true};
  defaultFont = {"宋体", 10.5};
  header.label("Label23", 0, 567, 4394, 283);
  header.label("labPrint", 4394, 567, 3968, 283);
  header.label("labListNumber", 8362, 567, 2693, 283);
  header.box("Shape3", 0, 850, kRight, 426);
  header.label("LabProvider", 80, 992, 5244, 284, "供货单位:");
  header.line("Line15", 5528, 850, 5528, 1276);
  header.label("Label22", 5528, 992, 5385, 284, "附加说明:");

  reports::Section& line = detail();
  line.height = 570;
  // Positions and widths are set later by placeColumns.
  for (int k = 1; k <= kColumns; ++k) line.field(fieldName(k), 0, 50, 0, 283);
  for (int k = 1; k < kColumns; ++k) line.line(lineName(k), 0, 0, 0, kLineBottom);
  line.line("Line11", 0, kLineBottom, kRight, kLineBottom);
  line.line("Line12", 0, 0, kRight, 0);
  line.line("Line13", 0, 0, 0, kLineBottom);
  line.line("Line14", kRight, 0, kRight, kLineBottom);

  reportFooter().height = 315;
  reportFooter().label("Label15", 1134, 0, 1559, 283, "制单:");
  reportFooter().label("Label16", 3118, 0, 1417, 283, "业务:");
  reportFooter().label("Label17", 5244, 0, 1559, 283, "保管(盖章):");
  reportFooter().label("Label18", 7228, 0, 1418, 283, "复核(盖章):");
  reportFooter().label("Label19", 9213, 0, 1417, 283, "记帐(盖章):");
}

void actReportLoss::initialize() {
  const bool loss = ctx_.StoreScanFrom == app::storescan::kLoss;
  const char* window = loss ? "frmFrugLoss" : "frmZpListAdd";
  ui::Form* source = ctx_.forms().has(window) ? &ctx_.forms().get(window) : nullptr;
  auto shown = [&](const char* name) { return source ? ControlText(*source, name) : std::string(); };
  grid_ = source ? LineGrid(*source) : nullptr;
  if (grid_) SortByGoods(*grid_);

  control("Label23").text = "联系电话:" + ctx_.CompanyTele;
  control("labListNumber").text = "单据编号:" + shown("labListNumber");
  // The loss kind keeps the constructor's provider and note labels; the gift kind keeps Label15
  // without the maker.
  if (loss) {
    control("labTitle").text = ctx_.CompanyName + "商品溢损单";
    control("Label15").text = "制单:" + shown("labMakeList");
  } else {
    control("labTitle").text = ctx_.CompanyName + "赠品单";
    control("LabProvider").text = "客户单位：" + shown("txtProviderName");
    control("Label22").text = "附加说明：" + shown("txtAddDesReason");
  }
  const ui::DateTime now = ctx_.desktop().now();
  control("labPrint").text = "打印日期:" + now.dateText() + " " + now.timeText();
  placeColumns();
}

// Fields as wide as the grid's columns, 60 twips apart, a divider in the
// middle of each gap; the right border stays where it is.
void actReportLoss::placeColumns() {
  reports::Twips p = 0;
  for (int k = 1; k <= kColumns; ++k) {
    reports::Control& field = control(fieldName(k));
    field.left = p;
    // Field k shows grid column k, so column 0 never prints. Fields past the grid's last column
    // get width 0.
    field.width = grid_ && k < grid_->cols() ? grid_->colWidth(k) : 0;
    p += field.width + kGap;
    // The tenth field has no divider after it; Line14 is the right border.
    if (k == kColumns) break;
    reports::Control& divider = control(lineName(k));
    // With column widths 1000 and 800, Field1 sits at 0, Line1 at 1030, Field2 at 1060 and Line2
    // at 1890.
    divider.x1 = divider.x2 = p - kGap / 2;
  }
}

void actReportLoss::reportStart() { margins = {400, 250, 1200, 500}; }

void actReportLoss::fetchData(bool& eof) {
  // row_ starts at 0, so the grid's heading row prints as the first line.
  if (!grid_ || row_ > grid_->rows() - 1) {
    eof = true;
  } else {
    for (int k = 1; k <= kColumns; ++k)
      control(fieldName(k)).text = k < grid_->cols() ? grid_->textMatrix(row_, k) : std::string();
  }
  ++row_;
}

}  // namespace printing
