/*
 * Purchase statistics per goods category. On load the category combo is filled from FrugType, with
 * the all-categories caption first, and every category is queried. runQuery reruns the query with
 * the combo's current text. The query sums receipt amounts inside the range condition, grouped by
 * category, and the fill step adds a totals row.
 */
#include "stats/frmClassStats.h"

#include <utility>
#include <vector>

#include "app/gridprint.h"
#include "data/value.h"
#include "forms/grid.h"
#include "forms/keysearch.h"
#include "stats/captions.h"

namespace stats {

frmClassStats::frmClassStats(ui::Session& s) : PurchaseStatsForm(s, "frmClassStats") {}

void frmClassStats::Form_Load() {
  setToday();
  mshResult.setCols(3);
  const int widths[] = {600, 4250, 4250};
  for (int c = 0; c < 3; ++c) mshResult.setColWidth(c, widths[c]);
  read([this] {
    const data::Rows categories = db().query("select typename from FrugType order by typenumber");
    comFrugClassify.clear();
    comFrugClassify.addItem(kAll);
    for (const auto& row : categories) comFrugClassify.addItem(row.at(0));
    comFrugClassify.setListIndex(0);
    QueryClassStats(kAll);
  });
}

void frmClassStats::runQuery() { QueryClassStats(comFrugClassify.text()); }

void frmClassStats::QueryClassStats(const std::string& category) {
  forms::EmptyGrid(mshResult);
  std::string sql =
      std::string("select FrugType as 商品类别名称, sum(val(TotalPrice)) as 入库金额 from instore where ") +
      kRangeCondition;
  // The pattern and dates are bound first because the optional category placeholder is appended
  // after the range condition.
  data::Params params{"R%", dtpStart.value(), dtpEnd.value()};
  if (category != kAll) {
    sql += " and FrugType = ?";
    params.emplace_back(forms::DropApostrophes(category));
  }
  sql += " group by FrugType order by FrugType";
  const data::Rows rows = db().query(sql, params);
  // An empty result still shows the headings, but no totals row.
  if (rows.empty()) forms::ShowNumberedRows(mshResult, rows);  // the headings alone
  else FillClassStats(rows);
}

void frmClassStats::FillClassStats(const data::Rows& rows) {
  forms::ShowNumberedRows(mshResult, rows);
  std::string total;
  // Summing starts at row 1 to skip the heading row. Column 2 holds the amount.
  for (int r = 1; r < mshResult.rows(); ++r) total = forms::AddToTotal(total, mshResult.textMatrix(r, 2));
  const int last = forms::AppendRow(mshResult);
  mshResult.setTextMatrix(last, 1, kTotalCaption);
  mshResult.setTextMatrix(last, 2, total);
  mshResult.setRow(1);
}

}  // namespace stats
