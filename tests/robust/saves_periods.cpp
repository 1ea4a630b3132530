// Saves of the period windows: initial period, initialisation, carry-over,
// opening stock and opening balances.
#include "robust/saves.h"

namespace {

using robust::LedgerRow;

// A receipt line of goods 001, batch B1.
LedgerRow stockLine(const char* listNumber, const char* quantity, const char* price, const char* total) {
  // Every line is goods 001 阿莫西林, batch B1, in 仓库A for 2009年12月. The total is passed in, not
  // computed, so callers keep it equal to quantity × price, as in 10 × 5 = 50.
  return LedgerRow(listNumber, "2009年12月")
      .goods("001", "阿莫西林")
      .set("PyJm", "amxl")
      .set("FrugUnit", "盒")
      .batch("B1")
      .indate("2011-01-01")
      .moves(quantity, total)
      .set("Price", price)
      .set("StockName", "仓库A");
}

// An open period 200912 and customer C1 with a 100 pay row, plus two B1 stock lines of 10×5=50 and
// 20×6=120. That gives 30 in stock worth 170 for the carry-over to act on.
const robust::Seed kCarrySeed{"insert into TreasurerPeriod (treasurerperiod, flag) values('200912', 1);"
                              "insert into Customer (providernumber,providername,pyjm) values('C1','客户一','kh');"
                              "insert into pay (listnumber,providernumber,providername,totalprice,TreasurerPeriod) "
                              "values('XS200912030001','C1','客户一','100','2009年12月')",
                              {stockLine("QC200912010001", "10", "5", "50"), stockLine("RK200912020001", "20", "6", "120")}};

// Used by both the start and end of initialisation: initflag 1, an open period, a pay row SK1 of
// 5, supplier S1 and a ledger row with 10 of goods 001.
const robust::Seed kBusinessData{
    "insert into initflag(flag) values(1);"
    "insert into TreasurerPeriod(treasurerperiod, flag) values('200912', 1);"
    "insert into pay (listnumber,providernumber,totalprice,TreasurerPeriod) values('SK1','C1','5','2009年12月');"
    "insert into Provider (providernumber,providername) values('S1','供应商一')",
    {LedgerRow("QC200912010001", "2009年12月").set("FrugNumber", "001").set("Quantity", "10")}};

// An open initialisation with a warehouse, a goods, a customer and a salesman.
constexpr const char* kOpening =
    "insert into initflag(flag) values(1);"
    "insert into TreasurerPeriod(treasurerperiod, flag) values('200912', 1);"
    "insert into stockname (stockname) values('主仓');"
    "insert into seller (worknumber,name) values('01','张三');"
    "insert into customer (providernumber,providername,pyjm) values('101','甲店','jd');"
    "insert into provider (providernumber,providername,pyjm) values('001','乙厂','yc');"
    "insert into Frug (frugnumber,frugname,pyjm,barcode,specification,factory,frugunit,frugtype,jx,confirmnumber,"
    "bigclass,medicalinsurance,prescription) values ('001','阿莫西林','amxl','6901','10片','本地药厂','盒','抗生素',"
    "'片剂','国药准字1','国产商品','是','处方药')";
constexpr const char* kOpeningCash =
    "insert into initcash (listnumber,customernumber,pyjm,customername,totalprice,businessman,TreasurerPeriod,xnote)"
    " values('SK200912010001','101','jd','甲店','300','张三','2009年12月','')";

// With rows: one opening-stock line and one opening balance.
robust::Seed opening(bool rows) {
  // Without rows, the plain SQL becomes a Seed through its const char* constructor. With rows, the
  // receivable is added along with one opening-stock line of 10 at 2.5 totalling 25.00 in 主仓.
  if (!rows) return kOpening;
  return {std::string(kOpening) + ";" + kOpeningCash,
          {robust::GoodsBatchLine("QC200912010001")
               .moves("10", "25.00")
               .set("Price", "2.5")
               .set("StockName", "主仓")}};
}

// The opening stock list opens its entry dialog, which saves.
void openingStock(robust::Program& p, const std::string& script) {
  // The setting is made first and the window unloaded, so p.open loads frmFrugInitSet afresh after
  // the setting. The form RunSave would otherwise get is ignored by all three callers.
  p.ctx.FrugScanFrom = 2;
  p.ctx.forms().unload("frmFrugInitSet");
  robust::RunSave(p, p.open("frmFrugInitSet"), script);
}
void addOpeningStock(robust::Program& p, ui::Form&) {
  // The 6901 barcode scan finds goods 001 from kOpening. A new batch B2 is added with 4 at 3 in
  // 主仓, and the dialog steps again come before the Toolbar1 NewAdd click.
  openingStock(p,
               "on frmFrugInitAddModi retype txtFrugNumber 6901, enter txtFrugNumber, retype txtBatchNumber B2,"
               " retype txtIndate 201106, retype txtQuantity 4, retype txtPrice 3, retype Combo1 主仓, >> click comSave;"
               "tool Toolbar1 NewAdd");
}
void modifyOpeningStock(robust::Program& p, ui::Form&) {
  // Cell 1 3 picks the single opening line that opening(true) wrote, and its quantity goes from 10
  // to 8.
  openingStock(p, "cell mshResult 1 3; on frmFrugInitAddModi retype txtQuantity 8, >> click comSave; tool Toolbar1 Modi");
}
// A failed delete lists the rows again: the row is chosen again to delete it.
void deleteOpeningStock(robust::Program& p, ui::Form&) { openingStock(p, ">> cell mshResult 1 3; tool Toolbar1 Del"); }

// The payable entry types supplier 001 where the receivable types customer 101, both of which
// kOpening inserts. The initial-period entry starts from a period row with flag 0 and sets it to
// 2008, month 3.
const robust::SaveTable saves{
    {"opening stock", "new", "frmFrugInitSet", opening(false), "", addOpeningStock},
    {"opening stock", "modify", "frmFrugInitSet", opening(true), "", modifyOpeningStock},
    {"opening stock", "delete", "frmFrugInitSet", opening(true), "", deleteOpeningStock},
    {"opening receivable", "new", "frmGetMoneySet:20", opening(false),
     "on frmGetMoneyAddModi retype txtCustomerNumber 101, enter txtCustomerNumber, retype txtTotalPrice 300,"
     " retype comMan 张三, >> click comSave; tool Toolbar1 NewAdd"},
    {"opening receivable", "modify", "frmGetMoneySet:20", opening(true),
     "cell mshResult 1 2; on frmGetMoneyAddModi retype txtTotalPrice 288.5, >> click comSave; tool Toolbar1 Modi"},
    {"opening receivable", "delete", "frmGetMoneySet:20", opening(true), ">> cell mshResult 1 2; tool Toolbar1 Del"},
    {"opening payable", "new", "frmGetMoneySet:21", opening(false),
     "on frmGetMoneyAddModi retype txtCustomerNumber 001, enter txtCustomerNumber, retype txtTotalPrice 300,"
     " retype comMan 张三, >> click comSave; tool Toolbar1 NewAdd"},
    {"initial period", "set", "frmTreasurerPeriod",
     "insert into TreasurerPeriod(treasurerperiod, flag) values('200912', 0)",
     "click comSet; retype txtYear 2008; retype txtMonth 3; >> click comSave"},
    {"period", "carry-over", "frmTreasurerPeriodConvert", kCarrySeed, ">> click Command1"},
    {"initialisation", "start", "frmInitData", kBusinessData, ">> click Command1"},
    {"initialisation", "end", "frmEndInitData", kBusinessData, ">> click Command1"},
};

}  // namespace
