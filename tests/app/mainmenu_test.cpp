// The main window's menus and toolbar: what each item opens, how, and who may.
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "app/brand.h"
#include "app/frmAbout.h"
#include "app/frmGlyMM.h"
#include "app/frmHelp.h"
#include "app/pictures.h"
#include "start_fixture.h"
#include "ui/input.h"

namespace apptest {
namespace {

using app::AppContext;

class MenuTest : public StartTest {
 protected:
  StandIn& standIn(const char* name) { return ctx.forms().instance<StandIn>(name); }
  // The stand-in shown modally is hidden by its handler, so it stays loaded.
  void expectModal(const char* name, std::function<void(StandIn&)> check = nullptr) {
    // The handler checks the window was shown modally, runs the test's own check, then hides it.
    desk.onModal<StandIn>(name, [check](StandIn& f) {
      EXPECT_TRUE(f.isModal());
      if (check) check(f);
      f.hide();
    });
  }
  void setModeValues(int v) {
    // Filling every mode value with the same marker, such as 99, shows afterwards which values an
    // item changed.
    ctx.ListMode = ctx.DetailKind = ctx.StatsKind = ctx.FrugScanFrom = ctx.StoreScanFrom = v;
    ctx.AlarmKind = ctx.CheckKind = ctx.LossOrOver = ctx.ReceiptMode = v;
  }
  void answerPrompt(const std::string& typed) {
    // The prompt handler types the text and clicks Command1 (OK), or Command2 when the text is
    // "<cancel>".
    desk.onModal<app::frmGlyMM>("frmGlyMM", [this, typed](app::frmGlyMM& g) {
      drv.type(g.Text1, typed);
      drv.click(typed == "<cancel>" ? g.Command2 : g.Command1);
    });
  }
};

// The table is in design order: entry k has command identifier k+1. Names must be unique. There
// are exactly ten top-level menus, in the order listed, and 26 separators whose caption is "-".
TEST(MainMenuTable, KeepsTheDesignOrderAndNames) {
  auto menu = app::MainMenu();
  EXPECT_STREQ(menu[1].name, "mnuUnitBasic");  // command identifier 2
  EXPECT_STREQ(menu[17].name, "mnuInList");    // command identifier 18
  std::vector<std::string> tops;
  std::set<std::string> names;
  int separators = 0;
  for (const auto& d : menu) {
    EXPECT_TRUE(names.insert(d.name).second) << d.name;
    if (!d.parent) tops.push_back(d.caption);
    if (std::string(d.caption) == "-") ++separators;
  }
  EXPECT_EQ(tops, (std::vector<std::string>{"基本资料", "采购管理", "销售管理", "调拨管理", "仓库管理", "财务管理",
                                            "质量管理", "决策支持", "系统设置", "系统服务"}));
  EXPECT_EQ(separators, 26);
}

TEST(MainMenuTable, SeparatorsFollowTheirItems) {
  const std::pair<const char*, const char*> after[] = {
      {"mnuStockName", "Line2"},          {"mnuCustomer", "Line4"},          {"mnuTestMan", "Line5"},
      {"mnuBasic", "Line6"},              {"mnuInBack", "Line7"},            {"mnuInBackModi", "Line8"},
      {"mnuProviderInList", "Line9"},     {"mnuSellBackList", "Line10"},     {"mnuSellBackListModi", "Line11"},
      {"mnuOperManSellYearReport", "Line12"}, {"mnuBreedSellList", "Line13"}, {"mnuBreedSellAcount", "Line14"},
      {"mnuFrugLossListQuery", "Line15"}, {"mnuFrugInOutStoreReport", "Line16"},
      {"mnuFrugStoreHighAlarm", "Line17"}, {"mnuInBackCheckRecord", "Line18"},
      {"mnuSellBackInCheckRecord", "Line19"}, {"mnuFrugPriceQuery", "Line20"}, {"mnuPaymentListQuery", "Line21"},
      {"mnuSellManChargesStats", "Line22"}, {"mnuBusinessManPaymentQuery", "Line23"},
      {"mnuOverCarrying", "Line99"},      {"mnuExpiratoinList", "Line24"},   {"mnuFrugSellStats", "Line25"},
      {"mnuEndDataInit", "Line1"},        {"mnuOperManRight", "Line26"},
  };
  auto menu = app::MainMenu();
  for (const auto& [item, line] : after) {
    const app::MenuDef* sep = app::FindMenuDef(line);
    ASSERT_TRUE(sep) << line;
    EXPECT_STREQ(sep->caption, "-");
    // k is the separator's index in the table, and the entry just before it must be the named
    // item.
    const auto k = static_cast<std::size_t>(sep - menu.data());
    ASSERT_GT(k, 0u);
    EXPECT_STREQ(menu[k - 1].name, item) << line;
    // A separator after a submenu's last item stands in the menu above the submenu.
    const app::MenuDef* holder = app::FindMenuDef(menu[k - 1].parent);
    // If the preceding item's parent has a parent of its own, the separator belongs to that
    // grandparent; otherwise it belongs to the preceding item's parent.
    EXPECT_STREQ(sep->parent, holder->parent ? holder->parent : holder->name) << line;
  }
}

// An item is visible unless it is marked hidden. It is enabled only if it is not hidden and either
// opens no window or its window is registered. A disabled item's click returns false, and toolbar
// buttons follow the same rule.
TEST_F(MenuTest, ItemsWithoutTheirWindowStayVisibleButDisabled) {
  ASSERT_TRUE(start());
  for (const auto& d : app::MainMenu()) {
    auto& m = item(d.name);
    EXPECT_EQ(m.visible(), !d.hidden) << d.name;
    bool opensOwnWindow = !d.cmd.window || ctx.forms().has(d.cmd.window);
    EXPECT_EQ(m.enabled(), !d.hidden && opensOwnWindow) << d.name;
  }
  EXPECT_FALSE(ui::input::clickMenu(item("mnuInList")));
  EXPECT_TRUE(item("mnuAbout").enabled());
  EXPECT_FALSE(main().Toolbar1.button("RK").enabled());
  EXPECT_TRUE(main().Toolbar1.button("Calc").enabled());
}

TEST_F(MenuTest, ItemsCarryTheirPictures) {
  ASSERT_TRUE(start());
  // Pictures come from MenuPicture by index, and mnuExit and mnuMove have none.
  EXPECT_EQ(item("mnuInList").picture(), app::MenuPicture(1));
  EXPECT_EQ(item("mnuOnLineBuy").picture(), app::MenuPicture(51));
  EXPECT_EQ(item("mnuHelp").picture(), app::MenuPicture(49));
  EXPECT_EQ(item("mnuExit").picture(), "");
  EXPECT_EQ(item("mnuMove").picture(), "");
  // The toolbar holds 11 buttons; button 7 is keyed JXC and button 9 shows Calc1.
  EXPECT_EQ(main().Toolbar1.count(), 11);
  EXPECT_EQ(main().Toolbar1.button(7).key(), "JXC");
  EXPECT_EQ(main().Toolbar1.button(9).image(), "Calc1");
}

// A menu item to click, the window it should show, and a check of the context afterwards.
struct Opening {
  const char* item;
  const char* window;
  std::function<void(const AppContext&)> expect;
};

TEST_F(MenuTest, ItemsSetTheirModeValuesBeforeTheyShowTheirWindow) {
  standInForAllWindows();
  ASSERT_TRUE(start());
  const Opening cases[] = {
      {"mnuInBack", "frmStoreUpListAdd", [](auto& c) { EXPECT_EQ(c.ListMode, 1); EXPECT_EQ(c.StoreScanFrom, 0); }},
      {"mnuInListModi", "frmStoreUpListModify",
       [](auto& c) { EXPECT_EQ(c.ListMode, 2); EXPECT_EQ(c.StoreScanFrom, 99); }},
      {"mnuFrugSellListModi", "frmStoreUpListModify",
       [](auto& c) { EXPECT_EQ(c.ListMode, 6); EXPECT_EQ(c.StoreScanFrom, 0); }},
      {"mnuClassSellMonthReport", "frmSellStats", [](auto& c) { EXPECT_EQ(c.StatsKind, 10); }},
      {"mnuTjSd", "frmTjSdScan", [](auto& c) { EXPECT_EQ(c.StatsKind, 16); }},
      {"mnuSingleMove", "frmSingleFrugStockUp", [](auto& c) { EXPECT_EQ(c.DetailKind, 5); }},
      {"mnuFrugOverManager", "frmFrugLoss",
       [](auto& c) { EXPECT_EQ(c.StoreScanFrom, 1); EXPECT_EQ(c.LossOrOver, 1); }},
      {"mnuFrugStoreHighAlarm", "frmFrugStockLowAlarm", [](auto& c) { EXPECT_EQ(c.AlarmKind, 1); }},
      {"mnuSellBackInCheckRecord", "frmFrugStockUpCheck", [](auto& c) { EXPECT_EQ(c.CheckKind, 4); }},
      {"mnuModiSj", "frmModiSj", [](auto& c) { EXPECT_EQ(c.ReceiptMode, 2); }},
      {"mnuPresentTable", "frmZpTj", [](auto& c) { EXPECT_EQ(c.StoreScanFrom, 3); EXPECT_EQ(c.ListMode, 51); }},
      {"mnuPaymentListQuery", "frmFeeList", [](auto& c) { EXPECT_EQ(c.ListMode, 34); }},
      {"mnuChargesList", "frmChargeListAdd", [](auto& c) { EXPECT_EQ(c.ListMode, 35); }},
      {"mnuPayMoney", "frmGetMoneySet", [](auto& c) { EXPECT_EQ(c.ListMode, 21); }},
  };
  // The items are clicked with the init flag set to 1 and applied to the context.
  withDb([](data::DbConn& db) { db.exec("update initflag set flag = 1"); });
  app::ApplyInitState(ctx);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    setModeValues(99);
    // Unloading the window first makes each click load it afresh, so listModeAtLoad reflects this
    // click.
    ctx.forms().unload(c.window);
    bool shown = false;
    expectModal(c.window, [&](StandIn& f) {
      shown = true;
      // Since every value was 99 before the click, a match here shows the item set ListMode before
      // the window loaded.
      EXPECT_EQ(f.listModeAtLoad, ctx.ListMode);  // set before the window loaded
    });
    drv.clickMenu(item(c.item));
    EXPECT_TRUE(shown);
    c.expect(ctx);
  }
}

TEST_F(MenuTest, ModelessItemsAreOwnedAndComeBackUnchanged) {
  standInForAllWindows();
  ASSERT_TRUE(start());
  // The first click shows frmStoreUpListIn modelessly, owned by the main window.
  drv.clickMenu(item("mnuInList"));
  auto& doc = standIn("frmStoreUpListIn");
  EXPECT_TRUE(doc.visible());
  EXPECT_FALSE(doc.isModal());
  EXPECT_EQ(doc.owner(), &main());
  // The RK button and a second menu click reach the same window: loads stays at 1 and the window
  // becomes active.
  drv.clickButton(main().Toolbar1, "RK");
  drv.clickMenu(item("mnuInList"));
  EXPECT_EQ(doc.loads, 1);
  EXPECT_TRUE(doc.isActive());
}

TEST_F(MenuTest, FreshStartsUnloadTheDocumentWindowsWithoutTheirQuestion) {
  standInForAllWindows();
  ASSERT_TRUE(start());
  auto& add = standIn("frmStoreUpListAdd");
  auto& modify = standIn("frmStoreUpListModify");
  ctx.forms().get("frmStoreUpListAdd");
  ctx.forms().get("frmStoreUpListModify");
  // ModifyFlag set to 1 marks the add window as holding changes.
  add.ModifyFlag = 1;

  expectModal("frmStoreUpListModify");
  // This item unloads the add window with no message box expected, leaving ModifyFlag at 0, then
  // shows the modify window with ListMode 50.
  drv.clickMenu(item("mnuPresentListQuery"));  // fresh without the list
  EXPECT_EQ(add.ModifyFlag, 0);
  EXPECT_FALSE(add.loaded());
  EXPECT_EQ(modify.loads, 1);
  EXPECT_EQ(ctx.ListMode, 50);

  expectModal("frmStoreUpListModify");
  drv.clickMenu(item("mnuInBackModi"));  // fresh with the list
  EXPECT_EQ(modify.loads, 2);

  auto& stats = standIn("frmSellStats");
  expectModal("frmSellStats");
  drv.clickMenu(item("mnuCustomerSellSort"));
  expectModal("frmSellStats");
  drv.clickMenu(item("mnuSellManSellSort"));
  EXPECT_EQ(stats.loads, 1);
  expectModal("frmSellStats");
  // The customer and seller sorts reuse the loaded frmSellStats. The breed sort reloads it and
  // leaves StatsKind at 4.
  drv.clickMenu(item("mnuBreedSellSort"));  // the only one that starts it afresh
  EXPECT_EQ(stats.loads, 2);
  EXPECT_EQ(ctx.StatsKind, 4);
}

TEST_F(MenuTest, NonAdministratorIsRefusedTheGuardedItems) {
  standInForAllWindows();
  // This operator holds all 85 rights and is still refused, so the check here is for the
  // administrator itself, not for the rights string.
  addOperator("2001", "李四", "111111", std::string(85, '1'));
  withDb([](data::DbConn& db) {
    db.exec("insert into initflag(flag) values(1)");
    db.exec("insert into TreasurerPeriod(treasurerperiod, flag) values('200912', 0)");
  });
  ASSERT_TRUE(start("2001", "111111"));
  const char* guarded[] = {"mnuMove",          "mnuMoveScanModi",    "mnuDataInit",     "mnuEndDataInit",
                           "mnuAccountPeriod", "mnuFrugInitStore",   "mnuOperManMaterial", "mnuOperManRight",
                           "mnuOtherSet",      "mnuDataRepair"};
  setModeValues(99);
  for (auto* name : guarded) {
    SCOPED_TRACE(name);
    desk.expectMsgBox("很抱歉,只有管理员有此权限！", "提示", ui::vbCritical);
    // The items are enabled, so the click returns true. No pending message box means the refusal
    // was shown.
    EXPECT_TRUE(drv.clickMenu(item(name)));
    EXPECT_EQ(desk.pendingMsgBoxes(), 0);
  }
  // A refused item changes no mode value and opens no window.
  EXPECT_EQ(ctx.ListMode, 99);
  EXPECT_EQ(ctx.FrugScanFrom, 99);
  for (const auto* w : {"frmStoreUpListAdd", "frmInitData", "frmOperManSet", "frmOtherSet"})
    EXPECT_FALSE(ctx.forms().isLoaded(w)) << w;
  // Items without a guard open for anyone.
  expectModal("frmGetMoneySet");
  drv.clickMenu(item("mnuReturnMoney"));
  // mnuReturnMoney sets ListMode 20 before showing frmGetMoneySet.
  EXPECT_EQ(ctx.ListMode, 20);
}

TEST_F(MenuTest, AdministratorPasswordIsCheckedAgainstTheStoredHash) {
  standInForAllWindows();
  ASSERT_TRUE(start());
  auto& add = standIn("frmStoreUpListAdd");
  ctx.forms().get("frmStoreUpListAdd");
  setModeValues(99);

  // A wrong password shows a message naming the operation and changes no mode value. The add
  // window that was already loaded stays loaded.
  answerPrompt("000000");
  desk.expectMsgBox("管理员密码错误,不能进行商品调拨！！！", "提示", ui::vbInformation);
  drv.clickMenu(item("mnuMove"));
  EXPECT_EQ(ctx.ListMode, 99);
  EXPECT_EQ(ctx.StoreScanFrom, 99);
  EXPECT_TRUE(add.loaded());

  answerPrompt("000000");
  desk.expectMsgBox("管理员密码错误,不能进行数据初始化！！！", "提示", ui::vbInformation);
  drv.clickMenu(item("mnuDataInit"));
  EXPECT_FALSE(ctx.forms().isLoaded("frmInitData"));

  // Cancelling the prompt, or typing only blanks, gives no message and changes nothing.
  answerPrompt("<cancel>");
  drv.clickMenu(item("mnuMoveScanModi"));
  answerPrompt("   ");  // blanks read as a cancel
  drv.clickMenu(item("mnuMove"));
  EXPECT_EQ(ctx.ListMode, 99);

  // Blanks around the password are ignored. mnuMove then sets ListMode and StoreScanFrom to 60 and
  // loads the add window afresh, so loads reaches 2.
  answerPrompt(" 407253 ");
  expectModal("frmStoreUpListAdd");
  drv.clickMenu(item("mnuMove"));
  EXPECT_EQ(ctx.ListMode, 60);
  EXPECT_EQ(ctx.StoreScanFrom, 60);
  EXPECT_EQ(add.loads, 2);

  answerPrompt("407253");
  drv.clickMenu(item("mnuDataInit"));
  // mnuDataInit opens frmInitData visible and owned by the main window.
  EXPECT_TRUE(standIn("frmInitData").visible());
  EXPECT_EQ(standIn("frmInitData").owner(), &main());
}

}  // namespace
}  // namespace apptest
