// The customers' statistics periods: recording a summed range from the
// customer summary, the overlap checks, viewing, modifying and deleting
// periods, the customer list with the latest periods, printing.
#include <gtest/gtest.h>

#include "data/value.h"
#include "stats/frmCustomerTj.h"
#include "stats/frmTjSdScan.h"
#include "stats/frmSellStats.h"
#include "stats_fixture.h"

namespace {

using stats::frmCustomerTj;
using stats::frmSellStats;
using stats::frmTjSdScan;
using statstest::Texts;

// The three ways a new period is refused: its start lies in a stored period, its end does, or it
// encloses one. The overlap test pairs each message with the range shape that raises it.
constexpr const char* kStartTaken = "统计开始时间输入错误，该时间已统计过！";
constexpr const char* kEndTaken = "统计结束时间输入错误，该时间已统计过！";
constexpr const char* kEnclosing = "统计时间段输入错误，在已统计过的时间段中有与该时间段冲突的统计时段！";

class CustomerPeriodsTest : public statstest::StatsTest {
 protected:
  CustomerPeriodsTest() {
    desk.setNow({2009, 12, 15, 10, 20, 30});
    addCustomer("1001", "cdzs", "城东诊所");
    addCustomer("1002", "xcyf", "西城药房");
    addCustomer("2001", "nfzs", "南方诊所");
  }
  void addCustomer(const std::string& no, const std::string& py, const std::string& name) {
    db().exec("insert into Customer(providernumber, pyjm, providername) values(?, ?, ?)", {no, py, name});
  }
  // Writes a stored period straight into the table, so the window's overlap checks are not
  // applied. Rows take ids in insertion order, which the modify test relies on when it reads Id =
  // 3.
  void addPeriod(const std::string& name, const std::string& jd, const std::string& note) {
    db().exec("insert into CustomerCount(CustomerName, Jd, FjSm, xNote) values(?, ?, ?, '1.00')", {name, jd, note});
  }
  // Opens the period window as the customer summary's drill-down hands it over.
  frmCustomerTj& openFor(const std::string& name, const std::string& cash, const std::string& jd) {
    // The periods window takes the customer, summed cash and range from these frmSellStats fields,
    // so they are set first. Unloading any earlier window means the new one is built from them,
    // not from a previous case's state.
    ctx.StatsKind = 1;
    auto& sell = ctx.forms().instance<frmSellStats>("frmSellStats");
    sell.pCustomer = name, sell.pCash = cash, sell.pTjJd = jd;
    ctx.forms().unload("frmCustomerTj");
    auto& f = ctx.forms().instance<frmCustomerTj>("frmCustomerTj");
    f.show(ui::Modeless);
    return f;
  }
  // Replaces both texts and presses Command1, the save button. Any box the save shows must be
  // queued with expectMsgBox before this call.
  void saveAs(frmCustomerTj& f, const std::string& jd, const std::string& note) {
    drv.retype(f.txtTjJd, jd);
    drv.retype(f.txtFjSm, note);
    drv.click(f.Command1);
  }
  int count(const std::string& where = "1") { return std::stoi(db().scalar("select count(*) from CustomerCount where " + where)); }
  // Command5, 1, 3, 4, 6 and 2 carry, in that order, the new, save, modify, delete, print and exit
  // captions the tests compare.
  static Texts enabled(frmCustomerTj& f) {
    Texts out;
    for (ui::CommandButton* b : {&f.Command5, &f.Command1, &f.Command3, &f.Command4, &f.Command6, &f.Command2})
      if (b->enabled()) out.push_back(b->caption());
    return out;
  }
};

TEST_F(CustomerPeriodsTest, CustomerSummaryDrillDownRecordsTheSummedRange) {
  addLedger();
  auto& sell = openFromMenu<frmSellStats>("mnuCustomerSellAcount");
  setRange(sell.dtpStart, sell.dtpEnd, "2009-11-01", "2009-12-31");
  drv.click(sell.Command1);
  // Registered before the double click that opens the window modally, so it runs inside that
  // click. It ends with Command2, the exit button, which lets the click return and the checks
  // below run.
  desk.onModal<frmCustomerTj>("frmCustomerTj", [&](frmCustomerTj& f) {
    EXPECT_EQ(f.caption(), "客户销售统计及附加说明明细表");
    EXPECT_EQ(f.txtCustomerName.text(), "城东诊所");
    EXPECT_EQ(f.txtTjCash.text(), "86.00");
    EXPECT_EQ(f.txtTjJd.text(), "2009-11-01 --> 2009-12-31统计完毕！");
    EXPECT_TRUE(f.txtFjSm.hasFocus());
    EXPECT_FALSE(f.Command7.visible());
    EXPECT_EQ(f.mshResult.rows(), 1);
    EXPECT_EQ(enabled(f), (Texts{"保存", "打印", "退出"}));
    desk.expectMsgBox("数据统计完成！", "提示", ui::vbInformation);
    drv.type(f.txtFjSm, " 已对账 ");
    drv.click(f.Command1);
    EXPECT_EQ(enabled(f), (Texts{"打印", "退出"}));
    // After a save the window is in state 3, with only print and exit enabled. The tests also see
    // state 0 on entry or after new, and state 1 while a listed row is shown.
    EXPECT_EQ(f.state(), 3);
    ASSERT_EQ(f.mshResult.rows(), 2);
    EXPECT_EQ(row(f.mshResult, 1), (Texts{"", "城东诊所", "2009-11-01 --> 2009-12-31统计完毕！", "86.00", "已对账",
                                          "2009-12-15 10:20:30", "管理员", "1"}));
    drv.click(f.Command2);
  });
  drv.dblClickCell(sell.mshResult, 1, 2);
  // The saved row takes the customer's pinyin code as its number, plus the operator's name. The
  // log entry for the addition carries the typed note in its new data.
  EXPECT_EQ(db().scalar("select CustomerNumber || '|' || OperMan from CustomerCount"), "cdzs|管理员");
  EXPECT_EQ(db().scalar("select OperModu || '|' || OperContent || '|' || xNote from Log"), "客户统计时段|增加|Customercount");
  EXPECT_NE(db().scalar("select NewData from Log").find("已对账"), std::string::npos);

  // The summary is not refreshed on return; a new query shows the period.
  EXPECT_EQ(value::Trim(sell.mshResult.textMatrix(1, 8)), "");
  drv.click(sell.Command1);
  EXPECT_EQ(sell.mshResult.textMatrix(1, 8), "2009-11-01 --> 2009-12-31统计完毕！");
  EXPECT_EQ(sell.mshResult.textMatrix(1, 9), "已对账");
  drv.dblClickCell(sell.mshResult, 3, 1);  // the totals row opens nothing
}

TEST_F(CustomerPeriodsTest, OverlappingPeriodsAreRefusedAndNothingIsWritten) {
  struct Case {
    std::string jd;
    const char* message;  // null: saved
  };
  // Both ends of the stored period count as taken. A range ending on its first day, or starting on
  // its last day, is refused; one ending the day before, or starting the day after, is saved. The
  // last text uses a different separator of the same width plus a trailing word, and is still
  // saved as typed.
  const Case cases[] = {
      {"2024-01-01 --> 2024-01-31", kEndTaken},   {"2024-02-01 --> 2024-03-31", kStartTaken},
      {"2024-01-01 --> 2024-03-31", kEnclosing},  {"2024-02-15 --> 2024-03-31", kStartTaken},
      {"2023-12-01 --> 2024-01-15", kEndTaken},   {"2023-12-01 --> 2024-01-14", nullptr},
      {"2024-02-16 --> 2024-03-31", nullptr},      {"2024-02-16xxxxx2024-03-31 改过", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.jd);
    // Each case starts from the one stored row, so a count of 1 means refused and 2 means saved.
    db().exec("delete from CustomerCount");
    addPeriod("城东诊所", "2024-01-15 --> 2024-02-15统计完毕！", "一月");
    auto& f = openFor("城东诊所", "10.00", "2024-01-01 --> 2024-01-31");
    desk.expectMsgBox(c.message ? c.message : "数据统计完成！", "提示", c.message ? ui::vbCritical : ui::vbInformation);
    saveAs(f, c.jd, "说明");
    EXPECT_EQ(count(), c.message ? 1 : 2);
    EXPECT_EQ(f.state(), c.message ? 0 : 3);
    // A refused save stays in state 0 and keeps the typed note.
    if (c.message) {
      EXPECT_EQ(f.txtFjSm.text(), "说明");
    } else {
      EXPECT_EQ(count("Jd = '" + c.jd + "'"), 1);
    }
  }
}

TEST_F(CustomerPeriodsTest, EmptyNoteIsRefusedAndApostrophesAreStoredAsTyped) {
  auto& f = openFor("无档案's 客户", "5.00", "2009-12-01 --> 2009-12-15");
  desk.expectMsgBox("附加说明不能为空！！！", "提示", ui::vbCritical);
  // A note of blanks only counts as empty: nothing is written and focus goes back to the note.
  drv.retype(f.txtFjSm, "   ");
  drv.click(f.Command1);
  EXPECT_EQ(count(), 0);
  EXPECT_TRUE(f.txtFjSm.hasFocus());

  desk.expectMsgBox("数据统计完成！", "提示", ui::vbInformation);
  saveAs(f, f.txtTjJd.text(), "O'Neil 说明");
  // Apostrophes in the name and the note are stored unchanged. With no Customer row for the name,
  // the number stays empty.
  EXPECT_EQ(db().scalar("select CustomerNumber || '|' || CustomerName || '|' || FjSm from CustomerCount"),
            "|无档案's 客户|O'Neil 说明");
  // A second record starting on the first one's last day shares a day with it.
  auto& g = openFor("无档案's 客户", "5.00", "2009-12-15 --> 2009-12-31");
  desk.expectMsgBox(kStartTaken, "提示", ui::vbCritical);
  saveAs(g, g.txtTjJd.text(), "再来");
  EXPECT_EQ(count(), 1);
}

TEST_F(CustomerPeriodsTest, RowsAreListedLatestStartFirstAndViewedModifiedAndDeleted) {
  addPeriod("城东诊所", "2009-01-01 --> 2009-03-31", "一季度");
  addPeriod("城东诊所", "2009-07-01 --> 2009-09-30", "三季度");
  addPeriod("城东诊所", "2009-04-01 --> 2009-06-30", "二季度");
  addPeriod("西城药房", "2009-05-01 --> 2009-05-31", "别家");
  auto& f = openFor("城东诊所", "1.00", "2009-10-01 --> 2009-12-31");
  // Only this customer's rows are listed, ordered by start descending rather than by insertion
  // order (which put the third quarter second).
  EXPECT_EQ(column(f.mshResult, 4), (Texts{"附加说明", "三季度", "二季度", "一季度"}));
  expectRedHeadings(f.mshResult);

  drv.clickCell(f.mshResult, 2, 2);
  EXPECT_EQ(f.state(), 1);
  EXPECT_EQ(f.txtTjJd.text(), "2009-04-01 --> 2009-06-30");
  EXPECT_EQ(f.txtFjSm.text(), "二季度");
  EXPECT_TRUE(f.txtFjSm.locked());
  EXPECT_EQ(enabled(f), (Texts{"新增", "修改", "删除", "打印", "退出"}));

  // Modifying keeps the row: its own period does not count as an overlap.
  drv.click(f.Command3);
  EXPECT_EQ(enabled(f), (Texts{"保存", "打印", "退出"}));
  desk.expectMsgBox("数据统计完成！", "提示", ui::vbInformation);
  drv.retype(f.txtFjSm, "二季度已核");
  drv.click(f.Command1);
  EXPECT_EQ(count(), 4);
  // Id 3 is the third period inserted. The row count is unchanged, so the edit updated that row in
  // place.
  EXPECT_EQ(db().scalar("select FjSm from CustomerCount where Id = 3"), "二季度已核");
  EXPECT_EQ(db().scalar("select OperContent from Log"), "修改");

  // The question quotes the selected row's customer, range and note. Answering No deletes nothing
  // and shows no further box.
  const std::string question = "确定删除客户名称为[城东诊所],统计时段为[2009-07-01 --> 2009-09-30],附加说明为[三季度]的记录吗?[Y/N]";
  drv.clickCell(f.mshResult, 1, 1);
  desk.expectMsgBox(question, "提示", 0, ui::vbNo);
  drv.click(f.Command4);
  EXPECT_EQ(count(), 4);
  desk.expectMsgBox(question, "提示", 0, ui::vbYes);
  desk.expectMsgBox("记录删除完毕!", "提示", ui::vbInformation);
  drv.click(f.Command4);
  EXPECT_EQ(count("FjSm = '三季度'"), 0);
  EXPECT_EQ(column(f.mshResult, 4), (Texts{"附加说明", "二季度已核", "一季度"}));
  EXPECT_EQ(f.state(), 1);
  // The delete entry has empty new data and keeps the removed row in its old data.
  EXPECT_EQ(db().scalar("select OperContent || '|' || xNote || '|' || NewData from Log order by id desc"),
            "删除|CustomerCount|");
  EXPECT_NE(db().scalar("select OldData from Log order by id desc").find("三季度"), std::string::npos);

  drv.click(f.Command5);  // new: the handed-over range again, the note emptied
  EXPECT_EQ(f.txtTjJd.text(), "2009-10-01 --> 2009-12-31统计完毕！");
  EXPECT_EQ(f.txtFjSm.text(), "");
  EXPECT_EQ(f.state(), 0);

  drv.click(f.Command6);
  // Printing fills the shared print settings: source 41, the caption as title, no time text, and
  // one preview.
  EXPECT_EQ(ctx.GridPrintSource, 41);
  EXPECT_EQ(ctx.PrintTitle, "客户销售统计及附加说明明细表");
  EXPECT_EQ(ctx.GridPrintTime, "");
  EXPECT_EQ(out.previewed.size(), 1u);
}

TEST_F(CustomerPeriodsTest, CustomerListShowsTheLatestSavedPeriodAndFindsCustomers) {
  addCustomer("1003", "cdzs2", "城东诊所");  // same name: shares the periods
  // This period is inserted later but starts earlier. The list shows it, so "latest" means last
  // saved, not latest start.
  addPeriod("城东诊所", "2009-07-01 --> 2009-09-30", "新录旧段");
  addPeriod("城东诊所", "2009-01-01 --> 2009-03-31", "最后保存");
  auto& f = openFromMenu<frmTjSdScan>("mnuTjSd");
  EXPECT_EQ(ctx.StatsKind, 16);
  EXPECT_EQ(f.caption(), "客户统计时段");
  EXPECT_TRUE(f.txtLocation.hasFocus());
  auto& g = f.mshResult;
  EXPECT_EQ(row(g, 0), (Texts{"序号", "客户编号", "拼音简码", "客户名称", "最近一次统计时段", "最近一次附加说明", "id"}));
  EXPECT_EQ(row(g, 1), (Texts{"1", "1001", "cdzs", "城东诊所", "2009-01-01 --> 2009-03-31", "最后保存", "1"}));
  EXPECT_EQ(row(g, 2), (Texts{"2", "1002", "xcyf", "西城药房", "", "", "2"}));
  // Row 4 is the second customer with the same name, and it shows the same period because periods
  // are matched by name.
  EXPECT_EQ(row(g, 4)[4], "2009-01-01 --> 2009-03-31");
  EXPECT_EQ(g.colWidth(6), 0);
  expectRedHeadings(g);

  // A number matches from its start, while pinyin and names match anywhere. An apostrophe is
  // removed from the key, and a blank key lists every customer.
  const std::pair<std::string, Texts> searches[] = {
      {"100", {"客户名称", "城东诊所", "西城药房", "城东诊所"}},  // number begins with
      {"zs", {"客户名称", "城东诊所", "南方诊所", "城东诊所"}},   // pinyin contains
      {"西城'", {"客户名称", "西城药房"}},                        // name contains, apostrophe dropped
      {"  ", {"客户名称", "城东诊所", "西城药房", "南方诊所", "城东诊所"}},
  };
  for (const auto& [key, names] : searches) {
    drv.retype(f.txtLocation, key + "\r");
    EXPECT_EQ(column(g, 3), names) << key;
  }
  desk.expectMsgBox(ctx.CustomerSearchHint, "客户信息检索", ui::vbInformation);
  drv.click(f.Picture6);
  // Typing without Enter does not search. The click on Picture1 runs the search; finding nothing,
  // it shows the long hint and leaves only the heading row.
  drv.retype(f.txtLocation, "无此人");
  desk.expectMsgBox(
      "未检索到客户，请重新检索！\r\n请使用以下任何一种方法进行检索：\r\n1.输入客户编号的前几位，按回车键；\r\n"
      "2.输入拼音码(只要拼音码包含即可),按回车键；\r\n3.输入汉字(只要客户名称包含即可),按回车键；\r\n"
      "4.直接按回车键(显示所有客户)。",
      "客户信息检索", ui::vbInformation);
  drv.click(f.Picture1);
  EXPECT_EQ(g.rows(), 1);
  drv.clickCell(g, 0, 3);  // no data row: nothing opens
  EXPECT_EQ(f.pCustomer, "");

  // Picture2 prints with source 42 and no time text; Picture3 closes the window.
  drv.click(f.Picture2);
  EXPECT_EQ(ctx.GridPrintSource, 42);
  EXPECT_EQ(ctx.PrintTitle, "客户统计时段汇总表");
  EXPECT_EQ(ctx.GridPrintTime, "");
  drv.click(f.Picture3);
  EXPECT_FALSE(f.loaded());
}

TEST_F(CustomerPeriodsTest, CustomerListOpensThePeriodsReadOnly) {
  addPeriod("城东诊所", "2009-07-01 --> 2009-09-30", "三季度");
  auto& f = openFromMenu<frmTjSdScan>("mnuTjSd");
  // Opened from the list, the periods window hides the editing frame, shows Command7 for printing,
  // uses a taller grid, and closes with Command8.
  desk.onModal<frmCustomerTj>("frmCustomerTj", [&](frmCustomerTj& w) {
    EXPECT_FALSE(w.Frame1.visible());
    EXPECT_TRUE(w.Command7.visible());
    EXPECT_EQ(w.mshResult.height(), 5415);
    EXPECT_EQ(column(w.mshResult, 2), (Texts{"统计阶段", "2009-07-01 --> 2009-09-30"}));
    drv.clickCell(w.mshResult, 1, 2);
    drv.click(w.Command7);
    EXPECT_EQ(ctx.GridPrintSource, 41);
    drv.click(w.Command8);
  });
  // Clicking a data row stores the customer in pCustomer and opens the periods window modally;
  // afterwards focus is back in the search box.
  drv.clickCell(f.mshResult, 1, 3);
  EXPECT_EQ(f.pCustomer, "城东诊所");
  EXPECT_TRUE(f.txtLocation.hasFocus());
}

}  // namespace
