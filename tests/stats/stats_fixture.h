// A small ledger for the statistics windows: purchases, returns, sales,
// sales returns, a transfer and a gift across two periods and several days,
// plus the payments that go with them.
#pragma once

#include <string>
#include <vector>

#include "app/helptexts.h"
#include "app/mainmenu.h"
#include "stats/register.h"
#include "support/app_fixture.h"
#include "support/grid_rows.h"
#include "support/ledger_rows.h"

namespace statstest {

using Texts = std::vector<std::string>;

// One ledger line; what a test leaves out takes these defaults.
struct Line {
  // List and date are empty unless set, and the period defaults to 2009年12月.
  std::string list = "", date = "", period = "2009年12月";
  std::string frug = "1001", name = "阿莫西林", barcode = "690001", pyjm = "amxl", type = "抗生素";
  // The partner defaults to supplier 2001, and the salesman to 李四, who has no sales.
  std::string partnerNo = "2001", partner = "华北医药", partnerPy = "hbyy", man = "李四";
  // Amounts default to empty, so a line has no pay, balance or cost unless a test sets them.
  std::string qty = "", price = "", total = "", pay = "", balance = "", costing = "";
  std::string stock = "主库";
};

// Registers the statistics windows and builds the help texts, which message-box expectations
// compare against.
class StatsTest : public testsupport::AppTest {
 protected:
  StatsTest() {
    stats::RegisterWindows(ctx.forms());
    app::BuildHelpTexts(ctx);
  }

  // Writes one ledger line. Specification, maker, unit, batch and expiry date are the same for
  // every line.
  void add(const Line& l) {
    testsupport::LedgerRow(l.list, l.period)
        .set("OperDate", l.date)
        .goods(l.frug, l.name)
        .set("BarCode", l.barcode)
        .set("PyJm", l.pyjm)
        .set("FrugType", l.type)
        .partner(l.partnerNo, l.partner)
        .set("ProviderPyJm", l.partnerPy)
        .set("StoreUpMan", l.man)
        .moves(l.qty, l.total)
        .set("Price", l.price)
        .set("PayMoney", l.pay)
        .set("BalanceMoney", l.balance)
        .set("Costing", l.costing)
        .set("StockName", l.stock)
        .item("0.25g", "厂甲", "盒")
        .batch("B1")
        .indate("2011-01-01")
        .write(db());
  }

  void addPay(const std::string& list, const std::string& date, const std::string& period, const std::string& amount) {
    // Inserts straight into pay, so the list number need not be a ledger document, as FK001 shows.
    db().exec("insert into pay(operdate, listnumber, totalprice, TreasurerPeriod) values(?, ?, ?, ?)",
              {date, list, amount, period});
  }

  // Goods 1001 阿莫西林 (抗生素) and 1002 维生素C (维生素); suppliers 2001 华北医药,
  // 2002 南方药业; customers 城东诊所, 西城药房; salesmen 张三, 王五.
  void addLedger() {
    // Only vc's goods fields are copied into lines; its other fields stay at their defaults.
    const Line vc{.frug = "1002", .name = "维生素C", .barcode = "690002", .pyjm = "wssc", .type = "维生素"};
    // 2009年11月
    add({.list = "RK001", .date = "2009-11-20", .period = "2009年11月", .qty = "10", .price = "5", .total = "50",
         .pay = "80", .balance = "30"});
    // Second line of RK001; the shared 80 must still count once.
    add({.list = "RK001", .date = "2009-11-20", .period = "2009年11月", .frug = vc.frug, .name = vc.name,
         .barcode = vc.barcode, .pyjm = vc.pyjm, .type = vc.type, .qty = "6", .price = "5", .total = "30",
         .pay = "80", .balance = "30"});
    add({.list = "XS001", .date = "2009-11-25", .period = "2009年11月", .partnerNo = "1001", .partner = "城东诊所",
         .partnerPy = "cdzs", .man = "张三", .qty = "-4", .price = "8", .total = "-32", .pay = "-32",
         .balance = "-20", .costing = "20"});
    // 2009年12月
    add({.list = "RK002", .date = "2009-12-14", .frug = vc.frug, .name = vc.name, .barcode = vc.barcode,
         .pyjm = vc.pyjm, .type = vc.type, .partnerNo = "2002", .partner = "南方药业", .partnerPy = "nfyy",
         .qty = "20", .price = "5", .total = "100", .pay = "100", .balance = "100"});
    // RT001 is the return to 华北医药, on the same day as XS002, XT001, DB001 and ZP001.
    add({.list = "RT001", .date = "2009-12-15", .qty = "-2", .price = "5", .total = "-10", .pay = "-10",
         .balance = "0"});
    add({.list = "XS002", .date = "2009-12-15", .frug = vc.frug, .name = vc.name, .barcode = vc.barcode,
         .pyjm = vc.pyjm, .type = vc.type, .partnerNo = "1001", .partner = "城东诊所", .partnerPy = "cdzs",
         .man = "张三", .qty = "-3", .price = "10", .total = "-30", .pay = "-38", .balance = "-38",
         .costing = "15"});
    // Second line of XS002: the line totals 30 + 8 make up the document's 38.
    add({.list = "XS002", .date = "2009-12-15", .partnerNo = "1001", .partner = "城东诊所", .partnerPy = "cdzs",
         .man = "张三", .qty = "-1", .price = "8", .total = "-8", .pay = "-38", .balance = "-38", .costing = "5"});
    // XT001 is a sales return: positive quantity and amount, negative cost.
    add({.list = "XT001", .date = "2009-12-15", .frug = vc.frug, .name = vc.name, .barcode = vc.barcode,
         .pyjm = vc.pyjm, .type = vc.type, .partnerNo = "1002", .partner = "西城药房", .partnerPy = "xcyf",
         .man = "王五", .qty = "1", .price = "10", .total = "10", .pay = "10", .balance = "10", .costing = "-5"});
    // DB001 is a transfer out of another stock, with no pay or cost.
    add({.list = "DB001", .date = "2009-12-15", .partnerNo = "3001", .partner = "二分店", .partnerPy = "efd",
         .man = "王五", .qty = "-5", .price = "5", .total = "-25", .stock = "二库"});
    // ZP001 is a gift at price 0, with no pay.
    add({.list = "ZP001", .date = "2009-12-15", .partnerNo = "1001", .partner = "城东诊所", .man = "张三",
         .qty = "-1", .price = "0", .total = "0"});
    add({.list = "XS003", .date = "2009-12-16", .partnerNo = "1001", .partner = "城东诊所", .partnerPy = "cdzs",
         .man = "张三", .qty = "-2", .price = "8", .total = "-16", .pay = "-16", .balance = "0", .costing = "10"});
    // Payments: on receipts, a purchase write-off and a sale (not a purchase payment).
    addPay("RK001", "2009-11-20", "2009年11月", "30");
    addPay("RK002", "2009-12-14", "2009年12月", "100");
    addPay("FK001", "2009-12-15", "2009年12月", "20");
    addPay("XS002", "2009-12-15", "2009年12月", "38");
    // These names fill the salesman box; 赵六 sells nothing in the base ledger.
    for (const char* name : {"张三", "王五", "赵六"})
      db().exec("insert into Seller(Name) values(?)", {std::string(name)});
  }

