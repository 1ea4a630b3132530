// The receipt window: numbering, typing and checking lines, totals in
// figures and capitals, the save in one transaction, leaving, printing.
#include <string>
#include <vector>

#include "finance/frmKsj.h"
#include "finance/frmModiSj.h"
#include "ledger/numbering.h"
#include "finance_fixture.h"
#include "printing/register.h"
#include "reports/report.h"
#include "support/fault.h"

namespace {

using finance::frmKsj;
using Texts = std::vector<std::string>;

// Each test starts with three customers whose numbers, 110, 12 and 9, sort one way as text and
// another as values, and with the company name that the receipt title is built from.
class ReceiptTest : public fintest::FinanceTest {
 protected:
  ReceiptTest() {
    ctx.CompanyName = "康宁药店";
    for (auto [number, name] : {std::pair{"110", "城西诊所"}, {"12", "城东诊所"}, {"9", "零号客户"}})
      db().exec("insert into customer (providernumber,providername) values(?,?)", {number, name});
  }

  // Mode 1 opens frmKsj for a new receipt; tests of a modification set mode 2 and frmModiSj's list
  // number themselves.
  frmKsj& newReceipt() {
    ctx.ReceiptMode = 1;
    auto& f = ctx.forms().get<frmKsj>("frmKsj");
    f.show();
    return f;
  }
  // Types a line into the fields and presses 添加.
  void add(frmKsj& f, const std::string& name, const std::string& quantity, const std::string& price,
           const std::string& summary = "") {
    // An empty value is typed as a single backspace rather than an empty string, so the box ends
    // up empty before Command3 adds the line.
    for (auto [box, text] : {std::pair{&f.txtPm, name}, {&f.txtSl, quantity}, {&f.txtDj, price}, {&f.txtZy, summary}})
      drv.retype(*box, text.empty() ? "\b" : text);
    drv.click(f.Command3);
  }
  // By default No answers the print question, so the receipt is saved without printing.
  void save(frmKsj& f, int printAnswer = ui::vbNo) {
    desk.expectMsgBox("当期入库单据已成功保存，是否打印[Y/N]", "提示", ui::vbYesNo, printAnswer);
    drv.click(f.Command1);
  }
  // Both the unit price and the amount are je, with quantity 1.
  void addStored(const std::string& number, const std::string& name, const std::string& je,
                 const std::string& date = "2009-12-15", const std::string& oper = "管理员",
                 const std::string& customer = "城东诊所") {
    db().exec(
        "insert into Ksj (listnumber,zy,frugname,frugnumber,sl,dj,je,operman,operdate,providername,providerpyjm,"
        "printtitle) values(?,'',?,'','1',?,?,?,?,?,'','康宁药店收据')",
        {number, name, je, je, oper, date, customer});
  }
  // Flattens every stored line in id order; the last column is 1 when pyjm is null.
  Texts stored() {
    Texts out;
    for (const auto& r : db().query("select listnumber,zy,frugname,frugnumber,sl,dj,je,operman,operdate,"
                                    "providername,providerpyjm,printtitle,pyjm is null from ksj order by id"))
      for (std::size_t i = 0; i < r.size(); ++i) out.push_back(r.at(i));
    return out;
  }
};

TEST_F(ReceiptTest, NumbersFollowTheNewestLineOfTheDayAndPassOverNumbersInUse) {
  struct Case {
    const char* what;
    Texts existing;  // oldest first
    const char* next;
  };
  const Case cases[] = {
      {"empty table", {}, "SJ200912150001"},
      {"newest of an earlier day", {"SJ200912140005"}, "SJ200912150001"},
      {"earlier day newest, 0001 of today taken", {"SJ200912150001", "SJ200912140005"}, "SJ200912150002"},
      {"newest of today is 0007", {"SJ200912150003", "SJ200912150007"}, "SJ200912150008"},
      {"0001 rewritten after 0002", {"SJ200912150002", "SJ200912150001"}, "SJ200912150003"},
  };
  for (const Case& c : cases) {
    // Each case starts from an empty table, so no case sees another's numbers.
    db().exec("delete from ksj");
    for (const auto& n : c.existing) addStored(n, "x", "1");
    EXPECT_EQ(ledger::NextListNumber(db(), ledger::ReceiptRule(), "2009-12-15"), c.next) << c.what;
  }
}

TEST_F(ReceiptTest, TypedLinesAreCheckedPricedTotalledAndSavedUnderANewNumber) {
  auto& f = newReceipt();
  EXPECT_EQ(f.caption(), "开收据");
  EXPECT_FALSE(f.controlBox());
  // The title is the company name followed by 收据.
  EXPECT_EQ(f.txtTitle.text(), "康宁药店收据");
  EXPECT_EQ(f.labRq.caption(), "开单日期：2009-12-15");
  // A new receipt shows a full-width colon here; a reloaded one shows a half-width colon.
  EXPECT_EQ(f.labZdr.caption(), "制单人：管理员");
  EXPECT_EQ(f.Combo1.listCount(), 3);
  EXPECT_EQ(f.Combo1.list(0), "零号客户");  // by the number's value: 9, 12, 110
  EXPECT_EQ(f.Combo1.list(2), "城西诊所");
  EXPECT_EQ(f.mshResult.rows(), 1);
  EXPECT_EQ(f.mshResult.textMatrix(0, 5), "金额");

  // Enter moves focus along the chain title, name, quantity, price, summary.
  drv.type(f.txtTitle, "\r");
  EXPECT_EQ(f.activeControl(), &f.txtPm);
  drv.type(f.txtPm, " 阿莫西林 \r");
  drv.type(f.txtSl, "2\r");
  drv.type(f.txtDj, "3.456\r");
  EXPECT_EQ(f.activeControl(), &f.txtZy);
  // 2 × 3.456 = 6.912, shown as 6.91 once the price is entered.
  EXPECT_EQ(f.txtJe.text(), "6.91");
  drv.type(f.txtZy, " 药费 ");
  drv.click(f.Command3);
  // Name and summary are trimmed, the price is shown as 3.46 and the amount as 6.91.
  EXPECT_EQ(fintest::FinanceTest::row(f.mshResult, 1), (Texts{"1", "阿莫西林", "药费", "2", "3.46", "6.91"}));
  // The total is written in capitals, then five blanks, ￥ and the figure.
  EXPECT_EQ(f.txtHj.text(), "陆元玖角壹分     ￥6.91");
  EXPECT_EQ(f.txtPm.text(), " 阿莫西林 ");  // the fields keep what was typed

  add(f, "诊疗费", "1", "10");
  // The new line becomes the selected row.
  EXPECT_EQ(f.mshResult.row(), 2);
  // 6.91 + 10 = 16.91.
  EXPECT_EQ(f.txtHj.text(), "壹拾陆元玖角壹分     ￥16.91");

  drv.retype(f.Combo1, "城东诊所");
  save(f);
  // The save takes the first free number of the day and shows it only after saving.
  EXPECT_EQ(f.labBh.caption(), "单据编号：SJ200912150001");
  // The stored price 3.46 and amount 6.91 are the rounded grid values, not 3.456 and 6.912; the
  // second line's 10 is stored as 10.00, and pyjm stays null on both lines.
  EXPECT_EQ(stored(), (Texts{"SJ200912150001", "药费", "阿莫西林", "", "2", "3.46", "6.91", "管理员", "2009-12-15",
                             "城东诊所", "", "康宁药店收据", "1",
                             "SJ200912150001", "", "诊疗费", "", "1", "10.00", "10.00", "管理员", "2009-12-15",
                             "城东诊所", "", "康宁药店收据", "1"}));
  // After saving, add, delete and save are disabled and the boxes are locked, so a saved receipt
  // cannot be changed again from this window.
  EXPECT_FALSE(f.Command3.enabled());
  EXPECT_FALSE(f.Command4.enabled());
  EXPECT_FALSE(f.Command1.enabled());
  EXPECT_TRUE(f.txtTitle.locked());
  EXPECT_TRUE(f.txtPm.locked());
  EXPECT_EQ(f.txtZy.backColor(), f.txtJe.backColor());
  drv.click(f.Command2);  // saved: no question
  EXPECT_FALSE(f.loaded());
  // Saving a new receipt writes no log.
  EXPECT_EQ(count("Log"), 0);
}

TEST_F(ReceiptTest, AddRefusesInOrderNameQuantityPriceThenARepeatedName) {
  auto& f = newReceipt();
  struct Case {
    const char* name;
    const char* quantity;
    const char* price;
    const char* message;
    ui::TextBox frmKsj::*focus;
  };
  // The name is checked first: the first case also has a zero quantity and price but reports the
  // name; the long comma price is refused although "1,000" is accepted below.
  const Case cases[] = {
      {" ", "0", "0", "品名输入错误,不能为空！！！", &frmKsj::txtPm},
      {"甲", "0", "0", "数量输入错误！！！", &frmKsj::txtSl},
      {"甲", "-1", "1", "数量输入错误！！！", &frmKsj::txtSl},
      {"甲", "ab", "1", "数量输入错误！！！", &frmKsj::txtSl},
      {"甲", "1", "0", "单价输入错误！！！", &frmKsj::txtDj},
      {"甲", "1", "x", "单价输入错误！！！", &frmKsj::txtDj},
      {"甲", "1e308", "1", "数量输入错误！！！", &frmKsj::txtSl},
      {"甲", "1", "1,000,000,000,000,000", "单价输入错误！！！", &frmKsj::txtDj},
  };
  for (const Case& c : cases) {
    desk.expectMsgBox(c.message, "提示", ui::vbCritical);
    add(f, c.name, c.quantity, c.price);
    // Each refusal puts focus on the box at fault.
    EXPECT_EQ(f.activeControl(), &(f.*c.focus)) << c.message;
  }
  EXPECT_EQ(f.mshResult.rows(), 1);

  add(f, "Amoxil", "1", "2");
  desk.expectMsgBox("该品种已经添加，不能重复添加！！！", "提示", ui::vbCritical);
  // Blanks around the name are ignored in the repeat check, and focus returns to the name.
  add(f, "  Amoxil ", "3", "4");
  EXPECT_EQ(f.activeControl(), &f.txtPm);
  add(f, "amoxil", "3", "4");  // another letter case is another name
  EXPECT_EQ(f.mshResult.rows(), 3);
  add(f, "纱布", "1,000", "0.5");  // held as the number its check read
  // 1000 × 0.5 = 500.00; the quantity column shows 1000 without its comma.
  EXPECT_EQ(fintest::FinanceTest::row(f.mshResult, 3), (Texts{"3", "纱布", "", "1000", "0.50", "500.00"}));
  // The adds are unsaved, so leaving asks first.
  desk.expectMsgBox("修改的数据没有存盘，强制退出吗[Y/N]?", "提示", ui::vbYesNo, ui::vbYes);
  drv.click(f.Command2);
}

TEST_F(ReceiptTest, DeleteRenumbersAndTotalsAgainWithoutMarkingAChange) {
  auto& f = newReceipt();
  desk.expectMsgBox("请选择要删除的记录！！！", "提示", ui::vbCritical);
  drv.click(f.Command4);
  add(f, "甲", "1", "10");
  add(f, "乙", "1", "2.5");
  EXPECT_EQ(f.txtHj.text(), "壹拾贰元伍角     ￥12.50");
  drv.clickCell(f.mshResult, 1, 1);
  desk.expectMsgBox("确实删除品名为[甲] 的信息吗?", "提示", ui::vbYesNo, ui::vbNo);
  drv.click(f.Command4);
  // No keeps both lines: heading plus two rows.
  EXPECT_EQ(f.mshResult.rows(), 3);
  desk.expectMsgBox("确实删除品名为[甲] 的信息吗?", "提示", ui::vbYesNo, ui::vbYes);
  drv.click(f.Command4);
  // The line that remains is renumbered 1.
  EXPECT_EQ(fintest::FinanceTest::row(f.mshResult, 1), (Texts{"1", "乙", "", "1", "2.50", "2.50"}));
  EXPECT_EQ(f.txtHj.text(), "贰元伍角     ￥2.50");
  desk.expectMsgBox("确实删除品名为[乙] 的信息吗?", "提示", ui::vbYesNo, ui::vbYes);
  drv.click(f.Command4);
  EXPECT_EQ(f.mshResult.rows(), 1);
  // With no lines the capitals part is empty and the figure is 0.00.
  EXPECT_EQ(f.txtHj.text(), "      ￥0.00");

  // The adds marked a change; leaving asks, and No stays.
  desk.expectMsgBox("修改的数据没有存盘，强制退出吗[Y/N]?", "提示", ui::vbYesNo, ui::vbNo);
  drv.click(f.Command2);
  // Answering No leaves the window loaded.
  EXPECT_TRUE(f.loaded());
  desk.expectMsgBox("修改的数据没有存盘，强制退出吗[Y/N]?", "提示", ui::vbYesNo, ui::vbYes);
  drv.click(f.Command2);
  EXPECT_FALSE(f.loaded());
}

TEST_F(ReceiptTest, SaveRefusesNoLinesAndABlankCustomerWritingNothing) {
  auto& f = newReceipt();
  desk.expectMsgBox("没有数据，不能保存！！！", "提示", ui::vbCritical);
  // An empty grid is refused before the customer is checked.
  drv.click(f.Command1);
  add(f, "甲", "1", "1");
  drv.retype(f.Combo1, "   ");
  desk.expectMsgBox("客户名称不能为空！！！", "提示", ui::vbCritical);
  drv.click(f.Command1);
  // The blank customer puts focus on the combo, and nothing is written.
  EXPECT_EQ(f.activeControl(), &f.Combo1);
  EXPECT_EQ(count("ksj"), 0);

  // The day's numbers used up: said so, nothing written.
  addStored("SJ200912159999", "x", "1");
  drv.retype(f.Combo1, "城东诊所");
  // With 9999 taken for today no number is left, and the save stops before any line is written.
  desk.expectMsgBox(ledger::kSequenceExhaustedText, "提示", ui::vbCritical);
  drv.click(f.Command1);
  EXPECT_EQ(count("ksj"), 1);
  EXPECT_TRUE(f.Command1.enabled());
  // Save stays enabled and no number is shown, so the save can be tried again.
  EXPECT_EQ(f.labBh.caption(), "单据编号：");
}

TEST_F(ReceiptTest, AModificationReplacesTheLinesUnderTheSameNumberWithTodayAndTheOperator) {
  addStored("SJ200911300001", "甲", "10.00", "2009-11-30", "张三", "城东诊所");
  addStored("SJ200911300001", "乙", "5.50", "2009-11-30", "张三", "城东诊所");
  addStored("SJ200912010001", "丙", "1.00", "2009-12-01");
  // In mode 2, frmKsj reloads the receipt named by frmModiSj's pListNumber, here only the two
  // November lines.
  ctx.forms().instance<finance::frmModiSj>("frmModiSj").pListNumber = "SJ200911300001";
  ctx.ReceiptMode = 2;
  auto& f = ctx.forms().get<frmKsj>("frmKsj");
  f.show();
  EXPECT_EQ(f.caption(), "开收据");
  EXPECT_EQ(f.Combo1.text(), "城东诊所");
  // The stored operator is shown, with a half-width colon, unlike a new receipt.
  EXPECT_EQ(f.labZdr.caption(), "制单人:张三");
  EXPECT_EQ(f.labBh.caption(), "单据编号：SJ200911300001");
  // The date shown is today, not the stored 2009-11-30.
  EXPECT_EQ(f.labRq.caption(), "开单日期：2009-12-15");
  EXPECT_EQ(fintest::FinanceTest::column(f.mshResult, 1), (Texts{"甲", "乙"}));
  EXPECT_EQ(f.txtHj.text(), "壹拾伍元伍角     ￥15.50");  // the total is the sum of the stored amounts

  drv.clickCell(f.mshResult, 1, 1);
  desk.expectMsgBox("确实删除品名为[甲] 的信息吗?", "提示", ui::vbYesNo, ui::vbYes);
  drv.click(f.Command4);
  add(f, "丁", "2", "1.5");
  save(f);
  EXPECT_EQ(f.labBh.caption(), "单据编号：SJ200911300001");
  // In id order the other receipt's 丙 comes first and the lines of the modified receipt follow it,
  // so its old lines were deleted and inserted again.
  const auto rows = db().query("select listnumber,frugname,je,operman,operdate from ksj order by id");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1].at(0) + rows[1].at(1) + rows[1].at(2) + rows[1].at(3) + rows[1].at(4),
            "SJ200911300001乙5.50管理员2009-12-15");
  // 2 × 1.5 = 3.00.
  EXPECT_EQ(rows[2].at(1) + rows[2].at(2), "丁3.00");
  drv.click(f.Command2);
}

