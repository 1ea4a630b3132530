// The main window: menus and toolbar into every working window, the status
// bar, the logo and the quick-report panel. Its load is the program's start-up
// (open the database, log in, load the run-time state); its unload the end.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/context.h"
#include "ui/ui.h"

namespace app {

class InstanceLock;
struct MenuDef;

class frmQuenzar : public AppForm {
 public:
  explicit frmQuenzar(ui::Session& s);
  ~frmQuenzar() override;

  ui::Image Img2{this, "Img2"};
  ui::Toolbar Toolbar1{this, "Toolbar1"};
  ui::ImageList ImageList1{this, "ImageList1"};
  ui::ImageList MenuBmpList{this, "MenuBmpList"};
  ui::PictureBox PictureBox1{this, "PictureBox1"};
  ui::ControlArray<ui::Image> Image1{this, "Image1"};
  ui::Label Label5{this, "Label5"};
  ui::TreeView tvwSelect{this, "tvwSelect"};
  // Quick-report panel.
  ui::Frame Frame1{this, "Frame1"};
  ui::FlexGrid mshResult{this, "mshResult"};
  ui::Label Label1{this, "Label1"};
  ui::DatePicker dtpStart{this, "dtpStart"};
  ui::Label Label2{this, "Label2"};
  ui::DatePicker dtpEnd{this, "dtpEnd"};
  ui::CommandButton Command3{this, "Command3"};
  ui::CommandButton Command2{this, "Command2"};
  ui::CommandButton Command1{this, "Command1"};
  ui::Line Line3{this, "Line3"};
  ui::Label labTitle{this, "labTitle"};
  // Upload countdown, never shown.
  ui::Frame Frame2{this, "Frame2"};
  ui::Label Label4{this, "Label4"};
  ui::StatusBar StatusBar1{this, "StatusBar1"};
  ui::Timer Timer1{this, "Timer1"};
  ui::Timer Timer3{this, "Timer3"};

  // A menu item by name (mnuInList, Line7 ...); ui::Error when there is none.
  ui::Menu& menu(std::string_view name) const;
  // Enables or disables an item; an item whose window is not in the program
  // stays disabled whatever is asked.
  void enableItem(std::string_view name, bool enabled);

  // Builds the quick-report tree.
  void CreateTree();

  // The quick report shown (kind 0 and empty texts before the first choice);
  // the SQL texts hold "?" for the values in QuickParams / QuickBaseParams.
  int QuickKind = 0;
  std::string QuickSql;
  std::string QuickBaseSql;
  std::string QuickOrder;
  data::Params QuickParams;
  data::Params QuickBaseParams;

  // The running copy's lock, handed over by Main.
  std::unique_ptr<InstanceLock> instanceLock;
  // Where the calculator is looked for, in order.
  std::vector<std::string> calculators;
  // Whether the companion program still runs from an earlier start.
  std::function<bool(const std::string& path)> companionRunning;

 protected:
  void design() override;
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_Resize() override;

 private:
  // Start-up steps (frmQuenzar_load.cpp).
  void startUp();
  void endAfterFailedStart(const std::string& description);
  void readCompany();
  void layOut();
  void fitPicture();
  void readPeriod();
  void fillStatusBar();
  void putMenuPictures();

  // Menus and toolbar (frmQuenzar_design.cpp, mainmenu.cpp).
  void designMenus();
  void designToolbar();
  void menuClicked(const MenuDef& def);
  void toolbarClicked(ui::ToolButton& button);
  void startCalculator();

  // Timers (frmQuenzar_timers.cpp).
  void Timer1_Timer();
  void Timer3_Timer();

  // Quick-report panel (frmQuenzar_quick.cpp).
  void tvwSelect_NodeClick(ui::TreeNode& node);
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void RunQuickQuery();
  void SetQuickGrid(int kind);
  void FillQuickGrid(const data::Rows& rs);
  void FillInOutGrid(const data::Rows& rs);
  void ShowDateRange(int flag);

  std::vector<std::unique_ptr<ui::Menu>> menus_;
  int LogoFrame = 0;
  int UploadMinutes = 0;
};

// The main window's menu item, when the main window is loaded; else null.
ui::Menu* MainMenuItem(AppContext& ctx, std::string_view name);
// Whether a main-menu item is visible to the operator (true while the main
// window is not loaded).
bool MainMenuVisible(AppContext& ctx, std::string_view name);

}  // namespace app
