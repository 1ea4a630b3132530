/*
 * Shows the current period's stock summed goods by goods, with the average purchase price, the
 * stock value and three totals under the grid. Loading sets the columns, rebuilds StoreTmp per
 * batch and lists every goods. The button or Enter reruns the query: it lists everything on a
 * blank key and searches otherwise. Check1 decides whether goods without positive stock are kept.
 * A double-click stores the clicked cell's text in ScanKey and opens the stock lookup window
 * modally when it exists.
 */
#include "stock/frmFrugStockQuery.h"

#include "app/gridprint.h"
#include "data/value.h"
#include "forms/grid.h"
#include "forms/keysearch.h"
#include "forms/trap.h"
#include "stock/storetmp.h"

namespace stock {

namespace {

constexpr const char* kWhat = "商品库存";

constexpr int kPrintSource = 40;
constexpr const char* kLookupWindow = "frmFrugStoreWindow";
constexpr const char* kHelpTitle = "商品库存信息检索";
constexpr const char* kNotFoundHelp =
    "未检索到商品信息，请重新检索！\r\n"
    "请使用以下任何一种方法进行检索：\r\n"
    "1.输入商品编号的前几位，按回车键；\r\n"
    "2.输入拼音码(只要拼音码包含即可),按回车键；\r\n"
    "3.输入汉字(只要商品名称包含即可),按回车键；\r\n"
    "4.直接按回车键(显示所有商品)。";

// The average price is total value over total quantity, and 0 when the quantity sums to zero; for
// example, 10 units worth 125 give 12.50.
constexpr const char* kSelect =
    "select frugnumber as 商品编号,frugname as 商品名称 ,max(frugtype) as 类别,max(specification) as 规格含量,"
    "max(factory) as 生产厂家,max(frugunit) as 单位,sum(quantity) as 库存,"
    "case when sum(quantity)<>0 then vbformat(sum(val(totalprice))/sum(quantity),'#.00') else 0 end as 平均进价,"
    "vbformat(sum(val(totalprice)),'#.00') as 库存金额 from StoreTmp";
constexpr const char* kGroupAll = "group by frugnumber,frugname order by frugnumber,frugname";
// With the having clause a goods is shown only when its batches sum to positive stock; one at 0 or
// below drops out.
constexpr const char* kGroupInStock = "group by frugnumber,frugname having sum(quantity)>0 order by frugnumber,frugname";

const std::vector<forms::Column> kColumns = {
    {"序号", 500},     {"商品编号", 800}, {"商品名称", 1700}, {"类别", 1400},    {"规格含量", 1500},
    {"生产厂家", 2350}, {"单位", 500},     {"库存", 500},      {"平均进价", 800}, {"库存金额", 800},
};

}  // namespace

frmFrugStockQuery::frmFrugStockQuery(ui::Session& s) : AppForm(s, "frmFrugStockQuery") {
  Command1.onClick = [this] { runQuery(); };
  txtFrugScan.onKeyPress = [this](int& keyAscii) {
    if (keyAscii == ui::Key::Enter) runQuery();
  };
  mshResult.onDblClick = [this] { openBatches(); };
  Toolbar1.onButtonClick = [this](ui::ToolButton& b) {
    if (b.key() == "Print")
      app::PrintGrid(ctx(), kPrintSource, "商品库存查询");
    else if (b.key() == "Exit")
      unload();
  };
}

void frmFrugStockQuery::Form_Load() {
  forms::SetColumns(mshResult, kColumns, false);
  forms::RunRead(*this, kWhat, [this] {
    BuildStockPerBatch(db(), ctx().CurPeriod);
    std::string key;
    QueryStock(0, key);
  });
}

void frmFrugStockQuery::Form_Activate() { txtFrugScan.setFocus(); }

void frmFrugStockQuery::runQuery() {
  forms::RunRead(*this, kWhat, [this] {
    std::string key = txtFrugScan.text();
    // A key made only of spaces counts as empty and lists every goods.
    if (value::Trim(key).empty()) {
      key.clear();
      QueryStock(0, key);
    } else {
      QueryStock(1, key);
    }
  });
}

void frmFrugStockQuery::QueryStock(int mode, std::string& key) {
  key = forms::DropApostrophes(key);
  // An unchecked box lists all goods; a checked one keeps only those in stock.
  const char* group = Check1.value() == ui::vbUnchecked ? kGroupAll : kGroupInStock;
  mshResult.clear();
  data::Rows rows;
  if (mode == 0) {
    rows = db().query(std::string(kSelect) + "   " + group);
  } else {
    // kSelect has no where clause, so the key conditions open with "where".
    rows = forms::FindByKey(db(), kSelect, group, {}, key, "where",
                     forms::KeyColumns{"reserve1", "frugnumber", "pyjm", "frugname"});
  }
  FillStockGrid(rows);
  // Only a search with no match shows the help; an empty full list just leaves the grid bare.
  if (rows.empty() && mode != 0) MsgBox(kNotFoundHelp, ui::vbInformation, kHelpTitle);
}

void frmFrugStockQuery::FillStockGrid(const data::Rows& rows) {
  forms::ShowNumberedRows(mshResult, rows);
  if (rows.empty()) return;  // the headings alone
  std::string amountTotal;
  double quantityTotal = 0;
  // Row 0 is the heading. Columns 9 and 7 are the amount and the quantity, each one to the right
  // of its select position because of the row-number column.
  for (int r = 1; r < mshResult.rows(); ++r) {
    amountTotal = forms::AddToTotal(amountTotal, mshResult.textMatrix(r, 9));
    // The quantity total is rounded by value::RoundEven after each addition.
    quantityTotal = value::RoundEven(quantityTotal + value::Val(mshResult.textMatrix(r, 7)));
  }
  // The stock values count as tax-inclusive; the factor removes the tax.
  const double vat = ctx().VatFactor > 0 ? ctx().VatFactor : 1.17;
  Label1.setCaption("含税总金额：" + amountTotal);
  Label4.setCaption("不含税总金额：" + value::Format(value::Val(amountTotal) / vat, "#.00"));
  Label5.setCaption("总库存：" + value::NumText(quantityTotal));
  mshResult.setCurrent(1, 1);
}

void frmFrugStockQuery::openBatches() {
  // Row 0 is the heading row; clicking there, or with no row selected, opens nothing.
  if (mshResult.row() <= 0) return;
  ScanKey = mshResult.text();
  // An empty cell, or a session without the lookup window, opens nothing; ScanKey is still set
  // before the window check.
  if (ScanKey.empty() || !forms().has(kLookupWindow)) return;
  forms().get(kLookupWindow).show(ui::Modal);
}

}  // namespace stock