TEST_F(ReceiptTest, LeavingAReloadedReceiptAfterOnlyDeletingClosesWithoutAsking) {
  addStored("SJ200912150001", "甲", "1.00");
  addStored("SJ200912150001", "乙", "2.00");
  ctx.forms().instance<finance::frmModiSj>("frmModiSj").pListNumber = "SJ200912150001";
  ctx.ReceiptMode = 2;
  auto& f = ctx.forms().get<frmKsj>("frmKsj");
  f.show();
  drv.clickCell(f.mshResult, 2, 1);
  desk.expectMsgBox("确实删除品名为[乙] 的信息吗?", "提示", ui::vbYesNo, ui::vbYes);
  drv.click(f.Command4);
  // Deleting alone marks no change, so Command2 closes without the unsaved-data question.
  drv.click(f.Command2);
  EXPECT_FALSE(f.loaded());
}

TEST_F(ReceiptTest, AFailingSaveOfAModificationKeepsTheStoredLines) {
  addStored("SJ200912150001", "甲", "1.00");
  // Inserts into Ksj now fail, so the save cannot write the new lines after removing the old ones.
  testsupport::RefuseWrites(db(), "insert", "Ksj");
  ctx.forms().instance<finance::frmModiSj>("frmModiSj").pListNumber = "SJ200912150001";
  ctx.ReceiptMode = 2;
  auto& f = ctx.forms().get<frmKsj>("frmKsj");
  f.show();
  add(f, "乙", "1", "1");
  desk.expectMsgBox("收据保存失败,数据未作任何改动！", "提示", ui::vbCritical);
  drv.click(f.Command1);
  // The old line is still the only one, so the delete was undone together with the failed insert.
  EXPECT_EQ(db().scalar("select group_concat(frugname) from ksj"), "甲");
  // Save stays enabled and the number is kept for another try.
  EXPECT_TRUE(f.Command1.enabled());
  EXPECT_EQ(f.labBh.caption(), "单据编号：SJ200912150001");
}

