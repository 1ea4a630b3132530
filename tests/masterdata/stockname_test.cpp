// The warehouses window driven as a person would: the name as the key, the
// ledger's hold on a warehouse it names, log rows and the close question.
#include <string>
#include <vector>

#include "forms/look.h"
#include "masterdata/frmStockName.h"
#include "masterdata/register_codes.h"
#include "masterdata_fixture.h"
#include "support/ledger_rows.h"

namespace {

using masterdata::frmStockName;

// The code windows are registered in the constructor, so frmStockName can be opened by name.
class StockNameTest : public mdtest::MasterDataTest {
 protected:
  StockNameTest() { masterdata::RegisterCodeWindows(ctx.forms()); }

  frmStockName& win() { return open<frmStockName>("frmStockName"); }

  // The note defaults to empty, which shows as "xnote:|" in the delete log.
  void addStock(const std::string& name, const std::string& note = "") {
    db().exec("insert into stockname (stockname,xnote) values(?,?)", {name, note});
  }
  // A ledger line of some period naming the warehouse.
  void addLedgerLine(const std::string& stock, const std::string& period) {
    // Every line uses list number XS001 and FrugNumber 100. Only the warehouse name and the period
    // vary.
    testsupport::LedgerRow("XS001", period).set("FrugNumber", "100").set("StockName", stock).write(db());
  }
  void showRow(frmStockName& f, const std::string& name) {
    int r = rowOf(f.mshResult, name);
    ASSERT_GT(r, 0) << name;
    drv.clickCell(f.mshResult, r, 1);
  }
  // The count is returned as text, so it is compared with "1" rather than 1.
  std::string count() { return db().scalar("select count(*) from stockname"); }
};

// Warehouses appear in the order they were inserted: 总仓 before 东仓, not sorted by name. There is no
// Command1 print button, only Add is enabled, and the fields stay locked and grey until a button
// opens them.
TEST_F(StockNameTest, OpensClearedListingWarehousesInTheirOrder) {
  addStock("总仓");
  addStock("东仓", "门店");
  auto& f = win();
  EXPECT_EQ(f.caption(), "仓库信息设置");
  const auto& g = f.mshResult;
  EXPECT_EQ(g.textMatrix(0, 1), "仓库名称");
  EXPECT_EQ(g.textMatrix(0, 2), "备注");
  EXPECT_EQ(g.cellBackColorAt(0, 2), ui::rgb(208, 0, 0));
  EXPECT_EQ(column(g, 1), (std::vector<std::string>{"总仓", "东仓"}));
  EXPECT_EQ(g.colWidth(1), 3500);
  EXPECT_EQ(g.colWidth(3), 0);
  EXPECT_EQ(f.control("Command1"), nullptr);  // nothing to print
  EXPECT_TRUE(f.comAdd.enabled());
  EXPECT_FALSE(f.comModify.enabled() || f.comDelete.enabled() || f.comSave.enabled());
  EXPECT_TRUE(f.txtStockName.locked());
  EXPECT_EQ(f.txtNote.backColor(), forms::kLockedColour);
}

// An empty name and a blank name give the same refusal. " 总仓 " is trimmed before it is compared,
// so it collides with 总仓. After each refusal, focus returns to the name and EditState stays 1.
TEST_F(StockNameTest, AddStoresTheTrimmedNameAndRefusesOneInUse) {
  addStock("总仓");
  auto& f = win();
  drv.click(f.comAdd);
  EXPECT_TRUE(f.txtStockName.hasFocus());
  struct Case {
    const char* name;
    const char* message;
  };
  const Case refusals[] = {
      {"", "【仓库名称】不能为空，请重新输入！！！"},
      {"   ", "【仓库名称】不能为空，请重新输入！！！"},
      {" 总仓 ", "仓库名称为[总仓]的已经存在，请重新输入！！！"},
  };
  for (const auto& c : refusals) {
    drv.retype(f.txtStockName, *c.name ? c.name : "\b");
    desk.expectMsgBox(c.message, "提示", ui::vbCritical);
    drv.click(f.comSave);
    EXPECT_TRUE(f.txtStockName.hasFocus()) << c.name;
    EXPECT_EQ(f.EditState, 1);
  }
  EXPECT_EQ(count(), "1");

  drv.retype(f.txtStockName, " 东仓 ");
  drv.retype(f.txtNote, " 门店 ");
  desk.expectMsgBox("仓库信息增加完成！！！", "提示", ui::vbInformation);
  drv.click(f.comSave);
  // The name and note are stored trimmed. CurrentId becomes the new row's id, the highest in the
  // table.
  EXPECT_EQ(db().scalar("select xnote from stockname where stockname='东仓'"), "门店");
  EXPECT_EQ(f.CurrentId, std::stoi(db().scalar("select max(id) from stockname")));
  auto log = db().first("select * from Log");
  ASSERT_TRUE(log);
  EXPECT_EQ((*log)["OperModu"], "仓库信息");
  EXPECT_EQ((*log)["OperContent"], "增加");
  EXPECT_EQ((*log)["NewData"], "stockname:东仓|xnote:门店|");
  EXPECT_EQ((*log)["xNote"], "stockname");  // the add row names the table in lower case
  EXPECT_EQ(column(f.mshResult, 1), (std::vector<std::string>{"总仓", "东仓"}));
  EXPECT_EQ(f.EditState, 0);
  EXPECT_EQ(f.ChangeFlag, 0);
}

// A ledger line of an old period still blocks both buttons. Modify is refused while EditState
// stays 0. Delete is refused before its question is asked, and no log row is written.
TEST_F(StockNameTest, AWarehouseTheLedgerNamesCanBeNeitherModifiedNorDeleted) {
  addStock("总仓");
  addLedgerLine("总仓", "2008年01月");  // an old period counts too
  auto& f = win();
  showRow(f, "总仓");
  desk.expectMsgBox("商品进销存台帐中已有该仓库的信息，不能修改！", "提示", ui::vbCritical);
  drv.click(f.comModify);
  EXPECT_EQ(f.EditState, 0);
  EXPECT_TRUE(f.txtStockName.locked());
  EXPECT_TRUE(f.comModify.enabled());

  desk.expectMsgBox("商品进销存台帐中已有该仓库的信息，不能删除！", "提示", ui::vbCritical);
  drv.click(f.comDelete);  // refused before any question
  EXPECT_EQ(count(), "1");
  EXPECT_EQ(logRows(), 0);
}

// The ledger names only 西仓, so 总仓 can be renamed and 东仓 deleted.
TEST_F(StockNameTest, AWarehouseNoLedgerRowNamesCanBeRenamedOrDeleted) {
  addStock("总仓", "主");
  addStock("东仓");
  addLedgerLine("西仓", "2009年08月");
  auto& f = win();
  showRow(f, "总仓");
  drv.click(f.comModify);
  EXPECT_EQ(f.EditState, 2);
  EXPECT_TRUE(f.txtStockName.hasFocus());
  // The new name is taken by another warehouse, so the save is refused and EditState stays 2.
  drv.retype(f.txtStockName, "东仓");
  desk.expectMsgBox("仓库名称为[东仓]已经被使用，请重新输入！！！", "提示", ui::vbCritical);
  drv.click(f.comSave);
  EXPECT_EQ(f.EditState, 2);

  // " 南仓 " is stored trimmed, with the note 主 kept. The modify log spells the table StockName,
  // while the add log above spells it stockname.
  drv.retype(f.txtStockName, " 南仓 ");
  desk.expectMsgBox("仓库信息信息修改完成！！！", "提示", ui::vbInformation);
  drv.click(f.comSave);
  EXPECT_EQ(db().scalar("select stockname from stockname where xnote='主'"), "南仓");
  auto log = db().first("select * from Log");
  ASSERT_TRUE(log);
  EXPECT_EQ((*log)["OperContent"], "修改");
  EXPECT_EQ((*log)["OldData"], "stockname:总仓|xnote:主|");
  EXPECT_EQ((*log)["NewData"], "stockname:南仓|xnote:主|");
  EXPECT_EQ((*log)["xNote"], "StockName");

  showRow(f, "东仓");
  const char* question = "确定删除仓库名称为:[东仓]信息吗?";
  // No leaves both rows. Yes deletes the row, logs its old values, sets EditState to 3 and clears
  // the name.
  desk.expectMsgBox(question, "提示", ui::vbYesNo, ui::vbNo);
  drv.click(f.comDelete);
  EXPECT_EQ(count(), "2");
  desk.expectMsgBox(question, "提示", ui::vbYesNo, ui::vbYes);
  desk.expectMsgBox("删除完成！！！", "提示", ui::vbInformation);
  drv.click(f.comDelete);
  EXPECT_EQ(count(), "1");
  auto deleted = db().first("select * from Log where OperContent='删除'");
  ASSERT_TRUE(deleted);
  EXPECT_EQ((*deleted)["OldData"], "stockname:东仓|xnote:|");
  EXPECT_EQ(f.EditState, 3);
  EXPECT_EQ(f.txtStockName.text(), "");
}

// The first save changes nothing and writes no log row. The second save changes only the note,
// which is accepted and writes one row.
TEST_F(StockNameTest, KeepingTheNameAndChangingTheNoteIsAccepted) {
  addStock("总仓", "主");
  auto& f = win();
  showRow(f, "总仓");
  drv.click(f.comModify);
  desk.expectMsgBox("仓库信息信息修改完成！！！", "提示", ui::vbInformation);
  drv.click(f.comSave);  // nothing changed: no log row
  EXPECT_EQ(logRows(), 0);

  showRow(f, "总仓");
  drv.click(f.comModify);
  drv.retype(f.txtNote, "副");
  desk.expectMsgBox("仓库信息信息修改完成！！！", "提示", ui::vbInformation);
  drv.click(f.comSave);
  EXPECT_EQ(db().scalar("select xnote from stockname"), "副");
  EXPECT_EQ(logRows(), 1);
}

TEST_F(StockNameTest, DeletingTheLastWarehouseLeavesTheHeadingsAlone) {
  addStock("总仓");
  auto& f = win();
  showRow(f, "总仓");
  desk.expectMsgBox("确定删除仓库名称为:[总仓]信息吗?", "提示", ui::vbYesNo, ui::vbYes);
  desk.expectMsgBox("删除完成！！！", "提示", ui::vbInformation);
  // Picture2 raises the same question and deletion as comDelete. After the last row is deleted,
  // the grid holds only its heading row.
  drv.click(f.Picture2);
  EXPECT_EQ(f.mshResult.rows(), 1);
  EXPECT_EQ(f.mshResult.textMatrix(0, 1), "仓库名称");
  drv.clickCell(f.mshResult, 0, 1);  // the headings show nothing
  EXPECT_FALSE(f.comModify.enabled());
}

// A row that is only shown closes without asking. After Add, Enter steps from the name to the note
// and on to Save. No keeps the typed values, a later Yes unloads the window, and nothing is saved.
TEST_F(StockNameTest, ClosingAfterTypingAsksAndNoKeepsTheTypedValues) {
  addStock("总仓");
  auto& f = win();
  showRow(f, "总仓");
  EXPECT_TRUE(drv.close(f));  // only shown: no question

  f.show();
  drv.click(f.comAdd);
  drv.type(f.txtStockName, "东仓\r");
  EXPECT_TRUE(f.txtNote.hasFocus());
  drv.type(f.txtNote, "门店\r");
  EXPECT_TRUE(f.comSave.hasFocus());
  desk.expectMsgBox("修改的数据没有存盘，确认退出吗?", "提示", ui::vbYesNo, ui::vbNo);
  drv.click(f.Command2);
  EXPECT_TRUE(f.loaded());
  EXPECT_EQ(f.txtStockName.text(), "东仓");
  EXPECT_EQ(f.txtNote.text(), "门店");
  desk.expectMsgBox("修改的数据没有存盘，确认退出吗?", "提示", ui::vbYesNo, ui::vbYes);
  EXPECT_TRUE(drv.close(f));
  EXPECT_FALSE(f.loaded());
  EXPECT_EQ(count(), "1");
}

}  // namespace
