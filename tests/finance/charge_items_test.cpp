// The charge-items window driven as a person would: its checks and
// messages, numbers unique as trimmed text, log rows, states and printing.
#include <string>
#include <vector>

#include "finance/frmChargeList.h"
#include "finance_fixture.h"

namespace {

using finance::frmChargeList;

// Drives frmChargeList, the charge-item editor, through its buttons: comAdd, or a grid row click
// followed by comModify, starts an edit; comSave checks and writes; comDelete asks and removes.
// typeItem retypes the three text boxes, with a backspace for an empty number or name. showRow
// clicks the first grid row holding a number and records a failure when no row matches.
// expectState0 asserts the idle state the window shows after loading, saving or deleting: empty,
// locked texts and only comAdd enabled. Every change is also checked against its Log row.
class ChargeItemsTest : public fintest::FinanceTest {
 protected:
  frmChargeList& win() { return open<frmChargeList>("frmChargeList"); }

  void typeItem(frmChargeList& f, const std::string& number, const std::string& name, const std::string& note = "") {
    drv.retype(f.txtTypeNumber, number.empty() ? "\b" : number);
    drv.retype(f.txtTypeName, name.empty() ? "\b" : name);
    if (!note.empty()) drv.retype(f.txtNote, note);
  }
  void showRow(frmChargeList& f, const std::string& number) {
    for (int r = 1; r < f.mshResult.rows(); ++r)
      if (f.mshResult.textMatrix(r, 1) == number) {
        drv.clickCell(f.mshResult, r, 1);
        return;
      }
    ADD_FAILURE() << "no row " << number;
  }
  void expectState0(frmChargeList& f) {
    for (auto* t : {&f.txtTypeNumber, &f.txtTypeName, &f.txtNote}) {
      EXPECT_EQ(t->text(), "") << t->name();
      EXPECT_TRUE(t->locked()) << t->name();
    }
    EXPECT_TRUE(f.comAdd.enabled());
    EXPECT_FALSE(f.comModify.enabled());
    EXPECT_FALSE(f.comDelete.enabled());
    EXPECT_FALSE(f.comSave.enabled());
  }
};

TEST_F(ChargeItemsTest, ListsItemsInTextOrderNumberedUnderRedHeadings) {
  addItem("9", "房租");
  addItem("10", "水电", "每月");
  auto& f = win();
  EXPECT_EQ(f.caption(), "费用项目信息");
  EXPECT_EQ(row(f.mshResult, 0), (std::vector<std::string>{"序号", "费用编号", "费用名称", "备注", "id"}));
  // Item 10 comes before item 9, so the numbers are sorted as text, not as numbers.
  EXPECT_EQ(column(f.mshResult, 1), (std::vector<std::string>{"10", "9"}));
  EXPECT_EQ(column(f.mshResult, 0), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(f.mshResult.textMatrix(1, 3), "每月");
  // The id column is present but hidden with width 0.
  EXPECT_EQ(f.mshResult.colWidth(4), 0);
  EXPECT_EQ(f.mshResult.cellBackColorAt(0, 1), ui::rgb(208, 0, 0));
  expectState0(f);
}

TEST_F(ChargeItemsTest, EmptyTableListsNothingAndAClickChangesNothing) {
  auto& f = win();
  EXPECT_EQ(f.mshResult.rows(), 1);  // the headings alone
  EXPECT_EQ(f.mshResult.textMatrix(0, 0), "序号");
  EXPECT_EQ(f.mshResult.textMatrix(0, 1), "费用编号");
  // Row 0 holds the headings, so clicking it loads nothing and the window stays idle.
  drv.clickCell(f.mshResult, 0, 1);
  expectState0(f);
}

TEST_F(ChargeItemsTest, SavingRefusesInOrderAndKeepsTheTyping) {
  addItem("5", "房租");
  auto& f = win();
  drv.click(f.comAdd);
  EXPECT_TRUE(f.txtTypeNumber.hasFocus());
  struct Case {
    const char* number;
    const char* name;
    const char* message;
  };
  // The cases run in check order: an empty number, a number that is not all digits (blanks alone
  // included), an empty or blank name, then a duplicate. " 5 " matches the stored 5 once trimmed.
  const Case cases[] = {
      {"", "水电", "【费用编号】不能为空，请重新输入！！！"},
      {"  ", "水电", "【费用编号】只能为数字，请重新输入！！！"},
      {"1a", "水电", "【费用编号】只能为数字，请重新输入！！！"},
      {"6", "", "【费用类别名称】不能为空，请重新输入！！！"},
      {"6", "   ", "【费用类别名称】不能为空，请重新输入！！！"},  // blanks alone are no name
      {" 5 ", "水电", "编号为[5]的费用类别已经存在，请重新输入！！！"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    typeItem(f, c.number, c.name);
    desk.expectMsgBox(c.message, "提示", ui::vbCritical);
    drv.click(f.comSave);
    // After each refusal the edit stays open: EditState is still 1, the typed number is kept and
    // Save stays enabled.
    EXPECT_EQ(f.EditState, 1);
    EXPECT_EQ(f.txtTypeNumber.text(), c.number);
    EXPECT_TRUE(f.comSave.enabled());
  }
  EXPECT_EQ(count("chargetype"), 1);
  // DataChanged stays 1 because the typing was never saved.
  EXPECT_EQ(f.DataChanged, 1);
}

TEST_F(ChargeItemsTest, AddingStoresTrimmedTextsWithALogRowAndClearsTheWindow) {
  addItem("12", "房租");
  auto& f = win();
  drv.click(f.comAdd);
  // " 0012 " is stored as 0012 next to the existing 12, so uniqueness compares trimmed text, not
  // numeric value, and a repeated name is allowed.
  typeItem(f, " 0012 ", " 房租 ", " 押金 ");  // same name, another number
  desk.expectMsgBox("费用类别信息增加完成！！！", "提示", ui::vbInformation);
  drv.click(f.comSave);
  auto stored = db().first("select * from chargetype where typenumber='0012'");
  ASSERT_TRUE(stored);
  EXPECT_EQ((*stored)["typename"], "房租");
  EXPECT_EQ((*stored)["worknote"], "押金");
  auto log = db().first("select * from Log");
  ASSERT_TRUE(log);
  EXPECT_EQ((*log)["OperModu"], "费用项目信息设置");
  EXPECT_EQ((*log)["OperContent"], "增加");
  EXPECT_EQ((*log)["OldData"], "");
  EXPECT_EQ((*log)["NewData"], "typenumber:0012|typename:房租|worknote:押金|");
  EXPECT_EQ((*log)["xNote"], "ChargeType");
  EXPECT_EQ(column(f.mshResult, 1), (std::vector<std::string>{"0012", "12"}));
  expectState0(f);
  EXPECT_EQ(f.DataChanged, 0);
}

TEST_F(ChargeItemsTest, ModifyingKeepsItsOwnNumberButNotAnothersAndLogsBothImages) {
  addItem("5", "房租");
  addItem("6", "水电");
  auto& f = win();
  showRow(f, "5");
  EXPECT_TRUE(f.comModify.enabled());
  drv.click(f.comModify);
  // Taking the number of another row is refused, while keeping the row's own number 5 goes
  // through.
  typeItem(f, "6", "房租");
  desk.expectMsgBox("费用编号为[6]已经被使用，请重新输入！！！", "提示", ui::vbCritical);
  drv.click(f.comSave);
  typeItem(f, "5", "房屋租金");
  desk.expectMsgBox("费用类别信息修改完成！！！", "提示", ui::vbInformation);
  drv.click(f.comSave);
  EXPECT_EQ(db().scalar("select typename from chargetype where typenumber='5'"), "房屋租金");
  auto log = db().first("select * from Log");
  ASSERT_TRUE(log);
  EXPECT_EQ((*log)["OperContent"], "修改");
  EXPECT_EQ((*log)["OldData"], "typenumber:5|typename:房租|worknote:|");
  EXPECT_EQ((*log)["NewData"], "typenumber:5|typename:房屋租金|worknote:|");
  expectState0(f);
}

TEST_F(ChargeItemsTest, DeletingAsksByNumberAndNameThenLogsTheRow) {
  addItem("5", "房租");
  addCharge("FY200912150001", "2009-12-15", "房租", "张三", 100);
  auto& f = win();
  showRow(f, "5");
  const std::string question = "确定删除编号:[5],费用类别名称:[房租]费用信息吗?";
  // Answering No keeps the row; Yes deletes it and is followed by an information box.
  desk.expectMsgBox(question, "提示", 0, ui::vbNo);
  drv.click(f.comDelete);
  EXPECT_EQ(count("chargetype"), 1);
  desk.expectMsgBox(question, "提示", 0, ui::vbYes).expectMsgBox("删除完成！！！", "提示", ui::vbInformation);
  drv.click(f.comDelete);
  EXPECT_EQ(count("chargetype"), 0);
  // Charges store the item name as text, so deleting the item leaves them unchanged.
  EXPECT_EQ(db().scalar("select ChargeType from charge"), "房租");  // charges keep the name
  auto log = db().first("select * from Log");
  ASSERT_TRUE(log);
  EXPECT_EQ((*log)["OperContent"], "删除");
  EXPECT_EQ((*log)["OldData"], "typenumber:5|typename:房租|worknote:|");
  EXPECT_EQ((*log)["NewData"], "");
  EXPECT_EQ(f.EditState, 3);
  expectState0(f);
}

TEST_F(ChargeItemsTest, UnsavedTypingAsksBeforeClosingButAGridClickDiscardsIt) {
  addItem("5", "房租");
  auto& f = win();
  drv.click(f.comAdd);
  typeItem(f, "7", "杂费");
  desk.expectMsgBox("修改的数据没有存盘，确认退出吗?", "提示", 0, ui::vbNo);
  // Closing with unsaved typing asks first, and No keeps the window loaded.
  drv.click(f.Command2);
  EXPECT_TRUE(f.loaded());
  showRow(f, "5");
  EXPECT_EQ(f.txtTypeName.text(), "房租");
  // The earlier grid click replaced the typing, so closing here asks nothing and the window
  // unloads.
  drv.click(f.Picture6);  // the icon over 退出
  EXPECT_FALSE(f.loaded());
}

TEST_F(ChargeItemsTest, PrintsTheGridThroughTheGridPrintout) {
  addItem("5", "房租");
  auto& f = win();
  // Command1 prints the grid through source 10 with no time line.
  drv.click(f.Command1);
  EXPECT_EQ(ctx.GridPrintSource, 10);
  EXPECT_EQ(ctx.PrintTitle, "费用项目信息");
  EXPECT_EQ(ctx.GridPrintTime, "");
  ASSERT_EQ(out.previewed.size(), 1u);
}

}  // namespace
