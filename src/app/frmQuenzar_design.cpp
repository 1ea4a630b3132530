// The main window's design: controls, menus and toolbar, and their dispatch.
#include <filesystem>

#include "app/frmQuenzar.h"
#include "app/mainmenu.h"
#include "app/pictures.h"
#include "app/programs.h"
#include "app/startup.h"
#include "ui/desktop.h"

namespace app {

// The calculator search list is filled at construction and the companion check defaults to
// ProgramRunning; both are public, so they can be replaced before load.
frmQuenzar::frmQuenzar(ui::Session& s) : AppForm(s, "frmQuenzar"), calculators(KnownCalculators()) {
  companionRunning = [](const std::string& path) { return ProgramRunning(path); };
  for (const auto& def : MainMenu()) {
    auto& m = *menus_.emplace_back(std::make_unique<ui::Menu>(this, def.name));
    // Only items that open a window or run an action get a click handler; the lambda keeps a
    // reference to the MainMenu() entry, so those entries must outlive the window.
    if (def.cmd.window || def.cmd.action) m.onClick = [this, &def] { menuClicked(def); };
  }
  Toolbar1.onButtonClick = [this](ui::ToolButton& b) { toolbarClicked(b); };
  Timer1.onTimer = [this] { Timer1_Timer(); };
  Timer3.onTimer = [this] { Timer3_Timer(); };
  tvwSelect.onNodeClick = [this](ui::TreeNode& n) { tvwSelect_NodeClick(n); };
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  Command3.onClick = [this] { Command3_Click(); };
}

frmQuenzar::~frmQuenzar() = default;

void frmQuenzar::design() {
  setCaption("");
  setWindowState(ui::vbMaximized);
  setStartUpPosition(ui::spWindowsDefault);
  move(0, 0, 15360, 11115);
  setIcon("logo:0");

  Img2.move(10, 0, 15330, 9965);
  Img2.setStretch(true);
  Img2.setPicture("bg:main");

  // Pictures are stored at indexes 1 to kMenuPictureCount; the tree and each menu item fetch
  // theirs by those indexes, such as 5 and 37.
  for (int i = 1; i <= kMenuPictureCount; ++i) MenuBmpList.add("", MenuPicture(i));
  designToolbar();
  Toolbar1.move(0, 0, 15360, 600);

  PictureBox1.move(14460, 60, 720, 720);
  PictureBox1.setBorderStyle(0);
  for (int i = 0; i < kLogoFrameCount; ++i) {
    auto& frame = Image1.add(i);
    frame.move(0, 0, 720, 720);
    frame.setVisible(false);
    frame.setPicture(LogoPicture(i));
  }

  Label5.move(3600, 7200, 9000, 855);
  Label5.setFontSize(36);
  Label5.setFontBold(true);
  Label5.setTransparent(true);
  Label5.setForeColor(ui::rgb(0, 64, 128));

  tvwSelect.move(10, 840, 2475, 8000);

  Frame1.move(2520, 800, 12600, 8000);
  Frame1.setCaption("");
  Frame1.setBorderStyle(0);
  Frame1.setBackColor(ui::rgb(0xC0, 0xC0, 0xFF));
  labTitle.move(2640, 590, 9000, 210);
  labTitle.setFontName("宋体");
  labTitle.setFontSize(10.5);
  labTitle.setFontBold(true);
  labTitle.setForeColor(ui::rgb(0xC0, 0, 0));
  labTitle.setTransparent(true);
  // Reparented into Frame1, so the moves below are relative to the frame and these controls hide
  // with it.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&mshResult, &Label1, &dtpStart, &Label2, &dtpEnd,
                                                             &Command3, &Command2, &Command1, &Line3})
    c->setContainer(&Frame1);
  mshResult.move(10, 150, 12580, 7150);
  Label1.move(120, 7530, 975, 255);
  Label1.setCaption("起始日期:");
  dtpStart.move(1080, 7470, 1575, 330);
  Label2.move(2880, 7530, 975, 255);
  Label2.setCaption("终止日期:");
  dtpEnd.move(3840, 7470, 1575, 330);
  Command3.move(5640, 7440, 1095, 375);
  Command3.setCaption("查询");
  Command2.move(7680, 7440, 1095, 375);
  Command2.setCaption("打印");
  Command1.move(8775, 7440, 1095, 375);
  Command1.setCaption("退出");
  // The line at 7350 lies between the grid's bottom edge (150 + 7150 = 7300) and the date and
  // button row at 7440 to 7470.
  Line3.setPoints(0, 7350, 12600, 7350);

  Frame2.move(120, 9000, 2400, 495);
  Frame2.setVisible(false);
  Label4.setContainer(&Frame2);
  Label4.move(120, 180, 2100, 255);
  Label4.setCaption("上传倒计时:");

  StatusBar1.move(0, 10400, 15360, 315);
  const int widths[] = {3200, 2800, 4200, 5400};  // room for a four-character operator name
  // Four panels are added in order and read back as panel(1) for the operator and panel(4) for
  // support, so panel numbers start at 1.
  for (int w : widths) StatusBar1.add().setWidth(w);

  // Timer1 ticks every 50 ms; Timer3 every 60000 ms, one minute.
  Timer1.setInterval(50);
  Timer1.setEnabled(true);
  Timer3.setInterval(60000);
  Timer3.setEnabled(true);

  designMenus();
}

