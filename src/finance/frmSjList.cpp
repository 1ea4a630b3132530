#include "finance/frmSjList.h"

#include <algorithm>

#include "app/gridprint.h"
#include "data/value.h"
#include "finance/receipts.h"
#include "forms/grid.h"
#include "forms/rangebar.h"

namespace finance {

frmSjList::frmSjList(ui::Session& s) : AppForm(s, "frmSjList") {
  Command1.onClick = [this] { searchItems(); };
  Picture2.onClick = [this] { searchItems(); };
  txtFrugScan.onKeyPress = [this](int& key) {
    if (key == ui::Key::Enter) searchItems();
  };
  Command2.onClick = [this] { searchCustomers(); };
  Picture1.onClick = [this] { searchCustomers(); };
  Text1.onKeyPress = [this](int& key) {
    if (key == ui::Key::Enter) searchCustomers();
  };
  Toolbar1.onButtonClick = [this](ui::ToolButton& b) {
    if (b.key() == "Print")
      app::PrintGrid(ctx(), 46, caption(), forms::RangeText(dtpStart, dtpEnd));
    else if (b.key() == "Exit")
      unload();
  };
}

void frmSjList::Form_Load() {
  // Each step may fail without stopping the load.
  EnsureReceiptTable(db());
  forms::SetToday(dtpStart, dtpEnd, desktop().today());
  SetReceiptLineGrid();
  try {
    QueryReceiptLinesByItem(0, "");
  } catch (const data::DbError&) {
  }
}

void frmSjList::Form_Activate() { txtFrugScan.setFocus(); }

void frmSjList::SetReceiptLineGrid() {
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
  if (value::Trim(key).empty()) QueryReceiptLinesByItem(0, "");
  else QueryReceiptLinesByItem(1, key);
}

void frmSjList::searchCustomers() {
  const std::string key = value::Trim(Text1.text());
  if (key.empty()) QueryReceiptLinesByCustomer(0, "");
  else QueryReceiptLinesByCustomer(1, key);
}

void frmSjList::QueryReceiptLinesByItem(int mode, std::string key) {
  if (!queryLines(mode, "frugname", std::move(key)))
    MsgBox(ctx().FrugScanHelp, ui::vbInformation, "商品信息检索");
}

void frmSjList::QueryReceiptLinesByCustomer(int mode, std::string key) {
  if (!queryLines(mode, "providername", std::move(key)))
    MsgBox(ctx().ProviderScanHelp, ui::vbInformation, "客户信息检索");
}

bool frmSjList::queryLines(int mode, const char* column, std::string key) {
  std::erase(key, '\'');
  SetReceiptLineGrid();
  Label5.setCaption("商品数量：");
  Label4.setCaption("商品金额：");
  std::string sql = "select operdate,operman,zy,providername,frugname,sl,dj,je from ksj where operdate>=? and operdate<=?";
  data::Params params{dtpStart.value(), dtpEnd.value()};
  if (mode == 1) {
    sql += std::string(" and ") + column + " like ?";
    params.emplace_back("%" + key + "%");
  }
  // Lines of one date keep the order they were written in.
  sql += " order by operdate desc, id";
  const data::Rows rows = db().query(sql, params);
  if (rows.empty()) return mode == 0;
  FillReceiptLineGrid(rows);
  return true;
}

void frmSjList::FillReceiptLineGrid(const data::Rows& rows) {
  mshResult.setRows(static_cast<int>(rows.size()) + 1);
  double quantity = 0;
  double amount = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int r = static_cast<int>(i) + 1;
    mshResult.setTextMatrix(r, 0, std::to_string(r));
    for (int c = 0; c < 8; ++c) mshResult.setTextMatrix(r, c + 1, rows[i].at(c));
    quantity += value::Val(rows[i].at(5));
    amount += value::Val(value::Format(value::Val(rows[i].at(7)), "#.00"));
  }
  Label5.setCaption("商品数量：" + value::NumText(quantity));
  Label4.setCaption("商品金额：" + value::Format(amount, "0.00"));
  mshResult.setCurrent(1, 0);
}

}  // namespace finance
