// The stock-batch lookup: the list per StoreScanFrom, the batches it leaves
// out, the average cost, and OK into each caller with the sales-line price.
#include "app/listmode.h"
#include "lookup/frmFrugStoreWindow.h"

#include "lookup_fixture.h"
#include "stock/frmFrugStockQuery.h"
#include "stock/register.h"

namespace lookuptest {
namespace {

// What an empty list shows: the grid's one blank row.
const Strings kEmpty{};  // an empty list: its headings alone

// The ledger rows leave 001 with batch B1 (stock 5) and batch B2 (stock 3, no purchase cost).
// Goods 002 has C1 sold out and C2 at -2. B9 is seeded with an extra field and appears in none of
// the lists below.
class StoreTest : public LookupTest {
 protected:
  StoreTest() {
    frug("001", "amxl", "阿莫西林", "6900001", "国药准字1");
    frug("002", "wssc", "维生素C", "6900002", "国药准字2");
    // 001 B1: 10 bought for 250, 2 returned for 50, 3 sold -> 5 at 25.00
    ledger("RK0001", "001", "阿莫西林", "B1", "10", "250");
    ledger("RT0001", "001", "阿莫西林", "B1", "-2", "-50");
    ledger("XS0001", "001", "阿莫西林", "B1", "-3", "-90");
    // 001 B2: only a sales return of 3 (no cost)
    ledger("XT0001", "001", "阿莫西林", "B2", "3", "30");
    // 002 C1: sold out; 002 C2: stock -2
    ledger("RK0002", "002", "维生素C", "C1", "4", "8");
    ledger("XS0002", "002", "维生素C", "C1", "-4", "-12");
    ledger("XS0003", "002", "维生素C", "C2", "-2", "-6");
    ledger("RK0099", "001", "阿莫西林", "B9", "100", "100", "", "2009年11月");
    // Rates for 预售价一 to 预售价五. The price-level cases below read them when pricing a sales line.
    ctx.PriceRate1 = 0.05;
    ctx.PriceRate2 = 0.1;
    ctx.PriceRate3 = 0.15;
    ctx.PriceRate4 = 0.3;
    ctx.PriceRate5 = 0.5;
  }

