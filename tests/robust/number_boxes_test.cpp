// Every box that takes a number, typed as a person would and saved: the value
// stored is the number the box's check accepted ("1,234.5" is 1234.5), and a
// value no shop's books hold, or text that is no number, is refused with the
// box's own message and changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "robust/saves.h"
#include "ui/ui.h"

namespace robust {
namespace {

// One text typed into a box and what must follow; with shown left empty the window is not checked
// after the save.
struct Typed {
  std::string text;
  std::string stored;   // what the query gives after the save (after a refusal: what was there)
  std::string refusal;  // the message that refuses it, "" when accepted
  std::string shown = {};  // what the window shows once saved, when the box says where
};

// One number box under test: the window to open, the rows seeded first, how to type and save, and
// the query that reads back what was stored.
struct NumberBox {
  const char* window;  // as OpenWindow takes it
  // Only names the case in the trace; the save helper finds its control by its own name.
  const char* box;
  // Runs on the empty database of each case before the window opens.
  Seed seed;
  // Types the value into the box and saves; "{}" in a script stands for it.
  std::function<void(Program&, ui::Form&, const std::string&)> save;
  std::string stored;  // the query of the stored value
  std::vector<Typed> cases;
  // Where the window shows the value after the save (a box or a line's cell).
  std::function<std::string(ui::Form&)> shown = {};
};

// Replaces each "{}" with the typed text: fill("retype txtSl {}", "1,000") gives "retype txtSl
// 1,000".
std::string fill(std::string script, const std::string& typed) {
  for (std::size_t at; (at = script.find("{}")) != std::string::npos;) script.replace(at, 2, typed);
  return script;
}

// A save run as a script on the opened window.
auto script(std::string steps) {
  // Holds the steps by value, so the returned save outlives the argument it was built from.
  return [steps](Program& p, ui::Form& f, const std::string& typed) { p.run(f, fill(steps, typed)); };
}

// Dereferences the FindControl result, so the form must have a control of that name.
ui::Control& control(ui::Form& f, const char* name) { return *FindControl(f, name); }
// A reference dynamic_cast throws std::bad_cast when mshResult is no FlexGrid.
ui::FlexGrid& grid(ui::Form& f) { return dynamic_cast<ui::FlexGrid&>(control(f, "mshResult")); }
auto cell(int col) {
  // Reads row 1, column col of the result grid once the save has run.
  return [col](ui::Form& f) { return grid(f).textMatrix(1, col); };
}

// Supplier 001, customer 101, warehouse 主仓, salesman 张三 and goods 1001 with purchase price 8,
// trade price 9 and retail price 10; a refused price adjustment must leave 9 and 10 in place.
constexpr const char* kGoods =
    "insert into stockname (stockname) values ('主仓');"
    "insert into seller (name) values ('张三');"
    "insert into provider (providernumber,pyjm,providername) values ('001','hyyy','华阳医药');"
    "insert into customer (providernumber,pyjm,providername) values ('101','jd','甲店');"
    "insert into frug (frugnumber,pyjm,frugname,barcode,frugtype,jx,factory,specification,frugunit,confirmnumber,"
    "bigclass,medicalinsurance,prescription,frugpercent,newinprice,tradeprice,retailprice) values ('1001','amxl',"
    "'阿莫西林','6901001','西药','片剂','本地药厂','10片','盒','国药准字1001','国产商品','是','非处方药','17','8','9','10')";
// The period row and initflag 1 that the opening-stock and opening-balance windows are run on.
constexpr const char* kOpening =
    "insert into TreasurerPeriod (treasurerperiod, flag) values('200912', 1);"
    "insert into initflag (flag) values(1)";

// A purchase receipt of one line typed with its quantity and price; a settled
// amount, when given, is typed as a partial settlement.
void purchase(Program& p, const std::string& quantity, const std::string& price, const std::string& settled) {
  p.ctx.BuySettleFlags = "111";
  p.ctx.BuyMakeBillFlags = "11";
  // Unloaded first so that each purchase opens a new instance, which the test later finds by
  // window name.
  p.ctx.forms().unload("frmStoreUpListIn");
  ui::Form& f = p.open("frmStoreUpListIn");
  // Supplier, salesman, goods by its pyjm amxl, batch P1 and expiry date; the quantity and price
  // are typed next.
  p.run(f, "type txtProvider 001\\r; choose comStockUpMan 张三; cell mshResult 1 1; retype Text1 amxl; enter Text1;"
           "type Text1 P1\\r; type Text1 2011-06-30\\r");
  p.drv.type(dynamic_cast<ui::TextBox&>(control(f, "Text1")), quantity + "\r");
  p.drv.retype(dynamic_cast<ui::TextBox&>(control(f, "Text1")), price + "\r");
  p.run(f, "enter Text1; choose Combo1 主仓; enter Combo1; type Text1 A1\\r; tool Toolbar1 Del");
  // An empty settled amount leaves the receipt without partial settlement; the settlement case
  // uses 400 × 11 = 4400, the upper bound its refusal message names.
  if (!settled.empty()) {
    p.run(f, "choose comBalance 结算部分金额");
    p.drv.retype(dynamic_cast<ui::TextBox&>(control(f, "txtBalanceMoney")), settled);
  }
  // Saves whatever was accepted; after a refusal the save has nothing new to store.
  p.run(f, "tool Toolbar1 Save");
}

// A loss or overflow line of the batch in stock (overflow: positive quantities).
void loss(Program& p, const std::string& quantity, const std::string& price) {
  // Set before the window opens: LossOrOver 1 makes an overflow line, whose quantity is positive.
  p.ctx.LossOrOver = 1;
  p.ctx.StoreScanFrom = 1;
  // Unloaded so that the window opens afresh with the flags just set.
  p.ctx.forms().unload("frmFrugLoss");
  ui::Form& f = p.open("frmFrugLoss");
  auto& editor = dynamic_cast<ui::TextBox&>(control(f, "Text1"));
  p.drv.clickCell(grid(f), 1, 1);
  p.drv.type(editor, "amxl\r");
  p.drv.type(editor, quantity + "\r");
  // Any box shown here means the quantity was refused; stopping keeps that refusal the only
  // message and nothing saved.
  if (!p.desk.boxes.empty()) return;  // refused: the cell waits for another number
  p.drv.retype(editor, price + "\r");
  // The same stop when the price is refused.
  if (!p.desk.boxes.empty()) return;
  // A reason is typed before the save.
  p.run(f, "retype txtAddDesReason 盘点; tool Toolbar1 Save");
}

// Goods 1001, batch B1 in the main warehouse, as a line of document `listNumber`.
LedgerRow stockLine(const char* listNumber, const char* indate) {
  // The period is the same text as kPeriod, so the line falls in the period the windows work on.
  return LedgerRow(listNumber, "2009年12月")
      .goods("1001", "阿莫西林")
      .set("PyJm", "amxl")
      .set("FrugUnit", "盒")
      .batch("B1")
      .indate(indate)
      .set("StockName", "主仓");
}

// A receipt of 20 at 5.
const Seed kStockSeed{kGoods, {stockLine("RK200912020001", "2011-01-01").moves("20", "100").set("Price", "5")}};

// The opening-stock dialog, opened from its list.
void openingStock(Program& p, ui::Form& list, const std::string& quantity, const std::string& price) {
  // Set before NewAdd, which opens the dialog.
  p.ctx.FrugScanFrom = 2;
  // Registered before the NewAdd click, and runModal calls it when the dialog opens during that
  // click, while quantity and price are still in scope.
  p.desk.modalActs["frmFrugInitAddModi"] = [&](ui::Form& d) {
    auto box = [&](const char* name) -> ui::TextBox& { return dynamic_cast<ui::TextBox&>(control(d, name)); };
    // Only the goods number is followed by Enter; the other boxes are retyped as they are.
    p.drv.retype(box("txtFrugNumber"), "1001\r");
    p.drv.retype(box("txtBatchNumber"), "B1");
    p.drv.retype(box("txtIndate"), "2011-06-30");
    p.drv.retype(box("txtQuantity"), quantity);
    p.drv.retype(box("txtPrice"), price);
    p.run(d, "retype Combo1 主仓; click comSave");
    // Unloading here leaves runModal nothing to hide.
    d.unload();
  };
  p.run(list, "tool Toolbar1 NewAdd");
}

// The opening-balance dialog of receivables, opened from its list.
void openingBalance(Program& p, ui::Form& list, const std::string& amount) {
  // Same pattern as openingStock: the handler runs during the NewAdd click below.
  p.desk.modalActs["frmGetMoneyAddModi"] = [&](ui::Form& d) {
    p.run(d, "retype txtCustomerNumber 101; enter txtCustomerNumber; retype comMan 张三");
    p.drv.retype(dynamic_cast<ui::TextBox&>(control(d, "txtTotalPrice")), amount);
    p.run(d, "click comSave");
    d.unload();
  };
  p.run(list, "tool Toolbar1 NewAdd");
}

// The goods type, form and unit codes the goods window chooses from.
constexpr const char* kGoodsCodes =
    "insert into FrugType (typenumber,pyjm,typename) values('01','xy','西药');"
    "insert into FrugJx (typenumber,pyjm,typename) values('01','pj','片剂');"
    "insert into FrugComputation (typenumber,pyjm,typename) values('01','h','盒')";

// A new goods item with `box` typed last.
std::string goods(const std::string& box) {
  // The box under test is retyped last, so its {} replaces the default typed earlier (quantity 10,
  // price 2.5, rate 0).
  return "click comAdd; retype txtName Vc片; retype comType 西药; retype txtFactory 华北制药;"
         "retype txtSpecification 10mg; retype comUnit 盒; retype txtQuantity 10; retype txtNewInPrice 2.5;"
         "retype txtPercent 0; retype " + box + " {}; click comSave";
}

// kGoods plus customer 103, a receipt of 2000 in batch B1 and a sale of 3 to that customer, so the
// sale window has stock and a customer to give to.
const Seed kGiftSeed{
    std::string(kGoods) +
        ";insert into customer (providernumber,pyjm,providername,priceselect,makebill,reserve2,reserve3,reserve4) "
        "values ('103','lkh','老客户','预售价一','开票','100','300','')",
    {stockLine("RK200912010001", "2011-06-30")
         .moves("2000", "24000")
         .partner("001", "华阳医药")
         .set("OperDate", "2009-12-01")
         .set("PayMoney", ""),
     stockLine("XS200912010001", "2011-06-30")
         .moves("-3", "-300")
         .partner("103", "老客户")
         .set("OperDate", "2009-12-01")
         .set("PayMoney", "-300")}};

// A gift line of the batch, handed over by Count from a sale to the customer.
void gift(Program& p, ui::Form& sale, const std::string& quantity, const std::string& price) {
  // Fills columns 1 to 7 of the gift line directly, then types the quantity in column 8 and the
  // price in column 9 through the cell editor.
  p.desk.modalActs["frmZpListAdd"] = [&](ui::Form& z) {
    const char* line[] = {"1001", "阿莫西林", "10片", "本地药厂", "盒", "B1", "2011-06-30"};
    for (int c = 1; c <= 7; ++c) grid(z).setTextMatrix(1, c, line[c - 1]);
    auto& editor = dynamic_cast<ui::TextBox&>(control(z, "Text1"));
    p.drv.clickCell(grid(z), 1, 8);
    p.drv.type(editor, quantity + "\r");
    if (p.desk.boxes.empty()) {  // refused: nothing more to type
      p.drv.clickCell(grid(z), 1, 9);
      p.drv.type(editor, price + "\r");
    }
    // Saves only when neither the quantity nor the price was refused.
    if (p.desk.boxes.empty()) p.run(z, "tool Toolbar1 Save");
    z.unload();
  };
  // Count opens the gift dialog for customer 103, which the handler above answers.
  p.run(sale, "retype txtProvider 103\\r; tool Toolbar1 Count");
}

// The settings dialog as a started program shows it, one box retyped.
auto settings(const char* box) {
  // Opens the dialog itself, so the form passed in is not used.
  return [box](Program& p, ui::Form&, const std::string& typed) {
    // Unloaded and the settings set first, so the dialog loads with known values and only the
    // tested box differs.
    p.ctx.forms().unload("frmOtherSet");
    p.ctx.StatMoneyLimit = "200";
    p.ctx.TitleLeft = "6.25";
    p.ctx.MarginLeft = p.ctx.MarginRight = p.ctx.MarginTop = p.ctx.MarginBottom = "0.5";
    ui::Form& f = p.open("frmOtherSet");
    p.drv.retype(dynamic_cast<ui::TextBox&>(control(f, box)), typed);
    p.run(f, "click Command1");
  };
}

// The only customer the receipt window's combo can choose.
constexpr const char* kClinic = "insert into customer (providernumber,providername) values('C1','城东诊所')";

// A receipt of one line.
std::string receiptLine(const std::string& quantity, const std::string& price) {
  // The amount is quantity × price: 1000 × 3.5 = 3500.00 and 2 × 1234.5 = 2469.00.
  return "retype Combo1 城东诊所; retype txtPm 阿莫西林; retype txtSl " + quantity + "; retype txtDj " + price +
         "; click Command3; click Command1";
}

// New trade and retail prices of the goods.
std::string adjust(const std::string& trade, const std::string& retail) {
  // Typing amxl and Enter finds goods 1001 before its new prices are typed.
  return "retype txtScanKey amxl; enter txtScanKey; retype txtNewTradePrice " + trade + "; retype txtNewRetailPrice " +
         retail + "; click Command2";
}

// Built once, on the first call, and shared by every case after.
const std::vector<NumberBox>& boxes() {
  // Each case types one text: separators are read as in the box's own check ("1,000" is 1000,
  // "1,5" is 15), while "1e20", "1e308", "12abc" or a value with too many places is refused with
  // the box's message; a refused price adjustment still stores the 9 or 10 seeded in kGoods, and a
  // quantity out to a customer is stored negative (-1000).
  static const std::vector<NumberBox> all{
      {"frmStoreUpListIn", "line quantity", kGoods,
       [](Program& p, ui::Form&, const std::string& t) { purchase(p, t, "11", ""); },
       "select quantity from instore",
       {{"1,000", "1000", "", "1000"}, {"1e20", "", "[阿莫西林]数量应输入数字！"},
        {"12abc", "", "[阿莫西林]数量应输入数字！"}},
       cell(9)},
      {"frmStoreUpListIn", "line price", kGoods,
       [](Program& p, ui::Form&, const std::string& t) { purchase(p, "4", t, ""); },
       "select price || '/' || totalprice from instore",
       {{"1,234.5", "1234.50/4938.00", ""}, {"1e308", "", "【单价】应输入数字！"}}},
      {"frmStoreUpListIn", "txtBalanceMoney", kGoods,
       [](Program& p, ui::Form&, const std::string& t) { purchase(p, "400", "11", t); },
       "select (select max(balancemoney) from instore) || '/' || (select totalprice from pay)",
       {{"1,234.5", "1234.5/1234.5", "", "1234.5"},
        {"12abc", "", "0.00 < 结算部分金额 < 4400"},
        {"0.1234567890123456", "", "0.00 < 结算部分金额 < 4400"}},
       [](ui::Form& f) { return dynamic_cast<ui::TextBox&>(control(f, "txtBalanceMoney")).text(); }},
      {"frmFrugLoss", "overflow quantity", kStockSeed,
       [](Program& p, ui::Form&, const std::string& t) { loss(p, t, "5"); },
       "select quantity || '/' || totalprice from instore where listnumber like 'YS%'",
       {{"1,000", "1000/5000.00", "", "1000"}, {"1e20", "", "[阿莫西林]数量应输入数字！"}},
       cell(8)},
      {"frmFrugLoss", "overflow price", kStockSeed,
       [](Program& p, ui::Form&, const std::string& t) { loss(p, "2", t); },
       "select price || '/' || totalprice from instore where listnumber like 'YS%'",
       {{"1,234.5", "1234.5/2469.00", "", "1234.5"}, {"1e308", "", "【单价】应输入数字！"}},
       cell(9)},
      {"frmFrugInitSet", "opening quantity", std::string(kGoods) + ";" + kOpening,
       [](Program& p, ui::Form& f, const std::string& t) { openingStock(p, f, t, "2.5"); },
       "select quantity || '/' || totalprice from instore where listnumber like 'QC%'",
       {{"1,000", "1000/2500.00", ""}, {"1e20", "", "【数量】应输入数字！"}}},
      {"frmFrugInitSet", "opening price", std::string(kGoods) + ";" + kOpening,
       [](Program& p, ui::Form& f, const std::string& t) { openingStock(p, f, "2", t); },
       "select price || '/' || totalprice from instore where listnumber like 'QC%'",
       {{"1,234.5", "1234.5/2469.00", ""}, {"1e308", "", "【单价】应输入数字！"}}},
      {"frmGetMoneySet:20", "opening balance", std::string(kGoods) + ";" + kOpening,
       [](Program& p, ui::Form& f, const std::string& t) { openingBalance(p, f, t); },
       "select totalprice from initcash",
       {{"1,234.5", "1234.5", ""}, {"1e308", "", "【期初余额】应输入数字！"}, {"12abc", "", "【期初余额】应输入数字！"}}},
      {"frmChargeListAdd:35", "txtGetPrice",
       "insert into seller (WorkNumber, Name) values('01','张三');"
       "insert into chargetype (typenumber,typename,worknote) values('1','房租','')",
       script("retype txtDigest 二月房租; choose comChargeType 房租; choose comMan 张三; retype txtGetPrice {};"
              "tool Toolbar1 Save"),
       "select totalprice from charge",
       {{"1,234.5", "1234.5", ""}, {"1e308", "", "[支付金额]不能为空，请重新输入！"}}},
      {"frmReturnMoneyList:22", "txtGetPrice",
       Seed(kGoods, {LedgerRow("XS200912100001", "2009年12月")
                         .partner("101", "甲店")
                         .set("PayMoney", "-5000")
                         .set("StoreUpMan", "张三")
                         .set("OperDate", "2009-12-10")
                         .moves("1", "1")}),
       script("retype txtCustomerNumber 101; enter txtCustomerNumber; retype txtGetPrice {}; choose comMan 张三;"
              "tool Toolbar1 Save"),
       "select totalprice from pay",
       {{"1,234.5", "-1234.5", ""}, {"1e308", "", "[收款金额]不能为空，请重新输入！"}}},
      {"frmKsj", "txtSl", kClinic, script(receiptLine("{}", "3.5")), "select sl || '/' || je from ksj",
       {{"1,000", "1000/3500.00", ""}, {"1e308", "", "数量输入错误！！！"}}},
      {"frmKsj", "txtDj", kClinic, script(receiptLine("2", "{}")), "select dj || '/' || je from ksj",
       {{"1,234.5", "1234.50/2469.00", ""}, {"1e308", "", "单价输入错误！！！"}}},
      {"frmPriceAdjust", "txtNewTradePrice", kGoods, script(adjust("{}", "13")), "select tradeprice from frug",
       {{"1,234.5", "1234.50", ""}, {"1e308", "9", "批发价输入错误，请重新录入！"}}},
      {"frmPriceAdjust", "txtNewRetailPrice", kGoods, script(adjust("12", "{}")), "select retailprice from frug",
       {{"2,000", "2000.00", ""}, {"12abc", "10", "零售价输入错误，请重新录入！"}}},
      {"frmStoreUpListOut", "gift line quantity", kGiftSeed,
       [](Program& p, ui::Form& f, const std::string& t) { gift(p, f, t, "2"); },
       "select quantity || '/' || totalprice from instore where listnumber like 'ZP%'",
       {{"1,000", "-1000/2000.00", ""}, {"1e20", "", "[阿莫西林]数量应输入数字！"}}},
      {"frmStoreUpListOut", "gift line price", kGiftSeed,
       [](Program& p, ui::Form& f, const std::string& t) { gift(p, f, "2", t); },
       "select price || '/' || totalprice from instore where listnumber like 'ZP%'",
       {{"1,234.5", "1234.5/2469.00", ""}, {"1e308", "", "【单价】应输入数字！"}}},
      {"frmOtherSet", "txtTjJe", "", settings("txtTjJe"), "select BalanceType from RemoveInstore",
       {{"1,500", "1500", ""}, {"1e308", "", "统计金额输入错误！"}}},
      {"frmFrug", "txtQuantity", kGoodsCodes, script(goods("txtQuantity")), "select quantity from frug",
       {{"1,000", "1000", ""}, {"1e20", "", "【每件数量】应为数字，请重新输入！！！"}}},
      {"frmFrug", "txtNewInPrice", kGoodsCodes, script(goods("txtNewInPrice")), "select newinprice from frug",
       {{"1,234.5", "1234.5", ""}, {"0.1234567890123456", "", "【最新进价】应为数字，请重新输入！！！"}}},
      {"frmFrug", "txtPercent", kGoodsCodes, script(goods("txtPercent")), "select frugpercent from frug",
       {{"1,5", "15", ""}, {"1e308", "", "【加价率】应为数字，请重新输入！！！"}}},
      {"frmCustomer", "txtTjJe", "",
       script("click comAdd; type txtProviderName 张三药店; type txtProviderNumber 105; choose comPrice 预售价三;"
              "type comMakeBill 月结开票; retype txtTjJe {}; click comSave"),
       "select reserve3 from customer",
       {{"1,234.5", "1234.50", ""}, {"1e308", "", "【统计金额】错误，请重新输入！！！"}}},
  };
  return all;
}

// Each case runs in a new Program, so no message, window or row carries over to the next.
TEST(NumberBoxes, EveryBoxStoresTheNumberItsCheckReadOrRefusesWithItsOwnMessage) {
  for (const NumberBox& b : boxes()) {
    for (const Typed& t : b.cases) {
      SCOPED_TRACE(std::string(b.window) + " " + b.box + " \"" + t.text + "\"");
      Program p;
      b.seed.run(p.db());
      // The window name is passed on as written in the table.
      ui::Form& form = OpenWindow(p, b.window);
      b.save(p, form, t.text);
      std::vector<std::string> shown;
      // Collects every message box text in the order shown, to find the refusal and print on a
      // mismatch.
      for (auto& box : p.desk.boxes) shown.push_back(box.text);
      const std::string stored = p.db().scalar(b.stored);
      EXPECT_EQ(stored, t.stored) << ::testing::PrintToString(shown);
      // Driver failures count only for accepted text; after a refusal the later steps may find
      // nothing to act on.
      if (t.refusal.empty())
        for (auto& f : p.failures) ADD_FAILURE() << f;  // after a refusal the rest of the steps may not apply
      else
        EXPECT_NE(std::find(shown.begin(), shown.end(), t.refusal), shown.end()) << ::testing::PrintToString(shown);
      // Checked only when the box says where the value is shown and the case gives the text
      // expected there.
      if (b.shown && !t.shown.empty()) {
        // The document windows are opened afresh by the save's helper.
        ui::Form& after = p.ctx.forms().instance(WindowName(b.window));
        EXPECT_EQ(b.shown(after), t.shown);
      }
    }
  }
}

}  // namespace
}  // namespace robust
