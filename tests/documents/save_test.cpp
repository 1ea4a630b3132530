// Saving documents from the window as a person would: the whole road of a
// receipt and a sale, the header and line checks word for word, the stock
// check with the document's own rows left out on modification, the price
// floor, a failed save, and reopening a saved document for modification.
#include <sqlite3.h>

#include "document_fixture.h"
#include "documents/revision.h"
#include "support/fault.h"

namespace doctest {
namespace {

// The revision list as far as the document uses it.
class RevisionStandIn : public app::AppForm, public documents::RevisionList {
 public:
  explicit RevisionStandIn(ui::Session& s) : AppForm(s, "frmStoreUpListModify") {}
  // Counts the calls instead of reloading anything; the closing test below expects exactly one
  // refresh after a reopened document is closed.
  void mshRefresh() override { ++refreshed; }
  int refreshed = 0;
};

// Every test starts with two ledger rows for goods 1001, batch B1, from partner 001: ten units at
// 120 and ten at 130. The batch therefore holds 20 units at an average cost of 12.50, and the
// stock and cost checks below work from these figures.
class SaveTest : public DocumentTest {
 protected:
  SaveTest() {
    // The stand-in replaces the registered list.
    ctx.forms().add("frmStoreUpListModify", [](ui::Session& s) { return std::make_unique<RevisionStandIn>(s); });
    ledger("RK200912010001", "1001", "B1", "10", "120", "001");
    ledger("RK200912010002", "1001", "B1", "10", "130", "001");
  }

