/*
 * Lists the lines of YS documents between two dates, optionally narrowed by a goods key, with loss
 * and overflow totals under the grid. Loading sets the date pickers from today and lists every
 * line of that range; the button or Enter in the search box queries again, the mode read from the
 * box's text. Each query clears the grid and totals, lists rows through ShowListByKey while a
 * callback sums each record by sign, then restores the grid's headings and writes the totals.
 */
#include "stock/frmFrugLossList.h"

#include "app/gridprint.h"
#include "data/value.h"
#include "forms/grid.h"
#include "forms/keysearch.h"
#include "forms/look.h"
#include "forms/rangebar.h"
#include "forms/trap.h"

namespace stock {

namespace {

constexpr const char* kWhat = "溢损明细";

constexpr int kPrintSource = 22;
// The quantity and amount of a record (grid columns 10 and 12).
constexpr int kQuantityField = 9;
constexpr int kAmountField = 11;

// The loss lines of the dates are one range of the index by the number's two
// letters and the date.
constexpr const char* kSelect =
    "select operdate as 日期,operman as 操作员,adddesreason as 溢损原因,frugname as 商品名称,"
    "specification as 规格含量,factory as 生产厂家,frugunit as 单位,batchnumber as 生产批号,indate as 有效期至,"
    "quantity as 数量,price as 进价,totalprice as 金额 from instore where substr(listnumber,1,2)='YS' "
    "and operdate>=? and operdate<=?";
// Lines of one day keep the order they were written in.
constexpr const char* kOrder = "order by operdate desc,id";

// Headings and widths of grid columns 0 to 12; column 0 holds the row number.
const std::vector<forms::Column> kColumns = {
    {"序号", 450},     {"日期", 1000},    {"操作员", 600}, {"溢损原因", 1300}, {"商品名称", 1400},
    {"规格含量", 1200}, {"生产厂家", 1500}, {"单位", 500},   {"生产批号", 800},  {"有效期至", 980},
    {"数量", 500},     {"平均进价", 800},  {"金额", 800},
};

}  // namespace

frmFrugLossList::frmFrugLossList(ui::Session& s) : AppForm(s, "frmFrugLossList") {
  Command1.onClick = [this] { runQuery(); };
  txtFrugScan.onKeyPress = [this](int& keyAscii) {
    if (keyAscii == ui::Key::Enter) runQuery();
  };
  Toolbar1.onButtonClick = [this](ui::ToolButton& b) {
    if (b.key() == "Print")
      print();
    else if (b.key() == "Exit")
      unload();
  };
}

void frmFrugLossList::Form_Load() {
  const std::string today = session().desktop().today();
  forms::SetToday(dtpStart, dtpEnd, today);
  SetLossListGrid();
  forms::RunRead(*this, kWhat, [this] { QueryLossList(0, ""); });
}

void frmFrugLossList::runQuery() {
  forms::RunRead(*this, kWhat, [this] { QueryLossList(forms::SearchMode(txtFrugScan.text()), txtFrugScan.text()); });
}

void frmFrugLossList::SetLossListGrid() {
  mshResult.setRows(2);
  forms::SetColumns(mshResult, kColumns, true);
  forms::PaintHeadingRow(mshResult);
  mshResult.setCurrent(1, 0);
}

void frmFrugLossList::QueryLossList(int mode, std::string key) {
  // Other modes leave the grid and totals untouched.
  if (mode != 0 && mode != 1) return;
  key = forms::DropApostrophes(key);
  mshResult.clear();
  SetLossListGrid();
  // Totals of an earlier query never stand under a list they do not add up.
  showTotals(0, 0, 0, 0);
  const data::Params range = {dtpStart.value(), dtpEnd.value()};
  double lossQuantity = 0, lossAmount = 0, overQuantity = 0, overAmount = 0;
  std::string field;
  // Runs per record read; a negative quantity is a loss, zero or more an overflow. Each amount is
  // cut to two places before adding, so 3.456 adds as the value of "3.46".
  const auto total = [&](const data::Reader& r) {
    r.text(kQuantityField, field);
    const double quantity = value::Val(field);
    r.text(kAmountField, field);
    const double amount = value::Val(value::Format(value::Val(field), "#.00"));
    if (quantity < 0) {
      lossQuantity += quantity;
      lossAmount += amount;
    } else {
      overQuantity += quantity;
      overAmount += amount;
    }
  };
  const forms::Shown shown =
      forms::ShowListByKey(mshResult, db(), kSelect, kOrder, range, mode == 0 ? std::nullopt : std::optional(key),
                           forms::KeyColumns{"barcode", "frugnumber", "pyjm", "frugname"}, total);
  forms::NoteFirstRows(*this, shown);
  const bool found = shown.rows > 0;
  // The search help appears only for a key search that found nothing; an empty range simply stays
  // empty.
  if (!found && mode != 0) MsgBox(ctx().FrugScanHelp, ui::vbInformation, "商品信息检索");
  if (!found) return;
  // The grid keeps its own headings ("平均进价", not the select's "进价").
  forms::SetColumns(mshResult, kColumns, true);
  // Totals are written only when rows were found, replacing the zeros shown at the start.
  showTotals(lossQuantity, lossAmount, overQuantity, overAmount);
  mshResult.setCurrent(1, 0);
}

void frmFrugLossList::showTotals(double lossQuantity, double lossAmount, double overQuantity, double overAmount) {
  // Quantities show as plain numbers, amounts always with two decimals: -30.5 shows as "-30.50".
  Label5.setCaption("报损数量：" + value::NumText(lossQuantity));
  Label4.setCaption("报损金额：" + value::Format(lossAmount, "0.00"));
  Label6.setCaption("报溢数量：" + value::NumText(overQuantity));
  Label7.setCaption("报溢金额：" + value::Format(overAmount, "0.00"));
}

void frmFrugLossList::print() {
  // The printout carries the window caption and the chosen date range.
  app::PrintGrid(ctx(), kPrintSource, caption(), forms::RangeText(dtpStart, dtpEnd));
}

}  // namespace stock
