// Typing lines with the cell editor: the Enter walk per kind, the warehouse
// drop-down, amounts and totals, the arrows, append and delete, and the
// lookup windows handing their choice back into the real window.
#include "document_fixture.h"

namespace doctest {
namespace {

// Batches B1 and B2 of 1001 from supplier 001 make its stock lookup list two rows. 1002 has one
// batch, from supplier 002.
class GridTest : public DocumentTest {
 protected:
  GridTest() {
    ledger("RK200912010001", "1001", "B1", "10", "120", "001");
    ledger("RK200912010002", "1001", "B2", "5", "65", "001");
    ledger("RK200912010003", "1002", "C1", "8", "16", "002");
  }
};

TEST_F(GridTest, APurchaseLineIsTypedCellByCellAndAppendsTheNextLine) {
  auto& f = kind(0);
  // Once the partner is found, focus moves to the purchaser box.
  partner(f, "001");
  EXPECT_TRUE(f.comStockUpMan.hasFocus());
  typeCell(f, 1, L::kGoods, "wssc");
  enter(f);  // one goods item: the line is filled, the editor goes to the batch
  EXPECT_EQ(line(f, 1, 1, 6), (Strings{"1002", "维生素C", "10片", "本地药厂", "盒", "国药准字1002"}));
  EXPECT_EQ(f.mshResult.col(), L::kBatch);
  // Cyan marks a writable editor; grey marks a locked one.
  EXPECT_EQ(f.Text1.backColor(), ui::rgb(0xC0, 0xFF, 0xFF));
  drv.type(f.Text1, "P9\r");
  drv.type(f.Text1, "20110630\r");
  EXPECT_EQ(f.mshResult.textMatrix(1, L::kIndate), "2011-06-30");  // stored normalised
  drv.type(f.Text1, "3\r");
  // With no Enter yet, the keystrokes already update the cell formatted, the amount 3 x 2.5 =
  // 7.50, and the total.
  drv.type(f.Text1, "2.5");
  EXPECT_EQ(f.Text1.text(), "2.5");
  EXPECT_EQ(f.mshResult.textMatrix(1, L::kPrice), "2.50");
  EXPECT_EQ(f.mshResult.textMatrix(1, L::kAmount), "7.50");
  EXPECT_EQ(f.txtTotalPayMoney.text(), "7.50");
  EXPECT_EQ(f.txtBalanceMoney.text(), "7.50");  // all cash follows the total
  enter(f);
  EXPECT_EQ(f.mshResult.col(), L::kAmount);
  EXPECT_TRUE(f.Text1.locked());
  enter(f);  // the warehouse drop-down opens
  EXPECT_TRUE(f.Combo1.visible());
  EXPECT_FALSE(f.Text1.visible());
  // Choosing in the drop-down and pressing Enter writes the warehouse and moves on to the card
  // column.
  drv.choose(f.Combo1, "副仓");
  drv.press(f.Combo1, ui::Key::Enter);
  EXPECT_EQ(f.mshResult.col(), L::kCard);
  EXPECT_TRUE(f.Text1.visible());
  drv.type(f.Text1, "A3\r");
  EXPECT_EQ(f.mshResult.rows(), 3);
  EXPECT_EQ(f.mshResult.row(), 2);
  EXPECT_EQ(f.mshResult.col(), L::kGoods);
  EXPECT_EQ(f.mshResult.textMatrix(2, 0), "2");
  EXPECT_EQ(line(f, 1, 7, 13), (Strings{"P9", "2011-06-30", "3", "2.50", "7.50", "副仓", "A3"}));
}

// Checks that Enter selects the cell's text while a click only places the caret.
TEST_F(GridTest, ACellReachedByEnterHasItsTextSelectedSoTypingReplacesIt) {
  auto& f = kind(0);
  f.mshResult.setTextMatrix(1, L::kPrice, "10.00");
  typeCell(f, 1, L::kQuantity, "3");
  enter(f);
  ASSERT_EQ(f.mshResult.col(), L::kPrice);
  EXPECT_EQ(f.Text1.selText(), "10.00");
  // The selection is replaced, so the price becomes 12 and the amount 3 x 12.00.
  drv.type(f.Text1, "12");
  EXPECT_EQ(f.mshResult.textMatrix(1, L::kPrice), "12.00");
  EXPECT_EQ(f.mshResult.textMatrix(1, L::kAmount), "36.00");
  // A click puts the caret into the text instead.
  drv.clickCell(f.mshResult, 1, L::kQuantity);
  EXPECT_EQ(f.Text1.selText(), "");
}

TEST_F(GridTest, AStockLineGoesFromGoodsToQuantityWithReadOnlyStockCells) {
  auto& f = kind(1);
  partner(f, "001");
  // Two batches: the stock lookup opens, the person picks the second.
  desk.onModal("frmFrugStoreWindow", [&](ui::Form& w) {
    auto& g = *dynamic_cast<ui::FlexGrid*>(w.control("mshResult"));
    drv.clickCell(g, 2, 1);
    drv.press(g, ui::Key::Enter);
  });
  typeCell(f, 1, L::kGoods, "amxl");
  enter(f);
  EXPECT_EQ(line(f, 1, 1, 8),
            (Strings{"1001", "阿莫西林", "10片", "本地药厂", "盒", "国药准字1001", "B2", "2011-06-30"}));
  EXPECT_EQ(f.mshResult.col(), L::kQuantity);
  // A negative quantity is accepted here, and Enter moves on to the price.
  drv.type(f.Text1, "-2\r");
  // The total follows -2 x 13 = -26.00.
  drv.type(f.Text1, "13\r");
  EXPECT_EQ(f.txtTotalPayMoney.text(), "-26.00");
  enter(f);  // 11 -> 12, read-only
  EXPECT_EQ(f.mshResult.col(), L::kStock);
  EXPECT_TRUE(f.Text1.locked());
  // Typing into the locked editor leaves the cell unchanged.
  drv.type(f.Text1, "x");
  EXPECT_EQ(f.mshResult.textMatrix(1, L::kStock), "主仓");
  // Two more Enters pass the stock and card columns. The line that follows opens writable.
  enter(f);
  enter(f);
  EXPECT_EQ(f.mshResult.row(), 2);
  EXPECT_FALSE(f.Text1.locked());
}

// A key that finds nothing is kept in the cell. The help title and the next column depend on
// whether the kind searches goods or stock.
TEST_F(GridTest, AKeyThatFindsNothingShowsTheHelpAndStillMovesOn) {
  auto& f = kind(0);
  partner(f, "001");
  typeCell(f, 1, L::kGoods, "zzz");
  desk.expectMsgBox("商品检索帮助", "商品信息检索", ui::vbInformation);
  enter(f);
  EXPECT_EQ(f.mshResult.col(), L::kBatch);
  EXPECT_EQ(f.mshResult.textMatrix(1, L::kGoods), "zzz");

  auto& g = kind(5);
  partner(g, "101");
  typeCell(g, 1, L::kGoods, "zzz");
  desk.expectMsgBox("商品检索帮助", "商品库存信息检索", ui::vbInformation);
  enter(g);
  EXPECT_EQ(g.mshResult.col(), L::kQuantity);
}

// The goods cell checks the partner first, then the price level, then the invoice choice. Each
// refusal puts focus on the missing box.
TEST_F(GridTest, TheGoodsCellWantsPartnerLevelAndInvoiceFirst) {
  auto& f = kind(1);
  typeCell(f, 1, L::kGoods, "amxl");
  desk.expectMsgBox("请先进行供应商检索,供应商名称不能为空!", "提示", ui::vbCritical);
  enter(f);
  EXPECT_EQ(f.mshResult.col(), L::kGoods);
  EXPECT_TRUE(f.txtProvider.hasFocus());
  f.ModifyFlag = 0;
  closeQuietly(f);

  auto& s = kind(4);
  s.txtProviderName.setText("中心药店");
  typeCell(s, 1, L::kGoods, "amxl");
  desk.expectMsgBox("请先进行价格选择！", "提示", ui::vbCritical);
  enter(s);
  EXPECT_TRUE(s.comPrice.hasFocus());
  s.comPrice.setText("预售价一");
  s.comMakeBill.setText("");
  drv.clickCell(s.mshResult, 1, L::kGoods);
  desk.expectMsgBox("请先选择是否开票！", "提示", ui::vbCritical);
  enter(s);
  EXPECT_TRUE(s.comMakeBill.hasFocus());
}

TEST_F(GridTest, ASaleFromTheStockLookupIsPricedAndShowsTheReference) {
  // An earlier sale of 1001 to customer 101 supplies the reference shown in mshResult1.
  ledger("XS200912020001", "1001", "B1", "-1", "-12", "101");
  auto& f = kind(4);
  partner(f, "101");  // one customer: number, name, level and invoice choice
  EXPECT_EQ(f.comPrice.text(), "预售价一");
  EXPECT_EQ(f.comMakeBill.text(), "开票");
  EXPECT_TRUE(f.Label8.visible());
  desk.onModal("frmFrugStoreWindowOut", [&](ui::Form& w) {
    drv.press(*w.control("mshResult"), ui::Key::Enter);  // the first batch
  });
  typeCell(f, 1, L::kGoods, "1001");
  enter(f);
  EXPECT_EQ(f.mshResult.textMatrix(1, L::kBatch), "B1");
  EXPECT_EQ(f.mshResult.textMatrix(1, L::kPrice), "9.83");  // 8 x 1.05, invoice 17%
  EXPECT_EQ(f.mshResult1.textMatrix(1, 2), "中心药店");    // this customer's earlier sale
  drv.type(f.Text1, "2\r");
  // 2 x 9.83 = 19.66.
  EXPECT_EQ(f.txtTotalPayMoney.text(), "19.66");
}

// Only the all-cash mode keeps the settled amount equal to the total.
TEST_F(GridTest, TheSettledAmountFollowsTheTotalOnlyForAllCash) {
  auto& f = kind(0);
  drv.choose(f.comBalance, "结算部分金额");
  drv.type(f.txtBalanceMoney, "5");
  typeCell(f, 1, L::kQuantity, "2");
  typeCell(f, 1, L::kPrice, "4");
  EXPECT_EQ(f.txtTotalPayMoney.text(), "8.00");
  // In the partial mode the typed settled amount stays as it is.
  EXPECT_EQ(f.txtBalanceMoney.text(), "5");
  drv.choose(f.comBalance, "全部欠款挂帐");
  // The credit mode zeroes the settled amount and locks it.
  EXPECT_EQ(f.txtBalanceMoney.text(), "0.00");
  EXPECT_TRUE(f.txtBalanceMoney.locked());
  drv.choose(f.comBalance, "全部现款结清");
  EXPECT_EQ(f.txtBalanceMoney.text(), "8.00");
}

TEST_F(GridTest, AmountsOfTextThatIsNoNumberAreZero) {
  auto& f = kind(0);
  typeCell(f, 1, L::kPrice, "2");
  typeCell(f, 1, L::kQuantity, "abc");
  // A quantity that is no number counts as 0, so the amount is 0.00.
  EXPECT_EQ(f.mshResult.textMatrix(1, L::kAmount), "0.00");
  typeCell(f, 1, L::kPrice, "x1");
  // A price that is no number stays as typed and is not formatted.
  EXPECT_EQ(f.mshResult.textMatrix(1, L::kPrice), "x1");
}

TEST_F(GridTest, ArrowsMoveBetweenExistingLinesOnly) {
  auto& f = kind(0);
  drv.clickButton(f.Toolbar1, "Add");
  f.mshResult.setTextMatrix(2, L::kQuantity, "7");
  typeCell(f, 1, L::kQuantity, "3");
  drv.press(f.Text1, ui::Key::Up);
  EXPECT_EQ(f.mshResult.row(), 1);
  drv.press(f.Text1, ui::Key::Down);
  EXPECT_EQ(f.mshResult.row(), 2);
  EXPECT_EQ(f.Text1.text(), "7");
  drv.press(f.Text1, ui::Key::Down);
  EXPECT_EQ(f.mshResult.row(), 2);
  EXPECT_EQ(f.mshResult.rows(), 3);
}

TEST_F(GridTest, ClickingAReadOnlyCellShowsAGreyEditorThatRefusesTyping) {
  auto& f = kind(0);
  f.mshResult.setTextMatrix(1, L::kName, "维生素C");
  drv.clickCell(f.mshResult, 1, L::kName);
  EXPECT_TRUE(f.Text1.locked());
  EXPECT_EQ(f.Text1.backColor(), ui::vbButtonFace);
  EXPECT_EQ(f.Text1.text(), "维生素C");
  drv.type(f.Text1, "x");
  EXPECT_EQ(f.mshResult.textMatrix(1, L::kName), "维生素C");
  // Enter still moves on from a locked cell.
  enter(f);
  EXPECT_EQ(f.mshResult.col(), L::kSpec);
  // A click on the warehouse column shows the drop-down instead of the text editor.
  drv.clickCell(f.mshResult, 1, L::kStock);
  EXPECT_TRUE(f.Combo1.visible());
  drv.press(f.Combo1, ui::Key::Enter);
  EXPECT_EQ(f.mshResult.col(), L::kCard);
  EXPECT_FALSE(f.Text1.locked());
  // Scrolling hides both editors.
  f.mshResult.onScroll();
  EXPECT_FALSE(f.Text1.visible());
}

TEST_F(GridTest, AppendAndDeleteRenumberAndMarkTheDocument) {
  auto& f = kind(0);
  drv.clickButton(f.Toolbar1, "Add");
  drv.clickButton(f.Toolbar1, "Add");
  EXPECT_EQ(f.mshResult.rows(), 4);
  EXPECT_EQ(f.mshResult.row(), 3);
  EXPECT_EQ(f.mshResult.col(), L::kGoods);
  EXPECT_EQ(f.ModifyFlag, 1);
  f.mshResult.setTextMatrix(2, L::kAmount, "5.00");
  f.mshResult.setTextMatrix(3, L::kGoods, "third");
  f.mshResult.setTextMatrix(3, L::kAmount, "2.00");
  f.mshResult.setCurrent(2, 1);
  drv.clickButton(f.Toolbar1, "Del");
  EXPECT_EQ(f.mshResult.rows(), 3);
  EXPECT_EQ(f.mshResult.textMatrix(2, 0), "2");
  EXPECT_EQ(f.mshResult.textMatrix(2, L::kGoods), "third");
  EXPECT_EQ(f.txtTotalPayMoney.text(), "2.00");
  f.mshResult.setCurrent(1, 1);
  desk.expectMsgBox("请选择一条记录，再删除！", "提示", ui::vbInformation);
  drv.clickButton(f.Toolbar1, "Del");
  EXPECT_EQ(f.mshResult.rows(), 3);
  f.ModifyFlag = 0;
}

TEST_F(GridTest, FocusCellDrawsAWritableEditorOnAScrolledOutLine) {
  auto& f = kind(0);
  for (int i = 0; i < 20; ++i) f.AddLine();
  // FocusCell leaves the editor writable even on the name column, which a click locks. It places
  // the editor at the ninth line below the top one.
  f.FocusCell(15, L::kName);
  EXPECT_EQ(f.mshResult.row(), 15);
  EXPECT_EQ(f.mshResult.col(), L::kName);
  EXPECT_FALSE(f.Text1.locked());
  EXPECT_EQ(f.Text1.top(), f.mshResult.top() + f.mshResult.rowPos(f.mshResult.topRow() + 9) + 20);
  // On the warehouse column FocusCell shows the drop-down in place of the text editor.
  f.FocusCell(2, L::kStock);
  EXPECT_TRUE(f.Combo1.visible());
  EXPECT_FALSE(f.Text1.visible());
}

// The key "hy" matches more than one supplier, so the lookup opens. Row 2, supplier 002, is
// chosen.
TEST_F(GridTest, SeveralSuppliersOpenTheBoundLookupWhichHandsBackToTheWindow) {
  auto& f = kind(0);
  desk.onModal("frmCustomerQueryWindow", [&](ui::Form& w) {
    auto& g = *dynamic_cast<ui::FlexGrid*>(w.control("mshResult"));
    drv.clickCell(g, 2, 1);
    drv.press(g, ui::Key::Enter);
  });
  partner(f, "hy");
  EXPECT_EQ(f.txtProvider.text(), "002");
  EXPECT_EQ(f.txtProviderName.text(), "华云商业");
  EXPECT_TRUE(f.comStockUpMan.hasFocus());
  // Taking a supplier from the lookup marks the document modified.
  EXPECT_EQ(f.ModifyFlag, 1);
}

TEST_F(GridTest, SeveralGoodsOpenTheGoodsLookupWhichFillsTheLine) {
  auto& f = kind(0);
  partner(f, "001");
  desk.onModal("frmFrugScanWindow", [&](ui::Form& w) {
    auto& g = *dynamic_cast<ui::FlexGrid*>(w.control("mshResult"));
    // Picking row 3 of the goods lookup fills the line with goods 2001.
    drv.clickCell(g, 3, 1);
    drv.press(g, ui::Key::Enter);
  });
  // An empty key makes the lookup list every goods item.
  typeCell(f, 1, L::kGoods, "");
  enter(f);  // an empty key lists every goods item
  EXPECT_EQ(line(f, 1, 1, 2), (Strings{"2001", "感冒药片"}));
  EXPECT_EQ(f.mshResult.col(), L::kBatch);
}

}  // namespace
}  // namespace doctest
