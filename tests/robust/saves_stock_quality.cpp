// Saves of the stock and quality windows.
#include "robust/saves.h"

namespace {

// Goods 201 板蓝根 at trade price 7 and retail 8. Price adjustment finds it by its pyjm blg and sets
// 12.5 and 13.
constexpr const char* kGoods =
    "insert into Frug (frugnumber, frugname, pyjm, barcode, specification, factory, frugunit, tradeprice, retailprice) "
    "values ('201','板蓝根','blg','7001','10g*20','本地药厂','盒','7','8')";
using robust::LedgerRow;

// Staff 王五, plus one ledger row of goods 201, batch B1, 5 in 主库. The maintenance entry then only
// chooses combo items 0, 1 and 0.
const robust::Seed kProtectSeed{"insert into service(name) values('王五')",
                                {LedgerRow("RK1", "2009年12月")
                                     .goods("201", "药201")
                                     .batch("B1")
                                     .indate("2011-01-01")
                                     .set("Quantity", "5")
                                     .set("StockName", "主库")
                                     .set("Specification", "规")}};

// Receipt RK200912150001 of 10 at 2.5 totalling 25 from 华东医药, batch B01. Staff 王五 is the name
// later chosen in comCheckMan.
const robust::Seed kAcceptanceSeed{"insert into service (name) values('王五')",
                                   {LedgerRow("RK200912150001", "2009年12月")
                                        .set("OperDate", "2009-12-15")
                                        .goods("1001", "阿莫西林")
                                        .moves("10", "25")
                                        .set("Price", "2.5")
                                        .set("ProviderName", "华东医药")
                                        .set("StoreUpMan", "张三")
                                        .batch("B01")
                                        .indate("2011-06-30")}};

// The Frug row for goods 001 and a single batch line of 10 worth 25 in 主仓, the row that cell 1 1
// picks.
const robust::Seed kLossSeed{
    "insert into Frug (frugnumber,frugname,pyjm,barcode,frugunit,frugtype,jx,bigclass,medicalinsurance,prescription)"
    " values ('001','阿莫西林','amxl','6901','盒','抗生素','片剂','国产商品','是','处方药')",
    {robust::GoodsBatchLine("RK200912010001")
         .moves("10", "25")
         .set("StockName", "主仓")}};

// A loss of 3 from the one batch in stock, or an overflow of 2 found in it.
template <int over>
void lossOrOverflow(robust::Program& p, ui::Form&) {
  // Both settings come before the unload, so frmFrugLoss reopens with them. The script scans amxl
  // followed by the escaped Enter, then types -3 when `over` is 0 and 2 when it is 1.
  p.ctx.LossOrOver = over;
  p.ctx.StoreScanFrom = 1;
  p.ctx.forms().unload("frmFrugLoss");
  robust::RunSave(p, p.open("frmFrugLoss"), std::string("type txtAddDesReason 破损; cell mshResult 1 1;") +
                                                "type Text1 amxl\\r; type Text1 " + (over ? "2" : "-3") +
                                                "\\r; >> tool Toolbar1 Save");
}

// Loss and overflow share one seed and differ only in the template argument. The supplier approval
// modify and delete entries seed firstfactory row B1 and pick it as row 1.
const robust::SaveTable saves{
    {"loss", "new", "frmFrugLoss", kLossSeed, "", lossOrOverflow<0>},
    {"overflow", "new", "frmFrugLoss", kLossSeed, "", lossOrOverflow<1>},
    {"price adjustment", "new", "frmPriceAdjust", kGoods,
     "retype txtScanKey blg; enter txtScanKey; retype txtNewTradePrice 12.5; retype txtNewRetailPrice 13;"
     ">> click Command2"},
    {"maintenance record", "new", "frmFrugProtect", kProtectSeed,
     "choose Combo1 0; choose Combo2 1; choose Combo3 0; >> tool Toolbar1 Save"},
    {"supplier approval", "new", "frmFirstFactory", "",
     "on frmFirstFactoryAdd type txtFactoryNumber F01, type txtFactoryName 华东药业, >> click comSave;"
     "tool Toolbar1 NewAdd"},
    {"goods approval", "new", "frmFirstFrug", "",
     "on frmFirstFrugAdd type txtFrugNumber G1, type txtFrugName 新药, type txtPurchaseReason 需要, >> click comSave;"
     "tool Toolbar1 NewAdd"},
    {"acceptance entry", "new", "frmFrugStockUpCheck", kAcceptanceSeed,
     "cell mshResult 1 1; on frmFrugStockCheckWindow choose comCheckMan 王五, >> click Command1;"
     "tool Toolbar1 Check"},
    {"supplier approval", "modify", "frmFirstFactory",
     "insert into firstfactory(Operdate, FactoryNumber, FactoryName, Address) values('2009-12-01','B1','乙','地址')",
     "cell mshResult 1 1; on frmFirstFactoryAdd retype txtFactoryName 丙, >> click comSave; tool Toolbar1 Modi"},
    {"supplier approval", "delete", "frmFirstFactory",
     "insert into firstfactory(Operdate, FactoryNumber, FactoryName, Address) values('2009-12-01','B1','乙','地址')",
     "cell mshResult 1 1; >> tool Toolbar1 Del"},
};

}  // namespace
