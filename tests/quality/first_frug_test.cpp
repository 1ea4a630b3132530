// The goods approvals: what differs from the enterprise approvals — the
// columns, texts, Enter moving through the boxes and the print code.
#include <gtest/gtest.h>

#include "quality/frmFirstFrug.h"
#include "quality/frmFirstFrugAdd.h"
#include "quality_fixture.h"

namespace {

using quality::frmFirstFrug;
using quality::frmFirstFrugAdd;
using qtest::Texts;

class FirstFrugTest : public qtest::QualityTest {
 protected:
  frmFirstFrug& openList() { return open<frmFirstFrug>("frmFirstFrug"); }
  // The goods entry window is closed with Picture3 rather than comExit.
  void inEntry(frmFirstFrug& list, const char* key, std::function<void(frmFirstFrugAdd&)> act) {
    desk.onModal<frmFirstFrugAdd>("frmFirstFrugAdd", [&](frmFirstFrugAdd& e) {
      act(e);
      drv.click(e.Picture3);
    });
    drv.clickButton(list.Toolbar1, key);
  }
};

TEST_F(FirstFrugTest, EnterMovesThroughTheBoxesInReadingOrderAndNeverSaves) {
  auto& f = openList();
  inEntry(f, "NewAdd", [&](frmFirstFrugAdd& e) {
    EXPECT_EQ(e.caption(), "首营商品信息");
    const std::vector<ui::TextBox*> order{
        &e.txtFrugNumber, &e.txtFrugName, &e.txtFrugCommName, &e.txtFrugJx, &e.txtSpecification,
        &e.txtFactory, &e.txtDocumentConfirm, &e.txtFrugUnit, &e.txtTradeMark, &e.txtMadicare,
        &e.txtBasicFrug, &e.txtIngredient, &e.txtFrugFunction, &e.txtQualityConfirm,
        &e.txtPacketSpecification, &e.txtPriceAuditing, &e.txtRetailPrice, &e.txtTradePrice,
        &e.txtSupplyPrice, &e.txtPriceDeclaring, &e.txtDepartmentOpinion, &e.txtPurchaseReason,
        &e.txtQualityAuditing, &e.txtAuditingOpinion, &e.txtxNote};
    // Focus must start on the number box. Each Enter must move it to the next box in the listed
    // order, and after the last box it lands on comSave. Enter never saves, so no firstfrug row
    // exists.
    for (std::size_t i = 0; i < order.size(); ++i) {
      ASSERT_TRUE(order[i]->hasFocus()) << i;
      drv.press(*order[i], ui::Key::Enter);
    }
    EXPECT_TRUE(e.comSave.hasFocus());
  });
  EXPECT_EQ(db().scalar("select count(*) from firstfrug"), "0");
}

TEST_F(FirstFrugTest, AddStoresPricesAsTypedAndRefusesBlanksAndUsedNumbers) {
  // A goods master row with the same number G1 does not make the number count as used. Only
  // firstfrug rows do.
  db().exec("insert into Frug(frugnumber, frugname) values('G1', '已有商品')");  // the goods master does not count
  auto& f = openList();
  inEntry(f, "NewAdd", [&](frmFirstFrugAdd& e) {
    desk.expectMsgBox("【商品编码】不能为空,请重新输入！", "提示", ui::vbCritical);
    drv.click(e.comSave);
    drv.type(e.txtFrugNumber, "G1");
    desk.expectMsgBox("【商品名称】不能为空,请重新输入！", "提示", ui::vbCritical);
    drv.click(e.comSave);
    drv.type(e.txtFrugName, "新药");
    // Prices are free text and stored as typed. An untyped price is stored as an empty string.
    drv.type(e.txtRetailPrice, "十二元");
    drv.type(e.txtPurchaseReason, "需要");
    desk.expectMsgBox("数据保存完成！", "提示", ui::vbInformation);
    drv.click(e.comSave);
    // A second save of the same number is refused under the application title with style 0.
    desk.expectMsgBox("该商品编号已被使用，请重新输入！", ctx.appTitle(), 0);
    drv.click(e.comSave);
  });
  const auto row = db().first("select * from firstfrug");
  ASSERT_TRUE(row);
  EXPECT_EQ((*row)["operdate"], "2009-12-15");
  EXPECT_EQ((*row)["RetailPrice"], "十二元");
  EXPECT_EQ((*row)["TradePrice"], "");
  EXPECT_EQ((*row)["PurchaseReason"], "需要");
  const Texts log = logRows();
  ASSERT_EQ(log.size(), 1u);
  // The log starts with the window title, the action and an empty old-values field. The new values
  // follow, and the table name comes last.
  EXPECT_TRUE(log[0].starts_with("首营商品信息|增加||operdate:2009-12-15|FrugNumber:G1|FrugName:新药|"));
  EXPECT_TRUE(log[0].ends_with("|firstfrug"));

  const auto& g = f.mshResult;
  const Texts headings{"序号", "日期", "商品编号", "商品名称", "通用名", "剂型", "规格含量", "生产厂家", "批准文号", "审批意见", "Id"};
  // The goods list has 11 columns. The Id column is hidden at index 10, and its cell holds the
  // firstfrug row id.
  const int widths[] = {600, 1000, 1135, 2400, 1500, 1000, 1000, 1000, 1350, 1000, 0};
  ASSERT_EQ(g.cols(), 11);
  for (int c = 0; c < 11; ++c) {
    EXPECT_EQ(g.textMatrix(0, c), headings[c]);
    EXPECT_EQ(g.colWidth(c), widths[c]) << c;
    EXPECT_EQ(g.cellBackColorAt(0, c), ui::rgb(0, 192, 0)) << c;
  }
  EXPECT_EQ(g.textMatrix(1, 2), "G1");
  EXPECT_EQ(g.textMatrix(1, 10), db().scalar("select id from firstfrug"));
}

TEST_F(FirstFrugTest, SearchesNumbersThenNamesAndDeletesWithItsOwnQuestion) {
  db().exec("insert into firstfrug(operdate, FrugNumber, FrugName) values('2009-12-01', '12', '阿莫西林2008')");
  db().exec("insert into firstfrug(operdate, FrugNumber, FrugName) values('2009-12-01', '30', '感冒灵')");
  auto& f = openList();
  drv.retype(f.txtFrugScan, "感冒");
  drv.click(f.Command1);
  EXPECT_EQ(column(f.mshResult, 2), (Texts{"商品编号", "30"}));
  desk.expectMsgBox(ctx.FrugScanHelp, "商品信息检索", ui::vbInformation);
  // "2008" is numeric, so only numbers are searched. The name 阿莫西林2008 is not found, and the help
  // box appears.
  drv.retype(f.txtFrugScan, "2008");
  drv.click(f.Command1);

  // A blank key lists all rows. Ordered by number, goods 12 is row 1, which the click then
  // chooses.
  drv.retype(f.txtFrugScan, " ");
  drv.click(f.Command1);
  drv.clickCell(f.mshResult, 1, 4);
  desk.expectMsgBox("确实删除商品编号为[12],名称为[阿莫西林2008]商品首营信息吗?[Y/N]", "提示", ui::vbYesNo, ui::vbYes);
  desk.expectMsgBox("删除成功!", "提示", ui::vbInformation);
  drv.clickButton(f.Toolbar1, "Del");
  EXPECT_EQ(column(f.mshResult, 2), (Texts{"商品编号", "30"}));
  EXPECT_EQ(logRows().size(), 1u);

  drv.clickButton(f.Toolbar1, "Print");
  ASSERT_EQ(out.previewed.size(), 1u);
  // The goods list prints with its own source code and title.
  EXPECT_EQ(ctx.GridPrintSource, 24);
  EXPECT_EQ(ctx.PrintTitle, "首营商品明细表");
}

}  // namespace
