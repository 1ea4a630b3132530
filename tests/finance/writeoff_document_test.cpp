// The write-off document: the partner's figures and documents, the save's
// checks, the SK/FK numbering, the pay and log rows of one save, and the
// modification of a stored write-off.
#include <string>
#include <vector>

#include "finance/frmFeeList.h"
#include "ledger/numbering.h"
#include "finance/frmReturnMoneyList.h"
#include "ledger_fixture.h"
#include "lookup/register.h"

namespace {

using finance::frmReturnMoneyList;
using Texts = std::vector<std::string>;

// Each test opens the write-off form against this ledger of two sellers, two customers and one
// provider.
class WriteOffTest : public fintest::LedgerTest {
 protected:
  WriteOffTest() {
    addSeller("02", "李四");
    addSeller("01", "张三");
    addCustomer("101", "甲店", "jd");
    addCustomer("102", "乙店", "yd");
    addProvider("001", "丙厂", "bc");
    // Customer 101's figures come from these three rows: opening 100, a sale stored as -500 and a
    // receipt stored as -200, so 100 + 500 - 200 = 400 is still owed and the one sale still lacks
    // 300.
    addOpening("SK200912010001", "101", "甲店", "100", "张三");
    addLine("XS200912100001", "101", "甲店", "-500", "张三");
    addPay("XS200912100001", "101", "甲店", "-200", "XS200912100001");
    addLine("RK200912100001", "001", "丙厂", "800", "李四");
  }
  // The salesman list shows names trimmed; the save tests the name as stored.
  frmReturnMoneyList& document(int mode) { return open<frmReturnMoneyList>("frmReturnMoneyList", mode); }
  // Retypes the partner box and presses Enter, which runs the lookup; the key may be a code or the
  // partner's short letters, as "jd" finds 101.
  void find(frmReturnMoneyList& f, const std::string& key) {
    drv.retype(f.txtCustomerNumber, key);
    drv.press(f.txtCustomerNumber, ui::Key::Enter);
  }
  // The amount is typed through the driver, while the salesman and document boxes get their text
  // set directly, so the save sees exactly these strings; an empty document means the receipt
  // names no document.
  void fill(frmReturnMoneyList& f, const std::string& amount, const std::string& man, const std::string& doc = "") {
    drv.retype(f.txtGetPrice, amount);
    f.comMan.setText(man);
    f.comPayListNumber.setText(doc);
  }
  // The information box is announced before the click so the desk can answer it; the default text
  // is the sales receipt's, and a purchase payment passes its own.
  void save(frmReturnMoneyList& f, const std::string& message = "销售收款单保存完成！") {
    desk.expectMsgBox(message, "提示", ui::vbInformation);
    drv.clickButton(f.Toolbar1, "Save");
  }
  // Same click as save but expects the critical box; tests follow it with row counts to show
  // nothing was written.
  void refused(frmReturnMoneyList& f, const std::string& message) {
    desk.expectMsgBox(message, "提示", ui::vbCritical);
    drv.clickButton(f.Toolbar1, "Save");
  }
  // Returns the pay row's twelve columns in select order, so index 2 is comments, 5 totalprice, 8
  // pyjm, 9 xnote, 10 paylistnumber and 11 operman.
  Texts payRow(const std::string& list) {
    const auto r = db().first(
        "select operdate,listnumber,comments,providernumber,providername,totalprice,modidate,TreasurerPeriod,pyjm,"
        "xnote,paylistnumber,operman from pay where listnumber=?",
        {list});
    Texts out;
    // With no such row every column reads "(none)", so an index taken by a test stays in range and
    // its check fails with a readable value.
    if (!r) return Texts(12, "(none)");
    if (r)
      for (std::size_t i = 0; i < 12; ++i) out.push_back(r->at(i));
    return out;
  }
};

TEST_F(WriteOffTest, AFoundCustomerShowsFiguresAndOutstandingDocuments) {
  // Mode 22 opens the sales receipt, dated the desk's current day, with NewAdd disabled.
  auto& f = document(22);
  EXPECT_EQ(f.caption(), "销售收款单");
  EXPECT_EQ(f.LabRq.caption(), "2009-12-15");
  EXPECT_FALSE(f.Toolbar1.button("NewAdd").enabled());
  // 张三, code 01, is listed first although added after code 02.
  ASSERT_EQ(f.comMan.listCount(), 2);
  EXPECT_EQ(f.comMan.list(0), "张三");
  find(f, "jd");
  EXPECT_EQ(f.txtCustomerNumber.text(), "101");
  EXPECT_EQ(f.txtCustomerName.text(), "甲店");
  // Opening 100, sold 500, received 200: still owed 100 + 500 - 200 = 400.
  EXPECT_EQ((Texts{f.txtInitPrice.text(), f.txtNowHappenPrice.text(), f.txtNowReturnPrice.text(),
                   f.txtNowLeftPrice.text()}),
            (Texts{"100.00", "500.00", "200.00", "400.00"}));
  EXPECT_EQ(row(f.mshResult, 0), (Texts{"序号", "单据编号", "日期", "销售员", "品种", "应收帐款", "已收帐款", "剩余帐款"}));
  // The one outstanding sale: 500 owed less 200 received leaves 300.
  EXPECT_EQ(row(f.mshResult, 1), (Texts{"1", "XS200912100001", "2009-12-10", "张三", "1", "500.00", "200.00", "300.00"}));
  EXPECT_EQ(row(f.mshResult, 2), (Texts{"", "合计", "", "", "", "500.00", "200.00", "300.00"}));
  // The totals row's cell in the salesman column is coloured green.
  EXPECT_EQ(f.mshResult.cellBackColorAt(2, 3), ui::rgb(0, 192, 0));
  ASSERT_EQ(f.comPayListNumber.listCount(), 1);
  // Choosing the document fills the amount with its remaining 300 and the salesman with the
  // document's own.
  drv.choose(f.comPayListNumber, 0);
  EXPECT_EQ(f.txtGetPrice.text(), "300.00");
  EXPECT_EQ(f.comMan.text(), "张三");
  // Editing the partner box clears what belonged to the partner found.
  drv.retype(f.txtCustomerNumber, "10");
  EXPECT_EQ(f.txtCustomerName.text(), "");
  EXPECT_EQ(f.txtNowLeftPrice.text(), "");
  EXPECT_EQ(f.mshResult.rows(), 2);
  // A key matching no partner shows the search help instead of filling the boxes.
  desk.expectMsgBox(ctx.CustomerScanHelp, "信息检索", ui::vbInformation);
  find(f, "zz");
}

// Each refusal is met by fixing one input and saving again, so the messages come in the order the
// save checks: partner name, amount, salesman given, salesman known, document known, amount within
// the debt.
TEST_F(WriteOffTest, SaveChecksEachInputInTurn) {
  auto& f = document(22);
  drv.type(f.txtCustomerNumber, "101");  // no Enter: no partner name
  refused(f, "[客户名称]不能为空，请重新输入！");
  find(f, "101");
  // Text that is no number counts as an empty amount.
  fill(f, "abc", "张三");
  refused(f, "[收款金额]不能为空，请重新输入！");
  // "12abc" passes the amount check, since only the salesman is refused next; a later test stores
  // it as 12.
  fill(f, "12abc", "");
  refused(f, "[业务员]不能为空，请重新输入！");
  // A name missing from the seller list is refused even when set as text.
  fill(f, "12", "赵六");
  refused(f, "[业务员]信息不存在 ，请单击下拉框重新选择！");
  fill(f, "12", "张三", "XS200911109999");
  refused(f, "无此单据编号，请仔细核对后，重新输入！");
  // One cent over the 400 owed is refused; 400 exactly passes below.
  fill(f, "400.01", "张三");
  refused(f, "收款金额大于总欠款，请仔细核对后，重新输入！");
  // Only the fixture's own pay row remains: no refused save wrote anything.
  EXPECT_EQ(count("pay"), 1);
  fill(f, "400", "张三", "RK200912100001");  // another side's document of the period passes
  save(f);
  // Receipts are stored negated, under SK, the day's date and the first number 0001.
  EXPECT_EQ(payRow("SK200912150001")[5], "-400");
}

// The amount box is read whole, as its numeric check reads it.
TEST_F(WriteOffTest, AnAmountWithThousandsCommasIsReadWhole) {
  auto& f = document(22);
  find(f, "101");
  // The comma is dropped, so 1234.5 is compared with the 400 owed and refused.
  fill(f, "1,234.5", "张三");
  refused(f, "收款金额大于总欠款，请仔细核对后，重新输入！");
  // 1e308 fails the numeric check and is refused as an empty amount.
  fill(f, "1e308", "张三");
  refused(f, "[收款金额]不能为空，请重新输入！");
  EXPECT_EQ(count("pay"), 1);
  // The comma stands where no thousands separator would, yet the amount is read as 300.5, under
  // the 400 owed.
  fill(f, "3,00.5", "张三");
  save(f);
  EXPECT_EQ(payRow("SK200912150001")[5], "-300.5");
}

TEST_F(WriteOffTest, ASaveWritesOnePayRowAndItsLogRowUnderTheDaysNumber) {
  auto& f = document(22);
  find(f, "101");
  // 12abc is stored as -12, and the document named goes into paylistnumber.
  fill(f, "12abc", "张三", "XS200912100001");
  // Blanks around the digest are trimmed before it is stored.
  drv.retype(f.txtDigest, " 现金 ");
  save(f);
  const Texts stored = payRow("SK200912150001");
  EXPECT_EQ(stored[2], "现金");
  EXPECT_EQ(stored[5], "-12");
  // pyjm is the customer's short letters, xnote the salesman and operman the operator.
  EXPECT_EQ(stored[8], "jd");
  EXPECT_EQ(stored[9], "张三");
  EXPECT_EQ(stored[10], "XS200912100001");
  EXPECT_EQ(stored[11], "管理员");
  // The newest log row records the addition: no old data, new data as field:value| pairs holding
  // the list number, and the table name in xNote.
  const auto log = db().first("select OperModu,OperContent,OldData,NewData,xNote from log order by id desc");
  ASSERT_TRUE(log);
  EXPECT_EQ((Texts{log->at(0), log->at(1), log->at(2), log->at(4)}), (Texts{"销售收款单", "增加", "", "pay"}));
  EXPECT_NE(log->at(3).find("listnumber:SK200912150001|"), std::string::npos);
  EXPECT_EQ(f.labListNumber.caption(), "SK200912150001");
  // After a save the amount is locked and Save disabled until NewAdd clears and unlocks the form.
  EXPECT_TRUE(f.txtGetPrice.locked());
  EXPECT_FALSE(f.Toolbar1.button("Save").enabled());

  drv.clickButton(f.Toolbar1, "NewAdd");
  EXPECT_EQ(f.txtCustomerName.text(), "");
  EXPECT_FALSE(f.txtGetPrice.locked());
  find(f, "101");
  fill(f, "1", "张三");
  save(f);
  // A second save on the same day takes the next number.
  EXPECT_EQ(f.labListNumber.caption(), "SK200912150002");

  // On a new day the number starts again at 0001.
  desk.setNow({2009, 12, 16, 9, 0, 0});
  drv.clickButton(f.Toolbar1, "NewAdd");
  find(f, "101");
  fill(f, "1", "张三");
  save(f);
  EXPECT_EQ(f.labListNumber.caption(), "SK200912160001");
}

// The day's last number taken: the save says so and writes nothing, rather
// than storing a five-digit number.
TEST_F(WriteOffTest, ADayWhoseNumbersAreUsedUpRefusesTheSave) {
  // Number 9999 of the 15th is already taken, leaving none for the next receipt.
  addPay("SK200912159999", "101", "甲店", "-1", "");
  // Counts taken first, so the refusal can be shown to write neither a pay nor a log row.
  const auto payRows = db().scalar("select count(*) from pay");
  const auto logRows = db().scalar("select count(*) from log");
  auto& f = document(22);
  find(f, "101");
  fill(f, "5", "张三");
  refused(f, ledger::kSequenceExhaustedText);
  EXPECT_EQ(db().scalar("select count(*) from pay"), payRows);
  EXPECT_EQ(db().scalar("select count(*) from log"), logRows);
  // No number is shown and Save stays enabled, so the save can be tried again.
  EXPECT_EQ(f.labListNumber.caption(), "");
  EXPECT_TRUE(f.Toolbar1.button("Save").enabled());
}

TEST_F(WriteOffTest, APurchasePaymentIsStoredPositiveUnderItsOwnPrefix) {
  // A receipt numbered 0001 exists that day, yet the payment still gets FK...0001: each prefix
  // counts on its own.
  addPay("SK200912150001", "101", "甲店", "-1", "");
  // Mode 23 relabels the form for a supplier and the purchase documents owed.
  auto& f = document(23);
  EXPECT_EQ(f.Label1.caption(), "供货单位：");
  EXPECT_EQ(f.TabStrip1.tab(1).caption, "欠款采购单据");
  find(f, "001");
  // The provider's 800 receipt is all still owed.
  EXPECT_EQ(f.txtNowLeftPrice.text(), "800.00");
  EXPECT_EQ(f.mshResult.textMatrix(0, 6), "已付帐款");
  // Nothing was paid against it, so the paid cell is blank.
  EXPECT_EQ(f.mshResult.textMatrix(1, 6), "");
  fill(f, "300", "");
  // The salesman check uses the purchase wording.
  refused(f, "[采购员]不能为空，请重新输入！");
  fill(f, "300", "李四", "RK200912100001");
  save(f, "采购付款单保存完成！");
  // A payment is stored positive with two decimals, unlike the receipts' plain -400.
  EXPECT_EQ(payRow("FK200912150001")[5], "300.00");
}

// Row 0 is the heading and row 2 the totals; double-clicking either asks for a record and chooses
// no document.
TEST_F(WriteOffTest, DoubleClickingTheHeadingOrTotalRowAsksForARecord) {
  auto& f = document(22);
  find(f, "101");
  for (int r : {0, 2}) {
    desk.expectMsgBox("请选择记录！", "提示", ui::vbCritical);
    drv.dblClickCell(f.mshResult, r, 1);
  }
  EXPECT_EQ(f.pListNumber, "");
}

TEST_F(WriteOffTest, ModificationLeavesItselfOutAndReplacesItsRow) {
  // The stored receipt to modify, owed against sale XS200912100001.
  const int id = addPay("SK200912150001", "101", "甲店", "-300", "XS200912100001");
  // The modify mode reads the record's id from the list form, so Id is set before opening.
  ctx.forms().instance<finance::frmFeeList>("frmFeeList").Id = id;
  auto& f = document(33);
  EXPECT_EQ(f.caption(), "销售收款单修改");
  EXPECT_FALSE(f.Toolbar1.button("NewAdd").visible());
  EXPECT_FALSE(f.txtCustomerNumber.enabled());
  EXPECT_EQ(f.txtGetPrice.text(), "300");
  EXPECT_EQ(f.comPayListNumber.text(), "XS200912100001");
  // Still owed stays 400 and the sale still lacks 300: the record's own 300 is left out of both.
  EXPECT_EQ(f.txtNowLeftPrice.text(), "400.00");
  EXPECT_EQ(f.mshResult.textMatrix(1, 7), "300.00");
  fill(f, "300", "");
  refused(f, "[业务员]不能为空，请重新输入！");
  // 350 exceeds the sale's remaining 300 but not the 400 owed, and is accepted.
  fill(f, "350", "张三", "XS200912100001");
  save(f);
  // The old row is deleted and a new one written, so one row carries the number, under a new id.
  const auto rows = db().query("select id,totalprice from pay where listnumber='SK200912150001'");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_NE(rows[0].at(0), std::to_string(id));
  EXPECT_EQ(rows[0].at(1), "-350");
  const auto log = db().first("select OperContent,OldData from log order by id desc");
  EXPECT_EQ(log->at(0), "修改");
  // The modify log keeps the old row's values as old data.
  EXPECT_NE(log->at(1).find("totalprice:-300|"), std::string::npos);
}

}  // namespace

namespace {

// Key "10" matches customers 101 and 102, so the lookup window opens modal; the handler records
// the codes listed, clicks the second data row and confirms with Command1.
TEST_F(WriteOffTest, SeveralMatchingCustomersOpenThePartnerLookupAndTheChosenOneIsTaken) {
  lookup::RegisterWindows(ctx.forms());
  auto& f = document(22);
  Texts listed;
  desk.onModal("frmProviderQueryWindow", [&](ui::Form& q) {
    auto& grid = *dynamic_cast<ui::FlexGrid*>(q.control("mshResult"));
    for (int r = 1; r < grid.rows(); ++r) listed.push_back(grid.textMatrix(r, 1));
    drv.clickCell(grid, 2, 1);
    drv.click(*q.control("Command1"));
  });
  find(f, "10");
  EXPECT_EQ(listed, (Texts{"101", "102"}));
  // The chosen partner fills code, name and short letters.
  EXPECT_EQ(f.txtCustomerNumber.text(), "102");
  EXPECT_EQ(f.txtCustomerName.text(), "乙店");
  EXPECT_EQ(f.txtPyJm.text(), "yd");
}

}  // namespace
