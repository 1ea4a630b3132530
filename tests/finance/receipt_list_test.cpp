// The receipt revision list, the receipt view and the receipt line list:
// ranges, keys, totals, modify and void with their refusals, printing.
#include <string>
#include <vector>

#include "finance/frmKsj.h"
#include "finance/frmModiSj.h"
#include "finance/frmSjQuery.h"
#include "finance/frmSjList.h"
#include "finance_fixture.h"

namespace {

using finance::frmModiSj;
using finance::frmSjList;
using Texts = std::vector<std::string>;

// Five Ksj rows make four receipts: one receipt has two lines, and another has an earlier day's
// number but today's date.
class ReceiptListTest : public fintest::FinanceTest {
 protected:
  ReceiptListTest() {
    line("SJ200912140001", "2009-12-14", "城东诊所", "甲药", "2", "10", "管理员");
    line("SJ200912150001", "2009-12-15", "城东诊所", "甲药", "1.5", "2.346", "张三");
    line("SJ200912150001", "2009-12-15", "城东诊所", "乙药", "x", "10", "张三");
    line("SJ200912150002", "2009-12-15", "城西医院", "丙 药", "1", "4", "管理员");
    // Receipt of an earlier day modified today: its lines carry today.
    line("SJ200912100003", "2009-12-15", "东方药房", "丁药", "3", "1.005", "管理员");
  }
  // Every line stores a unit price of 1, an empty item number and short code, and the same print
  // title, so only sl and je differ between lines.
  void line(const std::string& number, const std::string& date, const std::string& customer,
            const std::string& item, const std::string& sl, const std::string& je, const std::string& oper) {
    db().exec(
        "insert into Ksj (listnumber,zy,frugname,frugnumber,sl,dj,je,operman,operdate,providername,providerpyjm,"
        "printtitle) values(?,'摘要',?,'',?,'1',?,?,?,?,'','康宁药店收据')",
        {number, item, sl, je, oper, date, customer});
  }
  // Mode 2 is the mode under which frmKsj, when opened from this list, reloads a stored receipt.
  frmModiSj& list() {
    ctx.ReceiptMode = 2;
    return open<frmModiSj>("frmModiSj");
  }
  frmSjList& lines() { return open<frmSjList>("frmSjList"); }
  // Looks the number up in grid column 2 and returns -1 when no row holds it.
  int rowOf(const frmModiSj& f, const std::string& number) {
    for (int r = 1; r < f.mshResult.rows(); ++r)
      if (f.mshResult.textMatrix(r, 2) == number) return r;
    return -1;
  }
};

TEST_F(ReceiptListTest, ListsTodaysReceiptsNewestFirstWithLineCountAndAmount) {
  auto& f = list();
  EXPECT_EQ(f.caption(), "修改收据");
  EXPECT_EQ(f.Label3.caption(), "客户单位检索：");
  // SJ200912100003 comes first although its number is the oldest, so the list is not ordered by
  // number; the 2009-12-14 receipt is outside today's range.
  EXPECT_EQ(column(f.mshResult, 2), (Texts{"SJ200912100003", "SJ200912150002", "SJ200912150001"}));
  EXPECT_EQ(row(f.mshResult, 0), (Texts{"序号", "日期", "单据编号", "客户名称", "品种数量", "单据金额", "操作员", ""}));
  // Two lines, and 2.346 + 10 = 12.346 is shown as 12.35; the eighth column, hidden at width 0,
  // holds 3 for this receipt.
  EXPECT_EQ(row(f.mshResult, 3), (Texts{"3", "2009-12-15", "SJ200912150001", "城东诊所", "2", "12.35", "张三", "3"}));
  EXPECT_EQ(f.mshResult.colWidth(7), 0);
  EXPECT_EQ(f.mshResult.row(), 1);
  EXPECT_EQ(f.mshResult.col(), 1);

  drv.pickDate(f.dtpStart, "2009-12-14");
  // The customer key matches part of a name: with the range now reaching back to 2009-12-14, both
  // receipts of the matching customer are listed.
  drv.type(f.txtName, "东诊\r");
  EXPECT_EQ(column(f.mshResult, 2), (Texts{"SJ200912150001", "SJ200912140001"}));
  drv.retype(f.txtName, "  ");
  // A blank key lists all four receipts again, 5 rows with the heading.
  drv.click(f.Picture2);
  EXPECT_EQ(f.mshResult.rows(), 5);
  drv.pickDate(f.dtpStart, "2009-12-16");
  drv.click(f.Command1);
  // A range with no receipts keeps the heading row and one empty data row.
  EXPECT_EQ(f.mshResult.rows(), 2);
  EXPECT_EQ(f.mshResult.textMatrix(1, 2), "");
  EXPECT_EQ(f.mshResult.textMatrix(0, 2), "单据编号");
}

TEST_F(ReceiptListTest, ModifyOpensTheReceiptForItsOperatorOrTheAdministrator) {
  auto& f = list();
  desk.expectMsgBox("请选择记录！", "提示", ui::vbCritical);
  drv.clickButton(f.Toolbar1, "Modify");

  // Clicking a row stores its number and operator on the form, and Modify checks against them.
  drv.clickCell(f.mshResult, rowOf(f, "SJ200912150001"), 2);
  EXPECT_EQ(f.pListNumber, "SJ200912150001");
  EXPECT_EQ(f.OperMan, "张三");
  desk.onModal<finance::frmKsj>("frmKsj", [&](finance::frmKsj& k) {
    EXPECT_EQ(k.labBh.caption(), "单据编号：SJ200912150001");
    EXPECT_EQ(k.mshResult.rows(), 3);
    drv.click(k.Command2);
  });
  // The default login is the administrator, so another operator's receipt still opens.
  drv.clickButton(f.Toolbar1, "Modify");  // the administrator may

  loginAs("李四", std::string(85, '1'));
  desk.expectMsgBox("对不起，您不是管理员，不能修改其他操作员单据！", "提示", ui::vbCritical);
  // After the login changes, the same receipt is refused with the not-administrator message.
  drv.clickButton(f.Toolbar1, "Modify");
}

TEST_F(ReceiptListTest, VoidIsForTheReceiptsOwnOperatorAsksAndLogsEveryLine) {
  auto& f = list();
  drv.clickCell(f.mshResult, rowOf(f, "SJ200912150001"), 2);
  desk.expectMsgBox("抱歉,不能删除其他操作员单据！", "提示", ui::vbCritical);
  // Voiding is refused for anyone other than the receipt's own operator.
  drv.clickButton(f.Toolbar1, "Remove");  // even the administrator

  loginAs("张三", std::string(85, '1'));
  desk.expectMsgBox("确实作废单据号为【SJ200912150001】的收据吗[Y/N]?", "提示", ui::vbYesNo, ui::vbNo);
  drv.clickButton(f.Toolbar1, "Remove");
  // Answering No keeps all five lines and writes no log.
  EXPECT_EQ(count("ksj"), 5);
  EXPECT_EQ(count("Log"), 0);

  desk.expectMsgBox("确实作废单据号为【SJ200912150001】的收据吗[Y/N]?", "提示", ui::vbYesNo, ui::vbYes);
  desk.expectMsgBox("单据作废完成！", "提示", ui::vbInformation);
  drv.clickButton(f.Toolbar1, "Remove");
  // Yes deletes both lines of the receipt (5 - 2 = 3) and refreshes the list.
  EXPECT_EQ(count("ksj"), 3);
  EXPECT_EQ(rowOf(f, "SJ200912150001"), -1);
  const auto log = db().first("select OperModu,OperMan,OperContent,OldData,NewData,xNote from Log");
  ASSERT_TRUE(log);
  EXPECT_EQ(log->at(0) + "|" + log->at(1) + "|" + log->at(2) + "|" + log->at(4) + "|" + log->at(5), "收据|张三|作废||ksj");
  // OldData holds every field of each deleted line as "Name:value|", lines in stored order, with
  // empty fields kept.
  EXPECT_EQ(log->at(3),
            "ListNumber:SJ200912150001|Zy:摘要|FrugName:甲药|FrugNumber:|PyJm:|Sl:1.5|Dj:1|Je:2.346|OperMan:张三|"
            "OperDate:2009-12-15|ProviderName:城东诊所|ProviderPyJm:|PrintTitle:康宁药店收据|reserve1:|reserve2:|"
            "reserve3:|reserve4:|"
            "ListNumber:SJ200912150001|Zy:摘要|FrugName:乙药|FrugNumber:|PyJm:|Sl:x|Dj:1|Je:10|OperMan:张三|"
            "OperDate:2009-12-15|ProviderName:城东诊所|ProviderPyJm:|PrintTitle:康宁药店收据|reserve1:|reserve2:|"
            "reserve3:|reserve4:|");

  // The voided number stays chosen: voiding it again says it is gone.
  desk.expectMsgBox("确实作废单据号为【SJ200912150001】的收据吗[Y/N]?", "提示", ui::vbYesNo, ui::vbYes);
  desk.expectMsgBox("单据号为【SJ200912150001】的收据已不存在！", "提示", ui::vbCritical);
  drv.clickButton(f.Toolbar1, "Remove");
  // The refusal adds no second log row.
  EXPECT_EQ(count("Log"), 1);
}

TEST_F(ReceiptListTest, DoubleClickShowsTheReceiptsLinesAndPrintsWithoutAPeriodLine) {
  auto& f = list();
  // The view is checked while it is modal, before dblClickCell returns.
  desk.onModal("frmSjQuery", [&](ui::Form& form) {
    auto& v = dynamic_cast<finance::frmSjQuery&>(form);
    EXPECT_EQ(v.caption(), "收据清单");
    EXPECT_EQ(v.Label2.caption(), "客  户：");
    EXPECT_EQ(v.labDate.caption(), "2009-12-15");
    EXPECT_EQ(v.labProvider.caption(), "城东诊所");
    EXPECT_EQ(v.labListNumber.caption(), "SJ200912150001");
    EXPECT_EQ(row(v.mshResult, 0),
              (Texts{"序号", "摘要", "商品名称", "数量", "单价", "金额", "操作日期", "单据编号", "客户名称"}));
    EXPECT_EQ(row(v.mshResult, 2),
              (Texts{"2", "摘要", "乙药", "x", "1", "10", "2009-12-15", "SJ200912150001", "城东诊所"}));
    EXPECT_EQ(v.mshResult.colWidth(8), 2700);
    drv.click(v.Command1);
    EXPECT_EQ(ctx.GridPrintSource, 48);
    EXPECT_EQ(ctx.PrintTitle, "收据清单");
    // The view prints under its own title and with an empty period line.
    EXPECT_EQ(ctx.GridPrintTime, "");
    drv.click(v.Picture3);
  });
  drv.dblClickCell(f.mshResult, rowOf(f, "SJ200912150001"), 2);
  // The print inside the view made the only preview.
  EXPECT_EQ(out.previewed.size(), 1u);

  drv.clickButton(f.Toolbar1, "Print");
  EXPECT_EQ(ctx.GridPrintSource, 47);
  EXPECT_EQ(ctx.PrintTitle, "修改收据");
  // The list's period line joins the range with "--->", three dashes.
  EXPECT_EQ(ctx.GridPrintTime, "2009-12-15--->2009-12-15");
}

TEST_F(ReceiptListTest, LineListShowsTodaysLinesWithTotalsRoundedPerLine) {
  auto& f = lines();
  EXPECT_EQ(f.caption(), "开收据明细");
  EXPECT_EQ(row(f.mshResult, 0),
            (Texts{"序号", "日期", "操作员", "摘要", "客户名称", "商品名称", "数量", "单价", "金额"}));
  // Four of the five lines are dated today; with the heading that makes 5 rows.
  EXPECT_EQ(f.mshResult.rows(), 5);
  EXPECT_EQ(row(f.mshResult, 1), (Texts{"1", "2009-12-15", "张三", "摘要", "城东诊所", "甲药", "1.5", "1", "2.346"}));
  // 1.5 + x(0) + 1 + 3 = 5.5; 2.35 + 10 + 4 + 1.01 = 17.36
  EXPECT_EQ(f.Label5.caption(), "商品数量：5.5");
  EXPECT_EQ(f.Label4.caption(), "商品金额：17.36");

  drv.pickDate(f.dtpStart, "2009-12-14");
  drv.type(f.txtFrugScan, "甲'\r");  // the apostrophe is dropped
  // Only the two 甲药 lines match, with the later date first: 1.5 + 2 = 3.5 and 2.35 + 10 = 12.35.
  EXPECT_EQ(column(f.mshResult, 1), (Texts{"2009-12-15", "2009-12-14"}));
  EXPECT_EQ(f.Label5.caption(), "商品数量：3.5");
  EXPECT_EQ(f.Label4.caption(), "商品金额：12.35");

  drv.retype(f.txtFrugScan, "药 ");  // used with its blank
  desk.expectMsgBox(ctx.FrugScanHelp, "商品信息检索", ui::vbInformation);
  // No item name contains "药 " with its trailing blank, so Command1 shows the item search help and
  // leaves one blank row.
  drv.click(f.Command1);
  EXPECT_EQ(f.mshResult.textMatrix(1, 1), "");

  drv.type(f.Text1, " 西 \r");  // the customer key is trimmed
  // Only one customer name contains 西, so only its single line remains.
  EXPECT_EQ(column(f.mshResult, 5), (Texts{"丙 药"}));
  drv.retype(f.Text1, "南");
  desk.expectMsgBox(ctx.ProviderScanHelp, "客户信息检索", ui::vbInformation);
  // 南 matches no customer, and Picture1 shows the customer search help.
  drv.click(f.Picture1);
  drv.retype(f.Text1, "  ");
  drv.click(f.Command2);
  // Command2 with a blank customer key lists all five lines of 2009-12-14 to 2009-12-15, 6 rows
  // with the heading.
  EXPECT_EQ(f.mshResult.rows(), 6);

  drv.clickButton(f.Toolbar1, "Print");
  EXPECT_EQ(ctx.GridPrintSource, 46);
  EXPECT_EQ(ctx.PrintTitle, "开收据明细");
  EXPECT_EQ(ctx.GridPrintTime, "2009-12-14--->2009-12-15");
  drv.clickButton(f.Toolbar1, "Exit");
  // Exit unloads the window.
  EXPECT_FALSE(f.loaded());
}

TEST_F(ReceiptListTest, LineListMakesTheTableWhenMissing) {
  db().exec("drop table Ksj");
  auto& f = lines();
  // Opening the line list creates the dropped table again, empty, and shows one blank row.
  EXPECT_EQ(f.mshResult.textMatrix(1, 1), "");
  EXPECT_EQ(count("ksj"), 0);
}

}  // namespace
