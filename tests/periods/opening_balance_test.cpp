// Opening receivables and payables: rows typed per partner and salesman in
// the entry dialog, their checks, the list's modify and delete, and what
// they feed: the partner balance and the balance query.
#include <gtest/gtest.h>

#include "app/listmode.h"
#include "finance/balance.h"
#include "finance/frmGetMoneyQuery.h"
#include "finance/register.h"
#include "lookup/register.h"
#include "periods/frmGetMoneyAddModi.h"
#include "periods/frmGetMoneySet.h"
#include "periods_fixture.h"

namespace {

using periods::frmGetMoneyAddModi;
using periods::frmGetMoneySet;
using Strings = std::vector<std::string>;

// Label of the single period row the fixture inserts; the lists, the saved rows' TreasurerPeriod
// column and the partner-balance call all use this text.
constexpr const char* kCur = "2009年12月";

// Fixture on a fresh database with one open period, initialisation flag 1, two customers, one
// provider and two salesmen. Lookup and finance windows are registered so the partner lookup and
// the balance query can open from these tests.
class OpeningBalanceTest : public periodstest::PeriodsTest {
 protected:
  OpeningBalanceTest() {
    lookup::RegisterWindows(ctx.forms());
    finance::RegisterWindows(ctx.forms());
    ctx.CustomerScanHelp = "客户检索帮助";
    ctx.ProviderScanHelp = "供应商检索帮助";
    db().exec("insert into TreasurerPeriod (treasurerperiod, flag) values('200912', 1)");
    db().exec("insert into initflag (flag) values(1)");
    // Customers and providers share the column names providernumber, providername and pyjm, so one
    // loop fills both tables.
    for (const auto& [table, number, name, pyjm] :
         {std::tuple{"customer", "101", "甲店", "jd"}, std::tuple{"customer", "102", "乙店", "yd"},
          std::tuple{"provider", "001", "丙厂", "bc"}})
      db().exec(std::string("insert into ") + table + " (providernumber,providername,pyjm) values(?,?,?)",
                {number, name, pyjm});
    // Salesman 02 is inserted before 01, yet the first test finds 张三 (worknumber 01) first in the
    // dialog's combo.
    db().exec("insert into seller (worknumber,name) values('02','李四'),('01','张三')");
  }

