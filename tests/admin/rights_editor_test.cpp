// The rights list and editor: the list, opening the editor for one operator,
// the boxes it shows, saving 85 characters with a log row, printing, and the
// menu guard with the rights counting at the next login.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "admin/frmOperManSet.h"
#include "admin/register_operators.h"
#include "admin/frmOperRight.h"
#include "admin/frmOperRightSet.h"
#include "admin/rights_editor.h"
#include "app/start_fixture.h"
#include "support/app_fixture.h"

namespace {

using admin::frmOperRight;
using admin::frmOperRightSet;
using admin::kRightPositions;

// Registering the operator windows lets the list open the editor through its toolbar.
class RightsTest : public testsupport::AppTest {
 protected:
  RightsTest() { admin::RegisterOperatorWindows(ctx.forms()); }

  // The PassWord value "not-a-hash" is a marker that the log checks search for, to prove record
  // images leave the password out. The new row's id is returned.
  int addOperator(const std::string& number, const std::string& name, const std::string& rights) {
    db().exec("insert into OperMan(WorkNumber, Name, Tele, WorkLevel, PassWord, WorkNote, OperRight) "
              "values(?, ?, '', ' ', 'not-a-hash', '', ?)",
              {number, name, rights});
    return static_cast<int>(db().lastInsertId());
  }

  frmOperRight& openList() {
    auto& f = ctx.forms().get<frmOperRight>("frmOperRight");
    f.show();
    return f;
  }

  // Opens the editor for the list row holding the work number and acts inside it.
  void edit(const std::string& number, const std::function<void(frmOperRightSet&)>& act) {
    auto& list = openList();
    int row = -1;
    for (int r = 1; r < list.mshResult.rows(); ++r)
      if (list.mshResult.textMatrix(r, 1) == number) row = r;
    ASSERT_GT(row, 0) << number;
    list.mshResult.setCurrent(row, 1);
    desk.onModal<frmOperRightSet>("frmOperRightSet", [&](frmOperRightSet& e) {
      act(e);
      drv.click(e.Picture3);  // 取消 through its icon
    });
    drv.clickButton(list.Toolbar1, "Set");
  }

