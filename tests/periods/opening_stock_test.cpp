// Opening stock: the QC rows typed in the entry dialog from the list, their
// checks, numbering and log rows, modify and delete, and what they feed: the
// stock query and the carry-over.
#include <gtest/gtest.h>

#include "app/listmode.h"
#include "lookup/register.h"
#include "periods/carryover.h"
#include "periods/frmFrugInitAddModi.h"
#include "periods/frmFrugInitSet.h"
#include "periods_fixture.h"
#include "stock/frmFrugStockQuery.h"
#include "stock/register.h"

namespace {

using periods::frmFrugInitAddModi;
using periods::frmFrugInitSet;
using Strings = std::vector<std::string>;

// Label of the single period row the fixture inserts; list labels, saved rows and the carry-over
// call all use it.
constexpr const char* kCur = "2009年12月";

// Fixture with one open period, initialisation flag 1, two stores and three goods. Goods 001 and
// 003 both have pinyin beginning amxl, so an amxl search finds two and needs the lookup window.
class OpeningStockTest : public periodstest::PeriodsTest {
 protected:
  OpeningStockTest() {
    lookup::RegisterWindows(ctx.forms());
    stock::RegisterWindows(ctx.forms());
    // FrugScanHelp is the text of the box a failed list search shows. IndateHelp is the message
    // every refused expiry date gets.
    ctx.FrugScanHelp = "商品检索帮助";
    ctx.IndateHelp = "有效期格式错误";
    db().exec("insert into TreasurerPeriod (treasurerperiod, flag) values('200912', 1)");
    db().exec("insert into initflag (flag) values(1)");
    for (const char* store : {"主仓", "分仓"}) db().exec("insert into stockname (stockname) values(?)", {store});
    for (const auto& [number, name, pyjm, barcode] :
         {std::tuple{"001", "阿莫西林", "amxl", "6901"}, std::tuple{"002", "维生素C", "wssc", "6902"},
          std::tuple{"003", "阿莫西林颗粒", "amxlkl", "7001"}})
      db().exec(
          "insert into Frug (frugnumber,frugname,pyjm,barcode,specification,factory,frugunit,frugtype,jx,"
          "confirmnumber,bigclass,medicalinsurance,prescription) "
          "values (?,?,?,?,'10片','本地药厂','盒','抗生素','片剂','国药准字1','国产商品','是','处方药')",
          {number, name, pyjm, barcode});
  }

