// Returns and revisions end to end: a purchase return and a sales return
// typed and saved, then every kind modified and voided from the revision
// list, each checked against hand-computed ledger, pay and log rows.
#include <functional>

#include "document_fixture.h"
#include "documents/frmStoreUpListModify.h"

namespace doctest {
namespace {

using documents::frmStoreUpListModify;

class ReturnsTest : public DocumentTest {
 protected:
  ReturnsTest() {
    // Batch B1 of 1001 costs 12 a box: 10 bought, 4 sold to 中心药店.
    ledger("RK200912010001", "1001", "B1", "10", "120", "001");
    ledger("XS200912010001", "1001", "B1", "-4", "-40", "101");
  }
  std::string sql(const std::string& q) { return db().scalar(q); }
  std::string rows(const std::string& number) {
    return db().scalar(
        "select group_concat(frugnumber||'|'||batchnumber||'|'||quantity||'|'||price||'|'||totalprice||'|'||"
        "paymoney||'|'||balancemoney||'|'||ifnull(costing,'')||'|'||balancetype, ',') from instore "
        "where listnumber=?",
        {number});
  }
  std::string pays(const std::string& number) {
    return db().scalar(
        "select group_concat(comments||'|'||providernumber||'|'||totalprice||'|'||paylistnumber, ',') from pay "
        "where listnumber=?",
        {number});
  }
  std::string lastLog() { return sql("select OperModu||'/'||OperContent from Log order by id desc limit 1"); }

  // The stock lookup's first batch, chosen with Enter.
  void pickFirstBatch() {
    desk.onModal("frmFrugStoreWindow", [&](ui::Form& w) { drv.press(*w.control("mshResult"), ui::Key::Enter); });
  }
  void settle(frmStoreUpList& f, const std::string& type, const std::string& amount = "") {
    drv.choose(f.comBalance, type);
    if (!amount.empty()) drv.retype(f.txtBalanceMoney, amount);
  }
  void saveAnsweringNo(frmStoreUpList& f) {
    desk.expectMsgBox("当期入库单据已成功保存，是否打印[Y/N]", "提示", 0, ui::vbNo);
    drv.clickButton(f.Toolbar1, "Save");
  }

