// Saves of the stock documents: one of each kind typed afresh, a sale
// modified and a receipt voided from the revision list, and the gift
// document handed a customer's tally.
#include "robust/saves.h"

namespace {

constexpr const char* kSeed =
    "insert into stockname (stockname) values ('主仓');"
    "insert into seller (name) values ('张三');"
    "insert into provider (providernumber,pyjm,providername) values ('001','hyyy','华阳医药');"
    "insert into customer (providernumber,pyjm,providername,priceselect,makebill,reserve2,reserve3,reserve4) "
    "values ('101','zxyd','中心药店','预售价一','开票','500','300','');"
    "insert into frug (frugnumber,pyjm,frugname,barcode,frugtype,jx,factory,specification,frugunit,confirmnumber,"
    "bigclass,medicalinsurance,prescription,frugpercent,newinprice,tradeprice,retailprice) values ('1001','amxl',"
    "'阿莫西林','6901001','西药','片剂','本地药厂','10片','盒','国药准字1001','国产商品','是','非处方药','17','8','9','10')";

// Stock to sell and return: a receipt of 10 and a sale of 2, by the administrator.
robust::LedgerRow line(const char* listNumber) {
  return robust::LedgerRow(listNumber, "2009年12月")
      .goods("1001", "阿莫西林")
      .set("PyJm", "amxl")
      .set("BarCode", "6901001")
      .item("10片", "本地药厂", "盒")
      .batch("B1")
      .indate("2011-06-30")
      .set("StockName", "主仓")
      .set("StockCard", "A1")
      .set("MakeBill", "开票")
      .set("OperMan", "管理员")
      .set("StoreUpMan", "张三");
}

robust::Seed withLedger() {
  return {std::string(kSeed) +
              ";insert into pay (operdate,listnumber,paylistnumber,providernumber,providername,totalprice,"
              "TreasurerPeriod) values ('2009-12-02','XS200912020001','XS200912020001','101','中心药店','-20',"
              "'2009年12月')",
          {line("RK200912010001")
               .moves("10", "120")
               .set("Price", "12")
               .partner("001", "华阳医药")
               .set("ProviderPyJm", "hyyy")
               .set("OperDate", "2009-12-01")
               .set("PayMoney", "120")
               .set("BalanceMoney", "0")
               .set("BalanceType", "全部欠款挂帐")
               .set("PriceSelect", ""),
           line("XS200912020001")
               .moves("-2", "-20")
               .set("Price", "10")
               .partner("101", "中心药店")
               .set("ProviderPyJm", "zxyd")
               .set("OperDate", "2009-12-02")
               .set("PayMoney", "-20")
               .set("BalanceMoney", "-20")
               .set("BalanceType", "全部现款结清")
               .set("PriceSelect", "预售价一")}};
}

// The settings a started program holds, then the document typed afresh.
ui::Form& document(robust::Program& p, const std::string& window, int kind = 0) {
  p.ctx.BuySettleFlags = p.ctx.SellSettleFlags = "111";
  p.ctx.BuyMakeBillFlags = p.ctx.SellMakeBillFlags = "11";
  p.ctx.StatMoneyLimit = "1000";
  p.ctx.ListMode = kind;
  p.ctx.StoreScanFrom = 0;
  p.ctx.forms().unload(window);
  return p.open(window);
}

// One purchase line: goods, batch, expiry, quantity, price, amount, warehouse, shelf.
void purchase(robust::Program& p, ui::Form&) {
  p.run(document(p, "frmStoreUpListIn"),
        "type txtProvider 001\\r; choose comStockUpMan 张三; cell mshResult 1 1; retype Text1 amxl; enter Text1;"
        "type Text1 P1\\r; type Text1 2011-06-30\\r; type Text1 4\\r; type Text1 11\\r; enter Text1;"
        "choose Combo1 主仓; enter Combo1; type Text1 A1\\r; tool Toolbar1 Del; tool Toolbar1 Save");
}

// A line taken from stock through the batch lookup, then its quantity and,
// for a return, which is not priced, its price.
std::string stockLine(const char* lookup, const char* quantity, const char* price = nullptr) {
  return std::string("on ") + lookup + " enter mshResult; cell mshResult 1 1; type Text1 amxl\\r; type Text1 " +
         quantity + "\\r;" + (price ? std::string("type Text1 ") + price + "\\r;" : "") + "tool Toolbar1 Save";
}

void sale(robust::Program& p, ui::Form&) {
  p.run(document(p, "frmStoreUpListOut"), "type txtProvider 101\\r; choose comStockUpMan 张三;"
                                          "choose comBalance 全部现款结清;" + stockLine("frmFrugStoreWindowOut", "3"));
}

void purchaseReturn(robust::Program& p, ui::Form&) {
  p.run(document(p, "frmStoreUpListAdd", 1), "type txtProvider 001\\r; choose comStockUpMan 张三;"
                                              "choose comBalance 全部现款结清;" + stockLine("frmFrugStoreWindow", "-2", "12"));
}

void salesReturn(robust::Program& p, ui::Form&) {
  p.run(document(p, "frmStoreUpListAdd", 5), "type txtProvider 101\\r; choose comStockUpMan 张三;"
                                              "choose comBalance 全部现款结清;" + stockLine("frmFrugStoreWindow", "-1", "10"));
}

void transfer(robust::Program& p, ui::Form&) {
  p.run(document(p, "frmStoreUpListAdd", 60),
        "type txtProvider 101\\r; choose comStockUpMan 张三;" + stockLine("frmFrugStoreWindow", "3"));
}

// The revision list of sales opens the sale, whose quantity is changed and saved.
void modifySale(robust::Program& p, ui::Form&) {
  p.ctx.BuySettleFlags = p.ctx.SellSettleFlags = "111";
  p.ctx.BuyMakeBillFlags = p.ctx.SellMakeBillFlags = "11";
  p.run(document(p, "frmStoreUpListModify", 6),
        "date dtpStart 2009-12-01; click Command1; cell mshResult 1 1;"
        "on frmStoreUpListAdd cell mshResult 1 9, retype Text1 4, tool Toolbar1 Save; tool Toolbar1 Modify");
}

// Count on a sale hands the customer's tally to the gift document.
void gift(robust::Program& p, ui::Form&) {
  p.run(document(p, "frmStoreUpListOut"),
        "type txtProvider 101\\r; on frmFrugStoreWindow enter mshResult;"
        "on frmZpListAdd cell mshResult 1 1, type Text1 amxl\\r, type Text1 3\\r, tool Toolbar1 Save;"
        "tool Toolbar1 Count");
}

const robust::SaveTable saves{
    {"frmStoreUpListIn", "purchase receipt", kSeed, "", purchase, true},
    {"frmStoreUpListOut", "sale", withLedger(), "", sale, true},
    {"frmStoreUpListAdd:1", "purchase return", withLedger(), "", purchaseReturn, true},
    {"frmStoreUpListAdd:5", "sales return", withLedger(), "", salesReturn, true},
    {"frmStoreUpListAdd:60", "transfer out", withLedger(), "", transfer, true},
    {"frmStoreUpListModify:6", "modify a sale", withLedger(), "", modifySale, true},
    {"frmStoreUpListModify:6", "void a sale", withLedger(),
     "date dtpStart 2009-12-01; click Command1; cell mshResult 1 1; tool Toolbar1 Remove"},
    {"frmZpListAdd", "gift document", withLedger(), "", gift, true},
};

}  // namespace
