/*
 * Sums the instore rows of the chosen dates by goods item: one grid row per item with pieces,
 * quantity, average unit price and amount, then a totals row. Loading the window and pressing
 * Enter in the search box both run through read. A blank key lists every item. Otherwise
 * QuerySingleStats tries its search steps in order and stops at the first one that returns rows.
 */
#include "stats/frmSingleStats.h"

#include <utility>
#include <vector>

#include "app/gridprint.h"
#include "data/value.h"
#include "forms/grid.h"
#include "forms/keysearch.h"
#include "stats/captions.h"

namespace stats {

frmSingleStats::frmSingleStats(ui::Session& s) : PurchaseStatsForm(s, "frmSingleStats") {
  txtFrugScan.onKeyPress = [this](int& keyAscii) {
    if (keyAscii == 13) read([this] { runQuery(); });
  };
}

void frmSingleStats::Form_Load() {
  setToday();
  SetSingleColumns();
  read([this] { QuerySingleStats(0, ""); });
}

void frmSingleStats::runQuery() {
  // Whitespace alone counts as no key; a real key is passed on untrimmed, and DropApostrophes
  // cleans it later.
  if (value::Trim(txtFrugScan.text()).empty())
    QuerySingleStats(0, "");
  else
    QuerySingleStats(1, txtFrugScan.text());
}

void frmSingleStats::SetSingleColumns() {
  // There are ten headings but only nine widths, so the 金额 column keeps the grid's default width.
  SetHeadings(mshResult,
              {"序号", "商品编号", "商品名称", "规格含量", "生产厂家", "单位", "件数", "入库数量", "平均单价", "金额"},
              {600, 900, 1800, 1500, 2400, 500, 600, 800, 800});
}

void frmSingleStats::QuerySingleStats(int mode, const std::string& rawKey) {
  const std::string key = forms::DropApostrophes(rawKey);
  SetSingleColumns();
  // The average price is total price over total quantity, forced to 0 when the quantity sums to 0,
  // so there is never a division by zero.
  const std::string select =
      std::string(
          "select FrugNumber as 商品编号, FrugName as 商品名称, max(Specification) as 规格含量, "
          "max(Factory) as 生产厂家, max(FrugUnit) as 单位, sum(cast(PieceNumber as real)) as 件数, "
          "sum(val(Quantity)) as 入库数量, "
          "vbformat(case when sum(val(Quantity)) = 0 then 0 else sum(val(TotalPrice)) / sum(val(Quantity)) end, "
          "'#.00') as 平均单价, vbformat(sum(val(TotalPrice)), '#.00') as 金额 from instore where ") +
      kRangeCondition;
  const char* tail = " group by FrugNumber, FrugName order by FrugNumber";
  // These bind kRangeCondition's three placeholders in order; a step's pattern is appended after
  // them to match the ? that the step adds at the end.
  const data::Params range{"R%", dtpStart.value(), dtpEnd.value()};

  std::vector<std::pair<const char*, std::string>> steps;
  // For example, the numeric key "690" tries barcodes starting with 690, then goods numbers
  // starting with 690; a non-numeric key tries pinyin codes, then names containing it.
  if (mode == 0) {
    steps.emplace_back(nullptr, "");
  } else if (value::IsNumeric(key)) {
    steps.emplace_back("BarCode like ?", forms::BeginsWith(key));
    steps.emplace_back("FrugNumber like ?", forms::BeginsWith(key));
  } else {
    steps.emplace_back("PyJm like ?", forms::Contains(key));
    steps.emplace_back("FrugName like ?", forms::Contains(key));
  }
  for (const auto& [condition, pattern] : steps) {
    data::Params params = range;
    std::string sql = select;
    if (condition) {
      sql += std::string(" and ") + condition;
      params.emplace_back(pattern);
    }
    const data::Rows rows = db().query(sql + tail, params);
    if (!rows.empty()) {
      FillSingleStats(rows);
      return;
    }
  }
  // Mode 0 with no rows stays silent, leaving only the headings that SetSingleColumns set.
  if (mode != 0) MsgBox(ctx().FrugScanHelp, ui::vbInformation, "商品信息检索");
}

void frmSingleStats::FillSingleStats(const data::Rows& rows) {
  forms::ShowNumberedRows(mshResult, rows);
  std::string totals[10];
  // The sum runs before the totals row is appended, so that row never counts itself; column 8 is
  // an average and is not summed.
  for (int r = 1; r < mshResult.rows(); ++r)
    for (int c : {6, 7, 9}) totals[c] = forms::AddToTotal(totals[c], mshResult.textMatrix(r, c));
  const int last = forms::AppendRow(mshResult);
  mshResult.setTextMatrix(last, 0, " ");
  mshResult.setTextMatrix(last, 1, kTotalCaption);
  for (int c : {6, 7, 9}) mshResult.setTextMatrix(last, c, totals[c]);
  mshResult.setRow(1);
}

}  // namespace stats
