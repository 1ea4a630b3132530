// Saves of the finance windows: charge items, charges, receipts and payments.
#include "robust/saves.h"

namespace {

constexpr const char* kChargeSeed =
    "insert into seller (WorkNumber, Name) values('01','张三');"
    "insert into chargetype (typenumber,typename,worknote) values('1','房租','')";
const robust::Seed kWriteOffSeed{"insert into seller (WorkNumber, Name) values('01','张三');"
                                 "insert into customer (providernumber,pyjm,providername) values('101','jd','甲店')",
                                 {robust::LedgerRow("XS200912100001", "2009年12月")
                                      .partner("101", "甲店")
                                      .set("ProviderPyJm", "py101")
                                      .set("PayMoney", "-500")
                                      .set("StoreUpMan", "张三")
                                      .set("OperDate", "2009-12-10")
                                      .moves("1", "1")}};

constexpr const char* kCharge =
    "insert into charge (ListNumber,Comments,ChargeType,BusinessMan,TotalPrice,OperDate,TreasurerPeriod,OperMan) "
    "values('FY01','','房租','张三','120','2009-12-15','2009年12月','管理员')";
constexpr const char* kReceipt =
    "insert into pay (operdate,listnumber,comments,providernumber,providername,totalprice,modidate,TreasurerPeriod,"
    "pyjm,xnote,paylistnumber,operman) values('2009-12-15','SK200912150001','','101','甲店','-100','2009-12-15',"
    "'2009年12月','jd','张三','','管理员')";

const robust::SaveTable saves{
    {"frmChargeList", "add", "", "click comAdd; retype txtTypeNumber 3; retype txtTypeName 电费; click comSave"},
    {"frmChargeListAdd:35", "new charge", kChargeSeed,
     "retype txtDigest 二月房租; choose comChargeType 房租; choose comMan 张三; retype txtGetPrice 120; tool Toolbar1 Save"},
    {"frmReturnMoneyList:22", "receipt", kWriteOffSeed,
     "retype txtCustomerNumber 101; enter txtCustomerNumber; retype txtGetPrice 50; choose comMan 张三;"
     "choose comPayListNumber 0; tool Toolbar1 Save"},
    {"frmKsj", "receipt", "insert into customer (providernumber,providername) values('C1','城东诊所')",
     "retype Combo1 城东诊所; retype txtPm 阿莫西林; retype txtSl 2; retype txtDj 3.5; click Command3; click Command1"},
    {"frmModiSj", "void a receipt of two lines",
     "insert into Ksj (listnumber,zy,frugname,frugnumber,sl,dj,je,operman,operdate,providername,providerpyjm,printtitle)"
     " values('SJ200912150001','','甲','','1','2','2','管理员','2009-12-15','城东诊所','','收据'),"
     "('SJ200912150001','','乙','','1','3','3','管理员','2009-12-15','城东诊所','','收据')",
     "cell mshResult 1 2; tool Toolbar1 Remove"},
    {"frmChargeListQuery:36", "void a charge", kCharge,
     "retype txtFrugScan 房租; click Command1; cell mshResult 1 1; tool Toolbar1 Delete"},
    {"frmFeeList:33", "void a receipt", kReceipt, "cell mshResult 1 2; tool Toolbar1 Remove"},
};

}  // namespace
