// The documents' totals through the whole program: every save typed through
// its window, as the table of saves lists them (each kind of stock document
// new, modified and voided, the gift document, the loss, the opening stock,
// the carry-over, the start of the initialisation, and the saves that write
// no ledger line), leaves them equal to the ledger's lines grouped by
// document; and the program starts on books whose totals were damaged.
#include <gtest/gtest.h>

#include <cctype>
#include <set>

#include "robust/saves.h"
#include "support/totals_check.h"

namespace robust {

void PrintTo(const SaveCase& c, std::ostream* os);  // save_fault_test.cpp

namespace {

// The saves that write, change or empty ledger lines of a kept kind.
const std::set<std::string> kLedgerSaves = {
    "purchase receipt new", "purchase receipt modify", "purchase receipt void", "purchase return new",
    "purchase return modify", "purchase return void", "sale new", "sale modify", "sale void", "sales return new",
    "sales return modify", "sales return void", "transfer new", "transfer modify", "transfer void", "gift new",
    "initialisation start"};

class TotalsAfterSaves : public ::testing::TestWithParam<SaveCase> {};

TEST_P(TotalsAfterSaves, TheTotalsAreTheLedgerGroupedByDocumentAfterTheSave) {
  const SaveCase& c = GetParam();
  Program p;
  c.seed.run(p.db());
  // A sale of an earlier month and another customer beside the case's own rows.
  LedgerRow("XS200911300001", "2009年11月")
      .goods("ZZ1", "旧药")
      .moves("-1", "-5")
      .partner("999", "旧客户")
      .set("OperDate", "2009-11-30")
      .set("PayMoney", "-5")
      .set("Costing", "2.5")
      .write(p.db());
  ASSERT_EQ(testsupport::TotalsAgainstLines(p.db()), "");
  const auto ledger = [&p] {
    const auto r = p.db().first("select count(*), max(id), total(val(Quantity)) from instore");
    return r->at(0) + " " + r->at(1) + " " + r->at(2);
  };
  const std::string before = ledger();
  TheSaveMark() = {};
  ui::Form& form = OpenWindow(p, c.window);
  if (c.act)
    c.act(p, form);
  else
    RunSave(p, form, c.script);
  for (const auto& f : p.failures) ADD_FAILURE() << f;
  EXPECT_EQ(testsupport::TotalsAgainstLines(p.db()), "");
  if (kLedgerSaves.count(SaveName(c))) EXPECT_NE(ledger(), before) << "the save wrote no ledger line";
}

std::string testName(const ::testing::TestParamInfo<SaveCase>& info) { return SaveTestName(info.param); }

INSTANTIATE_TEST_SUITE_P(, TotalsAfterSaves, ::testing::ValuesIn(AllSaves()), testName);

// The table dropped with its triggers left on instore made every statement
// deleting a line fail, the open's own check among them, so that no start
// got past it.
TEST(TotalsAtStart, TheProgramStartsOnBooksWhoseTotalsTableIsGoneWithItsTriggersLeft) {
  Program p;
  for (const char* list : {"XS200912010001", "XS200912010001", "RK200912010001"})
    LedgerRow(list, "2009年12月").goods("001", "阿莫西林").moves("1", "8").set("PayMoney", "-8").write(p.db());
  p.db().execSchema("drop table DocumentTotals");
  EXPECT_TRUE(StartUp(p, p.dir.path()));
  EXPECT_TRUE(p.ctx.forms().isLoaded("frmQuenzar"));
  EXPECT_EQ(testsupport::TotalsAgainstLines(p.db()), "");
  EXPECT_EQ(p.db().scalar("select count(*) from DocumentTotals"), "2");
  EXPECT_EQ(p.desk.busy, 0);
  for (const auto& f : p.failures) ADD_FAILURE() << f;
}

}  // namespace
}  // namespace robust