  void save(frmStoreUpList& f) { drv.clickButton(f.Toolbar1, "Save"); }
  // Queues the expected critical box. It has to come before the action that raises it, so each
  // expectStop call precedes its save.
  void expectStop(const std::string& text) { desk.expectMsgBox(text, "提示", ui::vbCritical); }
  // Returns the first column of the first row as text, so every number is compared in its stored
  // form, such as "1.50" or "37.5".
  std::string count(const std::string& sql) { return db().scalar(sql); }
};

TEST_F(SaveTest, APurchaseReceiptIsTypedSavedNumberedAndLocked) {
  // kind(0) gives a purchase receipt, numbered with the RK prefix; kind(4), used below, gives a
  // sale numbered XS.
  auto& f = kind(0);
  partner(f, "001");
  drv.choose(f.comStockUpMan, "张三");
  // The apostrophe has to reach reserve1 unchanged; the query below expects DF'7.
  drv.type(f.txtDfDh, "DF'7");
  drv.clickCell(f.mshResult, 1, L::kGoods);
  purchaseLine(f, "amxl", "P1", "4", "11");
  purchaseLine(f, "wssc", "P2", "2", "1.5");
  drv.clickButton(f.Toolbar1, "Del");  // the empty third line
  // 4 x 11.00 + 2 x 1.50 = 44.00 + 3.00.
  EXPECT_EQ(f.txtTotalPayMoney.text(), "47.00");
  // Answering No to the print question lets the save finish without printing.
  desk.expectMsgBox("当期入库单据已成功保存，是否打印[Y/N]", "提示", 0, ui::vbNo);
  save(f);
  EXPECT_EQ(f.labListNumber.caption(), "RK200912150001");
  // After the save the document is locked: Save, Add, the grid and the partner box are disabled,
  // and only NewAdd stays enabled.
  EXPECT_EQ(f.ModifyFlag, 0);
  EXPECT_FALSE(f.Toolbar1.button("Save").enabled());
  EXPECT_FALSE(f.Toolbar1.button("Add").enabled());
  EXPECT_TRUE(f.Toolbar1.button("NewAdd").enabled());
  EXPECT_FALSE(f.mshResult.enabled());
  EXPECT_FALSE(f.txtProvider.enabled());
  EXPECT_EQ(count("select group_concat(frugnumber||':'||quantity||':'||price||':'||totalprice||':'||stockname||':'||"
                  "paymoney||':'||balancemoney||':'||reserve1||':'||storeupman, ',') from instore "
                  "where listnumber='RK200912150001'"),
            "1001:4:11.00:44.00:主仓:47.00:47.00:DF'7:张三,1002:2:1.50:3.00:主仓:47.00:47.00:DF'7:张三");
  // The goods' newinprice takes the price from this receipt.
  EXPECT_EQ(count("select newinprice from frug where frugnumber='1002'"), "1.50");
  EXPECT_EQ(count("select totalprice||comments from pay where listnumber='RK200912150001'"), "47.00采购付款");
  EXPECT_EQ(count("select count(*) from Log where OperModu='采购入库单'"), "1");
  // Closing a saved document asks nothing.
  EXPECT_TRUE(drv.close(f));
}

TEST_F(SaveTest, HeaderChecksComeFirstWordForWord) {
  auto& f = kind(4);
  // The header checks run in a fixed order and each save stops at the first one that fails, so
  // every step fills one field and expects the next message.
  expectStop("【客户编号】不能为空，请重新输入！");
  save(f);
  EXPECT_TRUE(f.txtProvider.hasFocus());
  f.txtProvider.setText("101");
  expectStop("【客户名称】不能为空，请重新输入！");
  save(f);
  f.txtProviderName.setText("中心药店");
  expectStop("【业务员：】不能为空，请重新输入！");
  save(f);
  drv.type(f.comStockUpMan, "王'五");
  expectStop("【业务员：】信息不存在，请单击下拉框重新选择！");
  save(f);
  // The failed check leaves the salesman's name without its apostrophe.
  EXPECT_EQ(f.comStockUpMan.text(), "王五");
  drv.retype(f.comStockUpMan, "张三");
  expectStop("【价格选择】不能为空，请重新输入！");
  save(f);
  f.comPrice.setText("预售价九");
  expectStop("【价格选择】输入错误，请重新输入！");
  save(f);
  // With PriceMode 2 the third level is also refused, so which levels are allowed depends on this
  // setting.
  ctx.PriceMode = 2;
  f.comPrice.setText("预售价三");
  expectStop("【价格选择】输入错误，请重新输入！");
  save(f);
  ctx.PriceMode = 1;  // any level passes
  f.comMakeBill.setText("");
  expectStop("【是否开票】不能为空，请重新输入！");
  save(f);
  f.comMakeBill.setText("发票");
  expectStop("【是否开票】输入错误！");
  save(f);
  f.comMakeBill.setText("开票");
  f.comBalance.setText("赊账");
  expectStop("【结算方式】输入错误！");
  save(f);
  f.comBalance.setText("");
  expectStop("【结算类型】不能为空，请重新输入！");
  save(f);
  // Clearing ModifyFlag marks the document as unchanged, like a saved one, so a later close asks
  // nothing.
  f.ModifyFlag = 0;
}

// A quantity the check reads as a thousand is saved as a thousand, also
// when the save comes before Enter.
TEST_F(SaveTest, AQuantityWithThousandsSeparatorsIsSavedAsTheWholeNumber) {
  auto& f = kind(0);
  partner(f, "001");
  drv.choose(f.comStockUpMan, "张三");
  drv.clickCell(f.mshResult, 1, L::kGoods);
  purchaseLine(f, "amxl", "P1", "4", "11");
  drv.clickButton(f.Toolbar1, "Del");  // the empty second line
  // The cell is typed without Enter before saving; 1,000 is stored as 1000, giving 1000 x 11 =
  // 11000.00.
  typeCell(f, 1, L::kQuantity, "1,000");
  desk.expectMsgBox("当期入库单据已成功保存，是否打印[Y/N]", "提示", 0, ui::vbNo);
  save(f);
  EXPECT_EQ(count("select quantity||':'||totalprice||':'||paymoney from instore where listnumber='RK200912150001'"),
            "1000:11000.00:11000.00");
}

TEST_F(SaveTest, APartialSettlementMustLieInsideTheTotal) {
  auto& f = kind(1);
  partner(f, "001");
  drv.choose(f.comStockUpMan, "张三");
  drv.choose(f.comBalance, "结算部分金额");
  f.mshResult.setTextMatrix(1, L::kAmount, "-100.00");
  // The bounds are exclusive and follow the sign of the total: 40, 0 and -100 all fail, while -40,
  // strictly between 0 and -100, passes.
  for (const char* settled : {"40", "0", "-100"}) {
    drv.retype(f.txtBalanceMoney, settled);
    expectStop("0.00 < 结算部分金额 < -100");
    save(f);
    // The refusal puts focus on the settlement type box.
    EXPECT_TRUE(f.comBalance.hasFocus());
  }
  // -40 passes the settlement and reaches the lines.
  drv.retype(f.txtBalanceMoney, "-40");
  expectStop("【商品编号】不能为空，请重新输入！");
  save(f);
  f.ModifyFlag = 0;
}

TEST_F(SaveTest, LineChecksNameTheLineAndPutTheEditorOnIt) {
  auto& f = kind(4);
  partner(f, "101");
  drv.choose(f.comStockUpMan, "李四");
  auto fill = [&](int row, const std::string& goods, const std::string& name, const std::string& batch,
                  const std::string& quantity, const std::string& price) {
    // The thirteen cells fill columns 1 to 13 in order, from the goods number to the shelf;
    // cells[c - 1] goes to column c.
    const Strings cells{goods, name, "10片", "本地药厂", "盒", "", batch, "2011-06-30", quantity, price, "1.00", "主仓", "A1"};
    for (int c = 1; c <= 13; ++c) f.mshResult.setTextMatrix(row, c, cells[c - 1]);
  };
  fill(1, "1001", "阿莫西林", "B1", "3", "12");
  drv.clickButton(f.Toolbar1, "Add");
  fill(2, "1001", "阿莫西林", "B1", "18", "12");
  // 3 + 18 of a batch of 20: the first line of the batch fails.
  expectStop("[阿莫西林]数量大于库存数量，库存数量为[20],请重新输入！");
  save(f);
  // The editor lands on the quantity of the first line of that batch, not on the line that pushed
  // the sum over 20.
  EXPECT_EQ(f.mshResult.row(), 1);
  EXPECT_EQ(f.mshResult.col(), L::kQuantity);
  fill(2, "1001", "阿莫西林", "B1", "17", "12");
  fill(1, "1001", "阿莫西林", "B1", "3", "7.99");
  // With RightBelowCost "0" a sale price below the purchase price is refused.
  ctx.RightBelowCost = "0";
  expectStop("[阿莫西林]销售价格小于进价,请重新输入！");
  save(f);
  EXPECT_EQ(f.mshResult.col(), L::kPrice);
  // The goods number is judged together with its name, so a wrong name is reported as a wrong
  // number.
  fill(1, "1001", "别的名字", "B1", "3", "12");
  expectStop("【商品编号】错误，请重新输入！");
  save(f);
  fill(1, "1001", "", "B1", "3", "12");
  expectStop("【商品名称】不能为空，请重新输入！");
  save(f);
  f.ModifyFlag = 0;
}

TEST_F(SaveTest, PurchaseLinesNeedBatchExpiryAmountAndWarehouse) {
  // SystemMode 0 together with IndateOptional "0" makes batch, expiry, amount and warehouse
  // required on purchase lines.
  ctx.SystemMode = 0;
  ctx.IndateOptional = "0";
  auto& f = kind(0);
  partner(f, "001");
  drv.choose(f.comStockUpMan, "张三");
  struct Case {
    int col;
    const char* value;
    const char* message;
    int focus;  // the column the editor is put on, 0 none
  };
  // Each case breaks one column of an otherwise valid line. The amount case leaves focus
  // unchecked, and 2011-13-01 fails because month 13 does not exist.
  const Case cases[] = {{L::kBatch, " ", "【生产批号】不能为空，请重新输入！", L::kBatch},
                        {L::kIndate, "2011-13-01", "有效期帮助", L::kIndate},
                        {L::kAmount, "", "【金额】不能为空，请重新输入！", 0},
                        {L::kStock, "", "【仓库】不能为空，请重新输入！", L::kStock}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    const Strings cells{"1002", "维生素C", "10片", "本地药厂", "盒", "", "P1", "201106", "1", "2.00", "2.00", "主仓", "A1"};
    for (int col = 1; col <= 13; ++col) f.mshResult.setTextMatrix(1, col, cells[col - 1]);
    f.mshResult.setTextMatrix(1, c.col, c.value);
    f.mshResult.setCurrent(1, L::kGoods);
    expectStop(c.message);
    save(f);
    if (c.focus) {
      EXPECT_EQ(f.mshResult.col(), c.focus);
    }
  }
  // Only the two ledger rows exist, so none of these saves wrote anything.
  EXPECT_EQ(count("select count(*) from instore"), "2");
  f.ModifyFlag = 0;
}

TEST_F(SaveTest, AKindNotServedYetCannotBeSaved) {
  auto& f = kind(99);
  // An unknown kind is blocked from the start, before anything is typed.
  EXPECT_FALSE(f.Toolbar1.button("Save").enabled());
}

TEST_F(SaveTest, ASaleIsStoredNegatedWithItsCostAndTheGiftTestRuns) {
  auto& f = kind(4);
  partner(f, "101");
  drv.choose(f.comStockUpMan, "李四");
  drv.choose(f.comBalance, "全部欠款挂帐");
  desk.onModal("frmFrugStoreWindowOut", [&](ui::Form& w) { drv.press(*w.control("mshResult"), ui::Key::Enter); });
  drv.clickCell(f.mshResult, 1, L::kGoods);
  drv.type(f.Text1, "amxl\r");
  drv.type(f.Text1, "3\r");
  EXPECT_EQ(f.txtTotalPayMoney.text(), "29.49");  // 3 x 9.83
  save(f);  // SalesSlipPrompt "2": no question
  const std::string number = f.labListNumber.caption();
  EXPECT_EQ(number, "XS200912150001");
  // The sale is stored with negated quantity and amounts. It is all on account, so balancemoney is
  // 0 and no pay row is written. The cost is 3 x 12.50 = 37.5, using the batch average.
  EXPECT_EQ(count("select quantity||'|'||totalprice||'|'||paymoney||'|'||balancemoney||'|'||costing||'|'||"
                  "providerpyjm from instore where listnumber='XS200912150001'"),
            "-3|-29.49|-29.49|0|37.5|zxyd");
  EXPECT_EQ(count("select count(*) from pay"), "0");
  // The on-account amount is added to TallyUncounted instead.
  EXPECT_EQ(ctx.TallyUncounted, "29.49");
}

TEST_F(SaveTest, AFailedSaveShowsTheDatabasesMessageAndKeepsTheDocument) {
  // Installs a trigger that refuses inserts into pay with this message and returns the trigger's
  // name, which is dropped later.
  const std::string refusal = testsupport::RefuseWrites(db(), "insert", "pay", "pay refused");
  auto& f = kind(0);
  partner(f, "001");
  drv.choose(f.comStockUpMan, "张三");
  drv.clickCell(f.mshResult, 1, L::kGoods);
  purchaseLine(f, "amxl", "P1", "4", "11");
  drv.clickButton(f.Toolbar1, "Del");
  const std::string rows = count("select count(*) from instore");
  expectStop("pay refused");
  save(f);
  // None of the failed save's writes remain: no instore or Log rows, and newinprice stays 8. The
  // document stays open, editable and modified.
  EXPECT_EQ(count("select count(*) from instore"), rows);
  EXPECT_EQ(count("select count(*) from Log"), "0");
  EXPECT_EQ(count("select newinprice from frug where frugnumber='1001'"), "8");
  EXPECT_EQ(f.labListNumber.caption(), "");
  EXPECT_TRUE(f.Toolbar1.button("Save").enabled());
  EXPECT_EQ(f.ModifyFlag, 1);
  db().execSchema("drop trigger " + refusal);
  desk.expectMsgBox("当期入库单据已成功保存，是否打印[Y/N]", "提示", 0, ui::vbNo);
  save(f);
  EXPECT_EQ(f.labListNumber.caption(), "RK200912150001");
}

// A read of the checks that fails (the salesman, the goods, the batch's
// stock), refused or interrupted, ends the save in the error's own words;
// nothing is written and the document saves once the database answers.
TEST_F(SaveTest, AFailingReadOfTheChecksIsSaidInTheErrorsOwnWords) {
  struct Case {
    int kind;
    std::vector<std::string> reads;  // the save's first statements, in order
  };
  for (const Case& c : {Case{0, {"from seller", "from frug"}}, Case{4, {"from seller", "from frug", "from instore"}}}) {
    SCOPED_TRACE(c.kind);
    auto& f = kind(c.kind);
    partner(f, c.kind == 0 ? "001" : "101");
    drv.choose(f.comStockUpMan, "张三");
    drv.clickCell(f.mshResult, 1, L::kGoods);
    if (c.kind == 0) {
      purchaseLine(f, "amxl", "P1", "4", "11");
      drv.clickButton(f.Toolbar1, "Del");
    } else {
      desk.onModal("frmFrugStoreWindowOut", [&](ui::Form& w) { drv.press(*w.control("mshResult"), ui::Key::Enter); });
      drv.type(f.Text1, "amxl\r");
      drv.type(f.Text1, "3\r");
    }
    const std::string rows = count("select count(*) from instore");
    // failStatement(n, code) makes the save's nth statement fail with code; failStatement(0, 0)
    // lets every statement through, as the successful save that follows shows.
    testsupport::StatementFault fault(db());
    for (std::size_t n = 1; n <= c.reads.size(); ++n) {
      for (int code : {SQLITE_ABORT, SQLITE_INTERRUPT}) {
        fault.failStatement(static_cast<int>(n), code);
        // The message is the library's own text for the code, unchanged.
        expectStop(sqlite3_errstr(code));
        save(f);
        ASSERT_GE(fault.statements().size(), n);
        // The nth recorded statement has to touch the expected table. This confirms the read
        // order: salesman, goods, and for a sale the batch stock.
        EXPECT_NE(fault.statements()[n - 1].find(c.reads[n - 1]), std::string::npos) << fault.statements()[n - 1];
        EXPECT_EQ(count("select count(*) from instore"), rows);
        EXPECT_TRUE(f.Toolbar1.button("Save").enabled());
        EXPECT_EQ(f.labListNumber.caption(), "");
      }
    }
    fault.failStatement(0, 0);
    // Only the purchase asks the print question; the sale saves silently.
    if (c.kind == 0) desk.expectMsgBox("当期入库单据已成功保存，是否打印[Y/N]", "提示", 0, ui::vbNo);
    save(f);
    EXPECT_NE(f.labListNumber.caption(), "");
  }
}

TEST_F(SaveTest, ADayWithEveryNumberUsedRefusesTheSaveAndKeepsTheDocument) {
  // Number 9999 for the day is already taken, so no number is left for this save.
  ledger("RK200912159999", "1002", "B9", "1", "4", "001");
  auto& f = kind(0);
  partner(f, "001");
  drv.choose(f.comStockUpMan, "张三");
  drv.clickCell(f.mshResult, 1, L::kGoods);
  purchaseLine(f, "amxl", "P1", "4", "11");
  drv.clickButton(f.Toolbar1, "Del");
  expectStop("今日单据编号已用完（最大9999），无法保存！");
  save(f);
  // Only the ledger row carries the day's prefix. P1, Log, pay and newinprice are all untouched.
  EXPECT_EQ(count("select count(*) from instore where listnumber like 'RK20091215%'"), "1");
  EXPECT_EQ(count("select count(*) from instore where batchnumber='P1'"), "0");
  EXPECT_EQ(count("select (select count(*) from Log)+(select count(*) from pay)"), "0");
  EXPECT_EQ(count("select newinprice from frug where frugnumber='1001'"), "8");
  EXPECT_EQ(f.labListNumber.caption(), "");
  EXPECT_TRUE(f.Toolbar1.button("Save").enabled());
  EXPECT_TRUE(f.mshResult.enabled());
  EXPECT_EQ(f.ModifyFlag, 1);
}

// The sale takes all 20 units of B1 and leaves the batch empty.
TEST_F(SaveTest, ASavedSaleReopensForModificationAndSavesUnderItsNumber) {
  auto& f = kind(4);
  partner(f, "101");
  drv.choose(f.comStockUpMan, "李四");
  f.mshResult.setTextMatrix(1, L::kAmount, "");
  const Strings cells{"1001", "阿莫西林", "10片", "本地药厂", "盒", "国药准字1001", "B1", "2011-06-30", "20", "12.00", "240.00", "主仓", "A1"};
  for (int c = 1; c <= 13; ++c) f.mshResult.setTextMatrix(1, c, cells[c - 1]);
  save(f);
  const std::string number = f.labListNumber.caption();
  ASSERT_EQ(number, "XS200912150001");

  ctx.forms().instance<RevisionStandIn>("frmStoreUpListModify").pListNumber = number;
  auto& m = kind(6);
  EXPECT_EQ(m.labListNumber.caption(), number);
  EXPECT_EQ(m.txtProviderName.text(), "中心药店");
  // The total is shown as a positive amount.
  EXPECT_EQ(m.txtTotalPayMoney.text(), "240");  // the stored -240 with its sign changed
  EXPECT_EQ(headings(m.mshResult, 9, 10), (Strings{"销售数量", "销售单价"}));
  EXPECT_EQ(line(m, 1, 1, 11), (Strings{"1001", "阿莫西林", "10片", "本地药厂", "盒", "国药准字1001", "B1", "2011-06-30",
                                        "20", "12.00", "240.00"}));
  // The grid holds the stored line plus one empty row.
  EXPECT_EQ(m.mshResult.rows(), 2);
  EXPECT_EQ(m.ModifyFlag, 1);
  // The batch has nothing left, but the sale's own 20 count again.
  desk.expectMsgBox("当期入库单据已成功保存，是否打印[Y/N]", "提示", 0, ui::vbNo);
  // The stock check leaves this document's own rows out, so the 20 units count as available again.
  save(m);
  // Saving under the same number replaces the line instead of adding one.
  EXPECT_EQ(count("select count(*) from instore where listnumber='" + number + "'"), "1");
  EXPECT_EQ(count("select count(*) from Log"), "1");  // unchanged: no second log row
  // Unlike a new document, NewAdd stays disabled after a modification is saved.
  EXPECT_FALSE(m.Toolbar1.button("NewAdd").enabled());
}

TEST_F(SaveTest, ClosingAReopenedDocumentAsksAndRefreshesTheRevisionList) {
  // Reopens a ledger receipt from supplier 001 as a purchase modification.
  ctx.forms().instance<RevisionStandIn>("frmStoreUpListModify").pListNumber = "RK200912010001";
  auto& m = kind(2);
  EXPECT_EQ(m.txtProviderName.text(), "华阳医药");
  // A document opened for modification counts as modified, so closing it asks. Answering Yes
  // closes it and refreshes the revision list once.
  desk.expectMsgBox("修改的数据没有存盘，强制退出吗[Y/N]?", "提示", 0, ui::vbYes);
  EXPECT_TRUE(drv.close(m));
  EXPECT_EQ(ctx.forms().instance<RevisionStandIn>("frmStoreUpListModify").refreshed, 1);
}

}  // namespace
}  // namespace doctest
