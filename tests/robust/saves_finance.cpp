// Saves of the finance windows: charge items, charges, write-offs of
// receivables and payables, and issued receipts.
#include "robust/saves.h"

namespace {

// Salesman 01 张三 and charge type 1 房租, the two values the new-charge and modify-charge entries
// later choose in comMan and comChargeType.
constexpr const char* kChargeSeed =
    "insert into seller (WorkNumber, Name) values('01','张三');"
    "insert into chargetype (typenumber,typename,worknote) values('1','房租','')";
// A partner owing 500 on one document, and the salesman 张三.
robust::Seed debt(const char* table, const char* list, const char* number, const char* name, const char* pyjm,
                  const char* owed) {
  // Builds one statement string, a seller insert and a partner insert into `table`, plus one
  // ledger row for document `list` in 2009年12月 that carries PayMoney `owed` and salesman 张三. The
  // arguments go straight into quoted SQL literals, so none of them may hold a single quote.
  return {std::string("insert into seller (WorkNumber, Name) values('01','张三');insert into ") + table +
              " (providernumber,pyjm,providername) values('" + number + "','" + pyjm + "','" + name + "')",
          {robust::LedgerRow(list, "2009年12月")
               .partner(number, name)
               .set("ProviderPyJm", pyjm)
               .set("PayMoney", owed)
               .set("StoreUpMan", "张三")
               .set("OperDate", "2009-12-10")
               .moves("1", "1")}};
}
// Customer 101 is left with PayMoney -500 on sales document XS200912100001; its write-off kReceipt
// keeps the same sign with -100.
const robust::Seed kWriteOffSeed = debt("customer", "XS200912100001", "101", "甲店", "jd", "-500");
// Provider 001 is left with PayMoney 500 on receipt RK200912100001; its write-off kPayment keeps
// the positive sign with 100.
const robust::Seed kPaymentSeed = debt("provider", "RK200912100001", "001", "乙厂", "yc", "500");

// A saved 120 rent charge FY01. The void entry seeds it alone, without kChargeSeed. Both the
// modify and void entries find it by typing 房租 into txtFrugScan.
constexpr const char* kCharge =
    "insert into charge (ListNumber,Comments,ChargeType,BusinessMan,TotalPrice,OperDate,TreasurerPeriod,OperMan) "
    "values('FY01','','房租','张三','120','2009-12-15','2009年12月','管理员')";
// A write-off of part of that debt.
constexpr const char* kReceipt =
    ";insert into pay (operdate,listnumber,comments,providernumber,providername,totalprice,modidate,TreasurerPeriod,"
    "pyjm,xnote,paylistnumber,operman) values('2009-12-15','SK200912150001','','101','甲店','-100','2009-12-15',"
    "'2009年12月','jd','张三','XS200912100001','管理员')";
// The payable twin of kReceipt. It is 100 against provider 001 and points through paylistnumber at
// RK200912100001, and it too begins with ';' so it can be appended.
constexpr const char* kPayment =
    ";insert into pay (operdate,listnumber,comments,providernumber,providername,totalprice,modidate,TreasurerPeriod,"
    "pyjm,xnote,paylistnumber,operman) values('2009-12-15','FK200912150001','','001','乙厂','100','2009-12-15',"
    "'2009年12月','yc','张三','RK200912100001','管理员')";
// Appends the write-off SQL to the debt SQL and keeps the debt's ledger rows. The leading ';' of
// kReceipt and kPayment is what separates the statements, for example a seller insert, then a
// customer insert, then the pay insert.
robust::Seed withWriteOff(const robust::Seed& debt, const char* writeOff) { return {debt.sql + writeOff, debt.ledger}; }
// A single multi-row insert gives receipt SJ200912150001 two lines for 城东诊所: 1×2=2 and 1×3=3. The
// modify and void entries click grid cell 1 2 to pick it.
constexpr const char* kReceiptLines =
    "insert into Ksj (listnumber,zy,frugname,frugnumber,sl,dj,je,operman,operdate,providername,providerpyjm,printtitle)"
    " values('SJ200912150001','','甲','','1','2','2','管理员','2009-12-15','城东诊所','','收据'),"
    "('SJ200912150001','','乙','','1','3','3','管理员','2009-12-15','城东诊所','','收据')";

// Receipts are issued and modified with the receipt mode their menu items set.
void issueReceipt(robust::Program& p, ui::Form& f) {
  // The mode is set on the context before RunSave drives the form. Here one line of 2 at 3.5 is
  // typed, added with Command3, and the receipt is saved with Command1.
  p.ctx.ReceiptMode = 1;
  robust::RunSave(p, f, "retype Combo1 城东诊所; retype txtPm 阿莫西林; retype txtSl 2; retype txtDj 3.5; click Command3;"
                        ">> click Command1");
}
void modifyReceipt(robust::Program& p, ui::Form& f) {
  // The frmKsj steps are written ahead of the Toolbar1 Modify click that ends the script, the same
  // order every 'on' clause in these tables uses. Mode 2 here, against 1 for a new receipt.
  p.ctx.ReceiptMode = 2;
  robust::RunSave(p, f, "cell mshResult 1 2; on frmKsj retype Combo1 城西诊所, >> click Command1; tool Toolbar1 Modify");
}

// Each entry gives a name, an action, a window, a seed and a script; entries that end in a
// function give an empty script and let the function drive the form. The modify and void write-off
// entries seed the debt together with a write-off, so frmFeeList has a row to pick at cell 1 2.
const robust::SaveTable saves{
    {"charge item", "new", "frmChargeList", "",
     "click comAdd; retype txtTypeNumber 3; retype txtTypeName 电费; >> click comSave"},
    {"charge", "new", "frmChargeListAdd:35", kChargeSeed,
     "retype txtDigest 二月房租; choose comChargeType 房租; choose comMan 张三; retype txtGetPrice 120;"
     ">> tool Toolbar1 Save"},
    {"sales write-off", "new", "frmReturnMoneyList:22", kWriteOffSeed,
     "retype txtCustomerNumber 101; enter txtCustomerNumber; retype txtGetPrice 50; choose comMan 张三;"
     "choose comPayListNumber 0; >> tool Toolbar1 Save"},
    {"receipt", "new", "frmKsj", "insert into customer (providernumber,providername) values('C1','城东诊所')", "",
     issueReceipt},
    {"receipt of two lines", "modify", "frmModiSj", kReceiptLines, "", modifyReceipt},
    {"receipt of two lines", "void", "frmModiSj", kReceiptLines, "cell mshResult 1 2; >> tool Toolbar1 Remove"},
    {"charge", "modify", "frmChargeListQuery:36", std::string(kChargeSeed) + ";" + kCharge,
     "retype txtFrugScan 房租; click Command1; cell mshResult 1 1;"
     "on frmChargeListAdd retype txtGetPrice 130, >> tool Toolbar1 Save; tool Toolbar1 Modify"},
    {"charge", "void", "frmChargeListQuery:36", kCharge,
     "retype txtFrugScan 房租; click Command1; cell mshResult 1 1; >> tool Toolbar1 Delete"},
    {"sales write-off", "modify", "frmFeeList:33", withWriteOff(kWriteOffSeed, kReceipt),
     "cell mshResult 1 2; on frmReturnMoneyList retype txtGetPrice 60, >> tool Toolbar1 Save; tool Toolbar1 Modify"},
    {"sales write-off", "void", "frmFeeList:33", withWriteOff(kWriteOffSeed, kReceipt), "cell mshResult 1 2; >> tool Toolbar1 Remove"},
    {"payment write-off", "new", "frmReturnMoneyList:23", kPaymentSeed,
     "retype txtCustomerNumber 001; enter txtCustomerNumber; retype txtGetPrice 50; choose comMan 张三;"
     "choose comPayListNumber 0; >> tool Toolbar1 Save"},
    {"payment write-off", "modify", "frmFeeList:34", withWriteOff(kPaymentSeed, kPayment),
     "cell mshResult 1 2; on frmReturnMoneyList retype txtGetPrice 60, >> tool Toolbar1 Save; tool Toolbar1 Modify"},
    {"payment write-off", "void", "frmFeeList:34", withWriteOff(kPaymentSeed, kPayment), "cell mshResult 1 2; >> tool Toolbar1 Remove"},
};

}  // namespace
