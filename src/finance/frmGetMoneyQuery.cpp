/*
 * Shows each party's opening balance, period amount, repayments and closing balance for one
 * accounting period, per customer or supplier, and also per salesman or buyer in two ListModes.
 * Form_Load sets the captions for the mode, fills the period list and the salesman list, and runs
 * the first query inside one RunRead. loading_ marks that read so a Combo1 click arriving then
 * queries directly instead of starting a second RunRead. Each query fills scratch table
 * sellerstatstmp through FillBalanceScratch in a transaction, reads grouped sums from it, and
 * ShowBalances adds a totals row.
 */
#include "finance/frmGetMoneyQuery.h"

#include <algorithm>

#include "app/gridprint.h"
#include "app/listmode.h"
#include "data/distinct.h"
#include "data/value.h"
#include "finance/balance.h"
#include "forms/grid.h"
#include "forms/trap.h"

namespace finance {

namespace LM = app::listmode;

namespace {

// First item of the salesman list. When chosen, it means no filter, like an empty key.
constexpr const char* kAll = "全部";
// The name a failed read reports.
constexpr const char* kWhat = "往来帐款";

}  // namespace

frmGetMoneyQuery::frmGetMoneyQuery(ui::Session& s) : AppForm(s, "frmGetMoneyQuery") {
  Command1.onClick = [this] { forms::RunRead(*this, kWhat, [this] { runQuery(); }); };
  Picture2.onClick = [this] { Command1.onClick(); };
  // The load's own choice of the first period queries inside the load's read.
  Combo1.onClick = [this] {
    if (loading_)
      runQuery();
    else
      Command1.onClick();
  };
  txtCustomerScan.onKeyPress = [this](int& key) {
    if (key == 13) Command1.onClick();
  };
  Toolbar1.onButtonClick = [this](ui::ToolButton& b) { toolbarClicked(b); };
}

bool frmGetMoneyQuery::bySalesman() const {
  // These two modes add a person column and group by it as well as by party.
  return ctx().ListMode == LM::kReceivableBySalesman || ctx().ListMode == LM::kPayableByBuyer;
}

void frmGetMoneyQuery::Form_Load() {
  Label4.setCaption(ctx().CurPeriod);

  switch (ctx().ListMode) {
    case LM::kPayableBySupplier: setCaption("采购应付帐款查询"); Label3.setCaption("供货单位："); break;
    case LM::kReceivableBySalesman: setCaption("业务员应收帐款查询"); Label3.setCaption("业务员："); break;
    case LM::kPayableByBuyer: setCaption("采购员应付帐款查询"); Label3.setCaption("采购员："); break;
    default: setCaption("销售应收帐款查询"); Label3.setCaption("客户检索："); break;
  }
  // Party modes search through the text box and person modes through the name list. Both occupy
  // the same place, so exactly one is shown.
  txtCustomerScan.setVisible(!bySalesman());
  comFrugScan.setVisible(bySalesman());
  loading_ = true;
  forms::RunRead(*this, kWhat, [this] {
    const auto periods = data::DistinctValues(db(), data::DistinctList::Periods);
    const data::Rows men = bySalesman() ? db().query("select name from seller order by id") : data::Rows{};
    Combo1.clear();
    // Index 0 is always the current period: it is added unless the distinct list already starts
    // with it. With periods P2, P1 and current P3, the list reads P3, P2, P1.
    if (periods.empty() || periods[0] != ctx().CurPeriod) Combo1.addItem(ctx().CurPeriod);
    for (const auto& period : periods) Combo1.addItem(period);
    if (bySalesman()) {
      comFrugScan.clear();
      comFrugScan.addItem(kAll);
      for (const auto& r : men) comFrugScan.addItem(r.at(0));
      comFrugScan.setText(kAll);
    }
    // The first period's choice queries like any other choice.
    Combo1.setListIndex(0);
    QueryBalances(false, "");
  });
  loading_ = false;
}

void frmGetMoneyQuery::SetBalanceColumns() {
  const bool supplier = SideOfMode(ctx().ListMode) == Side::Supplier;
  std::vector<forms::Column> heads{{"序号", 600}};
  if (bySalesman()) {
    heads.push_back({supplier ? "采购员" : "业务员", 900});
    heads.push_back({supplier ? "供应商编号" : "客户编号", 800});
    heads.push_back({supplier ? "供应商名称" : "客户名称", 2300});
    // Person layout: 0 serial, 1 person, 2 number, 3 name, money columns 4 to 7. The party layout
    // below drops the person column, putting money at 3 to 6.
    heads.insert(heads.end(), {{"期初余额", 1300}, {"本期发生", 1300}, {"本期还款", 1320}, {"期末余额", 960}});
  } else {
    heads.push_back({supplier ? "供应商编号" : "客户编号", 1250});
    heads.push_back({supplier ? "供应商名称" : "客户名称", 2500});
    heads.insert(heads.end(), {{"期初余额", 1300}, {"本期发生", 1300}, {"本期还款", 1300}, {"期末余额", 1320}});
  }
  forms::SetHeadings(mshResult, heads, 2);
  mshResult.setCurrent(1, 0);
}

void frmGetMoneyQuery::runQuery() {
  // The key is read trimmed from whichever control the mode shows.
  const std::string key = value::Trim(bySalesman() ? comFrugScan.text() : txtCustomerScan.text());
  if (key.empty() || key == kAll) QueryBalances(false, "");
  else QueryBalances(true, key);
}

void frmGetMoneyQuery::QueryBalances(bool filtered, std::string key) {
  std::erase(key, '\'');
  const int mode = ctx().ListMode;
  const Side side = SideOfMode(mode);
  const bool supplier = side == Side::Supplier;
  const bool man = bySalesman();
  SetBalanceColumns();

  const std::string period = Combo1.text();
  // The scratch fill and the reads share one transaction. A failing query skips commit.
  data::Transaction tx(db());
  FillBalanceScratch(db(), side, period, man);

  std::string select = "select ";
  if (man) select += std::string("businessman as ") + (supplier ? "采购员," : "业务员,");
  select += std::string("providernumber as ") + (supplier ? "供应商编号" : "客户编号") + ",storeupman as " +
            (supplier ? "供应商名称" : "客户名称") +
            ",vbformat(total(costing),'#.00') as 期初余额,vbformat(total(paymoney),'#.00') as 本期发生,"
            "vbformat(total(balancemoney),'#.00') as 本期还款,"
            "vbformat(total(costing)+total(paymoney)-total(balancemoney),'#.00') as 期末余额 "
            "from sellerstatstmp";
  // In person modes a party served by two people yields two lines, one per businessman.
  const std::string group = std::string(" group by providernumber,storeupman") + (man ? ",businessman" : "") +
                            " order by providernumber,storeupman" + (man ? ",businessman" : "");
  data::Rows rows;
  if (!filtered) {
    rows = db().query(select + group);
  } else if (man) {
    // A chosen person must match businessman exactly.
    rows = db().query(select + " where businessman=?" + group, {key});
  } else if (value::IsNumeric(key)) {
    rows = db().query(select + " where providernumber like ?" + group, {key + "%"});
  } else {
    rows = db().query(select + " where pyjm like ?" + group, {"%" + key + "%"});
    // Unlike the pyjm search, which finds the key anywhere, the name fallback requires the name to
    // start with the key.
    if (rows.empty()) rows = db().query(select + " where storeupman like ?" + group, {key + "%"});
  }
  tx.commit();
  if (!rows.empty()) {
    ShowBalances(rows);
  } else if (filtered && !man) {
    MsgBox(supplier ? ctx().ProviderScanHelp : ctx().CustomerScanHelp, ui::vbInformation,
           supplier ? "供应商信息检索" : "客户信息检索");
  }
}

void frmGetMoneyQuery::ShowBalances(const data::Rows& rows) {
  forms::ShowNumberedRows(mshResult, rows);
  mshResult.setCurrent(1, 0);
  const int first = bySalesman() ? 4 : 3;
  double totals[4];
  // The four money columns are totalled before AppendTotal adds its row.
  for (int i = 0; i < 4; ++i) totals[i] = forms::RunningTotal(mshResult, first + i);
  forms::AppendTotal(mshResult, 1, "合计：", first, totals[0]);
  const int last = mshResult.rows() - 1;
  // AppendTotal fills the label and the first total. The other three go into the new last row,
  // formatted #.00.
  for (int i = 1; i < 4; ++i) mshResult.setTextMatrix(last, first + i, value::Format(totals[i], "#.00"));
  mshResult.setCurrent(1, 0);
}

void frmGetMoneyQuery::toolbarClicked(ui::ToolButton& button) {
  if (button.key() == "Print") app::PrintGrid(ctx(), 13, caption(), "");
  else if (button.key() == "Exit") unload();
}

}  // namespace finance
