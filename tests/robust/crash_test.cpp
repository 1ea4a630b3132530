// The program as a shop runs it, killed at random moments. Each copy starts as
// main() starts it (the lock file, the main window's load, the login), then
// types purchase receipts, sales, purchase and sales returns, transfers and
// charges into their windows, backs the books up and carries the month over,
// until it is killed; a third of the kills come as the books are written to,
// a third while a backup copy is being written. After each kill the
// next copy starts over the lock file left behind while a second copy is
// refused; every document is whole or absent with a number of its own and no
// saved document is lost; a backup copy is whole and holds the books of one
// moment, or is left under its temporary name, which the next start clears;
// the carry-over is whole or absent.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <thread>

#include "app/firststart.h"
#include "app/listmode.h"
#include "app/password.h"
#include "app/startup.h"
#include "data/db.h"
#include "robust/documents_whole.h"
#include "robust/ledger_data.h"
#include "robust/program.h"
#include "robust/typed_documents.h"
#include "ui/ui.h"

namespace robust {
namespace {

namespace fs = std::filesystem;

constexpr const char* kNext = "2010年01月";
constexpr int kGoods = 100;  // goods of the current period: 100001..100100, batches B1 and B2

// The books every copy works on, and where a copy says what went wrong.
struct Books {
  fs::path folder, file, backups, complaints;
  int day = 0;  // of the copy now running, December 2009
  fs::path copyOfTheDay() const { return backups / ("2009-12-" + std::to_string(day) + ".db"); }
  fs::path partialCopy() const { return copyOfTheDay().string() + ".tmp"; }
};

// Writes a line to the complaints file at once, so that a kill loses none.
void complain(const Books& b, const std::string& what) {
  const int fd = ::open(b.complaints.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  std::string line = what + "\n";
  std::replace(line.begin(), line.end() - 1, '\n', ' ');
  std::replace(line.begin(), line.end(), '\r', ' ');
  if (fd >= 0 && ::write(fd, line.data(), line.size()) < 0) {
  }
  if (fd >= 0) ::close(fd);
}

bool expectedBox(const std::string& text) {
  for (const char* known : {"当期入库单据已成功保存，是否打印[Y/N]", "数据备份完成！", "结转后数据不能回转",
                            "数据结转完成", "费用单增加完成！"})
    if (text.starts_with(known)) return true;
  return false;
}

// The document windows and how each is opened: from its menu item, modeless
// or modal. The menu asks the administrator's password before a transfer
// (a second of hashing each time): the transfer is opened as the menu then
// opens it.
struct DocumentWindow {
  const char* menu;
  const char* window;
  bool modal;
  DocumentTyping typing;
};
constexpr DocumentWindow kDocumentWindows[] = {
    {"mnuInList", "frmStoreUpListIn", false, kReceipt},
    {"mnuFrugSellList", "frmStoreUpListOut", false, kSale},
    {"mnuInBack", "frmStoreUpListAdd", true, kPurchaseReturn},
    {"mnuSellBackList", "frmStoreUpListAdd", true, kSalesReturn},
    {nullptr, "frmStoreUpListAdd", true, kTransferOut},
};

// Opens the window, types a document into it and saves it; then reads the
// number the window shows and closes it.
void saveDocument(Program& p, const Books& b, const DocumentWindow& w, std::mt19937& rnd) {
  const std::string steps = TypeDocument(w.typing, rnd, kGoods);
  auto& forms = p.ctx.forms();
  if (w.modal) p.desk.modalActs[w.window] = [&p, steps](ui::Form& f) { p.run(f, steps); };
  if (!w.menu) {
    forms.unload(w.window);
    p.ctx.ListMode = app::listmode::kTransfer;
    p.ctx.StoreScanFrom = app::storescan::kTransfer;
    forms.instance(w.window).show(ui::Modal);
  } else {
    p.run(p.open("frmQuenzar"),
          std::string("menu ") + w.menu + (w.modal ? "" : std::string("; show ") + w.window + ";" + steps));
  }
  auto* number =
      forms.isLoaded(w.window) ? dynamic_cast<ui::Label*>(FindControl(forms.get(w.window), "labListNumber")) : nullptr;
  if (!number || number->caption().empty()) complain(b, std::string(w.window) + ": the document was not saved");
  forms.unload(w.window);
}

// One copy of the program: starts, says so on `up`, waits for the go on
// `down`, then works until it is killed: out of 32 turns, 20 save a document
// (4 of each kind), 4 a charge, 7 back the books up, 1 carries the month over.
[[noreturn]] void runProgram(const Books& b, unsigned seed, int up, int down) {
  Program p;
  fs::remove_all(p.dir.path());  // its own fixture database: the kill would leave it behind
  p.desk.setNow(ui::DateTime{2009, 12, b.day, 9, 0, 0, 0});
  p.desk.answer = [&b](const AutoDesktop::Box& box) {
    if (box.text.find("是否打印") != std::string::npos) return int(ui::vbNo);
    if (!expectedBox(box.text)) complain(b, "message: " + box.text);
    return box.answer;
  };
  const bool started = StartUp(p, b.folder);
  char c = started ? 'S' : 'F';
  if (::write(up, &c, 1) != 1 || !started || ::read(down, &c, 1) != 1) _exit(2);
  p.desk.modalActs["frmFrugStoreWindowOut"] =
      p.desk.modalActs["frmFrugStoreWindow"] = [&p](ui::Form& f) { p.run(f, "enter mshResult"); };
  auto& main = p.open("frmQuenzar");
  std::mt19937 rnd(seed);
  bool carried = false;
  for (int n = 0;; ++n) {
    // After the carry-over the copy only backs up: the check puts the period back.
    const unsigned turn = carried ? 24 : rnd() % 32;
    if (turn < 20) {
      saveDocument(p, b, kDocumentWindows[turn / 4], rnd);
    } else if (turn < 24) {
      p.run(main, "on frmChargeListAdd retype txtDigest 房租" + std::to_string(n) +
                      ", choose comChargeType 房租, choose comMan 张三, retype txtGetPrice 120, tool Toolbar1 Save,"
                      " tool Toolbar1 Exit; menu mnuChargesList");
    } else if (turn < 31) {
      p.run(main, "menu mnuCopyData; show frmCopyData; click Command1; click Command2");
    } else {
      p.run(main, "on frmTreasurerPeriodConvert click Command1, click Command2; menu mnuOverCarrying");
      carried = p.ctx.CurPeriod == kNext;
      if (!carried) complain(b, "the carry-over did not move the period");
    }
    for (const auto& f : p.failures) complain(b, f);
    p.failures.clear();
  }
}

// A second copy while one runs, in a process of its own: refused with the
// message, the program ended, the books never opened. Its exit status says
// which of these failed (0 when none).
int secondCopy(const Books& b) {
  const pid_t pid = ForkChild();
  if (pid == 0) {
    int status = 0;
    {
      Program p;
      fs::remove_all(p.dir.path());
      if (StartUp(p, b.folder)) status |= 1;
      if (p.desk.boxes.size() != 1 || p.desk.boxes[0].text != "该程序已经运行！" || p.desk.boxes[0].title != "提示" ||
          p.desk.boxes[0].flags != ui::vbCritical)
        status |= 2;
      if (!p.desk.ended) status |= 4;
      if (p.ctx.dbOpen() || p.ctx.forms().isLoaded("frmQuenzar")) status |= 8;
    }
    _exit(status);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

bool waitFor(const fs::path& file, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!fs::exists(file)) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::microseconds(300));
  }
  return true;
}

// Waits until something is written to the file (its modification time moves).
bool waitForWrite(const fs::path& file, std::chrono::milliseconds limit) {
  auto stamp = [&] {
    struct stat st {};
    return ::stat(file.c_str(), &st) == 0 ? st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec : 0LL;
  };
  const long long before = stamp();
  const auto end = std::chrono::steady_clock::now() + limit;
  while (stamp() == before) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::microseconds(50));
  }
  return true;
}

