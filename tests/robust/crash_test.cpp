// A program killed at random moments while it saves documents and runs the
// month-end carry-over on a busy ledger (charges for now; the stock documents
// join the child's round as they come): after every kill the database is
// sound and holds each document and the carry-over whole or not at all.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <random>
#include <thread>

#include "data/db.h"
#include "robust/ledger_data.h"
#include "robust/program.h"

namespace robust {
namespace {

constexpr const char* kNext = "2010年01月";

// The child: the program on the shared file, saving for ever until killed.
[[noreturn]] void saveUntilKilled(const std::filesystem::path& file, unsigned seed) {
  try {
    Program p;
    std::filesystem::path scratch = p.dir.path();
    p.ctx.DbConn = data::DbConn::open(file);
    std::filesystem::remove_all(scratch);  // nothing is left behind by the kill
    std::mt19937 rnd(seed);
    for (;;) {
      // Some charges, then the carry-over of the busy period.
      for (int i = 1 + rnd() % 40; i > 0; --i) {
        p.ctx.ListMode = 35;
        ui::Form& charge = p.open("frmChargeListAdd");
        p.run(charge, "retype txtDigest 房租" + std::to_string(rnd() % 1000) +
                          "; choose comChargeType 房租; choose comMan 张三; retype txtGetPrice 120; tool Toolbar1 Save");
        p.ctx.forms().unload("frmChargeListAdd");
      }
      p.ctx.CurPeriod = kPeriod;
      if (p.db().scalar("select TreasurerPeriod from TreasurerPeriod") == "200912") {
        p.run(p.open("frmTreasurerPeriodConvert"), "click Command1");
        p.ctx.forms().unload("frmTreasurerPeriodConvert");
      }
    }
  } catch (...) {
  }
  _exit(3);
}

struct Outcome {
  bool carried = false;
  long long charges = 0;
};

// Checks the file after a kill; puts a finished carry-over back so the next
// child can run it again.
Outcome check(const std::filesystem::path& file, int batches) {
  Outcome o;
  auto db = data::DbConn::open(file);
  EXPECT_EQ(db->scalar("pragma integrity_check"), "ok");
  // Each charge stands with its log row.
  o.charges = std::stoll(db->scalar("select count(*) from Charge"));
  EXPECT_EQ(db->scalar("select count(*) from Log where xNote='Charge'"), std::to_string(o.charges));
  // The carry-over: the period moved with every opening row, or nothing.
  const std::string code = db->scalar("select TreasurerPeriod from TreasurerPeriod");
  const int opening = std::stoi(db->scalar("select count(*) from instore where TreasurerPeriod=?", {kNext}));
  o.carried = code == "201001";
  if (o.carried) {
    EXPECT_EQ(opening, batches);
    EXPECT_GT(std::stoi(db->scalar("select count(*) from initcash where TreasurerPeriod=?", {kNext})), 0);
    db->exec("delete from instore where TreasurerPeriod=?", {kNext});
    db->exec("delete from initcash where TreasurerPeriod=?", {kNext});
    db->exec("update TreasurerPeriod set TreasurerPeriod='200912'");
  } else {
    EXPECT_EQ(code, "200912");
    EXPECT_EQ(opening, 0);
  }
  return o;
}

TEST(Crash, KilledWhileSavingTheProgramLeavesEveryDocumentWholeOrAbsent) {
  testsupport::TempDir dir;
  std::filesystem::path file;
  int batches = 0;
  {
    Program p;
    file = dir.path() / "qzrdata.db";
    batches = FillLedger(p.db(), 200000, 10000);
    p.db().exec("vacuum into ?", {file.string()});
  }
  std::mt19937 rnd(27);
  int kills = 0, carried = 0;
  Outcome last;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 20; ++i) {
    SCOPED_TRACE("kill " + std::to_string(i + 1));
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) saveUntilKilled(file, rnd());
    std::this_thread::sleep_for(std::chrono::milliseconds(100 + rnd() % 1400));
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) {
      ADD_FAILURE() << "the saving program ended by itself (status " << status << ")";
      continue;
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    ++kills;
    Outcome o = check(file, batches);
    carried += o.carried;
    EXPECT_GE(o.charges, last.charges);
    last = o;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::cout << kills << " kills survived on " << batches << " batches (" << carried << " after a whole carry-over, "
            << last.charges << " charges saved) in " << seconds << " s\n";
  EXPECT_GT(last.charges, 0) << "the child never saved: the kills prove nothing";
}

}  // namespace
}  // namespace robust
