/*
 * Purchase totals per provider over the date range. QueryProviderStats empties instoreStatsTmp and
 * stages one row per document into it, optionally narrowed by a provider key. It then sums the
 * staged rows per provider inside the same transaction. Pressing Enter in the search box reruns
 * the query, and an empty box lists every provider.
 */
#include "stats/frmProviderStats.h"

#include <utility>
#include <vector>

#include "app/gridprint.h"
#include "data/value.h"
#include "forms/grid.h"
#include "forms/keysearch.h"
#include "stats/captions.h"

namespace stats {

frmProviderStats::frmProviderStats(ui::Session& s) : PurchaseStatsForm(s, "frmProviderStats") {
  txtFrugScan.onKeyPress = [this](int& keyAscii) {
    // keyAscii 13 is the Enter key.
    if (keyAscii == 13) read([this] { runQuery(); });
  };
}

void frmProviderStats::Form_Load() {
  setToday();
  SetProviderColumns();
  read([this] { QueryProviderStats(0, ""); });
}

void frmProviderStats::runQuery() {
  // A box holding only spaces counts as empty. Otherwise the text is passed untrimmed.
  if (value::Trim(txtFrugScan.text()).empty())
    QueryProviderStats(0, "");
  else
    QueryProviderStats(1, txtFrugScan.text());
}

void frmProviderStats::SetProviderColumns() {
  SetHeadings(mshResult, {"序号", "供应商编号", "供应商名称", "入库金额", "付款金额", "新增应付帐款", "笔数"},
              {600, 1000, 3650, 1200, 1200, 1200, 700});
}

void frmProviderStats::QueryProviderStats(int mode, const std::string& rawKey) {
  const std::string key = forms::DropApostrophes(rawKey);
  SetProviderColumns();
  auto& d = db();
  // The emptying, the staging and the summing query share one transaction, which is committed only
  // after the summary has been read.
  data::Transaction tx(d);
  d.exec("delete from instoreStatsTmp");
  // One staged row per document: its lines repeat its total and settled amount.
  const auto stage = [&](const char* condition, const std::string& pattern) {
    std::string sql =
        std::string(
            "insert into instoreStatsTmp(providernumber, providername, paymoney, balancemoney, newaddmoney, "
            "listnumber) select ProviderNumber, ProviderName, val(PayMoney), val(BalanceMoney), "
            "val(PayMoney) - val(BalanceMoney), ListNumber from instore where ") +
        kRangeCondition;
    data::Params params{"R%", dtpStart.value(), dtpEnd.value()};
    if (condition) {
      sql += std::string(" and ") + condition;
      params.emplace_back(pattern);
    }
    // Grouping by document and its amounts folds a document's lines into one row. So each
    // document's amounts are counted once, and count(*) later counts documents.
    sql += " group by ProviderNumber, ProviderName, ListNumber, PayMoney, BalanceMoney";
    return d.exec(sql, params);
  };
  if (mode == 0) {
    stage(nullptr, "");
  } else if (value::IsNumeric(key)) {
    stage("ProviderNumber like ?", forms::BeginsWith(key));
  } else if (stage("ProviderPyJm like ?", forms::BeginsWith(key)) == 0) {
    stage("ProviderName like ?", forms::BeginsWith(key));
  }
  const data::Rows rows = d.query(
      "select providernumber as 供应商编号, providername as 供应商名称, sum(paymoney) as 入库金额, "
      "sum(balancemoney) as 付款金额, sum(newaddmoney) as 新增应付帐款, count(*) as 笔数 "
      "from instoreStatsTmp group by providernumber, providername order by providernumber");
  tx.commit();
  if (!rows.empty()) {
    FillProviderStats(rows);
  } else if (mode != 0) {
    MsgBox(ctx().ProviderScanHelp, ui::vbInformation, "供应商信息检索");
  }
}

void frmProviderStats::FillProviderStats(const data::Rows& rows) {
  forms::ShowNumberedRows(mshResult, rows);
  std::string totals[6];
  double documents = 0;
  for (int r = 1; r < mshResult.rows(); ++r) {
    for (int c : {3, 4, 5}) totals[c] = forms::AddToTotal(totals[c], mshResult.textMatrix(r, c));
    // The document counts are added as numbers, not through AddToTotal.
    documents += value::Val(mshResult.textMatrix(r, 6));
  }
  const int last = forms::AppendRow(mshResult);
  mshResult.setTextMatrix(last, 1, kTotalCaption);
  for (int c : {3, 4, 5}) mshResult.setTextMatrix(last, c, totals[c]);
  mshResult.setTextMatrix(last, 6, value::NumText(documents));
  mshResult.setRow(1);
}

}  // namespace stats
