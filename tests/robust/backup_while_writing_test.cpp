// Backups taken through the backup window while another program on the same
// books saves sales through the sales window: every copy opens, is sound, and
// holds the books at one moment: the first k sales, each whole, none of the
// rest, with the stock and balances the books had after sale k.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "app/firststart.h"
#include "app/settings.h"
#include "data/db.h"
#include "robust/documents_whole.h"
#include "robust/ledger_data.h"
#include "robust/program.h"
#include "robust/typed_documents.h"
#include "ui/ui.h"

namespace robust {
namespace {

namespace fs = std::filesystem;

constexpr int kGoods = 200;

// The other program: sells on the books until it is killed; ends by itself
// (status 3) when a sale is not saved.
[[noreturn]] void sellUntilKilled(const fs::path& file) {
  Program w;
  w.ctx.DbConn = data::DbConn::open(file);
  fs::remove_all(w.dir.path());  // its own fixture database: the kill would leave it behind
  app::LoadSettings(w.db(), w.ctx);
  w.ctx.SystemMode = 1;
  w.desk.modalActs["frmFrugStoreWindowOut"] = [&w](ui::Form& f) { w.run(f, "enter mshResult"); };
  std::mt19937 rnd(7);
  for (;;) {
    ui::Form& sale = w.open("frmStoreUpListOut");
    w.run(sale, TypeDocument(kSale, rnd, kGoods));
    auto* number = dynamic_cast<ui::Label*>(FindControl(sale, "labListNumber"));
    if (!number || number->caption().empty() || !w.failures.empty()) _exit(3);
    w.ctx.forms().unload("frmStoreUpListOut");
  }
}

// Kills the other program whatever way the test ends.
struct Seller {
  pid_t pid;
  ~Seller() {
    if (pid > 0) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
  }
};

TEST(BackupWhileWriting, EveryCopyHoldsTheBooksAtOneMoment) {
  testsupport::TempDir dir;
  const fs::path file = dir.path() / "qzrdata.db";
  Program p;
  FillLedger(p.db(), 20000, kGoods * 100);
  OpenShop(p.db());
  const RowMarks marks = ReadRowMarks(p.db());
  p.db().exec("vacuum into ?", {file.string()});
  Seller seller{ForkChild()};
  ASSERT_GE(seller.pid, 0);
  if (seller.pid == 0) sellUntilKilled(file);
  p.ctx.DbConn = data::DbConn::open(file);
  auto sales = [&] {
    return std::stoi(p.db().scalar("select count(distinct listnumber) from instore where id>?", {marks.instore}));
  };
  struct Copy {
    fs::path file;
    int before, after;  // sales in the books when the backup began and when it ended
  };
  std::vector<Copy> copies;
  for (int day = 10; day < 18; ++day) {
    // A sale or more saved since the last copy.
    const int last = sales();
    for (int waited = 0; sales() == last && waited < 5000; waited += 5)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    p.desk.setNow(ui::DateTime{2009, 12, day, 9, 0, 0, 0});
    const int before = sales();
    p.run(p.open("frmCopyData"), "click Command1; click Command2");
    ASSERT_FALSE(p.desk.boxes.empty());
    EXPECT_EQ(p.desk.boxes.back().text, "数据备份完成！");
    copies.push_back({app::DefaultBackupFolder(app::DataFolder(p.ctx)) / ("2009-12-" + std::to_string(day) + ".db"),
                      before, sales()});
  }
  int status = 0;
  ASSERT_EQ(waitpid(seller.pid, &status, WNOHANG), 0) << "the seller ended by itself (status " << status << ")";
  kill(seller.pid, SIGKILL);
  waitpid(seller.pid, nullptr, 0);
  seller.pid = 0;
  EXPECT_TRUE(p.failures.empty());

  const auto books = CheckDocumentsWhole(p.db(), marks, kTypedLines);
  ASSERT_GT(books.size(), 0u);
  int moving = 0;
  for (const Copy& copy : copies) {
    SCOPED_TRACE(copy.file.filename().string());
    auto c = data::DbConn::open(copy.file);
    EXPECT_EQ(c->scalar("pragma integrity_check"), "ok");
    const auto docs = CheckDocumentsWhole(*c, marks, kTypedLines);
    const int k = static_cast<int>(docs.size());
    EXPECT_GE(k, copy.before);
    EXPECT_LE(k, copy.after);
    moving += k > 0 && k < static_cast<int>(books.size());
    // The first k sales of the books, as the books hold them.
    auto sale = books.begin();
    for (const auto& [number, image] : docs) {
      EXPECT_EQ(number, sale->first);
      EXPECT_EQ(image, sale->second) << number;
      ++sale;
    }
    // The books as they stood after sale k.
    const fs::path then = dir.path() / "then.db";
    fs::remove(then);
    p.db().exec("vacuum into ?", {then.string()});
    auto s = data::DbConn::open(then);
    const std::string lastSale = k > 0 ? std::prev(sale)->first : "";
    s->exec("delete from instore where id>? and listnumber>?", {marks.instore, lastSale});
    s->exec("delete from pay where id>? and listnumber>?", {marks.pay, lastSale});
    EXPECT_EQ(StockAndBalances(*c), StockAndBalances(*s));
  }
  EXPECT_GT(moving, 0) << "no copy was taken while sales were being saved";
}

}  // namespace
}  // namespace robust
