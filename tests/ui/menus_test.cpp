// Menus, toolbars, trees, status bars, tabs and control arrays, and the
// change notices a front end relies on.
#include "fixture.h"
#include "ui/input.h"

namespace {

class frmMainWin : public ui::Form {
 public:
  explicit frmMainWin(ui::Session& s) : Form(s, "frmMainWin") {}
  ui::Menu mnuBasicMaterial{this, "mnuBasicMaterial"};
  ui::Menu mnuProvider{this, "mnuProvider"};
  ui::Menu Line2{this, "Line2"};
  ui::Menu mnuHelp{this, "mnuHelp"};
  ui::ImageList ImageList1{this, "ImageList1"};
  ui::Toolbar Toolbar1{this, "Toolbar1"};
  ui::StatusBar StatusBar1{this, "StatusBar1"};
  ui::TreeView tvwSelect{this, "tvwSelect"};
  ui::TabStrip TabStrip1{this, "TabStrip1"};
  ui::ControlArray<ui::Label> Label1{this, "Label1"};
  EventLog log;

 protected:
  // Items given setParent(mnuBasicMaterial) nest under it, so the form has one top-level menu with
  // three items in the order they were set up; mnuHelp is hidden, so clicks on it are refused.
  void design() override {
    mnuBasicMaterial.setCaption("基本资料");
    mnuProvider.setCaption(" 供应商信息设置");
    mnuProvider.setParent(mnuBasicMaterial);
    Line2.setCaption("-");
    Line2.setParent(mnuBasicMaterial);
    mnuHelp.setCaption(" 在线升级");
    mnuHelp.setParent(mnuBasicMaterial);
    mnuHelp.setVisible(false);
    mnuProvider.onClick = [this] { log("mnuProvider.Click"); };
    mnuHelp.onClick = [this] { log("mnuHelp.Click"); };

    ImageList1.add("RK", "rk.bmp");
    Toolbar1.setImageList(&ImageList1);
    Toolbar1.add("RK", "采购入库", ui::tbrDefault, "RK");
    // Toolbar buttons are numbered from 1 in the order added, so this separator is button 2 and
    // "Calc" becomes button 3.
    Toolbar1.add("", "", ui::tbrSeparator);
    Toolbar1.add("Calc", "计算器");
    Toolbar1.onButtonClick = [this](ui::ToolButton& b) { log("ButtonClick:" + b.key()); };

    StatusBar1.add("", "操作员");
    // Panels are numbered from 1 as well, so the "clock" panel is panel 2 and can be reached by
    // key or by index.
    StatusBar1.add("clock");

    TabStrip1.add("入库");
    TabStrip1.add("出库");
    TabStrip1.onClick = [this] { log("Tab:" + std::to_string(TabStrip1.selectedIndex())); };

    // The array holds indices 0 to 2, so Label1(3) is out of range and throws.
    for (int i = 0; i < 3; ++i) Label1.add(i).setCaption("标签" + std::to_string(i));
    tvwSelect.onNodeClick = [this](ui::TreeNode& n) { log("NodeClick:" + n.text()); };
  }
};

class MenusTest : public UiTest {
 protected:
  // The form is shown in the constructor, so every test starts with a shown form.
  MenusTest() { frm.show(); }
  frmMainWin frm{session};
};

TEST_F(MenusTest, MenuItemsFormATreeInDeclarationOrder) {
  ASSERT_EQ(frm.menus().size(), 1u);
  auto items = frm.mnuBasicMaterial.items();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0], &frm.mnuProvider);
  EXPECT_TRUE(items[1]->isSeparator());
}

// drv.clickMenu must succeed, while ui::input::clickMenu returns false for a hidden item, an item
// whose parent is disabled, or a separator; only the first click reaches the log.
TEST_F(MenusTest, OnlyAnAvailableMenuItemCanBeClicked) {
  EXPECT_TRUE(drv.clickMenu(frm.mnuProvider));
  EXPECT_FALSE(ui::input::clickMenu(frm.mnuHelp));
  frm.mnuBasicMaterial.setEnabled(false);
  EXPECT_FALSE(ui::input::clickMenu(frm.mnuProvider));
  EXPECT_FALSE(ui::input::clickMenu(frm.Line2));
  EXPECT_EQ(frm.log.joined(), "mnuProvider.Click");
}