  frmFrugInitSet& list() {
    // FrugScanFrom is set before the list opens, the same way ctx.ListMode is set for the partner
    // lists.
    ctx.FrugScanFrom = app::frugscan::kOpeningStock;
    return open<frmFrugInitSet>("frmFrugInitSet");
  }
  // Opens the entry dialog from the list's button and acts in it.
  void entry(frmFrugInitSet& l, const char* button, const std::function<void(frmFrugInitAddModi&)>& act) {
    desk.onModal<frmFrugInitAddModi>("frmFrugInitAddModi", [&](frmFrugInitAddModi& d) {
      act(d);
      d.unload();
    });
    drv.clickButton(l.Toolbar1, button);
  }
  // Fills the dialog: the goods by an Enter search, then the typed fields.
  void fill(frmFrugInitAddModi& d, const std::string& key, const std::string& batch, const std::string& indate,
            const std::string& quantity, const std::string& price, const std::string& store) {
    // An empty key skips the search and keeps the goods already found, so another batch of the
    // same goods needs no new search.
    if (!key.empty()) {
      put(d.txtFrugNumber, key);
      drv.press(d.txtFrugNumber, ui::Key::Enter);
    }
    put(d.txtBatchNumber, batch);
    put(d.txtIndate, indate);
    put(d.txtQuantity, quantity);
    put(d.txtPrice, price);
    // Combo1 is the store; its items come from the stockname rows.
    put(d.Combo1, store);
  }
  void saveExpecting(frmFrugInitAddModi& d, const std::string& message, int icon = ui::vbCritical) {
    desk.expectMsgBox(message, "提示", icon);
    drv.click(d.comSave);
  }
  static Strings items(const ui::ComboBox& combo) {
    Strings out;
    for (int i = 0; i < combo.listCount(); ++i) out.push_back(combo.list(i));
    return out;
  }
  // Joins every instore row whose list number starts with QC, in id order, with ';' between rows.
  // A null operman shows as '-' so the string keeps its shape.
  std::string qcRows() {
    return db().scalar(
        "select group_concat(listnumber||'/'||frugnumber||'/'||frugname||'/'||batchnumber||'/'||indate||'/'||"
        "quantity||'/'||price||'/'||totalprice||'/'||stockname||'/'||pyjm||'/'||barcode||'/'||jx||'/'||"
        "confirmnumber||'/'||prescription||'/'||TreasurerPeriod||'/'||ifnull(operman,'-'), ';') "
        "from (select * from instore where listnumber like 'QC%' order by id)");
  }
};

TEST_F(OpeningStockTest, EntryAddsNumberedQcRowsThatTheListShowsAndTheStockCounts) {
  auto& l = list();
  EXPECT_EQ(l.caption(), "商品期初设置");
  EXPECT_EQ(l.Label5.caption(), kCur);
  entry(l, "NewAdd", [&](frmFrugInitAddModi& d) {
    EXPECT_EQ(d.ListPre, "QC");
    // Armed before fill presses Enter. Row 1 of the lookup grid is goods 001.
    desk.onModal("frmFrugQueryWindow", [&](ui::Form& w) {
      drv.clickCell(*dynamic_cast<ui::FlexGrid*>(w.control("mshResult")), 1, 1);
      drv.click(*w.control("Command1"));
    });
    // The store name is typed with blanks around it and saved trimmed.
    fill(d, "amxl", "B1", "201106", "10", "2.5", " 主仓 ");  // two goods: the lookup picks 001
    // The total is computed as the fields change: 10 × 2.5 = 25.00.
    EXPECT_EQ(d.txtTotalPrice.text(), "25.00");
    saveExpecting(d, "数据保存完成！", ui::vbInformation);
    // A price of 0 is accepted. 2.5 × 0 shows as .00, with no leading zero.
    fill(d, "", "B2", "2011-6-1", "2.5", "0", "分仓");
    EXPECT_EQ(d.txtTotalPrice.text(), ".00");
    saveExpecting(d, "数据保存完成！", ui::vbInformation);
    // The same goods and batch again (a trailing blank does not hide it).
    drv.retype(d.txtBatchNumber, "B1 ");
    saveExpecting(d, "批号为【B1】的商品【阿莫西林】期初余额已存在，请重新选择商品或更改生产批号！");
  });
  // Each save takes the next list number. Expiry 201106 is stored as the last day of that month,
  // 2011-06-30, and 2011-6-1 is padded to 2011-06-01. The other goods fields are copied from Frug.
  EXPECT_EQ(qcRows(),
            "QC200912150001/001/阿莫西林/B1/2011-06-30/10/2.5/25.00/主仓/amxl/6901/片剂/国药准字1/处方药/2009年12月/-;"
            "QC200912150002/001/阿莫西林/B2/2011-06-01/2.5/0/.00/分仓/amxl/6901/片剂/国药准字1/处方药/2009年12月/-");
  // One log row per accepted add; the refused duplicate writes none.
  EXPECT_EQ(db().scalar("select group_concat(OperModu||'/'||OperContent||'/'||xNote, ';') from Log"),
            "商品期初库存设置/增加/Instore;商品期初库存设置/增加/Instore");
  // The list behind the dialog was refreshed after each save.
  EXPECT_EQ(l.mshResult.textMatrix(0, 9), "期初数量");
  EXPECT_EQ(l.mshResult.textMatrix(2, 7), "B2");
  EXPECT_EQ(l.mshResult.colWidth(14), 0);

  // The opening rows are the stock and the cost of their batches.
  ctx.StoreScanFrom = app::storescan::kStockQuery;
  auto& query = ctx.forms().get<stock::frmFrugStockQuery>("frmFrugStockQuery");
  query.show();
  EXPECT_EQ(query.mshResult.textMatrix(1, 1), "001");
  // Both batches of 001 fold into one row: quantity 10 + 2.5 = 12.5 and amount 25.00 + .00 =
  // 25.00.
  EXPECT_EQ(query.mshResult.textMatrix(1, 7), "12.5");
  EXPECT_EQ(query.mshResult.textMatrix(1, 9), "25.00");

  // And the carry-over brings the closing stock forward at average cost.
  periods::CarryOver(db(), kCur, "20091231");
  // Each batch keeps its quantity. Its price is amount ÷ quantity: 25.00 ÷ 10 = 2.50 for B1 and
  // .00 ÷ 2.5 = .00 for B2.
  EXPECT_EQ(db().scalar("select group_concat(batchnumber||'/'||quantity||'/'||price, ';') from "
                        "(select * from instore where TreasurerPeriod='2010年01月' order by batchnumber)"),
            "B1/10/2.50;B2/2.5/.00");
}

TEST_F(OpeningStockTest, EachFieldIsCheckedInOrderAndNothingIsWritten) {
  auto& l = list();
  // A getter for the field to spoil, the text that replaces its good value, and the single message
  // expected.
  struct Case {
    ui::Control* (*field)(frmFrugInitAddModi&);
    const char* typed;
    const char* message;
  };
  auto number = [](frmFrugInitAddModi& d) -> ui::Control* { return &d.txtFrugNumber; };
  auto batch = [](frmFrugInitAddModi& d) -> ui::Control* { return &d.txtBatchNumber; };
  auto quantity = [](frmFrugInitAddModi& d) -> ui::Control* { return &d.txtQuantity; };
  auto price = [](frmFrugInitAddModi& d) -> ui::Control* { return &d.txtPrice; };
  auto indate = [](frmFrugInitAddModi& d) -> ui::Control* { return &d.txtIndate; };
  auto store = [](frmFrugInitAddModi& d) -> ui::Control* { return &d.Combo1; };
  // Each case starts from a fully valid fill, so each message shows that only its own field
  // failed. The expiry cases are month 13, 30 February and 200611, which is well formed yet
  // refused.
  const Case cases[] = {
      {number, "", "【商品编码】不能为空,请重新输入！"},
      {number, "amxl", "【商品编码】不能为空,请重新输入！"},
      {batch, " ", "【生产批号】不能为空,请重新输入！"},
      {quantity, "", "【数量】不能为空！"},
      {quantity, "abc", "【数量】应输入数字！"},
      {quantity, "-1", "【数量】应大于零！"},
      {price, "", "【单价】不能为空！"},
      {price, "x", "【单价】应输入数字！"},
      {price, "-1", "【单价】应大于零！"},
      {indate, "200913", "有效期格式错误"},
      {indate, "20090230", "有效期格式错误"},
      {indate, "200611", "有效期格式错误"},
      {store, "", "【仓库】不能为空,请重新输入！"},
      {store, "后仓", "仓库名称输入错误，请单击下拉框重新选择！"},
      {number, "999", "该商品编号不存在，请重新输入！"},
      {number, "002", "商品编号与商品名称不符，请核对后重新输入！"},  // typed without its search
  };
  entry(l, "NewAdd", [&](frmFrugInitAddModi& d) {
    for (const auto& c : cases) {
      // Failures are tagged with the message and the typed text, since every case runs inside one
      // dialog.
      SCOPED_TRACE(c.message + std::string(" <- ") + c.typed);
      // Barcode 6901 finds goods 001 directly, so no lookup window opens. The last case then sets
      // number 002 while the name stays that of 001.
      fill(d, "6901", "B1", "201106", "10", "2.5", "主仓");
      ui::Control* field = c.field(d);
      // setText writes the value without put's keystrokes. A text box and the combo are different
      // types, hence the two casts.
      if (auto* box = dynamic_cast<ui::TextBox*>(field)) box->setText(c.typed);
      else dynamic_cast<ui::ComboBox*>(field)->setText(c.typed);
      saveExpecting(d, c.message);
    }
  });
  EXPECT_EQ(count("instore"), 0);
  EXPECT_EQ(count("Log"), 0);
}

TEST_F(OpeningStockTest, ModifyRewritesTheRowAndDeleteAsksAndLogs) {
  auto& l = list();
  entry(l, "NewAdd", [&](frmFrugInitAddModi& d) {
    fill(d, "6901", "B1", "201106", "10", "2.5", "主仓");
    saveExpecting(d, "数据保存完成！", ui::vbInformation);
    fill(d, "6901", "B2", "201106", "4", "3", "主仓");
    saveExpecting(d, "数据保存完成！", ui::vbInformation);
  });
  // Modi with no row selected shows the selection message and opens no dialog.
  desk.expectMsgBox("请选择需修改的记录!", "提示", ui::vbCritical);
  drv.clickButton(l.Toolbar1, "Modi");

  // Row 1, column 3 is the B1 row, the first saved.
  drv.clickCell(l.mshResult, 1, 3);
  entry(l, "Modi", [&](frmFrugInitAddModi& d) {
    EXPECT_TRUE(d.txtFrugNumber.locked());
    EXPECT_EQ(d.txtBatchNumber.text(), "B1");
    EXPECT_EQ(d.txtTotalPrice.text(), "25.00");
    EXPECT_EQ(d.Combo1.text(), "主仓");
    // Saving unchanged data reports success but writes no log row, as the single modify row
    // counted below shows.
    saveExpecting(d, "数据修改完成！", ui::vbInformation);  // unchanged: no log row
    drv.retype(d.txtBatchNumber, "B2");
    // Renaming the batch to B2 collides with the other row of the same goods.
    saveExpecting(d, "批号为【B2】的商品【阿莫西林】期初余额已存在，请重新选择商品或更改生产批号！");
    drv.retype(d.txtBatchNumber, "B3");
    drv.retype(d.txtQuantity, "8");
    saveExpecting(d, "数据修改完成！", ui::vbInformation);
  });
  // Row id 1 is rewritten in place and keeps its list number. The total is recomputed as 8 × 2.5 =
  // 20.00.
  EXPECT_EQ(db().scalar("select batchnumber||'/'||quantity||'/'||totalprice||'/'||listnumber from instore where id=1"),
            "B3/8/20.00/QC200912150001");
  EXPECT_EQ(db().scalar("select count(*) from Log where OperContent='修改'"), "1");
  // OldData stores the previous values as Name:value| pairs, so the old batch B1 can be found in
  // it.
  EXPECT_NE(db().scalar("select OldData from Log where OperContent='修改'").find("BatchNumber:B1|"), std::string::npos);

  drv.clickCell(l.mshResult, 1, 3);
  const char* question = "确实删除商品编号为[001],名称为[阿莫西林],批次为[B3]商品期初值吗?[Y/N]";
  // Answering No leaves both rows in place.
  desk.expectMsgBox(question, "提示", ui::vbYesNo, ui::vbNo);
  drv.clickButton(l.Toolbar1, "Del");
  EXPECT_EQ(count("instore"), 2);
  drv.clickCell(l.mshResult, 1, 3);
  desk.expectMsgBox(question, "提示", ui::vbYesNo, ui::vbYes);
  desk.expectMsgBox("删除成功!", "提示", ui::vbInformation);
  drv.clickButton(l.Toolbar1, "Del");
  EXPECT_EQ(count("instore"), 1);
  // A delete's log row has empty NewData.
  EXPECT_EQ(db().scalar("select OperModu||'/'||OperContent||'/'||xNote||'/'||NewData from Log where OperContent='删除'"),
            "商品期初库存设置/删除/Instore/");
  EXPECT_EQ(column(l.mshResult, 7), Strings{"B2"});

  // A row deleted meanwhile is not reported as deleted.
  drv.clickCell(l.mshResult, 1, 3);
  db().exec("delete from instore");
  desk.expectMsgBox("确实删除商品编号为[001],名称为[阿莫西林],批次为[B2]商品期初值吗?[Y/N]", "提示", ui::vbYesNo,
                    ui::vbYes);
  desk.expectMsgBox("该记录已不存在，不能删除！", "提示", ui::vbCritical);
  drv.clickButton(l.Toolbar1, "Del");
  EXPECT_EQ(db().scalar("select count(*) from Log where OperContent='删除'"), "1");
}

TEST_F(OpeningStockTest, TheListShowsOnlyOpeningRowsOfAPeriodAndOpensOnlyTheCurrentOne) {
  // Writes ledger rows directly, with different list prefixes and periods, to test which of them
  // the list shows.
  const auto add = [&](const char* list, const char* period, const char* number, const char* name,
                       const char* pyjm, const char* barcode) {
    addLedger({{"ListNumber", list}, {"TreasurerPeriod", period}, {"FrugNumber", number}, {"FrugName", name},
               {"PyJm", pyjm}, {"BarCode", barcode}, {"BatchNumber", "B1"}, {"Quantity", "1"}});
  };
  add("QC200912010001", kCur, "002", "维生素C", "wssc", "6902");
  add("QC200912010002", kCur, "001", "阿莫西林", "amxl", "6901");
  add("XS200912010001", kCur, "001", "阿莫西林", "amxl", "6901");
  add("QC200911010001", "2009年11月", "003", "阿莫西林颗粒", "amxlkl", "7001");
  add("RK201001010001", "2010年01月", "003", "阿莫西林颗粒", "amxlkl", "7001");
  auto& l = list();
  // The ledger's newest period is not the current one: the current comes first.
  EXPECT_EQ(items(l.Combo1), (Strings{kCur, "2010年01月", kCur, "2009年11月"}));
  // Only QC rows of the current period are shown, sorted by number: 001 comes before 002 although
  // 002 was inserted first.
  EXPECT_EQ(column(l.mshResult, 2), (Strings{"001", "002"}));

  // 69 is a prefix of both barcodes and 6902 matches one. 00 prefixes both numbers. w'ss still
  // finds wssc with its quote, a name part finds 002, and blanks list all.
  const std::pair<const char*, Strings> keys[] = {
      {"69", {"001", "002"}}, {"6902", {"002"}}, {"00", {"001", "002"}},  // barcode, then number
      {"w'ss", {"002"}},      {"维生", {"002"}}, {"  ", {"001", "002"}},   // pinyin, then name
  };
  for (const auto& [key, numbers] : keys) {
    drv.retype(l.txtFrugScan, key);
    drv.click(l.Command1);
    EXPECT_EQ(column(l.mshResult, 2), numbers) << key;
  }
  // A key that matches nothing shows the help box and leaves one blank grid row.
  drv.retype(l.txtFrugScan, "zzz");
  desk.expectMsgBox("商品检索帮助", "商品信息检索", ui::vbInformation);
  drv.press(l.txtFrugScan, ui::Key::Enter);
  EXPECT_EQ(column(l.mshResult, 2), Strings{""});

  put(l.txtFrugScan, "");
  // A past period shows only its own QC row, and its add, modify and delete buttons are disabled.
  drv.choose(l.Combo1, "2009年11月");
  EXPECT_EQ(column(l.mshResult, 2), Strings{"003"});
  for (const char* key : {"NewAdd", "Modi", "Del"}) EXPECT_FALSE(l.Toolbar1.button(key).enabled()) << key;
  // Index 0 is the current label, which enables the buttons again.
  drv.choose(l.Combo1, 0);
  for (const char* key : {"NewAdd", "Modi", "Del"}) EXPECT_TRUE(l.Toolbar1.button(key).enabled()) << key;

  // Print makes one preview and sets the grid source and title in the context.
  drv.clickButton(l.Toolbar1, "Print");
  ASSERT_EQ(out.previewed.size(), 1u);
  EXPECT_EQ(ctx.GridPrintSource, 15);
  EXPECT_EQ(ctx.PrintTitle, "商品期初设置");
  ASSERT_TRUE(drv.close(l));

  // Period not set, and initialisation ended.
  db().exec("update TreasurerPeriod set flag=0");
  auto& again = list();
  desk.expectMsgBox("会计期间尚未设置，请先设置会计期间！", "提示", ui::vbCritical);
  drv.clickButton(again.Toolbar1, "NewAdd");
  ASSERT_TRUE(drv.close(again));
  // With initialisation flag 2 the add, modify and delete buttons start disabled.
  db().exec("update initflag set flag=2");
  auto& ended = list();
  for (const char* key : {"NewAdd", "Modi", "Del"}) EXPECT_FALSE(ended.Toolbar1.button(key).enabled()) << key;
}

}  // namespace
