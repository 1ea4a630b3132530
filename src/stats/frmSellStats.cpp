/*
 * Serves sixteen sales statistics from one window, chosen by a StatsKind clamped to 0..15. Each
 * kind maps to a family (salesman, customer, category, goods) and a period (date range, day,
 * accounting period, year). Form_Load arranges the controls and fills the choice lists, then
 * refresh runs mshRefresh. mshRefresh builds the period filter and an optional search condition
 * inside one transaction, then reads either grouped ledger lines directly (goodsRows) or rows
 * staged in SellerStatsTmp (stagedRows). FillStatsGrid appends totals and tax labels, and a
 * double-click hands row values to another window through the p* fields.
 */
#include "stats/frmSellStats.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "app/gridprint.h"
#include "data/distinct.h"
#include "data/value.h"
#include "forms/grid.h"
#include "forms/keysearch.h"
#include "forms/look.h"
#include "forms/rangebar.h"
#include "forms/trap.h"
#include "stats/captions.h"
#include "stats/documentsums.h"

namespace stats {

namespace {

constexpr int kPrintSource = 19;

enum class Family { Salesman, Customer, Category, Goods };
enum class Period { Range, Day, Month, Year };

// Kinds 1, 5, 8, 11 and 14 are customers, 2, 7, 10 and 13 categories, 3 and 4 goods; every other
// kind, including 0, 6, 9, 12 and 15, falls to salesmen.
Family FamilyOf(int kind) {
  switch (kind) {
    case 1: case 5: case 8: case 11: case 14: return Family::Customer;
    case 2: case 7: case 10: case 13: return Family::Category;
    case 3: case 4: return Family::Goods;
    default: return Family::Salesman;
  }
}

// Assumes a kind already clamped to 0..15: 0 to 6 cover a date range, 7 to 9 one day, 10 to 12 one
// accounting period, 13 to 15 one year.
Period PeriodOf(int kind) {
  if (kind <= 6) return Period::Range;
  if (kind <= 9) return Period::Day;
  if (kind <= 12) return Period::Month;
  return Period::Year;
}

// Indexed by kind, so its sixteen entries must stay in step with the 0..15 clamp in kind().
constexpr const char* kCaptions[] = {
    "业务员销售汇总统计表", "客户销售汇总统计表", "商品分类销售汇总统计表", "单品销售汇总统计表",
    "单品销售排行榜",       "客户销售排行榜",     "业务员销售排行榜",       "商品分类销售日报",
    "客户销售日报",         "业务员销售日报",     "商品分类销售月报",       "客户销售月报",
    "业务员销售月报",       "商品分类销售年报",   "客户销售年报",           "业务员销售年报",
};

constexpr const char* kWhat = "销售统计数据";

// The money columns of a staged grouped select.
std::string MoneyColumns(bool settled) {
  std::string sql =
      "vbformat(sum(paymoney), '#.00') as 销售金额, vbformat(sum(costing), '#.00') as 成本, "
      "vbformat(sum(paymoney) - sum(costing), '#.00') as 毛利, "
      "vbformat(case when sum(paymoney) = 0 then 0 else (sum(paymoney) - sum(costing)) / sum(paymoney) * 100 end, "
      "'#.00') as 毛利率";
  if (settled)
    sql += ", vbformat(sum(balancemoney), '#.00') as 回款金额, "
           "vbformat(sum(paymoney) - sum(balancemoney), '#.00') as 新增应收帐款";
  return sql;
}

// A linear search of the registered form names; drillDown opens a window only when its name is
// found.
bool IsRegistered(app::AppContext& ctx, const std::string& name) {
  const auto names = ctx.forms().names();
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

frmSellStats::frmSellStats(ui::Session& s) : AppForm(s, "frmSellStats") {
  Command1.onClick = [this] { runQueryButton(); };
  forms::OverlayButton(Picture2, Command1);
  // Enter (key code 13) in the text box runs the same query as the button.
  txtCustomerScan.onKeyPress = [this](int& keyAscii) {
    if (keyAscii == 13) runQueryButton();
  };
  // The load sets the day, picks the first period or year and fills the
  // grid once itself.
  dtpStart.onChange = [this] {
    // Day reports hide the button, so a new date alone reruns the query. settingUp_ keeps the
    // load's own setting of the date from querying before the grid is ready.
    if (!settingUp_ && kind() >= 7 && kind() <= 9) runQueryButton();
  };
  comYearMonth.onClick = [this] {
    // Month and year reports rerun for the whole of the chosen period or year.
    if (!settingUp_) refresh(0, "");
  };
  mshResult.onDblClick = [this] { drillDown(); };
  Toolbar1.onButtonClick = [this](ui::ToolButton& b) { toolbarClicked(b); };
}

int frmSellStats::kind() const {
  const int k = ctx().StatsKind;
  // Any StatsKind outside 0..15 falls back to kind 0, which keeps kCaptions and the kind tests in
  // range.
  return (k >= 0 && k <= 15) ? k : 0;
}

void frmSellStats::Form_Load() {
  auto& c = ctx();
  // Held true until the controls and lists are ready, so the change and click handlers stay quiet
  // while the load sets dates and list indexes.
  settingUp_ = true;
  const int k = kind();
  setCaption(kCaptions[k]);
  const Family family = FamilyOf(k);
  if (k <= 6) {
    // Salesmen and categories are picked from a list, while customers and goods are typed as a
    // search key. Label6 appears only for kind 4.
    const bool list = family == Family::Salesman || family == Family::Category;
    comFrugScan.setVisible(list);
    txtCustomerScan.setVisible(!list);
    Label3.setCaption(family == Family::Salesman   ? "业务员："
                      : family == Family::Category ? "商品类别："
                      : family == Family::Customer ? "客户检索："
                                                   : "商品检索：");
    Label6.setVisible(k == 4);
  }
  // Reports (7 and up) show only the date, or for 10 and up only the period list; the search
  // controls and the button are hidden.
  if (k >= 7) {
    Label1.setCaption("报表日期:");
    for (ui::Control* hidden : std::initializer_list<ui::Control*>{&Label2, &Label3, &dtpEnd, &comFrugScan,
                                                                   &txtCustomerScan, &Command1, &Picture2})
      hidden->setVisible(false);
    if (k >= 10) {
      comYearMonth.setVisible(true);
      dtpStart.setVisible(false);
    }
  }
  // The choices are read whole before they are shown: a failed read leaves
  // the lists and the grid empty.
  const bool listed = forms::RunRead(*this, kWhat, [&] {
    // Kinds 0 and 6 list the salesmen and kind 2 the categories, each after the "all" choice.
    if (k == 0 || k == 6 || k == 2) {
      std::vector<std::string> choices;
      const char* sql = k == 2 ? "select typename from FrugType order by typenumber" : "select name from Seller order by id";
      for (const auto& row : db().query(sql)) choices.push_back(row.at(0));
      comFrugScan.clear();
      comFrugScan.addItem(kAll);
      for (const auto& choice : choices) comFrugScan.addItem(choice);
    } else if (k >= 10 && k <= 12) {
      const auto periods = data::DistinctValues(db(), data::DistinctList::Periods);
      comYearMonth.clear();
      // The current period heads the list unless the distinct periods already start with it. With
      // no periods stored it is the only choice, so index 0 always exists.
      if (periods.empty() || periods[0] != c.CurPeriod) comYearMonth.addItem(c.CurPeriod);
      for (const auto& period : periods) comYearMonth.addItem(period);
      comYearMonth.setListIndex(0);
    } else if (k >= 13) {
      const auto years = data::DistinctValues(db(), data::DistinctList::Years);
      comYearMonth.clear();
      for (const auto& year : years) comYearMonth.addItem(year);
      // With no years stored the list stays empty and no index is set.
      if (comYearMonth.listCount() > 0) comYearMonth.setListIndex(0);
    }
  });
  const std::string today = c.desktop().today();
  forms::SetToday(dtpStart, dtpEnd, today);
  comFrugScan.setText(kAll);
  SetStatsColumns();
  settingUp_ = false;
  // The single initial fill runs after settingUp_ is cleared, and only if the lists were read.
  if (listed) refresh(0, "");
}

void frmSellStats::SetStatsColumns() {
  const int k = kind();
  // Eleven columns fit the widest layout: goods, with a numbering column and ten selected columns.
  // The first eight widths are defaults that the kind then overrides.
  mshResult.setCols(11);
  const int widths[] = {500, 2000, 1400, 1500, 1600, 1100, 1200, 1415};
  for (int col = 0; col < 8; ++col) mshResult.setColWidth(col, widths[col]);
  const auto set = [&](std::initializer_list<std::pair<int, int>> list) {
    for (const auto& [col, width] : list) mshResult.setColWidth(col, width);
  };
  // Kind 1 widens columns 8 and 9 for the latest statistics period and note; goods kinds 3 and 4
  // size the detail columns up to the margin.
  if (k == 0 || k == 6) {
    set({{7, 1315}});
  } else if (k == 1) {
    set({{1, 1800}, {2, 800}, {3, 800}, {4, 600}, {5, 800}, {6, 800}, {7, 800}, {8, 2400}, {9, 1900}});
  } else if (FamilyOf(k) == Family::Category) {
    set({{1, 3200}, {2, 1750}, {3, 1750}, {4, 1750}, {5, 1700}});
  } else if (k == 3 || k == 4) {
    set({{1, 800}, {4, 2400}, {5, 500}, {6, 800}, {7, 700}, {8, 600}, {9, 600}});
  }
}

void frmSellStats::runQueryButton() {
  const int k = kind();
  // Month and year reports are driven by the period list, not the button.
  if (k > 9) return;
  // Customer and goods kinds read the text box, the others the list. The "all" choice or a blank
  // key lists everything; any other key is trimmed and searched.
  const bool fromText = k == 1 || k == 3 || k == 4 || k == 5 || k == 8;
  const std::string text = fromText ? txtCustomerScan.text() : comFrugScan.text();
  if (text == kAll || value::Trim(text).empty())
    refresh(0, "");
  else
    refresh(1, value::Trim(text));
}

void frmSellStats::refresh(int mode, const std::string& key) {
  forms::RunRead(*this, kWhat, [&] { mshRefresh(mode, key); });
}

data::Rows frmSellStats::stagedRows(const std::string& where, const data::Params& params) {
  auto& d = db();
  // Cleared again on each call because a search may stage twice: a second condition runs after an
  // empty first result, and it must not add to the first's rows.
  d.exec("delete from SellerStatsTmp");
  const int k = kind();
  // Rankings 5 and 6 sort by sales, highest first, with ties by name; the others sort by name.
  const std::string order = (k == 5 || k == 6) ? " order by sum(paymoney) desc, storeupman" : " order by storeupman";
  switch (FamilyOf(k)) {
    case Family::Salesman:
      if (PeriodOf(k) == Period::Year)
        return SumDocumentsPerKey(d,
                                  "select StoreUpMan, 0 - val(PayMoney), sum(Costing), 0 - val(BalanceMoney) from "
                                  "DocumentTotals where " + where + " group by StoreUpMan, ListNumber, PayMoney, BalanceMoney",
                                  params, {"业务员", "销售金额", "成本", "毛利", "毛利率", "回款金额", "新增应收帐款"}, false);
      // Grouping by document and its PayMoney and BalanceMoney keeps each document's amounts once
      // per salesman while its lines' costs add up. For example, PayMoney -50 with lines costing 5
      // and 7 stages 50 and 12.
      d.exec("insert into SellerStatsTmp(storeupman, paymoney, costing, balancemoney) select StoreUpMan, "
             "0 - val(PayMoney), sum(val(Costing)), 0 - val(BalanceMoney) from instore where " +
                 where + " group by StoreUpMan, ListNumber, PayMoney, BalanceMoney",
             params);
      return d.query("select storeupman as 业务员, " + MoneyColumns(true) + " from SellerStatsTmp group by storeupman" +
                     order);
    case Family::Customer: {
      d.exec("insert into SellerStatsTmp(storeupman, paymoney, costing, balancemoney, pyjm, providernumber) "
             "select ProviderName, 0 - val(PayMoney), sum(val(Costing)), 0 - val(BalanceMoney), ProviderPyJm, "
             "ProviderNumber from instore where " +
                 where + " group by ProviderName, ListNumber, PayMoney, BalanceMoney, ProviderPyJm, ProviderNumber",
             params);
      // Kind 1 adds two blank columns, 8 and 9 in the grid, which FillStatsGrid fills from
      // CustomerCount.
      const std::string extra = k == 1 ? ", ' ' as 最近一次统计时段, ' ' as 最近一次附加说明" : "";
      return d.query("select storeupman as 客户名称, " + MoneyColumns(true) + extra +
                     " from SellerStatsTmp group by storeupman" + order);
    }
    // Category kinds reach here, since goods never call stagedRows. Every line is staged ungrouped
    // with its TotalPrice, so no settled amount exists and the settled columns are left out.
    default:
      d.exec("insert into SellerStatsTmp(storeupman, paymoney, costing) select FrugType, 0 - val(TotalPrice), "
             "val(Costing) from instore where " +
                 where,
             params);
      return d.query("select storeupman as 分类名称, " + MoneyColumns(false) +
                     " from SellerStatsTmp group by storeupman" + order);
  }
}

data::Rows frmSellStats::goodsRows(const std::string& where, const data::Params& params) {
  // Kind 4 ranks by quantity sold, largest first. Quantity and amounts are turned positive by
  // subtracting them from zero.
  const std::string order =
      kind() == 4 ? " order by 0 - sum(val(Quantity)) desc, FrugNumber" : " order by FrugNumber, FrugName";
  // The ten selected columns land in grid columns 1 to 10: quantity 6, sales 7, cost 8, margin 9
  // and rate 10. FillStatsGrid's goods indexes rely on this order.
  return db().query(
      "select FrugNumber as 商品编码, FrugName as 商品名称, max(Specification) as 规格含量, max(Factory) as 生产厂家, "
      "max(FrugUnit) as 单位, 0 - sum(val(Quantity)) as 销售数量, round(0 - sum(val(TotalPrice)), 2) as 销售额, "
      "vbformat(sum(val(Costing)), '#.00') as 成本, "
      "vbformat(0 - sum(val(TotalPrice)) - sum(val(Costing)), '#.00') as 毛利, "
      "vbformat(case when sum(val(TotalPrice)) = 0 then 0 else "
      "(0 - sum(val(TotalPrice)) - sum(val(Costing))) / (0 - sum(val(TotalPrice))) * 100 end, '#.00') as 毛利率 "
      "from instore where " +
          where + " group by FrugNumber, FrugName" + order,
      params);
}

void frmSellStats::mshRefresh(int mode, const std::string& ScanKey) {
  // Apostrophes are dropped from the key before it is bound.
  const std::string key = forms::DropApostrophes(ScanKey);
  const int k = kind();
  forms::EmptyGrid(mshResult);
  auto& d = db();
  data::Transaction tx(d);
  d.exec("delete from SellerStatsTmp");
  // Other modes, and a search on a report kind, end here with the grid and the scratch table
  // emptied.
  if (mode != 0 && mode != 1) {
    tx.commit();
    return;
  }
  if (mode == 1 && k >= 7) {
    tx.commit();
    return;
  }

  // The kind alone spans every year: "+" keeps the planner on the dates or
  // the period, which always narrow further. A salesman's year is the
  // exception: it reads DocumentTotals (one row per document, its lines'
  // cost summed) by its index keyed by the year of the period, in the order
  // of its groups, with no staging.
  const bool salesmanYear = PeriodOf(k) == Period::Year && FamilyOf(k) == Family::Salesman;
  // Only ledger documents whose ListNumber begins with X are counted.
  std::string where = salesmanYear ? "ListNumber like ?" : "+ListNumber like ?";
  data::Params params{"X%"};
  switch (PeriodOf(k)) {
    // Both dates are inclusive; a day report binds only the start date.
    case Period::Range:
      where += " and OperDate >= ? and OperDate <= ?";
      params.emplace_back(dtpStart.value());
      params.emplace_back(dtpEnd.value());
      break;
    case Period::Day:
      where += " and OperDate = ?";
      params.emplace_back(dtpStart.value());
      break;
    // Month reports match the chosen period text exactly.
    case Period::Month:
      where += " and TreasurerPeriod = ?";
      params.emplace_back(comYearMonth.text());
      break;
    // The year always follows the prefix as the second parameter. The placeholders and the
    // parameters added here must stay in the same order.
    case Period::Year:
      params.emplace_back(comYearMonth.text());
      if (salesmanYear) {
        where += " and substr(TreasurerPeriod, 1, 4) = ?";
        break;
      }
      // The bounds follow from the year and let the period index find its
      // months; "+" leaves the salesmen's index to them.
      where += " and +substr(TreasurerPeriod, 1, 4) = ? and TreasurerPeriod >= ? and TreasurerPeriod < ?";
      params.emplace_back(comYearMonth.text());
      // The upper bound is the year followed by a high byte, so every period text beginning with
      // the year sorts between the two bounds.
      params.emplace_back(comYearMonth.text() + "\xFF");
      break;
  }

  const Family family = FamilyOf(k);
  // Copies where and params on each call, so a fallback search starts again from the period filter
  // alone. The search pattern binds last, after the period parameters.
  const auto run = [&](const char* condition, const std::string& pattern) {
    std::string w = where;
    data::Params p = params;
    if (condition) {
      w += std::string(" and ") + condition;
      p.emplace_back(pattern);
    }
    return family == Family::Goods ? goodsRows(w, p) : stagedRows(w, p);
  };

  data::Rows rows;
  const char* helpTitle = nullptr;
  const std::string* helpText = nullptr;
  // Salesmen and categories match exactly. Customers match a numeric key as a ProviderNumber
  // prefix; otherwise ProviderPyJm containing the key, then ProviderName beginning with it only if
  // that finds nothing. Goods try BarCode then FrugNumber prefixes for a numeric key, and
  // otherwise PyJm then FrugName.
  if (mode == 0) {
    rows = run(nullptr, "");
  } else if (family == Family::Salesman) {
    rows = run("StoreUpMan = ?", key);
  } else if (family == Family::Category) {
    rows = run("FrugType = ?", key);
  } else if (family == Family::Customer) {
    if (value::IsNumeric(key)) {
      rows = run("ProviderNumber like ?", forms::BeginsWith(key));
    } else {
      rows = run("ProviderPyJm like ?", forms::Contains(key));
      if (rows.empty()) rows = run("ProviderName like ?", forms::BeginsWith(key));
    }
    helpTitle = "客户信息检索";
    helpText = &ctx().CustomerScanHelp;
  } else {
    if (value::IsNumeric(key)) {
      rows = run("BarCode like ?", forms::BeginsWith(key));
      if (rows.empty()) rows = run("FrugNumber like ?", forms::BeginsWith(key));
    } else {
      rows = run("PyJm like ?", forms::Contains(key));
      if (rows.empty()) rows = run("FrugName like ?", forms::BeginsWith(key));
    }
    helpTitle = "商品信息检索";
    helpText = &ctx().FrugScanHelp;
  }
  // Committed before filling, so kind 1's CustomerCount reads in FillStatsGrid run outside the
  // transaction.
  tx.commit();
  FillStatsGrid(rows);
  // Only a customer or goods search that finds nothing shows the kind's search help.
  if (rows.empty() && helpTitle) MsgBox(*helpText, ui::vbInformation, helpTitle);
}

void frmSellStats::FillStatsGrid(const data::Rows& rows) {
  const int k = kind();
  const bool goods = FamilyOf(k) == Family::Goods;
  // Salesman and customer grids carry the received and new-receivable columns 6 and 7, which are
  // summed too; category grids stop at the rate.
  const bool seven = FamilyOf(k) == Family::Salesman || FamilyOf(k) == Family::Customer;
  // Each customer's latest statistics period, read before anything is shown.
  std::vector<std::optional<data::Row>> latest(rows.size());
  if (k == 1)
    for (std::size_t i = 0; i < rows.size(); ++i)
      latest[i] = db().first("select Jd, FjSm from CustomerCount where CustomerName = ? order by Id desc",
                             {value::Trim(rows[i].at(0))});
  forms::ShowNumberedRows(mshResult, rows);
  mshResult.setTextMatrix(0, 0, k == 4 ? "名次" : "序号");

  // The rate is never summed. It is recomputed from the summed margin and sales after each row, so
  // margin 20 on sales 100 plus margin 30 on sales 300 gives 12.50.
  std::vector<int> summed = goods ? std::vector<int>{6, 7, 8, 9} : std::vector<int>{2, 3, 4};
  if (seven) summed.insert(summed.end(), {6, 7});
  const int salesCol = goods ? 7 : 2;
  const int marginCol = goods ? 9 : 4;
  const int rateCol = goods ? 10 : 5;
  // With no rows only the rate heading is renamed: no totals row is added and the tax labels are
  // not rewritten.
  if (rows.empty()) {  // the headings alone
    mshResult.setTextMatrix(0, rateCol, "毛利率(%)");
    return;
  }
  std::vector<std::string> totals(mshResult.cols());
  for (int r = 1; r < mshResult.rows(); ++r) {
    for (int c : summed) totals[c] = forms::AddToTotal(totals[c], mshResult.textMatrix(r, c));
    const double sales = value::Val(totals[salesCol]);
    totals[rateCol] = sales == 0 ? "0" : value::Format(value::Val(totals[marginCol]) / sales * 100, "#.00");
  }
  for (std::size_t i = 0; i < latest.size(); ++i) {
    if (!latest[i]) continue;
    // An empty optional leaves that customer's two columns blank.
    mshResult.setTextMatrix(static_cast<int>(i) + 1, 8, latest[i]->at(0));
    mshResult.setTextMatrix(static_cast<int>(i) + 1, 9, latest[i]->at(1));
  }
  const int last = forms::AppendRow(mshResult);
  mshResult.setTextMatrix(last, 1, kTotalCaption);
  for (int c : summed) mshResult.setTextMatrix(last, c, totals[c]);
  mshResult.setTextMatrix(last, rateCol, totals[rateCol]);

  const double sales = value::Val(totals[salesCol]);
  Label5.setCaption("含税总金额：" + value::Format(sales, "#.00"));
  // The untaxed amount divides the taxed total by VatFactor: with a factor of 1.13, 113.00 shows
  // as 100.00.
  Label4.setCaption("不含税总金额：" + value::Format(sales / ctx().VatFactor, "#.00"));
  // Renamed here because ShowNumberedRows wrote the query's own headings.
  mshResult.setTextMatrix(0, rateCol, "毛利率(%)");
  mshResult.setCurrent(1, 0);
}

void frmSellStats::drillDown() {
  // Clicks on the heading row are ignored.
  if (mshResult.row() < 1) return;
  const int k = kind();
  const int r = mshResult.row();
  auto& c = ctx();
  if (k == 1) {
    // Kind 1 passes the customer name, its sales and the date range as text; the totals row and a
    // blank name open nothing.
    pCustomer = value::Trim(mshResult.textMatrix(r, 1));
    pCash = value::Trim(mshResult.textMatrix(r, 2));
    pTjJd = dtpStart.value() + " --> " + dtpEnd.value();
    if (pCustomer != kTotalCaption && !pCustomer.empty() && IsRegistered(c, "frmCustomerTj"))
      c.forms().instance("frmCustomerTj").show(ui::Modal, this);
  } else if (k == 4) {
    // Kind 4 passes the goods number and the date range; other kinds do nothing.
    pFrugNumber = value::Trim(mshResult.textMatrix(r, 1));
    pBeg = dtpStart.value();
    pEnd = dtpEnd.value();
    if (IsRegistered(c, "frmFrugList")) c.forms().instance("frmFrugList").show(ui::Modal, this);
  }
}

void frmSellStats::toolbarClicked(ui::ToolButton& button) {
  if (button.key() == "Print") {
    const int k = kind();
    std::string period;
    // The printed period matches what the kind filters on: the date range, the single day, or the
    // chosen period or year.
    if (k <= 6)
      period = forms::RangeText(dtpStart, dtpEnd);
    else if (k <= 9)
      period = dtpStart.value();
    else
      period = comYearMonth.text();
    app::PrintGrid(ctx(), kPrintSource, caption(), period);
  } else if (button.key() == "Exit") {
    unload();
  }
}

}  // namespace stats
