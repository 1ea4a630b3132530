// Saves of the master-data windows.
#include "robust/saves.h"

namespace {

// Supplier 010 with blank contact fields. The modify and delete entries pick it as grid row 1.
constexpr const char* kProvider =
    "insert into provider (providernumber,pyjm,providername,liaiaddr,liaiman,liaitele) "
    "values('010','tjzy','天津制药','','','')";
// Customer 105 with blank contact fields, seeded for the delete entry only.
constexpr const char* kCustomer =
    "insert into customer (providernumber,pyjm,providername,liaiaddr,liaiman,liaitele) "
    "values('105','zsyd','张三药店','','','')";

// The new entries start from an empty seed and click comAdd first. The modify entries pick row 1,
// click comModify and change only txtLiaiMan. The customer modify seeds its own row with
// priceselect 预售价一 and makebill 开票, unlike the values the new entry chooses.
const robust::SaveTable saves{
    {"supplier", "new", "frmProvider", "",
     "click comAdd; type txtProviderName 广州医药; type txtProviderNumber 015; >> click comSave"},
    {"supplier", "modify", "frmProvider", kProvider,
     "cell mshResult 1 1; click comModify; retype txtLiaiMan 王; >> click comSave"},
    {"supplier", "delete", "frmProvider", kProvider, "cell mshResult 1 1; >> click comDelete"},
    {"customer", "new", "frmCustomer", "", "click comAdd; type txtProviderName 张三药店; type txtProviderNumber 105;"
     "choose comPrice 预售价三; type comMakeBill 月结开票; >> click comSave"},
    {"customer", "modify", "frmCustomer",
     "insert into customer (providernumber,pyjm,providername,liaiaddr,liaiman,liaitele,priceselect,makebill) "
     "values('105','zsyd','张三药店','','','','预售价一','开票')",
     "cell mshResult 1 1; click comModify; retype txtLiaiMan 王; >> click comSave"},
    {"customer", "delete", "frmCustomer", kCustomer, "cell mshResult 1 1; >> click comDelete"},
    {"salesman", "new", "frmSeller", "", "click comAdd; type txtNumber 007; type txtName 李明; >> click comSave"},
    {"staff", "new", "frmService", "",
     "click comAdd; type txtNumber 007; type txtName 李明; type txtPassword 药师; >> click comSave"},
    {"warehouse", "new", "frmStockName", "", "click comAdd; retype txtStockName 东仓; >> click comSave"},
    {"company", "set", "frmUnit", "", "click comSet; type txtUserName 张三; type txtUnitName 药房; type txtLiaiAddr 广州;"
     ">> click comSave"},
    {"category", "new", "frmFrugType", "",
     "click comAdd; retype txtTypeNumber 5; retype txtTypeName 片剂; >> click comSave"},
    {"dosage form", "new", "frmFrugJx", "",
     "click comAdd; retype txtTypeNumber 5; retype txtTypeName 片剂; >> click comSave"},
    {"unit", "new", "frmFrugComputation", "",
     "click comAdd; retype txtTypeNumber 5; retype txtTypeName 盒; >> click comSave"},
};

}  // namespace

namespace {

// Category, dosage form and unit rows, all numbered 01, plus a ledger row JH001 in 2009年11月 for
// goods 201000 with barcode 69. No Frug row is seeded for that goods number.
const robust::Seed kGoodsCodes{"insert into FrugType (typenumber,pyjm,typename) values('01','xy','西药');"
                               "insert into FrugJx (typenumber,pyjm,typename) values('01','pj','片剂');"
                               "insert into FrugComputation (typenumber,pyjm,typename) values('01','h','盒')",
                               {robust::LedgerRow("JH001", "2009年11月").set("FrugNumber", "201000").set("BarCode", "69")}};
// Goods 201001 Vc片 with quantity 10 and prices 2.5, 3 and 4, seeded for the modify, delete and
// clear-all entries.
constexpr const char* kGoods =
    "insert into Frug (frugnumber,frugname,pyjm,barcode,specification,factory,frugunit,frugtype,jx,quantity,"
    "frugpercent,newinprice,tradeprice,retailprice) values ('201001','Vc片','vcp','6901','10mg','华北制药','盒','西药',"
    "'片剂','10','0','2.5','3','4')";
// Ends in ';' so it can sit between "click comAdd; " and " >> click comSave" in the new-goods
// script.
constexpr const char* kTypeGoods =
    "retype txtName Vc片; retype comType 西药; retype txtFactory 华北制药; retype txtSpecification 10mg;"
    "retype comUnit 盒; retype txtQuantity 10; retype txtNewInPrice 2.5; retype txtPercent 0;";

// Modify seeds the codes and the goods together, while delete and clear all seed the goods alone.
// Clear all answers the frmGlyMM prompt through Text1 and Command1 before its script clicks
// Command2.
const robust::SaveTable goodsSaves{
    // Adding under a number the ledger already holds takes its rows over.
    {"goods", "new", "frmFrug", kGoodsCodes, "click comAdd; " + std::string(kTypeGoods) + " >> click comSave"},
    {"goods", "modify", "frmFrug", kGoodsCodes.sql + ";" + kGoods, "cell mshResult 1 1; click comModify; retype txtFactory 华南制药; >> click comSave"},
    {"goods", "delete", "frmFrug", kGoods, "cell mshResult 1 1; >> click comDelete"},
    {"goods", "clear all", "frmFrug", kGoods, "on frmGlyMM type Text1 407253, click Command1; >> click Command2"},
};

}  // namespace
