/*
 * A window that copies the books into a chosen folder. The constructor wires the buttons and
 * icons. Form_Load points the folder list at startFolder. A click on the browse button or the list
 * fills txtDir. backup() passes that text to BackupDatabase and, once the copy is made, steps the
 * progress bar.
 */
#include "admin/frmCopyData.h"

#include <cstdlib>
#include <filesystem>

#include "admin/backup_copy.h"
#include "app/firststart.h"
#include "app/wait.h"

namespace admin {

namespace {

// Where the folder list starts: the backup folder beside the books, made
// when missing (the home folder when it cannot be made).
std::string startFolder(const app::AppContext& ctx) {
  const auto folder = app::DefaultBackupFolder(app::DataFolder(ctx));
  std::error_code ec;
  // create_directories returns true only when it made the folder, so an existing folder keeps its
  // permissions.
  if (std::filesystem::create_directories(folder, ec))
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ec);
  if (std::filesystem::is_directory(folder, ec)) return folder.string();
  const char* home = std::getenv("HOME");
  // With HOME unset or empty, the backup folder's path is returned even though it is not a
  // directory.
  return home && *home ? std::string(home) : folder.string();
}

}  // namespace

frmCopyData::frmCopyData(ui::Session& s) : AppForm(s, "frmCopyData") {
  drvCopy.onClick = [this] { chooseFolder(); };
  dirCopy.onChange = [this] { txtDir.setText(dirCopy.path()); };
  Command1.onClick = [this] { backup(); };
  Command2.onClick = [this] { unload(); };
  // The icon lies over Command1, so checking enabled() keeps it from starting a backup while the
  // button is disabled.
  Picture4.onClick = [this] {
    if (Command1.enabled()) backup();
  };
  Picture3.onClick = [this] { unload(); };
}

void frmCopyData::design() {
  setCaption("数据备份");
  setBorderStyle(ui::bsFixedSingle);
  setMinButton(false);
  setMaxButton(false);
  setStartUpPosition(ui::spCenterScreen);
  move(0, 0, 5400, 4500);
  Label1.move(240, 240, 1500, 255);
  Label1.setCaption("选择备份目录:");
  txtDir.move(1740, 200, 2400, 300);
  txtDir.setLocked(true);
  drvCopy.move(4200, 200, 900, 300);
  drvCopy.setCaption("浏览...");
  dirCopy.move(240, 600, 4860, 2280);
  proBar.move(240, 3000, 4860, 255);
  Command1.move(840, 3420, 1455, 435);
  Command1.setCaption("    备份数据");
  Picture4.move(960, 3510, 240, 240);
  Picture4.setBorderStyle(0);
  Picture4.setTabStop(false);
  Picture4.setPicture("icon:ok");
  Command2.move(3000, 3420, 1455, 435);
  Command2.setCaption("  取消");
  Command2.setCancel(true);  // Esc
  Picture3.move(3120, 3510, 240, 240);
  Picture3.setBorderStyle(0);
  Picture3.setTabStop(false);
  Picture3.setPicture("icon:cancel");
}

void frmCopyData::Form_Load() {
  // The bar ends at 23: it is set to 1 after the copy, then 22 steps of 0.1 s follow.
  proBar.setMax(23);
  const std::string folder = startFolder(ctx());
  dirCopy.setPath(folder);
  txtDir.setText(folder);
}

void frmCopyData::chooseFolder() {
  auto chosen = desktop().chooseFolder("选择备份目录", txtDir.text());
  if (!chosen) return;
  std::error_code ec;
  if (!std::filesystem::is_directory(*chosen, ec)) {
    MsgBox("磁盘驱动器错误！", ui::vbCritical, "提示");
    return;
  }
  dirCopy.setPath(*chosen);
}

void frmCopyData::backup() {
  app::OperationGuard guard(running_);
  if (!guard) return;
  std::string folder = txtDir.text();
  // An empty folder becomes "/".
  if (folder.empty() || folder.back() != '/') {
    folder += '/';
    txtDir.setText(folder);
  }
  // The button is enabled again only on failure. After a successful copy it stays disabled while
  // the window is open.
  Command1.setEnabled(false);
  std::string error;
  {
    // Some seconds for five years of books, with no events run meanwhile.
    app::BusyPointer busy(desktop());
    error = BackupDatabase(ctx(), folder, desktop().today());
  }
  if (!error.empty()) {
    Command1.setEnabled(true);
    MsgBox(error, ui::vbInformation, "提示");
    return;
  }
  proBar.setValue(1);
  // Only a cosmetic delay of about 2.2 s: the copy is already complete.
  for (int i = 0; i < 22; ++i) {
    app::WaitSeconds(desktop(), 0.1f);
    // Closed meanwhile: the copy is made, only the bar is gone.
    if (!loaded()) break;
    proBar.setValue(proBar.value() + 1);
  }
  MsgBox("数据备份完成！", ui::vbInformation, "提示");
}

}  // namespace admin
