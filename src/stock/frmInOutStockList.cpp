/*
 * Builds the purchase-sales-stock report, batch by batch, for the period chosen in Combo1, using
 * one grouped read of instore. Loading fills Combo1 with the distinct periods, picks the first and
 * lists every batch. The button or Enter then reruns the query by key. Each query clears and
 * reshapes the grid. FillInOutReport then appends a 合计 row summing grid columns 7 to 13.
 */
#include "stock/frmInOutStockList.h"

#include "app/gridprint.h"
#include "data/distinct.h"
#include "data/value.h"
#include "forms/grid.h"
#include "forms/keysearch.h"
#include "forms/look.h"
#include "forms/trap.h"
#include "ledger/batchstock.h"

namespace stock {

namespace {

constexpr const char* kWhat = "进销存数据";

constexpr int kPrintSource = 32;
// Grid columns 7 to 13 are the six class sums and the closing stock, each one to the right of its
// select position because of the row-number column.
constexpr int kFirstClassCol = 7;
constexpr int kClosingCol = 13;

// Each batch row with its six classes of ledger rows, each "0.00" when the
// batch has none; sales and transfers are stored as outgoing (negative) and
// shown negated. One grouped read of the period, so the classes add up to
// the row's closing stock.
#define QZ_CLASS_SUM(cond, sign, heading)                                                         \
  "case when count(case when " cond " then 1 end)=0 then '0.00' "                                \
  "else " sign "sum(case when " cond " then val(quantity) end) end as " heading ","
// Ledger rows are classed by the first one or two characters of listnumber, and 期末结存 sums every
// row whatever its class; outgoing rows of -3 and -2 show as 5 under 本期出库.
constexpr const char* kSelect =
    "select frugnumber as 商品编号,frugname as 商品名称 ,batchnumber as 生产批号,max(specification) as 规格含量,"
    "max(factory) as 生产厂家,max(frugunit) as 单位,"
    QZ_CLASS_SUM("substr(listnumber,1,1)='Q'", "", "期初库存")
    QZ_CLASS_SUM("substr(listnumber,1,1)='R'", "", "本期入库")
    QZ_CLASS_SUM("substr(listnumber,1,1)='X'", "-", "本期出库")
    QZ_CLASS_SUM("substr(listnumber,1,2)='YS'", "", "本期溢损")
    QZ_CLASS_SUM("substr(listnumber,1,2)='ZP'", "", "赠品")
    QZ_CLASS_SUM("substr(listnumber,1,2)='DB'", "-", "调拨出库")
    "sum(val(quantity)) as 期末结存,max(stockname) as 仓库 "
    "from instore where TreasurerPeriod=?";
#undef QZ_CLASS_SUM
constexpr const char* kGroup = "group by frugnumber,frugname,batchnumber order by frugnumber,frugname,batchnumber";

const std::vector<forms::Column> kColumns = {
    {"序号", 500},     {"商品编号", 800}, {"商品名称", 1300}, {"生产批号", 800}, {"规格含量", 800},
    {"生产厂家", 1650}, {"单位", 450},     {"期初库存", 800},  {"本期入库", 800}, {"本期出库", 800},
    {"本期溢损", 800},  {"赠品", 600},     {"调拨出库", 800},  {"期末结存", 800}, {"仓库", 700},
};

}  // namespace

frmInOutStockList::frmInOutStockList(ui::Session& s) : AppForm(s, "frmInOutStockList") {
  Command1.onClick = [this] { runQuery(); };
  txtFrugScan.onKeyPress = [this](int& keyAscii) {
    if (keyAscii == ui::Key::Enter) runQuery();
  };
  Toolbar1.onButtonClick = [this](ui::ToolButton& b) {
    if (b.key() == "Print")
      app::PrintGrid(ctx(), kPrintSource, "商品进销存报表");
    else if (b.key() == "Exit")
      unload();
  };
}

void frmInOutStockList::Form_Load() {
  forms::RunRead(*this, kWhat, [this] {
    // With no periods, Combo1 stays empty and the first query runs with an empty period text.
    const auto periods = data::DistinctValues(db(), data::DistinctList::Periods);
    Combo1.clear();
    for (const auto& period : periods) Combo1.addItem(period);
    // The first listed period is the default.
    if (Combo1.listCount() > 0) Combo1.setListIndex(0);
    QueryInOut(0, "");
  });
}

void frmInOutStockList::Form_Activate() { txtFrugScan.setFocus(); }

void frmInOutStockList::runQuery() {
  forms::RunRead(*this, kWhat, [this] { QueryInOut(forms::SearchMode(txtFrugScan.text()), txtFrugScan.text()); });
}

void frmInOutStockList::SetInOutGrid() {
  // Keeps at least one data row so row 1 exists for the cursor.
  if (mshResult.rows() < 2) mshResult.setRows(2);
  forms::SetColumns(mshResult, kColumns, true);
  forms::PaintHeadingRow(mshResult);
  mshResult.setCurrent(1, 0);
}

void frmInOutStockList::QueryInOut(int mode, std::string key) {
  key = forms::DropApostrophes(key);
  // The period is read from Combo1 at each query, so a new choice takes effect on the next run.
  const std::string period = Combo1.text();
  mshResult.clear();
  SetInOutGrid();
  data::Rows rows;
  if (mode == 0) {
    rows = db().query(std::string(kSelect) + " " + kGroup, {period});
    // An empty full list returns with the bare headings and no 合计 row; a search with no match also
    // returns early, after the help.
    if (rows.empty()) return;
  } else {
    // kSelect ends in its where clause, so the key conditions join it with "and".
    rows = forms::FindByKey(db(), kSelect, kGroup, {period}, key, "and",
                     forms::KeyColumns{"barcode", "frugnumber", "pyjm", "frugname"});
    if (rows.empty()) {
      MsgBox(ctx().FrugScanHelp, ui::vbInformation, "商品库存信息检索");
      return;
    }
  }
  FillInOutReport(rows);
}

void frmInOutStockList::FillInOutReport(const data::Rows& rows) {
  forms::ShowNumberedRows(mshResult, rows);
  // Seven running totals, one for each column from 7 to 13.
  std::string totals[kClosingCol - kFirstClassCol + 1];
  for (int r = 1; r < mshResult.rows(); ++r) {
    for (int c = kFirstClassCol; c <= kClosingCol; ++c)
      totals[c - kFirstClassCol] = forms::AddToTotal(totals[c - kFirstClassCol], mshResult.textMatrix(r, c));
  }
  // 合计 goes into a new row past the data, filled after the loop so it is not summed into itself.
  const int last = mshResult.rows();
  mshResult.setRows(last + 1);
  mshResult.setTextMatrix(last, 1, "合计");
  for (int c = kFirstClassCol; c <= kClosingCol; ++c) mshResult.setTextMatrix(last, c, totals[c - kFirstClassCol]);
  mshResult.setCurrent(1, 1);
}

}  // namespace stock
