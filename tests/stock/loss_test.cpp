// The loss and overflow document: lines typed through the cell editor and
// the stock search, the line checks, the save with its YS rows, signs and
// log row, and the stock after it.
#include <gtest/gtest.h>

#include "app/listmode.h"
#include "lookup/register.h"
#include "printing/register.h"
#include "stock/frmFrugLoss.h"
#include "stock_fixture.h"
#include "support/fault.h"

namespace {

using stock::frmFrugLoss;
using stocktest::Strings;
namespace col = stock::losscol;

// The help the stock search shows when a key matches no batch in stock.
constexpr const char* kHelp = "未检索到商品信息，请重新检索！";

class LossTest : public stocktest::StockTest {
 protected:
  LossTest() {
    // The lookup windows and print layouts are registered so the stock lookup (frmFrugStoreWindow)
    // and the print preview can open from the document.
    lookup::RegisterWindows(ctx.forms());
    printing::RegisterLayouts(ctx.layouts);
    // A known text is given to the expiry-date refusal so the save test can expect it word for
    // word.
    ctx.IndateHelp = "有效期格式错误";
    for (const auto& [number, name, pyjm, barcode] :
         {std::tuple{"001", "阿莫西林", "amxl", "6901"}, std::tuple{"002", "维生素C", "wssc", "6902"}})
      db().exec(
          "insert into Frug (frugnumber,frugname,pyjm,barcode,frugunit,frugtype,jx,bigclass,medicalinsurance,"
          "prescription) values (?,?,?,?,'盒','抗生素','片剂','国产商品','是','处方药')",
          {number, name, pyjm, barcode});
    // 001 B1: opening 10 for 20.00, bought 10 for 30.00, 15 sold -> 5 at 2.50
    // 001 B0: sold out; 002 C1: only a sales return of 4 (no cost)
    line("QC0001", stocktest::kCur, "001", "B1", "10", "20.00");
    line("RK0001", stocktest::kCur, "001", "B1", "10", "30.00");
    line("XS0001", stocktest::kCur, "001", "B1", "-15", "-45");
    // B0 is bought and sold in equal amounts (3 and −3), leaving no stock, so searches for 001
    // find only B1.
    line("RK0002", stocktest::kCur, "001", "B0", "3", "6");
    line("XS0002", stocktest::kCur, "001", "B0", "-3", "-9");
    // C1's only row is a return of 4, so it has stock but no purchase rows to take an average cost
    // from.
    line("XT0001", stocktest::kCur, "002", "C1", "4", "8");
    // This row lies in the previous period; searches and stockOf look only at the current one.
    line("RK0099", stocktest::kPrev, "001", "B9", "100", "100");
  }

