#include "data/documenttotals.h"

#include <set>
#include <string>

#include "data/db.h"
#include "data/distinct.h"

namespace data {

namespace {

// The columns a document's lines repeat, each a key of its row: a reader
// that filters or groups by them finds the same documents here as in the
// lines, whatever it groups by.
#define QZ_DOC_KEYS                                                                                            \
  "ListNumber, OperDate, StoreUpMan, ProviderName, PayMoney, BalanceMoney, BalanceType, OperMan, TreasurerPeriod, " \
  "MakeBill, ProviderNumber, ProviderPyJm"

// The row of `r` (new or old) among the totals, whose columns are named
// with `t` ("" or an alias and a dot); "is" matches NULLs as a grouping
// does, and the columns' NOCASE matches as it does.
#define QZ_DOC_MATCH(t, r)                                                                                    \
  t "ListNumber = " r ".ListNumber and " t "OperDate is " r ".OperDate and " t "StoreUpMan is " r              \
  ".StoreUpMan and " t "ProviderName is " r ".ProviderName and " t "PayMoney is " r ".PayMoney and " t         \
  "BalanceMoney is " r ".BalanceMoney and " t "BalanceType is " r ".BalanceType and " t "OperMan is " r        \
  ".OperMan and " t "TreasurerPeriod is " r ".TreasurerPeriod and " t "MakeBill is " r ".MakeBill and " t      \
  "ProviderNumber is " r ".ProviderNumber and " t "ProviderPyJm is " r ".ProviderPyJm"
#define QZ_DOC_ROW(r) QZ_DOC_MATCH("", r)

#define QZ_DOC_KEPT(r)                                                                                 \
  "(" r ".ListNumber like 'X%' or " r ".ListNumber like 'R%' or " r ".ListNumber like 'DB%' or " r \
  ".ListNumber like 'ZP%')"

// A new row, with no lines yet, for `r`'s document when it is of a kept kind
// and has none.
#define QZ_DOC_OPEN(r)                                                                                              \
  "insert into DocumentTotals (Kind, " QZ_DOC_KEYS ", Lines, MaxId, Costing) select upper(substr(" r                 \
  ".ListNumber, 1, 2)), " r ".ListNumber, " r ".OperDate, " r ".StoreUpMan, " r ".ProviderName, " r ".PayMoney, " r \
  ".BalanceMoney, " r ".BalanceType, " r ".OperMan, " r ".TreasurerPeriod, " r ".MakeBill, " r ".ProviderNumber, " r \
  ".ProviderPyJm, 0, " r ".id, 0.0 where " QZ_DOC_KEPT(r) " and not exists (select 1 from DocumentTotals where "    \
  QZ_DOC_ROW(r) ");"

// `r`'s document counted again from its lines; gone when it has none left.
#define QZ_DOC_RECOUNT(r)                                                                                        \
  "update DocumentTotals set (Lines, MaxId, Costing) = (select count(*), max(id), sum(val(Costing)) from instore " \
  "where " QZ_DOC_ROW(r) ") where " QZ_DOC_ROW(r) "; delete from DocumentTotals where Lines = 0 and " QZ_DOC_ROW(r) ";"

constexpr const char* kTable = R"sql(
create table DocumentTotals (
  id INTEGER PRIMARY KEY,
  Kind TEXT,
  ListNumber TEXT COLLATE NOCASE,
  OperDate TEXT COLLATE NOCASE,
  StoreUpMan TEXT COLLATE NOCASE,
  ProviderName TEXT COLLATE NOCASE,
  PayMoney TEXT COLLATE NOCASE,
  BalanceMoney TEXT COLLATE NOCASE,
  BalanceType TEXT COLLATE NOCASE,
  OperMan TEXT COLLATE NOCASE,
  TreasurerPeriod TEXT COLLATE NOCASE,
  MakeBill TEXT COLLATE NOCASE,
  ProviderNumber TEXT COLLATE NOCASE,
  ProviderPyJm TEXT COLLATE NOCASE,
  Lines INTEGER,
  MaxId INTEGER,
  Costing REAL
);
-- A document found by its number (the triggers), and the sales documents in
-- the order of the all-history totals' groups, read from the index alone.
create index documenttotals_listnumber_treasurerperiod_paymoney_balancemoney_costing
  on DocumentTotals (ListNumber, TreasurerPeriod, PayMoney, BalanceMoney, Costing);
-- A kind's documents of a date range: the revision lists.
create index documenttotals_kind_operdate on DocumentTotals (Kind, OperDate);
-- The sales of a year in the order of the salesman report's groups, read
-- from the index alone (the period last, which the year is taken from).
create index documenttotals_periodyear_listnumber_storeupman_paymoney_balancemoney_costing_treasurerperiod
  on DocumentTotals (substr(TreasurerPeriod, 1, 4), ListNumber, StoreUpMan, PayMoney, BalanceMoney, Costing,
                     TreasurerPeriod);
)sql";

// Filled from the ledger one period at a time (a document's lines share it),
// so that no grouping sorts more than a month of lines.
#define QZ_DOC_FILL(period)                                                                                     \
  "insert into DocumentTotals (Kind, " QZ_DOC_KEYS ", Lines, MaxId, Costing) "                                  \
  "select upper(substr(ListNumber, 1, 2)), " QZ_DOC_KEYS ", count(*), max(id), sum(val(Costing)) from instore " \
  "where TreasurerPeriod " period " and " QZ_DOC_KEPT("instore") " group by " QZ_DOC_KEYS
constexpr const char* kFillPeriod = QZ_DOC_FILL("= ?");
constexpr const char* kFillNoPeriod = QZ_DOC_FILL("is null");
#undef QZ_DOC_FILL

// A line written adds to its document, with its cost in the order written.
constexpr const char* kAddLine =
    "update DocumentTotals as t set Lines = t.Lines + 1, MaxId = max(t.MaxId, n.id), Costing = t.Costing + "
    "val(n.Costing) from instore as n where n.id = ? and " QZ_DOC_MATCH("t.", "n");
constexpr const char* kFirstLine =
    "insert into DocumentTotals (Kind, " QZ_DOC_KEYS ", Lines, MaxId, Costing) select upper(substr(ListNumber, 1, 2)), "
    QZ_DOC_KEYS ", 1, id, 0.0 + val(Costing) from instore where id = ?";

// A line deleted or changed has its document (before and after the change)
// counted again from the lines. (Lines written are added by their writers:
// a trigger on every insert would keep a statement journal of each line's
// pages.)
constexpr const char* kTriggers =
    "create trigger instore_documenttotals_delete after delete on instore when " QZ_DOC_KEPT("old") " begin "
    QZ_DOC_RECOUNT("old") " end;"
    "create trigger instore_documenttotals_update after update of " QZ_DOC_KEYS ", Costing on instore when "
    QZ_DOC_KEPT("old") " or " QZ_DOC_KEPT("new") " begin " QZ_DOC_RECOUNT("old") QZ_DOC_OPEN("new")
    QZ_DOC_RECOUNT("new") " end;";

constexpr const char* kDropTriggers =
    "drop trigger if exists instore_documenttotals_delete; drop trigger if exists instore_documenttotals_update;";

constexpr const char* kAnyKeptLine = "select 1 from instore where " QZ_DOC_KEPT("instore") " limit 1";

#undef QZ_DOC_RECOUNT
#undef QZ_DOC_OPEN
#undef QZ_DOC_KEPT
#undef QZ_DOC_ROW
#undef QZ_DOC_MATCH
#undef QZ_DOC_KEYS

}  // namespace

