// A logged-in program with every window registered and a small shop: two
// suppliers, two customers, three goods, warehouses, salesmen and some stock
// in the current period. Helpers open a document window of a kind and type
// into its line grid as a person would.
#pragma once

#include <string>
#include <vector>

#include "app/doclines.h"
#include "app/listmode.h"
#include "documents/frmStoreUpList.h"
#include "product/windows.h"
#include "support/app_fixture.h"
#include "support/ledger_rows.h"

namespace doctest {

using documents::frmStoreUpList;
using Strings = std::vector<std::string>;
namespace L = app::doclines;

class DocumentTest : public testsupport::AppTest {
 protected:
  DocumentTest() {
    product::RegisterWindows(ctx.forms());
    ctx.FrugScanHelp = "商品检索帮助";
    ctx.ProviderScanHelp = "供应商检索帮助";
    ctx.CustomerScanHelp = "客户检索帮助";
    ctx.IndateHelp = "有效期帮助";
    ctx.BuySettleFlags = "111";
    ctx.SellSettleFlags = "111";
    ctx.BuyMakeBillFlags = "11";
    ctx.SellMakeBillFlags = "11";
    ctx.PriceRate1 = 0.05;
    ctx.PriceRate2 = 0.1;
    ctx.PriceRate3 = 0.15;
    ctx.PriceRate4 = 0.3;
    ctx.PriceRate5 = 0.5;
    ctx.SalesSlipPrompt = "2";
    ctx.StatMoneyLimit = "1000";
    for (const char* s : {"主仓", "副仓"}) db().exec("insert into stockname (stockname) values (?)", {s});
    for (const char* s : {"张三", "李四"}) db().exec("insert into seller (name) values (?)", {s});
    supplier("001", "hyyy", "华阳医药");
    supplier("002", "hysy", "华云商业");
    customer("101", "zxyd", "中心药店", "预售价一", "开票");
    customer("102", "dfzs", "东方诊所", "预售价二", "不开票");
    frug("1001", "amxl", "阿莫西林", "6901001", "8", "9", "10", "17");
    frug("1002", "wssc", "维生素C", "6901002", "1.234", "3.456", "4", "10");
    frug("2001", "gmyp", "感冒药片", "6902001", "5", "6", "7", "0");
  }

  void supplier(const std::string& number, const std::string& pyjm, const std::string& name) {
    db().exec("insert into provider (providernumber,pyjm,providername) values (?,?,?)", {number, pyjm, name});
  }
  void customer(const std::string& number, const std::string& pyjm, const std::string& name,
                const std::string& price, const std::string& bill, const std::string& carried = "",
                const std::string& limit = "") {
    db().exec(
        "insert into customer (providernumber,pyjm,providername,priceselect,makebill,reserve2,reserve3,reserve4) "
        "values (?,?,?,?,?,?,?,'')",
        {number, pyjm, name, price, bill, carried, limit});
  }
  void frug(const std::string& number, const std::string& pyjm, const std::string& name, const std::string& barcode,
            const std::string& newIn, const std::string& trade, const std::string& retail,
            const std::string& percent) {
    db().exec(
        "insert into frug (frugnumber,pyjm,frugname,barcode,frugtype,jx,factory,specification,frugunit,"
        "confirmnumber,bigclass,medicalinsurance,prescription,frugpercent,newinprice,tradeprice,retailprice) "
        "values (?,?,?,?,'西药','片剂','本地药厂','10片','盒',?,'国产商品','是','非处方药',?,?,?,?)",
        {number, pyjm, name, barcode, "国药准字" + number, percent, newIn, trade, retail});
  }
  // One ledger row of a document in the current period unless said.
  void ledger(const std::string& list, const std::string& number, const std::string& batch,
              const std::string& quantity, const std::string& amount, const std::string& partner = "",
              const std::string& period = "2009年12月", const std::string& paymoney = "") {
    const auto name = db().scalar("select frugname from frug where frugnumber=?", {number});
    testsupport::LedgerRow row(list, period);
    row.goods(number, name).item("10片", "本地药厂", "盒").batch(batch).indate("2011-06-30").moves(quantity, amount);
    row.set("Price", "").set("ConfirmNumber", "").set("StockName", "主仓").set("StockCard", "A1");
    row.set("ProviderNumber", partner).set("OperDate", "2009-12-01").set("PayMoney", paymoney).set("MakeBill", "开票");
    // Codes and partner name as stored; left NULL when the goods or partner is unknown.
    if (const auto goods = db().first("select pyjm, barcode from frug where frugnumber=?", {number}))
      row.set("PyJm", goods->at(0)).set("BarCode", goods->at(1));
    if (const auto p = db().first("select providername from provider where providernumber=? union all "
                                  "select providername from customer where providernumber=?",
                                  {partner, partner}))
      row.set("ProviderName", p->at(0));
    row.write(db());
  }