  // Opens the window over the caller's key, reads its list and cancels.
  Strings listed(const std::string& window, int col) {
    Strings out;
    pick(window, [&](ui::Form& f) {
      out = column(grid(f), col);
      drv.click(button(f, "Command2"));
    });
    return out;
  }
};

// Document scan in purchase-return mode. An empty key lists only the batches with positive stock,
// so 002 and B9 drop out. The 平均进价 column is present but hidden at width 0. 批准文号 comes from goods
// 001, and heading cell (0,0) is painted red.
TEST_F(StoreTest, DocumentListHasTheBatchColumnsAndTheGoodsApprovalNumber) {
  ctx.StoreScanFrom = app::storescan::kDocument;
  ctx.ListMode = app::listmode::kPurchaseReturn;
  caller("frmStoreUpListAdd", "");
  pick("frmFrugStoreWindow", [&](ui::Form& f) {
    EXPECT_EQ(f.caption(), "商品库存资料查询窗口");
    auto& g = grid(f);
    EXPECT_EQ(headings(g), (Strings{"序号", "商品编号", "商品名称", "库存", "生产批号", "规格含量", "生产厂家", "单位",
                                    "有效期至", "平均进价", "批准文号", "仓库", "货位"}));
    EXPECT_EQ(widths(g, 13),
              (std::vector<int>{500, 800, 1400, 500, 800, 1300, 2000, 500, 1000, 0, 1400, 700, 700}));
    EXPECT_EQ(column(g, 0), (Strings{"1", "2"}));
    EXPECT_EQ(column(g, 4), (Strings{"B1", "B2"}));
    EXPECT_EQ(column(g, 3), (Strings{"5", "3"}));
    EXPECT_EQ(column(g, 10), (Strings{"国药准字1", "国药准字1"}));
    EXPECT_EQ(g.cellBackColorAt(0, 0), ui::rgb(208, 0, 0));
    drv.press(g, ui::Key::Escape);
  });
  EXPECT_FALSE(ctx.forms().isLoaded("frmFrugStoreWindow"));
}

// Both callers are keyed 002. Each help box is expected before the listing that raises it. A sales
// return through frmFrugStoreWindow still lists sold-out C1 but not C2 at -2. Sale-modify mode
// lists nothing, and the Out copy lists nothing even for a sales return.
TEST_F(StoreTest, ZeroStockIsListedOnlyForANewSalesReturn) {
  ctx.StoreScanFrom = app::storescan::kDocument;
  caller("frmStoreUpListAdd", "002");
  caller("frmStoreUpListOut", "002");
  ctx.ListMode = app::listmode::kSaleReturn;
  EXPECT_EQ(listed("frmFrugStoreWindow", 4), Strings{"C1"});
  desk.expectMsgBox("商品检索帮助", "商品库存信息检索", ui::vbInformation);
  ctx.ListMode = app::listmode::kSaleModify;
  EXPECT_EQ(listed("frmFrugStoreWindow", 4), kEmpty);
  desk.expectMsgBox("商品检索帮助", "药品库存信息检索", ui::vbInformation);
  ctx.ListMode = app::listmode::kSaleReturn;
  EXPECT_EQ(listed("frmFrugStoreWindowOut", 4), kEmpty);
}

// Transfer scans fill 批准文号 from the ledger rows, which were seeded without one, so both batches
// show it empty.
TEST_F(StoreTest, TransferKeepsTheLedgersApprovalNumber) {
  ctx.StoreScanFrom = app::storescan::kTransfer;
  ctx.ListMode = app::listmode::kTransfer;
  caller("frmStoreUpListAdd", "001");
  EXPECT_EQ(listed("frmFrugStoreWindow", 10), (Strings{"", ""}));
}

// Loss (1) and gift (3) scans show nine columns with the average price visible. The apostrophe in
// the key is removed before the name search. B1 averages (250 − 50) / (10 − 2) = 25.00, and B2,
// with no purchase cost, shows a blank.
TEST_F(StoreTest, LossAndGiftListsShowTheAveragePurchasePrice) {
  for (const auto& [from, window] : {std::pair{1, "frmFrugLoss"}, std::pair{3, "frmZpListAdd"}}) {
    ctx.StoreScanFrom = from;
    caller(window, "阿莫'西林");
    pick("frmFrugStoreWindow", [&](ui::Form& f) {
      EXPECT_EQ(widths(grid(f), 9), (std::vector<int>{600, 800, 1700, 500, 1050, 1500, 2500, 500, 1050}));
      EXPECT_EQ(column(grid(f), 9), (Strings{"25.00", " "}));
      drv.click(button(f, "Command2"));
    });
  }
}

// Adding 250 one-unit batches of 009 at 3 gives 252 rows. The last row must still be priced 3 / 1
// = 3.00, like the first two.
TEST_F(StoreTest, ALongListIsPricedAsAShortOne) {
  for (int i = 0; i < 250; ++i) ledger("RK0003", "009", "阿莫西林", "Z" + std::to_string(100 + i), "1", "3");
  ctx.StoreScanFrom = 1;
  caller("frmFrugLoss", "阿莫西林");
  const Strings prices = listed("frmFrugStoreWindow", 9);
  ASSERT_EQ(prices.size(), 252u);
  EXPECT_EQ(prices[0], "25.00");
  EXPECT_EQ(prices[1], " ");
  EXPECT_EQ(prices[251], "3.00");
}

// The stock query passes its ScanKey as the key. Its layout shows 金额: B1 gives 5 × 25.00 = 125.00,
// and B2 shows 30.00 while its average stays blank. Enter only closes the window, since this
// caller takes no choice back.
TEST_F(StoreTest, StockQueryShowsAverageAndAmountAndHandsNothingBack) {
  stock::RegisterWindows(ctx.forms());
  ctx.StoreScanFrom = app::storescan::kStockQuery;
  auto& query = ctx.forms().instance<stock::frmFrugStockQuery>("frmFrugStockQuery");
  query.ScanKey = "阿莫西林";
  pick("frmFrugStoreWindow", [&](ui::Form& f) {
    auto& g = grid(f);
    EXPECT_EQ(headings(g), (Strings{"序号", "商品编号", "商品名称", "生产批号", "生产厂家", "有效期至", "库存",
                                    "平均进价", "金额", "仓库", "货位"}));
    EXPECT_EQ(widths(g, 11), (std::vector<int>{600, 800, 1800, 800, 2400, 1200, 800, 800, 800, 800, 800}));
    EXPECT_EQ(column(g, 7), (Strings{"25.00", " "}));
    EXPECT_EQ(column(g, 8), (Strings{"125.00", "30.00"}));
    drv.press(g, ui::Key::Enter);
  });
  EXPECT_FALSE(ctx.forms().isLoaded("frmFrugStoreWindow"));

  // A numeric key matches goods numbers and barcodes only, so an amount finds nothing and raises
  // the help box.
  query.ScanKey = "12.50";  // a double-clicked amount
  desk.expectMsgBox("商品检索帮助", "商品库存信息检索", ui::vbInformation);
  EXPECT_EQ(listed("frmFrugStoreWindow", 1), kEmpty);
}

// Each copy refuses OK on the heading row in its own words, through Picture6. A double click on
// the heading does nothing. Afterwards the caller's line still holds its placeholder x1.
TEST_F(StoreTest, OkOnTheHeadingRowIsRefusedByEachCopy) {
  ctx.StoreScanFrom = app::storescan::kDocument;
  caller("frmStoreUpListAdd", "");
  caller("frmStoreUpListOut", "");
  for (const auto& [window, text, title] :
       {std::tuple{"frmFrugStoreWindow", "请选择商品信息！", "商品库存信息检索"},
        std::tuple{"frmFrugStoreWindowOut", "请选择药品信息！", "药品库存信息检索"}}) {
    pick(window, [&](ui::Form& f) {
      grid(f).setRow(0);
      desk.expectMsgBox(text, title, ui::vbInformation);
      drv.click(*f.control("Picture6"));
      drv.dblClickCell(grid(f), 0, 1);  // the heading: nothing
      EXPECT_TRUE(f.loaded());
      drv.click(button(f, "Command2"));
    });
  }
  EXPECT_EQ(caller("frmStoreUpListAdd").line()[0], "x1");
}

// Double-clicking row 1 takes batch B1. The line gets the goods details and the batch but keeps
// its own cells x9 to x11. The caller is then asked to refresh for 001.
TEST_F(StoreTest, DocumentLineGetsTheBatchAndKeepsQuantityAndAmount) {
  ctx.StoreScanFrom = app::storescan::kDocument;
  ctx.ListMode = app::listmode::kPurchaseReturnModify;
  auto& doc = caller("frmStoreUpListAdd", "001");
  pick("frmFrugStoreWindow", [&](ui::Form& f) { drv.dblClickCell(grid(f), 1, 2); });
  EXPECT_EQ(doc.line(), (Strings{"001", "阿莫西林", "10片", "本地药厂", "盒", "国药准字1", "B1", "2011-06-30", "x9",
                                 "x10", "x11", "主仓", "A1"}));
  EXPECT_EQ(doc.calls, Strings{"mshRefresh:001"});
}

// Row 2 is B2. The loss and gift layout keeps x8, puts B2's blank average price at cell 8 and
// keeps x10, x12 and x13. These callers get no calls.
TEST_F(StoreTest, LossAndGiftLinesGetTheBatchAndItsAveragePrice) {
  for (const auto& [from, window] : {std::pair{1, "frmFrugLoss"}, std::pair{3, "frmZpListAdd"}}) {
    ctx.StoreScanFrom = from;
    auto& doc = caller(window, "001");
    pick("frmFrugStoreWindow", [&](ui::Form& f) {
      drv.clickCell(grid(f), 2, 1);
      drv.press(grid(f), ui::Key::Enter);
    });
    EXPECT_EQ(doc.line(), (Strings{"001", "阿莫西林", "10片", "本地药厂", "盒", "B2", "2011-06-30", "x8", " ", "x10",
                                   "", "x12", "x13"}))
        << window;
    EXPECT_TRUE(doc.calls.empty());
  }
}

// The price written into cell 10 of the line for batch 001 B1.
TEST_F(StoreTest, LineIsPricedFromLevelInvoiceAndPriceMode) {
  // In the priceMode 0 rows, the expected prices fit newinprice × (1 + the level's rate), times
  // 1.06 when invoiced. For example, 10 × 1.05 × 1.06 = 11.13 and .8 × 1.15 = .92. 手填 gives .00
  // invoiced and empty otherwise. Cells still reading x10 were left unpriced.
  const struct {
    const char* window;
    int listMode;
    double priceMode;
    const char* level;
    const char* bill;
    const char* newIn;
    const char* price;
  } cases[] = {
      {"frmFrugStoreWindow", 4, 0, "预售价一", "开票", "10", "11.13"},
      {"frmFrugStoreWindow", 6, 2, "预售价二", "开票", "10", "13.25"},
      {"frmFrugStoreWindow", 60, 0, "预售价三", "不开票", ".8", ".92"},
      {"frmFrugStoreWindow", 4, 0, "预售价五", "开票", "10", "15.90"},
      {"frmFrugStoreWindow", 4, 2, "预售价四", "不开票", "10", "13.00"},
      {"frmFrugStoreWindow", 4, 0, "手填", "开票", "10", ".00"},
      {"frmFrugStoreWindow", 4, 0, "手填", "不开票", "10", ""},
      {"frmFrugStoreWindow", 4, 1, "预售价一", "开票", "10", "x10"},
      {"frmFrugStoreWindow", 1, 0, "预售价一", "开票", "10", "x10"},
      {"frmFrugStoreWindow", 5, 0, "预售价一", "开票", "10", "x10"},
      {"frmFrugStoreWindow", 7, 0, "预售价一", "开票", "10", "x10"},
      {"frmFrugStoreWindow", 61, 0, "预售价一", "开票", "10", "x10"},
      {"frmFrugStoreWindowOut", 1, 2, "预售价一", "不开票", "10", "11.00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.window) + " " + std::to_string(c.listMode) + " " + c.level + " " + c.bill);
    db().exec("update frug set newinprice=? where frugnumber='001'", {c.newIn});
    // List modes 60 and above are run with StoreScanFrom 60 and the rest with 0.
    ctx.StoreScanFrom = c.listMode >= 60 ? 60 : 0;
    ctx.ListMode = c.listMode;
    ctx.PriceMode = c.priceMode;
    auto& doc = caller(std::string(c.window) == "frmFrugStoreWindow" ? "frmStoreUpListAdd" : "frmStoreUpListOut",
                       "001");
    // The placeholder in cell 10 shows whether a case wrote a price, and cells 9 and 11 must keep
    // theirs.
    doc.mshResult.setTextMatrix(2, 10, "x10");
    doc.comPrice.setText(c.level);
    doc.comMakeBill.setText(c.bill);
    pick(c.window, [&](ui::Form& f) { drv.click(button(f, "Command1")); });
    EXPECT_EQ(doc.mshResult.textMatrix(2, 10), c.price);
    EXPECT_EQ(doc.mshResult.textMatrix(2, 9), "x9");
    EXPECT_EQ(doc.mshResult.textMatrix(2, 11), "x11");
  }
}

// With the goods master emptied there is no price to compute. The line still takes number 001 from
// the ledger and keeps x10, and the refresh call is still made.
TEST_F(StoreTest, UnknownGoodsKeepThePriceButRefreshTheReference) {
  db().exec("delete from frug");
  ctx.StoreScanFrom = app::storescan::kDocument;
  ctx.ListMode = app::listmode::kSale;
  auto& doc = caller("frmStoreUpListAdd", "001");
  doc.comPrice.setText("预售价一");
  pick("frmFrugStoreWindow", [&](ui::Form& f) { drv.click(button(f, "Command1")); });
  EXPECT_EQ(doc.line()[0], "001");
  EXPECT_EQ(doc.line()[9], "x10");
  EXPECT_EQ(doc.calls, Strings{"mshRefresh:001"});
}

}  // namespace
}  // namespace lookuptest