void frmQuenzar::designMenus() {
  for (const auto& def : MainMenu()) {
    auto& m = menu(def.name);
    m.setCaption(def.caption);
    // A parent is looked up by name among menus_, so it must itself be a MainMenu entry or menu()
    // throws; the enabled state comes from CommandAvailable for the current context.
    if (def.parent) m.setParent(menu(def.parent));
    m.setVisible(!def.hidden);
    m.setEnabled(CommandAvailable(ctx(), def));
  }
}

void frmQuenzar::designToolbar() {
  const char* imageKeys[] = {"RK", "CK", "KC", "JXC", "Calc", "Calc1", "Data", "Relaydock", "KP"};
  for (auto* key : imageKeys) ImageList1.add(key, ToolPicture(key));
  Toolbar1.setImageList(&ImageList1);
  for (const auto& tool : MainToolbar()) {
    auto& b = Toolbar1.add(tool.key, tool.caption, static_cast<ui::ButtonStyle>(tool.style), tool.image);
    // A button tied to a menu item starts with that item's availability; buttons without an item
    // are left as added.
    if (tool.item) b.setEnabled(CommandAvailable(ctx(), *FindMenuDef(tool.item)));
  }
}

// Linear search by name over menus_; the first match wins.
ui::Menu& frmQuenzar::menu(std::string_view name) const {
  for (const auto& m : menus_)
    if (m->name() == name) return *m;
  throw ui::Error("No menu item named " + std::string(name));
}

void frmQuenzar::enableItem(std::string_view name, bool enabled) {
  const MenuDef* def = FindMenuDef(name);
  // With a definition, the item is enabled only when asked and available; a name with no
  // definition still reaches menu(), which throws because menus_ holds only MainMenu entries.
  menu(name).setEnabled(enabled && def && CommandAvailable(ctx(), *def));
}

void frmQuenzar::menuClicked(const MenuDef& def) { RunMenuCommand(*this, def); }

void frmQuenzar::toolbarClicked(ui::ToolButton& button) {
  const std::string& key = button.key();
  for (const auto& tool : MainToolbar()) {
    // Buttons with an empty key are skipped, and only the first tool whose key matches is handled.
    if (key != tool.key || !*tool.key) continue;
    if (tool.item) {
      const MenuDef& def = *FindMenuDef(tool.item);
      // Availability is checked again at click time, not only when the button was enabled.
      if (CommandAvailable(ctx(), def)) RunMenuCommand(*this, def);
    } else if (key == "Calc") {
      startCalculator();
    }
    // Any other matching key without an item, such as Calc1, ends here too.
    return;  // "Relaydock" does nothing
  }
}

void frmQuenzar::startCalculator() {
  // Paths are tried in list order and the first that exists is started; finding none and failing
  // to start each give their own message.
  auto program = FirstExisting(calculators);
  if (!program) {
    MsgBox("没有找到计算器程序！", ui::vbInformation, "提示");
    return;
  }
  if (!desktop().startProgram(*program, {}, ui::vbNormalFocus))
    MsgBox("计算器程序无法启动！", ui::vbInformation, "提示");
}

ui::Menu* MainMenuItem(AppContext& ctx, std::string_view name) {
  // Null when the main window is not loaded or the name has no MainMenu definition, so menu() is
  // never reached with an unknown name.
  if (!ctx.forms().isLoaded("frmQuenzar")) return nullptr;
  auto* main = dynamic_cast<frmQuenzar*>(ctx.forms().find("frmQuenzar"));
  if (!main || !FindMenuDef(name)) return nullptr;
  return &main->menu(name);
}

bool MainMenuVisible(AppContext& ctx, std::string_view name) {
  ui::Menu* item = MainMenuItem(ctx, name);
  // A null item, whether from no main window or from an unknown name, reads as visible.
  return !item || item->visible();
}

}  // namespace app
