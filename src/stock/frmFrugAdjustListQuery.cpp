/*
 * Lists price-adjustment rows between the two dates, with the newest date first. Loading shows
 * them all; the button or Enter runs a search in the mode forms::SearchMode derives from the typed
 * text, and FindByKey matches the key on reserve1, frugnumber, pyjm and frugname. Before every
 * query the grid is rebuilt with a heading row and one blank row. Of the toolbar, only "Exit"
 * acts.
 */
#include "stock/frmFrugAdjustListQuery.h"

#include "data/value.h"
#include "forms/grid.h"
#include "forms/keysearch.h"
#include "forms/look.h"
#include "forms/rangebar.h"
#include "forms/trap.h"

namespace stock {

namespace {

constexpr const char* kWhat = "调价单";

constexpr const char* kSelect =
    "select operdate as 日期,frugnumber as 商品编号,frugname as 商品名称,specification as 规格含量,"
    "factory as 生产厂家,frugunit as 单位,frugpercent as 加价率,oldtradeprice as 原批发价,"
    "newtradeprice as 新批发价,oldretailprice as 原零售价,newretailprice as 新零售价 from PriceAdjust "
    "where operdate>=? and operdate<=?";
// Documents of one day keep the order they were written in.
constexpr const char* kOrder = "order by operdate desc,id";

const std::vector<forms::Column> kColumns = {
    {"序号", 600},     {"日期", 1000},    {"商品编号", 800}, {"商品名称", 1500}, {"规格含量", 1400}, {"生产厂家", 1900},
    {"单位", 500},     {"加价率", 700},   {"原批发价", 800}, {"新批发价", 800},  {"原零售价", 800},  {"新零售价", 800},
};

}  // namespace

frmFrugAdjustListQuery::frmFrugAdjustListQuery(ui::Session& s) : AppForm(s, "frmFrugAdjustListQuery") {
  Command1.onClick = [this] { runQuery(); };
  txtFrugScan.onKeyPress = [this](int& keyAscii) {
    if (keyAscii == ui::Key::Enter) runQuery();
  };
  // "Print" has nothing behind it: the grid printout knows no code for this list.
  Toolbar1.onButtonClick = [this](ui::ToolButton& b) {
    // Any other toolbar key does nothing.
    if (b.key() == "Exit") unload();
  };
}

void frmFrugAdjustListQuery::Form_Load() {
  const std::string today = session().desktop().today();
  forms::SetToday(dtpStart, dtpEnd, today);
  // The dates are set to today before the first query, so the load lists today's adjustments.
  forms::RunRead(*this, kWhat, [this] { QueryAdjustList(0, ""); });
}

void frmFrugAdjustListQuery::runQuery() {
  forms::RunRead(*this, kWhat, [this] { QueryAdjustList(forms::SearchMode(txtFrugScan.text()), txtFrugScan.text()); });
}

void frmFrugAdjustListQuery::SetAdjustGrid() {
  // Two rows leave one blank data row, so setCurrent(1, 0) has a row to select even when nothing
  // is found.
  mshResult.setRows(2);
  forms::SetColumns(mshResult, kColumns, true);
  forms::PaintHeadingRow(mshResult);
  mshResult.setCurrent(1, 0);
}

void frmFrugAdjustListQuery::QueryAdjustList(int mode, std::string key) {
  key = forms::DropApostrophes(key);
  // The grid is cleared before SetAdjustGrid lays it out again, so no text from an earlier query
  // survives.
  mshResult.clear();
  SetAdjustGrid();
  // These fill kSelect's two ? in order; FindByKey joins its key condition after them with "and".
  const data::Params range = {dtpStart.value(), dtpEnd.value()};
  data::Rows rows;
  if (mode == 0) {
    rows = db().query(std::string(kSelect) + " " + kOrder, range);
    // Listing all rows and finding none stays silent; a failed search shows the search help
    // instead.
    if (rows.empty()) return;
  } else {
    rows = forms::FindByKey(db(), kSelect, kOrder, range, key, "and", forms::KeyColumns{"reserve1", "frugnumber", "pyjm", "frugname"});
    if (rows.empty()) {
      MsgBox(ctx().FrugScanHelp, ui::vbInformation, "商品信息检索");
      return;
    }
  }
  FillAdjustGrid(rows);
}

void frmFrugAdjustListQuery::FillAdjustGrid(const data::Rows& rows) {
  forms::ShowNumberedRows(mshResult, rows);
  // The current cell returns to the first data row after the rows are shown.
  mshResult.setCurrent(1, 0);
}

}  // namespace stock