  frmFrugLoss& win(int mode = 0) {
    // Both are read when the window opens: LossOrOver 0 gives a loss document, 1 an overflow
    // document; StoreScanFrom tells the stock lookup which window it serves.
    ctx.LossOrOver = mode;
    ctx.StoreScanFrom = app::storescan::kLoss;
    return open<frmFrugLoss>("frmFrugLoss");
  }
  // Types a key into the search cell of a line and presses Enter; the stock
  // lookup that opens is cancelled.
  void search(frmFrugLoss& f, int r, const std::string& key) {
    // The handler is registered before Enter so the lookup is closed as soon as it opens, leaving
    // the line as the search filled it.
    desk.onModal("frmFrugStoreWindow", [](ui::Form& w) { w.unload(); });
    drv.clickCell(f.mshResult, r, col::Key);
    drv.type(f.Text1, key + "\r");
  }
  // A whole line: search, quantity, and a price when one is given.
  void typeLine(frmFrugLoss& f, int r, const std::string& key, const std::string& quantity,
                const std::string& price = "") {
    search(f, r, key);
    drv.type(f.Text1, quantity + "\r");
    // After an accepted quantity the editor moves to the price cell, which the search has already
    // filled, so a given price replaces that text.
    if (!price.empty()) drv.retype(f.Text1, price + "\r");
  }
  void save(frmFrugLoss& f) {
    // The success box is queued before the click that raises it.
    desk.expectMsgBox("当期入库单据已成功保存!", "提示", ui::vbInformation);
    drv.clickButton(f.Toolbar1, "Save");
  }
  double stockOf(const std::string& number, const std::string& batch) {
    // The sum covers every row of the current period and batch, including the YS rows a save adds,
    // so it reads the stock after the save.
    return std::stod(db().scalar(
        "select total(val(quantity)) from instore where TreasurerPeriod=? and frugnumber=? and batchnumber=?",
        {stocktest::kCur, number, batch}));
  }
};

TEST_F(LossTest, EachModeHasItsTitleNoteAndHeadings) {
  for (const auto& [mode, title, note] : {std::tuple{0, "商品报损单", "说明：数量输入负数"},
                                         std::tuple{1, "商品报溢单", "说明：数量输入正数"}}) {
    SCOPED_TRACE(title);
    auto& f = win(mode);
    EXPECT_EQ(f.caption(), title);
    EXPECT_EQ(f.LabTitle.caption(), title);
    EXPECT_EQ(f.Label4.caption(), note);
    EXPECT_EQ(f.LabRq.caption(), "2009-12-15");
    EXPECT_EQ(f.labMakeList.caption(), "管理员");
    const Strings heads = headings(f.mshResult);
    // 24 headings in all; only the first 12 are compared, the twelfth of them empty.
    ASSERT_EQ(heads.size(), 24u);
    EXPECT_EQ(Strings(heads.begin(), heads.begin() + 12),
              (Strings{"序号", "商品检索", "商品名称", "规格含量", "生产厂家", "单位", "生产批号", "有效期至",
                       "溢损数量", "平均进价", "金额", ""}));
    EXPECT_EQ(column(f.mshResult, 0), (Strings{"1"}));
    // 新增 stays disabled until a document has been saved.
    EXPECT_FALSE(f.Toolbar1.button("NewAdd").enabled());
    desk.expectMsgBox("没有信息，不能打印！", "提示", ui::vbInformation);
    drv.clickButton(f.Toolbar1, "Print");
    // Nothing was typed, so closing asks nothing and succeeds.
    ASSERT_TRUE(drv.close(f));
  }
}

TEST_F(LossTest, EnterInTheReasonGoesOnToTheFirstLinesSearchCell) {
  auto& f = win(0);
  drv.type(f.txtAddDesReason, "破损\r");
  // Enter in the reason moves the editor onto row 1's search cell, unlocked for typing.
  EXPECT_TRUE(f.Text1.hasFocus());
  EXPECT_EQ(f.mshResult.row(), 1);
  EXPECT_EQ(f.mshResult.col(), col::Key);
  EXPECT_FALSE(f.Text1.locked());
  ASSERT_TRUE(drv.close(f));  // typing the reason is no unsaved change
}

TEST_F(LossTest, OneBatchFillsTheLineAndTheLookupStillOpensThenTheQuantityHasTheModesSign) {
  auto& f = win(0);
  search(f, 1, "amxl");  // B0 and last period's B9 have no stock: one batch
  const Strings line1 = row(f.mshResult, 1);
  // The key cell now holds the goods number, and the price is B1's average cost of 2.50; the
  // amount shows ".00" until a quantity is typed.
  EXPECT_EQ(Strings(line1.begin(), line1.begin() + 11),
            (Strings{"001", "阿莫西林", "10片", "本地药厂", "盒", "B1", "2011-06-30", "", "2.50", ".00", ""}));
  // The editor arrives on the quantity; the amount follows what is typed.
  EXPECT_EQ(f.mshResult.col(), col::Quantity);
  EXPECT_FALSE(f.Text1.locked());
  desk.expectMsgBox("报损单，[阿莫西林]数量应输入负数！", "提示", ui::vbCritical);
  // A positive quantity in a loss document is refused and the editor stays on the quantity. The
  // amount has still followed the typed 5: 5 × 2.50 = 12.50.
  drv.type(f.Text1, "5\r");
  EXPECT_EQ(f.mshResult.col(), col::Quantity);
  EXPECT_EQ(f.mshResult.textMatrix(1, col::Amount), "12.50");
  // −3 is accepted: −3 × 2.50 = −7.50, and the editor moves on to the price.
  drv.retype(f.Text1, "-3\r");
  EXPECT_EQ(f.mshResult.textMatrix(1, col::Amount), "-7.50");
  EXPECT_EQ(f.mshResult.col(), col::Price);
  // Without Enter the amount still follows the price: −3 × 0.5 = −1.50.
  drv.retype(f.Text1, "0.5");
  EXPECT_EQ(f.mshResult.textMatrix(1, col::Amount), "-1.50");

  desk.expectMsgBox("修改的数据没有存盘，强制退出吗[Y/N]?", "提示", ui::vbYesNo, ui::vbYes);
  ASSERT_TRUE(drv.close(f));
  auto& over = win(1);
  search(over, 1, "6901");
  desk.expectMsgBox("报溢单，[阿莫西林]数量应输入正数！", "提示", ui::vbCritical);
  drv.type(over.Text1, "-1\r");
  // In an overflow document −1 is refused and 0 accepted, giving an amount of ".00".
  drv.retype(over.Text1, "0\r");
  EXPECT_EQ(over.mshResult.col(), col::Price);
  EXPECT_EQ(over.mshResult.textMatrix(1, col::Amount), ".00");
}

TEST_F(LossTest, AKeyFindingNothingKeepsItAndAnEmptyKeyListsEveryBatchInStock) {
  auto& f = win();
  desk.expectMsgBox(kHelp, "商品库存信息检索", ui::vbInformation);
  drv.clickCell(f.mshResult, 1, col::Key);
  // A key that finds nothing stays in the key cell, and the editor still moves on to the quantity.
  drv.type(f.Text1, "zzz\r");
  EXPECT_EQ(f.mshResult.textMatrix(1, col::Key), "zzz");
  EXPECT_EQ(f.mshResult.col(), col::Quantity);

  Strings listed;
  // The handler records the batch column the lookup lists, picks its second row and confirms with
  // Command1.
  desk.onModal("frmFrugStoreWindow", [&](ui::Form& w) {
    auto& g = *dynamic_cast<ui::FlexGrid*>(w.control("mshResult"));
    listed = column(g, 4);
    drv.clickCell(g, 2, 1);
    drv.click(*w.control("Command1"));
  });
  drv.clickCell(f.mshResult, 1, col::Key);
  // Clearing the key and pressing Back then Enter searches with an empty key. The lookup then
  // lists the batches with stock: B1 (5) and C1 (4), but not B0 (0) or last period's B9.
  drv.retype(f.Text1, "");
  drv.press(f.Text1, ui::Key::Back);
  drv.press(f.Text1, ui::Key::Enter);
  EXPECT_EQ(listed, (Strings{"B1", "C1"}));
  EXPECT_EQ(f.mshResult.textMatrix(1, col::Key), "002");
  EXPECT_EQ(f.mshResult.textMatrix(1, col::Batch), "C1");
}

TEST_F(LossTest, AStockTakingSavesSignedRowsALogRowAndChangesTheStock) {
  auto& f = win(0);
  drv.type(f.txtAddDesReason, "盘点短少");
  typeLine(f, 1, "amxl", "-3");
  drv.clickButton(f.Toolbar1, "Add");
  typeLine(f, 2, "wssc", "-1", "1.2");  // no purchase rows: the price is typed
  EXPECT_EQ(row(f.mshResult, 2)[col::Amount - 1], "-1.20");
  save(f);

  // The number is YS, the date and a four-digit sequence; this is the first of 2009-12-15.
  EXPECT_EQ(f.labListNumber.caption(), "YS200912150001");
  // The rows come out in the order the lines were entered. Each amount is quantity × price (−3 ×
  // 2.50 = −7.50) and the period is that of the document's date.
  EXPECT_EQ(db().scalar("select group_concat(frugnumber||'/'||batchnumber||'/'||quantity||'/'||price||'/'||"
                        "totalprice||'/'||operdate||'/'||operman||'/'||AddDesReason||'/'||pyjm||'/'||frugtype||'/'||"
                        "treasurerperiod, ';') from (select * from instore where listnumber=? order by id)",
                        {"YS200912150001"}),
            "001/B1/-3/2.50/-7.50/2009-12-15/管理员/盘点短少/amxl/抗生素/2009年12月;"
            "002/C1/-1/1.2/-1.20/2009-12-15/管理员/盘点短少/wssc/抗生素/2009年12月");
  // Stock after the save: B1 5 − 3 = 2, C1 4 − 1 = 3.
  EXPECT_EQ(stockOf("001", "B1"), 2);
  EXPECT_EQ(stockOf("002", "C1"), 3);
  // One Log row is written for the whole document, and its NewData carries the reason as a field.
  EXPECT_EQ(db().scalar("select OperModu||'/'||OperContent||'/'||xNote from Log"), "商品溢损单/增加/Instore");
  EXPECT_NE(db().scalar("select NewData from Log").find("AddDesReason:盘点短少|"), std::string::npos);

  // Read-only now: printing works and closing asks nothing.
  EXPECT_TRUE(f.Toolbar1.button("NewAdd").enabled());
  for (const char* key : {"Save", "Add", "Del"}) EXPECT_FALSE(f.Toolbar1.button(key).enabled()) << key;
  EXPECT_FALSE(f.mshResult.enabled());
  EXPECT_FALSE(f.txtAddDesReason.enabled());
  drv.clickButton(f.Toolbar1, "Print");
  ASSERT_EQ(out.previewed.size(), 1u);

  // 新增 opens a fresh document of the same mode: an overflow of 2 on B1.
  ctx.LossOrOver = 1;
  desk.onModal("frmFrugLoss", [&](ui::Form&) {
    EXPECT_EQ(f.labListNumber.caption(), "");
    EXPECT_EQ(f.mshResult.textMatrix(1, col::Key), "");
    drv.type(f.txtAddDesReason, "盘盈");
    typeLine(f, 1, "amxl", "2");
    save(f);
    EXPECT_EQ(f.labListNumber.caption(), "YS200912150002");
    f.unload();
  });
  drv.clickButton(f.Toolbar1, "NewAdd");
  // The overflow of 2 brings B1 from 2 to 4, with an amount of 2 × 2.50 = 5.00.
  EXPECT_EQ(stockOf("001", "B1"), 4);
  EXPECT_EQ(db().scalar("select quantity||'/'||totalprice from instore where listnumber='YS200912150002'"), "2/5.00");
}

TEST_F(LossTest, LossesAreCheckedAgainstTheStockOfTheBatchOverTheWholeDocument) {
  auto& f = win(0);
  drv.type(f.txtAddDesReason, "破损");
  typeLine(f, 1, "amxl", "-3");
  drv.clickButton(f.Toolbar1, "Add");
  // The two lines draw 3 + 3 = 6 from a batch holding 5. The check adds up every line of that
  // batch and refuses at the save.
  typeLine(f, 2, "amxl", "-3");  // 6 of a batch of 5
  desk.expectMsgBox("【数量】大于库存数量，请重新输入！", "提示", ui::vbCritical);
  drv.clickButton(f.Toolbar1, "Save");
  // The refusal places the cursor on the first line's quantity, and nothing is written.
  EXPECT_EQ(f.mshResult.row(), 1);
  EXPECT_EQ(f.mshResult.col(), col::Quantity);
  EXPECT_EQ(db().scalar("select count(*) from instore where listnumber like 'YS%'"), "0");

  drv.clickCell(f.mshResult, 2, col::Quantity);
  // −3 − 2 = −5 uses up the whole batch, leaving a stock of 0.
  drv.retype(f.Text1, "-2");
  save(f);
  EXPECT_EQ(stockOf("001", "B1"), 0);
}

TEST_F(LossTest, TheSaveStopsAtTheFirstFaultyCellInOrder) {
  auto& f = win(0);
  // The checks run in a fixed order and the save stops at the first failure: the reason (blanks
  // alone count as empty), the key, the quantity, the number against the current goods name, then
  // the expiry date.
  desk.expectMsgBox("【溢损原因】不能为空，请重新输入！", "提示", ui::vbCritical);
  drv.type(f.txtAddDesReason, "  ");
  drv.clickButton(f.Toolbar1, "Save");
  EXPECT_TRUE(f.txtAddDesReason.hasFocus());

  drv.type(f.txtAddDesReason, "过期");
  desk.expectMsgBox("【商品编号】不能为空，请重新输入！", "提示", ui::vbCritical);
  drv.clickButton(f.Toolbar1, "Save");
  EXPECT_EQ(f.mshResult.row(), 1);
  EXPECT_EQ(f.mshResult.col(), col::Key);
  EXPECT_TRUE(f.Text1.hasFocus());

  search(f, 1, "amxl");
  desk.expectMsgBox("[阿莫西林]数量不能为空！", "提示", ui::vbCritical);
  drv.clickButton(f.Toolbar1, "Save");
  EXPECT_EQ(f.mshResult.col(), col::Quantity);

  drv.type(f.Text1, "-1");
  // The goods name is changed after the line was filled, so the name on the line no longer matches
  // the record.
  db().exec("update Frug set frugname='阿莫西林胶囊' where frugnumber='001'");
  desk.expectMsgBox("【商品编号】错误，商品编号与商品名称不符，请重新输入！", "提示", ui::vbCritical);
  drv.clickButton(f.Toolbar1, "Save");
  EXPECT_EQ(f.mshResult.col(), col::Key);

  db().exec("update Frug set frugname='阿莫西林' where frugnumber='001'");
  f.mshResult.setTextMatrix(1, col::Indate, "2011-13-01");
  desk.expectMsgBox("有效期格式错误", "提示", ui::vbCritical);
  drv.clickButton(f.Toolbar1, "Save");

  // The six-digit form is spelt out to the month's last day before it is written.
  f.mshResult.setTextMatrix(1, col::Indate, "201106");  // kept as a date
  save(f);
  EXPECT_EQ(db().scalar("select indate from instore where listnumber like 'YS%'"), "2011-06-30");
}

TEST_F(LossTest, NumbersContinueTodaysSequenceAndPassOverNumbersInUse) {
  struct Case {
    std::vector<const char*> existing;  // YS numbers, oldest first
    const char* next;
  };
  // The next number follows the highest sequence of today's date, whatever order the rows were
  // written in; numbers of other days do not count.
  const Case cases[] = {
      {{}, "YS200912150001"},
      {{"YS200912150001", "YS200912150002"}, "YS200912150003"},
      {{"YS200912140007"}, "YS200912150001"},
      {{"YS200912150001", "YS200912140007"}, "YS200912150002"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.next);
    // Clears every YS row so each case starts only with its own existing numbers.
    db().exec("delete from instore where listnumber like 'YS%'");
    // The existing numbers are written in the previous period with zero quantity, so they leave
    // the current stock alone.
    for (const char* number : c.existing) line(number, stocktest::kPrev, "002", "C9", "0", "0");
    auto& f = win(0);
    drv.type(f.txtAddDesReason, "盘点");
    // A quantity of 0 passes the loss sign check and changes no stock.
    typeLine(f, 1, "amxl", "0");
    save(f);
    EXPECT_EQ(f.labListNumber.caption(), c.next);
    ASSERT_TRUE(drv.close(f));
  }
}

TEST_F(LossTest, TypedLinesAndAddedLinesAskBeforeClosingAndLineOneStays) {
  auto& f = win(0);
  drv.clickCell(f.mshResult, 1, col::Quantity);
  // Typing a quantity, even without Enter, counts as an unsaved change, and answering No keeps the
  // window.
  drv.type(f.Text1, "-1");
  desk.expectMsgBox("修改的数据没有存盘，强制退出吗[Y/N]?", "提示", ui::vbYesNo, ui::vbNo);
  EXPECT_FALSE(drv.close(f));

  desk.expectMsgBox("请选择一条记录，再删除！", "提示", ui::vbInformation);
  drv.clickButton(f.Toolbar1, "Del");
  for (int i = 0; i < 3; ++i) drv.clickButton(f.Toolbar1, "Add");
  f.mshResult.setTextMatrix(4, col::Key, "last");
  drv.clickCell(f.mshResult, 3, col::Name);
  drv.clickButton(f.Toolbar1, "Del");
  EXPECT_EQ(column(f.mshResult, 0), (Strings{"1", "2", "3"}));
  EXPECT_EQ(f.mshResult.textMatrix(3, col::Key), "last");
  EXPECT_FALSE(f.Text1.visible());

  desk.expectMsgBox("修改的数据没有存盘，强制退出吗[Y/N]?", "提示", ui::vbYesNo, ui::vbYes);
  EXPECT_TRUE(drv.close(f));
  // Only looking at a cell changes nothing.
  auto& g = win(0);
  // Clicking the name cell only selects it, so the window closes without asking.
  drv.clickCell(g.mshResult, 1, col::Name);
  EXPECT_TRUE(drv.close(g));
}

TEST_F(LossTest, AFailingRowLeavesNoneOfTheDocumentBehind) {
  // Inserting the C1 row fails, after B1's row has been written.
  testsupport::RefuseWrites(db(), "insert", "instore", "disk full", "new.batchnumber='C1'");
  auto& f = win(0);
  drv.type(f.txtAddDesReason, "破损");
  typeLine(f, 1, "amxl", "-1");
  drv.clickButton(f.Toolbar1, "Add");
  typeLine(f, 2, "wssc", "-1", "1");
  desk.expectMsgBox("数据录入错误！", "提示", ui::vbCritical);
  drv.clickButton(f.Toolbar1, "Save");
  // No YS row and no Log row remain, so the whole save is undone. The document stays editable with
  // no number.
  EXPECT_EQ(db().scalar("select count(*) from instore where listnumber like 'YS%'"), "0");
  EXPECT_EQ(db().scalar("select count(*) from Log"), "0");
  EXPECT_TRUE(f.Toolbar1.button("Save").enabled());
  EXPECT_EQ(f.labListNumber.caption(), "");
  desk.expectMsgBox("修改的数据没有存盘，强制退出吗[Y/N]?", "提示", ui::vbYesNo, ui::vbYes);
  EXPECT_TRUE(drv.close(f));
}

}  // namespace
