/*
 * Sums the sales documents (ListNumber beginning with X) per accounting period or per day into a
 * grid with a totals row. The load and both buttons run QuerySellSummary under RunRead.
 * QuerySellSummary empties SellerStatsTmp and reads the grouped rows inside one transaction.
 * FillSellSummary then shows the rows, renames the rate heading and appends totals whose margin
 * rate is recomputed from the summed columns.
 */
#include "stats/frmSell.h"

#include "app/gridprint.h"
#include "data/value.h"
#include "forms/grid.h"
#include "forms/look.h"
#include "forms/rangebar.h"
#include "forms/trap.h"
#include "stats/captions.h"
#include "stats/documentsums.h"
#include "stats/periodtotals.h"

namespace stats {

namespace {

// Print source number handed to PrintGrid by the toolbar's Print button.
constexpr int kSellPrintSource = 26;

// The totals per key of the documents' amounts: each document's total and
// settled amount once, its lines' costs summed. Per period from
// DocumentTotals (one row per document, its lines' cost summed) in the
// order of its number index, summed as they come; per day from the ledger's
// lines of the range, staged in SellerStatsTmp ("+" keeps the planner on
// the dates).
constexpr const char* kDocumentsPerPeriod =
    "select TreasurerPeriod, 0 - val(PayMoney), sum(Costing), 0 - val(BalanceMoney) from DocumentTotals "
    "where ListNumber like ? group by TreasurerPeriod, ListNumber, PayMoney, BalanceMoney";

// Money columns of the per-day select. The rate is 0 when the day's sales sum to zero, so nothing
// divides by zero. The new receivable is sales minus the settled amount: sales 100, cost 70 and
// settled 40 give margin 30.00, rate 30.00 and receivable 60.00.
#define QZ_SELL_SUMMARY_TOTALS                                                                                 \
  ", vbformat(sum(paymoney), '#.00') as 销售金额, vbformat(sum(costing), '#.00') as 成本合计, "               \
  "vbformat(sum(paymoney) - sum(costing), '#.00') as 毛利, "                                                   \
  "vbformat(case when sum(paymoney) = 0 then 0 else (sum(paymoney) - sum(costing)) / sum(paymoney) * 100 end, " \
  "'#.00') as 毛利率, vbformat(sum(balancemoney), '#.00') as 回款金额, "                                      \
  "vbformat(sum(paymoney) - sum(balancemoney), '#.00') as 新增应收帐款 "

// Grouping by document and its PayMoney and BalanceMoney keeps each document's amounts once while
// its lines' costs add up. A document with PayMoney -100 and lines costing 30 and 50 stages
// paymoney 100 and costing 80. The storeupman column holds the date here.
constexpr const char* kStageByDate =
    "insert into SellerStatsTmp(storeupman, paymoney, costing, balancemoney) select OperDate, "
    "0 - val(PayMoney), sum(val(Costing)), 0 - val(BalanceMoney) from instore where +ListNumber like ? "
    "and OperDate >= ? and OperDate <= ? group by OperDate, ListNumber, PayMoney, BalanceMoney";

// Each day's staged documents summed into one row, newest day first.
constexpr const char* kByDate =
    "select storeupman as 操作日期" QZ_SELL_SUMMARY_TOTALS
    "from SellerStatsTmp group by storeupman order by storeupman desc";

#undef QZ_SELL_SUMMARY_TOTALS

constexpr const char* kWhat = "销售统计数据";

}  // namespace

frmSell::frmSell(ui::Session& s) : AppForm(s, "frmSell") {
  Command1.onClick = [this] { forms::RunRead(*this, kWhat, [this] { QuerySellSummary(0); }); };
  forms::OverlayButton(Picture2, Command1);
  Command2.onClick = [this] { forms::RunRead(*this, kWhat, [this] { QuerySellSummary(1); }); };
  Toolbar1.onButtonClick = [this](ui::ToolButton& b) { toolbarClicked(b); };
}

void frmSell::Form_Load() {
  const std::string today = ctx().desktop().today();
  forms::SetToday(dtpStart, dtpEnd, today);
  SetSellColumns();
  forms::RunRead(*this, kWhat, [this] { QuerySellSummary(0); });
}

void frmSell::SetSellColumns() {
  mshResult.setCols(8);
  const int widths[] = {600, 2000, 1400, 1500, 1600, 1100, 1200, 1415};
  for (int c = 0; c < 8; ++c) mshResult.setColWidth(c, widths[c]);
}

// The scratch table is emptied inside the transaction before either mode, so per-day staging never
// adds to rows left by an earlier query. Any mode other than 0 takes the per-day branch.
void frmSell::QuerySellSummary(int mode) {
  forms::EmptyGrid(mshResult);
  auto& d = db();
  data::Transaction tx(d);
  d.exec("delete from SellerStatsTmp");
  data::Rows rows;
  if (mode == 0) {
    rows = SumDocumentsPerKey(d, kDocumentsPerPeriod, {"X%"},
                              {"会计期间", "销售金额", "成本合计", "毛利", "毛利率", "回款金额", "新增应收帐款"}, true);
  } else {
    // One staged row per document and day.
    d.exec(kStageByDate, {"X%", dtpStart.value(), dtpEnd.value()});
    rows = d.query(kByDate);
  }
  // Committed before the grid is touched, so filling it happens outside the transaction.
  tx.commit();
  FillSellSummary(rows);
}

void frmSell::FillSellSummary(const data::Rows& rows) {
  forms::ShowNumberedRows(mshResult, rows);
  mshResult.setTextMatrix(0, 5, "毛利率(%)");
  if (rows.empty()) return;  // the headings alone
  std::string totals[8];
  std::string rate;
  for (int r = 1; r < mshResult.rows(); ++r) {
    for (int c : {2, 3, 4, 6, 7}) totals[c] = forms::AddToTotal(totals[c], mshResult.textMatrix(r, c));
    const double sales = value::Val(totals[2]);
    // The rate comes from the running totals, not an average of row rates. Rows with margin 20 on
    // sales 100 and margin 30 on sales 300 give 50 / 400 * 100 = 12.50, not 15.00. Only the value
    // after the last row is kept.
    rate = sales == 0 ? "0" : value::Format(value::Val(totals[4]) / sales * 100, "#.00");
  }
  totals[5] = rate;
  const int last = forms::AppendRow(mshResult);
  mshResult.setTextMatrix(last, 1, kTotalCaption);
  for (int c = 2; c <= 7; ++c) mshResult.setTextMatrix(last, c, totals[c]);
  mshResult.setCurrent(1, 0);
}

void frmSell::toolbarClicked(ui::ToolButton& button) {
  if (button.key() == "Print") {
    app::PrintGrid(ctx(), kSellPrintSource, caption(), "");
  } else if (button.key() == "Exit") {
    unload();
  }
}

}  // namespace stats