// The carry-over in `db`: the period moved with an opening row for every
// batch in stock, or nothing moved. True when it moved.
bool checkCarryOver(data::DbConn& db, int batches) {
  const std::string code = db.scalar("select TreasurerPeriod from TreasurerPeriod");
  const int opening = std::stoi(db.scalar(
      "select count(*) from (select distinct frugnumber, batchnumber from instore where TreasurerPeriod=?)", {kNext}));
  if (code == "201001") {
    EXPECT_EQ(opening, batches);
    EXPECT_GT(std::stoi(db.scalar("select count(*) from initcash where TreasurerPeriod=?", {kNext})), 0);
    return true;
  }
  EXPECT_EQ(code, "200912");
  EXPECT_EQ(opening, 0);
  return false;
}

struct Figures {
  int kills = 0, starts = 0, refused = 0, atWrite = 0, atBackup = 0, duringBackup = 0, cleared = 0, copies = 0,
      carried = 0;
  std::map<std::string, int> kinds;  // documents by prefix
};

// A backup copy left by the kill: sound, every document in it whole, and the
// books as they stood at one moment: the live books' rows up to the copy's
// last row of each table, documents equal.
void checkCopy(const fs::path& copy, data::DbConn& live, const RowMarks& marks,
               const std::map<std::string, std::string>& liveDocs, int batches) {
  SCOPED_TRACE(copy.filename().string());
  std::unique_ptr<data::DbConn> c;
  try {
    c = data::DbConn::open(copy);
  } catch (const std::exception& e) {
    ADD_FAILURE() << "the copy does not open: " << e.what();
    return;
  }
  EXPECT_EQ(c->scalar("pragma integrity_check"), "ok");
  const auto docs = CheckDocumentsWhole(*c, marks, kTypedLines);
  checkCarryOver(*c, batches);
  const RowMarks top = ReadRowMarks(*c);
  EXPECT_GE(top.instore, marks.instore) << "the copy does not hold the books";
  const std::pair<const char*, std::pair<long long, long long>> tables[] = {{"instore", {marks.instore, top.instore}},
                                                                            {"pay", {marks.pay, top.pay}},
                                                                            {"Log", {marks.log, top.log}},
                                                                            {"Charge", {marks.charge, top.charge}}};
  for (const auto& [table, range] : tables) {
    const std::string count = std::string("select count(*) from ") + table + " where id>? and id<=?";
    EXPECT_EQ(c->scalar(count, {range.first, range.second}), live.scalar(count, {range.first, range.second}))
        << table << " is not the books' up to the copy's last row";
  }
  for (const auto& [number, image] : docs) {
    auto it = liveDocs.find(number);
    EXPECT_TRUE(it != liveDocs.end() && it->second == image) << number << " differs from the books'";
  }
}

