// Saves of the stock documents.
#include "robust/saves.h"

namespace {

constexpr const char* kSeed =
    "insert into stockname (stockname) values ('主仓');"
    "insert into seller (name) values ('张三');"
    "insert into provider (providernumber,pyjm,providername) values ('001','hyyy','华阳医药');"
    "insert into frug (frugnumber,pyjm,frugname,barcode,frugtype,jx,factory,specification,frugunit,confirmnumber,"
    "bigclass,medicalinsurance,prescription,frugpercent,newinprice,tradeprice,retailprice) values ('1001','amxl',"
    "'阿莫西林','6901001','西药','片剂','本地药厂','10片','盒','国药准字1001','国产商品','是','非处方药','17','8','9','10')";

// The settings a started program holds, then the document typed afresh.
ui::Form& document(robust::Program& p, const std::string& window) {
  p.ctx.BuySettleFlags = p.ctx.SellSettleFlags = "111";
  p.ctx.BuyMakeBillFlags = p.ctx.SellMakeBillFlags = "11";
  p.ctx.StatMoneyLimit = "1000";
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

const robust::SaveTable saves{
    {"frmStoreUpListIn", "purchase receipt", kSeed, "", purchase},
};

}  // namespace
