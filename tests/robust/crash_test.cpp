// A program killed at random moments while it saves charges and purchase
// receipts and runs the month-end carry-over on a busy ledger: after every
// kill the database is sound and holds each document and the carry-over
// whole or not at all.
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

// A purchase receipt of two lines of a batch the ledger holds, typed as a
// person would, with its payment.
constexpr const char* kReceipt =
    "type txtProvider 010\\r; choose comStockUpMan 张三; cell mshResult 1 1;"
    "retype Text1 yp100001; enter Text1; type Text1 B1\\r; type Text1 2011-06-30\\r; type Text1 4\\r;"
    "type Text1 11\\r; enter Text1; choose Combo1 主库; enter Combo1; type Text1 A1\\r;"
    "retype Text1 yp100002; enter Text1; type Text1 B2\\r; type Text1 2011-06-30\\r; type Text1 2\\r;"
    "type Text1 3\\r; enter Text1; choose Combo1 主库; enter Combo1; type Text1 A1\\r;"
    "tool Toolbar1 Del; tool Toolbar1 Save";

// The child: the program on the shared file, saving for ever until killed.
// Each child works on its own day, so the day's numbers never run out.
[[noreturn]] void saveUntilKilled(const std::filesystem::path& file, unsigned seed, int day) {
  try {
    Program p;
    p.desk.setNow(ui::DateTime{2009, 12, day, 9, 0, 0, 0});
    p.ctx.BuySettleFlags = "111";
    p.ctx.BuyMakeBillFlags = "11";
    p.desk.answer = [](const AutoDesktop::Box& b) {
      return b.text.find("是否打印") != std::string::npos ? ui::vbNo : b.answer;
    };
    std::filesystem::path scratch = p.dir.path();
    p.ctx.DbConn = data::DbConn::open(file);
    std::filesystem::remove_all(scratch);  // nothing is left behind by the kill
    std::mt19937 rnd(seed);
    for (;;) {
      // Some charges and receipts, then the carry-over of the busy period.
      p.ctx.CurPeriod = kPeriod;
      for (int i = 1 + rnd() % 40; i > 0; --i) {
        p.ctx.ListMode = 35;
        ui::Form& charge = p.open("frmChargeListAdd");
        p.run(charge, "retype txtDigest 房租" + std::to_string(rnd() % 1000) +
                          "; choose comChargeType 房租; choose comMan 张三; retype txtGetPrice 120; tool Toolbar1 Save");
        p.ctx.forms().unload("frmChargeListAdd");
      }
      for (int i = 1 + rnd() % 5; i > 0; --i) {
        p.run(p.open("frmStoreUpListIn"), kReceipt);
        p.ctx.forms().unload("frmStoreUpListIn");
      }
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
  long long charges = 0, receipts = 0;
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
  // Each receipt stands with both lines, its log row and its payment.
  const char* mine = "listnumber like 'RK%' and listnumber not like 'RK20091201%'";
  o.receipts = std::stoll(db->scalar(std::string("select count(distinct listnumber) from instore where ") + mine));
  EXPECT_EQ(db->scalar(std::string("select count(*) from (select listnumber from instore where ") + mine +
                       " group by listnumber having count(*) <> 2)"),
            "0");
  EXPECT_EQ(db->scalar("select count(*) from Log where OperModu='采购入库单'"), std::to_string(o.receipts));
  EXPECT_EQ(db->scalar(std::string("select count(*) from pay where ") + mine), std::to_string(o.receipts));
  // The carry-over: the period moved with every opening row, or nothing.
  const std::string code = db->scalar("select TreasurerPeriod from TreasurerPeriod");
  // (the receipts' lines are of batches the ledger holds)
  const int opening = std::stoi(db->scalar(
      "select count(*) from (select distinct frugnumber, batchnumber from instore where TreasurerPeriod=?)", {kNext}));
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
    p.db().execSchema(
        "insert into stockname (stockname) values('主库');"
        "insert into provider (providernumber,pyjm,providername) values('010','tjzy','天津制药');"
        "insert into frug (frugnumber,pyjm,frugname,frugunit,newinprice) values('100001','yp100001','药品100001','盒','1'),"
        "('100002','yp100002','药品100002','盒','2')");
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
    if (pid == 0) saveUntilKilled(file, rnd(), 2 + i);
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
    EXPECT_GE(o.receipts, last.receipts);
    last = o;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::cout << kills << " kills survived on " << batches << " batches (" << carried << " after a whole carry-over, "
            << last.charges << " charges and " << last.receipts << " receipts saved) in " << seconds << " s\n";
  EXPECT_GT(last.charges, 0) << "the child never saved: the kills prove nothing";
  EXPECT_GT(last.receipts, 0) << "the child never saved a receipt";
}

}  // namespace
}  // namespace robust
