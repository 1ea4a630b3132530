// Waits of the document saves through the windows and the program's start-up.
//
// A save is timed from the click on 保存 to the window's return: the line
// checks, the posting with its commit (WAL write and full sync) and, after a
// sale, the gift-due check. The document is typed in beforehand, untimed, as
// a person types it; after each run the saved rows are taken out again, so
// every run saves into the same books (a scratch copy: QZR_BENCH_SCRATCH).
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/doclines.h"
#include "app/listmode.h"
#include "app/mainmenu.h"
#include "app/settings.h"
#include "bench/mapwatch.h"
#include "bench/ops.h"
#include "documents/frmStoreUpList.h"
#include "documents/frmZpListAdd.h"
#include "periods/carryover.h"

extern char** environ;

namespace bench {

namespace {

namespace L = app::doclines;
using documents::frmStoreUpList;
using documents::frmZpListAdd;

// What a save wrote, found by the rows past the newest ids before it, and
// taken back: its ledger, log and payment rows, the tally marks a gift
// document set and the customer's carried balance.
class Undo {
 public:
  void mark(Env& e, const std::string& customer = "") {
    data::DbConn& db = e.db();
    since_.mark(e);
    customer_ = customer;
    if (!customer.empty()) carried_ = db.first("select reserve2 from customer where providernumber=?", {customer});
  }
  // Takes back the document the save wrote; exits when it did not write
  // the lines expected (a check refused).
  void take(Env& e, const char* what, int lines) {
    data::DbConn& db = e.db();
    const auto saved =
        db.first("select ifnull(max(listnumber),''), count(*) from instore where id>?", {since_.newestLine()});
    const std::string number = saved->at(0);
    if (saved->at(1) != std::to_string(lines)) {
      std::fprintf(stderr, "%s: the save wrote %s lines (%s)\n", what, saved->at(1).c_str(), failures_.c_str());
      std::exit(4);
    }
    data::Transaction tx(db);
    db.exec("update instore set reserve2=null where reserve2=? and substr(listnumber,1,1)='X'", {number});
    since_.takeBack(e);
    if (!customer_.empty())
      db.exec("update customer set reserve2=? where providernumber=?",
              {carried_ ? carried_->at(0) : std::string(), customer_});
    tx.commit();
  }
  const std::string& failures() const { return failures_; }
  // What the desktop reports while a document is typed and saved.
  void listen(Env& e) {
    failures_.clear();
    e.desk().onFailure = [this](const std::string& m) { failures_ += m + "; "; };
  }

