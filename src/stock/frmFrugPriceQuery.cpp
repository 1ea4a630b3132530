/*
 * Lists goods with their purchase price and five suggested prices. When PriceMode is 0 or 1 the
 * five prices are computed from the purchase price and the five rates in the context; otherwise
 * the first two show the trade and retail prices stored with the goods and the rest stay empty.
 * Loading lists every goods; the query button or Enter in the search box lists the goods matching
 * the key, and the second button shows the search hint.
 */
#include "stock/frmFrugPriceQuery.h"

#include "app/gridprint.h"
#include "data/value.h"
#include "forms/grid.h"
#include "forms/keysearch.h"
#include "forms/trap.h"

namespace stock {

namespace {

constexpr const char* kWhat = "商品价格";

constexpr int kPrintSource = 17;
// Grid column of the purchase price; the five computed prices go in columns 7 to 11.
constexpr int kInPriceCol = 6;
constexpr const char* kSearchTitle = "商品信息检索";

constexpr const char* kMarkUpSelect =
    "select frugnumber as 商品编号,frugname as 商品名称 ,specification as 规格含量,factory as 生产厂家,"
    "frugunit as 单位,newinprice as 进价,'' as 预售价一,'' as 预售价二,'' as 预售价三,'' as 预售价四,"
    "'' as 预售价五 from Frug";
constexpr const char* kPresetSelect =
    "select frugnumber as 商品编号,frugname as 商品名称 ,specification as 规格含量,factory as 生产厂家,"
    "frugunit as 单位,newinprice as 进价,tradeprice as 预售价一,retailprice as 预售价二,'' as 预售价三,"
    "'' as 预售价四,'' as 预售价五 from Frug";
constexpr const char* kOrder = " order by Id";

// Twelve columns; the fifth price has width 0, so it is computed but not shown.
const std::vector<forms::Column> kColumns = {
    {"序号", 500}, {"商品编号", 800}, {"商品名称", 1500}, {"规格含量", 1400}, {"生产厂家", 2300}, {"单位", 500},
    {"进价", 600}, {"预售价一", 800}, {"预售价二", 800},  {"预售价三", 800},  {"预售价四", 800},  {"预售价五", 0},
};

}  // namespace

frmFrugPriceQuery::frmFrugPriceQuery(ui::Session& s) : AppForm(s, "frmFrugPriceQuery") {
  Command1.onClick = [this] { runQuery(); };
  Command6.onClick = [this] { MsgBox(ctx().FrugSearchHint, ui::vbInformation, kSearchTitle); };
  txtLocation.onKeyPress = [this](int& keyAscii) {
    if (keyAscii == ui::Key::Enter) runQuery();
  };
  Toolbar1.onButtonClick = [this](ui::ToolButton& b) {
    if (b.key() == "Print")
      app::PrintGrid(ctx(), kPrintSource, "商品价格查询");
    else if (b.key() == "Exit")
      unload();
  };
}

void frmFrugPriceQuery::Form_Load() {
  forms::SetColumns(mshResult, kColumns, false);
  forms::RunRead(*this, kWhat, [this] { QueryPrices(0, ""); });
}

void frmFrugPriceQuery::Form_Activate() { txtLocation.setFocus(); }

bool frmFrugPriceQuery::markUpPricing() const { return ctx().PriceMode == 0 || ctx().PriceMode == 1; }

void frmFrugPriceQuery::runQuery() {
  forms::RunRead(*this, kWhat, [this] { QueryPrices(forms::SearchMode(txtLocation.text()), txtLocation.text()); });
}

void frmFrugPriceQuery::QueryPrices(int mode, std::string key) {
  // Apostrophes are dropped from the key in both modes before any query is built.
  key = forms::DropApostrophes(key);
  const char* select = markUpPricing() ? kMarkUpSelect : kPresetSelect;
  mshResult.clear();
  if (mode == 0) {
    // Every goods, read straight into the grid.
    if (forms::ShowNumberedQuery(mshResult, db(), std::string(select) + kOrder) == 0) return;
  } else {
    // The select has no where clause of its own, so the key condition opens with "where".
    const data::Rows rows = forms::FindByKey(db(), select, kOrder, {}, key, "where",
                                             forms::KeyColumns{"barcode", "frugnumber", "pyjm", "frugname"});
    if (rows.empty()) {
      MsgBox(ctx().FrugScanHelp, ui::vbInformation, kSearchTitle);
      return;
    }
    forms::ShowNumberedRows(mshResult, rows);
  }
  FillPrices();
}

void frmFrugPriceQuery::FillPrices() {
  if (markUpPricing()) {
    forms::GridBatch batch(mshResult);
    const double rates[5] = {ctx().PriceRate1, ctx().PriceRate2, ctx().PriceRate3, ctx().PriceRate4,
                             ctx().PriceRate5};
    for (int r = 1; r < mshResult.rows(); ++r) {
      const double inPrice = value::Val(mshResult.textMatrix(r, kInPriceCol));
      for (int k = 0; k < 5; ++k)
        mshResult.setTextMatrix(r, kInPriceCol + 1 + k, value::Format((rates[k] + 1) * inPrice, "#.00"));
    }
  }
  // Both pricing modes end with the first row's number column current.
  mshResult.setCurrent(1, 1);
}

}  // namespace stock
