/*
 * Builds the table of reads that the fault test runs, and the helpers that set each case up. Each
 * subsystem file's ReadTable object appends its cases to one shared static list as it is
 * constructed at start-up. AllReads then puts one opening per visible window item of the main menu
 * ahead of those cases and keeps the result from its first call on, so every ReadTable must be
 * built before that call. SeedBooks writes a case's rows and loads the settings. OpenFromMenu then
 * opens the item's window and passes it to the caller's steps, either while a modal window is
 * shown or after a modeless one appears.
 */
#include "robust/reads.h"

#include "app/mainmenu.h"
#include "app/settings.h"
#include "ui/form.h"

namespace robust {

namespace {

// The list is a function-local static, so ReadTable constructors in other files, which run during
// static initialisation in an unspecified order, always find it already built.
std::vector<ReadCase>& listed() {
  static std::vector<ReadCase> cases;
  return cases;
}

// A single string of ';'-separated statements, the last one without a trailing ';'. It holds
// period 200912 with flag 1, initflag 2 (the period reads' own seed writes 1 instead), one of each
// partner, staff member, warehouse and type, goods 201 and 202, and a row in each payment, charge,
// receipt, approval, price and log table.
constexpr const char* kBooksSql =
    "insert into TreasurerPeriod (treasurerperiod, flag) values('200912', 1);"
    "insert into initflag(flag) values(2);"
    "insert into RemoveInstore(pyjm, reserve1, reserve2, reserve3, reserve4, piecenumber) "
    "values('0', '5', '10', '15', '30', '50');"
    "insert into Unit(username, unitname) values('张三', '本地药房');"
    "insert into provider (providernumber,pyjm,providername) values('010','tjzy','天津制药');"
    "insert into customer (providernumber,pyjm,providername,priceselect,makebill) "
    "values('101','jd','甲店','预售价一','开票');"
    "insert into seller (WorkNumber, Name, pyjm) values('01','张三','zs');"
    "insert into service (worknumber, name) values('02','王五');"
    "insert into stockname (stockname) values('主库');"
    "insert into chargetype (typenumber,typename,worknote) values('1','房租','');"
    "insert into FrugType (typenumber,pyjm,typename) values('01','xy','西药');"
    "insert into FrugJx (typenumber,pyjm,typename) values('01','pj','片剂');"
    "insert into FrugComputation (typenumber,pyjm,typename) values('01','h','盒');"
    "insert into Frug (frugnumber, frugname, pyjm, barcode, specification, factory, frugunit, frugtype, jx, quantity,"
    " tradeprice, retailprice, newinprice, frugpercent) values ('201','板蓝根','blg','7001','10g*20','本地药厂','盒',"
    "'西药','片剂','5','7','8','5','0');"
    "insert into Frug (frugnumber, frugname, pyjm, barcode, specification, factory, frugunit, frugtype, jx, quantity,"
    " tradeprice, retailprice, newinprice, frugpercent) values ('202','板蓝根颗粒','blgkl','7002','10g*10','本地药厂',"
    "'盒','西药','片剂','500','7','8','5','0');"
    "insert into pay (listnumber,paylistnumber,providernumber,providername,totalprice,TreasurerPeriod,operdate,"
    "comments,operman) values('FK200912030001','RK200912020001','010','天津制药','50','2009年12月','2009-12-03',"
    "'付款','管理员');"
    "insert into pay (listnumber,paylistnumber,providernumber,providername,totalprice,TreasurerPeriod,operdate,"
    "comments,operman) values('SK200912040001','XS200912030001','101','甲店','-20','2009年12月','2009-12-04',"
    "'收款','管理员');"
    "insert into InitCash (listnumber,customernumber,pyjm,customername,totalprice,businessman,TreasurerPeriod,xnote) "
    "values('SK200912010001','101','jd','甲店','30','张三','2009年12月','');"
    "insert into charge (ListNumber,Comments,ChargeType,BusinessMan,TotalPrice,OperDate,TreasurerPeriod,OperMan) "
    "values('FY200912050001','房租','房租','张三',120,'2009-12-05','2009年12月','管理员');"
    "insert into Ksj (listnumber,zy,frugname,frugnumber,sl,dj,je,operman,operdate,providername,providerpyjm,"
    "printtitle) values('SJ200912060001','药品','板蓝根','201','1','8','8','管理员','2009-12-06','甲店','jd','收据');"
    "insert into CustomerCount(CustomerNumber, CustomerName, Jd, FjSm, OperDate, OperMan, xNote) "
    "values('101', '甲店', '2009-11-01 --> 2009-11-30', '已对账', '2009-12-01', '管理员', '3.00');"
    "insert into firstfactory(Operdate, FactoryNumber, FactoryName, Address) values('2009-12-01','B1','乙厂','地址');"
    "insert into firstfrug(operdate, FrugNumber, FrugName, Specification, Factory) "
    "values('2009-12-01','F1','丙药','1g','乙厂');"
    "insert into ProtectFrug(listnumber,frugnumber,frugname,batchnumber,quantity,protectresult,protectman,operdate) "
    "values('YH200912070001','201','板蓝根','B1',5,'合格','王五','2009-12-07');"
    "insert into PriceAdjust(listnumber,operdate,operman,frugnumber,frugname,pyjm,oldtradeprice,oldretailprice,"
    "newtradeprice,newretailprice,TreasurerPeriod) values('TJ200912080001','2009-12-08','管理员','201','板蓝根',"
    "'blg','6','7','7','8','2009年12月');"
    "insert into Log(OperModu, OperMan, OperTime, OperContent, OldData, NewData, xNote) "
    "values('供应商信息', '管理员', '2009-12-01 09:00:00', '增加', '', '天津制药', '')";

// A line of batch B1 of goods 201 in December 2009.
LedgerRow line(const char* listNumber, const char* date, const char* quantity, const char* total, bool supplier) {
  // Every line shares goods 201, batch B1, price and costing 5, warehouse 主库 and its other item
  // fields. Only the list number, date, quantity and total vary; PayMoney repeats the total.
  // `supplier` picks partner 010 天津制药 (tjzy) or customer 101 甲店 (jd).
  return LedgerRow(listNumber, "2009年12月")
      .goods("201", "板蓝根")
      .set("PyJm", "blg")
      .set("BarCode", "7001")
      .item("10g*20", "本地药厂", "盒")
      .set("FrugType", "西药")
      .batch("B1")
      .indate("2011-01-01")
      .moves(quantity, total)
      .set("Price", "5")
      .set("Costing", "5")
      .set("PayMoney", total)
      .set("BalanceMoney", "0")
      .set("StockName", "主库")
      .set("StockCard", "A1")
      .set("StoreUpMan", "张三")
      .set("OperMan", "管理员")
      .set("MakeBill", "开票")
      .set("PriceSelect", "预售价一")
      .set("BalanceType", "全部欠款挂帐")
      .partner(supplier ? "010" : "101", supplier ? "天津制药" : "甲店")
      .set("ProviderPyJm", supplier ? "tjzy" : "jd")
      .set("OperDate", date);
}

}  // namespace

const Seed& TheBooks() {
  // The rows are built once, on the first call, and shared by every Program. There are seven
  // documents of batch B1, each with its own list-number prefix. Their quantities are 20, -2, -1,
  // +1, -1, -1 and -1, which sum to 15 held. The two lines that reset Price to 8 carry totals of
  // -16 and 8, i.e. quantity times 8.
  static const Seed books{kBooksSql,
                          {line("RK200912020001", "2009-12-02", "20", "100", true),
                           line("XS200912030001", "2009-12-03", "-2", "-16", false).set("Price", "8"),
                           line("RT200912040001", "2009-12-04", "-1", "-5", true),
                           line("XT200912050001", "2009-12-05", "1", "8", false).set("Price", "8"),
                           line("DB200912060001", "2009-12-06", "-1", "-5", false),
                           line("YS200912070001", "2009-12-07", "-1", "-5", false),
                           line("ZP200912080001", "2009-12-08", "-1", "0", false)}};
  return books;
}

void SeedBooks(Program& p, const ReadCase& c) {
  (c.seed ? *c.seed : TheBooks()).run(p.db());
  // Settings are read only after the rows are written, so they reflect the seeded database.
  app::LoadSettings(p.db(), p.ctx);
  // SystemMode is set after LoadSettings, so it overrides whatever the load put there.
  p.ctx.SystemMode = 1;
}

ReadTable::ReadTable(std::initializer_list<ReadCase> cases) {
  // Cases are appended in the order given. Duplicates are not checked. Tables from different files
  // arrive in whatever order their statics are initialised.
  listed().insert(listed().end(), cases);
}

const std::vector<ReadCase>& AllReads() {
  // The table is built once, on the first call; a ReadTable constructed after that call would be
  // missing from it.
  static const std::vector<ReadCase> all = [] {
    std::vector<ReadCase> out;
    // Each menu item that opens a window and is not hidden gives a case "open <item>" with an
    // empty script. With no ">>" mark, the opening itself is the read.
    for (const app::MenuDef& def : app::MainMenu())
      if (def.cmd.window && !def.hidden) out.push_back({std::string("open ") + def.name, def.name, ""});
    // The listed subsystem acts follow all the menu openings.
    out.insert(out.end(), listed().begin(), listed().end());
    return out;
  }();
  return all;
}

std::string OpenFromMenu(Program& p, const std::string& item, const std::function<void(ui::Form&)>& inside) {
  const app::MenuDef* def = app::FindMenuDef(item);
  // An unknown item, or one that opens no window, throws; the fault test catches this as an error
  // escaping the read.
  if (!def || !def->cmd.window) throw std::runtime_error("no menu item " + item + " that opens a window");
  const std::string window = def->cmd.window;
  // The command's prepare step runs on the context before the form instance is fetched and shown,
  // as a click would run it.
  if (def->cmd.prepare) def->cmd.prepare(p.ctx);
  ui::Form& form = p.ctx.forms().instance(window);
  // For a modal window, `inside` is stored under the window's name before show and erased once
  // show returns, so a later opening of the same window does not find the old steps.
  if (def->cmd.show == ui::Modal) {
    p.desk.modalActs[window] = inside;
    form.show(ui::Modal);
    p.desk.modalActs.erase(window);
  } else {
    form.show(ui::Modeless);
    // The opening can leave the window unloaded or hidden, for example when its read fails. In
    // that case `inside` is skipped and the caller inspects the window as it stands.
    if (form.loaded() && form.visible()) inside(form);
  }
  // The name is returned even when `inside` never ran; the fault test uses it to unload the window
  // and open it again.
  return window;
}

const std::vector<std::string>& WindowsNotRead() {
  // These names count as loaded in the ReadTable check, so each must be a registered window that
  // no case opens. Every entry needs its reason written beside it.
  static const std::vector<std::string> windows{
      // The program's frame and log-in: the start-up's own tests fail their reads.
      "frmQuenzar", "frmLogin",
      // Dialogs that show what their opener hands them or the desktop's
      // printers, and read no table.
      "frmCash", "frmCustomerName", "frmGlyMM", "frmKpScan", "frmModiPrintTime", "frmPrintSelect", "frmPrinterSetup",
  };
  return windows;
}

}  // namespace robust
