// The plans of the reads that must stay look-ups however long the ledger and
// the log grow: every statement a window runs on instore, DocumentTotals or
// Log is traced and explained. A plan never depends on the row count here (no statistics
// are gathered), so a small ledger shows the plans of a large one.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/mainmenu.h"
#include "app/quickreport.h"
#include "documents/frmStoreUpList.h"
#include "documents/frmStoreUpListModify.h"
#include "documents/tally.h"
#include "data/distinct.h"
#include "data/documenttotals.h"
#include "ledger/batchstock.h"
#include "ledger/numbering.h"
#include "ledger/posting.h"
#include "periods/carryover.h"
#include "quality/frmFrugStockUpCheck.h"
#include "stock/frmFrugStoreList.h"
#include "product/windows.h"
#include "support/app_fixture.h"

namespace {

constexpr const char* kBatchIndex = "instore_frugnumber_batchnumber_treasurerperiod";
constexpr const char* kPeriodIndex = "instore_listnumber_treasurerperiod_paymoney_balancemoney_costing_totalprice";
constexpr const char* kSalesmanIndex =
    "documenttotals_periodyear_listnumber_storeupman_paymoney_balancemoney_costing_treasurerperiod";
constexpr const char* kDocumentsIndex = "documenttotals_listnumber_treasurerperiod_paymoney_balancemoney_costing";
constexpr const char* kUntalliedIndex =
    "instore_providernumber_providername_paymoney_listnumber_providerpyjm_reserve2";
constexpr const char* kUntalliedDocumentsIndex =
    "documenttotals_providernumber_providername_paymoney_listnumber_providerpyjm_untallied";

struct Plan {
  std::string sql;                 // as run, values in place
  std::vector<std::string> lines;  // EXPLAIN QUERY PLAN details
};

int collect(unsigned, void* out, void* stmt, void*) {
  char* sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(stmt));
  if (sql) static_cast<std::vector<std::string>*>(out)->push_back(sql);
  sqlite3_free(sql);
  return 0;
}

bool mentions(std::string text, const char* word) {
  for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text.find(word) != std::string::npos;
}

class PlanTest : public testsupport::AppTest {
 protected:
  PlanTest() {
    product::RegisterWindows(ctx.forms());
    const char* kCur = "2009年12月";
    line("QC200912010001", kCur, "001", "B1", "10", "50", "2009-12-01");
    line("RK200912020001", kCur, "001", "B1", "20", "120", "2009-12-02");
    line("XS200912030001", kCur, "001", "B1", "-5", "-40", "2009-12-03");
    line("RK200912020001", kCur, "002", nullptr, "4", "8", "2009-12-02");
    line("RK200911020001", "2009年11月", "001", "B1", "7", "35", "2009-11-02");
    db().exec("insert into TreasurerPeriod (treasurerperiod, flag) values('200912', 1)");
    db().exec("insert into Log(OperMan, OperTime, OperModu, OperContent) values('管理员', '2009-12-15 10:00:00', "
              "'商品资料', '新增')");
  }

  void line(const char* list, const char* period, const char* goods, const char* batch, const char* quantity,
            const char* amount, const char* day) {
    db().exec(
        "insert into instore (ListNumber, TreasurerPeriod, FrugNumber, FrugName, PyJm, BarCode, BatchNumber, "
        "Quantity, TotalPrice, OperDate, StoreUpMan, ProviderName, ProviderNumber, PayMoney, BalanceMoney, "
        "Costing, MedicalInsurance) values (?,?,?,'阿莫西林','amxl','6901',?,?,?,?,'张三','甲公司','01',?,0,1,'是')",
        {list, period, goods, batch ? data::Param(batch) : data::Param(nullptr), quantity, amount, day, amount});
  }

  // Every statement the action ran, as run.
  std::vector<std::string> statementsOf(const std::function<void()>& action) {
    std::vector<std::string> run;
    sqlite3* h = db().handle();
    sqlite3_trace_v2(h, SQLITE_TRACE_STMT, collect, &run);
    action();
    sqlite3_trace_v2(h, 0, nullptr, nullptr);
    return run;
  }

  // Runs the action and explains every statement it ran on instore or Log.
  std::vector<Plan> plansOf(const std::function<void()>& action) {
    const std::vector<std::string> run = statementsOf(action);
    std::vector<Plan> plans;
    std::set<std::string> seen;
    for (const auto& sql : run) {
      if (sql.rfind("--", 0) == 0 || !seen.insert(sql).second) continue;
      if (!mentions(sql, "instore") && !mentions(sql, "documenttotals") && !mentions(sql, " log")) continue;
      // Schema text (a trigger made again) has no plan.
      if (mentions(sql.substr(0, 7), "create ") || mentions(sql.substr(0, 5), "drop ")) continue;
      Plan p{sql, {}};
      for (const auto& r : db().query("explain query plan " + sql)) p.lines.push_back(r.at(3));
      plans.push_back(std::move(p));
    }
    return plans;
  }

