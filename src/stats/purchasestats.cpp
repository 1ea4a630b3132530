#include "stats/purchasestats.h"

#include <utility>
#include <vector>

#include "app/gridprint.h"
#include "data/value.h"
#include "forms/grid.h"
#include "forms/keysearch.h"
#include "forms/look.h"
#include "forms/rangebar.h"
#include "stats/captions.h"

namespace stats {

namespace {

// Purchase-side rows (receipts and returns) of the date range; "+" keeps the
// planner on the dates, the kind alone spanning every year.
constexpr const char* kRangeCondition = "+ListNumber like ? and OperDate >= ? and OperDate <= ?";

void SetHeadings(ui::FlexGrid& grid, const std::vector<std::string>& headings, const std::vector<int>& widths) {
  forms::EmptyGrid(grid);
  grid.setCols(static_cast<int>(headings.size()));
  for (int c = 0; c < grid.cols(); ++c) {
    grid.setTextMatrix(0, c, headings[c]);
    if (c < static_cast<int>(widths.size())) grid.setColWidth(c, widths[c]);
  }
  forms::PaintHeadingRow(grid);
}

}  // namespace

// ---- shared ----

PurchaseStatsForm::PurchaseStatsForm(ui::Session& s, std::string name) : AppForm(s, std::move(name)) {
  Command1.onClick = [this] { runQuery(); };
  forms::OverlayButton(Picture2, Command1);
  Toolbar1.onButtonClick = [this](ui::ToolButton& b) { toolbarClicked(b); };
}

void PurchaseStatsForm::setToday() {
  const std::string today = ctx().desktop().today();
  dtpStart.setValue(today);
  dtpEnd.setValue(today);
}

void PurchaseStatsForm::toolbarClicked(ui::ToolButton& button) {
  if (button.key() == "Print") {
    app::PrintGrid(ctx(), printSource(), caption(), printsRange() ? forms::RangeText(dtpStart, dtpEnd) : "");
  } else if (button.key() == "Exit") {
    unload();
  }
}

// ---- by supplier ----

frmProviderStats::frmProviderStats(ui::Session& s) : PurchaseStatsForm(s, "frmProviderStats") {
  txtFrugScan.onKeyPress = [this](int& keyAscii) {
    if (keyAscii == 13) runQuery();
  };
}

void frmProviderStats::Form_Load() {
  setToday();
  SetProviderColumns();
  QueryProviderStats(0, "");
}

void frmProviderStats::runQuery() {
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
    documents += value::Val(mshResult.textMatrix(r, 6));
  }
  const int last = forms::AppendRow(mshResult);
  mshResult.setTextMatrix(last, 1, kTotalCaption);
  for (int c : {3, 4, 5}) mshResult.setTextMatrix(last, c, totals[c]);
  mshResult.setTextMatrix(last, 6, value::NumText(documents));
  mshResult.setRow(1);
}

// ---- by goods ----

frmSingleStats::frmSingleStats(ui::Session& s) : PurchaseStatsForm(s, "frmSingleStats") {
  txtFrugScan.onKeyPress = [this](int& keyAscii) {
    if (keyAscii == 13) runQuery();
  };
}

void frmSingleStats::Form_Load() {
  setToday();
  SetSingleColumns();
  QuerySingleStats(0, "");
}

void frmSingleStats::runQuery() {
  if (value::Trim(txtFrugScan.text()).empty())
    QuerySingleStats(0, "");
  else
    QuerySingleStats(1, txtFrugScan.text());
}

void frmSingleStats::SetSingleColumns() {
  SetHeadings(mshResult,
              {"序号", "商品编号", "商品名称", "规格含量", "生产厂家", "单位", "件数", "入库数量", "平均单价", "金额"},
              {600, 900, 1800, 1500, 2400, 500, 600, 800, 800});
}

void frmSingleStats::QuerySingleStats(int mode, const std::string& rawKey) {
  const std::string key = forms::DropApostrophes(rawKey);
  SetSingleColumns();
  const std::string select =
      std::string(
          "select FrugNumber as 商品编号, FrugName as 商品名称, max(Specification) as 规格含量, "
          "max(Factory) as 生产厂家, max(FrugUnit) as 单位, sum(cast(PieceNumber as real)) as 件数, "
          "sum(val(Quantity)) as 入库数量, "
          "vbformat(case when sum(val(Quantity)) = 0 then 0 else sum(val(TotalPrice)) / sum(val(Quantity)) end, "
          "'#.00') as 平均单价, vbformat(sum(val(TotalPrice)), '#.00') as 金额 from instore where ") +
      kRangeCondition;
  const char* tail = " group by FrugNumber, FrugName order by FrugNumber";
  const data::Params range{"R%", dtpStart.value(), dtpEnd.value()};

  std::vector<std::pair<const char*, std::string>> steps;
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
  if (mode != 0) MsgBox(ctx().FrugScanHelp, ui::vbInformation, "商品信息检索");
}

void frmSingleStats::FillSingleStats(const data::Rows& rows) {
  forms::ShowNumberedRows(mshResult, rows);
  std::string totals[10];
  for (int r = 1; r < mshResult.rows(); ++r)
    for (int c : {6, 7, 9}) totals[c] = forms::AddToTotal(totals[c], mshResult.textMatrix(r, c));
  const int last = forms::AppendRow(mshResult);
  mshResult.setTextMatrix(last, 0, " ");
  mshResult.setTextMatrix(last, 1, kTotalCaption);
  for (int c : {6, 7, 9}) mshResult.setTextMatrix(last, c, totals[c]);
  mshResult.setRow(1);
}

// ---- by category ----

frmClassStats::frmClassStats(ui::Session& s) : PurchaseStatsForm(s, "frmClassStats") {}

void frmClassStats::Form_Load() {
  comFrugClassify.clear();
  comFrugClassify.addItem(kAll);
  for (const auto& row : db().query("select typename from FrugType order by typenumber"))
    comFrugClassify.addItem(row.at(0));
  comFrugClassify.setListIndex(0);
  setToday();
  mshResult.setCols(3);
  const int widths[] = {600, 4250, 4250};
  for (int c = 0; c < 3; ++c) mshResult.setColWidth(c, widths[c]);
  QueryClassStats(kAll);
}

void frmClassStats::runQuery() { QueryClassStats(comFrugClassify.text()); }

void frmClassStats::QueryClassStats(const std::string& category) {
  forms::EmptyGrid(mshResult);
  std::string sql =
      std::string("select FrugType as 商品类别名称, sum(val(TotalPrice)) as 入库金额 from instore where ") +
      kRangeCondition;
  data::Params params{"R%", dtpStart.value(), dtpEnd.value()};
  if (category != kAll) {
    sql += " and FrugType = ?";
    params.emplace_back(forms::DropApostrophes(category));
  }
  sql += " group by FrugType order by FrugType";
  const data::Rows rows = db().query(sql, params);
  if (!rows.empty()) FillClassStats(rows);
}

void frmClassStats::FillClassStats(const data::Rows& rows) {
  forms::ShowNumberedRows(mshResult, rows);
  std::string total;
  for (int r = 1; r < mshResult.rows(); ++r) total = forms::AddToTotal(total, mshResult.textMatrix(r, 2));
  const int last = forms::AppendRow(mshResult);
  mshResult.setTextMatrix(last, 1, kTotalCaption);
  mshResult.setTextMatrix(last, 2, total);
  mshResult.setRow(1);
}

}  // namespace stats
