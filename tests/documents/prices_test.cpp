// Price levels: re-pricing every line when a level or invoice choice is
// picked, by the price mode; the price reference's scope; what the save
// does after it by the slip and change settings; Count's hand-over.
#include "app/listmode.h"
#include "document_fixture.h"
#include "documents/frmZpListAdd.h"

namespace doctest {
namespace {

class PricesTest : public DocumentTest {
 protected:
  // A sale with a customer and two lines of goods typed by hand.
  frmStoreUpList& sale(int k = 4) {
    auto& f = kind(k);
    partner(f, "102");
    drv.clickButton(f.Toolbar1, "Add");
    const Strings goods[] = {{"1001", "阿莫西林"}, {"1002", "维生素C"}};
    for (int r = 1; r <= 2; ++r) {
      f.mshResult.setTextMatrix(r, L::kGoods, goods[r - 1][0]);
      f.mshResult.setTextMatrix(r, L::kName, goods[r - 1][1]);
      f.mshResult.setTextMatrix(r, L::kQuantity, "2");
      f.mshResult.setTextMatrix(r, L::kPrice, "5.00");
    }
    return f;
  }
  Strings prices(const frmStoreUpList& f) {
    return {f.mshResult.textMatrix(1, L::kPrice), f.mshResult.textMatrix(2, L::kPrice),
            f.mshResult.textMatrix(3, L::kPrice), f.txtTotalPayMoney.text()};
  }
};

TEST_F(PricesTest, PickingALevelRepricesEveryLineByThePriceMode) {
  struct Case {
    double mode;
    const char* level;
    const char* bill;
    Strings expected;  // line 1, line 2, the blank line 3, total
  };
  // 1001: last purchase 8, presets 9 / 10, surcharge 17%; 1002: 1.234, 3.456 / 4, 10%.
  const Case cases[] = {
      {0, "预售价一", "不开票", {"8.40", "1.29", "", "19.38"}},
      {0, "预售价一", "开票", {"9.83", "1.42", "", "22.50"}},
      {0, "预售价三", "不开票", {"9.20", "1.41", "", "21.22"}},
      {2, "预售价一", "开票", {"10.53", "3.81", "", "28.68"}},
      {2, "预售价二", "不开票", {"10.00", "4.00", "", "28.00"}},
      {1, "预售价五", "开票", {"5.00", "5.00", "", "20.00"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.level) + c.bill + std::to_string(c.mode));
    ctx.PriceMode = c.mode;
    auto& f = sale();
    drv.clickButton(f.Toolbar1, "Add");  // a line without goods: skipped
    drv.choose(f.comMakeBill, c.bill);
    drv.choose(f.comPrice, c.level);
    EXPECT_EQ(prices(f), c.expected);
    EXPECT_EQ(f.txtBalanceMoney.text(), c.expected[3]);  // all cash follows
    // Repricing marks the document changed; clearing the flag lets it close without the
    // unsaved-changes question.
    f.ModifyFlag = 0;
    closeQuietly(f);
  }
}

TEST_F(PricesTest, APartialSettlementSurvivesRepricingAndReturnsAreNeverPriced) {
  auto& f = sale();
  drv.choose(f.comBalance, "结算部分金额");
  drv.type(f.txtBalanceMoney, "99");
  drv.choose(f.comPrice, "预售价一");
  // A partly settled amount is kept as typed, unlike all cash, which follows the new total.
  EXPECT_EQ(f.txtBalanceMoney.text(), "99");
  f.ModifyFlag = 0;
  closeQuietly(f);

  auto& back = kind(5);
  back.mshResult.setTextMatrix(1, L::kGoods, "1001");
  back.mshResult.setTextMatrix(1, L::kPrice, "5.00");
  // Repricing a sales return (kind 5) leaves the typed 5.00 untouched.
  back.ProcBalance();
  EXPECT_EQ(back.mshResult.textMatrix(1, L::kPrice), "5.00");
}

TEST_F(PricesTest, TheReferenceListsThisPartnersReceiptsOrEveryonesNewestFirst) {
  // Three receipts of 1001 come from suppliers 001, 002 and 001, plus a return of batch B3. The
  // reference shows receipts only, newest first, and column 8 holds the batch.
  ledger("RK200912010001", "1001", "B1", "10", "100", "001");
  ledger("RK200912020001", "1001", "B2", "5", "60", "002");
  ledger("RK200912030001", "1001", "B3", "7", "70", "001");
  ledger("RT200912040001", "1001", "B3", "-1", "-10", "001");
  auto& f = kind(0);
  partner(f, "001");
  f.mshResult.setTextMatrix(1, L::kGoods, "1001");
  // Clicking into a line whose goods is 1001 fills the reference for that goods.
  drv.clickCell(f.mshResult, 1, L::kQuantity);
  auto batches = [&] {
    Strings out;
    for (int r = 1; r < f.mshResult1.rows(); ++r) out.push_back(f.mshResult1.textMatrix(r, 8));
    return out;
  };
  EXPECT_EQ(batches(), (Strings{"B3", "B1"}));
  EXPECT_EQ(f.mshResult1.textMatrix(0, 10), "购进数量");
  drv.click(f.Command2);
  EXPECT_EQ(batches(), (Strings{"B3", "B2", "B1"}));
  // Column 0 numbers the reference rows from 1.
  EXPECT_EQ(f.mshResult1.textMatrix(3, 0), "3");
  drv.click(f.Command1);
  EXPECT_EQ(batches(), (Strings{"B3", "B1"}));
  f.ModifyFlag = 0;
}

TEST_F(PricesTest, ASavedSalePrintsOrAsksByTheSlipSettingAndShowsTheCashAmount) {
  ledger("RK200912010001", "1001", "B1", "10", "80", "001");
  struct Case {
    const char* slip;
    int answer;  // 0: no question
    bool printed;
  };
  // Slip setting "0" asks and prints only on Yes; "1" prints without asking; "2" neither asks nor
  // prints.
  const Case cases[] = {{"0", ui::vbYes, true}, {"0", ui::vbNo, false}, {"1", 0, true}, {"2", 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slip);
    ctx.SalesSlipPrompt = c.slip;
    // Resetting PrintSource to -1 before each save makes a value of 1 prove that this save
    // printed.
    ctx.PrintSource = -1;
    auto& f = kind(4);
    partner(f, "101");
    drv.choose(f.comStockUpMan, "李四");
    const Strings cells{"1001", "阿莫西林", "10片", "本地药厂", "盒", "", "B1", "2011-06-30", "1", "9.00", "9.00", "主仓", "A1"};
    for (int col = 1; col <= 13; ++col) f.mshResult.setTextMatrix(1, col, cells[col - 1]);
    if (c.answer) desk.expectMsgBox("当期入库单据已成功保存，是否打印[Y/N]", "提示", 0, c.answer);
    drv.clickButton(f.Toolbar1, "Save");
    // The single line's 1 × 9.00 becomes the shared cash amount.
    EXPECT_EQ(ctx.CashAmount, 9);
    EXPECT_EQ(ctx.PrintSource == 1, c.printed);
    closeQuietly(f);
  }
}

TEST_F(PricesTest, ADocumentTypedBeforeMidnightKeepsItsDateAndTakesTheNextDaysNumber) {
  auto& f = kind(0);
  partner(f, "001");
  drv.choose(f.comStockUpMan, "张三");
  const Strings cells{"1002", "维生素C", "10片", "本地药厂", "盒", "", "P1", "2011-06-30", "1", "2.00", "2.00", "主仓", "A1"};
  for (int col = 1; col <= 13; ++col) f.mshResult.setTextMatrix(1, col, cells[col - 1]);
  // The clock moves past midnight only after the lines are typed. The number takes the new day,
  // 20091216, while operdate keeps the window's date, 2009-12-15.
  desk.setNow(ui::DateTime{2009, 12, 16, 0, 5, 0, 0});
  desk.expectMsgBox("当期入库单据已成功保存，是否打印[Y/N]", "提示", 0, ui::vbNo);
  drv.clickButton(f.Toolbar1, "Save");
  EXPECT_EQ(f.labListNumber.caption(), "RK200912160001");
  EXPECT_EQ(db().scalar("select operdate from instore where listnumber='RK200912160001'"), "2009-12-15");
}

TEST_F(PricesTest, CountHandsTheTallyOverAndPutsTheStockSelectorBack) {
  // The carried amount is stored as 12.5 and shown as 12.50. The terms are stored with spaces
  // around them and handed over trimmed.
  db().exec("update customer set reserve2='12.5',reserve3='0',reserve4=' 送毛巾 ' where providernumber='101'");
  auto& f = kind(4);
  partner(f, "101");
  ctx.StoreScanFrom = app::storescan::kDocument;
  desk.onModal("frmZpListAdd", [&](ui::Form& w) {
    // While the tally window is open StoreScanFrom is 3; once it closes, the value is back at 0.
    EXPECT_EQ(ctx.StoreScanFrom, 3);
    EXPECT_EQ(dynamic_cast<documents::frmZpListAdd&>(w).txtTyNr.text(), "送毛巾");
    // The tally window asks about unsaved changes as it unloads, and Yes lets w.unload() close it.
    desk.expectMsgBox("修改的数据没有存盘，强制退出吗[Y/N]?", "提示", ui::vbYesNo, ui::vbYes);
    w.unload();
  });
  drv.clickButton(f.Toolbar1, "Count");
  EXPECT_EQ(ctx.TallyCustomerNumber, "101");
  EXPECT_EQ(ctx.TallyCustomerName, "中心药店");
  EXPECT_EQ(ctx.TallyCarried, "12.50");
  EXPECT_EQ(ctx.TallyLimit, "1000.00");
  EXPECT_EQ(ctx.TallyTerms, "送毛巾");
  EXPECT_EQ(ctx.StoreScanFrom, 0);
  f.ModifyFlag = 0;
}

}  // namespace
}  // namespace doctest