  // Opens the document window: In (kind 0), Out (kind 4) or Add with ListMode.
  frmStoreUpList& open(const std::string& window, int listMode = 0) {
    if (window == "frmStoreUpListAdd") {
      ctx.ListMode = listMode;
      ctx.StoreScanFrom = app::storescan::kDocument;
    }
    auto& f = ctx.forms().instance<frmStoreUpList>(window);
    f.show(ui::Modeless);
    return f;
  }
  frmStoreUpList& kind(int k) {
    if (k == 0) return open("frmStoreUpListIn");
    if (k == 4) return open("frmStoreUpListOut");
    return open("frmStoreUpListAdd", k);
  }

  // Types a partner key and presses Enter in the partner box.
  void partner(frmStoreUpList& f, const std::string& key) { drv.type(f.txtProvider, key + "\r"); }
  // Clicks a line cell and types into the editor (retyping its text).
  void typeCell(frmStoreUpList& f, int row, int col, const std::string& text) {
    drv.clickCell(f.mshResult, row, col);
    drv.retype(f.Text1, text);
  }
  // Enter in the cell editor.
  void enter(frmStoreUpList& f) { drv.press(f.Text1, ui::Key::Enter); }
  // Types one purchase line on the current line from the goods key on.
  void purchaseLine(frmStoreUpList& f, const std::string& key, const std::string& batch, const std::string& quantity,
                    const std::string& price, const std::string& stock = "主仓") {
    drv.retype(f.Text1, key);
    enter(f);
    drv.type(f.Text1, batch + "\r");
    drv.type(f.Text1, "2011-06-30\r");
    drv.type(f.Text1, quantity + "\r");
    drv.type(f.Text1, price + "\r");
    enter(f);                    // amount
    drv.choose(f.Combo1, stock);  // warehouse
    drv.press(f.Combo1, ui::Key::Enter);
    drv.type(f.Text1, "A1\r");  // shelf: the next line
  }

  // A sale to `customer` by 张三: the first line's batch of the goods key
  // chosen in the stock lookup and the quantity typed; the editor then stands
  // on the price.
  frmStoreUpList& saleOf(const std::string& customer, const std::string& goodsKey, const std::string& quantity) {
    auto& f = kind(4);
    drv.type(f.txtProvider, customer + "\r");
    drv.type(f.comStockUpMan, "张三");
    drv.clickCell(f.mshResult, 1, L::kGoods);
    desk.onModal("frmFrugStoreWindowOut", [&](ui::Form& w) { drv.press(*w.control("mshResult"), ui::Key::Enter); });
    drv.type(f.Text1, goodsKey + "\r");
    drv.type(f.Text1, quantity + "\r");
    return f;
  }

  static Strings line(const frmStoreUpList& f, int row, int from = 1, int to = 13) {
    Strings out;
    for (int c = from; c <= to; ++c) out.push_back(f.mshResult.textMatrix(row, c));
    return out;
  }
  static Strings headings(const ui::FlexGrid& g, int from, int to) {
    Strings out;
    for (int c = from; c <= to; ++c) out.push_back(g.textMatrix(0, c));
    return out;
  }
  // Closes the window, expecting no question.
  void closeQuietly(frmStoreUpList& f) { drv.close(f); }
};

}  // namespace doctest
