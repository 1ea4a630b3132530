// The partner lookup: its list, Enter/Esc, the refusals and the hand-back
// into each caller the shared and bound copies serve.
#include "app/listmode.h"
#include "lookup/frmProviderQueryWindow.h"

#include "lookup_fixture.h"

namespace lookuptest {
namespace {

using lookup::frmProviderQueryWindow;

// Seeds three suppliers and two customers so that each search key in the tests below picks a known
// subset. The prefix 01 matches 0101 and 0102 but not 0201. The pinyin yy matches the first two
// suppliers. Only 王五医药 contains 医药.
class PartnerTest : public LookupTest {
 protected:
  PartnerTest() {
    supplier("0101", "zsyy", "张三药业");
    supplier("0201", "lsyy", "李四药业");
    supplier("0102", "ww", "王五医药");
    // Only customer 101 is given a price level and an invoice choice, so the hand-back cases can
    // expect 预售价三 and 不开票 to reach the full callers.
    customer("101", "zs", "张三诊所", "预售价三", "不开票");
    customer("102", "ls", "李四药房");
  }
};

// Sale mode lists customers, and an empty key lists both rows. The five widths hide column 0 and
// the priceselect column. Row 1, column 1 starts selected, so Enter alone would choose the first
// customer.
TEST_F(PartnerTest, EmptyKeyListsEveryCustomerWithTheColumnsAndWidths) {
  ctx.ListMode = app::listmode::kSale;
  caller("frmStoreUpListAdd", "");
  pick("frmProviderQueryWindow", [&](ui::Form& f) {
    EXPECT_EQ(f.caption(), "客户查询窗口");
    auto& g = grid(f);
    EXPECT_EQ(headings(g), (Strings{"", "客户编号", "拼音简码", "客户名称", "priceselect", "makebill", "id"}));
    EXPECT_EQ(widths(g, 5), (std::vector<int>{0, 1000, 1500, 2700, 0}));
    EXPECT_EQ(column(g, 1), (Strings{"101", "102"}));
    EXPECT_EQ(g.row(), 1);
    EXPECT_EQ(g.col(), 1);
    // Escape hands nothing back and unloads the window, which the next check confirms.
    drv.press(g, ui::Key::Escape);
  });
  EXPECT_FALSE(ctx.forms().isLoaded("frmProviderQueryWindow"));
}

// Purchase return lists suppliers. The numeric key 01 matches number prefixes only, so 0201 is
// left out. 医药 is not numeric and no pinyin holds it, so the name search finds just 王五医药; 张三药业
// holds 药业, not 医药.
TEST_F(PartnerTest, NumberKeyListsPrefixesAndLetterKeyFallsBackToNames) {
  ctx.ListMode = app::listmode::kPurchaseReturn;
  caller("frmStoreUpListAdd", "01");
  pick("frmProviderQueryWindow", [&](ui::Form& f) {
    EXPECT_EQ(f.caption(), "供应商查询窗口");
    EXPECT_EQ(headings(grid(f))[1], "供应商编号");
    EXPECT_EQ(column(grid(f), 1), (Strings{"0101", "0102"}));
    drv.click(button(f, "Command2"));
  });
  caller("frmStoreUpListAdd", "医药");
  pick("frmProviderQueryWindow", [&](ui::Form& f) {
    EXPECT_EQ(column(grid(f), 3), (Strings{"王五医药"}));
    drv.click(button(f, "Command2"));
  });
}

// The help box is expected before the window shows, because an empty result raises it on opening.
// A numeric key that finds nothing keeps the window open, and OK on its empty list is refused with
// 请选择客户！. A letter key with no match unloads the window before the modal run, so no pick callback
// is set for it.
TEST_F(PartnerTest, NothingFoundStaysOpenForNumbersAndClosesForNames) {
  ctx.ListMode = app::listmode::kOpeningReceivable;
  caller("frmGetMoneyAddModi", "9");
  desk.expectMsgBox("客户检索帮助", "客户信息检索", ui::vbInformation);
  pick("frmProviderQueryWindow", [&](ui::Form& f) {
    EXPECT_TRUE(f.loaded());
    desk.expectMsgBox("请选择客户！", "客户信息检索", ui::vbInformation);
    drv.click(button(f, "Command1"));  // empty list: nothing handed back
    EXPECT_EQ(caller("frmGetMoneyAddModi", "9").txtCustomerNumber.text(), "");
    drv.click(button(f, "Command2"));
  });
  ctx.ListMode = app::listmode::kOpeningPayable;
  caller("frmGetMoneyAddModi", "qq");
  desk.expectMsgBox("供应商检索帮助", "供应商信息检索", ui::vbInformation);
  // The window closes itself: no modal run to act in.
  ctx.forms().instance("frmProviderQueryWindow").show(ui::Modal);
  EXPECT_FALSE(ctx.forms().isLoaded("frmProviderQueryWindow"));
}

// Row 0 is the heading row. OK there raises the refusal and leaves the window loaded. The caller's
// old provider text and its call log stay untouched.
TEST_F(PartnerTest, OkOnTheHeadingRowIsRefusedAndChangesNothing) {
  ctx.ListMode = app::listmode::kPurchase;
  auto& doc = caller("frmStoreUpListAdd", "");
  doc.txtProvider.setText("old");
  pick("frmProviderQueryWindow", [&](ui::Form& f) {
    grid(f).setRow(0);
    desk.expectMsgBox("请选择供应商！", "供应商信息检索", ui::vbInformation);
    drv.click(button(f, "Command1"));
    EXPECT_TRUE(f.loaded());
    drv.click(button(f, "Command2"));
  });
  EXPECT_EQ(doc.txtProvider.text(), "old");
  EXPECT_TRUE(doc.calls.empty());
}

// Which boxes each caller receives, for the customer 101 or supplier 0102
// chosen by Enter on its row.
TEST_F(PartnerTest, ChoiceIsHandedToTheCallerOfEachListMode) {
  // Each row pairs a window copy and a list mode with the caller it hands back to. customers picks
  // which seeded partner is keyed and expected. By this table, frmCustomerQueryWindow in mode 4
  // hands back supplier 0102, while frmProviderScanWindow in mode 1 hands back customer 101 with
  // the full set.
  const struct {
    const char* window;
    int listMode;
    const char* caller;
    bool customers;
    bool full;  // price level, invoice choice and TjCash too
  } cases[] = {
      {"frmProviderQueryWindow", 0, "frmStoreUpListAdd", false, false},
      {"frmProviderQueryWindow", 2, "frmStoreUpListAdd", false, false},
      {"frmProviderQueryWindow", 3, "frmStoreUpListAdd", false, false},
      {"frmProviderQueryWindow", 5, "frmStoreUpListAdd", true, false},
      {"frmProviderQueryWindow", 4, "frmStoreUpListAdd", true, true},
      {"frmProviderQueryWindow", 6, "frmStoreUpListAdd", true, true},
      {"frmProviderQueryWindow", 60, "frmStoreUpListAdd", true, true},
      {"frmProviderQueryWindow", 61, "frmStoreUpListAdd", true, true},
      {"frmCustomerQueryWindow", 4, "frmStoreUpListIn", false, false},
      {"frmProviderScanWindow", 1, "frmStoreUpListOut", true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.window) + " " + std::to_string(c.listMode));
    ctx.ListMode = c.listMode;
    // Keying the partner's own number narrows the list to one row, so Enter cannot choose any
    // other partner.
    auto& doc = caller(c.caller, c.customers ? "101" : "0102");
    // The boxes and the call log are cleared so that values left by an earlier case cannot pass
    // for this case's hand-back.
    doc.txtProvider.setText("");
    doc.comPrice.setText("");
    doc.comMakeBill.setText("");
    doc.calls.clear();
    pick(c.window, [&](ui::Form& f) {
      EXPECT_EQ(column(grid(f), 1).size(), 1u);
      // Enter on the grid is the choice; the window unloads afterwards.
      drv.press(grid(f), ui::Key::Enter);
    });
    EXPECT_FALSE(ctx.forms().isLoaded(c.window));
    EXPECT_EQ(doc.txtProvider.text(), c.customers ? "101" : "0102");
    EXPECT_EQ(doc.txtProviderName.text(), c.customers ? "张三诊所" : "王五医药");
    EXPECT_EQ(doc.comPrice.text(), c.full ? "预售价三" : "");
    EXPECT_EQ(doc.comMakeBill.text(), c.full ? "不开票" : "");
    // Full callers also record one TjCash call carrying the customer's name; the other callers
    // record none.
    EXPECT_EQ(doc.calls, c.full ? Strings{"TjCash:张三诊所"} : Strings{});
  }
}

// With an empty key, suppliers list in seeding order, so clicking row 2 selects 0201. OK then
// fills the entry's number, pinyin and name boxes.
TEST_F(PartnerTest, OpeningBalancesGetNumberPinyinAndName) {
  ctx.ListMode = app::listmode::kOpeningPayable;
  auto& entry = caller("frmGetMoneyAddModi", "");
  pick("frmProviderQueryWindow", [&](ui::Form& f) {
    drv.clickCell(grid(f), 2, 1);
    drv.click(button(f, "Command1"));
  });
  EXPECT_EQ(entry.txtCustomerNumber.text(), "0201");
  EXPECT_EQ(entry.txtPyJm.text(), "lsyy");
  EXPECT_EQ(entry.txtCustomerName.text(), "李四药业");
}

// ls matches only customer 102 by pinyin. Picture2 acts as OK here. The write-off caller receives
// a single ProcResult call whose text holds the row as name=value pairs separated by |, and its
// provider box stays empty.
TEST_F(PartnerTest, WriteOffGetsThePartnersWholeRow) {
  ctx.ListMode = app::listmode::kSalesWriteOff;
  auto& doc = caller("frmReturnMoneyList", "ls");
  pick("frmProviderQueryWindow", [&](ui::Form& f) { drv.click(*f.control("Picture2")); });
  ASSERT_EQ(doc.calls.size(), 1u);
  EXPECT_NE(doc.calls[0].find("ProcResult:id="), std::string::npos);
  EXPECT_NE(doc.calls[0].find("providernumber=102|"), std::string::npos);
  EXPECT_NE(doc.calls[0].find("makebill=开票|"), std::string::npos);
  EXPECT_EQ(doc.txtProvider.text(), "");
}

// No caller windows registered: the window lists all and a choice closes it.
class BarePartnerTest : public testsupport::AppTest {
 protected:
  // Only the lookup windows are registered, and none of the LookupTest seeding runs.
  BarePartnerTest() { lookup::RegisterWindows(ctx.forms()); }
};

TEST_F(BarePartnerTest, ChoiceForAnUnregisteredCallerOnlyCloses) {
  // Written straight into the table, because this fixture has no seeding helpers.
  db().exec("insert into customer (providernumber,pyjm,providername) values ('101','zs','张三诊所')");
  ctx.ListMode = app::listmode::kSalesWriteOff;
  // The callback runs when the window is shown modally. Enter on customer 101 has no registered
  // caller to receive it, so the window just closes.
  desk.onModal("frmProviderQueryWindow", [&](ui::Form& f) {
    auto& g = *dynamic_cast<ui::FlexGrid*>(f.control("mshResult"));
    EXPECT_EQ(g.textMatrix(1, 1), "101");
    drv.press(g, ui::Key::Enter);
  });
  ctx.forms().instance("frmProviderQueryWindow").show(ui::Modal);
  EXPECT_FALSE(ctx.forms().isLoaded("frmProviderQueryWindow"));
}

}  // namespace
}  // namespace lookuptest
