// A transfer out to a customer from start to void: typed and saved like a
// sale but numbered DB and without a settlement row, reopened from the
// revision list and saved again unchanged, then voided.
#include "app/listmode.h"
#include "document_fixture.h"
#include "documents/frmStoreUpListModify.h"

namespace doctest {
namespace {

using documents::frmStoreUpListModify;

class TransferTest : public DocumentTest {
 protected:
  TransferTest() { ledger("RK200912010001", "1001", "B1", "10", "120", "001"); }
  std::string sql(const std::string& q) { return db().scalar(q); }
  std::string rows(const std::string& number) {
    return sql(
        "select group_concat(frugnumber||'|'||batchnumber||'|'||quantity||'|'||price||'|'||totalprice||'|'||"
        "paymoney||'|'||balancemoney||'|'||costing||'|'||storeupman, ',') from instore where listnumber='" +
        number + "'");
  }
};

TEST_F(TransferTest, ATransferIsSavedReopenedAndVoided) {
  auto& f = kind(60);
  EXPECT_EQ(f.caption(), "商品调拨单");
  EXPECT_TRUE(f.comPrice.visible());
  EXPECT_FALSE(f.txtDfDh.visible());
  EXPECT_TRUE(f.Toolbar1.button("Count").enabled());
  drv.type(f.txtProvider, "zxyd\r");  // level 预售价一, invoice 开票
  drv.type(f.comStockUpMan, "张三");
  drv.clickCell(f.mshResult, 1, L::kGoods);
  desk.onModal("frmFrugStoreWindow", [&](ui::Form& w) { drv.press(*w.control("mshResult"), ui::Key::Enter); });
  drv.type(f.Text1, "6901001\r");  // priced as a sale: 8 x 1.05 x 1.17 = 9.83
  drv.type(f.Text1, "3");
  EXPECT_EQ(f.txtTotalPayMoney.text(), "29.49");
  desk.expectMsgBox("当期入库单据已成功保存，是否打印[Y/N]", "提示", 0, ui::vbNo);
  drv.clickButton(f.Toolbar1, "Save");
  const std::string number = "DB200912150001";
  ASSERT_EQ(f.labListNumber.caption(), number);
  EXPECT_EQ(rows(number), "1001|B1|-3|9.83|-29.49|-29.49|-29.49|36|张三");
  EXPECT_EQ(sql("select count(*) from pay"), "0");
  EXPECT_EQ(sql("select OperModu||'/'||OperContent from Log"), "商品调拨单/增加");
  f.ModifyFlag = 0;
  drv.close(f);

  ctx.ListMode = app::listmode::kTransferModify;
  auto& l = ctx.forms().instance<frmStoreUpListModify>("frmStoreUpListModify");
  l.show(ui::Modeless);
  EXPECT_EQ(l.caption(), " 商品调拨单修改");
  drv.clickCell(l.mshResult, 1, 1);
  EXPECT_EQ(l.pListNumber, number);
  EXPECT_EQ(l.mshResult.textMatrix(1, 6), "29.49");
  desk.onModal<frmStoreUpList>("frmStoreUpListAdd", [&](frmStoreUpList& m) {
    EXPECT_EQ(m.caption(), "调拨单修改");
    EXPECT_EQ(line(m, 1, 1, 1), (Strings{"1001"}));
    EXPECT_EQ(m.txtTotalPayMoney.text(), "29.49");
    // Saved again unchanged: its own 3 do not count against the batch's 7.
    desk.expectMsgBox("当期入库单据已成功保存，是否打印[Y/N]", "提示", 0, ui::vbNo);
    drv.clickButton(m.Toolbar1, "Save");
    EXPECT_EQ(m.labListNumber.caption(), number);
    EXPECT_TRUE(m.Toolbar1.button("NewAdd").enabled());
    drv.close(m);
  });
  drv.clickButton(l.Toolbar1, "Modify");
  EXPECT_EQ(rows(number), "1001|B1|-3|9.83|-29.49|-29.49|-29.49|36|张三");
  EXPECT_EQ(sql("select count(*) from pay"), "0");

  desk.expectMsgBox("确实作废单据号为【" + number + "】的销售单吗[Y/N]?", "提示", 0, ui::vbYes);
  desk.expectMsgBox("单据作废完成！", "提示", ui::vbInformation);
  drv.clickButton(l.Toolbar1, "Remove");
  EXPECT_EQ(rows(number), "");
  EXPECT_EQ(sql("select OperModu||'/'||OperContent from Log order by id desc limit 1"), "商品调拨单/作废");
}

// A transfer's lines come from stock: the warehouse cell shows the grey
// editor, never the drop-down, while quantity and price take typing.
TEST_F(TransferTest, TheWarehouseOfATransferLineIsReadOnly) {
  auto& f = kind(60);
  drv.type(f.txtProvider, "zxyd\r");
  desk.onModal("frmFrugStoreWindow", [&](ui::Form& w) { drv.press(*w.control("mshResult"), ui::Key::Enter); });
  drv.clickCell(f.mshResult, 1, L::kGoods);
  drv.type(f.Text1, "amxl\r");
  drv.clickCell(f.mshResult, 1, L::kStock);
  EXPECT_TRUE(f.Text1.visible());
  EXPECT_FALSE(f.Combo1.visible());
  EXPECT_TRUE(f.Text1.locked());
  EXPECT_EQ(f.Text1.backColor(), ui::vbButtonFace);
  drv.type(f.Text1, "副仓");
  EXPECT_EQ(f.mshResult.textMatrix(1, L::kStock), "主仓");
  for (int col : {L::kQuantity, L::kPrice}) {
    typeCell(f, 1, col, "2");
    EXPECT_FALSE(f.Text1.locked());
  }
  EXPECT_EQ(f.mshResult.textMatrix(1, L::kAmount), "4.00");
  f.ModifyFlag = 0;
}

// Transfers go to customers and run the gift-due test as the sales kinds do;
// the tally itself counts sales only.
TEST_F(TransferTest, ATransferToADueCustomerBlinksTheGiftAlarm) {
  customer("103", "lkh", "老客户", "预售价一", "开票", "300", "1000");
  ledger("XS200912010001", "1001", "B1", "-7", "-700", "103", "2009年12月", "-700");
  for (int k : {60, 61}) {
    SCOPED_TRACE(k);
    auto& f = kind(k);
    drv.type(f.txtProvider, "103\r");
    EXPECT_EQ(ctx.TallyUncounted, "700.00");
    EXPECT_TRUE(f.Timer1.running());
    const bool lit = f.Picture2.visible();
    desk.advanceMs(500);
    EXPECT_NE(f.Picture2.visible(), lit);
    f.ModifyFlag = 0;
    drv.close(f);
  }
}

}  // namespace
}  // namespace doctest