  // Opens the revision list of the kind and chooses the document's row.
  frmStoreUpListModify& choose(int mode, const std::string& number) {
    ctx.forms().unload("frmStoreUpListModify");  // as the menu opens it: afresh
    ctx.ListMode = mode;
    auto& l = ctx.forms().instance<frmStoreUpListModify>("frmStoreUpListModify");
    l.show(ui::Modeless);
    drv.pickDate(l.dtpStart, "2009-12-01");
    drv.click(l.Command1);
    for (int r = 1; r < l.mshResult.rows(); ++r)
      if (l.mshResult.textMatrix(r, 2) == number) drv.clickCell(l.mshResult, r, 1);
    EXPECT_EQ(l.pListNumber, number);
    return l;
  }
  // Modify from the list: the document opens modally, is edited and saved.
  void revise(int mode, const std::string& number, const std::function<void(frmStoreUpList&)>& edit) {
    auto& l = choose(mode, number);
    bool opened = false;
    desk.onModal<frmStoreUpList>("frmStoreUpListAdd", [&](frmStoreUpList& m) {
      opened = true;
      EXPECT_EQ(m.labListNumber.caption(), number);
      edit(m);
      saveAnsweringNo(m);
      EXPECT_EQ(m.labListNumber.caption(), number);
      drv.close(m);
    });
    drv.clickButton(l.Toolbar1, "Modify");
    EXPECT_TRUE(opened);
  }
  void voidFromList(int mode, const std::string& number, const std::string& what) {
    auto& l = choose(mode, number);
    desk.expectMsgBox("确实作废单据号为【" + number + "】的" + what + "吗[Y/N]?", "提示", 0, ui::vbYes);
    desk.expectMsgBox("单据作废完成！", "提示", ui::vbInformation);
    drv.clickButton(l.Toolbar1, "Remove");
    EXPECT_EQ(rows(number), "");
    EXPECT_EQ(pays(number), "");
    drv.close(l);
  }
  // Warehouse, quantity and acceptance record of each row of the document, in row order.
  Strings verdicts(const std::string& number) {
    Strings out;
    for (const auto& r : db().query("select stockname||'|'||quantity||'|'||ifnull(qualitycondition,'')||'|'||"
                                    "ifnull(checkresult,'')||'|'||ifnull(checkdate,'')||'|'||ifnull(checkman,'') "
                                    "from instore where listnumber=? order by id",
                                    {number}))
      out.push_back(r.at(0));
    return out;
  }
  // Retypes the quantity of line 1 and walks on to the price.
  void requantity(frmStoreUpList& m, const std::string& quantity) {
    drv.clickCell(m.mshResult, 1, L::kQuantity);
    drv.retype(m.Text1, quantity);
    enter(m);
  }
};

TEST_F(ReturnsTest, APurchaseReturnIsTypedSavedRevisedAndVoided) {
  auto& f = kind(1);
  EXPECT_EQ(f.caption(), "采购退货单");
  partner(f, "001");
  drv.choose(f.comStockUpMan, "张三");
  pickFirstBatch();
  drv.clickCell(f.mshResult, 1, L::kGoods);
  drv.type(f.Text1, "amxl\r");
  drv.type(f.Text1, "-2\r");
  drv.type(f.Text1, "12.5\r");
  EXPECT_EQ(f.txtTotalPayMoney.text(), "-25.00");
  settle(f, "结算部分金额", "-10");
  saveAnsweringNo(f);
  const std::string number = "RT200912150001";
  ASSERT_EQ(f.labListNumber.caption(), number);
  // Purchase side: stored as typed, no cost; the supplier refunds the 10 settled.
  EXPECT_EQ(rows(number), "1001|B1|-2|12.50|-25.00|-25.00|-10||结算部分金额");
  EXPECT_EQ(pays(number), "采购退货|001|-10|" + number);
  EXPECT_EQ(db().scalar("select group_concat(distinct makebill) from instore where listnumber=?", {number}), "不开票");
  EXPECT_EQ(lastLog(), "采购退货单/增加");
  EXPECT_EQ(sql("select newinprice from frug where frugnumber='1001'"), "8");  // a return sets no purchase price
  f.ModifyFlag = 0;
  drv.close(f);

  // Three boxes returned, all settled in cash.
  revise(3, number, [&](frmStoreUpList& m) {
    EXPECT_EQ(m.caption(), "修改采购退货单");
    EXPECT_EQ(line(m, 1, 7, 11), (Strings{"B1", "2011-06-30", "-2", "12.50", "-25.00"}));
    requantity(m, "-3");
    settle(m, "全部现款结清");
    EXPECT_EQ(m.txtBalanceMoney.text(), "-37.50");
  });
  EXPECT_EQ(rows(number), "1001|B1|-3|12.50|-37.50|-37.50|-37.50||全部现款结清");
  EXPECT_EQ(pays(number), "采购退货|001|-37.50|" + number);
  EXPECT_EQ(lastLog(), "采购退货单/修改");

  voidFromList(3, number, "采购单");
  EXPECT_EQ(lastLog(), "采购退货单/作废");
}

TEST_F(ReturnsTest, ASalesReturnIsTypedSavedRevisedAndVoided) {
  auto& f = kind(5);
  EXPECT_EQ(f.caption(), "销售退货单");
  partner(f, "101");
  drv.choose(f.comStockUpMan, "李四");
  pickFirstBatch();
  drv.clickCell(f.mshResult, 1, L::kGoods);
  drv.type(f.Text1, "amxl\r");
  drv.type(f.Text1, "-1\r");
  drv.type(f.Text1, "10\r");
  EXPECT_EQ(f.txtTotalPayMoney.text(), "-10.00");
  settle(f, "全部欠款挂帐");
  saveAnsweringNo(f);
  const std::string number = "XT200912150001";
  ASSERT_EQ(f.labListNumber.caption(), number);
  // Sales side: stored negated, one box back in at its cost of 12; nothing settled, no pay row.
  EXPECT_EQ(rows(number), "1001|B1|1|10.00|10|10|0|-12|全部欠款挂帐");
  EXPECT_EQ(pays(number), "");
  EXPECT_EQ(lastLog(), "销售退货单/增加");
  f.ModifyFlag = 0;
  drv.close(f);

  // Two boxes back, 15 of the 20 refunded.
  revise(7, number, [&](frmStoreUpList& m) {
    EXPECT_EQ(m.caption(), "修改销售退货单");
    EXPECT_EQ(line(m, 1, 9, 11), (Strings{"-1", "10.00", "-10.00"}));
    requantity(m, "-2");
    settle(m, "结算部分金额", "-15");
  });
  EXPECT_EQ(rows(number), "1001|B1|2|10.00|20|20|15|-24|结算部分金额");
  EXPECT_EQ(pays(number), "销售退款|101|15|" + number);
  EXPECT_EQ(lastLog(), "销售退货单/修改");

  voidFromList(7, number, "销售单");
  EXPECT_EQ(lastLog(), "销售退货单/作废");
}

TEST_F(ReturnsTest, AReceiptAndASaleAreRevisedAndVoidedFromTheList) {
  db().exec("update instore set operman='管理员',storeupman='张三',balancetype='全部欠款挂帐',balancemoney='0',"
            "paymoney=totalprice,price=abs(totalprice/quantity),priceselect='预售价一'");

  // The receipt's price goes up to 13: its rows, the goods' last purchase
  // price (it is the newest receipt) and its settlement follow.
  revise(2, "RK200912010001", [&](frmStoreUpList& m) {
    drv.clickCell(m.mshResult, 1, L::kPrice);
    drv.retype(m.Text1, "13");
    enter(m);
    settle(m, "全部现款结清");
  });
  EXPECT_EQ(rows("RK200912010001"), "1001|B1|10|13.00|130.00|130.00|130.00||全部现款结清");
  EXPECT_EQ(sql("select newinprice from frug where frugnumber='1001'"), "13.00");
  EXPECT_EQ(pays("RK200912010001"), "采购付款|001|130.00|RK200912010001");
  EXPECT_EQ(lastLog(), "采购入库单/修改");

  // The sale: five boxes at 10, half settled; its cost follows the new price.
  revise(6, "XS200912010001", [&](frmStoreUpList& m) {
    requantity(m, "5");
    drv.retype(m.Text1, "10");
    enter(m);
    settle(m, "结算部分金额", "25");
  });
  EXPECT_EQ(rows("XS200912010001"), "1001|B1|-5|10.00|-50|-50|-25|65|结算部分金额");
  EXPECT_EQ(pays("XS200912010001"), "销售收款|101|-25|XS200912010001");
  EXPECT_EQ(lastLog(), "商品销售单/修改");

  voidFromList(6, "XS200912010001", "销售单");
  EXPECT_EQ(lastLog(), "商品销售单/作废");
  voidFromList(2, "RK200912010001", "采购单");
  EXPECT_EQ(lastLog(), "采购入库单/作废");
  EXPECT_EQ(sql("select count(*) from instore"), "0");
  EXPECT_EQ(sql("select count(*) from Log"), "4");
}

// The invoice choice of a return is hidden and holds 不开票, even when the
// settings offer 开票 first and the customer picked invoices by default.
TEST_F(ReturnsTest, AReturnNeverInvoices) {
  ASSERT_EQ(ctx.BuyMakeBillFlags + ctx.SellMakeBillFlags, "1111");
  auto& back = kind(1);
  EXPECT_FALSE(back.comMakeBill.visible());
  EXPECT_EQ(back.comMakeBill.text(), "不开票");
  closeQuietly(back);

  auto& f = kind(5);
  EXPECT_EQ(f.comMakeBill.text(), "不开票");
  desk.onModal("frmProviderQueryWindow", [&](ui::Form& w) {
    ASSERT_EQ(dynamic_cast<ui::FlexGrid&>(*w.control("mshResult")).textMatrix(1, 5), "开票");
    drv.click(*w.control("Command1"));  // 中心药店, the first row
  });
  partner(f, "");
  EXPECT_EQ(f.txtProviderName.text(), "中心药店");
  EXPECT_EQ(f.comMakeBill.text(), "不开票");
  f.ModifyFlag = 0;
}

// One batch received on three lines in two warehouses: line 1 accepted,
// line 2 not inspected, line 3 refused. Each record stays with its own line
// through a revision, leaves with a deleted line and never passes to a line
// typed again; a voided receipt typed again under its number has none.
TEST_F(ReturnsTest, AnAcceptanceRecordStaysWithItsOwnReceiptLine) {
  auto& f = kind(0);
  partner(f, "001");
  drv.choose(f.comStockUpMan, "张三");
  drv.clickCell(f.mshResult, 1, L::kGoods);
  purchaseLine(f, "wssc", "B7", "5", "2");
  purchaseLine(f, "wssc", "B7", "3", "2", "副仓");
  purchaseLine(f, "wssc", "B7", "2", "2", "副仓");
  drv.clickButton(f.Toolbar1, "Del");  // the empty fourth line
  saveAnsweringNo(f);
  const std::string number = f.labListNumber.caption();
  ASSERT_EQ(number, "RK200912150001");
  drv.close(f);
  const data::Rows ids = db().query("select id from instore where listnumber=? order by id", {number});
  ASSERT_EQ(ids.size(), 3u);
  const char* accept = "update instore set qualitycondition=?,checkresult=?,checkdate=?,checkman=? where id=?";
  db().exec(accept, {"合格", "合格", "2009-12-16", "王验", ids[0].at(0)});
  db().exec(accept, {"不合格", "不合格", "2009-12-17", "李验", ids[2].at(0)});
  const std::string accepted = "主仓|5|合格|合格|2009-12-16|王验";
  const std::string uninspected = "副仓|3||||";
  const std::string refused = "副仓|2|不合格|不合格|2009-12-17|李验";

  // Saved unchanged: the same rows, so no log row either.
  const std::string logs = sql("select count(*) from Log");
  revise(2, number, [](frmStoreUpList&) {});
  EXPECT_EQ(verdicts(number), (Strings{accepted, uninspected, refused}));
  EXPECT_EQ(sql("select count(*) from Log"), logs);

  // The uninspected line deleted and typed again at the end: the refused
  // line moves up to line 2 with its own record, the new line has none.
  revise(2, number, [&](frmStoreUpList& m) {
    drv.clickCell(m.mshResult, 2, L::kGoods);
    drv.clickButton(m.Toolbar1, "Del");
    drv.clickButton(m.Toolbar1, "Add");
    drv.clickCell(m.mshResult, 3, L::kGoods);
    purchaseLine(m, "wssc", "B7", "4", "2", "副仓");
    drv.clickButton(m.Toolbar1, "Del");  // the empty line after it
  });
  EXPECT_EQ(verdicts(number), (Strings{accepted, refused, "副仓|4||||"}));

  // Voided from the list, then typed again through 修改 on the row still
  // chosen: the void took the records with the rows.
  auto& l = choose(2, number);
  desk.expectMsgBox("确实作废单据号为【" + number + "】的采购单吗[Y/N]?", "提示", 0, ui::vbYes);
  desk.expectMsgBox("单据作废完成！", "提示", ui::vbInformation);
  drv.clickButton(l.Toolbar1, "Remove");
  desk.onModal<frmStoreUpList>("frmStoreUpListAdd", [&](frmStoreUpList& m) {
    EXPECT_EQ(m.labListNumber.caption(), number);
    partner(m, "001");
    drv.choose(m.comStockUpMan, "张三");
    drv.clickCell(m.mshResult, 1, L::kGoods);
    purchaseLine(m, "wssc", "B7", "5", "2");
    drv.clickButton(m.Toolbar1, "Del");
    saveAnsweringNo(m);
    drv.close(m);
  });
  drv.clickButton(l.Toolbar1, "Modify");
  EXPECT_EQ(verdicts(number), (Strings{"主仓|5||||"}));
}

}  // namespace
}  // namespace doctest
