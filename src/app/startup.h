// The program's entry: the single-instance check and the main window.
#pragma once

#include <memory>
#include <string>

#include "app/context.h"

namespace ui {
class WindowRegistry;
}

namespace app {

// Held for the life of a running copy: an exclusive lock on a file in the
// data folder. Released when destroyed (or when the process ends).
class InstanceLock {
 public:
  // The lock on that file, or null when another holder has it. A file that
  // cannot be opened at all gives a lock that guards nothing (the start goes on).
  static std::unique_ptr<InstanceLock> acquire(const std::string& file);
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

 private:
  explicit InstanceLock(int fd) : fd_(fd) {}
  int fd_;
};

// The lock file of the copies working on the books in dataPath.
std::string InstanceLockFile(const std::string& dataPath);

// Starts the program: when another copy works on the same data folder, shows
// "该程序已经运行！" and ends (nothing else is touched); otherwise shows
// frmQuenzar, whose load opens the database and logs in. AppPath is the
// program's folder when left empty; the data folder (DataFolder) is made when
// missing, readable by its owner only. Returns true when the main window is up
// and the event loop should run; false when the program has already ended
// (second copy, login cancelled or failed, database error) — endProgram()
// has then been called.
bool Main(AppContext& ctx);

// Registers the windows of the application core (main, login, administrator
// prompt, About, help).
void RegisterAppWindows(ui::WindowRegistry& registry);

}  // namespace app
