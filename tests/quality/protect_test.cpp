// Goods maintenance: the record of the batches in stock, its number, and the
// record list with its detail.
#include <gtest/gtest.h>

#include "quality/frmFrugProtect.h"
#include "quality/frmFrugProtectList.h"
#include "quality/frmFrugProtectTable.h"
#include "quality_fixture.h"
#include "support/ledger_rows.h"

namespace {

using quality::frmFrugProtect;
using quality::frmFrugProtectList;
using quality::frmFrugProtectTable;
using qtest::Texts;

// Seeds stock ledger rows and staff names, then drives the goods maintenance window and the record
// list through the quality fixture's driver and message box checks.
class ProtectTest : public qtest::QualityTest {
 protected:
  void addRow(const std::string& frug, const std::string& batch, const std::string& qty,
              const std::string& period = "2009年12月", const std::string& stock = "主库") {
    testsupport::LedgerRow("RK1", period)
        .goods(frug, "药" + frug)
        .batch(batch)
        .indate("2011-01-01")
        .set("Quantity", qty)
        .set("StockName", stock)
        .set("Specification", "规")
        .write(db());
  }
  // The name is passed as a bound parameter, so a quote inside it is stored as written; the names
  // fill Combo3 in insertion order.
  void addStaff(const std::string& name) { db().exec("insert into service(name) values(?)", {name}); }
  // Saves one record with the first choices of the three lists.
  std::string saveRecord() {
    auto& f = open<frmFrugProtect>("frmFrugProtect");
    drv.choose(f.Combo1, 0);
    // Index 1, not 0, is chosen here, as in the first test, where this choice is saved as
    // protectresult "不合格".
    drv.choose(f.Combo2, 1);
    drv.choose(f.Combo3, 0);
    // The expected box is armed before the click that raises it.
    desk.expectMsgBox("数据保存完成！", "提示", ui::vbInformation);
    drv.clickButton(f.Toolbar1, "Save");
    // The number is read while the window is still open, before Exit closes it.
    const std::string number = f.labListNumber.caption();
    drv.clickButton(f.Toolbar1, "Exit");
    return number;
  }
};

TEST_F(ProtectTest, ShowsBatchesInStockAndChecksTheThreeChoicesInOrder) {
  addRow("002", "B1", "5", "2009年12月", "主库");
  // Both rows are batch B1 of goods 002 in two warehouses, so the grid shows one line whose stock
  // is 5 + 3 = 8.
  addRow("002", "B1", "3", "2009年12月", "分库");  // two warehouses, one batch
  addRow("001", "B2", "4");
  // 4 and -4 sum to zero, so goods 001 drops out of the grid.
  addRow("001", "B2", "-4");                      // sold out
  addRow("003", "B3", "9", "2009年11月");         // earlier period
  addStaff("王养护");
  addStaff("O'Neil");
  auto& f = open<frmFrugProtect>("frmFrugProtect");
  EXPECT_EQ(f.caption(), "商品养护管理");
  // Two staff were added, so the list has two entries, and index 1 is the second one inserted.
  EXPECT_EQ(f.Combo3.listCount(), 2);
  EXPECT_EQ(f.Combo3.list(1), "O'Neil");
  // Nothing is chosen on opening, which is why the first Save below is refused.
  EXPECT_EQ(f.Combo1.listIndex(), -1);
  // Only goods 002 is listed: 001 has no stock left, and 003 lies in another period.
  EXPECT_EQ(column(f.mshResult, 1), (Texts{"商品编号", "002"}));
  EXPECT_EQ(column(f.mshResult, 8), (Texts{"库存", "8"}));
  // Column 9 is kept at width 0.
  EXPECT_EQ(f.mshResult.colWidth(9), 0);
  EXPECT_EQ(f.mshResult.cellBackColorAt(0, 1), ui::rgb(208, 0, 0));

  desk.expectMsgBox("外观包装不能为空！", "提示", ui::vbInformation);
  drv.clickButton(f.Toolbar1, "Save");
  drv.choose(f.Combo1, 0);
  desk.expectMsgBox("养护结果不能为空！", "提示", ui::vbInformation);
  drv.clickButton(f.Toolbar1, "Save");
  drv.choose(f.Combo2, 1);
  desk.expectMsgBox("养护员不能为空！", "提示", ui::vbInformation);
  drv.clickButton(f.Toolbar1, "Save");
  EXPECT_EQ(db().scalar("select count(*) from ProtectFrug"), "0");

  drv.choose(f.Combo3, 1);
  desk.expectMsgBox("数据保存完成！", "提示", ui::vbInformation);
  drv.clickButton(f.Toolbar1, "Save");
  // The number is "YH", then the clock's date digits, then a four-digit count that starts at 0001
  // for the first record of the day.
  EXPECT_EQ(f.labListNumber.caption(), "YH200912150001");
  // Once a record is saved, Save stays disabled.
  EXPECT_FALSE(f.Toolbar1.button("Save").enabled());
  const auto rows = db().query("select * from ProtectFrug");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]["frugnumber"], "002");
  // The saved quantity is the summed stock of both warehouses, 8.
  EXPECT_EQ(rows[0]["quantity"], "8");
  EXPECT_EQ(rows[0]["packet"], "合格");
  EXPECT_EQ(rows[0]["protectresult"], "不合格");
  EXPECT_EQ(rows[0]["protectman"], "O'Neil");
  EXPECT_EQ(rows[0]["operdate"], "2009-12-15");
  EXPECT_EQ(rows[0]["indate"], "2011-01-01");
  // Saving a record adds no Log rows.
  EXPECT_TRUE(logRows().empty());
}