 private:
  RowsSince since_;
  std::string customer_, failures_;
  std::optional<data::Row> carried_;
};

// The settings the program reads at start-up (the books have none: the
// defaults), with the sales slip neither printed nor asked for.
void StartUpSettings(Env& e) {
  app::LoadSettings(e.db(), e.ctx());
  e.ctx().SalesSlipPrompt = "2";
  e.ctx().ShowChange = "0";
}

// A kind of document as a person types it.
struct Kind {
  const char* prefix;
  int listMode;         // the document kind (ListMode)
  const char* window;   // its registered window
  const char* lookup;   // the stock lookup its goods key opens; none for receipts
  const char* quantity; // typed on each line
  bool asksToPrint;     // the question after the save
};
constexpr Kind kKinds[] = {
    {"RK", app::listmode::kPurchase, "frmStoreUpListIn", nullptr, "10", true},
    {"RT", app::listmode::kPurchaseReturn, "frmStoreUpListAdd", "frmFrugStoreWindow", "-1", true},
    {"XS", app::listmode::kSale, "frmStoreUpListOut", "frmFrugStoreWindowOut", "1", false},
    {"XT", app::listmode::kSaleReturn, "frmStoreUpListAdd", "frmFrugStoreWindow", "-1", true},
};

// The books' facts the typing needs, read once.
struct Books {
  data::Rows goods;  // number and last purchase price of 20 goods in stock
  std::string customer, supplier, salesman;
};

Books ReadBooks(Env& e) {
  Books b;
  data::DbConn& db = e.db();
  // Twenty goods with stock left in the current period, from the middle of
  // the list on, as the stock windows' sample.
  b.goods = db.query(
      "select i.frugnumber, f.newinprice from (select frugnumber from instore where TreasurerPeriod=? "
      "group by frugnumber having sum(val(quantity))>=20 order by frugnumber<?, frugnumber limit 20) i "
      "join frug f on f.frugnumber=i.frugnumber order by i.frugnumber",
      {e.lastPeriod, e.sampleGoods});
  b.customer = db.scalar("select min(providernumber) from customer");
  b.supplier = db.scalar("select min(providernumber) from provider");
  b.salesman = db.scalar("select name from seller order by id limit 1");
  return b;
}

// The stock lookup's answer: its first batch, chosen with Enter.
std::function<void(ui::Form&)> PickFirstBatch(Env& e) {
  return [&e](ui::Form& w) { e.drv().press(*w.control("mshResult"), ui::Key::Enter); };
}

// Opens a fresh document window of the kind and types a 20-line document
// into it, every line by its goods number as a person types it.
frmStoreUpList& TypeDocument(Env& e, const Kind& k, const Books& b) {
  auto& c = e.ctx();
  auto& drv = e.drv();
  c.forms().unload(k.window);
  c.ListMode = k.listMode;
  c.StoreScanFrom = app::storescan::kDocument;
  auto& f = c.forms().instance<frmStoreUpList>(k.window);
  f.show(ui::Modeless);
  const bool customers = k.prefix[0] == 'X';
  drv.type(f.txtProvider, (customers ? b.customer : b.supplier) + "\r");
  drv.choose(f.comStockUpMan, b.salesman);
  drv.clickCell(f.mshResult, 1, L::kGoods);
  if (k.lookup)
    e.desk().onModal(k.lookup, PickFirstBatch(e), static_cast<int>(b.goods.size()));
  int line = 0;
  for (const data::Row& g : b.goods) {
    // The next line: a receipt's by the walk from the shelf, the others' by 增行.
    if (++line > 1 && k.lookup) drv.clickButton(f.Toolbar1, "Add");
    drv.retype(f.Text1, g.at(0));
    drv.press(f.Text1, ui::Key::Enter);
    if (k.lookup) {
      drv.type(f.Text1, std::string(k.quantity) + "\r");
      // A return's price is typed (its cost); a sale keeps the level price filled in.
      if (k.listMode != app::listmode::kSale) drv.retype(f.Text1, g.at(1));
      continue;
    }
    // A receipt types batch, expiry, quantity and price, then walks on
    // through amount, warehouse and shelf to the next line.
    drv.type(f.Text1, "B" + std::to_string(line) + "\r");
    drv.type(f.Text1, "2028-06-30\r");
    drv.type(f.Text1, std::string(k.quantity) + "\r");
    drv.retype(f.Text1, g.at(1));
    drv.press(f.Text1, ui::Key::Enter);
    drv.press(f.Text1, ui::Key::Enter);  // amount
    drv.choose(f.Combo1, "主仓库");      // warehouse
    drv.press(f.Combo1, ui::Key::Enter);
    drv.type(f.Text1, "A-01\r");  // shelf
  }
  // The empty line the receipt's last Enter opened.
  if (f.mshResult.rows() > static_cast<int>(b.goods.size()) + 1) drv.clickButton(f.Toolbar1, "Del");
  if (k.asksToPrint) e.desk().expectMsgBox("当期入库单据已成功保存，是否打印[Y/N]", "提示", 0, ui::vbNo);
  return f;
}

std::vector<Op> DocumentSaves() {
  std::vector<Op> ops;
  auto books = std::make_shared<Books>();
  auto undo = std::make_shared<Undo>();
  static std::vector<std::string> names;
  names.reserve(8);
  for (const Kind& k : kKinds) {
    names.push_back(std::string("save_window_20_lines_") + k.prefix);
    Op op{names.back().c_str(),
          [books](Env& e) {
            StartUpSettings(e);
            if (books->goods.empty()) *books = ReadBooks(e);
          },
          [k](Env& e) { e.drv().clickButton(e.ctx().forms().instance<frmStoreUpList>(k.window).Toolbar1, "Save"); },
          true};
    op.before = [k, books, undo](Env& e) {
      undo->listen(e);
      auto& f = TypeDocument(e, k, *books);
      if (f.mshResult.rows() != static_cast<int>(books->goods.size()) + 1) {
        std::fprintf(stderr, "%s: typed %d lines (%s)\n", k.prefix, f.mshResult.rows() - 1, undo->failures().c_str());
        std::exit(4);
      }
      undo->mark(e);
    };
    op.after = [k, books, undo](Env& e) {
      undo->take(e, k.prefix, static_cast<int>(books->goods.size()));
      e.desk().onFailure = [](const std::string&) {};
      e.ctx().forms().unload(k.window);
    };
    op.ownTransaction = true;
    op.commits = true;
    ops.push_back(std::move(op));
  }
  return ops;
}

// The gift document of a customer, handed over as the sales window's 统计
// button does, two gift lines picked from stock: the save books them out,
// carries the balance and marks the customer's untallied sales. The biggest
// customer (tallied monthly) by default; `customer` picks another.
Op GiftSave(const char* name, std::function<std::string(Env&)> customer = nullptr) {
  auto books = std::make_shared<Books>();
  auto undo = std::make_shared<Undo>();
  Op op{name,
        [books, customer](Env& e) {
          StartUpSettings(e);
          if (books->goods.empty()) *books = ReadBooks(e);
          if (customer) books->customer = customer(e);
        },
        [](Env& e) {
          e.desk().expectMsgBox("赠品单据已成功保存!", "提示", ui::vbInformation);
          e.drv().clickButton(e.ctx().forms().instance<frmZpListAdd>("frmZpListAdd").Toolbar1, "Save");
        },
        true};
  op.before = [books, undo](Env& e) {
    auto& c = e.ctx();
    auto& drv = e.drv();
    undo->listen(e);
    // The sales window's customer search hands the tally over.
    c.forms().unload("frmStoreUpListOut");
    c.ListMode = app::listmode::kSale;
    auto& sale = c.forms().instance<frmStoreUpList>("frmStoreUpListOut");
    sale.show(ui::Modeless);
    drv.type(sale.txtProvider, books->customer + "\r");
    c.TallyTerms = e.db().scalar("select ifnull(reserve4,'') from customer where providernumber=?", {books->customer});
    app::RestartDocumentWindow(c, "frmZpListAdd");
    c.StoreScanFrom = app::storescan::kGift;
    auto& z = c.forms().instance<frmZpListAdd>("frmZpListAdd");
    z.show(ui::Modeless);
    // The whole tally taken up but what is below a hundred.
    const double held = std::atof(z.Text2.text().c_str()) + std::atof(z.Text3.text().c_str());
    drv.retype(z.txtJzJe, std::to_string(held > 100 ? static_cast<long long>(held / 100) * 100 : 0));
    e.desk().onModal("frmFrugStoreWindow", PickFirstBatch(e), 2);
    for (int line = 1; line <= 2; ++line) {
      if (line > 1) drv.clickButton(z.Toolbar1, "Add");
      drv.clickCell(z.mshResult, line, frmZpListAdd::kGoods);
      drv.type(z.Text1, books->goods[line].at(0) + "\r");
      drv.type(z.Text1, "1\r");
    }
    undo->mark(e, books->customer);
  };
  op.after = [undo](Env& e) {
    undo->take(e, "gift", 2);
    auto& c = e.ctx();
    c.StoreScanFrom = app::storescan::kDocument;
    e.desk().onFailure = [](const std::string&) {};
    c.forms().instance<frmZpListAdd>("frmZpListAdd").ModifyFlag = 0;
    c.forms().unload("frmZpListAdd");
    c.forms().unload("frmStoreUpListOut");
  };
  op.ownTransaction = true;
  op.commits = true;
  return op;
}

// The month-end carry-over with its commit: the books move on to the next
// period, so once, on a fresh copy.
Op CarryOverCommitted() {
  Op op{"month_end_carry_over_committed", nullptr, [](Env& e) {
          periods::CarryOver(e.db(), e.lastPeriod,
                             e.lastDay.substr(0, 4) + e.lastDay.substr(5, 2) + e.lastDay.substr(8, 2));
        },
        true};
  op.ownTransaction = true;
  op.commits = true;
  op.once = true;
  return op;
}

// The program's start-up to its login window on a real X server: the real
// binary (QZR_BENCH_QZR) on the display of DISPLAY, its data folder holding
// the books (QZR_BENCH_APP). Timed from the start of the process until the
// X server maps its first window, the login (the main window shows only
// after it). The bare twin opens the books and reads the company row, as
// the start-up does before the login.
class StartUp {
 public:
  void start(Env&) {
    const char* program = std::getenv("QZR_BENCH_QZR");
    const char* folder = std::getenv("QZR_BENCH_APP");
    if (!program || !folder) Fail("QZR_BENCH_QZR and QZR_BENCH_APP must name the program and its data folder");
    if (!screen_) screen_ = std::make_unique<MapWatch>();
    if (!*screen_) Fail("no X display (DISPLAY)");
    std::vector<std::string> env{std::string("QZR_DATA_DIR=") + folder};
    for (char** v = environ; *v; ++v)
      if (std::string_view(*v).substr(0, 13) != "QZR_DATA_DIR=") env.emplace_back(*v);
    std::vector<char*> envp;
    for (auto& s : env) envp.push_back(s.data());
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(program), nullptr};
    screen_->forget();
    if (posix_spawn(&pid_, program, nullptr, nullptr, argv, envp.data()) != 0) Fail("cannot start the program");
    screen_->waitForMap();
  }
  // Ends the program it started, if any.
  void stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = 0;
  }

