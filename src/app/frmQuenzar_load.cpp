// The main window's load (the program's start-up) and unload (its end).
#include <algorithm>
#include <filesystem>

#include "app/brand.h"
#include "app/firststart.h"
#include "app/frmLogin.h"
#include "app/frmQuenzar.h"
#include "app/helptexts.h"
#include "app/mainmenu.h"
#include "app/programs.h"
#include "app/rights.h"
#include "app/settings.h"
#include "app/wait.h"
#include "app/sharedlog.h"
#include "data/backup.h"
#include "data/value.h"
#include "ui/desktop.h"

namespace app {

void frmQuenzar::Form_Load() {
  LogoFrame = 0;
  UploadMinutes = 0;
  try {
    startUp();
  } catch (const std::exception& e) {
    // Nothing at start-up is caught on its own: the error's own description, then the end.
    endAfterFailedStart(e.what());
  }
}

void frmQuenzar::startUp() {
  auto& c = ctx();
  setWindowState(ui::vbMaximized);
  c.VatFactor = 1.17;
  c.DeveloperName = kDeveloperName;
  c.DeveloperTele = kDeveloperTele;
  c.ProductVersion = kProductVersion;
  c.ProductTitle = kProductTitle;
  c.setAppTitle(c.ProductTitle);
  Label5.setCaption(c.ProductTitle);
  setCaption(c.ProductVersion + "[" + c.DeveloperName + "]");

  c.TodayText = desktop().today();
  if (c.AppPath.empty()) c.AppPath = ProgramFolder();
  {
    // Books of an earlier version get their documents' totals made at this
    // open, once: some seconds at five years of books.
    BusyPointer busy(desktop());
    c.DbConn = OpenOrCreateDatabase(DataFolder(c), c.TodayText);
  }
  // A backup killed midway left its partial copy beside the day copies.
  data::RemoveBackupLeftovers(DefaultBackupFolder(DataFolder(c)));
  readCompany();

  auto& login = forms().instance<frmLogin>("frmLogin");
  login.LoginSucceeded = false;
  login.show(ui::Modal);
  if (!login.LoginSucceeded) {
    c.QuietExit = "1";
    unload();
    desktop().endProgram();
    return;
  }

  c.QuietExit = "0";
  WriteLog(db(), c.shared(), "进入系统", "", "", "", "");
  layOut();
  dtpStart.setValue(c.TodayText);
  dtpEnd.setValue(c.TodayText);
  readPeriod();
  LoadSettings(db(), c);
  ApplyRights(*this);
  c.SystemMode = 1;
  tvwSelect.setVisible(false);
  fillStatusBar();
  BuildHelpTexts(c);
  putMenuPictures();
  Frame1.setVisible(false);
  ApplyInitState(c);
  CreateTree();
}

void frmQuenzar::endAfterFailedStart(const std::string& description) {
  MsgBox(description, ui::vbCritical);
  ctx().QuietExit = "1";
  unload();
  desktop().endProgram();
}

void frmQuenzar::readCompany() {
  auto& c = ctx();
  if (auto row = db().first("select * from Unit")) {
    const auto& r = *row;
    c.CompanyName = value::Trim(r["UnitName"]);
    c.CompanyTele = value::Trim(r["LiaiTele"]);
    c.CompanyAddress = value::Trim(r["LiaiAddr"]);
    c.SalesReportTitle = value::Trim(r["reserve1"]);
    c.CompanyFax = value::Trim(r["reserve2"]);
    c.CompanyMobile = value::Trim(r["reserve3"]);
  } else {
    c.CompanyName.clear();
    c.CompanyTele.clear();
    c.SalesReportTitle.clear();
  }
  if (c.CompanyName.empty()) c.CompanyName = c.DeveloperName;
}

// Sized once for the screen; a later resize moves nothing but the picture's
// bottom edge.
void frmQuenzar::layOut() {
  const int W = desktop().screenWidth();
  const int H = desktop().screenHeight() - 400;
  move(left(), top(), W, H);
  Img2.move(10, 0, W - 30, Img2.height());
  fitPicture();
  PictureBox1.setLeft(W - 900);
  tvwSelect.setHeight(H - 2000);
  Frame1.setHeight(H - 2000);
  Frame1.setWidth(W - 2680);
  mshResult.setHeight(Frame1.height() - 850);
  mshResult.setWidth(Frame1.width() - 20);
  Command2.setLeft(Frame1.left() + Frame1.width() - 4920);
  Command1.setLeft(Command2.left() + Command2.width());
  const int rowTop = Frame1.top() + Frame1.height() - 1250;
  for (ui::Control* ctl : std::initializer_list<ui::Control*>{&Command2, &Command1, &Command3, &dtpStart, &dtpEnd,
                                                               &Label1, &Label2})
    ctl->setTop(rowTop);
  Label5.setTop(Frame1.top() + Frame1.height() - 1650);
  Line3.setX2(Frame1.width());
}

// The picture reaches down to the status bar whatever height the title bar,
// menu bar and desktop panels leave the window: no grey band between them.
void frmQuenzar::fitPicture() { Img2.setHeight(std::max(0, scaleHeight() - StatusBar1.height() - Img2.top())); }

void frmQuenzar::Form_Resize() { fitPicture(); }

void frmQuenzar::readPeriod() {
  if (auto row = db().first("select * from treasurerPeriod")) {
    std::string code = value::Trim(row->at(0));
    ctx().CurPeriod = value::Left(code, 4) + "年" + value::Right(code, 2) + "月";
  }
}

void frmQuenzar::fillStatusBar() {
  auto& c = ctx();
  StatusBar1.panel(1).setText("操作员工号:" + c.OperNumber + "  名称:" + c.OperName);
  StatusBar1.panel(4).setText("技术支持:" + c.DeveloperName + "  电话:" + c.DeveloperTele);
}

void frmQuenzar::putMenuPictures() {
  for (const auto& def : MainMenu())
    if (def.picture > 0) menu(def.name).setPicture(MenuBmpList.picture(def.picture));
}

void frmQuenzar::Form_QueryUnload(int& cancel, int unloadMode) {
  auto& c = ctx();
  if (value::Val(c.QuietExit) != 0) return;
  if (MsgBox("确实退出系统吗?[Y/N]", ui::vbYesNo, "提示") == ui::vbNo) {
    cancel = 1;
    return;
  }
  // The program ends here, at once: the other windows go with it without their
  // own unload questions, so the window is not unloaded window by window.
  try {
    WriteLog(db(), c.shared(), "退出系统", "", "", "", "");
  } catch (const data::DbError&) {
    // A connection closed by a failed backup: the end goes on without its log row.
  }
  c.DbConn.reset();
  c.QuietExit = "1";
  cancel = 1;
  desktop().endProgram();
}

}  // namespace app
