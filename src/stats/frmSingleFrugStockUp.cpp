/*
 * Lists single ledger lines of instore within a date range for one of six kinds taken from
 * DetailKind: receipt, sales or transfer lines. The kind fixes the caption, the ListNumber prefix
 * letter, the search label and help, and the selected columns. Form_Load sets the kind up and
 * lists everything. The button or Enter calls runQuery, which picks mode 0 or 1 for
 * QueryDetailList, and FillDetailGrid appends a totals row.
 */
#include "stats/frmSingleFrugStockUp.h"

#include <utility>
#include <vector>

#include "app/gridprint.h"
#include "data/value.h"
#include "forms/grid.h"
#include "forms/keysearch.h"
#include "forms/look.h"
#include "forms/rangebar.h"
#include "forms/trap.h"
#include "stats/captions.h"

namespace stats {

namespace {

constexpr int kPrintSource = 39;
// Column 0 numbers the rows and the selected columns follow from 1, so quantity is the twelfth
// selected column and the amount the fourteenth.
constexpr int kQuantityCol = 12;
constexpr int kAmountCol = 14;

// One kind's look: window caption, the letter its ListNumber must start with, and the search
// label.
struct KindLook {
  const char* caption;
  const char* letter;
  const char* scanLabel;
};
// Indexed by kind_ 0..5: kinds 0 and 1 read R documents, 2 to 4 X, and 5 D.
constexpr KindLook kKinds[] = {
    {"单品入库明细表", "R", "商品检索:"}, {"供应商入库明细表", "R", "供应商检索:"},
    {"单品销售明细表", "X", "商品检索:"}, {"客户销售明细表", "X", "客户检索:"},
    {"业务员销售明细表", "X", " 业 务 员:"}, {"单品调拨明细表", "D", "商品检索:"},
};

// Sales-side and transfer quantities are stored negated: shown turned back;
// an empty value stays empty.
std::string Negated(const char* column, const char* heading) {
  // A stored -5 shows as 5; a blank or null value is returned as stored rather than turned into 0.
  return std::string("case when trim(coalesce(") + column + ", '')) = '' then " + column + " else 0 - val(" +
         column + ") end as " + heading;
}

// The selected columns of a kind, in the grid's order from column 1.
std::string SelectColumns(int kind) {
  // Kinds 0 and 1 head the names as supplier and buyer and keep stored signs. Kind 4 adds price
  // and the negated amount. Kinds 2, 3 and 5 stop at the negated quantity, so they have no column
  // 14.
  const bool purchase = kind <= 1;
  std::string sql = "OperDate as 日期, ProviderName as ";
  sql += purchase ? "供应商名称" : "客户名称";
  sql += ", StoreUpMan as ";
  sql += purchase ? "采购员" : "业务员";
  sql +=
      ", FrugNumber as 商品编号, FrugName as 商品名称, Specification as 规格含量, Factory as 生产厂家, "
      "FrugUnit as 单位, BatchNumber as 生产批号, InDate as 有效期至, StockName as 仓库, ";
  if (purchase) {
    sql += "Quantity as 入库数量, Price as 单价, TotalPrice as 金额";
  } else if (kind == 4) {
    sql += Negated("Quantity", "销售数量") + ", Price as 单价, " + Negated("TotalPrice", "销售金额");
  } else {
    sql += Negated("Quantity", kind == 5 ? "调拨数量" : "销售数量");
  }
  return sql;
}

constexpr const char* kWhat = "明细数据";

}  // namespace

frmSingleFrugStockUp::frmSingleFrugStockUp(ui::Session& s) : AppForm(s, "frmSingleFrugStockUp") {
  Command1.onClick = [this] { forms::RunRead(*this, kWhat, [this] { runQuery(); }); };
  forms::OverlayButton(Picture2, Command1);
  txtFrugScan.onKeyPress = [this](int& keyAscii) {
    if (keyAscii == 13) forms::RunRead(*this, kWhat, [this] { runQuery(); });
  };
  Toolbar1.onButtonClick = [this](ui::ToolButton& b) { toolbarClicked(b); };
}

void frmSingleFrugStockUp::Form_Load() {
  auto& c = ctx();
  // A DetailKind outside 0..5 falls back to 0, keeping kKinds in range.
  kind_ = (c.DetailKind >= 0 && c.DetailKind <= 5) ? c.DetailKind : 0;
  const std::string today = c.desktop().today();
  forms::SetToday(dtpStart, dtpEnd, today);

  mshResult.setCols(15);
  const int widths[] = {450, 1000, 1200, 600, 800, 800, 1000, 1200, 450, 800, 1000, 600, 800, 600, 600};
  for (int col = 0; col < 15; ++col) mshResult.setColWidth(col, widths[col]);
  // Kinds 2, 3 and 5 widen the name and goods columns; kind 4 widens only the name column.
  if (kind_ == 2 || kind_ == 3 || kind_ == 5) {
    mshResult.setColWidth(2, 1700);
    for (int col : {5, 6, 7}) mshResult.setColWidth(col, 1200);
    mshResult.setColWidth(10, 1000);
    if (kind_ == 3) mshResult.setColWidth(7, 1600);
  } else if (kind_ == 4) {
    mshResult.setColWidth(2, 1300);
  }

  const KindLook& look = kKinds[kind_];
  setCaption(look.caption);
  classLetter_ = look.letter;
  Label3.setCaption(look.scanLabel);
  // Kind 4 picks a salesman from a list and has no help message; kinds 1 and 3 use the supplier
  // and customer help, the goods kinds the goods help.
  switch (kind_) {
    case 1:
      helpText_ = c.ProviderScanHelp;
      helpTitle_ = "供应商信息检索";
      break;
    case 3:
      helpText_ = c.CustomerScanHelp;
      helpTitle_ = "客户信息检索";
      break;
    case 4:
      helpText_.clear();
      helpTitle_.clear();
      break;
    default:
      helpText_ = c.FrugScanHelp;
      helpTitle_ = "商品信息检索";
  }

  txtFrugScan.setVisible(kind_ != 4);
  comFrugScan.setVisible(kind_ == 4);
  // Kind 4 fills its salesman list before the first listing, both under the same RunRead.
  forms::RunRead(*this, kWhat, [this] {
    if (kind_ == 4) {
      const data::Rows men = db().query("select name from Seller order by id");
      comFrugScan.clear();
      comFrugScan.addItem(kAll);
      for (const auto& row : men) comFrugScan.addItem(row.at(0));
      comFrugScan.setText(kAll);
    }
    QueryDetailList(0, "");
  });
}

void frmSingleFrugStockUp::runQuery() {
  if (kind_ == 4) {
    const std::string man = value::Trim(comFrugScan.text());
    // The trimmed text decides between listing all and searching, but the untrimmed text is bound,
    // so the name must match the box exactly.
    if (man.empty() || man == kAll)
      QueryDetailList(0, "");
    else
      QueryDetailList(1, comFrugScan.text());
    return;
  }
  // A blank box lists everything; otherwise the text goes on untrimmed, and QueryDetailList drops
  // its apostrophes.
  if (value::Trim(txtFrugScan.text()).empty())
    QueryDetailList(0, "");
  else
    QueryDetailList(1, txtFrugScan.text());
}

void frmSingleFrugStockUp::QueryDetailList(int mode, const std::string& rawKey) {
  const std::string key = forms::DropApostrophes(rawKey);
  forms::EmptyGrid(mshResult);
  // Every query keeps the prefix and the inclusive date range; a search adds one more condition
  // whose pattern binds last.
  const std::string base = "select " + SelectColumns(kind_) +
                           " from instore where +ListNumber like ? and OperDate >= ? and OperDate <= ?";
  const data::Params range{forms::BeginsWith(classLetter_), dtpStart.value(), dtpEnd.value()};

  if (mode == 0) {
    // Listing everything shows the newest lines first; the searches below show lines in id order.
    lastSql_ = base + " order by id desc";
    const data::Rows rows = db().query(lastSql_, range);
    if (rows.empty()) forms::ShowNumberedRows(mshResult, rows);  // the headings alone
    else FillDetailGrid(rows);
    return;
  }

  // Each step narrows by one condition; the first that finds rows is shown.
  std::vector<std::pair<const char*, std::string>> steps;
  // Supplier and customer kinds match a numeric key as a ProviderNumber prefix, and otherwise
  // ProviderPyJm then ProviderName containing it. Goods kinds try BarCode then FrugNumber
  // prefixes, or PyJm then FrugName containing the key.
  if (kind_ == 4) {
    // The salesman's name as the box holds it, bound unchanged.
    steps.emplace_back("StoreUpMan = ?", rawKey);
  } else if (kind_ == 1 || kind_ == 3) {
    if (value::IsNumeric(key)) {
      steps.emplace_back("ProviderNumber like ?", forms::BeginsWith(key));
    } else {
      steps.emplace_back("ProviderPyJm like ?", forms::Contains(key));
      steps.emplace_back("ProviderName like ?", forms::Contains(key));
    }
  } else if (value::IsNumeric(key)) {
    steps.emplace_back("BarCode like ?", forms::BeginsWith(key));
    steps.emplace_back("FrugNumber like ?", forms::BeginsWith(key));
  } else {
    steps.emplace_back("PyJm like ?", forms::Contains(key));
    steps.emplace_back("FrugName like ?", forms::Contains(key));
  }
  // Each empty step still shows the headings. The first step with rows fills the grid and ends the
  // search, and lastSql_ holds the last statement run.
  for (const auto& [condition, pattern] : steps) {
    lastSql_ = base + " and " + condition + " order by id";
    data::Params params = range;
    params.emplace_back(pattern);
    const data::Rows rows = db().query(lastSql_, params);
    if (!rows.empty()) {
      FillDetailGrid(rows);
      return;
    }
    forms::ShowNumberedRows(mshResult, rows);  // the headings alone
  }
  // Reached only when every step came back empty.
  if (kind_ != 4) MsgBox(helpText_, ui::vbInformation, helpTitle_);
}

void frmSingleFrugStockUp::FillDetailGrid(const data::Rows& rows) {
  forms::ShowNumberedRows(mshResult, rows);
  std::string quantityTotal, amountTotal;
  // Quantities are summed for every kind, the amount column only when hasAmount() holds; only then
  // are the tax labels set and shown.
  for (int r = 1; r < mshResult.rows(); ++r) {
    quantityTotal = forms::AddToTotal(quantityTotal, mshResult.textMatrix(r, kQuantityCol));
    if (hasAmount()) amountTotal = forms::AddToTotal(amountTotal, mshResult.textMatrix(r, kAmountCol));
  }
  const int last = forms::AppendRow(mshResult);
  mshResult.setTextMatrix(last, 1, kTotalCaption);
  mshResult.setTextMatrix(last, kQuantityCol, quantityTotal);
  if (hasAmount()) {
    mshResult.setTextMatrix(last, kAmountCol, amountTotal);
    const double amount = value::Val(amountTotal);
    Label5.setCaption("含税总金额：" + value::Format(amount, "#.00"));
    // The untaxed figure divides by VatFactor: 226.00 with a factor of 1.13 gives 200.00.
    Label4.setCaption("不含税总金额：" + value::Format(amount / ctx().VatFactor, "#.00"));
    Label5.setVisible(true);
    Label4.setVisible(true);
  }
  mshResult.setCurrent(1, 1);
}

void frmSingleFrugStockUp::toolbarClicked(ui::ToolButton& button) {
  if (button.key() == "Print") {
    // Prints with the date range as the period.
    app::PrintGrid(ctx(), kPrintSource, caption(), forms::RangeText(dtpStart, dtpEnd));
  } else if (button.key() == "Exit") {
    unload();
  }
}

}  // namespace stats
