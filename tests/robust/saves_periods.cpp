// Saves of the period windows: initial period, initialisation, carry-over,
// opening stock and opening balances.
#include "robust/saves.h"

namespace {

constexpr const char* kCarrySeed =
    "insert into TreasurerPeriod (treasurerperiod, flag) values('200912', 1);"
    "insert into instore (ListNumber,FrugNumber,PyJm,FrugName,FrugUnit,BatchNumber,InDate,Quantity,Price,TotalPrice,"
    "TreasurerPeriod,StockName) values('QC200912010001','001','amxl','阿莫西林','盒','B1','2011-01-01','10','5','50',"
    "'2009年12月','仓库A');"
    "insert into instore (ListNumber,FrugNumber,PyJm,FrugName,FrugUnit,BatchNumber,InDate,Quantity,Price,TotalPrice,"
    "TreasurerPeriod,StockName) values('RK200912020001','001','amxl','阿莫西林','盒','B1','2011-01-01','20','6','120',"
    "'2009年12月','仓库A');"
    "insert into Customer (providernumber,providername,pyjm) values('C1','客户一','kh');"
    "insert into pay (listnumber,providernumber,providername,totalprice,TreasurerPeriod) "
    "values('XS200912030001','C1','客户一','100','2009年12月')";

constexpr const char* kBusinessData =
    "insert into initflag(flag) values(1);"
    "insert into TreasurerPeriod(treasurerperiod, flag) values('200912', 1);"
    "insert into instore (ListNumber,FrugNumber,Quantity,TreasurerPeriod) values('QC200912010001','001','10','2009年12月');"
    "insert into pay (listnumber,providernumber,totalprice,TreasurerPeriod) values('SK1','C1','5','2009年12月');"
    "insert into Provider (providernumber,providername) values('S1','供应商一')";

// An open initialisation with a warehouse, a goods, a customer and a salesman.
constexpr const char* kOpening =
    "insert into initflag(flag) values(1);"
    "insert into TreasurerPeriod(treasurerperiod, flag) values('200912', 1);"
    "insert into stockname (stockname) values('主仓');"
    "insert into seller (worknumber,name) values('01','张三');"
    "insert into customer (providernumber,providername,pyjm) values('101','甲店','jd');"
    "insert into Frug (frugnumber,frugname,pyjm,barcode,specification,factory,frugunit,frugtype,jx,confirmnumber,"
    "bigclass,medicalinsurance,prescription) values ('001','阿莫西林','amxl','6901','10片','本地药厂','盒','抗生素',"
    "'片剂','国药准字1','国产商品','是','处方药')";
constexpr const char* kOpeningRows =
    "insert into instore (ListNumber,FrugNumber,FrugName,PyJm,BarCode,Specification,Factory,FrugUnit,BatchNumber,"
    "InDate,Quantity,Price,TotalPrice,StockName,TreasurerPeriod) values('QC200912010001','001','阿莫西林','amxl',"
    "'6901','10片','本地药厂','盒','B1','2011-06-30','10','2.5','25.00','主仓','2009年12月');"
    "insert into initcash (listnumber,customernumber,pyjm,customername,totalprice,businessman,TreasurerPeriod,xnote)"
    " values('SK200912010001','101','jd','甲店','300','张三','2009年12月','')";

std::string opening(bool rows) { return std::string(kOpening) + (rows ? std::string(";") + kOpeningRows : ""); }

// The opening stock list opens its entry dialog, which saves.
void openingStock(robust::Program& p, const std::string& script) {
  p.ctx.FrugScanFrom = 2;
  p.ctx.forms().unload("frmFrugInitSet");
  p.run(p.open("frmFrugInitSet"), script);
}
void addOpeningStock(robust::Program& p, ui::Form&) {
  openingStock(p,
               "on frmFrugInitAddModi retype txtFrugNumber 6901, enter txtFrugNumber, retype txtBatchNumber B2,"
               " retype txtIndate 201106, retype txtQuantity 4, retype txtPrice 3, retype Combo1 主仓, click comSave;"
               "tool Toolbar1 NewAdd");
}
void modifyOpeningStock(robust::Program& p, ui::Form&) {
  openingStock(p, "cell mshResult 1 3; on frmFrugInitAddModi retype txtQuantity 8, click comSave; tool Toolbar1 Modi");
}
void deleteOpeningStock(robust::Program& p, ui::Form&) { openingStock(p, "cell mshResult 1 3; tool Toolbar1 Del"); }

const robust::SaveTable saves{
    {"frmFrugInitSet", "opening stock entry", opening(false), "", addOpeningStock},
    {"frmFrugInitSet", "opening stock modified", opening(true), "", modifyOpeningStock},
    {"frmFrugInitSet", "opening stock deleted", opening(true), "", deleteOpeningStock},
    {"frmGetMoneySet:20", "opening balance entry", opening(false),
     "on frmGetMoneyAddModi retype txtCustomerNumber 101, enter txtCustomerNumber, retype txtTotalPrice 300,"
     " retype comMan 张三, click comSave; tool Toolbar1 NewAdd"},
    {"frmGetMoneySet:20", "opening balance modified", opening(true),
     "cell mshResult 1 2; on frmGetMoneyAddModi retype txtTotalPrice 288.5, click comSave; tool Toolbar1 Modi"},
    {"frmGetMoneySet:20", "opening balance deleted", opening(true), "cell mshResult 1 2; tool Toolbar1 Del"},
    {"frmTreasurerPeriod", "initial period", "insert into TreasurerPeriod(treasurerperiod, flag) values('200912', 0)",
     "click comSet; retype txtYear 2008; retype txtMonth 3; click comSave"},
    {"frmTreasurerPeriodConvert", "carry-over", kCarrySeed, "click Command1"},
    {"frmInitData", "initialisation", kBusinessData, "click Command1"},
    {"frmEndInitData", "end of initialisation", kBusinessData, "click Command1"},
};

}  // namespace