  // No statement walks the whole of instore, DocumentTotals or Log, neither
  // the table nor an index, and each expected index serves at least one
  // statement.
  void expectLookUps(const std::vector<Plan>& plans, const std::vector<std::string>& indexes) {
    ASSERT_FALSE(plans.empty());
    for (const auto& p : plans)
      for (const auto& l : p.lines)
        EXPECT_TRUE(l.rfind("SCAN instore", 0) != 0 && l.rfind("SCAN DocumentTotals", 0) != 0 &&
                    l.rfind("SCAN Log", 0) != 0)
            << l << "\n  in " << p.sql;
    for (const auto& index : indexes) {
      bool used = false;
      for (const auto& p : plans)
        for (const auto& l : p.lines) used = used || l.find("INDEX " + index + " ") != std::string::npos;
      if (used) continue;
      std::string all;
      for (const auto& p : plans)
        for (const auto& l : p.lines) all += "\n  " + l + "   <- " + p.sql.substr(0, 160);
      ADD_FAILURE() << index << " serves no statement:" << all;
    }
  }

  // Work that costs every batch of the period does it from one read.
  void expectNoBatchLookUps(const std::vector<Plan>& plans) {
    for (const auto& p : plans)
      for (const auto& l : p.lines) EXPECT_EQ(l.find(kBatchIndex), std::string::npos) << l << "\n  in " << p.sql;
  }

  void openFromMenu(const char* item) {
    const app::MenuDef* def = app::FindMenuDef(item);
    ASSERT_NE(def, nullptr) << item;
    if (def->cmd.prepare) def->cmd.prepare(ctx);
    ctx.forms().instance(def->cmd.window).show(ui::Modeless);
  }
};

TEST_F(PlanTest, StockWindowsReadThePeriodAndFindEachBatchByGoodsBatchAndPeriod) {
  // The report's classes and the stock listings' costs come from one grouped read of the period.
  for (const char* item : {"mnuFrugInOutStoreReport", "mnuFrugStoreQuery", "mnuFrugStoreListQuery"}) {
    SCOPED_TRACE(item);
    const auto plans = plansOf([&] { openFromMenu(item); });
    expectLookUps(plans, {"instore_treasurerperiod"});
    expectNoBatchLookUps(plans);
  }
  // A search finding a few batches costs them one by one.
  auto& scan = ctx.forms().instance<stock::frmFrugStoreList>("frmFrugStoreList").txtFrugScan;
  expectLookUps(plansOf([&] {
                  drv.retype(scan, "amxl");
                  drv.press(scan, ui::Key::Enter);
                }),
                {kBatchIndex, "instore_treasurerperiod"});
}

TEST_F(PlanTest, CarryOverAndQuickReportReadThePeriodOnce) {
  // The carry-over costs every batch, and the quick report sums every
  // batch's movements, from one read of the period.
  for (const auto& plans : {plansOf([&] { periods::CarryOver(db(), "2009年12月", "20091231"); }),
                            plansOf([&] { app::PeriodMovements(db(), "2009年12月"); })}) {
    expectLookUps(plans, {"instore_treasurerperiod"});
    expectNoBatchLookUps(plans);
  }
}

TEST_F(PlanTest, BatchStockReadsOnlyTheGoodsRows) {
  for (const auto& p : plansOf([&] {
         ledger::BatchStock(db(), "2009年12月", {"001", "阿莫西林", "B1"}, std::nullopt);
         ledger::BatchesInStock(db(), "2009年12月", "001");
         ledger::BatchPurchaseSums(db(), "2009年12月", "001", std::string("B1"));
       }))
    EXPECT_NE(p.lines.front().find("INDEX " + std::string(kBatchIndex) + " (FrugNumber=?"), std::string::npos)
        << p.lines.front() << "\n  in " << p.sql;
}

