// The goods lookup: list and widths, not-found help, double-click rules and
// the hand-back by FrugScanFrom and to the purchase receipt.
#include "app/listmode.h"
#include "lookup/frmFrugQueryWindow.h"

#include "lookup_fixture.h"

namespace lookuptest {
namespace {

// Three goods are inserted in id order 100, 690, 200. Goods 690 has an empty barcode.
class GoodsTest : public LookupTest {
 protected:
  GoodsTest() {
    frug("100", "amxl", "阿莫西林", "6900001");
    frug("690", "wssc", "维生素C", "");
    frug("200", "blg", "板蓝根", "1234");
  }
};

TEST_F(GoodsTest, ListShowsTheGoodsColumnsInIdOrder) {
  ctx.FrugScanFrom = app::frugscan::kDocument;
  caller("frmStoreUpListAdd", "");
  pick("frmFrugQueryWindow", [&](ui::Form& f) {
    EXPECT_EQ(f.caption(), "商品资料查询窗口");
    auto& g = grid(f);
    EXPECT_EQ(headings(g), (Strings{"", "商品编号", "拼音简码", "商品名称", "商品类别", "剂型", "生产厂家", "规格含量",
                                    "计量单位", "批准文号", "加价率", "批发价", "零售价", "id"}));
    // Column 0 and the id column (13) are hidden with a width of 0.
    EXPECT_EQ(widths(g, 10), (std::vector<int>{0, 800, 1000, 1500, 1500, 1000, 1500, 1000, 800, 1500}));
    EXPECT_EQ(g.colWidth(13), 0);
    EXPECT_EQ(column(g, 1), (Strings{"100", "690", "200"}));
    // The first data row, below the heading, is current when the window opens.
    EXPECT_EQ(g.row(), 1);
    drv.press(g, ui::Key::Escape);
  });
}

TEST_F(GoodsTest, NothingFoundShowsTheWindowsOwnHelpAndStaysOpen) {
  ctx.FrugScanFrom = app::frugscan::kPriceAdjust;
  caller("frmPriceAdjust", "zzz");
  // The search text zzz matches nothing, so the help box is expected before the window appears.
  desk.expectMsgBox(
      "未检索到商品信息，请重新检索！\r\n请使用以下任何一种方法进行检索：\r\n1.输入商品编号的前几位，按回车键；\r\n"
      "2.输入拼音码(只要拼音码包含即可),按回车键；\r\n3.输入汉字(只要商品名称包含即可),按回车键；\r\n"
      "4.直接按回车键(显示所有商品)。",
      "商品信息检索", ui::vbInformation);
  pick("frmFrugQueryWindow", [&](ui::Form& f) {
    desk.expectMsgBox("请选择商品信息！", "商品信息检索", ui::vbInformation);
    // Command1 with no goods chosen only prompts, and the window stays loaded. Picture3 then
    // closes it without a choice, so the caller records no call.
    drv.click(button(f, "Command1"));
    EXPECT_TRUE(f.loaded());
    drv.click(*f.control("Picture3"));
  });
  EXPECT_TRUE(caller("frmPriceAdjust", "zzz").calls.empty());
}

TEST_F(GoodsTest, DocumentLineGetsCellsOneToSixAndThePriceReference) {
  // The shared query window (FrugScanFrom 0) and the scan window (2) each fill the caller's line
  // being edited.
  for (const auto& [window, scanFrom, target] :
       {std::tuple{"frmFrugQueryWindow", 0, "frmStoreUpListAdd"}, std::tuple{"frmFrugScanWindow", 2, "frmStoreUpListIn"}}) {
    SCOPED_TRACE(window);
    ctx.FrugScanFrom = scanFrom;
    auto& doc = caller(target, "69");
    pick(window, [&](ui::Form& f) {
      EXPECT_EQ(column(grid(f), 1), (Strings{"100"}));
      drv.press(grid(f), ui::Key::Enter);
    });
    // Cells 1 to 6 receive number, name, specification, maker, unit and approval number. Cells 7
    // to 13 keep the x markers that design() wrote, so only six cells are written.
    EXPECT_EQ(doc.line(), (Strings{"100", "阿莫西林", "10片", "本地药厂", "盒", "国药准字1", "x7", "x8", "x9", "x10",
                                   "x11", "x12", "x13"}));
    // After filling, the caller's mshRefresh is called once with the goods number.
    EXPECT_EQ(doc.calls, Strings{"mshRefresh:100"});
  }
}

TEST_F(GoodsTest, PriceAdjustmentAndOpeningStockGetTheWholeGoodsRow) {
  for (const auto& [scanFrom, target, method] :
       {std::tuple{1, "frmPriceAdjust", "DisplayData:"}, std::tuple{2, "frmFrugInitAddModi", "ProcResult:"}}) {
    ctx.FrugScanFrom = scanFrom;
    auto& w = caller(target, "blg");
    auto& doc = caller("frmStoreUpListAdd", "blg");
    pick("frmFrugQueryWindow", [&](ui::Form& f) { drv.click(button(f, "Command1")); });
    ASSERT_EQ(w.calls.size(), 1u) << target;
    EXPECT_EQ(w.calls[0].rfind(method, 0), 0u);
    EXPECT_NE(w.calls[0].find("frugnumber=200|"), std::string::npos);
    EXPECT_NE(w.calls[0].find("newinprice=10|"), std::string::npos);
    EXPECT_EQ(doc.line()[0], "x1");  // never a document line
  }
}

TEST_F(GoodsTest, DoubleClickChoosesOnlyInTheSharedWindowAndBelowTheHeading) {
  ctx.FrugScanFrom = app::frugscan::kDocument;
  auto& doc = caller("frmStoreUpListAdd", "");
  pick("frmFrugQueryWindow", [&](ui::Form& f) {
    // Row 0 is the heading, so a double-click there chooses nothing.
    drv.dblClickCell(grid(f), 0, 2);  // the heading: nothing
    EXPECT_TRUE(f.loaded());
    drv.dblClickCell(grid(f), 3, 2);
  });
  EXPECT_EQ(doc.line()[0], "200");

  auto& in = caller("frmStoreUpListIn", "");
  pick("frmFrugScanWindow", [&](ui::Form& f) {
    // In the scan window a double-click does not choose. Closing with the control box cancels, so
    // the line keeps x1.
    drv.dblClickCell(grid(f), 2, 2);
    EXPECT_TRUE(f.loaded());
    drv.close(f);  // the control box cancels
  });
  EXPECT_EQ(in.line()[0], "x1");
}

}  // namespace
}  // namespace lookuptest
