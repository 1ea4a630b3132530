// The gift document: handed a customer's tally by Count, lines picked from
// stock, saved as ZP rows with the customer's new balance and the sales it
// tallied marked, its refusals word for word; the gift detail list.
#include "document_fixture.h"
#include "documents/frmZpList.h"
#include "documents/frmZpListAdd.h"
#include "documents/frmZpTj.h"
#include "documents/revision.h"
#include "support/fault.h"
#include "support/grid_rows.h"

namespace doctest {
namespace {

using documents::frmZpList;
using documents::frmZpListAdd;
using G = frmZpListAdd;

// The constructor seeds a stock purchase of B1, customer 103, and that customer's sales and
// return. Customer 103's last two amounts appear in Count as the carried balance (Text2, 100.00)
// and the tally amount (txtJzJe, 300.00).
class GiftTest : public DocumentTest {
 protected:
  GiftTest() {
    // 20 units at 240 in all give the batch an average purchase price of 240 / 20 = 12.00, the
    // price the gift lines pick up.
    ledger("RK200912010001", "1001", "B1", "20", "240", "001");
    customer("103", "lkh", "老客户", "预售价一", "开票", "100", "300");
    // Untallied: a sale of 300 in two lines (one document), a sale of 100 of
    // an earlier period and a return of 50; an earlier gift took one sale up.
    ledger("XS200912010001", "1001", "B1", "-2", "-200", "103", "2009年12月", "-300");
    ledger("XS200912010001", "1001", "B1", "-1", "-100", "103", "2009年12月", "-300");
    ledger("XS200911010001", "1001", "B1", "-1", "-100", "103", "2009年11月", "-100");
    ledger("XT200912020001", "1001", "B1", "1", "50", "103", "2009年12月", "50");
    ledger("XS200910010001", "1001", "B1", "-1", "-80", "103", "2009年10月", "-80");
    // Marking the October sale with an earlier gift number takes its 80 out of the untallied sum,
    // so Count shows 300 + 100 - 50 = 350.
    db().exec("update instore set reserve2='ZP200910310001' where listnumber='XS200910010001'");
    // A sale of customer 101: outside 103's tally and left unmarked by its gift.
    ledger("XS200912030001", "1001", "B1", "-1", "-90", "101", "2009年12月", "-90");
  }
  std::string sql(const std::string& q) { return db().scalar(q); }
  // The handler must be registered before the keystroke that opens the stock lookup. It presses
  // Enter in the lookup grid, taking the batch the grid starts on.
  void pickBatch() {
    desk.onModal("frmFrugStoreWindow", [&](ui::Form& w) { drv.press(*w.control("mshResult"), ui::Key::Enter); });
  }
  // Opens the gift document with Count from a sale of the customer and runs
  // `body` in it.
  void count(const std::string& customer, std::function<void(frmZpListAdd&)> body) {
    // Count is pressed in this window, so the gift document opens from it.
    auto& f = kind(4);
    // The carriage return runs the customer search, so Count finds the customer filled in.
    if (!customer.empty()) drv.retype(f.txtProvider, customer + "\r");
    // Count blocks while the gift document is modal, so every check on it has to run inside this
    // handler.
    desk.onModal("frmZpListAdd", [&](ui::Form& w) { body(dynamic_cast<frmZpListAdd&>(w)); });
    drv.clickButton(f.Toolbar1, "Count");
    // Inside the gift document StoreScanFrom reads 3; once it closes it must be back to 0.
    EXPECT_EQ(ctx.StoreScanFrom, 0);
  }
  // A gift line has 11 cells, columns 1 to 11, two fewer than a line of the main grid.
  static void fill(frmZpListAdd& z, int row, const Strings& cells) {
    for (int c = 1; c <= 11; ++c) z.mshResult.setTextMatrix(row, c, cells[c - 1]);
  }
};

// Covers one full gift from Count to the saved rows, and then checks the next tally.
TEST_F(GiftTest, CountHandsTheTallyOverAndTheSaveBooksTheGiftAndTalliesTheSales) {
  count("103", [&](frmZpListAdd& z) {
    EXPECT_EQ(ctx.StoreScanFrom, 3);
    EXPECT_EQ(z.txtProviderName.text(), "老客户");
    // Text2 holds the carried balance and txtJzJe the amount tallied now. Text4 is the new
    // balance: 350 + 100 - 300 = 150.
    EXPECT_EQ(z.Text3.text(), "350.00");  // 300 + 100 - 50
    EXPECT_EQ(z.Text2.text(), "100.00");
    EXPECT_EQ(z.txtJzJe.text(), "300.00");
    EXPECT_EQ(z.Text4.text(), "150.00");
    // Retyping the tally amount recomputes the new balance at once: 350 + 100 - 500 = -50.
    drv.retype(z.txtJzJe, "500");
    EXPECT_EQ(z.Text4.text(), "-50.00");
    desk.expectMsgBox("【本次余额】不能为负数，请重新输入！", "提示", ui::vbCritical);
    drv.clickButton(z.Toolbar1, "Save");
    drv.retype(z.txtJzJe, "300");

    drv.clickCell(z.mshResult, 1, G::kGoods);
    pickBatch();
    drv.type(z.Text1, "amxl\r");
    EXPECT_EQ(z.mshResult.col(), G::kQuantity);
    drv.type(z.Text1, "3\r");
    // The price comes from the picked batch, not from typing. The amount is 3 x 12.00.
    EXPECT_EQ(z.mshResult.textMatrix(1, G::kPrice), "12.00");  // the batch's average purchase price
    EXPECT_EQ(z.mshResult.textMatrix(1, G::kAmount), "36.00");
    drv.clickButton(z.Toolbar1, "Add");
    drv.clickCell(z.mshResult, 2, G::kGoods);
    pickBatch();
    drv.type(z.Text1, "amxl\r");
    drv.type(z.Text1, "14.5\r");
    // 3 + 14.5 of one batch holding 17 (20 bought, 4 sold, 1 returned): refused on line 1.
    desk.expectMsgBox("【数量】大于库存数量，库存数量为[17],请重新输入！", "提示", ui::vbCritical);
    drv.clickButton(z.Toolbar1, "Save");
    EXPECT_EQ(z.mshResult.row(), 1);
    EXPECT_EQ(z.mshResult.col(), G::kQuantity);
    // 3 + 13.5 = 16.5 stays within the 17 in stock, so the next save passes.
    drv.clickCell(z.mshResult, 2, G::kQuantity);
    drv.retype(z.Text1, "13.5");
    // The apostrophe checks that the note reaches the database as typed; the expected rows below
    // hold it unchanged.
    drv.type(z.txtAddDesReason, "年终'回馈");
    desk.expectMsgBox("赠品单据已成功保存!", "提示", ui::vbInformation);
    // The marking of the customer's sales, seconds after years untallied, runs under the busy pointer.
    bool busyWhileMarking = false;
    // The hook sees each statement before it runs and records whether the busy counter was raised
    // during the marking update.
    db().setBeforeRun([&](std::string_view sql) {
      if (sql.find("update instore set reserve2") != std::string_view::npos) busyWhileMarking = desk.busy > 0;
    });
    drv.clickButton(z.Toolbar1, "Save");
    // Clearing the hook keeps later queries from resetting the flag.
    db().setBeforeRun(nullptr);
    EXPECT_TRUE(busyWhileMarking);
    EXPECT_EQ(desk.busy, 0);
    // The number is ZP, the stamp of the save day and 0001, the first gift of that day.
    EXPECT_EQ(z.labListNumber.caption(), "ZP200912150001");
    EXPECT_EQ(z.ModifyFlag, 0);
    EXPECT_FALSE(z.Toolbar1.button("Save").enabled());
    EXPECT_FALSE(z.mshResult.enabled());
    EXPECT_TRUE(z.Text4.locked());
    // With ModifyFlag back at 0, Exit closes without the unsaved-data question.
    EXPECT_TRUE(drv.clickButton(z.Toolbar1, "Exit"));  // no question
  });
  // Every line repeats the tally figures in reused columns: 300 in balancetype, 350.00 in
  // paymoney, 100.00 in balancemoney and 150.00 in storeupman. Quantities are stored negative.
  EXPECT_EQ(sql("select group_concat(frugnumber||'|'||quantity||'|'||price||'|'||totalprice||'|'||balancetype||'|'||"
                "paymoney||'|'||balancemoney||'|'||storeupman||'|'||providerpyjm||'|'||AddDesReason||'|'||"
                "operdate||'|'||treasurerperiod||'|'||costing||'|'||barcode||'|'||ifnull(makebill,'null'), ',') "
                "from instore where listnumber='ZP200912150001'"),
            "1001|-3|12.00|36.00|300|350.00|100.00|150.00|lkh|年终'回馈|2009-12-15|2009年12月||6901001|null,"
            "1001|-13.5|12.00|162.00|300|350.00|100.00|150.00|lkh|年终'回馈|2009-12-15|2009年12月||6901001|null");
  // The customer's reserve2 carries the new balance forward.
  EXPECT_EQ(sql("select reserve2 from customer where providernumber='103'"), "150.00");
  // Each untallied document of 103 now carries the new gift number. The October sale keeps its
  // earlier one, and the sale of 101 has none.
  EXPECT_EQ(sql("select group_concat(listnumber||':'||ifnull(reserve2,'')) from (select distinct listnumber,reserve2 from instore "
                "where listnumber like 'X%' order by listnumber)"),
            "XS200910010001:ZP200910310001,XS200911010001:ZP200912150001,XS200912010001:ZP200912150001,"
            "XS200912030001:,XT200912020001:ZP200912150001");
  // One log row is written: an addition with no old data, whose new data holds the second line's
  // quantity.
  EXPECT_EQ(sql("select OperModu||'|'||OperContent||'|'||ifnull(OldData,'')||'|'||(NewData like '%-13.5%') from Log"),
            "赠品单|增加||1");
  // The next tally starts from the carried balance alone.
  count("103", [&](frmZpListAdd& z) {
    // Every sale is taken up, so the new tally sees only the 150.00 left over.
    EXPECT_EQ(z.Text3.text(), "0.00");
    EXPECT_EQ(z.Text2.text(), "150.00");
    z.ModifyFlag = 0;
    drv.clickButton(z.Toolbar1, "Exit");
  });
}

// While the gift document is open the shared kind is the gift's when Count
// came from the multi-kind window, whose kind it is; the sales window keeps
// a kind of its own and leaves the shared one alone.
TEST_F(GiftTest, CountGivesTheSharedKindToTheGiftDocumentAndBackAfter) {
  // Each pair gives the window's kind and the ListMode expected while the gift document is open.
  const std::pair<int, int> cases[] = {{5, 51}, {4, 27}};  // the window's kind, ListMode inside
  for (const auto& [k, inside] : cases) {
    SCOPED_TRACE(k);
    // Kind 4 starts from ListMode 27, which stays the same inside. Kind 5 starts from 5 and
    // becomes 51 inside.
    ctx.ListMode = k == 4 ? 27 : k;
    auto& f = kind(k);
    const int before = ctx.ListMode;
    partner(f, "103");
    // The structured binding is copied into an init-capture because a lambda cannot capture a
    // structured binding directly before C++20.
    desk.onModal("frmZpListAdd", [&, inside = inside](ui::Form& w) {
      EXPECT_EQ(ctx.ListMode, inside);
      auto& z = dynamic_cast<frmZpListAdd&>(w);
      z.ModifyFlag = 0;
      drv.clickButton(z.Toolbar1, "Exit");
    });
    drv.clickButton(f.Toolbar1, "Count");
    // After the gift document closes, the window's ListMode is back to what it was.
    EXPECT_EQ(ctx.ListMode, before);
    f.ModifyFlag = 0;
    closeQuietly(f);
  }
}

TEST_F(GiftTest, EnterInTheNoteGoesOnToTheFirstLine) {
  count("103", [&](frmZpListAdd& z) {
    drv.type(z.txtAddDesReason, "春节\r");
    EXPECT_TRUE(z.Text1.hasFocus());
    EXPECT_EQ(z.mshResult.row(), 1);
    EXPECT_EQ(z.mshResult.col(), G::kGoods);
    z.ModifyFlag = 0;
    drv.clickButton(z.Toolbar1, "Exit");
  });
}

// Each case spoils one cell of an otherwise valid line. The save must show exactly that message
// and write no ZP row.
TEST_F(GiftTest, TheSaveRefusesWordForWordAndWritesNothing) {
  // A valid line: 2 units at 12.00 make 24.00.
  const Strings good{"1001", "阿莫西林", "10片", "本地药厂", "盒", "B1", "2011-06-30", "2", "12.00", "24.00", ""};
  struct Case {
    int col;  // the cell changed from a good line
    const char* value;
    const char* message;
  };
  const Case cases[] = {
      {G::kGoods, "", "【商品编号】不能为空，请重新输入！"},
      {G::kName, "", "【商品名称】不能为空，请重新输入！"},
      {G::kGoods, "9999", "【商品编号】错误，商品信息中无该商品编号，请重新输入！"},
      {G::kName, "维生素C", "【商品编号】错误，商品编号与商品名称不符，请重新输入！"},
      {G::kUnit, "", "【计量单位】不能为空，请重新输入！"},
      {G::kBatch, " ", "【生产批号】不能为空，请重新输入！"},
      {G::kIndate, "200613", "有效期帮助"},
      {G::kQuantity, "0", "赠品单，[阿莫西林]数量应输入正数！"},
      {G::kQuantity, "两", "[阿莫西林]数量应输入数字！"},
      {G::kQuantity, "18", "【数量】大于库存数量，库存数量为[17],请重新输入！"},
      {G::kBatch, "B9", "【数量】大于库存数量，库存数量为[0],请重新输入！"},
      {G::kPrice, "-1", "【单价】应大于零！"},
      {G::kPrice, "", "【单价】不能为空！"},
      {G::kAmount, " ", "【金额】不能为空，请重新输入！"},
  };
  // With an empty customer, Count opens the document with no customer at all.
  count("", [&](frmZpListAdd& z) {
    // Empty customer boxes: the threshold of the settings.
    EXPECT_EQ(z.txtJzJe.text(), "1000.00");
    desk.expectMsgBox("【客户编号】不能为空，请重新输入！", "提示", ui::vbCritical);
    drv.clickButton(z.Toolbar1, "Save");
    // A customer and a zero balance get the checks past the header, so each case reaches the line
    // checks.
    z.txtProvider.setText("103");
    z.Text4.setText("0.00");
    for (const Case& k : cases) {
      SCOPED_TRACE(k.message);
      fill(z, 1, good);
      // A single blank counts as empty, as the batch and amount cases show.
      z.mshResult.setTextMatrix(1, k.col, k.value);
      desk.expectMsgBox(k.message, "提示", ui::vbCritical);
      drv.clickButton(z.Toolbar1, "Save");
    }
    // The typed tally amounts must be numbers a shop can hold.
    fill(z, 1, good);
    // Text that is no number is refused as the tally amount.
    z.txtJzJe.setText("三百");
    desk.expectMsgBox("【本次结转金额】应输入数字！", "提示", ui::vbCritical);
    drv.clickButton(z.Toolbar1, "Save");
    // With no customer the untallied sum and the balance are 0, so 0 + 0 - 1000 = -1000.
    z.txtJzJe.setText("1,000");
    EXPECT_EQ(z.Text4.text(), "-1000.00");  // read whole, not as 1
    // A value this large is refused as a balance even though it parses.
    z.Text4.setText("1e308");
    desk.expectMsgBox("【本次余额】应输入数字！", "提示", ui::vbCritical);
    drv.clickButton(z.Toolbar1, "Save");
    z.Text4.setText("0.00");
    // An empty last line after 增明细 is refused on that line.
    drv.clickButton(z.Toolbar1, "Add");
    desk.expectMsgBox("【商品编号】不能为空，请重新输入！", "提示", ui::vbCritical);
    drv.clickButton(z.Toolbar1, "Save");
    EXPECT_EQ(z.mshResult.row(), 2);
    EXPECT_TRUE(z.Text1.visible());
    EXPECT_EQ(sql("select count(*) from instore where listnumber like 'ZP%'"), "0");
    // Answering yes to the forced-exit question closes the unsaved document.
    desk.expectMsgBox("修改的数据没有存盘，强制退出吗[Y/N]?", "提示", ui::vbYesNo, ui::vbYes);
    drv.clickButton(z.Toolbar1, "Exit");
  });
}

TEST_F(GiftTest, AFailedSaveLeavesNothingAndTheWindowEditable) {
  // Writes to the log fail with the text "log refused", and the save shows that text.
  testsupport::RefuseWrites(db(), "insert", "log", "log refused");
  count("103", [&](frmZpListAdd& z) {
    fill(z, 1, {"1001", "阿莫西林", "10片", "本地药厂", "盒", "B1", "2011-06-30", "1", "12.00", "12.00", ""});
    desk.expectMsgBox("log refused", "提示", ui::vbCritical);
    drv.clickButton(z.Toolbar1, "Save");
    // The failed save assigns no number and keeps Save enabled for another try.
    EXPECT_EQ(z.labListNumber.caption(), "");
    EXPECT_TRUE(z.Toolbar1.button("Save").enabled());
    z.ModifyFlag = 0;
    drv.clickButton(z.Toolbar1, "Exit");
  });
  // No gift row is left and no sale is marked, so the save is undone as a whole.
  EXPECT_EQ(sql("select count(*) from instore where listnumber like 'ZP%' or reserve2 like 'ZP2009121%'"), "0");
  // The customer's balance keeps its starting 100.
  EXPECT_EQ(sql("select reserve2 from customer where providernumber='103'"), "100");
}

// The list totals quantities given and amounts over its rows, and narrows them by barcode or by
// customer.
TEST_F(GiftTest, TheDetailListTotalsTheGivenLinesAndSearchesByGoodsOrCustomer) {
  // Writes one gift row and stamps it with the save day, so the list's default range includes it.
  auto gift = [&](const std::string& list, const std::string& number, const std::string& quantity,
                  const std::string& amount, const std::string& customer) {
    ledger(list, number, "B1", quantity, amount, customer);
    db().exec("update instore set operdate='2009-12-15' where listnumber=?", {list});
  };
  gift("ZP200912150001", "1001", "-2", "10", "101");
  gift("ZP200912150002", "1002", "-1", "5.5", "103");
  gift("ZP200912150003", "1002", "-3", "0.456", "103");
  auto& l = ctx.forms().instance<frmZpList>("frmZpList");
  l.show(ui::Modeless);
  EXPECT_EQ(l.mshResult.rows(), 4);
  // The stored quantities -2, -1 and -3 count as 6 given.
  EXPECT_EQ(l.Label5.caption(), "赠品数量：6");
  // 10 + 5.5 + 0.46 = 15.96.
  EXPECT_EQ(l.Label4.caption(), "赠品金额：15.96");  // .456 counts as .46
  // The barcode of goods 1002 keeps its two lines: 1 + 3 = 4.
  drv.type(l.txtFrugScan, "6901002\r");              // barcode
  EXPECT_EQ(l.mshResult.rows(), 3);
  EXPECT_EQ(l.mshResult.textMatrix(1, 5), "维生素C");
  EXPECT_EQ(l.Label5.caption(), "赠品数量：4");
  drv.type(l.Text1, "101\r");
  EXPECT_EQ(l.mshResult.rows(), 2);
  EXPECT_EQ(l.mshResult.textMatrix(1, 4), "中心药店");
  // A customer key that finds nothing shows the help. The grid is left with one empty line.
  drv.retype(l.Text1, "99");
  desk.expectMsgBox("客户检索帮助", "客户信息检索", ui::vbInformation);
  drv.press(l.Text1, ui::Key::Enter);
  EXPECT_EQ(l.mshResult.rows(), 2);
  EXPECT_EQ(l.mshResult.textMatrix(1, 1), "");
}

// The detail list read into the grid is the kind's lines of the dates,
// newest first: a prefix in other letter cases is no gift document.
TEST_F(GiftTest, TheDetailListIsTheLinesOfItsPrefixAndDatesInOrder) {
  // Lower- and mixed-case prefixes and ZQ must drop out. The bare "ZP" still has the prefix and is
  // listed.
  for (const char* list : {"ZP200912150001", "zp200912150002", "Zp200912150003", "ZQ200912150001", "ZP",
                           "ZP200912140001", "ZP200912150004"})
    ledger(list, "1001", "B1", "-1", "10", "101");
  // All rows but one share the later day. The one left out gets the day before, so it sorts last.
  db().exec("update instore set operdate='2009-12-15' where listnumber<>'ZP200912140001'");
  db().exec("update instore set operdate='2009-12-14' where listnumber='ZP200912140001'");
  auto& l = ctx.forms().instance<frmZpList>("frmZpList");
  l.show(ui::Modeless);
  drv.pickDate(l.dtpStart, "2009-12-01");
  drv.click(l.Command1);
  // The expected rows come from this query: case-sensitive prefix, dates in range, newest first
  // then by id, with quantities shown positive.
  const data::Rows before = db().query(
      "select operdate,operman,adddesreason,providername,frugname,specification,factory,frugunit,batchnumber,indate,"
      "-quantity,price,totalprice from instore where substr(listnumber,1,2)='ZP' and operdate>=? and operdate<=? "
      "order by operdate desc,id",
      {"2009-12-01", "2009-12-15"});
  // The four rows are ZP200912150001, ZP200912150004, the bare "ZP" and the earlier-day one.
  ASSERT_EQ(before.size(), 4u);
  testsupport::ExpectGridShows(l.mshResult, before);
  EXPECT_EQ(l.mshResult.textMatrix(4, 1), "2009-12-14");
  EXPECT_EQ(l.Label5.caption(), "赠品数量：4");
}

TEST_F(GiftTest, ASaleNumberedInSmallLettersIsListedCountedAndTakenUpLikeTheOthers) {
  // A lowercase sale number of customer 103 that has not been tallied.
  ledger("xs200912050001", "1001", "B1", "-1", "-20", "103", "2009年12月", "-20");
  auto& l = ctx.forms().instance<documents::frmZpTj>("frmZpTj");
  l.show(ui::Modeless);
  // The tally list's third line belongs to customer 103 and includes the lowercase sale.
  EXPECT_EQ(l.mshResult.textMatrix(3, 1), "103");
  EXPECT_EQ(l.mshResult.textMatrix(3, 3), "370.00");  // 300 + 100 - 50 + 20
  l.unload();
  count("103", [&](frmZpListAdd& z) {
    EXPECT_EQ(z.Text3.text(), "370.00");
    fill(z, 1, {"1001", "阿莫西林", "10片", "本地药厂", "盒", "B1", "2011-06-30", "1", "12.00", "12.00", ""});
    desk.expectMsgBox("赠品单据已成功保存!", "提示", ui::vbInformation);
    drv.clickButton(z.Toolbar1, "Save");
    drv.clickButton(z.Toolbar1, "Exit");
  });
  // The save marks the lowercase sale like the others.
  EXPECT_EQ(sql("select reserve2 from instore where listnumber='xs200912050001'"), "ZP200912150001");
  count("103", [&](frmZpListAdd& z) {
    EXPECT_EQ(z.Text3.text(), "0.00");
    z.ModifyFlag = 0;
    drv.clickButton(z.Toolbar1, "Exit");
  });
}

// The revision list as far as the document uses it.
class RevisionStandIn : public app::AppForm, public documents::RevisionList {
 public:
  explicit RevisionStandIn(ui::Session& s) : AppForm(s, "frmStoreUpListModify") {}
  void mshRefresh() override {}
};

TEST_F(GiftTest, AModifiedSaleTakenUpByAGiftIsNotCountedAgain) {
  count("103", [&](frmZpListAdd& z) {
    fill(z, 1, {"1001", "阿莫西林", "10片", "本地药厂", "盒", "B1", "2011-06-30", "1", "12.00", "12.00", ""});
    desk.expectMsgBox("赠品单据已成功保存!", "提示", ui::vbInformation);
    drv.clickButton(z.Toolbar1, "Save");
    drv.clickButton(z.Toolbar1, "Exit");
  });
  // The stand-in replaces the registered list.
  ctx.forms().add("frmStoreUpListModify", [](ui::Session& s) { return std::make_unique<RevisionStandIn>(s); });
  // The list number tells the revision window which sale it modifies.
  dynamic_cast<documents::RevisionList&>(ctx.forms().instance("frmStoreUpListModify")).pListNumber = "XS200912010001";
  // The stored sale becomes a priced credit sale, so the revision save passes its checks.
  db().exec("update instore set priceselect='预售价一',price='100.00',storeupman='张三',balancetype='全部欠款挂帐' where listnumber='XS200912010001'");
  auto& m = kind(6);
  m.mshResult.setTextMatrix(1, L::kAmount, "100.00");  // 1 + 1 of 100 each: 200 now
  desk.expectMsgBox("当期入库单据已成功保存，是否打印[Y/N]", "提示", 0, ui::vbNo);
  drv.clickButton(m.Toolbar1, "Save");
  // The modification keeps the gift mark on every line of the sale.
  EXPECT_EQ(sql("select group_concat(distinct reserve2) from instore where listnumber='XS200912010001'"),
            "ZP200912150001");
  count("103", [&](frmZpListAdd& z) {
    // The revised sale carries the mark, so the next tally does not count it again.
    EXPECT_EQ(z.Text3.text(), "0.00");
    z.ModifyFlag = 0;
    drv.clickButton(z.Toolbar1, "Exit");
  });
}

}  // namespace
}  // namespace doctest