// The books after a kill: sound; every document whole, none lost or changed
// since the last kill; each start logged once; each backup copy whole and of
// one moment (then removed); the carry-over whole or absent (then put back,
// so that the next copy can run it again).
void checkBooks(const Books& b, const RowMarks& marks, int batches, Figures& fig,
                std::map<std::string, std::string>& kept) {
  auto db = data::DbConn::open(b.file);
  EXPECT_EQ(db->scalar("pragma integrity_check"), "ok");
  const auto docs = CheckDocumentsWhole(*db, marks, kTypedLines);
  for (const auto& [number, image] : kept) {
    auto it = docs.find(number);
    EXPECT_TRUE(it != docs.end() && it->second == image) << "document " << number << " lost or changed";
  }
  kept = docs;
  // A receipt's goods take its price as their last purchase price, in the same save.
  EXPECT_EQ(db->scalar("select group_concat(frugnumber) from frug where frugnumber in (select frugnumber from instore "
                       "where id>? and listnumber like 'RK%') and cast(newinprice as real)<>cast(? as real)",
                       {marks.instore, kReceiptPrice}),
            "")
      << "goods received without their last purchase price";
  EXPECT_EQ(db->scalar("select count(*) from Log where id>? and OperModu='进入系统'", {marks.log}),
            std::to_string(fig.starts))
      << "each start logs once";
  for (const auto& e : fs::directory_iterator(b.backups)) {
    if (e.path().extension() != ".db") continue;
    ++fig.copies;
    checkCopy(e.path(), *db, marks, docs, batches);
    fs::remove(e.path());  // checked against the books as they stand now
  }
  if (checkCarryOver(*db, batches)) {
    ++fig.carried;
    db->exec("delete from instore where TreasurerPeriod=?", {kNext});
    db->exec("delete from initcash where TreasurerPeriod=?", {kNext});
    db->exec("update TreasurerPeriod set TreasurerPeriod='200912'");
  }
}

