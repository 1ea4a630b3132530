/*
 * Lists the goods batches still in stock in the current period. Each row is one goods number, name
 * and batch, and the context's ListMode picks the whole list, the expired batches or those
 * expiring within a day count. Load sets the caption, shows the day box only when expiring and
 * builds the period and expiry conditions. Each query, started by the button, the picture or Enter
 * in either box, first rebuilds the expiring window from the day box and then narrows it by the
 * search key. Print and Exit are the only toolbar actions.
 */
#include "quality/frmBatchNumberIndate.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "app/gridprint.h"
#include "app/listmode.h"
#include "data/value.h"
#include "forms/grid.h"
#include "forms/look.h"
#include "forms/trap.h"

namespace quality {

namespace LM = app::listmode;

namespace {

constexpr const char* kWhat = "商品批号有效期";

constexpr int kPrintSource = 9;
// Limits the day offset, here and in the day box, to about 2,738 years either way, so the year
// stays inside the range of year_month_day.
constexpr long long kMaxDays = 1000000;

// Nine headings: the numbering column and then the eight columns that selectBatches returns, in
// the same order.
const std::vector<forms::Column> kColumns = {{"序号", 600},     {"商品编号", 800}, {"商品名称", 1650},
                                          {"规格含量", 1600}, {"生产厂家", 2550}, {"单位", 600},
                                          {"库存", 600},     {"生产批号", 1000}, {"有效期至", 1200}};

// Any other mode, the all-batches list among them, gets the general caption.
const char* CaptionOf(int mode) {
  switch (mode) {
    case LM::kExpired: return "过期失效商品明细表";
    case LM::kExpiring: return "近期催销商品明细表";
    default: return "商品批号有效期明细表";
  }
}

}  // namespace

std::string AddDays(const std::string& today, long long days) {
  std::string date;
  // Year, month and day are read at offsets 0, 5 and 8 of the text that IsDate fills in, so that
  // text is taken to be YYYY-MM-DD.
  if (!value::IsDate(today, &date)) return today;
  using namespace std::chrono;
  days = std::clamp(days, -kMaxDays, kMaxDays);
  const year_month_day start{year{std::stoi(date.substr(0, 4))}, month{unsigned(std::stoi(date.substr(5, 2)))},
                             day{unsigned(std::stoi(date.substr(8, 2)))}};
  // Going through sys_days carries across month and year ends: 2024-12-20 plus 60 days is
  // 2025-02-18.
  const year_month_day end{sys_days{start} + std::chrono::days{days}};
  char out[16];
  // Sixteen bytes still hold a five-digit year, which is the most the clamp allows.
  std::snprintf(out, sizeof out, "%04d-%02u-%02u", int(end.year()), unsigned(end.month()), unsigned(end.day()));
  return out;
}

frmBatchNumberIndate::frmBatchNumberIndate(ui::Session& s) : AppForm(s, "frmBatchNumberIndate") {
  Command1.onClick = [this] { forms::RunRead(*this, kWhat, [this] { runQuery(); }); };
  Picture1.onClick = [this] { Command1.onClick(); };
  // Enter in either the search box or the day box runs the same query as the button.
  for (ui::TextBox* box : {&txtFrugScan, &txtDays}) {
    box->onKeyPress = [this](int& keyAscii) {
      if (keyAscii == ui::Key::Enter) Command1.onClick();
    };
  }
  Toolbar1.onButtonClick = [this](ui::ToolButton& b) {
    if (b.key() == "Print")
      app::PrintGrid(ctx(), kPrintSource, caption());
    else if (b.key() == "Exit")
      unload();
  };
}

void frmBatchNumberIndate::Form_Load() {
  const int mode = ctx().ListMode;
  setCaption(CaptionOf(mode));
  const bool days = mode == LM::kExpiring;
  labDays.setVisible(days);
  txtDays.setVisible(days);
  Label1.setVisible(days);
  // Only the expiring mode uses a day count, and it starts at 60.
  if (days) txtDays.setText("60");
  // Must follow the setText above, because buildSelection reads the day box for the expiring
  // window.
  buildSelection();
  Label3.setCaption("商品检索:");
  txtFrugScan.setVisible(true);
  SetExpiryHeaders();
  forms::RunRead(*this, kWhat, [this] { ExpiryQuery(0, ""); });
}

void frmBatchNumberIndate::Form_Activate() { txtFrugScan.setFocus(); }

void frmBatchNumberIndate::buildSelection() {
  const app::AppContext& c = ctx();
  selection_.where = "TreasurerPeriod = ?";
  selection_.params = {c.CurPeriod};
  // The expiry is compared as stored; an empty one lies before every date.
  if (c.ListMode == LM::kExpired) {
    selection_.where += " and coalesce(indate, '') < ?";
    selection_.params.emplace_back(c.TodayText);
  } else if (c.ListMode == LM::kExpiring) {
    const double n = value::Val(txtDays.text());
    // Fractions are cut off, so 60.9 gives 60, and a non-finite value gives 0. A negative count
    // ends the window before today, so it matches nothing.
    const long long days = std::isfinite(n) ? static_cast<long long>(std::clamp<double>(std::trunc(n), -kMaxDays, kMaxDays)) : 0;
    // Both ends are inclusive. With today 2024-12-20 and 60 days, the window runs from 2024-12-20
    // to 2025-02-18, so a batch expiring today is counted as expiring, not expired.
    selection_.where += " and coalesce(indate, '') >= ? and coalesce(indate, '') <= ?";
    selection_.params.emplace_back(c.TodayText);
    selection_.params.emplace_back(AddDays(c.TodayText, days));
  }
}

void frmBatchNumberIndate::SetExpiryHeaders() { forms::SetHeadings(mshResult, kColumns, 1); }

data::Rows frmBatchNumberIndate::selectBatches(const std::string& extra, const std::string& pattern) {
  // Stock is summed as val(quantity) over all of a batch's rows, and the having clause drops
  // batches whose sum is zero or less. max gives one value per batch for each descriptive column.
  std::string sql =
      "select frugnumber as 商品编号, frugname as 商品名称, max(specification) as 规格含量, "
      "max(factory) as 生产厂家, max(frugunit) as 单位, sum(val(quantity)) as 库存, "
      "batchnumber as 生产批号, max(indate) as 有效期至 from instore where " +
      selection_.where;
  // Copied so the pattern appended below never builds up in selection_ across queries.
  data::Params params = selection_.params;
  if (!extra.empty()) {
    sql += " and " + extra;
    // extra must hold exactly one ?, and its pattern binds after the selection's values, the same
    // order as in the SQL.
    params.emplace_back(pattern);
  }
  sql += " group by frugnumber, frugname, batchnumber having sum(val(quantity)) > 0 order by frugnumber, batchnumber";
  return db().query(sql, params);
}

int frmBatchNumberIndate::ExpiryQuery(int mode, std::string key) {
  std::erase(key, '\'');
  // Rebuilt on every query so an edited day count takes effect. The other modes keep the
  // conditions set on load.
  if (ctx().ListMode == LM::kExpiring) buildSelection();
  SetExpiryHeaders();
  data::Rows rows;
  if (mode == 0) {
    rows = selectBatches("", "");
  } else if (value::IsNumeric(key)) {
    rows = selectBatches("barcode like ?", key + "%");
    // The second column is tried only when the first finds nothing, so a key that matches any
    // barcode hides the goods-number matches.
    if (rows.empty()) rows = selectBatches("frugnumber like ?", key + "%");
  } else {
    rows = selectBatches("pyjm like ?", "%" + key + "%");
    if (rows.empty()) rows = selectBatches("frugname like ?", "%" + key + "%");
  }
  if (rows.empty()) {
    // Help is shown only after a search that finds nothing; an empty full list leaves just the
    // headings.
    if (mode == 1) MsgBox(ctx().FrugScanHelp, ui::vbInformation, "商品信息检索");
    return 0;
  }
  ShowExpiryRows(rows);
  return static_cast<int>(rows.size());
}

void frmBatchNumberIndate::ShowExpiryRows(const data::Rows& rows) {
  forms::ShowNumberedRows(mshResult, rows);
  mshResult.setCurrent(1, 0);
}

void frmBatchNumberIndate::runQuery() {
  const std::string key = txtFrugScan.text();
  if (value::Trim(key).empty())
    ExpiryQuery(0, "");
  else
    ExpiryQuery(1, key);
  txtFrugScan.setFocus();
}

}  // namespace quality
