/*
 * Summary of charge amounts between two dates, grouped by charge item or, in the salesman mode of
 * ListMode, by salesman, with a total row. The mode sets the caption, the names offered in the
 * choice list and the column grouped on. Choosing 全部, or leaving the choice blank, lists every
 * group; any other entry lists just that one. The query runs on load and on the query button; the
 * toolbar only prints and exits.
 */
#include "finance/frmChargeStats.h"

#include <algorithm>

#include "app/gridprint.h"
#include "app/listmode.h"
#include "data/value.h"
#include "forms/grid.h"
#include "forms/rangebar.h"
#include "forms/trap.h"

namespace finance {

namespace LM = app::listmode;

namespace {

constexpr const char* kAll = "全部";
constexpr const char* kWhat = "费用统计数据";

}  // namespace

frmChargeStats::frmChargeStats(ui::Session& s) : AppForm(s, "frmChargeStats") {
  Command1.onClick = [this] { forms::RunRead(*this, kWhat, [this] { run(); }); };
  Picture2.onClick = [this] {
    if (Command1.enabled()) Command1.onClick();
  };
  Toolbar1.onButtonClick = [this](ui::ToolButton& b) { toolbarClicked(b); };
}

// Every other ListMode groups by item.
bool frmChargeStats::bySalesman() const { return ctx().ListMode == LM::kChargesBySalesman; }

void frmChargeStats::Form_Load() {
  setCaption(bySalesman() ? "业务员费用汇总统计表" : "费用分类汇总统计表");
  forms::SetToday(dtpStart, dtpEnd, desktop().today());
  SetChargeStatsGrid();
  forms::RunRead(*this, kWhat, [this] {
    const data::Rows choices = bySalesman() ? db().query("select name from seller order by worknumber")
                                            : db().query("select typename from chargetype order by typenumber");
    comChargeType.clear();
    // 全部 comes first and is selected at load, so the first listing covers every group.
    comChargeType.addItem(kAll);
    for (const auto& row : choices) comChargeType.addItem(value::Trim(row.at(0)));
    comChargeType.setListIndex(0);
    QueryChargeStats(0, "");
  });
}

void frmChargeStats::SetChargeStatsGrid() {
  forms::SetHeadings(mshResult, {{"序号", 600}, {"费用项目名称", 5000}, {"费用合计", 5000}}, 2);
  mshResult.setCurrent(1, 0);
}

void frmChargeStats::run() {
  const std::string text = comChargeType.text();
  // A choice of only blanks is treated like 全部.
  if (text == kAll || value::Trim(text).empty()) QueryChargeStats(0, "");
  else QueryChargeStats(1, value::Trim(text));
}

void frmChargeStats::QueryChargeStats(int mode, std::string key) {
  std::erase(key, '\'');
  SetChargeStatsGrid();
  // Column names come from here only; the values are bound.
  const std::string column = bySalesman() ? "businessman" : "chargetype";
  const std::string heading = bySalesman() ? "业务员" : "费用项目";
  // For example, item mode builds a query selecting chargetype as 费用项目 and sum(totalprice) as
  // 支付金额, grouped and ordered by chargetype, giving one row per item.
  std::string sql = "select " + column + " as " + heading +
                    ",sum(totalprice) as 支付金额 from charge where operdate>=? and operdate<=?";
  data::Params params{dtpStart.value(), dtpEnd.value()};
  if (mode == 1) {
    sql += " and " + column + " = ?";
    params.emplace_back(key);
  }
  sql += " group by " + column + " order by " + column;
  const data::Rows rows = db().query(sql, params);
  // With no rows, the headed grid stays empty and no message is shown.
  if (!rows.empty()) FillChargeStatsGrid(rows);
}

void frmChargeStats::FillChargeStatsGrid(const data::Rows& rows) {
  forms::ShowNumberedRows(mshResult, rows);
  mshResult.setCurrent(1, 0);
  // Column 1 holds the names, so 合计： stands there beside the sum in column 2.
  forms::AppendTotal(mshResult, 1, "合计：", 2, forms::RunningTotal(mshResult, 2));
}

void frmChargeStats::toolbarClicked(ui::ToolButton& button) {
  // The grid is printed as shown, under code 12, with the date range as subtitle.
  if (button.key() == "Print") app::PrintGrid(ctx(), 12, caption(), forms::RangeText(dtpStart, dtpEnd, "-->"));
  else if (button.key() == "Exit") unload();
}

}  // namespace finance
