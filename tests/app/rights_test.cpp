// Rights on menus and toolbar, and the initialisation state on the
// initialisation items.
#include <map>
#include <vector>

#include "start_fixture.h"

namespace apptest {
namespace {

// A rights string of n "1" with "0" at the given positions.
std::string rightsWithout(std::initializer_list<int> refused, int n = 85) {
  // Positions count from 1, so position p is index p-1. For example, rightsWithout({10}) gives 85
  // characters with '0' only at index 9.
  std::string r(n, '1');
  for (int p : refused) r[p - 1] = '0';
  return r;
}

// Before any start, this registers a window for every menu command that opens one and is not
// registered yet, so clicking any item finds its window.
class RightsTest : public StartTest {
 protected:
  RightsTest() { standInForAllWindows(); }
  // Each test's operator has work number 2001 and password 111111, and logs in through the login
  // window like a person would.
  void startAs(const std::string& name, const std::string& rights) {
    addOperator("2001", name, "111111", rights);
    ASSERT_TRUE(start("2001", "111111"));
  }
  // Both tables are cleared first, so a nullopt leaves its table empty instead of keeping an
  // earlier row. The period row is always stored for 200912. withDb lets this work both before and
  // after the program opens the database.
  void setInitState(std::optional<int> initflag, std::optional<int> periodFlag) {
    withDb([&](data::DbConn& db) {
      db.exec("delete from initflag");
      db.exec("delete from TreasurerPeriod");
      if (initflag) db.exec("insert into initflag(flag) values(?)", {*initflag});
      if (periodFlag) db.exec("insert into TreasurerPeriod(treasurerperiod, flag) values('200912', ?)", {*periodFlag});
    });
  }
  bool buttonShown(const char* key) { return main().Toolbar1.button(key).visible(); }
};

// Refusing position 10 hides mnuInList and the RK button. Position 11's item and the CK button
// stay.
TEST_F(RightsTest, RefusedPurchaseReceiptHidesItsItemAndButton) {
  startAs("李四", rightsWithout({10}));
  EXPECT_FALSE(item("mnuInList").visible());
  EXPECT_TRUE(item("mnuInBack").visible());
  // Hidden although the initialisation has not begun (state 0).
  EXPECT_FALSE(buttonShown("RK"));
  EXPECT_TRUE(buttonShown("CK"));
  // RightBelowCost stays "1" because position 84 is still granted.
  EXPECT_EQ(ctx.RightBelowCost, "1");
}

// With initflag 1, period flag 0 and every position refused, the operator named 管理员 still sees
// each item the menu design shows. The four toolbar buttons go, while Calc stays.
TEST_F(RightsTest, AdministratorSeesEveryItemButTheToolbarFollowsTheString) {
  setInitState(1, 0);
  startAs("管理员", std::string(85, '0'));
  // Each item is compared with its designed hidden flag, and the streamed name identifies the
  // failing item.
  for (const auto& d : app::MainMenu()) EXPECT_EQ(item(d.name).visible(), !d.hidden) << d.name;
  EXPECT_EQ(ctx.RightBelowCost, "1");
  for (const char* key : {"RK", "CK", "KC", "JXC"}) EXPECT_FALSE(buttonShown(key)) << key;
  EXPECT_TRUE(buttonShown("Calc"));
}

// An empty string hides nothing. The short string in the next test behaves differently.
TEST_F(RightsTest, EmptyRightsHideNothing) {
  startAs("李四", "");
  for (const auto& d : app::MainMenu()) EXPECT_EQ(item(d.name).visible(), !d.hidden) << d.name;
  EXPECT_EQ(ctx.RightBelowCost, "1");
  EXPECT_TRUE(buttonShown("RK"));
}

// An 83-character string leaves positions 84 and 85 out. The items of position 85 are hidden along
// with those of the explicitly refused 77, 79, 80 and 83, while 78 and 82 stay.
TEST_F(RightsTest, NewOperatorsShortStringRefusesTheMissingPositions) {
  startAs("李四", rightsWithout({77, 79, 80, 83}, 83));
  for (const char* name : {"mnuOperManMaterial", "mnuOperManRight", "mnuOperLog", "mnuStockName", "mnuKsj",
                           "mnuModiSj", "mnuSjMx"})
    EXPECT_FALSE(item(name).visible()) << name;
  EXPECT_TRUE(item("mnuOperManPassword").visible());
  EXPECT_TRUE(item("mnuCopyData").visible());
  // "0" because the string has no character at position 84.
  EXPECT_EQ(ctx.RightBelowCost, "0");
  for (const char* key : {"RK", "CK", "KC", "JXC"}) EXPECT_TRUE(buttonShown(key)) << key;
}

// Refusing 23 and 55 hides those headings. Their submenu items, mnuClassSellDayReport and
// mnuChargesList, become unavailable even though no position governs them.
// mnuClassSellMonthReport, outside those headings, stays available.
TEST_F(RightsTest, SubmenuHeadingTakesItsItemsAlong) {
  startAs("李四", rightsWithout({23, 55, 82}));
  EXPECT_FALSE(item("mnuSellDayReport").visible());
  EXPECT_FALSE(item("mnuClassSellDayReport").available());
  EXPECT_TRUE(item("mnuClassSellMonthReport").available());
  EXPECT_FALSE(item("mnuChargesList").available());
  EXPECT_FALSE(item("mnuCopyData").visible());
  EXPECT_TRUE(item("mnuBusinessManPaymentQuery").visible());
  // Items no position governs stay.
  for (const char* name : {"mnuExit", "mnuTjSd", "mnuMove", "mnuFrugOverManager", "mnuOtherSet", "mnuAbout"})
    EXPECT_TRUE(item(name).visible()) << name;
}

// Each position hides its own items and nothing else.
TEST_F(RightsTest, EachPositionGovernsItsOwnItems) {
  // Maps each position to the items that refusing it alone hides, listed in MainMenu order because
  // the collected list is built in that order. Position 84 hides no item and drives RightBelowCost
  // instead.
  const std::map<int, std::vector<std::string>> governs = {
      {1, {"mnuUnitBasic"}}, {2, {"mnuProvider"}}, {3, {"mnuCustomer"}}, {4, {"mnuSellMan"}},
      {5, {"mnuTestMan"}}, {6, {"mnuBasic"}}, {7, {"mnuType"}}, {8, {"mnuJx"}}, {9, {"mnuMeasure"}},
      {10, {"mnuInList"}}, {11, {"mnuInBack"}}, {12, {"mnuInListModi"}}, {13, {"mnuInBackModi"}},
      {14, {"mnuBreedList"}}, {15, {"mnuProviderInList"}}, {16, {"mnuProviderInAccount"}},
      {17, {"mnuBreedInAccount"}}, {18, {"mnuClassInAccount"}}, {19, {"mnuFrugSellList"}},
      {20, {"mnuSellBackList"}}, {21, {"mnuFrugSellListModi"}}, {22, {"mnuSellBackListModi"}},
      {23, {"mnuSellDayReport"}}, {24, {"mnuSellMonthReport"}}, {25, {"mnuSellYearReport"}},
      {26, {"mnuSellManSellList"}}, {27, {"mnuCustomerSellList"}}, {28, {"mnuBreedSellList"}},
      {29, {"mnuSellManSellAcount"}}, {30, {"mnuCustomerSellAcount"}}, {31, {"mnuClassSellAcount"}},
      {32, {"mnuBreedSellAcount"}}, {33, {"mnuPresentTable", "mnuPresentListQuery", "mnuPresentList"}},
      {34, {"mnuFrugLossManager"}}, {35, {"mnuFrugLossListQuery"}}, {36, {"mnuFrugStoreQuery"}},
      {37, {"mnuFrugStoreListQuery"}}, {38, {"mnuFrugInOutStoreReport"}}, {39, {"mnuFrugStoreLowAlarm"}},
      {40, {"mnuFrugStoreHighAlarm"}}, {41, {"mnuFrugInCheckManager"}}, {42, {"mnuFrugInCheckRecord"}},
      {43, {"mnuInBackCheckRecord"}}, {44, {"mnuSellOutCheckRecord"}}, {45, {"mnuSellBackInCheckRecord"}},
      {46, {"mnuFrugProtectManager"}}, {47, {"mnuFrugProtectList"}}, {48, {"mnuFrugPriceAdjustList"}},
      {49, {"mnuFrugPriceAdjustListQuery"}}, {50, {"mnuFrugPriceQuery"}}, {51, {"mnuSellReturnMoneyList"}},
      {52, {"mnuProcurementPayment"}}, {53, {"mnuReturnMoneyListQuery"}}, {54, {"mnuPaymentListQuery"}},
      {55, {"mnuChargesManager"}}, {56, {"mnuResumeMoneyQuery"}}, {57, {"mnuSellManResumeMoneyQuery"}},
      {58, {"mnuPaymentQuery"}}, {59, {"mnuState"}}, {60, {"mnuOverCarrying"}}, {61, {"mnuFrugBatchQuery"}},
      {62, {"mnuPromoteFrugList"}}, {63, {"mnuExpiratoinList"}}, {64, {"mnuFirstFactory"}},
      {65, {"mnuFirstBreed"}}, {66, {"mnuFrugProcureStats"}}, {67, {"mnuFrugSellStats"}},
      {68, {"mnuBreedSellSort"}}, {69, {"mnuCustomerSellSort"}}, {70, {"mnuSellManSellSort"}},
      {71, {"mnuDataInit"}}, {72, {"mnuAccountPeriod"}}, {73, {"mnuFrugInitStore"}}, {74, {"mnuReturnMoney"}},
      {75, {"mnuPayMoney"}}, {76, {"mnuEndDataInit"}}, {77, {"mnuOperManMaterial"}},
      {78, {"mnuOperManPassword"}}, {79, {"mnuOperManRight"}}, {80, {"mnuOperLog"}},
      {81, {"mnuBusinessManPaymentQuery"}}, {82, {"mnuCopyData"}}, {83, {"mnuStockName"}}, {84, {}},
      {85, {"mnuKsj", "mnuModiSj", "mnuSjMx"}},
  };
  // The login happens once with everything granted. Each pass afterwards swaps OperRight and
  // reapplies it directly.
  startAs("李四", std::string(85, '1'));
  for (const auto& [pos, items] : governs) {
    SCOPED_TRACE(pos);
    // Every item is reset to its designed visibility, so an item hidden in the previous pass is
    // not counted against this position.
    for (const auto& d : app::MainMenu()) item(d.name).setVisible(!d.hidden);
    ctx.OperRight = rightsWithout({pos});
    app::ApplyRights(main());
    // Only items the design shows and that are now hidden are collected. Items hidden by design
    // can never be blamed on a position.
    std::vector<std::string> hidden;
    for (const auto& d : app::MainMenu())
      if (!d.hidden && !item(d.name).visible()) hidden.push_back(d.name);
    EXPECT_EQ(hidden, items);
    // Position 84 is the only one that turns RightBelowCost to "0".
    EXPECT_EQ(ctx.RightBelowCost, pos == 84 ? "0" : "1");
  }
}

// Stores initflag and the period flag, where nullopt means no row. Then gives the expected enabled
// state of mnuAccountPeriod, of the three initial-entry items and of mnuEndDataInit.
struct InitCase {
  std::optional<int> initflag, period;
  bool accountPeriod, otherThree, endInit;
};

TEST_F(RightsTest, InitialisationStateEnablesItsItems) {
  // Nothing is enabled unless initflag is 1 or 2. The account period item is on only while the
  // period flag is not 1. End of initialisation is on only at initflag 1. For example, {2, 1}
  // gives the account period off, the other three on and end off.
  const InitCase cases[] = {
      {std::nullopt, std::nullopt, false, false, false},
      {0, 1, false, false, false},
      {1, 0, true, true, true},
      {1, 1, false, true, true},
      {1, std::nullopt, true, true, true},
      {2, 0, true, true, false},
      {2, 1, false, true, false},
      {2, std::nullopt, true, true, false},
  };
  ASSERT_TRUE(start());
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "initflag " << c.initflag.value_or(-1) << " period "
                                      << c.period.value_or(-1));
    // Every item is enabled first, so each case shows only what ApplyInitState turns off.
    // mnuDataInit stays on in every case.
    for (const auto& d : app::MainMenu()) main().enableItem(d.name, true);  // as designed
    setInitState(c.initflag, c.period);
    app::ApplyInitState(ctx);
    EXPECT_EQ(item("mnuAccountPeriod").enabled(), c.accountPeriod);
    for (const char* name : {"mnuFrugInitStore", "mnuReturnMoney", "mnuPayMoney"})
      EXPECT_EQ(item(name).enabled(), c.otherThree) << name;
    EXPECT_EQ(item("mnuEndDataInit").enabled(), c.endInit);
    EXPECT_TRUE(item("mnuDataInit").enabled());
  }
  // The last case stored one row, and the table still holds exactly one, so applying the state
  // adds no row when one is already present.
  EXPECT_EQ(ctx.db().scalar("select count(*) from initflag"), "1");
}

// The start inserts flag 0 into an empty initflag table, so mnuEndDataInit is disabled just as for
// initflag 0.
TEST_F(RightsTest, EmptyInitFlagTableGetsItsRowAtStart) {
  setInitState(std::nullopt, std::nullopt);
  ASSERT_TRUE(start());
  EXPECT_EQ(ctx.db().scalar("select flag from initflag"), "0");
  EXPECT_FALSE(item("mnuEndDataInit").enabled());
}

// RightGranted is true only for '1' at the 1-based position, and RightRefused only for '0'. A
// position past the end, or holding any other character, is neither. For example, with "101",
// position 2 is refused and position 4 is neither.
TEST(RightsString, PositionsBeyondTheEndAreNeitherGrantedNorRefused) {
  EXPECT_TRUE(app::RightGranted("101", 3));
  EXPECT_FALSE(app::RightGranted("101", 2));
  EXPECT_FALSE(app::RightGranted("101", 4));
  EXPECT_FALSE(app::RightGranted("1x1", 2));
  EXPECT_TRUE(app::RightRefused("101", 2));
  EXPECT_FALSE(app::RightRefused("101", 4));
  EXPECT_FALSE(app::RightRefused("1x1", 2));
}

}  // namespace
}  // namespace apptest