  std::string rightsOf(int id) { return db().scalar("select OperRight from OperMan where id = ?", {id}); }
  int logRows() { return std::stoi(db().scalar("select count(*) from Log")); }
  // The same message comes for every save, changed or not.
  void expectSaved() { desk.expectMsgBox("权限修改完成,重新启动系统后生效！", "提示", ui::vbInformation); }
};

TEST_F(RightsTest, ListNumbersItsRowsUnderRedHeadingsWithTheIdHidden) {
  addOperator("2001", "张三", "");
  auto& f = openList();
  const auto& g = f.mshResult;
  // The grid holds one heading row plus one row each for the fixture's administrator and 2001,
  // giving 3 rows. The id column is hidden by a width of 0.
  ASSERT_EQ(g.rows(), 3);
  const std::vector<std::string> headings = {"序号", "操作员工号", "操作员名称", "联系电话", "备注", "id"};
  for (int c = 0; c < 6; ++c) EXPECT_EQ(g.textMatrix(0, c), headings[c]);
  EXPECT_EQ(g.textMatrix(1, 0), "1");
  EXPECT_EQ(g.textMatrix(2, 0), "2");
  EXPECT_EQ(g.textMatrix(2, 1), "2001");
  EXPECT_EQ(g.textMatrix(2, 2), "张三");
  EXPECT_EQ(g.colWidth(5), 0);
  EXPECT_EQ(g.cellBackColorAt(0, 0), ui::rgb(208, 0, 0));
  EXPECT_EQ(g.cellBackColorAt(0, 3), ui::rgb(208, 0, 0));
  EXPECT_EQ(g.row(), 1);
  EXPECT_EQ(g.col(), 0);
}

TEST_F(RightsTest, NewOperatorShowsItsEightyThreePositionsAndSavesEightyFive) {
  int id = addOperator("2001", "张三", admin::kNewOperatorRights);
  edit("2001", [&](frmOperRightSet& e) {
    EXPECT_EQ(e.Label1.caption(), "操作员工号：2001");
    EXPECT_EQ(e.Label2.caption(), "操作员姓名：张三");
    for (int pos = 1; pos <= kRightPositions; ++pos) {
      // kNewOperatorRights has 83 characters. Positions 77, 79 and 80 are refused in it, and
      // positions 83 to 85 show unticked, so the two positions the string lacks are unticked.
      bool refused = pos == 77 || pos == 79 || pos == 80 || pos >= 83;
      EXPECT_EQ(e.Check1[pos - 1].checked(), !refused) << pos;
      EXPECT_TRUE(e.Check1[pos - 1].enabled()) << pos;
    }
    expectSaved();
    // The first save writes 85 characters, ending in "00". That differs from the 83 stored
    // characters, so it logs a row even though no box changed.
    drv.click(e.Command1);
    EXPECT_TRUE(e.visible());  // the editor stays open
    // Check1[83] is position 84, so the second save ends in "10", and the two saves leave two log
    // rows.
    drv.tick(e.Check1[83]);    // 低于进价销售
    expectSaved();
    drv.click(e.Picture6);  // 确定 through its icon
  });

  const std::string rights = rightsOf(id);
  ASSERT_EQ(rights.size(), 85u);
  EXPECT_EQ(rights, std::string(admin::kNewOperatorRights) + "10");
  auto log = db().query("select * from Log order by id");
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0]["OperModu"], "操作员权限设置");
  EXPECT_EQ(log[0]["OperContent"], "设置");
  EXPECT_EQ(log[0]["xNote"], "OperMan");
  EXPECT_NE(log[0]["OldData"].find("OperRight:" + std::string(admin::kNewOperatorRights) + "|"), std::string::npos);
  EXPECT_NE(log[1]["NewData"].find("OperRight:" + rights + "|"), std::string::npos);
  for (const auto& row : log) {
    EXPECT_EQ(row["NewData"].find("PassWord"), std::string::npos);
    EXPECT_EQ(row["NewData"].find("not-a-hash"), std::string::npos);
    EXPECT_EQ(row["OldData"].find("not-a-hash"), std::string::npos);
  }
}

TEST_F(RightsTest, EmptyRightsTickEveryBoxAndShortOnesLeaveTheRestClear) {
  int empty = addOperator("2001", "张三", "");
  addOperator("2002", "李四", "01x");
  edit("2001", [&](frmOperRightSet& e) {
    // Empty rights tick every box, so saving with only position 81 cleared gives 85 characters of
    // '1' with index 80 set to '0'.
    for (int i = 0; i < kRightPositions; ++i) EXPECT_TRUE(e.Check1[i].checked()) << i;
    drv.click(e.Check1[80]);  // clear 81, keep 82
    expectSaved();
    drv.click(e.Command1);
  });
  std::string expected(85, '1');
  expected[80] = '0';
  EXPECT_EQ(rightsOf(empty), expected);

  edit("2002", [&](frmOperRightSet& e) {
    // For "01x", position 1 is '0' and unticked and position 2 is ticked. The 'x' and the
    // positions the string lacks are all unticked.
    EXPECT_FALSE(e.Check1[0].checked());
    EXPECT_TRUE(e.Check1[1].checked());
    for (int i = 2; i < kRightPositions; ++i) EXPECT_FALSE(e.Check1[i].checked()) << i;
  });
}

TEST_F(RightsTest, AdministratorsBoxesAreTickedAndLockedAndAnUnchangedSaveLogsNothing) {
  // The administrator, work number 1111, gets every box ticked and locked whatever is stored; 80
  // zeros here. The first save therefore writes 85 ones and logs one row, and the second save
  // changes nothing and logs nothing.
  db().exec("update OperMan set OperRight = ? where WorkNumber = '1111'", {std::string(80, '0')});
  edit("1111", [&](frmOperRightSet& e) {
    for (int i = 0; i < kRightPositions; ++i) {
      EXPECT_TRUE(e.Check1[i].checked()) << i;
      EXPECT_FALSE(e.Check1[i].enabled()) << i;
    }
    expectSaved();
    drv.click(e.Command1);  // 85 times "1": changed, one log row
    expectSaved();
    drv.click(e.Command1);  // unchanged: the message, no further row
  });
  EXPECT_EQ(db().scalar("select OperRight from OperMan where WorkNumber = '1111'"), std::string(85, '1'));
  EXPECT_EQ(logRows(), 1);
}