bool KeepsDocument(std::string_view listNumber) {
  const auto upper = [&](std::size_t i) {
    const char c = i < listNumber.size() ? listNumber[i] : '\0';
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
  };
  const char first = upper(0), second = upper(1);
  return first == 'X' || first == 'R' || (first == 'D' && second == 'B') || (first == 'Z' && second == 'P');
}

void AddLineToDocumentTotals(DbConn& db, std::int64_t id, std::string_view listNumber) {
  if (!KeepsDocument(listNumber)) return;
  if (db.exec(kAddLine, {static_cast<long long>(id)}) == 0) db.exec(kFirstLine, {static_cast<long long>(id)});
}

void EmptyLedgerAndTotals(DbConn& db) {
  db.execSchema(kDropTriggers);
  db.exec("delete from instore");
  db.exec("delete from DocumentTotals");
  db.execSchema(kTriggers);
}

void CreateDocumentTotals(DbConn& db) {
  const int triggers = std::stoi(db.scalar(
      "select count(*) from sqlite_master where type = 'trigger' and name in ('instore_documenttotals_delete', "
      "'instore_documenttotals_update')"));
  // Books whose lines were loaded without their writers (a bulk load) have
  // none: they are filled as an earlier version's books are.
  const bool filled = triggers == 2 && (db.first("select 1 from DocumentTotals limit 1") ||
                                        !db.first(kAnyKeptLine));
  if (filled) return;
  // Made whole or not at all: the table, its rows from the ledger, then the
  // triggers that keep it from here on.
  Transaction tx(db);
  db.execSchema(kDropTriggers);
  db.execSchema("drop table if exists DocumentTotals;");
  db.execSchema(kTable);
  std::set<std::string> periods;
  for (const auto& period : DistinctValues(db, DistinctList::Periods))
    if (periods.insert(period).second) db.exec(kFillPeriod, {period});
  db.exec(kFillNoPeriod);
  db.execSchema(kTriggers);
  tx.commit();
}

}  // namespace data