TEST_F(PlanTest, KeySearchesSeekTheKeyWithinThePeriod) {
  openFromMenu("mnuFrugStoreListQuery");
  auto& scan = ctx.forms().instance<stock::frmFrugStoreList>("frmFrugStoreList").txtFrugScan;
  struct Case {
    const char* key;
    const char* index;
  };
  // A barcode, a goods number (no barcode begins with it), a pinyin code.
  for (const Case& c : {Case{"6901", "instore_treasurerperiod_barcode"},
                        Case{"001", "instore_treasurerperiod_frugnumber"}, Case{"amxl", "instore_treasurerperiod"}}) {
    SCOPED_TRACE(c.key);
    expectLookUps(plansOf([&] {
                    drv.retype(scan, c.key);
                    drv.press(scan, ui::Key::Enter);
                  }),
                  {c.index});
  }
}

TEST_F(PlanTest, NumberingLooksUpTheNewestNumberOfTheKind) {
  // A kind written lately, and one never written (its search over all its numbers).
  expectLookUps(plansOf([&] { ledger::NextListNumber(db(), ledger::InstoreRule("XS"), "2009-12-15"); }), {});
  expectLookUps(plansOf([&] { ledger::NextListNumber(db(), ledger::InstoreRule("ZP"), "2009-12-15"); }),
                {"instore_listnumber"});
}

TEST_F(PlanTest, PeriodAndYearListsJumpFromValueToValue) {
  expectLookUps(plansOf([&] { data::DistinctValues(db(), data::DistinctList::Periods); }),
                {"instore_treasurerperiod"});
  expectLookUps(plansOf([&] { data::DistinctValues(db(), data::DistinctList::Years); }),
                {"instore_operdate"});
}

TEST_F(PlanTest, SalesStatisticsReadTheirDaysOrTheirPeriod) {
  // A date range, a month and a year.
  expectLookUps(plansOf([&] { openFromMenu("mnuSellManSellAcount"); }), {"instore_operdate"});
  ctx.forms().unload("frmSellStats");
  expectLookUps(plansOf([&] { openFromMenu("mnuOperManSellMonthReport"); }), {"instore_treasurerperiod"});
  ctx.forms().unload("frmSellStats");
  expectLookUps(plansOf([&] { openFromMenu("mnuOperManSellYearReport"); }),
                {kSalesmanIndex, "instore_operdate"});
  ctx.forms().unload("frmSellStats");
  expectLookUps(plansOf([&] { openFromMenu("mnuCustomerSellYearReport"); }),
                {"instore_treasurerperiod", "instore_operdate"});
}

TEST_F(PlanTest, AllHistoryTotalsReadTheirKindFromAnIndexInTheOrderOfTheirGroups) {
  struct Case {
    const char* item;
    const char* window;
    const char* index;
    bool grouped;  // the index gives the documents in the order of their groups: no sort of them
  };
  for (const Case& c : {Case{"mnuFrugSellStats", "frmSell", kDocumentsIndex, true},
                        Case{"mnuOperManSellYearReport", "frmSellStats", kSalesmanIndex, true},
                        Case{"mnuFrugProcureStats", "frmFrugPurchaseStats", kPeriodIndex, false}}) {
    SCOPED_TRACE(c.item);
    const auto plans = plansOf([&] { openFromMenu(c.item); });
    ctx.forms().unload(c.window);
    expectLookUps(plans, {c.index});
    bool read = false;
    for (const auto& p : plans) {
      if (!mentions(p.sql, "group by")) continue;
      read = true;
      bool ranged = false;
      for (const auto& l : p.lines) {
        ranged = ranged || (l.find(std::string("INDEX ") + c.index + " (") != std::string::npos &&
                            l.find("ListNumber>? AND ListNumber<?)") != std::string::npos);
        // The documents come in order; only their few groups may be sorted.
        if (c.grouped && l.find("TEMP B-TREE") != std::string::npos)
          EXPECT_NE(p.lines.front().find("CO-ROUTINE"), std::string::npos) << l << "\n  in " << p.sql;
      }
      EXPECT_TRUE(ranged) << p.lines.front() << "\n  in " << p.sql;
    }
    EXPECT_TRUE(read);
  }
}

