// A sale typed by keys from the customer key to the change, and the cash
// dialog: change, refusals, and cash that belongs to this sale only.
#include "document_fixture.h"
#include "documents/frmCash.h"
#include "printing/register.h"

namespace doctest {
namespace {

using documents::frmCash;

class SalesTest : public DocumentTest {
 protected:
  SalesTest() {
    ledger("RK200912010001", "1001", "B1", "10", "120", "001");
    ledger("RK200912010002", "1002", "C1", "8", "16", "002");
    ctx.ShowChange = "1";
  }
  frmCash& cash() { return ctx.forms().instance<frmCash>("frmCash"); }
  // Picks the highlighted batch of the stock lookup with Enter.
  void pickBatchByEnter() {
    desk.onModal("frmFrugStoreWindowOut", [&](ui::Form& w) { drv.press(*w.control("mshResult"), ui::Key::Enter); });
  }
  std::string sql(const std::string& q) { return db().scalar(q); }
};

TEST_F(SalesTest, ASaleIsTypedByKeysSavedAndCashedWithItsChange) {
  auto& f = kind(4);
  drv.type(f.txtProvider, "zxyd\r");  // one customer: level 预售价一, invoice 开票
  EXPECT_TRUE(f.comStockUpMan.hasFocus());
  drv.type(f.comStockUpMan, "张三");
  drv.clickCell(f.mshResult, 1, L::kGoods);
  pickBatchByEnter();
  drv.type(f.Text1, "6901001\r");  // barcode; 8 x 1.05 x 1.17 = 9.83
  EXPECT_EQ(f.mshResult.col(), L::kQuantity);
  drv.type(f.Text1, "3\r");
  drv.type(f.Text1, "\r\r\r\r");  // price kept, amount, warehouse, shelf: the next line
  EXPECT_EQ(f.mshResult.row(), 2);
  pickBatchByEnter();
  drv.type(f.Text1, "wssc\r");
  drv.type(f.Text1, "2\r");
  drv.retype(f.Text1, "4.5");
  EXPECT_EQ(f.txtTotalPayMoney.text(), "38.49");  // 29.49 + 9.00
  EXPECT_EQ(f.txtBalanceMoney.text(), "38.49");

  desk.onModal("frmCash", [&](ui::Form& w) {
    auto& d = dynamic_cast<frmCash&>(w);
    EXPECT_EQ(d.Text1.text(), "38.49");
    EXPECT_TRUE(d.Text2.hasFocus());
    drv.type(d.Text2, "50");
    EXPECT_EQ(d.Text3.text(), "11.51");
    drv.press(d.Text2, ui::Key::Enter);  // confirms
  });
  drv.clickButton(f.Toolbar1, "Save");
  EXPECT_FALSE(cash().loaded());
  EXPECT_EQ(cash().pCash, "50.00");
  EXPECT_EQ(cash().pZl, "11.51");
  EXPECT_EQ(f.labListNumber.caption(), "XS200912150001");
  EXPECT_EQ(cash().pListNumber, "XS200912150001");  // the till receipt prints them for this sale only
  // Costs: 3 x 12.00 and 2 x 2.00 (the batches' average purchase prices).
  EXPECT_EQ(sql("select group_concat(frugnumber||'|'||batchnumber||'|'||quantity||'|'||price||'|'||totalprice||'|'||"
                "paymoney||'|'||balancemoney||'|'||costing||'|'||storeupman||'|'||priceselect, ',') from instore "
                "where listnumber='XS200912150001'"),
            "1001|B1|-3|9.83|-29.49|-38.49|-38.49|36|张三|预售价一,"
            "1002|C1|-2|4.50|-9|-38.49|-38.49|4|张三|预售价一");
  EXPECT_EQ(sql("select totalprice||'|'||comments||'|'||xnote from pay where listnumber='XS200912150001'"),
            "-38.49|销售收款|张三");

  // The next sale starts with empty boxes; a sale on account without the
  // dialog leaves no cash of the sale before for its receipt.
  drv.clickButton(f.Toolbar1, "NewAdd");
  auto& g = ctx.forms().instance<frmStoreUpList>("frmStoreUpListOut");
  EXPECT_EQ(g.labListNumber.caption(), "");
  ctx.ShowChange = "0";
  drv.type(g.txtProvider, "101\r");
  drv.type(g.comStockUpMan, "李四");
  drv.choose(g.comBalance, "全部欠款挂帐");
  drv.clickCell(g.mshResult, 1, L::kGoods);
  pickBatchByEnter();
  drv.type(g.Text1, "amxl\r");
  drv.type(g.Text1, "1");
  drv.clickButton(g.Toolbar1, "Save");
  EXPECT_EQ(g.labListNumber.caption(), "XS200912150002");
  EXPECT_EQ(ctx.CashAmount, 0);
  EXPECT_EQ(cash().pCash, "");
  EXPECT_EQ(cash().pZl, "");
  EXPECT_EQ(cash().pListNumber, "");
}

// Printed at once after the save, the till receipt shows the cash and the
// change just confirmed; the next sale, on account, shows none.
TEST_F(SalesTest, TheTillReceiptAfterTheSaleShowsItsOwnCashAndChange) {
  printing::RegisterLayouts(ctx.layouts);
  ctx.PrintFormat = 4;
  ctx.SalesSlipPrompt = "1";
  auto sell = [&](const char* customer, const char* typed) {
    auto& f = kind(4);
    drv.type(f.txtProvider, customer);
    drv.type(f.comStockUpMan, "张三");
    drv.clickCell(f.mshResult, 1, L::kGoods);
    pickBatchByEnter();
    drv.type(f.Text1, typed);
    drv.type(f.Text1, "3\r");
    drv.clickButton(f.Toolbar1, "Save");
    drv.clickButton(f.Toolbar1, "NewAdd");
  };
  desk.onModal("frmCash", [&](ui::Form& w) {
    auto& d = dynamic_cast<frmCash&>(w);
    drv.type(d.Text2, "50");
    drv.press(d.Text2, ui::Key::Enter);
  });
  sell("zxyd\r", "6901001\r");
  ASSERT_EQ(out.previewed.size(), 1u);
  const reports::Page& receipt = out.previewed[0].pages.at(0);
  EXPECT_EQ(out.previewed[0].title, "Dy5");
  EXPECT_EQ(receipt.find("labListNumber")->text, "单据编号:XS200912150001");
  EXPECT_EQ(receipt.find("Label24")->text, "实收金额(合计):￥29.49");
  EXPECT_EQ(receipt.find("Label25")->text, "现金:￥50.00");
  EXPECT_EQ(receipt.find("Label26")->text, "找零:￥20.51");

  ctx.ShowChange = "0";
  sell("101\r", "amxl\r");
  ASSERT_EQ(out.previewed.size(), 2u);
  const reports::Page& next = out.previewed[1].pages.at(0);
  EXPECT_EQ(next.find("labListNumber")->text, "单据编号:XS200912150002");
  EXPECT_EQ(next.find("Label25")->text, "现金:￥");
  EXPECT_EQ(next.find("Label26")->text, "找零:￥");
}

TEST_F(SalesTest, TheCashDialogRefusesShortCashAndKeepsTheTypedText) {
  ctx.CashAmount = 80;
  struct Case {
    const char* typed;
    const char* change;
    bool accepted;
    const char* pCash;
  };
  const Case cases[] = {
      {"100", "20.00", true, "100.00"},  {"80", "0.00", true, "80.00"},  {"50", "-30.00", false, ""},
      {"", "", false, ""},  // nothing typed: the cash is short
      {"100元", "20.00", true, "100元"},  // not a number as a whole: kept as typed
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.typed);
    cash().ClearSale();
    desk.onModal("frmCash", [&](ui::Form& w) {
      auto& d = dynamic_cast<frmCash&>(w);
      EXPECT_EQ(d.Text2.text(), "");  // every showing starts empty
      drv.type(d.Text2, k.typed);
      EXPECT_EQ(d.Text3.text(), k.change);
      if (!k.accepted) {
        desk.expectMsgBox("现金不够，请核对!!!", "提示", ui::vbCritical);
        drv.click(d.Command1);
        EXPECT_TRUE(d.loaded());
        EXPECT_TRUE(d.Text2.hasFocus());
        drv.retype(d.Text2, "80");
      }
      drv.click(d.Command1);
    });
    cash().show(ui::Modal);
    EXPECT_EQ(cash().pCash, k.accepted ? k.pCash : "80.00");
  }
}

}  // namespace
}  // namespace doctest
