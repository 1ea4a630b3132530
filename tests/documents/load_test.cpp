// Loading the document window in each kind: captions, shown and hidden
// header boxes, tooltips, choice lists by the settings, the fresh line grid,
// and closing with and without the unsaved-changes question.
#include "document_fixture.h"

namespace doctest {
namespace {

class LoadTest : public DocumentTest {};

// Kinds 0 to 3 take the supplier captions and the purchase reference, and kinds 4 to 7 the
// customer captions and the sales reference. The price box shows only for kinds 4 and 6. The
// invoice choice shows for kinds 0, 2, 4 and 6, and the supplier's number box for kinds 0 to 3.
TEST_F(LoadTest, EachKindShowsItsTitlesPartnerAndHeaderBoxes) {
  struct Case {
    int kind;
    const char* title;
    const char* partnerIndex;
    const char* buyer;
    bool price, bill, dfdh;
    const char* newTip;
    const char* printTip;
    const char* reference;
  };
  const char* inRef = "采购入库价格参考：当前选定商品最近购进情况";
  const char* outRef = "商品销售价格参考：当前选定商品最近销售情况";
  const Case cases[] = {
      {0, "采购入库单", "供应商检索：", "采购员：", false, true, true, "新增采购入库单", "打印采购入库单", inRef},
      {1, "采购退货单", "供应商检索：", "采购员：", false, false, true, "新增采购退货单", "打印采购退货单", inRef},
      {2, "修改采购入库单", "供应商检索：", "采购员：", false, true, true, "新增采购入库单", "打印采购入库单", inRef},
      {3, "修改采购退货单", "供应商检索：", "采购员：", false, false, true, "新增采购退货单", "打印采购入库单", inRef},
      {4, "销售出库单", "客户检索：", "业务员：", true, true, false, "新增商品销售单", "打印采购入库单", outRef},
      {5, "销售退货单", "客户检索：", "业务员：", false, false, false, "新增商品退货单", "打印采购入库单", outRef},
      {6, "修改销售单", "客户检索：", "业务员：", true, true, false, "新增商品销售单", "打印采购入库单", outRef},
      {7, "修改销售退货单", "客户检索：", "业务员：", false, false, false, "新增商品退货单", "打印采购入库单", outRef},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    auto& f = kind(c.kind);
    EXPECT_EQ(f.kind(), c.kind);
    EXPECT_EQ(f.LabTitle.caption(), c.title);
    EXPECT_EQ(f.caption(), c.title);
    EXPECT_EQ(f.labProviderIndex.caption(), c.partnerIndex);
    // The name caption is the index caption with its last 9 bytes dropped and 名称： added. In UTF-8
    // each of 检, 索 and ： takes 3 bytes, so "供应商检索：" becomes "供应商名称：".
    EXPECT_EQ(f.LabProviderName.caption(), std::string(c.partnerIndex).substr(0, std::string(c.partnerIndex).size() - 9) + "名称：");
    EXPECT_EQ(f.labCgy.caption(), c.buyer);
    EXPECT_EQ(f.comPrice.visible(), c.price);
    EXPECT_EQ(f.labPrice.visible(), c.price);
    // A shown price box starts empty, while a hidden one still holds the first level.
    EXPECT_EQ(f.comPrice.text(), c.price ? "" : "预售价一");
    EXPECT_EQ(f.comMakeBill.visible(), c.bill);
    EXPECT_EQ(f.txtDfDh.visible(), c.dfdh);
    EXPECT_EQ(f.Label9.visible(), c.dfdh);
    EXPECT_EQ(f.Label5.caption(), "应付金额：");
    EXPECT_EQ(f.Label4.caption(), c.reference);
    EXPECT_EQ(f.Toolbar1.button("NewAdd").toolTipText(), c.newTip);
    EXPECT_EQ(f.Toolbar1.button("Print").toolTipText(), c.printTip);
    EXPECT_FALSE(f.Toolbar1.button("NewAdd").enabled());
    // Count is enabled only in the sales kinds, 4 to 7; NewAdd starts disabled in every kind.
    EXPECT_EQ(f.Toolbar1.button("Count").enabled(), c.kind >= 4);
    EXPECT_EQ(f.ModifyFlag, 0);
    // Loading a window leaves the shared ctx.FrugScanFrom at 0.
    EXPECT_EQ(ctx.FrugScanFrom, 0);
    closeQuietly(f);
  }
}

TEST_F(LoadTest, ANewDocumentStartsWithOneNumberedLineUnderRedHeadings) {
  auto& f = kind(0);
  // Row 0 holds the headings and row 1 is the single empty line, already numbered "1" in column 0.
  EXPECT_EQ(f.mshResult.rows(), 2);
  EXPECT_EQ(f.mshResult.cols(), 26);
  EXPECT_EQ(headings(f.mshResult, 0, 13),
            (Strings{"序号", "商品检索", "商品名称", "规格含量", "生产厂家", "单位", "批准文号", "生产批号", "有效期至",
                     "数量", "单价", "金额", "仓库", "货位"}));
  EXPECT_EQ(f.mshResult.textMatrix(1, 0), "1");
  EXPECT_EQ(f.mshResult.cellBackColorAt(0, 5), ui::rgb(0xD0, 0, 0));
  EXPECT_EQ(f.mshResult.cellForeColorAt(0, 0), ui::vbWindowBackground);
  // Only the first 14 columns have headings; column 14 onwards have width 0, so they are hidden.
  EXPECT_EQ(f.mshResult.colWidth(13), 500);
  EXPECT_EQ(f.mshResult.colWidth(14), 0);
  // The caption carries the fixture's current day, the same day the documents saved in these tests
  // are numbered under, as in RT200912150001.
  EXPECT_EQ(f.LabRq.caption(), "2009-12-15");
  EXPECT_EQ(f.labMakeList.caption(), "管理员");
  EXPECT_EQ(f.labListNumber.caption(), "");
  EXPECT_FALSE(f.Text1.visible());
  // Each of these two choice lists holds the fixture's two entries.
  EXPECT_EQ(f.Combo1.listCount(), 2);
  EXPECT_EQ(f.comStockUpMan.listCount(), 2);
  // The price reference shows its headings only.
  EXPECT_EQ(f.mshResult1.textMatrix(0, 0), "序号");
  EXPECT_EQ(f.mshResult1.textMatrix(0, 10), "数量");
  EXPECT_EQ(f.mshResult1.cellBackColorAt(0, 3), ui::rgb(0, 0xC0, 0));
}

TEST_F(LoadTest, PriceLevelsFollowThePriceMode) {
  // Pairs of price mode and level count: modes 0 and 1 offer five levels, mode 2 offers two, and
  // mode 3 offers none.
  const std::pair<double, int> cases[] = {{0, 5}, {1, 5}, {2, 2}, {3, 0}};
  for (const auto& [mode, count] : cases) {
    SCOPED_TRACE(mode);
    ctx.PriceMode = mode;
    auto& f = kind(4);
    EXPECT_EQ(f.comPrice.listCount(), count);
    closeQuietly(f);
  }
}

TEST_F(LoadTest, SettlementAndInvoiceChoicesFollowTheSettings) {
  // The flags are read position by position. "011" turns on the second and third settlement
  // choices, so 结算部分金额 comes first and the amount box stays editable. "01" leaves only 不开票.
  ctx.BuySettleFlags = "011";
  ctx.BuyMakeBillFlags = "01";
  auto& in = kind(0);
  EXPECT_EQ(in.comBalance.listCount(), 2);
  EXPECT_EQ(in.comBalance.text(), "结算部分金额");
  EXPECT_FALSE(in.txtBalanceMoney.locked());
  EXPECT_EQ(in.txtBalanceMoney.backColor(), ui::rgb(0xC0, 0xFF, 0xFF));
  EXPECT_EQ(in.comMakeBill.listCount(), 1);
  EXPECT_EQ(in.comMakeBill.text(), "不开票");
  closeQuietly(in);

  // With only the first settlement choice on, 全部现款结清 is forced, and the amount box is locked and
  // greyed. The sales invoice flags keep the fixture value, so 开票 comes first.
  ctx.SellSettleFlags = "100";
  auto& out = kind(4);
  EXPECT_EQ(out.comBalance.listCount(), 1);
  EXPECT_EQ(out.comBalance.text(), "全部现款结清");
  EXPECT_TRUE(out.txtBalanceMoney.locked());
  EXPECT_EQ(out.txtBalanceMoney.backColor(), ui::rgb(0xE0, 0xE0, 0xE0));
  EXPECT_EQ(out.comMakeBill.text(), "开票");
  // Choosing all cash copies the document total into the settled amount.
  drv.choose(out.comBalance, 0);
  EXPECT_EQ(out.txtBalanceMoney.text(), out.txtTotalPayMoney.text());
}

// In a purchase, Enter on the buyer box moves focus to the supplier's number box. In a sale that
// box is hidden, so focus stays on the buyer box.
TEST_F(LoadTest, EnterInTheBuyerBoxMovesToTheSuppliersNumberOnlyInPurchases) {
  auto& in = kind(0);
  drv.press(in.comStockUpMan, ui::Key::Enter);
  EXPECT_TRUE(in.txtDfDh.hasFocus());
  closeQuietly(in);
  auto& out = kind(4);
  drv.press(out.comStockUpMan, ui::Key::Enter);
  EXPECT_TRUE(out.comStockUpMan.hasFocus());
}

TEST_F(LoadTest, EnterInTheLastHeaderBoxGoesOnToTheFirstLine) {
  auto& f = kind(0);
  drv.press(f.comStockUpMan, ui::Key::Enter);
  drv.type(f.txtDfDh, "DF-7\r");
  EXPECT_TRUE(f.Text1.visible());
  EXPECT_TRUE(f.Text1.hasFocus());
  EXPECT_EQ(f.mshResult.row(), 1);
  EXPECT_EQ(f.mshResult.col(), L::kGoods);
  EXPECT_FALSE(f.Text1.locked());
  drv.type(f.Text1, "wssc");
  EXPECT_EQ(f.mshResult.textMatrix(1, L::kGoods), "wssc");
  EXPECT_EQ(f.txtDfDh.text(), "DF-7");
}

TEST_F(LoadTest, AddFrugFollowsTheGoodsMenuItem) {
  // No main window loaded: nothing hides its goods item.
  auto& f = kind(1);
  EXPECT_TRUE(f.Toolbar1.button("AddFrug").enabled());
}

TEST_F(LoadTest, ClosingAsksOnlyAfterAChange) {
  auto& f = kind(0);
  // drv.close returns whether the window really closed.
  EXPECT_TRUE(drv.close(f));  // untouched: no question

  auto& g = kind(0);
  partner(g, "001");
  ASSERT_EQ(g.txtProviderName.text(), "华阳医药");
  // Choosing a partner marks the document changed, so closing asks. No keeps the window loaded;
  // Yes closes it and clears ModifyFlag.
  desk.expectMsgBox("修改的数据没有存盘，强制退出吗[Y/N]?", "提示", 0, ui::vbNo);
  EXPECT_FALSE(drv.close(g));
  EXPECT_TRUE(g.loaded());
  desk.expectMsgBox("修改的数据没有存盘，强制退出吗[Y/N]?", "提示", 0, ui::vbYes);
  EXPECT_TRUE(drv.close(g));
  EXPECT_EQ(g.ModifyFlag, 0);
}

TEST_F(LoadTest, TypingOnlyIntoALineStillAsksBeforeClosing) {
  auto& f = kind(0);
  // A cell edit alone sets ModifyFlag to 1, with no header box touched.
  typeCell(f, 1, L::kQuantity, "3");
  EXPECT_EQ(f.ModifyFlag, 1);
  desk.expectMsgBox("修改的数据没有存盘，强制退出吗[Y/N]?", "提示", 0, ui::vbNo);
  EXPECT_FALSE(drv.close(f));
  EXPECT_EQ(f.mshResult.textMatrix(1, L::kQuantity), "3");
}

// A sale opens with the reference scoped to its partner, so Command1 is disabled. Command2 widens
// the reference to all customers and swaps which button is enabled.
TEST_F(LoadTest, ActivationFollowsTheReferenceScope) {
  auto& f = kind(4);
  EXPECT_FALSE(f.Command1.enabled());
  EXPECT_TRUE(f.Command2.enabled());
  drv.click(f.Command2);
  EXPECT_EQ(f.Label10.caption(), "所有客户");
  EXPECT_TRUE(f.Command1.enabled());
  EXPECT_FALSE(f.Command2.enabled());
}

}  // namespace
}  // namespace doctest
