/*
 * Tests backups of the shared database, both through the backup window and by calling
 * admin::BackupDatabase directly. Each backup writes a copy named after the fixture's day into the
 * chosen folder and leaves the shared connection open again, or reopenable after a failure. The
 * fixture registers the backup windows and creates the target folder before each test. choose
 * answers the desktop's folder chooser and clicks the drive list, and providersIn reads a copy
 * through its own connection. The last test checks data::BackupTo on a live WAL database.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "admin/frmCopyData.h"
#include "admin/backup_copy.h"
#include "admin/register_backup.h"
#include "data/backup.h"
#include "support/app_fixture.h"

namespace {

namespace fs = std::filesystem;

class BackupTest : public testsupport::AppTest {
 protected:
  BackupTest() {
    // Registration must come before open(), which looks the window up by name in this same
    // registry.
    admin::RegisterBackupWindows(ctx.forms());
    fs::create_directories(target);
  }

  admin::frmCopyData& open() {
    auto& w = ctx.forms().get<admin::frmCopyData>("frmCopyData");
    w.show(ui::Modeless);
    return w;
  }
  // Chooses the folder through the desktop's chooser.
  void choose(admin::frmCopyData& w, const std::string& folder) {
    // The answer is queued before the click because clicking the drive list is what asks the
    // chooser.
    desk.answerChooser(folder);
    drv.click(w.drvCopy);
  }
  void addProvider(const std::string& number) {
    db().exec("insert into Provider(providernumber, providername) values(?, ?)", {number, "供应商" + number});
  }
  // The provider numbers held by a backup copy.
  static std::vector<std::string> providersIn(const fs::path& copy) {
    auto conn = data::DbConn::open(copy);
    std::vector<std::string> out;
    for (const auto& r : conn->query("select providernumber from Provider order by providernumber"))
      out.push_back(r["providernumber"]);
    return out;
  }
  static int modeOf(const fs::path& file) {
    struct stat st {};
    // Only the permission bits are kept, so a result can be compared with 0600 directly; -1 means
    // stat failed.
    return ::stat(file.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 0777) : -1;
  }

  fs::path target = dir.path() / "backups";
  // The file name is the fixture's day in year-month-day form plus .db; the direct calls pass that
  // same day.
  fs::path copy = target / "2009-12-15.db";
};

TEST_F(BackupTest, CopyIsNamedAfterTheDayHoldsTheDataAndTheConnectionWorksAgain) {
  addProvider("P01");
  auto& w = open();
  choose(w, target.string());
  EXPECT_EQ(w.txtDir.text(), target.string());

  // Message boxes are expected before the click that shows them, because they appear during the
  // click.
  desk.expectMsgBox("数据备份完成！", "提示", ui::vbInformation);
  drv.click(w.Command1);

  // The backup writes the folder back into the box with a trailing separator.
  EXPECT_EQ(w.txtDir.text(), target.string() + "/");
  EXPECT_EQ(w.proBar.value(), 23);
  // The busy pointer showed while copying and is gone.
  EXPECT_EQ(desk.busyTimes, 1);
  EXPECT_EQ(desk.busy, 0);
  ASSERT_TRUE(fs::exists(copy));
  // The copy is readable and writable by its owner alone.
  EXPECT_EQ(modeOf(copy), 0600);
  // No -wal file is left beside the copy, so the copy is one self-contained file.
  EXPECT_FALSE(fs::exists(copy.string() + "-wal"));
  EXPECT_EQ(providersIn(copy), std::vector<std::string>{"P01"});
  // The shared connection is open again and takes writes.
  addProvider("P02");
  EXPECT_EQ(db().scalar("select count(*) from Provider"), "2");

  // Neither the button nor its icon starts a second backup.
  EXPECT_FALSE(w.Command1.enabled());
  drv.click(w.Picture4);
  // The count stays at the single completion message from the first backup.
  EXPECT_EQ(desk.msgBoxes().size(), 1u);
}

TEST_F(BackupTest, SecondBackupOfTheDayReplacesTheFirst) {
  addProvider("P01");
  {
    auto& w = open();
    choose(w, target.string() + "/");
    desk.expectMsgBox("数据备份完成！", "提示", ui::vbInformation);
    drv.click(w.Picture4);
    EXPECT_EQ(w.txtDir.text(), target.string() + "/");  // no second separator
    drv.click(w.Picture3);
    // Picture3 unloads the window, so the next open() loads it afresh with Command1 enabled again.
    EXPECT_FALSE(w.loaded());
  }
  addProvider("P02");
  auto& w = open();
  EXPECT_TRUE(w.Command1.enabled());
  choose(w, target.string());
  desk.expectMsgBox("数据备份完成！", "提示", ui::vbInformation);
  drv.click(w.Command1);

  // The copy holds both providers, so the second backup replaced the first file rather than
  // leaving it.
  EXPECT_EQ(providersIn(copy), (std::vector<std::string>{"P01", "P02"}));
  int files = 0;
  for (const auto& e : fs::directory_iterator(target)) files += e.is_regular_file() ? 1 : 0;
  EXPECT_EQ(files, 1);  // no temporary file left beside it
}

// What a copy killed midway left is cleared at the next backup into the
// folder; the user's own files, older copies included, stay.
TEST_F(BackupTest, LeftoversOfAnInterruptedCopyAreRemovedAtTheNextBackup) {
  // Leftovers are .tmp copies with a dated stem, with or without a SQLite side-file suffix. Each
  // kept name differs in one way: it has no .tmp, no date, an extra suffix, a leading character,
  // or a date that cannot exist.
  const char* leftovers[] = {"2009-12-14.db.tmp", "2009-12-14.db.tmp-journal", "2009-12-15.db.tmp-wal",
                             "2009-12-15.db.tmp-shm"};
  const char* kept[] = {"2009-12-14.db", "notes.tmp", "2009-12-14.db.tmp.bak", "x2009-12-14.db.tmp",
                        "2009-13-45.db.tmp"};
  for (const char* name : leftovers) std::ofstream(target / name) << std::string(4096, 'x');
  for (const char* name : kept) std::ofstream(target / name) << "mine";
  // An empty string returned means success.
  ASSERT_EQ(admin::BackupDatabase(ctx, target.string(), "2009-12-15"), "");
  for (const char* name : leftovers) EXPECT_FALSE(fs::exists(target / name)) << name;
  for (const char* name : kept) EXPECT_TRUE(fs::exists(target / name)) << name;
  EXPECT_TRUE(fs::exists(copy));
}

TEST_F(BackupTest, UnwritableFolderShowsTheErrorAndTheConnectionStaysUsable) {
  std::ofstream(dir.path() / "plain.txt") << "x";
  struct Case {
    fs::path folder;
    int error;
  };
  const Case cases[] = {
      {dir.path() / "missing", ENOENT},
      {dir.path() / "plain.txt" / "sub", ENOTDIR},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder.string());
    auto& w = open();
    w.txtDir.setText(c.folder.string());
    // The message is the copy's full path, then ": ", then the system's text for the errno.
    const std::string expected =
        (c.folder / "2009-12-15.db").string() + ": " + std::strerror(c.error);
    // The callback runs while the error box is up, so it shows that the connection is already open
    // again and answering queries before the user is told.
    desk.expectMsgBox(expected, "提示", ui::vbInformation, ui::vbOK, [&] {
      ASSERT_TRUE(ctx.dbOpen());
      EXPECT_EQ(db().scalar("select Name from OperMan where WorkNumber=?", {"1111"}), "管理员");
    });
    drv.click(w.Command1);
    // After a failure the button is enabled again and the progress bar stays at zero.
    EXPECT_TRUE(w.Command1.enabled());
    EXPECT_EQ(w.proBar.value(), 0);
    addProvider("P09");  // the connection takes writes
    // Command2 closes the window so the next case opens a fresh one.
    drv.click(w.Command2);
  }
}

TEST_F(BackupTest, FolderChooserCancelledOrNoFolderChangesNothing) {
  auto& w = open();
  choose(w, target.string());
  // A chooser that returns nothing leaves the box as it was.
  desk.answerChooser(std::nullopt);
  drv.click(w.drvCopy);
  EXPECT_EQ(w.txtDir.text(), target.string());

  // A folder that does not exist brings the critical message, and both the box and the folder list
  // keep the earlier folder.
  desk.expectMsgBox("磁盘驱动器错误！", "提示", ui::vbCritical);
  choose(w, (dir.path() / "no-such-folder").string());
  EXPECT_EQ(w.txtDir.text(), target.string());
  EXPECT_EQ(w.dirCopy.path(), target.string());

  // The folder list itself also sets the box.
  drv.pickFolder(w.dirCopy, dir.path().string());
  EXPECT_EQ(w.txtDir.text(), dir.path().string());
}

TEST_F(BackupTest, RefusedWhileATransactionIsOpenLeavingTheConnectionAlone) {
  // The raw pointer is kept to show that the refusal did not replace the connection object.
  data::DbConn* before = ctx.DbConn.get();
  data::Transaction tx(db());
  addProvider("P01");
  EXPECT_EQ(admin::BackupDatabase(ctx, target.string(), "2009-12-15"), "数据库正在使用中，请稍后再备份！");
  EXPECT_EQ(ctx.DbConn.get(), before);
  EXPECT_FALSE(fs::exists(copy));
  // The commit still succeeds and keeps the row, so the open transaction was not disturbed.
  tx.commit();
  EXPECT_EQ(db().scalar("select count(*) from Provider"), "1");
}

TEST_F(BackupTest, ReopenFailureLeavesTheConnectionClosedAndALaterBackupReopensIt) {
  const fs::path file = ctx.DbConn->file();
  const fs::path aside = dir.path() / "aside.db";
  // The shared connection is dropped first so the database file can be moved away.
  ctx.DbConn.reset();
  fs::rename(file, aside);
  EXPECT_FALSE(admin::BackupDatabase(ctx, target.string(), "2009-12-15").empty());
  EXPECT_FALSE(ctx.dbOpen());
  EXPECT_FALSE(fs::exists(file));  // no empty database made in its place

  fs::rename(aside, file);
  EXPECT_EQ(admin::BackupDatabase(ctx, target.string(), "2009-12-15"), "");
  EXPECT_TRUE(ctx.dbOpen());
  EXPECT_TRUE(fs::exists(copy));
}

// The copy of an open database in WAL mode holds the rows not yet checkpointed.
TEST(BackupToTest, CopyOfAnOpenWalDatabaseHoldsUncheckpointedRows) {
  testsupport::TempDir dir;
  auto db = data::DbConn::create(dir.path() / "live.db");
  // With automatic checkpoints off, the insert stays in the -wal file, so the copy must take the
  // row from there.
  db->execSchema("pragma wal_autocheckpoint=0");
  db->exec("insert into Provider(providernumber) values(?)", {"W1"});
  ASSERT_TRUE(fs::exists(dir.path() / "live.db-wal"));
  const fs::path copy = dir.path() / "copy.db";
  data::BackupTo(*db, copy);
  // A plain single file: no journal or WAL beside it, no WAL mark in its
  // header (bytes 18 and 19), sound throughout.
  for (const char* extra : {".tmp", "-journal", "-wal", "-shm"})
    EXPECT_FALSE(fs::exists(copy.string() + extra)) << extra;
  char header[20] = {};
  std::ifstream(copy, std::ios::binary).read(header, sizeof header);
  // In SQLite's header these two bytes are 1 for rollback-journal databases and 2 for WAL.
  EXPECT_EQ(header[18], 1);
  EXPECT_EQ(header[19], 1);
  auto read = data::DbConn::open(copy);
  EXPECT_EQ(read->scalar("pragma integrity_check"), "ok");
  EXPECT_EQ(read->scalar("select providernumber from Provider"), "W1");
}

}  // namespace