  // The summary rows the staged statements gave: `stage` fills
  // SellerStatsTmp with one row per document, then its sums per key in
  // `order`, formatted as the windows show them.
  data::Rows stagedSummary(const std::string& stage, const std::string& order) {
    // Cleared first so earlier staging cannot join the sums.
    db().exec("delete from SellerStatsTmp");
    db().exec(stage);
    // The case avoids dividing by zero when sales net to 0, and `order` is appended to the SQL as
    // given.
    return db().query(
        "select storeupman, vbformat(sum(paymoney), '#.00'), vbformat(sum(costing), '#.00'), "
        "vbformat(sum(paymoney) - sum(costing), '#.00'), vbformat(case when sum(paymoney) = 0 then 0 else "
        "(sum(paymoney) - sum(costing)) / sum(paymoney) * 100 end, '#.00'), vbformat(sum(balancemoney), '#.00'), "
        "vbformat(sum(paymoney) - sum(balancemoney), '#.00') from SellerStatsTmp group by storeupman order by " +
        order);
  }

  // Opens a window as its menu item does (mode values set), but modeless.
  template <class T>
  T& openFromMenu(const char* item) {
    const app::MenuDef* def = app::FindMenuDef(item);
    EXPECT_NE(def, nullptr) << item;
    // Fails the check if the menu command is unavailable in the current context.
    EXPECT_TRUE(app::CommandAvailable(ctx, *def)) << item;
    // The command's prepare step sets the mode values on ctx before the window instance is
    // fetched.
    if (def->cmd.prepare) def->cmd.prepare(ctx);
    auto& f = ctx.forms().instance<T>(def->cmd.window);
    // Shown modeless so the call returns and the test can keep driving the window.
    f.show(ui::Modeless);
    return f;
  }

  void setRange(ui::DatePicker& start, ui::DatePicker& end, const std::string& from, const std::string& to) {
    // The start date is picked before the end date.
    drv.pickDate(start, from);
    drv.pickDate(end, to);
  }

  static Texts column(const ui::FlexGrid& g, int c) {
    Texts out;
    // Includes the heading row, so expected columns start with their heading.
    for (int r = 0; r < g.rows(); ++r) out.push_back(g.textMatrix(r, c));
    return out;
  }
  static Texts row(const ui::FlexGrid& g, int r) {
    Texts out;
    for (int c = 0; c < g.cols(); ++c) out.push_back(g.textMatrix(r, c));
    return out;
  }
  static Texts items(const ui::ComboBox& combo) {
    Texts out;
    for (int i = 0; i < combo.listCount(); ++i) out.push_back(combo.list(i));
    return out;
  }
  static void expectRedHeadings(const ui::FlexGrid& g) {
    for (int c = 0; c < g.cols(); ++c) {
      // Every heading cell must have a red background and window-background text.
      EXPECT_EQ(g.cellBackColorAt(0, c), ui::rgb(208, 0, 0)) << c;
      EXPECT_EQ(g.cellForeColorAt(0, c), ui::vbWindowBackground) << c;
    }
  }
};

}  // namespace statstest
