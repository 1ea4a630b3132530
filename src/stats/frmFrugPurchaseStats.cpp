/*
 * Purchase totals per accounting period over every receipt (mode 0), or per day between the date
 * pickers (mode 1). QueryPurchaseStats empties SellerStatsTmp, binds "R%" (plus the two dates in
 * mode 1) and runs the matching receipts statement. FillPurchaseStats then reads the payments for
 * each row's key with the paired statement, fills the paid and new payable columns, and appends a
 * totals row. Load runs mode 0 and the query button runs mode 1.
 */
#include "stats/frmFrugPurchaseStats.h"

#include "app/gridprint.h"
#include "data/value.h"
#include "forms/grid.h"
#include "forms/look.h"
#include "forms/rangebar.h"
#include "forms/trap.h"
#include "stats/captions.h"
#include "stats/periodtotals.h"

namespace stats {

namespace {

constexpr int kPurchasePrintSource = 14;

// The statements of each key: by period over every receipt, or by date over
// a range ("+" keeps the planner on the dates); and the purchase-side
// payments of one key (money paid on a receipt or return, or a write-off).
struct PurchaseStatements {
  const char* receipts;
  const char* paid;
};

// The blank columns are placeholders that FillPurchaseStats overwrites with paid amounts and new
// payables.
constexpr PurchaseStatements kByPeriod{
    "select TreasurerPeriod as 会计期间, vbformat(sum(val(TotalPrice)), '#.00') as 采购金额合计, "
    "' ' as 付款金额合计, ' ' as 新增应付帐款合计 from instore where ListNumber like ? "
    "group by TreasurerPeriod order by TreasurerPeriod desc",
    "select vbformat(sum(val(totalprice)), '#.00') from pay "
    "where (listnumber like ? or listnumber like ?) and TreasurerPeriod = ?"};

constexpr PurchaseStatements kByDate{
    "select OperDate as 操作日期, vbformat(sum(val(TotalPrice)), '#.00') as 采购金额合计, "
    "' ' as 付款金额合计, ' ' as 新增应付帐款合计 from instore where +ListNumber like ? "
    "and OperDate >= ? and OperDate <= ? group by OperDate order by OperDate desc",
    "select vbformat(sum(val(totalprice)), '#.00') from pay "
    "where (listnumber like ? or listnumber like ?) and operdate = ?"};

constexpr const char* kWhat = "采购统计数据";

}  // namespace

frmFrugPurchaseStats::frmFrugPurchaseStats(ui::Session& s) : AppForm(s, "frmFrugPurchaseStats") {
  Command1.onClick = [this] { forms::RunRead(*this, kWhat, [this] { QueryPurchaseStats(1); }); };
  forms::OverlayButton(Picture2, Command1);
  Toolbar1.onButtonClick = [this](ui::ToolButton& b) { toolbarClicked(b); };
}

void frmFrugPurchaseStats::Form_Load() {
  const std::string today = ctx().desktop().today();
  forms::SetToday(dtpStart, dtpEnd, today);
  SetPurchaseColumns();
  forms::RunRead(*this, kWhat, [this] { QueryPurchaseStats(0); });
}

void frmFrugPurchaseStats::SetPurchaseColumns() {
  mshResult.setCols(5);
  const int widths[] = {800, 2100, 2000, 2000, 2000};
  for (int c = 0; c < 5; ++c) mshResult.setColWidth(c, widths[c]);
}

void frmFrugPurchaseStats::QueryPurchaseStats(int mode) {
  auto& d = db();
  {
    // The shared scratch table is emptied as every statistics query does.
    data::Transaction tx(d);
    // The emptying is committed in its own transaction before the query runs, so it holds even if
    // the query fails.
    d.exec("delete from SellerStatsTmp");
    tx.commit();
  }
  forms::EmptyGrid(mshResult);
  // kByPeriod has one placeholder. Mode 1 adds the two dates that kByDate's range needs.
  data::Params params{"R%"};
  if (mode != 0) {
    params.emplace_back(dtpStart.value());
    params.emplace_back(dtpEnd.value());
  }
  const data::Rows rows = d.query(mode == 0 ? kByPeriod.receipts : kByDate.receipts, params);
  FillPurchaseStats(rows, mode);
}

void frmFrugPurchaseStats::FillPurchaseStats(const data::Rows& rows, int mode) {
  // What was paid in each period or day, read before anything is shown.
  const char* paySql = mode == 0 ? kByPeriod.paid : kByDate.paid;
  std::vector<std::string> paidIn;
  // Each payment is read, keyed by the row's period or date, before ShowNumberedRows fills the
  // grid.
  for (const auto& row : rows) paidIn.push_back(db().scalar(paySql, {"R%", "FK%", row.at(0)}));
  forms::ShowNumberedRows(mshResult, rows);
  if (rows.empty()) return;  // the headings alone
  std::string totals[5];
  for (int r = 1; r < mshResult.rows(); ++r) {
    std::string paid = paidIn[r - 1];
    // A key with no payments sums to nothing, so it is shown as "0.00", which gives the
    // subtraction and the totals a number.
    if (paid.empty()) paid = "0.00";
    mshResult.setTextMatrix(r, 3, paid);
    // Example: receipts 500.00 and paid 120.00 give a new payable of "380.00".
    mshResult.setTextMatrix(
        r, 4, value::Format(value::Val(mshResult.textMatrix(r, 2)) - value::Val(paid), "#.00"));
    // Only columns 2 to 4 are totalled, so totals[0] and totals[1] stay unused.
    for (int c : {2, 3, 4}) totals[c] = forms::AddToTotal(totals[c], mshResult.textMatrix(r, c));
  }
  const int last = forms::AppendRow(mshResult);
  mshResult.setTextMatrix(last, 1, kTotalCaption);
  for (int c : {2, 3, 4}) mshResult.setTextMatrix(last, c, totals[c]);
  mshResult.setCurrent(1, 0);
}

void frmFrugPurchaseStats::toolbarClicked(ui::ToolButton& button) {
  if (button.key() == "Print") {
    app::PrintGrid(ctx(), kPurchasePrintSource, caption(), "");
  } else if (button.key() == "Exit") {
    unload();
  }
}

}  // namespace stats