TEST_F(PlanTest, ListWindowsReadTheirKindAndDatesFromAnIndexRange) {
  // The documents of a kind and dates: the revision list and the sales document query.
  auto query = [&](ui::Form& f) {
    drv.pickDate(*dynamic_cast<ui::DatePicker*>(f.control("dtpStart")), "2009-01-01");
    drv.click(*f.control("Command1"));
  };
  ctx.ListMode = 6;
  auto& revision = ctx.forms().instance("frmStoreUpListModify");
  revision.show(ui::Modeless);
  expectLookUps(plansOf([&] { query(revision); }), {"documenttotals_kind_operdate"});
  auto& kp = ctx.forms().instance("frmKpScan");
  kp.show(ui::Modeless);
  expectLookUps(plansOf([&] { query(kp); }), {"documenttotals_kind_operdate"});
  // The lines of the gift and loss documents: their kind's dates.
  for (const char* item : {"mnuPresentList", "mnuFrugLossListQuery"}) {
    SCOPED_TRACE(item);
    openFromMenu(item);
    const app::MenuDef* def = app::FindMenuDef(item);
    expectLookUps(plansOf([&] { query(ctx.forms().instance(def->cmd.window)); }), {"instore_prefix_operdate"});
  }
  // The opening stock: its period list by jumps, its rows by the period.
  expectLookUps(plansOf([&] { openFromMenu("mnuFrugInitStore"); }), {"instore_treasurerperiod"});
}

// The void of a sale from its revision list: its checks (the write-offs
// that settled it among them), its lines and the documents' totals by index.
TEST_F(PlanTest, AVoidFindsItsDocumentItsWriteOffsAndItsTotalsByIndexes) {
  db().exec("update instore set OperMan='管理员' where ListNumber='XS200912030001'");
  data::RebuildDocumentTotals(db());
  ctx.CurPeriod = "2009年12月";
  ctx.ListMode = 6;
  auto& revision = ctx.forms().instance("frmStoreUpListModify");
  revision.show(ui::Modeless);
  drv.pickDate(*dynamic_cast<ui::DatePicker*>(revision.control("dtpStart")), "2009-01-01");
  drv.click(*revision.control("Command1"));
  drv.clickCell(*dynamic_cast<ui::FlexGrid*>(revision.control("mshResult")), 1, 1);
  desk.expectMsgBox("确实作废单据号为【XS200912030001】的销售单吗[Y/N]?", "提示", ui::vbYesNo, ui::vbYes);
  desk.expectMsgBox("单据作废完成！", "提示", ui::vbInformation);
  const auto run = statementsOf([&] { drv.clickButton(*dynamic_cast<ui::Toolbar*>(revision.control("Toolbar1")), "Remove"); });
  EXPECT_FALSE(db().first("select 1 from instore where ListNumber='XS200912030001'"));
  int explained = 0;
  for (const auto& sql : run) {
    if (!mentions(sql, " pay ") && !mentions(sql, "instore")) continue;
    ++explained;
    for (const auto& r : db().query("explain query plan " + sql))
      EXPECT_NE(r.at(3).rfind("SCAN ", 0), 0u) << r.at(3) << "\n  in " << sql;
  }
  EXPECT_GE(explained, 3);
}

TEST_F(PlanTest, LogViewerReadsOnlyTheDaysAsked) {
  expectLookUps(plansOf([&] { openFromMenu("mnuOperLog"); }), {"log_opertime", "log_opermodu"});
}

TEST_F(PlanTest, DocumentSaveAndLoadReadTheGoodsAndPartnerRowsOfTheirKind) {
  // A receipt's last purchase price: the goods' newest receipt number.
  ledger::DocumentPosting doc;
  doc.prefix = "RK";
  doc.purchaseReceipt = true;
  doc.today = "2009-12-15";
  doc.period = "2009年12月";
  doc.providernumber = "01";
  doc.paymoney = doc.balancemoney = "6";
  doc.lines.push_back({"001", "阿莫西林", "", "", "", "B1", "", "1", "6", "6", "", "", ""});
  expectLookUps(plansOf([&] { ledger::PostDocument(db(), ctx.shared(), doc); }), {"instore_frugnumber_listnumber_providernumber"});

  // A sale opened for modification: the goods' recent sales, the customer's
  // totals of the year and month (from the index alone), and the gift-due
  // test's untallied sales.
  ctx.ListMode = 6;
  ctx.forms().instance<documents::frmStoreUpListModify>("frmStoreUpListModify").pListNumber = "XS200912030001";
  const auto load = plansOf([&] { ctx.forms().instance("frmStoreUpListAdd").show(ui::Modeless); });
  expectLookUps(load, {"instore_frugnumber_listnumber_providernumber", kUntalliedDocumentsIndex});
  int totals = 0;
  for (const auto& p : load) {
    if (!mentions(p.sql, "total(-val(totalprice))")) continue;
    ++totals;
    EXPECT_NE(p.lines.front().find("COVERING INDEX instore_providername_operdate_listnumber_totalprice "),
              std::string::npos)
        << p.lines.front();
  }
  EXPECT_EQ(totals, 2);
}

