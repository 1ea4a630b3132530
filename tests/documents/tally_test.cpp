// The customer sales tally list: untallied sales, carried balance and
// threshold per customer, due customers in red, the search and the due list,
// and the double-click into the gift document, after which the list is built
// again.
#include "document_fixture.h"
#include "documents/frmZpListAdd.h"
#include "documents/frmZpTj.h"

namespace doctest {
namespace {

using documents::frmZpListAdd;
using documents::frmZpTj;

class TallyTest : public DocumentTest {
 protected:
  // Each customer's tally rests on these rows: customer 103 carries 100 and is due at 300, and 101
  // has one untallied sale.
  TallyTest() {
    ledger("RK200912010001", "1001", "B1", "20", "240", "001");
    customer("103", "lkh", "老客户", "预售价一", "开票", "100", "300");
    // The two lines of one sale share the amount -300, which counts once per document; less the 50
    // returned below, that leaves 103 with 250 untallied.
    ledger("XS200912010001", "1001", "B1", "-2", "-200", "103", "2009年12月", "-300");
    ledger("XS200912010001", "1001", "B1", "-1", "-100", "103", "2009年12月", "-300");
    ledger("XT200912020001", "1001", "B1", "1", "50", "103", "2009年12月", "50");
    ledger("XS200911010001", "1001", "B1", "-1", "-90.5", "101", "2009年11月", "-90.5");
    // Copies each customer's pinyin code into its ledger rows so that the search by code finds
    // them.
    db().exec("update instore set providerpyjm=(select pyjm from customer c where c.providernumber=instore.providernumber)");
  }
  frmZpTj& list() {
    auto& l = ctx.forms().instance<frmZpTj>("frmZpTj");
    if (!l.loaded()) l.show(ui::Modeless);
    return l;
  }
  static Strings row(const frmZpTj& l, int r) {
    Strings out;
    for (int c = 0; c <= 7; ++c) out.push_back(l.mshResult.textMatrix(r, c));
    return out;
  }
  static bool red(const frmZpTj& l, int r) { return l.mshResult.cellForeColorAt(r, 2) == ui::rgb(0xFF, 0, 0); }
};

TEST_F(TallyTest, EveryCustomerIsListedWithItsTallyAndTheDueOnesInRed) {
  auto& l = list();
  // The heading row plus three customers.
  ASSERT_EQ(l.mshResult.rows(), 4);
  EXPECT_EQ(row(l, 1), (Strings{"1", "101", "中心药店", "90.50", "0.00", "90.50", "1000.00", ""}));
  EXPECT_EQ(row(l, 2), (Strings{"2", "102", "东方诊所", "", "0.00", "0.00", "1000.00", ""}));
  // 250 untallied plus 100 carried makes 350, which reaches the 300 threshold, so only this row is
  // red.
  EXPECT_EQ(row(l, 3), (Strings{"3", "103", "老客户", "250.00", "100.00", "350.00", "300.00", ""}));
  EXPECT_FALSE(red(l, 1));
  EXPECT_TRUE(red(l, 3));
  // Each key pairs with the number expected on the first row: a pinyin code, part of a name, a
  // number prefix, and the word that lists everyone.
  const std::pair<const char*, const char*> searches[] = {{"lkh", "103"}, {"东方", "102"}, {"10", "101"}, {"全部", "101"}};
  for (const auto& [key, first] : searches) {
    SCOPED_TRACE(key);
    drv.retype(l.txtCustomerScan, std::string(key) + "\r");
    EXPECT_EQ(l.mshResult.textMatrix(1, 1), first);
  }
  // This key holds a quote and is typed without Enter; Command1 then shows the help box, leaves
  // the first row empty and ends with Command3 disabled.
  drv.retype(l.txtCustomerScan, "9'9");
  desk.expectMsgBox("客户检索帮助", "客户信息检索", ui::vbInformation);
  drv.click(l.Command1);
  EXPECT_EQ(l.mshResult.textMatrix(1, 1), "");
  EXPECT_FALSE(l.Command3.enabled());
}

TEST_F(TallyTest, TheDueListHandsACustomerToTheGiftDocumentAndIsBuiltAgainAfterTheSave) {
  auto& l = list();
  // Command3 narrows the list to due customers and sets pFlag to 1.
  drv.click(l.Command3);
  EXPECT_EQ(l.pFlag, 1);
  ASSERT_EQ(l.mshResult.rows(), 2);
  EXPECT_EQ(row(l, 1), (Strings{"1", "103", "老客户", "250.00", "100.00", "350.00", "300.00", ""}));
  desk.onModal("frmZpListAdd", [&](ui::Form& w) {
    auto& z = dynamic_cast<frmZpListAdd&>(w);
    EXPECT_EQ(z.Text3.text(), "250.00");
    // What stays carried after the gift: 250 plus 100 less the threshold of 300 leaves 50.
    EXPECT_EQ(z.Text4.text(), "50.00");
    const Strings line{"1001", "阿莫西林", "10片", "本地药厂", "盒", "B1", "2011-06-30", "1", "12.00", "12.00", ""};
    for (int c = 1; c <= 11; ++c) z.mshResult.setTextMatrix(1, c, line[c - 1]);
    desk.expectMsgBox("赠品单据已成功保存!", "提示", ui::vbInformation);
    drv.clickButton(z.Toolbar1, "Save");
    drv.clickButton(z.Toolbar1, "Exit");
  });
  // Double-clicking the first row hands 103 to the gift document, which the handler above saves
  // and closes.
  drv.dblClickCell(l.mshResult, 1, 1);
  // Built again on activation: a carried 50 alone is not due.
  EXPECT_EQ(l.mshResult.textMatrix(1, 1), "");
  // The mode outlives the window.
  l.unload();
  EXPECT_EQ(list().pFlag, 1);
  drv.click(list().Command1);
  // The sales are now counted by the gift document, so 103 shows no untallied amount and only the
  // 50 carried.
  EXPECT_EQ(row(list(), 3), (Strings{"3", "103", "老客户", "", "50.00", "50.00", "300.00", ""}));
}

TEST_F(TallyTest, ADoubleClickOnTheHeadingsHandsNoCustomerOver) {
  auto& l = list();
  // Selecting a customer row first shows that the heading's double-click ignores the earlier
  // selection.
  drv.clickCell(l.mshResult, 3, 1);
  ctx.TallyCustomerNumber = "";
  drv.dblClickCell(l.mshResult, 0, 1);  // no gift document opens
  EXPECT_EQ(ctx.TallyCustomerNumber, "");
}

}  // namespace
}  // namespace doctest
