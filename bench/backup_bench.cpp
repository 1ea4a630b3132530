// The backup's wait and its steps.
//
// backup_window is the click on 备份数据 until "数据备份完成！", through the
// window. Its progress bar runs 22 waits of 0.1 s after the copy (2.2 s on
// the screen); on the test desktop those pass on its clock, so the row is
// everything else the person waits for. backup (windows_bench.cpp) is the
// copy alone; backup_connection_reopen is the closing and opening again of
// the shared connection that the backup once did around the copy.
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "admin/frmCopyData.h"
#include "bench/ops.h"
#include "data/db.h"

namespace bench {

namespace {

namespace fs = std::filesystem;

fs::path BackupFolder() { return fs::temp_directory_path() / "qzr_bench_backups"; }

// The window as its menu item opens it, pointed at the bench's folder.
void OpenBackupWindow(Env& e) {
  fs::create_directories(BackupFolder());
  auto& w = static_cast<admin::frmCopyData&>(e.openMenu("mnuCopyData"));
  w.txtDir.setText(BackupFolder().string());
}

void RemoveCopies(Env&) {
  std::error_code ec;
  fs::remove_all(BackupFolder(), ec);
}

}  // namespace

std::vector<Op> BackupOps() {
  std::vector<Op> ops;
  {
    Op op{"backup_window", nullptr, [](Env& e) {
            auto& w = e.ctx().forms().instance<admin::frmCopyData>("frmCopyData");
            e.desk().expectMsgBox("数据备份完成！", "提示", ui::vbInformation);
            e.drv().click(w.Command1);
          }};
    // A finished backup leaves its button off until the window opens again.
    op.before = OpenBackupWindow;
    op.after = RemoveCopies;
    ops.push_back(std::move(op));
  }
  {
    Op op{"backup_connection_reopen", nullptr, [](Env& e) {
            const fs::path file = e.db().file();
            e.ctx().DbConn.reset();
            e.ctx().DbConn = data::DbConn::open(file);
          }};
    // SQLite alone: the connection closed (its WAL checkpointed into the
    // file) and opened again in WAL mode.
    op.bare = [](Env& e) {
      const std::string file = e.db().file().string();
      sqlite3* h = nullptr;
      sqlite3_open_v2(file.c_str(), &h, SQLITE_OPEN_READWRITE, nullptr);
      sqlite3_exec(h, "pragma journal_mode=wal; pragma synchronous=full; select count(*) from sqlite_master", nullptr,
                   nullptr, nullptr);
      sqlite3_close_v2(h);
    };
    ops.push_back(std::move(op));
  }
  return ops;
}

}  // namespace bench