TEST_F(PlanTest, TheUntalliedSalesAreReadFromTheirDocumentsAndMarkedFromTheirLines) {
  // The tally list reads the index of the documents holding untallied sales
  // alone, whole, one row per document, and no line of the ledger.
  const auto list = plansOf([&] { openFromMenu("mnuPresentTable"); });
  bool read = false;
  for (const auto& p : list)
    for (const auto& l : p.lines) {
      EXPECT_NE(l.rfind("SCAN instore", 0), 0u) << l << "\n  in " << p.sql;
      if (l.rfind("SCAN DocumentTotals", 0) != 0) continue;
      EXPECT_EQ(l, std::string("SCAN DocumentTotals USING COVERING INDEX ") + kUntalliedDocumentsIndex) << p.sql;
      read = true;
    }
  EXPECT_TRUE(read);
  // A customer's tally seeks the customer among those documents; the gift
  // document's mark seeks the customer's untallied lines.
  struct Case {
    std::vector<Plan> plans;
    const char* index;
  };
  for (const Case& c : {Case{plansOf([&] { documents::UntalliedSales(db(), "01"); }), kUntalliedDocumentsIndex},
                        Case{plansOf([&] { data::MarkUntalliedSales(db(), "01", "ZP200912150001"); }), kUntalliedIndex}}) {
    expectLookUps(c.plans, {c.index});
    EXPECT_NE(c.plans.front().lines.front().find("(ProviderNumber=?)"), std::string::npos) << c.plans.front().sql;
  }
}

// Each statement of the documents' totals' triggers, run once per line
// deleted or changed, finds its row (and, for the highest id, the
// document's lines) by an index: old.X and new.X stand for bound values.
TEST_F(PlanTest, TheTotalsTriggersAdjustTheirDocumentByIndexLookUps) {
  const data::Rows triggers =
      db().query("select name, sql from sqlite_master where type='trigger' and name like 'instore_documenttotals%'");
  ASSERT_EQ(triggers.size(), 2u);
  const std::regex value(R"(\b(old|new)\.[A-Za-z0-9_]+)", std::regex::icase);
  for (const auto& t : triggers) {
    SCOPED_TRACE(t.at(0));
    std::string body = t.at(1);
    const std::size_t begin = body.find("\nBEGIN\n"), end = body.rfind("\nEND");
    ASSERT_NE(begin, std::string::npos);
    body = std::regex_replace(body.substr(begin + 7, end - begin - 7), value, "?");
    int statements = 0;
    for (std::size_t at = 0, semi; (semi = body.find(';', at)) != std::string::npos; at = semi + 1) {
      const std::string sql = body.substr(at, semi - at);
      ++statements;
      Plan p{sql, {}};
      // Explained with its values left unbound.
      sqlite3_stmt* st = nullptr;
      ASSERT_EQ(sqlite3_prepare_v2(db().handle(), ("explain query plan " + sql).c_str(), -1, &st, nullptr), SQLITE_OK)
          << sqlite3_errmsg(db().handle()) << "\n  in " << sql;
      while (sqlite3_step(st) == SQLITE_ROW)
        p.lines.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 3)));
      sqlite3_finalize(st);
      expectLookUps({p}, {});
      for (const auto& l : p.lines) {
        if (l.find("DocumentTotals") != std::string::npos)
          EXPECT_NE(l.find("INDEX " + std::string(kDocumentsIndex) + " (ListNumber=?"), std::string::npos)
              << l << "\n  in " << sql;
        // The newest line of the number, the first its index gives from the end.
        if (l.find(" instore ") != std::string::npos)
          EXPECT_NE(l.find("INDEX instore_listnumber (ListNumber=?)"), std::string::npos) << l << "\n  in " << sql;
      }
    }
    EXPECT_GE(statements, 1);
  }
}

TEST_F(PlanTest, RegistersReadTheirLinesWithTheGoodsInOneStatementOfTheirKindAndDays) {
  for (int kind = 0; kind <= 4; ++kind) {
    SCOPED_TRACE(kind);
    ctx.CheckKind = kind;
    auto& w = ctx.forms().instance<quality::frmFrugStockUpCheck>("frmFrugStockUpCheck");
    w.show(ui::Modeless);
    drv.pickDate(w.dtpStart, "2009-12-01");
    drv.pickDate(w.dtpEnd, "2009-12-31");
    const auto run = statementsOf([&] { drv.click(w.Command1); });
    ASSERT_FALSE(run.empty());
    EXPECT_EQ(run.size(), 1u) << run.back();
    expectLookUps(plansOf([&] { drv.click(w.Command1); }), {"instore_prefix_operdate"});
    w.unload();
  }
}

}  // namespace