TEST_F(ReceiptTest, PrintingShowsTheReceiptPrintoutAndWarnsOfAMissingPrinter) {
  printing::RegisterLayouts(ctx.layouts);
  ctx.PrinterName = "Office Laser";
  auto& f = newReceipt();
  add(f, "甲", "1", "1");
  drv.retype(f.Combo1, "城东诊所");
  desk.expectMsgBox("当期入库单据已成功保存，是否打印[Y/N]", "提示", ui::vbYesNo, ui::vbYes);
  // The printer setting is refused, yet the preview is still made.
  desk.expectMsgBox("打印机设置不正确！", "提示", ui::vbCritical);
  drv.click(f.Command1);
  ASSERT_EQ(out.previewed.size(), 1u);
  // The printout's labListNumber carries the number the save assigned.
  EXPECT_EQ(out.previewed[0].pages.at(0).find("labListNumber")->text, "单据编号：SJ200912150001");

  ctx.PrinterName = "";
  // Command5 prints again, and with no printer name no warning is expected.
  drv.click(f.Command5);
  EXPECT_EQ(out.previewed.size(), 2u);
  drv.click(f.Command2);
}

TEST_F(ReceiptTest, TheTableIsMadeWhenMissing) {
  db().exec("drop table Ksj");
  auto& f = newReceipt();
  // Opening the window creates the dropped table again, empty.
  EXPECT_EQ(count("ksj"), 0);
  drv.click(f.Command2);
}

}  // namespace
