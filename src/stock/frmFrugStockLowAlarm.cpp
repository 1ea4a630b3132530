/*
 * Lists the goods whose current-period stock breaks either the lower or the upper limit, chosen by
 * ctx().AlarmKind. On load the window sets its captions and shapes the grid. It then rebuilds the
 * StoreTmp scratch table through BuildStockPerGoods for that limit and lists every alarm.
 * Afterwards the button or Enter in the search box reruns the query by key. In StoreTmp the price
 * column carries the limit and totalprice the shortage or excess. Only rows with a positive
 * totalprice are shown.
 */
#include "stock/frmFrugStockLowAlarm.h"

#include "app/gridprint.h"
#include "data/value.h"
#include "forms/grid.h"
#include "forms/keysearch.h"
#include "forms/look.h"
#include "forms/trap.h"
#include "stock/storetmp.h"

namespace stock {

namespace {

constexpr const char* kWhat = "商品库存";

constexpr int kPrintSource = 29;

}  // namespace

frmFrugStockLowAlarm::frmFrugStockLowAlarm(ui::Session& s) : AppForm(s, "frmFrugStockLowAlarm") {
  Command1.onClick = [this] { runQuery(); };
  txtFrugScan.onKeyPress = [this](int& keyAscii) {
    if (keyAscii == ui::Key::Enter) runQuery();
  };
  Toolbar1.onButtonClick = [this](ui::ToolButton& b) {
    if (b.key() == "Print")
      app::PrintGrid(ctx(), kPrintSource, caption());
    else if (b.key() == "Exit")
      unload();
  };
}

void frmFrugStockLowAlarm::Form_Load() {
  // AlarmKind 0 means the lower limit; any other value is read as the upper one.
  const bool low = ctx().AlarmKind == 0;
  // Both captions must be set before SetAlarmGrid and QueryAlarm run, since they become grid
  // headings and column aliases in the SQL.
  LimitCaption = low ? "库存下限" : "库存上限";
  ResultCaption = low ? "缺货数量" : "超限数量";
  setCaption(low ? "商品库存下限报警" : "商品库存上限报警");
  SetAlarmGrid();
  forms::RunRead(*this, kWhat, [this, low] {
    BuildStockPerGoods(db(), ctx().CurPeriod, low ? AlarmLimit::Low : AlarmLimit::High);
    QueryAlarm(0, "");
  });
}

void frmFrugStockLowAlarm::SetAlarmGrid() {
  const std::vector<forms::Column> columns = {
      {"序号", 500},     {"商品编号", 800}, {"商品名称", 1600},      {"类别", 1500},
      {"规格含量", 1400}, {"生产厂家", 2250}, {"单位", 450},          {"库存数量", 800},
      {LimitCaption.c_str(), 800}, {ResultCaption.c_str(), 800},
  };
  // Keeps at least one data row under the heading, so row 1 exists for the cursor set below.
  if (mshResult.rows() < 2) mshResult.setRows(2);
  forms::SetColumns(mshResult, columns, true);
  forms::PaintHeadingRow(mshResult);
  forms::NumberRows(mshResult);
  mshResult.setCurrent(1, 0);
}

void frmFrugStockLowAlarm::runQuery() {
  // The mode comes from forms::SearchMode on the box text, and the same text is passed on as the
  // key.
  forms::RunRead(*this, kWhat, [this] { QueryAlarm(forms::SearchMode(txtFrugScan.text()), txtFrugScan.text()); });
}

void frmFrugStockLowAlarm::QueryAlarm(int mode, std::string key) {
  // Apostrophes are stripped before the key reaches FindByKey.
  key = forms::DropApostrophes(key);
  // The two headings are fixed texts of this window, never input.
  const std::string select =
      "select frugnumber as 商品编号,frugname as 商品名称 ,frugtype as 类别,specification as 规格含量,"
      "factory as 生产厂家,frugunit as 单位,quantity as 库存数量,price as " + LimitCaption +
      ",totalprice as " + ResultCaption + " from StoreTmp where val(totalprice)>0 ";
  const char* order = " order by frugnumber";
  mshResult.clear();
  SetAlarmGrid();
  data::Rows rows;
  // A full list with nothing found leaves only the headings and shows no message; a search with no
  // match shows the scanning help instead.
  if (mode == 0) {
    rows = db().query(select + " " + order);
    if (rows.empty()) return;
  } else {
    // The select already ends in a where clause, so the key conditions are joined with "and"; they
    // look at reserve1, frugnumber, pyjm and frugname.
    rows = forms::FindByKey(db(), select, order, {}, key, "and", forms::KeyColumns{"reserve1", "frugnumber", "pyjm", "frugname"});
    if (rows.empty()) {
      MsgBox(ctx().FrugScanHelp, ui::vbInformation, "商品库存信息检索");
      return;
    }
  }
  FillAlarmGrid(rows);
}

void frmFrugStockLowAlarm::FillAlarmGrid(const data::Rows& rows) {
  forms::ShowNumberedRows(mshResult, rows);
  mshResult.setCurrent(1, 0);
}

}  // namespace stock