TEST(Crash, KilledAtRandomTheProgramRestartsAndKeepsEveryDocumentAndBackupWholeOrAbsent) {
  testsupport::TempDir dir;
  Books b;
  b.folder = dir.path() / "books";
  b.file = app::DatabaseFile(b.folder);
  b.backups = app::DefaultBackupFolder(b.folder);
  b.complaints = dir.path() / "complaints.txt";
  fs::create_directories(b.file.parent_path());
  fs::create_directories(b.backups);
  int batches = 0;
  RowMarks marks;
  {
    Program p;
    batches = FillLedger(p.db(), 20000, kGoods * 100);
    OpenShop(p.db());
    marks = ReadRowMarks(p.db());
    p.db().exec("vacuum into ?", {b.file.string()});
  }
  std::mt19937 rnd(33);
  Figures fig;
  std::map<std::string, std::string> kept;  // every document seen so far
  bool cutShort = false;                    // the last kill left a copy under its temporary name
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 40; ++i) {
    SCOPED_TRACE("copy " + std::to_string(i + 1));
    b.day = 16 + i / 4;  // several copies a day: the day's numbers go on after a kill
    int up[2], down[2];
    ASSERT_EQ(pipe(up), 0);
    ASSERT_EQ(pipe(down), 0);
    if (i > 0) {
      EXPECT_TRUE(fs::exists(app::InstanceLockFile(b.folder.string()))) << "no lock file left by the kill";
    }
    const pid_t pid = ForkChild();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(up[0]);
      close(down[1]);
      runProgram(b, rnd(), up[1], down[0]);
    }
    close(up[1]);
    close(down[0]);
    const unsigned seed = rnd();
    pollfd ready{up[0], POLLIN, 0};
    char said = 0;
    const bool running = poll(&ready, 1, 30000) == 1 && read(up[0], &said, 1) == 1 && said == 'S';
    EXPECT_TRUE(running) << "the program did not start after the kill";
    if (running) {
      ++fig.starts;
      // The start cleared what a kill during a backup left.
      bool left = false;
      for (const auto& e : fs::directory_iterator(b.backups)) left |= e.path().string().ends_with(".tmp");
      EXPECT_FALSE(left) << "a copy cut short is still there after the start";
      fig.cleared += cutShort && !left;
      const int second = secondCopy(b);
      EXPECT_EQ(second, 0) << "the second copy was not refused as it should be";
      fig.refused += second == 0;
      // A third of the kills come as the books are written to, a third
      // while a backup copy is being written; the rest at random.
      const fs::path wal = b.file.string() + "-wal";
      EXPECT_EQ(write(down[1], "G", 1), 1);
      if (i % 3 == 1 && waitForWrite(wal, std::chrono::seconds(8))) {
        ++fig.atWrite;
        std::this_thread::sleep_for(std::chrono::microseconds(seed % 3000));
      } else if (i % 3 == 2 && waitFor(b.partialCopy(), std::chrono::seconds(8))) {
        ++fig.atBackup;
        std::this_thread::sleep_for(std::chrono::microseconds(seed % 40000));
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(50 + seed % 1200));
      }
    }
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) {
      ADD_FAILURE() << "the program ended by itself (status " << status << ")";
    } else {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      ++fig.kills;
    }
    close(up[0]);
    close(down[1]);
    cutShort = fs::exists(b.partialCopy());
    fig.duringBackup += cutShort;
    {
      std::ifstream in(b.complaints);
      for (std::string line; std::getline(in, line);) ADD_FAILURE() << "the program: " << line;
      fs::remove(b.complaints);
    }

    checkBooks(b, marks, batches, fig, kept);
  }
  for (const auto& [number, image] : kept) ++fig.kinds[number.substr(0, 2)];
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::cout << fig.kills << " kills, " << fig.starts << " starts over a left lock file, " << fig.refused
            << " second copies refused; " << fig.atWrite << " kills as the books were written to, " << fig.atBackup
            << " as a backup was, " << fig.duringBackup << " cut a copy short (" << fig.cleared
            << " cleared by the next start), " << fig.copies << " copies checked; " << fig.carried
            << " whole carry-overs; documents:";
  for (const auto& [kind, n] : fig.kinds) std::cout << " " << kind << " " << n;
  std::cout << " (" << kept.size() << "); " << seconds << " s\n";
  for (const char* kind : {"RK", "XS", "RT", "XT", "DB"})
    EXPECT_GT(fig.kinds[kind], 0) << "no " << kind << " document saved: the kills prove nothing for it";
  EXPECT_GT(fig.duringBackup, 0) << "no kill landed in a backup";
  EXPECT_GT(fig.copies, 0) << "no backup copy was finished";
}

}  // namespace
}  // namespace robust