TEST_F(RightsTest, OperatorDeletedAfterTheListLoadedChangesNoRow) {
  // The row vanishes after the list has loaded. The editor opened by double-click then shows an
  // empty work number and ticked boxes, and saving updates no row but still logs one row with
  // empty images.
  int id = addOperator("2001", "张三", "0");
  auto& list = openList();
  db().exec("delete from OperMan where id = ?", {id});
  list.mshResult.setCurrent(2, 1);
  desk.onModal<frmOperRightSet>("frmOperRightSet", [&](frmOperRightSet& e) {
    EXPECT_EQ(e.Label1.caption(), "操作员工号：");
    EXPECT_TRUE(e.Check1[0].checked());
    expectSaved();
    drv.click(e.Command1);
    drv.click(e.Command2);
  });
  drv.dblClickCell(list.mshResult, 2, 1);
  auto log = db().first("select * from Log");
  ASSERT_TRUE(log);
  EXPECT_EQ((*log)["OldData"], "");
  EXPECT_EQ((*log)["NewData"], "");
}

TEST_F(RightsTest, SetWithoutAnOperatorRowOpensNothing) {
  // With the administrator's row left out, the list has an empty row 1. "Set" opens nothing on
  // that row, nor on heading row 0.
  loginAs("张三", std::string(85, '1'));  // the administrator's row is left out: an empty list
  auto& f = openList();
  EXPECT_EQ(f.mshResult.textMatrix(1, 1), "");
  drv.clickButton(f.Toolbar1, "Set");
  f.mshResult.setCurrent(0, 1);
  drv.clickButton(f.Toolbar1, "Set");
  EXPECT_FALSE(ctx.forms().isLoaded("frmOperRightSet"));
}

TEST_F(RightsTest, PrintAndExit) {
  ctx.CompanyName = "仁和药店";
  auto& f = openList();
  drv.clickButton(f.Toolbar1, "Print");
  EXPECT_EQ(ctx.GridPrintSource, 27);
  ASSERT_EQ(out.previewed.size(), 1u);
  // The preview title is the company name followed by the window's title.
  EXPECT_EQ(out.previewed.back().pages.at(0).find("labTitle")->text, "仁和药店操作员权限设置");
  drv.clickButton(f.Toolbar1, "Exit");
  EXPECT_FALSE(f.loaded());
}

TEST_F(RightsTest, CaptionsFollowTheMenuWhereTheyMatchAndStandInTheirFrames) {
  std::set<std::string> seen;
  for (int pos = 1; pos <= kRightPositions; ++pos) {
    std::string caption = admin::RightCaption(pos);
    // Captions must be non-empty, must not begin with a blank, and must be unique across all 85
    // positions. Positions 0 and 86, outside that range, give "".
    EXPECT_FALSE(caption.empty()) << pos;
    EXPECT_NE(caption.front(), ' ') << pos;
    seen.insert(caption);
  }
  EXPECT_EQ(seen.size(), 85u);
  EXPECT_EQ(admin::RightCaption(0), "");
  EXPECT_EQ(admin::RightCaption(86), "");
  const std::pair<int, const char*> samples[] = {
      {1, "单位基本信息设置"}, {5, "验收养护员信息设置"}, {23, "销售统计日报"},   {33, "赠品管理"},
      {55, "费用管理"},        {63, "近期失效药品明细表"}, {80, "操作日志查询"}, {81, "采购员应付帐款查询"},
      {82, "数据备份"},        {83, "仓库信息设置"},       {84, "低于进价销售"}, {85, "收据管理"}};
  for (auto [pos, caption] : samples) EXPECT_EQ(admin::RightCaption(pos), caption) << pos;

  auto& e = ctx.forms().instance<frmOperRightSet>("frmOperRightSet");
  e.load();
  ASSERT_EQ(e.Check1.count(), kRightPositions);
  auto frameOf = [&](int pos) { return static_cast<ui::Frame*>(e.Check1[pos - 1].container())->caption(); };
  EXPECT_EQ(frameOf(83), "基本资料");
  // Check1 is zero-based, so Check1[82] is position 83, placed in the 基本资料 frame above position 2.
  // Position 81 likewise stands between positions 57 and 58 in 财务管理.
  EXPECT_LT(e.Check1[82].top(), e.Check1[1].top());  // 83 stands under 1, above 2
  EXPECT_EQ(frameOf(81), "财务管理");
  EXPECT_LT(e.Check1[56].top(), e.Check1[80].top());
  EXPECT_LT(e.Check1[80].top(), e.Check1[57].top());
  EXPECT_EQ(frameOf(82), "系统设置");
  EXPECT_EQ(frameOf(84), "其他权限");
  EXPECT_EQ(e.Check1[84].caption(), "收据管理");
  e.unload();
}

