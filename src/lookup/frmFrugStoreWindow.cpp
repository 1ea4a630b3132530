/*
 * Lists the stock batches of the current period, grouped by goods number, name and batch with the
 * summed quantity, for a stock lookup. Form_Load chooses SelectHead, SelectTail, kind_ and the
 * column widths from the copy and from(); it then reads the caller's key once into StoreKey and
 * runs ScanStore. ScanStore binds ctx().CurPeriod and passes the rows to ShowStore, which numbers
 * the rows and fills the columns that need per-row reads through addPrices. choose later relies on
 * listed_, kind_ and from() to decide how the chosen batch is handed back.
 */
#include "lookup/frmFrugStoreWindow.h"

#include <optional>

#include "app/listmode.h"
#include "data/value.h"
#include "forms/grid.h"
#include "forms/look.h"
#include "forms/trap.h"
#include "ledger/batchstock.h"
#include "lookup/caller.h"
#include "lookup/look.h"
#include "lookup/searchkey.h"

namespace lookup {

namespace LM = app::listmode;
namespace SS = app::storescan;

namespace {

// This head and kHeadSale differ only in their column names. The fields land in grid columns 1 to
// 12 (number 1, name 2, stock 3, batch 4, confirmnumber 10), and the blank field in column 9 is
// filled with an average price for loss and gift callers.
constexpr const char* kHeadShared =
    "select frugnumber as 商品编号,frugname as 商品名称 ,sum(val(quantity)) as 库存,batchnumber as 生产批号,"
    "max(specification) as 规格含量,max(factory) as 生产厂家,max(frugunit) as 单位,max(indate) as 有效期至,"
    "' ' as 平均进价,max(confirmnumber) as 批准文号,max(stockname) as 仓库,max(stockcard) as 货位 "
    "from instore where TreasurerPeriod=? ";
constexpr const char* kHeadSale =
    "select frugnumber as 药品编号,frugname as 药品名称 ,sum(val(quantity)) as 库存,batchnumber as 生产批号,"
    "max(specification) as 规格含量,max(factory) as 生产厂家,max(frugunit) as 单位,max(indate) as 有效期至,"
    "' ' as 平均进价,max(confirmnumber) as 批准文号,max(stockname) as 仓库,max(stockcard) as 货位 "
    "from instore where TreasurerPeriod=? ";
// In this layout the batch is cell 3, the quantity cell 6, the average price cell 7 and the amount
// cell 8. addPrices overwrites cell 8 with price × quantity whenever an average exists.
constexpr const char* kHeadQuery =
    "select frugnumber as 商品编号,frugname as 商品名称,batchnumber as 生产批号,max(factory) as 生产厂家,"
    "max(indate) as 有效期至,sum(val(quantity)) as 库存,' ' as 平均进价,"
    "vbformat(sum(val(totalprice)),'#.00') as 金额,max(stockname) as 仓库,max(stockcard) as 货位 "
    "from instore where TreasurerPeriod=? ";
// Each head ends with "where TreasurerPeriod=? ", so a search condition joins it with "and" and a
// tail follows. kTailZeroToo also keeps batches whose stock sums to exactly 0.
constexpr const char* kTailInStock =
    "group by frugnumber,frugname,batchnumber having sum(val(quantity))>0 order by frugnumber";
constexpr const char* kTailZeroToo =
    "group by frugnumber,frugname,batchnumber having sum(val(quantity))>=0 order by frugnumber";

constexpr const char* kWhat = "商品库存";

// The entry counts (13, 9 and 11) match the column counts Form_Load pairs with each array.
const int kWidthsDocument[] = {500, 800, 1400, 500, 800, 1300, 2000, 500, 1000, 0, 1400, 700, 700};
const int kWidthsLine[] = {600, 800, 1700, 500, 1050, 1500, 2500, 500, 1050};
const int kWidthsQuery[] = {600, 800, 1800, 800, 2400, 1200, 800, 800, 800, 800, 800};

// The batch's average purchase cost in the period as "#.00"; "" when its
// purchase and opening rows sum to no stock.
// `all` holds the whole period's sums when the list is long.
std::string AveragePrice(data::DbConn& db, const std::string& period, const std::string& number,
                         const std::string& batch, const std::optional<ledger::PeriodPurchaseSums>& all) {
  // With `all`, the sums come from the one period-wide read; without it, each batch is queried by
  // itself.
  const ledger::PurchaseSums sums = all ? all->of(number, batch) : ledger::BatchPurchaseSums(db, period, number, batch);
  // A batch whose purchase and opening rows sum to 0 or less gets "", and its cell is left as it
  // is.
  if (sums.quantity <= 0) return {};
  return value::Format(ledger::AverageCost(sums), "#.00");
}

}  // namespace

frmFrugStoreWindow::frmFrugStoreWindow(ui::Session& s, std::string name, Copy copy)
    : AppForm(s, std::move(name)), copy_(copy) {
  Command1.onClick = [this] { forms::RunRead(*this, kWhat, [this] { choose(); }); };
  Command2.onClick = [this] { unload(); };
  WireList(mshResult, Command1);
  mshResult.onDblClick = [this] {
    // Unlike the goods lookup, a double-click chooses in both copies, as long as the clicked row
    // and the current row are data rows.
    if (mshResult.row() <= 0 || mshResult.mouseRow() <= 0) return;
    forms::RunRead(*this, kWhat, [this] { choose(); });
  };
}

void frmFrugStoreWindow::design() {
  setCaption(copy_ == Copy::Shared ? "商品库存资料查询窗口" : "药品库存资料查询窗口");
  setBorderStyle(ui::bsFixedDialog);
  setControlBox(false);
  setShowInTaskbar(false);
  setStartUpPosition(ui::spCenterScreen);
  move(0, 0, 11685, copy_ == Copy::Shared ? 6105 : 6075);
  mshResult.move(0, 0, 11655, 5415);
  mshResult.setFixedRows(1);
  mshResult.setFixedCols(1);
  Command2.setCancel(true);  // Esc cancels
  PlaceButton(Command1, Picture6, "  确定", "icon:ok", 9120, 5520);
  PlaceButton(Command2, Picture3, "  取消", "icon:cancel", 10440, 5520);
}

// The sale copy always answers with the document layout, whatever StoreScanFrom says.
int frmFrugStoreWindow::from() const { return copy_ == Copy::Sale ? SS::kDocument : ctx().StoreScanFrom; }

std::string frmFrugStoreWindow::caller() const {
  if (copy_ == Copy::Sale) return "frmStoreUpListOut";
  switch (ctx().StoreScanFrom) {
    // Documents and transfers are both served by the same document window.
    case SS::kDocument:
    case SS::kTransfer: return "frmStoreUpListAdd";
    case SS::kLoss: return "frmFrugLoss";
    case SS::kStockQuery: return "frmFrugStockQuery";
    case SS::kGift: return "frmZpListAdd";
    default: return {};
  }
}

void frmFrugStoreWindow::Form_Load() {
  const int f = from();
  const int* widths = kWidthsDocument;
  int count = 13;
  if (copy_ == Copy::Sale) {
    // The sale copy fixes kind_ to a sale. The stock query leaves kind_ at 0.
    kind_ = LM::kSale;
    SelectHead = kHeadSale;
    SelectTail = kTailInStock;
  } else if (f == SS::kStockQuery) {
    SelectHead = kHeadQuery;
    SelectTail = kTailInStock;
    widths = kWidthsQuery;
    count = 11;
  } else {
    kind_ = ctx().ListMode;
    SelectHead = kHeadShared;
    // Batches sold out to 0 are listed only for a sales return picked from a document.
    SelectTail = (f == SS::kDocument && kind_ == LM::kSaleReturn) ? kTailZeroToo : kTailInStock;
    if (f == SS::kLoss || f == SS::kGift) {
      widths = kWidthsLine;
      count = 9;
    }
  }
  // The grid is widened when needed and never narrowed.
  if (mshResult.cols() < count) mshResult.setCols(count);
  for (int c = 0; c < count; ++c) mshResult.setColWidth(c, widths[c]);
  // The key is read once at load, so reactivating the window does not run the search again.
  StoreKey = CallerKey(session(), caller());
  forms::RunRead(*this, kWhat, [this] { ScanStore(StoreKey.empty() ? 0 : 1, StoreKey); });
}

void frmFrugStoreWindow::ScanStore(int mode, const std::string& key) {
  mshResult.clear();
  listed_ = 0;
  // Any other mode leaves the list empty and listed_ at 0.
  if (mode != 0 && mode != 1) return;
  // The stock query hands over a cell as it stands: apostrophes are dropped
  // here too, and the key is bound.
  const data::Rows rows =
      ScanByKey(db(), SelectHead, SelectTail, {ctx().CurPeriod}, mode == 0 ? "" : key, "and", kGoodsColumns);
  ShowStore(rows);
  if (rows.empty() && mode == 1)
    MsgBox(ctx().FrugScanHelp, ui::vbInformation, copy_ == Copy::Sale ? "药品库存信息检索" : "商品库存信息检索");
}

void frmFrugStoreWindow::ShowStore(const data::Rows& rows) {
  if (forms::ShowList(mshResult, rows)) mshResult.setCurrent(1, 1);
  // Cell (0,0) labels the serial-number column that addPrices fills.
  forms::PaintHeadingRow(mshResult);
  mshResult.setTextMatrix(0, 0, "序号");
  // The serial numbers and prices are filled through forms::FillWhole once the rows are in the
  // grid.
  forms::FillWhole(mshResult, [this] { addPrices(); });
  listed_ = static_cast<int>(rows.size());
  if (mshResult.rows() > 1) mshResult.setCurrent(1, 1);
}

void frmFrugStoreWindow::addPrices() {
  const int f = from();
  std::optional<ledger::PeriodPurchaseSums> all;
  // The period-wide sums are read only when from() is not 0 and the list has more data rows than
  // kBatchesForOneRead; otherwise each row reads its own batch.
  if (f != 0 && mshResult.rows() - 1 > static_cast<int>(ledger::kBatchesForOneRead)) all.emplace(db(), ctx().CurPeriod);
  for (int i = 1; i < mshResult.rows(); ++i) {
    // Column 0 numbers the data rows 1, 2, 3 and so on.
    mshResult.setTextMatrix(i, 0, std::to_string(i));
    auto cell = [&](int c) { return value::Trim(mshResult.textMatrix(i, c)); };
    if (f == SS::kDocument) {
      // For a document, the approval number is taken from the goods master only when the batch
      // rows left cell 10 blank.
      if (cell(10).empty()) {
        if (auto g = db().first("select confirmnumber from frug where frugnumber=?", {mshResult.textMatrix(i, 1)}))
          mshResult.setTextMatrix(i, 10, g->at(0));
      }
    } else if (f == SS::kLoss || f == SS::kGift) {
      // For a loss or gift, the batch is cell 4 and the average goes to cell 9.
      const std::string avg = AveragePrice(db(), ctx().CurPeriod, cell(1), cell(4), all);
      if (!avg.empty()) mshResult.setTextMatrix(i, 9, value::Format(value::Val(avg), "0.00"));
    } else if (f == SS::kStockQuery) {
      // For the stock query, an average of "12.50" with 4 in cell 6 gives "12.50" in cell 7 and
      // "50.00" in cell 8. Other layouts get only serial numbers.
      const std::string avg = AveragePrice(db(), ctx().CurPeriod, cell(1), cell(3), all);
      if (!avg.empty()) {
        const double price = value::Val(avg);
        mshResult.setTextMatrix(i, 7, value::Format(price, "0.00"));
        mshResult.setTextMatrix(i, 8, value::Format(price * value::Val(mshResult.textMatrix(i, 6)), "#.00"));
      }
    }
  }
}

}  // namespace lookup
