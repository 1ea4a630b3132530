// Saves of the stock documents: each kind typed afresh (several with two
// lines of one batch), modified and voided from the revision list, and the
// gift document handed a customer's tally.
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

// A stored line of batch B1 by the administrator, on account unless settled.
robust::LedgerRow line(const char* listNumber, const char* date, const char* quantity, const char* total,
                       const char* price, bool supplier) {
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
      .set("StoreUpMan", "张三")
      .set("OperDate", date)
      .moves(quantity, total)
      .set("Price", price)
      .partner(supplier ? "001" : "101", supplier ? "华阳医药" : "中心药店")
      .set("ProviderPyJm", supplier ? "hyyy" : "zxyd")
      .set("PayMoney", total)
      .set("BalanceMoney", "0")
      .set("BalanceType", "全部欠款挂帐")
      .set("PriceSelect", "预售价一");
}

// One document of each kind in stock documents' ledger: a receipt of 10, a
// sale of two lines of 1 settled in cash, a return of 1 to the supplier, a
// return of 1 from the customer and a transfer of 1: 7 left of batch B1.
robust::Seed withLedger() {
  auto sold = [](const char* total) {
    return line("XS200912020001", "2009-12-02", "-1", "-10", "10", false)
        .set("PayMoney", total)
        .set("BalanceMoney", total)
        .set("BalanceType", "全部现款结清");
  };
  return {std::string(kSeed) +
              ";insert into pay (operdate,listnumber,paylistnumber,providernumber,providername,totalprice,"
              "TreasurerPeriod) values ('2009-12-02','XS200912020001','XS200912020001','101','中心药店','-20',"
              "'2009年12月')",
          {line("RK200912010001", "2009-12-01", "10", "120", "12", true), sold("-20"), sold("-20"),
           line("RT200912030001", "2009-12-03", "-1", "-12", "12", true),
           line("XT200912040001", "2009-12-04", "1", "10", "10", false),
           line("DB200912050001", "2009-12-05", "-1", "-10", "10", false)}};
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

// Two purchase lines of one batch: goods, batch, expiry, quantity, price,
// amount, warehouse, shelf.
void purchase(robust::Program& p, ui::Form&) {
  const std::string line = "enter Text1; type Text1 P1\\r; type Text1 2011-06-30\\r; type Text1 4\\r;"
                           "type Text1 11\\r; enter Text1; choose Combo1 主仓; enter Combo1; type Text1 A1\\r;";
  robust::RunSave(p, document(p, "frmStoreUpListIn"),
                  "type txtProvider 001\\r; choose comStockUpMan 张三; cell mshResult 1 1; retype Text1 amxl;" + line +
                      "retype Text1 amxl;" + line + "tool Toolbar1 Del; >> tool Toolbar1 Save");
}

// Lines taken from stock through the batch lookup, each with its quantity
// and, for a return, which is not priced, its price; then the save.
std::string stockLines(const char* lookup, std::initializer_list<const char*> quantities,
                       const char* price = nullptr) {
  std::string script = std::string("on ") + lookup + " enter mshResult;";
  int row = 1;
  for (const char* quantity : quantities) {
    if (row > 1) script += "tool Toolbar1 Add;";
    script += "cell mshResult " + std::to_string(row++) + " 1; type Text1 amxl\\r; type Text1 " + quantity + "\\r;";
    if (price) script += std::string("type Text1 ") + price + "\\r;";
  }
  return script + ">> tool Toolbar1 Save";
}

void sale(robust::Program& p, ui::Form&) {
  robust::RunSave(p, document(p, "frmStoreUpListOut"),
                  "type txtProvider 101\\r; choose comStockUpMan 张三; choose comBalance 全部现款结清;" +
                      stockLines("frmFrugStoreWindowOut", {"3", "2"}));
}

void purchaseReturn(robust::Program& p, ui::Form&) {
  robust::RunSave(p, document(p, "frmStoreUpListAdd", 1),
                  "type txtProvider 001\\r; choose comStockUpMan 张三; choose comBalance 全部现款结清;" +
                      stockLines("frmFrugStoreWindow", {"-2", "-1"}, "12"));
}

void salesReturn(robust::Program& p, ui::Form&) {
  robust::RunSave(p, document(p, "frmStoreUpListAdd", 5),
                  "type txtProvider 101\\r; choose comStockUpMan 张三; choose comBalance 全部现款结清;" +
                      stockLines("frmFrugStoreWindow", {"-1"}, "10"));
}

void transfer(robust::Program& p, ui::Form&) {
  robust::RunSave(p, document(p, "frmStoreUpListAdd", 60),
                  "type txtProvider 101\\r; choose comStockUpMan 张三;" + stockLines("frmFrugStoreWindow", {"3", "2"}));
}

// The revision list of the kind opens its one document, whose first line
// takes a new quantity, and saves it.
template <int kind>
void modify(robust::Program& p, ui::Form&) {
  const char* quantity = kind == 2 ? "12" : kind == 3 || kind == 7 ? "-2" : "2";
  robust::RunSave(p, document(p, "frmStoreUpListModify", kind),
                  std::string("date dtpStart 2009-12-01; click Command1; cell mshResult 1 1;"
                              "on frmStoreUpListAdd cell mshResult 1 9, retype Text1 ") +
                      quantity + ", >> tool Toolbar1 Save; tool Toolbar1 Modify");
}

constexpr const char* kVoid = "date dtpStart 2009-12-01; click Command1; cell mshResult 1 1; >> tool Toolbar1 Remove";

// Count on a sale hands the customer's tally to the gift document.
void gift(robust::Program& p, ui::Form&) {
  robust::RunSave(p, document(p, "frmStoreUpListOut"),
                  "type txtProvider 101\\r; on frmFrugStoreWindow enter mshResult;"
                  "on frmZpListAdd cell mshResult 1 1, type Text1 amxl\\r, type Text1 3\\r, >> tool Toolbar1 Save;"
                  "tool Toolbar1 Count");
}

const robust::SaveTable saves{
    {"purchase receipt", "new", "frmStoreUpListIn", kSeed, "", purchase, true},
    {"purchase receipt", "modify", "frmStoreUpListModify:2", withLedger(), "", modify<2>, true},
    {"purchase receipt", "void", "frmStoreUpListModify:2", withLedger(), kVoid},
    {"purchase return", "new", "frmStoreUpListAdd:1", withLedger(), "", purchaseReturn, true},
    {"purchase return", "modify", "frmStoreUpListModify:3", withLedger(), "", modify<3>, true},
    {"purchase return", "void", "frmStoreUpListModify:3", withLedger(), kVoid},
    {"sale", "new", "frmStoreUpListOut", withLedger(), "", sale, true},
    {"sale", "modify", "frmStoreUpListModify:6", withLedger(), "", modify<6>, true},
    {"sale", "void", "frmStoreUpListModify:6", withLedger(), kVoid},
    {"sales return", "new", "frmStoreUpListAdd:5", withLedger(), "", salesReturn, true},
    {"sales return", "modify", "frmStoreUpListModify:7", withLedger(), "", modify<7>, true},
    {"sales return", "void", "frmStoreUpListModify:7", withLedger(), kVoid},
    {"transfer", "new", "frmStoreUpListAdd:60", withLedger(), "", transfer, true},
    {"transfer", "modify", "frmStoreUpListModify:61", withLedger(), "", modify<61>, true},
    {"transfer", "void", "frmStoreUpListModify:61", withLedger(), kVoid},
    {"gift", "new", "frmZpListAdd", withLedger(), "", gift, true},
};

}  // namespace