TEST_F(MenusTest, ToolbarButtonsByIndexAndKey) {
  EXPECT_EQ(frm.Toolbar1.button(3).key(), "Calc");
  EXPECT_EQ(frm.Toolbar1.button("RK").index(), 1);
  drv.clickButton(frm.Toolbar1, "Calc");
  // Separators and hidden buttons return false rather than firing onButtonClick, so only "Calc" is
  // logged; an unknown key throws ui::Error.
  EXPECT_FALSE(ui::input::clickButton(frm.Toolbar1, 2));  // separator
  frm.Toolbar1.button(1).setVisible(false);
  EXPECT_FALSE(ui::input::clickButton(frm.Toolbar1, 1));
  EXPECT_EQ(frm.log.joined(), "ButtonClick:Calc");
  EXPECT_THROW(frm.Toolbar1.button("KP"), ui::Error);
}

// Nodes get indices 1 to 5 in the order added; a relative of 0 adds at root level, and tvwPrevious
// puts node 5 just before "day" (node 3) under the same parent, giving children 5, 3, 4.
TEST_F(MenusTest, TreeNodesKeepTheirPlaceUnderTheirParents) {
  auto& t = frm.tvwSelect;
  t.add(0, ui::tvwLast, "", "销售");
  t.add(0, ui::tvwLast, "", "采购");
  t.add(1, ui::tvwChild, "day", "日报");
  t.add(1, ui::tvwChild, "", "月报");
  t.add("day", ui::tvwPrevious, "", "汇总");
  EXPECT_EQ(t.roots(), (std::vector<int>{1, 2}));
  EXPECT_EQ(t.node(1).children(), (std::vector<int>{5, 3, 4}));
  EXPECT_EQ(t.node("day").parent(), 1);
  // A key that is already in use is rejected with ui::Error.
  EXPECT_THROW(t.add(0, ui::tvwLast, "day", "again"), ui::Error);
  drv.clickNode(t, 4);
  EXPECT_EQ(t.selectedIndex(), 4);
  EXPECT_EQ(frm.log.joined(), "NodeClick:月报");
}

TEST_F(MenusTest, StatusPanelsTabsAndControlArrays) {
  frm.StatusBar1.panel("clock").setText("系统时间:");
  EXPECT_EQ(frm.StatusBar1.panel(2).text(), "系统时间:");
  // With no click yet, the first tab, index 1, is selected.
  EXPECT_EQ(frm.TabStrip1.selectedIndex(), 1);
  drv.clickTab(frm.TabStrip1, 2);
  EXPECT_EQ(frm.log.joined(), "Tab:2");
  EXPECT_EQ(frm.Label1(2).caption(), "标签2");
  EXPECT_EQ(frm.Label1(2).path(), "frmMainWin.Label1(2)");
  EXPECT_EQ(frm.control("Label1", 1), &frm.Label1(1));
  EXPECT_THROW(frm.Label1(3), ui::Error);
}

// onChanged is set only after design(), so setup calls made there are not heard; unload and show
// together report just form.Visible, and a change to a toolbar button is reported as the toolbar's
// Buttons property.
TEST_F(MenusTest, TheObserverHearsOfChangesAfterTheDesign) {
  std::vector<std::string> heard;
  frm.onChanged = [&](ui::Control* c, const char* p) { heard.push_back((c ? c->name() : "form") + "." + p); };
  frm.unload();
  frm.show();
  EXPECT_EQ(heard, (std::vector<std::string>{"form.Visible"}));
  heard.clear();
  frm.Label1(0).setCaption("新");
  frm.setCaption("主窗口");
  frm.Toolbar1.button(1).setEnabled(false);
  EXPECT_EQ(heard, (std::vector<std::string>{"Label1.Caption", "form.Caption", "Toolbar1.Buttons"}));
}

}  // namespace