 private:
  [[noreturn]] static void Fail(const char* why) {
    std::fprintf(stderr, "start_to_login: %s\n", why);
    std::exit(2);
  }
  std::unique_ptr<MapWatch> screen_;
  pid_t pid_ = 0;
};

Op StartToLogin() {
  auto run = std::make_shared<StartUp>();
  Op op{"start_to_login", nullptr, [run](Env& e) { run->start(e); }};
  op.after = [run](Env&) { run->stop(); };
  op.bare = [](Env&) {
    const auto file = std::filesystem::path(std::getenv("QZR_BENCH_APP") ? std::getenv("QZR_BENCH_APP") : ".") /
                      "database" / "qzrdata.db";
    auto db = data::DbConn::open(file);
    benchmark::DoNotOptimize(db->query("select * from Unit"));
  };
  return op;
}

}  // namespace

std::vector<Op> SaveOps() {
  std::vector<Op> ops = DocumentSaves();
  ops.push_back(GiftSave("save_window_gift"));
  // The customer with the most untallied sales lines: every one of them marked.
  ops.push_back(GiftSave("save_window_gift_long_untallied", [](Env& e) {
    return e.db().scalar("select providernumber from DocumentTotals where Untallied > 0 group by providernumber "
                         "order by sum(Untallied) desc limit 1");
  }));
  ops.push_back(CarryOverCommitted());
  ops.push_back(StartToLogin());
  return ops;
}

}  // namespace bench
