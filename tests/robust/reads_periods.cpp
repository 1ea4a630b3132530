// Reads of the period windows: the period status, the opening stock and
// balance lists with their editors and searches.
#include "robust/reads.h"

namespace {

// The books still being initialised: the opening lists take entries.
const robust::Seed kInitialising{
    "insert into TreasurerPeriod (treasurerperiod, flag) values('200912', 1);"
    "insert into initflag(flag) values(1);"
    "insert into stockname (stockname) values('主库');"
    "insert into seller (WorkNumber, Name, pyjm) values('01','张三','zs');"
    "insert into customer (providernumber,pyjm,providername) values('101','jd','甲店');"
    "insert into customer (providernumber,pyjm,providername) values('102','jdd','甲店东');"
    "insert into Frug (frugnumber, frugname, pyjm, barcode, frugunit) values ('201','板蓝根','blg','7001','盒');"
    "insert into Frug (frugnumber, frugname, pyjm, barcode, frugunit) values ('202','板蓝根颗粒','blgkl','7002','盒');"
    "insert into InitCash (listnumber,customernumber,pyjm,customername,totalprice,businessman,TreasurerPeriod,xnote) "
    "values('SK200912010001','101','jd','甲店','30','张三','2009年12月','')",
    {robust::LedgerRow("QC200912010001", "2009年12月")
         .goods("201", "板蓝根")
         .set("PyJm", "blg")
         .batch("B1")
         .moves("5", "25")
         .set("Price", "5")
         .set("StockName", "主库")}};

// Every case except the period status one starts from kInitialising, whose initflag is 1, and
// passes an empty again so the read steps are repeated. In "opening stock goods" and "opening
// balance customer" the mark sits inside an "on FORM" step. There, the comma-separated steps
// before the mark run in that modal window and are its preparation, while "tool Toolbar1 NewAdd"
// is left as the outer step that opens the window.
const robust::ReadTable reads{
    {"period status period", "mnuState", ">> choose Combo1 0"},
    {"opening stock search", "mnuFrugInitStore", ">> retype txtFrugScan blg\\r", "", &kInitialising},
    {"opening stock opened", "mnuFrugInitStore", "cell mshResult 1 1; >> tool Toolbar1 Modi", "", &kInitialising},
    {"opening stock goods", "mnuFrugInitStore", "on frmFrugInitAddModi type txtFrugNumber 7001, >> enter txtFrugNumber;"
     "tool Toolbar1 NewAdd", "", &kInitialising},
    {"opening balances search", "mnuReturnMoney", ">> retype txtFrugScan jd\\r", "", &kInitialising},
    {"opening balance opened", "mnuReturnMoney", "cell mshResult 1 1; >> tool Toolbar1 Modi", "", &kInitialising},
    {"opening balance customer", "mnuReturnMoney",
     "on frmGetMoneyAddModi type txtCustomerNumber 101, >> enter txtCustomerNumber; tool Toolbar1 NewAdd", "",
     &kInitialising},
};

}  // namespace
