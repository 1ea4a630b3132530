/*
 * Lists single receipt lines from ksj for a date range, filtered by an item-name key or a
 * customer-name key, and shows the total quantity and amount in two labels. The item search and
 * the customer search each have a button, a picture and Enter in their own box, and both end in
 * queryLines with a different column. An empty key lists every line in the range and never shows
 * help. A key that matches nothing shows the matching help text. Form_Load makes sure the table
 * exists, then lists all lines.
 */
#include "finance/frmSjList.h"

#include <algorithm>

#include "app/gridprint.h"
#include "data/value.h"
#include "finance/receipts.h"
#include "forms/grid.h"
#include "forms/rangebar.h"
#include "forms/trap.h"

namespace finance {

namespace {
// Label passed to RunRead for the reads in this window.
constexpr const char* kWhat = "收据明细";
}  // namespace

frmSjList::frmSjList(ui::Session& s) : AppForm(s, "frmSjList") {
  Command1.onClick = [this] { forms::RunRead(*this, kWhat, [this] { searchItems(); }); };
  Picture2.onClick = [this] { Command1.onClick(); };
  txtFrugScan.onKeyPress = [this](int& key) {
    if (key == ui::Key::Enter) Command1.onClick();
  };
  Command2.onClick = [this] { forms::RunRead(*this, kWhat, [this] { searchCustomers(); }); };
  Picture1.onClick = [this] { Command2.onClick(); };
  Text1.onKeyPress = [this](int& key) {
    if (key == ui::Key::Enter) Command2.onClick();
  };
  Toolbar1.onButtonClick = [this](ui::ToolButton& b) {
    // Prints the grid with the window caption and the chosen date range as text.
    if (b.key() == "Print")
      app::PrintGrid(ctx(), 46, caption(), forms::RangeText(dtpStart, dtpEnd));
    else if (b.key() == "Exit")
      unload();
  };
}

void frmSjList::Form_Load() {
  forms::SetToday(dtpStart, dtpEnd, desktop().today());
  SetReceiptLineGrid();
  forms::RunRead(*this, kWhat, [this] {
    EnsureReceiptTable(db());
    // The first list is unfiltered, so an empty range shows no help text.
    QueryReceiptLinesByItem(0, "");
  });
}

// Each time the window becomes active, typing goes to the item search box.
void frmSjList::Form_Activate() { txtFrugScan.setFocus(); }

void frmSjList::SetReceiptLineGrid() {
  // The numbering column is followed by the eight query columns, in the query's order.
  forms::SetHeadings(mshResult, {{"序号", 600},
                          {"日期", 1200},
                          {"操作员", 800},
                          {"摘要", 2000},
                          {"客户名称", 2300},
                          {"商品名称", 2000},
                          {"数量", 800},
                          {"单价", 800},
                          {"金额", 800}}, 2);
  mshResult.setCurrent(1, 0);
}

void frmSjList::searchItems() {
  const std::string key = txtFrugScan.text();
  // The key is trimmed only to test for blankness. The item key is passed on as typed, while the
  // customer key is passed trimmed.
  if (value::Trim(key).empty()) QueryReceiptLinesByItem(0, "");
  else QueryReceiptLinesByItem(1, key);
}

void frmSjList::searchCustomers() {
  const std::string key = value::Trim(Text1.text());
  if (key.empty()) QueryReceiptLinesByCustomer(0, "");
  else QueryReceiptLinesByCustomer(1, key);
}

void frmSjList::QueryReceiptLinesByItem(int mode, std::string key) {
  // A false result means a keyed search found nothing, so the item help is shown.
  if (!queryLines(mode, "frugname", std::move(key)))
    MsgBox(ctx().FrugScanHelp, ui::vbInformation, "商品信息检索");
}

void frmSjList::QueryReceiptLinesByCustomer(int mode, std::string key) {
  if (!queryLines(mode, "providername", std::move(key)))
    MsgBox(ctx().ProviderScanHelp, ui::vbInformation, "客户信息检索");
}

bool frmSjList::queryLines(int mode, const char* column, std::string key) {
  // Apostrophes are stripped from the key before it is bound.
  std::erase(key, '\'');
  SetReceiptLineGrid();
  // The labels are reset to bare captions so that an empty result shows no totals from an earlier
  // search.
  Label5.setCaption("商品数量：");
  Label4.setCaption("商品金额：");
  // Named by the grid's own headings, which the rows bring with them.
  std::string sql =
      "select operdate as 日期,operman as 操作员,zy as 摘要,providername as 客户名称,frugname as 商品名称,sl as 数量,"
      "dj as 单价,je as 金额 from ksj where operdate>=? and operdate<=?";
  data::Params params{dtpStart.value(), dtpEnd.value()};
  if (mode == 1) {
    // Only mode 1 filters. The key is bound with % on both sides, so it matches anywhere in the
    // column.
    sql += std::string(" and ") + column + " like ?";
    params.emplace_back("%" + key + "%");
  }
  // Lines of one date keep the order they were written in.
  sql += " order by operdate desc, id";
  double quantity = 0;
  double amount = 0;
  std::string field;
  // Runs for each row shown. Field 5 is the quantity and field 7 the amount, and one buffer is
  // reused for every read.
  const auto total = [&](const data::Reader& r) {
    r.text(5, field);
    quantity += value::Val(field);
    r.text(7, field);
    // Each line's amount is rounded to two decimals before it is added. For example, two lines of
    // 0.333 total 0.66, not 0.666.
    amount += value::Val(value::Format(value::Val(field), "#.00"));
  };
  const forms::Shown shown =
      forms::ShowNumberedQueryUpTo(mshResult, db(), sql, params, forms::kMaxListRows, forms::kHeadingColour, total);
  forms::NoteFirstRows(*this, shown);
  // With no rows, only a keyed search reports failure. An unfiltered list that is empty reports
  // success.
  if (shown.rows == 0) return mode == 0;
  Label5.setCaption("商品数量：" + value::NumText(quantity));
  // The amount total is shown with two decimals.
  Label4.setCaption("商品金额：" + value::Format(amount, "0.00"));
  mshResult.setCurrent(1, 0);
  return true;
}

}  // namespace finance