  // ctx.ListMode must be set before the window opens because one list window serves both sides;
  // the caption checks show that mode 20 opens receivables and 21 opens payables.
  frmGetMoneySet& list(int mode) {
    ctx.ListMode = mode;
    return open<frmGetMoneySet>("frmGetMoneySet");
  }
  // The modal handler is armed before the click, since the click opens the dialog modally. unload
  // ends the dialog so the click can return to the test.
  void entry(frmGetMoneySet& l, const char* button, const std::function<void(frmGetMoneyAddModi&)>& act) {
    desk.onModal<frmGetMoneyAddModi>("frmGetMoneyAddModi", [&](frmGetMoneyAddModi& d) {
      act(d);
      d.unload();
    });
    drv.clickButton(l.Toolbar1, button);
  }
  // Enter runs the search. A key that matches a single partner fills the name and pinyin boxes
  // directly.
  void searchPartner(frmGetMoneyAddModi& d, const std::string& key) {
    put(d.txtCustomerNumber, key);
    drv.press(d.txtCustomerNumber, ui::Key::Enter);
  }
  void fill(frmGetMoneyAddModi& d, const std::string& amount, const std::string& man, const std::string& note = "") {
    put(d.txtTotalPrice, amount);
    put(d.comMan, man);
    put(d.txtNote, note);
  }
  // Arms exactly one expected message box, then clicks save. The critical icon is the default
  // because most saves checked this way are refused.
  void saveExpecting(frmGetMoneyAddModi& d, const std::string& message, int icon = ui::vbCritical) {
    desk.expectMsgBox(message, "提示", icon);
    drv.click(d.comSave);
  }
};

// Customer 101 gets one row per salesman, a duplicate pair is refused, and customer 102 comes from
// the lookup window.
TEST_F(OpeningBalanceTest, ReceivablesPerCustomerAndSalesmanFeedThePartnerBalanceAndTheQuery) {
  auto& l = list(20);
  EXPECT_EQ(l.caption(), "应收帐款设置");
  EXPECT_EQ(l.Label3.caption(), "客户检索:");
  EXPECT_EQ(l.Label4.caption(), kCur);
  entry(l, "NewAdd", [&](frmGetMoneyAddModi& d) {
    EXPECT_EQ(d.caption(), "应收帐款期初设置窗口");
    EXPECT_EQ(d.ListPre, "SK");
    EXPECT_EQ(d.comMan.listCount(), 2);
    EXPECT_EQ(d.comMan.list(0), "张三");
    searchPartner(d, "jd");
    EXPECT_EQ(d.txtCustomerName.text(), "甲店");
    // A successful search moves focus to the amount box.
    EXPECT_TRUE(d.txtTotalPrice.hasFocus());
    fill(d, "60", "张三", "旧欠");
    saveExpecting(d, "数据保存完成！", ui::vbInformation);
    // The fields stay filled after a save, so a second click repeats the same customer and
    // salesman and is refused.
    saveExpecting(d, "已存在此客户该业务员的应收帐款期初余额！");
    // The same customer with the other salesman counts as a different row and is accepted.
    fill(d, "40", "李四");
    saveExpecting(d, "数据保存完成！", ui::vbInformation);
    // An empty key lists every customer; the lookup hands back the second.
    desk.onModal("frmProviderQueryWindow", [&](ui::Form& w) {
      // Row 2, column 1 of the lookup grid is customer 102, because an empty key lists both
      // customers.
      drv.clickCell(*dynamic_cast<ui::FlexGrid*>(w.control("mshResult")), 2, 1);
      drv.click(*w.control("Command1"));
    });
    searchPartner(d, "");
    EXPECT_EQ(d.txtCustomerNumber.text() + d.txtPyJm.text() + d.txtCustomerName.text(), "102yd乙店");
    fill(d, "40.5", "张三");
    saveExpecting(d, "数据保存完成！", ui::vbInformation);
  });
  // All three rows share one list number. Amounts are stored as typed (40.5), and the period is
  // stored as its label.
  EXPECT_EQ(db().scalar("select group_concat(listnumber||'/'||customernumber||'/'||pyjm||'/'||customername||'/'||"
                        "totalprice||'/'||businessman||'/'||TreasurerPeriod||'/'||xnote, ';') from "
                        "(select * from initcash order by id)"),
            "SK200912150001/101/jd/甲店/60/张三/2009年12月/旧欠;SK200912150001/101/jd/甲店/40/李四/2009年12月/;"
            "SK200912150001/102/yd/乙店/40.5/张三/2009年12月/");
  // One log row per accepted add; the refused duplicate writes none, so 3.
  EXPECT_EQ(db().scalar("select count(*) from Log where OperModu='应收帐款期初设置' and OperContent='增加' and "
                        "xNote='InitCash'"),
            "3");
  // The list formats amounts to two decimals and keeps insertion order.
  EXPECT_EQ(column(l.mshResult, 4), (Strings{"60.00", "40.00", "40.50"}));
  EXPECT_EQ(column(l.mshResult, 5), (Strings{"张三", "李四", "张三"}));

  // Customer 101's opening balance sums its per-salesman rows: 60 + 40 = 100.00.
  EXPECT_EQ(finance::ComputePartnerFigures(db(), finance::Side::Customer, "101", kCur, "").opening, "100.00");
  ASSERT_TRUE(drv.close(l));
  ctx.ListMode = app::listmode::kReceivableByCustomer;
  auto& query = ctx.forms().get<finance::frmGetMoneyQuery>("frmGetMoneyQuery");
  query.show();
  // One row per customer, then the total 100.00 + 40.50 = 140.50. Column 6 carries the same
  // figures while only opening rows exist.
  EXPECT_EQ(column(query.mshResult, 3), (Strings{"100.00", "40.50", "140.50"}));
  EXPECT_EQ(column(query.mshResult, 6), (Strings{"100.00", "40.50", "140.50"}));
  ASSERT_TRUE(drv.close(query));

  // The payables list holds none of them.
  auto& payables = list(21);
  EXPECT_EQ(payables.caption(), "应付帐款设置");
  // An empty list still keeps one blank data row, so column returns a single empty string.
  EXPECT_EQ(column(payables.mshResult, 1), Strings{""});
}

// Every refused save leaves initcash and Log untouched, checked after the dialog closes.
TEST_F(OpeningBalanceTest, EachFieldIsCheckedInOrderAndNothingIsWritten) {
  auto& l = list(20);
  entry(l, "NewAdd", [&](frmGetMoneyAddModi& d) {
    fill(d, "10", "张三");
    saveExpecting(d, "【客户编码】不能为空,请重新输入！");
    // A pinyin key typed without Enter is reported the same way as an empty number.
    drv.retype(d.txtCustomerNumber, "jd");  // a key left unsearched
    saveExpecting(d, "【客户编码】不能为空,请重新输入！");
    // A number typed without Enter passes the number check but leaves the name empty.
    drv.retype(d.txtCustomerNumber, "101");  // typed without Enter: no name
    saveExpecting(d, "【客户名称】不能为空,请重新输入！");
    searchPartner(d, "101");
    // Editing the number after a search clears the found name and pinyin, so the earlier partner
    // cannot be saved under another number.
    drv.retype(d.txtCustomerNumber, "102");  // one digit changed: the partner goes
    EXPECT_EQ(d.txtCustomerName.text() + d.txtPyJm.text(), "");
    searchPartner(d, "101");
    const std::pair<std::string, std::string> cases[] = {
        {" ", "【业务员】不能为空,请重新输入！"},
        {"张'三'丰", "该业务员不存在，请单击下拉框重新选择！"},
    };
    for (const auto& [man, message] : cases) {
      fill(d, "10", man);
      saveExpecting(d, message);
    }
    // After the check the combo holds the typed name with its single quotes removed.
    EXPECT_EQ(d.comMan.text(), "张三丰");
    // Only an empty amount counts as empty. Two blanks pass the number check and fail the
    // greater-than-zero check, like 0 and -5.
    for (const auto& [amount, message] :
         {std::pair{"", "【期初余额】不能为空！"}, std::pair{"abc", "【期初余额】应输入数字！"},
          std::pair{"  ", "【期初余额】应大于零！"}, std::pair{"0", "【期初余额】应大于零！"},
          std::pair{"-5", "【期初余额】应大于零！"}}) {
      fill(d, amount, "张三");
      saveExpecting(d, message);
    }
  });
  EXPECT_EQ(count("initcash"), 0);
  EXPECT_EQ(count("Log"), 0);
}

TEST_F(OpeningBalanceTest, PayablesAreModifiedAndDeletedFromTheList) {
  auto& l = list(21);
  entry(l, "NewAdd", [&](frmGetMoneyAddModi& d) {
    EXPECT_EQ(d.caption(), "应付帐款期初设置窗口");
    EXPECT_EQ(d.Label2.caption(), "供应商检索");
    searchPartner(d, "001");
    fill(d, "300", "张三");
    saveExpecting(d, "数据保存完成！", ui::vbInformation);
  });
  // Payables go to the same initcash table; the list number starts with FK instead of SK.
  EXPECT_EQ(db().scalar("select listnumber||'/'||customername from initcash"), "FK200912150001/丙厂");
  // Del with no row selected only shows the selection message.
  desk.expectMsgBox("请选择需删除的记录!", "提示", ui::vbCritical);
  drv.clickButton(l.Toolbar1, "Del");

  // Row 1, column 2 selects the only row for Modi and, later, for Del.
  drv.clickCell(l.mshResult, 1, 2);
  entry(l, "Modi", [&](frmGetMoneyAddModi& d) {
    EXPECT_EQ(d.txtCustomerNumber.text() + d.txtCustomerName.text(), "001丙厂");
    EXPECT_EQ(d.txtTotalPrice.text(), "300.00");
    // In Modi the partner number is locked, so only the amount, salesman and note can change.
    EXPECT_TRUE(d.txtCustomerNumber.locked());
    fill(d, "288.5", "李四", "对过帐");
    saveExpecting(d, "数据修改完成！", ui::vbInformation);
  });
  EXPECT_EQ(db().scalar("select listnumber||'/'||customernumber||'/'||totalprice||'/'||businessman||'/'||xnote "
                        "from initcash"),
            "FK200912150001/001/288.5/李四/对过帐");
  // The modify is logged under the payables module.
  EXPECT_EQ(db().scalar("select OperModu||'/'||OperContent from Log order by id desc limit 1"), "应付帐款期初设置/修改");
  EXPECT_EQ(column(l.mshResult, 4), Strings{"288.50"});

  drv.clickCell(l.mshResult, 1, 2);
  // The confirmation is answered Yes, so the row is deleted and a second box reports success.
  desk.expectMsgBox("确实删除客户编号为[001],名称为[丙厂]初始应收帐款吗?[Y/N]", "提示", ui::vbYesNo, ui::vbYes);
  desk.expectMsgBox("删除成功!", "提示", ui::vbInformation);
  drv.clickButton(l.Toolbar1, "Del");
  EXPECT_EQ(count("initcash"), 0);
  EXPECT_EQ(db().scalar("select OperModu||'/'||OperContent||'/'||xNote from Log order by id desc limit 1"),
            "应付帐款期初设置/删除/InitCash");
}

}  // namespace