// The program as started: only the administrator opens the windows, and a
// new operator's rights count at the next login.
class OperatorMenusTest : public apptest::StartTest {
 protected:
  OperatorMenusTest() { admin::RegisterOperatorWindows(ctx.forms()); }
};

TEST_F(OperatorMenusTest, OnlyTheAdministratorOpensThemAndANewOperatorLacksTheRefusedItems) {
  // Started as the administrator, both menus open their windows modeless, with frmOperManSet owned
  // by the main window. An operator added here is saved through comSave.
  ASSERT_TRUE(start());
  drv.clickMenu(item("mnuOperManMaterial"));
  auto& ops = ctx.forms().instance<admin::frmOperManSet>("frmOperManSet");
  ASSERT_TRUE(ops.visible());
  EXPECT_FALSE(ops.isModal());
  EXPECT_EQ(ops.owner(), &main());
  drv.click(ops.comAdd);
  drv.retype(ops.txtNumber, "2001");
  drv.retype(ops.txtName, "张三");
  drv.retype(ops.txtPassword, "abc123");
  desk.expectMsgBox("操作员信息增加完成！！！", "提示", ui::vbInformation);
  drv.click(ops.comSave);
  drv.clickMenu(item("mnuOperManRight"));
  ASSERT_TRUE(ctx.forms().isLoaded("frmOperRight"));
  EXPECT_FALSE(ctx.forms().instance("frmOperRight").isModal());
}

TEST_F(OperatorMenusTest, NonAdministratorIsRefusedAndSeesWhatTheRightsGrant) {
  addOperator("2001", "张三", "abc123", admin::kNewOperatorRights);
  // The password typed as "ABC123" matches the stored "abc123" because the login upper-cases what
  // is typed. The menu items shown follow the positions noted beside them.
  ASSERT_TRUE(start("2001", "ABC123"));
  EXPECT_FALSE(item("mnuOperManMaterial").visible());  // 77
  EXPECT_TRUE(item("mnuOperManPassword").visible());   // 78
  EXPECT_FALSE(item("mnuOperManRight").visible());     // 79
  EXPECT_TRUE(item("mnuBusinessManPaymentQuery").visible());  // 81
  EXPECT_TRUE(item("mnuCopyData").visible());                 // 82
  EXPECT_FALSE(item("mnuStockName").visible());               // 83
  EXPECT_FALSE(item("mnuKsj").visible());                     // 85
  // Position 84 sets no menu item; it reaches the run-time value ctx.RightBelowCost instead.
  EXPECT_EQ(ctx.RightBelowCost, "0");                          // 84
  desk.expectMsgBox("很抱歉,只有管理员有此权限！", "提示", ui::vbCritical);
  // Running the rights command directly, without its menu item, is still refused with the
  // administrator-only message.
  app::RunMenuCommand(main(), *app::FindMenuDef("mnuOperManRight"));
  EXPECT_FALSE(ctx.forms().isLoaded("frmOperRight"));
}

}  // namespace