TEST_F(ProtectTest, RecordNumbersFollowTheNewestRowOfTheDay) {
  addRow("001", "B1", "1");
  addStaff("王");
  EXPECT_EQ(saveRecord(), "YH200912150001");
  // A second record on the same day takes the next count, 0002.
  EXPECT_EQ(saveRecord(), "YH200912150002");
  desk.setNow(ui::DateTime{2009, 12, 16, 0, 0, 1, 0});  // past midnight: the clock's day
  EXPECT_EQ(saveRecord(), "YH200912160001");
  EXPECT_EQ(db().scalar("select operdate from ProtectFrug order by id desc"), "2009-12-16");
  // Clock set back: the newest row is of another day, and the day's numbers
  // in use are passed over.
  desk.setNow(ui::DateTime{2009, 12, 15, 9, 0, 0, 0});
  // Day 15 already holds 0001 and 0002, so the next number on that day is 0003.
  EXPECT_EQ(saveRecord(), "YH200912150003");
}

TEST_F(ProtectTest, ListShowsRecordsNewestFirstAndTheDetailOfADoubleClickedOne) {
  // Inserts one record line directly, with batch 'B', quantity 2 and a fixed operdate.
  const auto add = [&](const char* number, const char* frug, const char* man) {
    db().exec("insert into ProtectFrug(listnumber, frugnumber, frugname, batchnumber, quantity, packet, "
              "protectresult, protectman, operdate) values(?, ?, ?, 'B', 2, '合格', '合格', ?, '2009-12-10')",
              {number, frug, std::string("药") + frug, man});
  };
  add("YH200912100003", "001", "甲");
  add("YH200912110001", "002", "甲");
  add("YH200912110001", "001", "甲");
  add("YH200912110002", "001", "甲");
  add("YH200912110002", "003", "乙");  // same number, other maintainer: its own line
  auto& f = open<frmFrugProtectList>("frmFrugProtectList");
  // Lines are ordered by number, descending. The rows numbered YH200912110002 give two lines
  // because they have different maintainers.
  EXPECT_EQ(column(f.mshResult, 1),
            (Texts{"养护档案号", "YH200912110002", "YH200912110002", "YH200912110001", "YH200912100003"}));
  // Row 3 is the merged YH200912110001 line, and its column 2 reads 2.
  EXPECT_EQ(column(f.mshResult, 2)[3], "2");
  EXPECT_EQ(f.mshResult.colWidth(6), 2800);

  drv.dblClickCell(f.mshResult, 0, 1);  // headings open nothing
  desk.onModal<frmFrugProtectTable>("frmFrugProtectTable", [&](frmFrugProtectTable& t) {
    EXPECT_EQ(t.caption(), "商品养护档案明细表");
    // The detail lists both goods of the number in goods-number order, although 002 was inserted
    // first.
    EXPECT_EQ(column(t.mshResult, 1), (Texts{"商品编号", "001", "002"}));
    EXPECT_EQ(t.mshResult.colWidth(1), 0);
    EXPECT_EQ(column(t.mshResult, 8), (Texts{"库存", "2", "2"}));
    drv.clickButton(t.Toolbar1, "Print");
    EXPECT_EQ(ctx.GridPrintSource, 36);
    EXPECT_EQ(ctx.PrintTitle, "商品养护档案明细表");
    drv.clickButton(t.Toolbar1, "Exit");
  });
  // Double-clicking row 3 stores that row's number in ListNumber and opens the detail.
  drv.dblClickCell(f.mshResult, 3, 2);
  EXPECT_EQ(f.ListNumber, "YH200912110001");
  // The one preview comes from the detail's Print.
  EXPECT_EQ(out.previewed.size(), 1u);

  drv.clickButton(f.Toolbar1, "Print");
  EXPECT_EQ(ctx.GridPrintSource, 35);
  EXPECT_EQ(ctx.PrintTitle, "商品养护表");
  // The list's Print leaves the print time empty.
  EXPECT_EQ(ctx.GridPrintTime, "");
}

}  // namespace
