/*
 * Lists the current period's stock batch by batch from instore, showing only batches with positive
 * stock. Each batch gets its average purchase cost and value, and a closing total row follows.
 * Listing all reads every batch once with the purchase sum terms appended and builds
 * PeriodPurchaseSums from that read. It then keeps only the shown columns of the in-stock batches.
 * A key search reads only in-stock batches and lets FillStoreListGrid cost them, either from one
 * whole-period read for a long list or batch by batch. The period is fixed at load in period_.
 */
#include "stock/frmFrugStoreList.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/gridprint.h"
#include "data/value.h"
#include "forms/grid.h"
#include "forms/keysearch.h"
#include "forms/trap.h"
#include "ledger/batchstock.h"

namespace stock {

namespace {

constexpr const char* kWhat = "商品库存明细";

constexpr int kPrintSource = 30;
constexpr const char* kColumnsSql =
    "select frugnumber as 商品编号,frugname as 商品名称 ,batchnumber as 生产批号,max(specification) as 规格含量,"
    "max(factory) as 生产厂家,max(frugunit) as 单位,max(indate) as 有效期至,sum(val(quantity)) as 库存,"
    "' ' as 平均进价,' ' as 金额";
// The first ten columns are those of kColumnsSql; counting from 0, column 7 within them is 库存.
constexpr std::size_t kShownColumns = 10;
constexpr std::size_t kStockColumn = 7;
constexpr const char* kFrom = " from instore where TreasurerPeriod=?";
constexpr const char* kGroup =
    "group by frugnumber,frugname,batchnumber having sum(val(quantity))>0 order by frugnumber,frugname,batchnumber";
// Every batch, with the purchase sums after the shown columns: the batches of
// a goods name out of stock still count in the cost of its other names.
constexpr const char* kGroupEvery = " group by frugnumber,frugname,batchnumber order by frugnumber,frugname,batchnumber";

// The batches in stock of a read of every batch, with the shown columns only.
data::Rows InStock(const data::Rows& every) {
  // Copies the first kShownColumns names, dropping the purchase sum columns that follow them in
  // the read.
  std::vector<std::string> names(every.columns->names().begin(),
                                 every.columns->names().begin() + static_cast<std::ptrdiff_t>(kShownColumns));
  data::Rows out;
  out.columns = std::make_shared<const data::Columns>(std::move(names));
  for (const auto& row : every) {
    // Applies the same test as kGroup's having clause: stock of 0 or below is skipped, so both
    // modes show the same kind of row.
    if (!(value::Val(row.at(kStockColumn)) > 0)) continue;
    std::vector<std::string> values(kShownColumns);
    std::vector<bool> nulls(kShownColumns);
    for (std::size_t c = 0; c < kShownColumns; ++c) {
      values[c] = row.at(c);
      // Null flags travel with the values, so the grid sees the same nulls as the read.
      nulls[c] = row.isNull(c);
    }
    out.rows.emplace_back(out.columns, std::move(values), std::move(nulls));
  }
  return out;
}

const std::vector<forms::Column> kColumns = {
    {"序号", 600},     {"商品编号", 800}, {"商品名称", 1500}, {"生产批号", 800}, {"规格含量", 1300}, {"生产厂家", 2300},
    {"单位", 500},     {"有效期至", 1000}, {"库存", 600},      {"平均进价", 900}, {"金额", 900},
};

}  // namespace

frmFrugStoreList::frmFrugStoreList(ui::Session& s) : AppForm(s, "frmFrugStoreList") {
  Command1.onClick = [this] { runQuery(); };
  txtFrugScan.onKeyPress = [this](int& keyAscii) {
    if (keyAscii == ui::Key::Enter) runQuery();
  };
  Toolbar1.onButtonClick = [this](ui::ToolButton& b) {
    if (b.key() == "Print")
      app::PrintGrid(ctx(), kPrintSource, "商品库存明细表");
    else if (b.key() == "Exit")
      unload();
  };
}

void frmFrugStoreList::Form_Load() {
  // Taken once here; every query and costing in this window uses this period even if the current
  // period changes later.
  period_ = ctx().CurPeriod;
  forms::SetColumns(mshResult, kColumns, false);
  forms::RunRead(*this, kWhat, [this] { QueryStoreList(0, ""); });
}

void frmFrugStoreList::Form_Activate() { txtFrugScan.setFocus(); }

void frmFrugStoreList::runQuery() {
  forms::RunRead(*this, kWhat, [this] { QueryStoreList(forms::SearchMode(txtFrugScan.text()), txtFrugScan.text()); });
}

void frmFrugStoreList::QueryStoreList(int mode, std::string key) {
  key = forms::DropApostrophes(key);
  mshResult.clear();
  if (mode == 0) {
    // One read of the period gives the stock and the cost of every batch.
    const data::Rows every =
        db().query(std::string(kColumnsSql) + "," + ledger::kPurchaseSumTerms + kFrom + kGroupEvery, {period_});
    // 0, 2 and kShownColumns are the indices, in `every`, of the goods number, the batch number
    // and the first column after the shown ones.
    const ledger::PeriodPurchaseSums sums(every, 0, 2, kShownColumns);
    const data::Rows rows = InStock(every);
    // Passing the sums already read means the fill makes no further reads per batch.
    forms::FillWhole(mshResult, [&] { FillStoreListGrid(rows, &sums); });
    return;
  }
  // Reads only the shown columns, grouped by kGroup so only batches in stock come back; the key
  // conditions join the period filter with "and" on barcode, number, pyjm and name.
  const data::Rows rows = forms::FindByKey(db(), std::string(kColumnsSql) + kFrom, kGroup, {period_}, key, "and",
                                           forms::KeyColumns{"barcode", "frugnumber", "pyjm", "frugname"});
  forms::FillWhole(mshResult, [&] { FillStoreListGrid(rows); });
  if (rows.empty()) MsgBox(ctx().FrugScanHelp, ui::vbInformation, "商品库存信息检索");
}

void frmFrugStoreList::FillStoreListGrid(const data::Rows& rows, const ledger::PeriodPurchaseSums* sums) {
  forms::ShowNumberedRows(mshResult, rows);
  if (rows.empty()) return;  // the headings alone
  std::string totals[3];
  // A long list is costed from one read of the period, a short one batch by batch.
  std::optional<ledger::PeriodPurchaseSums> read;
  // With no sums given and more than ledger::kBatchesForOneRead rows, one read of the period goes
  // into `read`, which lives until the function ends while `sums` points at it.
  if (!sums && rows.size() > ledger::kBatchesForOneRead) sums = &read.emplace(db(), period_);
  for (int r = 1; r < mshResult.rows(); ++r) {
    const data::Row& row = rows[r - 1];
    const std::optional<std::string> batch = ledger::NullableText(row, "生产批号");
    // The batch's cost counts only when its purchase and opening rows hold stock.
    const ledger::PurchaseSums batchSums =
        sums ? sums->of(row["商品编号"], batch) : ledger::BatchPurchaseSums(db(), period_, row["商品编号"], batch);
    // A batch without positive purchase quantity keeps the blank cost and value cells from the
    // select's ' ' columns.
    if (batchSums.quantity > 0) {
      const std::string cost = value::Format(ledger::AverageCost(batchSums), "#.00");
      mshResult.setTextMatrix(r, 9, cost);
      // The value is the rounded cost text times the stock in column 8, so a cost of 12.50 and a
      // stock of 4 give 50.00.
      mshResult.setTextMatrix(r, 10, value::Format(value::Val(cost) * value::Val(mshResult.textMatrix(r, 8)), "#.00"));
    }
    // Columns 8, 9 and 10 (stock, cost and value) are all totalled, so the cost column is summed
    // as well.
    for (int i = 0; i < 3; ++i) totals[i] = forms::AddToTotal(totals[i], mshResult.textMatrix(r, 8 + i));
  }
  mshResult.setCurrent(1, 1);
  // The 合计 row is added after the loop, so it is neither priced nor summed into itself.
  const int last = mshResult.rows();
  mshResult.setRows(last + 1);
  mshResult.setTextMatrix(last, 1, "合计");
  for (int i = 0; i < 3; ++i) mshResult.setTextMatrix(last, 8 + i, totals[i]);
}

}  // namespace stock
