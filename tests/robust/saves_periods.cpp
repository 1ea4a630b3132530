// Saves of the period windows: initial period, initialisation, carry-over.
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

const robust::SaveTable saves{
    {"frmTreasurerPeriod", "initial period", "insert into TreasurerPeriod(treasurerperiod, flag) values('200912', 0)",
     "click comSet; retype txtYear 2008; retype txtMonth 3; click comSave"},
    {"frmTreasurerPeriodConvert", "carry-over", kCarrySeed, "click Command1"},
    {"frmInitData", "initialisation", kBusinessData, "click Command1"},
    {"frmEndInitData", "end of initialisation", kBusinessData, "click Command1"},
};

}  // namespace
