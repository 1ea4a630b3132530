/*
 * Starts a copy of the program: fills AppPath, makes the data folder, takes an exclusive lock on a
 * file there so only one copy works on those books, then hands the lock to the main window and
 * shows it. InstanceLock closes its descriptor when destroyed, so the lock is held as long as
 * frmQuenzar keeps it.
 */
#include "app/startup.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

#include "app/firststart.h"
#include "app/frmAbout.h"
#include "app/frmGlyMM.h"
#include "app/frmHelp.h"
#include "app/frmLogin.h"
#include "app/frmQuenzar.h"
#include "app/programs.h"
#include "ui/desktop.h"
#include "ui/session.h"

namespace app {

std::unique_ptr<InstanceLock> InstanceLock::acquire(const std::string& file) {
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  // When the file cannot be created or opened for writing, it is tried read-only.
  if (fd < 0) fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  // A lock with descriptor -1 guards nothing; null is kept for a lock another holder has.
  if (fd < 0) return std::unique_ptr<InstanceLock>(new InstanceLock(-1));
  // LOCK_NB fails at once instead of waiting for the other copy.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return nullptr;
  }
  return std::unique_ptr<InstanceLock>(new InstanceLock(fd));
}

InstanceLock::~InstanceLock() {
  if (fd_ >= 0) ::close(fd_);
}

std::string InstanceLockFile(const std::string& dataPath) {
  return (std::filesystem::path(dataPath) / "qzr.lock").string();
}

bool Main(AppContext& ctx) {
  if (ctx.AppPath.empty()) ctx.AppPath = ProgramFolder();
  const auto folder = DataFolder(ctx);
  std::error_code ec;
  // Permissions are set only on a newly made folder; errors land in ec and are not thrown.
  if (std::filesystem::create_directories(folder, ec))
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ec);
  auto lock = InstanceLock::acquire(InstanceLockFile(folder.string()));
  if (!lock) {
    ctx.MsgBox("该程序已经运行！", ui::vbCritical, "提示");
    ctx.desktop().endProgram();
    return false;
  }
  auto& main = ctx.forms().instance<frmQuenzar>("frmQuenzar");
  // Moving the lock into the window keeps it held after Main returns.
  main.instanceLock = std::move(lock);
  main.show(ui::Modeless);
  // Showing can end without the window staying up (a cancelled login), so the result is read back.
  return main.loaded() && main.visible();
}

void RegisterAppWindows(ui::WindowRegistry& registry) {
  registry.add<frmQuenzar>("frmQuenzar");
  registry.add<frmLogin>("frmLogin");
  registry.add<frmGlyMM>("frmGlyMM");
  registry.add<frmAbout>("frmAbout");
  registry.add<frmHelp>("frmHelp");
}

}  // namespace app
