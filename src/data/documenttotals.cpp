#include "data/documenttotals.h"

#include <set>
#include <string>
#include <tuple>

#include "data/db.h"
#include "data/distinct.h"
#include "data/schema.h"

// A document's row is the one whose twelve key columns (ListNumber,
// OperDate, StoreUpMan, ProviderName, PayMoney, BalanceMoney, BalanceType,
// OperMan, TreasurerPeriod, MakeBill, ProviderNumber, ProviderPyJm) are those
// its lines repeat: every statement finds it by comparing them as one row
// value with IS, which matches NULLs as a grouping does and compares each
// column with its NOCASE collation as the grouping does. A sales line is
// untallied when no gift document has marked it:
//   substr(ListNumber,1,1)='X' collate nocase and ifnull(reserve2,'')=''
// (data::schema::kUntalliedSales), 1 or 0 in the Untallied counts.

namespace data {

namespace {

// The table and what belongs to it, each as sqlite_master keeps its text, so
// that the open can tell them from those of another version word for word.
struct SchemaObject {
  const char* type;
  const char* name;
  const char* sql;
};

const SchemaObject kTable = {"table", "DocumentTotals", R"sql(CREATE TABLE DocumentTotals (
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
  Costing REAL,
  Untallied INTEGER
))sql"};

const SchemaObject kIndexes[] = {
    // A document found by its number (the writer and the triggers), and the
    // sales documents in the order of the all-history totals' groups, read
    // from the index alone.
    {"index", "documenttotals_listnumber_treasurerperiod_paymoney_balancemoney_costing",
     "CREATE INDEX documenttotals_listnumber_treasurerperiod_paymoney_balancemoney_costing ON DocumentTotals "
     "(ListNumber, TreasurerPeriod, PayMoney, BalanceMoney, Costing)"},
    // A kind's documents of a date range: the revision lists.
    {"index", "documenttotals_kind_operdate", "CREATE INDEX documenttotals_kind_operdate ON DocumentTotals (Kind, OperDate)"},
    // The sales of a year in the order of the salesman report's groups, read
    // from the index alone (the period last, which the year is taken from).
    {"index", "documenttotals_periodyear_listnumber_storeupman_paymoney_balancemoney_costing_treasurerperiod",
     "CREATE INDEX documenttotals_periodyear_listnumber_storeupman_paymoney_balancemoney_costing_treasurerperiod ON "
     "DocumentTotals (substr(TreasurerPeriod, 1, 4), ListNumber, StoreUpMan, PayMoney, BalanceMoney, Costing, "
     "TreasurerPeriod)"},
    // The documents holding untallied sales, one customer's or everyone's, in
    // the order of the tally's groups, read from the index alone.
    {"index", "documenttotals_providernumber_providername_paymoney_listnumber_providerpyjm_untallied",
     "CREATE INDEX documenttotals_providernumber_providername_paymoney_listnumber_providerpyjm_untallied ON "
     "DocumentTotals (ProviderNumber, ProviderName, PayMoney, ListNumber, ProviderPyJm, Untallied) "
     "WHERE Untallied > 0"},
};

// Lines written are added by their writers: a trigger on every insert would
// keep a statement journal of each line's pages. A line deleted, or moved to
// another document by a change of its key columns, leaves its row as it
// came: one line fewer, its cost and tally taken off, the highest id looked
// up again only when the line held it; the row goes with its last line.
// That look-up seeks the number alone (the other columns behind a unary +,
// which keeps their collation), so that the newest of the number's lines
// comes first from its index rather than a walk of a whole period's or
// partner's lines. `also` narrows the update (to a line that moved).
std::string OutOfOldRow(const std::string& also) {
  return R"sql(
  UPDATE DocumentTotals SET Lines = Lines - 1, Costing = Costing - val(old.Costing),
    Untallied = Untallied - (substr(old.ListNumber,1,1)='X' collate nocase and ifnull(old.reserve2,'')=''),
    MaxId = CASE WHEN MaxId = old.id THEN (
      SELECT max(id) FROM instore
      WHERE (ListNumber, +OperDate, +StoreUpMan, +ProviderName, +PayMoney, +BalanceMoney, +BalanceType, +OperMan,
             +TreasurerPeriod, +MakeBill, +ProviderNumber, +ProviderPyJm)
         IS (old.ListNumber, old.OperDate, old.StoreUpMan, old.ProviderName, old.PayMoney, old.BalanceMoney,
             old.BalanceType, old.OperMan, old.TreasurerPeriod, old.MakeBill, old.ProviderNumber, old.ProviderPyJm))
    ELSE MaxId END
  WHERE (ListNumber, OperDate, StoreUpMan, ProviderName, PayMoney, BalanceMoney, BalanceType, OperMan,
         TreasurerPeriod, MakeBill, ProviderNumber, ProviderPyJm)
     IS (old.ListNumber, old.OperDate, old.StoreUpMan, old.ProviderName, old.PayMoney, old.BalanceMoney,
         old.BalanceType, old.OperMan, old.TreasurerPeriod, old.MakeBill, old.ProviderNumber, old.ProviderPyJm))sql" +
         also + R"sql(;
  DELETE FROM DocumentTotals
  WHERE Lines = 0
    AND (ListNumber, OperDate, StoreUpMan, ProviderName, PayMoney, BalanceMoney, BalanceType, OperMan,
         TreasurerPeriod, MakeBill, ProviderNumber, ProviderPyJm)
     IS (old.ListNumber, old.OperDate, old.StoreUpMan, old.ProviderName, old.PayMoney, old.BalanceMoney,
         old.BalanceType, old.OperMan, old.TreasurerPeriod, old.MakeBill, old.ProviderNumber, old.ProviderPyJm);)sql";
}

const std::string kDeleteTrigger = R"sql(CREATE TRIGGER instore_documenttotals_delete AFTER DELETE ON instore
WHEN old.ListNumber like 'X%' or old.ListNumber like 'R%' or old.ListNumber like 'DB%' or old.ListNumber like 'ZP%'
BEGIN)sql" + OutOfOldRow("") + "\nEND";

// A changed line leaves its document's row for another when a key column
// changed (out of the old row as a delete, into the new one as a write, the
// row made for its first line); otherwise, when only its cost or tally mark
// changed, its row takes the difference. Each statement's condition on the
// line alone is tested once before it looks anything up. One trigger with
// the delete's companion name, so that an earlier version, which drops and
// makes its own two, leaves none of these behind.
constexpr const char* kMoved = R"sql(
    AND (old.ListNumber, old.OperDate, old.StoreUpMan, old.ProviderName, old.PayMoney, old.BalanceMoney,
         old.BalanceType, old.OperMan, old.TreasurerPeriod, old.MakeBill, old.ProviderNumber, old.ProviderPyJm)
  IS NOT (new.ListNumber, new.OperDate, new.StoreUpMan, new.ProviderName, new.PayMoney, new.BalanceMoney,
          new.BalanceType, new.OperMan, new.TreasurerPeriod, new.MakeBill, new.ProviderNumber, new.ProviderPyJm))sql";

const std::string kUpdateTrigger = R"sql(CREATE TRIGGER instore_documenttotals_update AFTER UPDATE OF
  ListNumber, OperDate, StoreUpMan, ProviderName, PayMoney, BalanceMoney, BalanceType, OperMan, TreasurerPeriod,
  MakeBill, ProviderNumber, ProviderPyJm, Costing, reserve2 ON instore
WHEN old.ListNumber like 'X%' or old.ListNumber like 'R%' or old.ListNumber like 'DB%' or old.ListNumber like 'ZP%'
  or new.ListNumber like 'X%' or new.ListNumber like 'R%' or new.ListNumber like 'DB%' or new.ListNumber like 'ZP%'
BEGIN)sql" + OutOfOldRow(kMoved) + R"sql(
  INSERT INTO DocumentTotals (Kind, ListNumber, OperDate, StoreUpMan, ProviderName, PayMoney, BalanceMoney,
                              BalanceType, OperMan, TreasurerPeriod, MakeBill, ProviderNumber, ProviderPyJm,
                              Lines, MaxId, Costing, Untallied)
  SELECT upper(substr(new.ListNumber, 1, 2)), new.ListNumber, new.OperDate, new.StoreUpMan, new.ProviderName,
         new.PayMoney, new.BalanceMoney, new.BalanceType, new.OperMan, new.TreasurerPeriod, new.MakeBill,
         new.ProviderNumber, new.ProviderPyJm, 0, new.id, 0.0, 0
  WHERE (new.ListNumber like 'X%' or new.ListNumber like 'R%' or new.ListNumber like 'DB%' or new.ListNumber like 'ZP%'))sql" +
    kMoved + R"sql(
    AND NOT EXISTS (
      SELECT 1 FROM DocumentTotals
      WHERE (ListNumber, OperDate, StoreUpMan, ProviderName, PayMoney, BalanceMoney, BalanceType, OperMan,
             TreasurerPeriod, MakeBill, ProviderNumber, ProviderPyJm)
         IS (new.ListNumber, new.OperDate, new.StoreUpMan, new.ProviderName, new.PayMoney, new.BalanceMoney,
             new.BalanceType, new.OperMan, new.TreasurerPeriod, new.MakeBill, new.ProviderNumber, new.ProviderPyJm));
  UPDATE DocumentTotals SET Lines = Lines + 1, MaxId = max(MaxId, new.id), Costing = Costing + val(new.Costing),
    Untallied = Untallied + (substr(new.ListNumber,1,1)='X' collate nocase and ifnull(new.reserve2,'')='')
  WHERE (ListNumber, OperDate, StoreUpMan, ProviderName, PayMoney, BalanceMoney, BalanceType, OperMan,
         TreasurerPeriod, MakeBill, ProviderNumber, ProviderPyJm)
     IS (new.ListNumber, new.OperDate, new.StoreUpMan, new.ProviderName, new.PayMoney, new.BalanceMoney,
         new.BalanceType, new.OperMan, new.TreasurerPeriod, new.MakeBill, new.ProviderNumber, new.ProviderPyJm))sql" +
    kMoved + R"sql(;
  UPDATE DocumentTotals
  SET Costing = CASE WHEN val(old.Costing) IS val(new.Costing) THEN Costing
                     ELSE Costing - val(old.Costing) + val(new.Costing) END,
    Untallied = Untallied - (substr(old.ListNumber,1,1)='X' collate nocase and ifnull(old.reserve2,'')='')
                          + (substr(new.ListNumber,1,1)='X' collate nocase and ifnull(new.reserve2,'')='')
  WHERE (ListNumber, OperDate, StoreUpMan, ProviderName, PayMoney, BalanceMoney, BalanceType, OperMan,
         TreasurerPeriod, MakeBill, ProviderNumber, ProviderPyJm)
     IS (old.ListNumber, old.OperDate, old.StoreUpMan, old.ProviderName, old.PayMoney, old.BalanceMoney,
         old.BalanceType, old.OperMan, old.TreasurerPeriod, old.MakeBill, old.ProviderNumber, old.ProviderPyJm)
    AND (old.ListNumber, old.OperDate, old.StoreUpMan, old.ProviderName, old.PayMoney, old.BalanceMoney,
         old.BalanceType, old.OperMan, old.TreasurerPeriod, old.MakeBill, old.ProviderNumber, old.ProviderPyJm)
     IS (new.ListNumber, new.OperDate, new.StoreUpMan, new.ProviderName, new.PayMoney, new.BalanceMoney,
         new.BalanceType, new.OperMan, new.TreasurerPeriod, new.MakeBill, new.ProviderNumber, new.ProviderPyJm)
    AND (val(old.Costing) IS NOT val(new.Costing)
         OR (substr(old.ListNumber,1,1)='X' collate nocase and ifnull(old.reserve2,'')='')
            <> (substr(new.ListNumber,1,1)='X' collate nocase and ifnull(new.reserve2,'')=''));
END)sql";

const SchemaObject kTriggers[] = {
    {"trigger", "instore_documenttotals_delete", kDeleteTrigger.c_str()},
    {"trigger", "instore_documenttotals_update", kUpdateTrigger.c_str()},
};

constexpr const char* kDropTriggers =
    "DROP TRIGGER IF EXISTS instore_documenttotals_delete; DROP TRIGGER IF EXISTS instore_documenttotals_update;";

// The rows of the lines whose period passes the test (one period at a time:
// a document's lines share it, so that no grouping sorts more than a month
// of lines).
std::string FillSql(const char* periodTest) {
  return std::string(R"sql(INSERT INTO DocumentTotals (Kind, ListNumber, OperDate, StoreUpMan, ProviderName,
  PayMoney, BalanceMoney, BalanceType, OperMan, TreasurerPeriod, MakeBill, ProviderNumber, ProviderPyJm, Lines,
  MaxId, Costing, Untallied)
SELECT upper(substr(ListNumber, 1, 2)), ListNumber, OperDate, StoreUpMan, ProviderName, PayMoney, BalanceMoney,
  BalanceType, OperMan, TreasurerPeriod, MakeBill, ProviderNumber, ProviderPyJm, count(*), max(id),
  sum(val(Costing)), sum(substr(ListNumber,1,1)='X' collate nocase and ifnull(reserve2,'')='')
FROM instore
WHERE TreasurerPeriod )sql") + periodTest + R"sql(
  AND (ListNumber like 'X%' or ListNumber like 'R%' or ListNumber like 'DB%' or ListNumber like 'ZP%')
GROUP BY ListNumber, OperDate, StoreUpMan, ProviderName, PayMoney, BalanceMoney, BalanceType, OperMan,
  TreasurerPeriod, MakeBill, ProviderNumber, ProviderPyJm)sql";
}

// A line written adds to its document's row, its cost in the order written;
// the first line of a document makes the row.
constexpr const char* kAddLine = R"sql(UPDATE DocumentTotals AS t
SET Lines = t.Lines + 1, MaxId = max(t.MaxId, n.id), Costing = t.Costing + val(n.Costing),
  Untallied = t.Untallied + (substr(n.ListNumber,1,1)='X' collate nocase and ifnull(n.reserve2,'')='')
FROM instore AS n
WHERE n.id = ?
  AND (t.ListNumber, t.OperDate, t.StoreUpMan, t.ProviderName, t.PayMoney, t.BalanceMoney, t.BalanceType,
       t.OperMan, t.TreasurerPeriod, t.MakeBill, t.ProviderNumber, t.ProviderPyJm)
   IS (n.ListNumber, n.OperDate, n.StoreUpMan, n.ProviderName, n.PayMoney, n.BalanceMoney, n.BalanceType,
       n.OperMan, n.TreasurerPeriod, n.MakeBill, n.ProviderNumber, n.ProviderPyJm))sql";
constexpr const char* kFirstLine = R"sql(INSERT INTO DocumentTotals (Kind, ListNumber, OperDate, StoreUpMan,
  ProviderName, PayMoney, BalanceMoney, BalanceType, OperMan, TreasurerPeriod, MakeBill, ProviderNumber,
  ProviderPyJm, Lines, MaxId, Costing, Untallied)
SELECT upper(substr(ListNumber, 1, 2)), ListNumber, OperDate, StoreUpMan, ProviderName, PayMoney, BalanceMoney,
  BalanceType, OperMan, TreasurerPeriod, MakeBill, ProviderNumber, ProviderPyJm, 1, id, 0.0 + val(Costing),
  (substr(ListNumber,1,1)='X' collate nocase and ifnull(reserve2,'')='')
FROM instore WHERE id = ?)sql";

// The newest line of a kept kind, walking back from the end of the table
// (after a carry-over its opening lines come first); NOT INDEXED keeps the
// walk off the number index, which would read every kept line to sort them.
constexpr const char* kNewestKeptLine = R"sql(SELECT id FROM instore NOT INDEXED
WHERE ListNumber like 'X%' or ListNumber like 'R%' or ListNumber like 'DB%' or ListNumber like 'ZP%'
ORDER BY id DESC LIMIT 1)sql";

// Whether that line's document row holds it as its highest line, and its
// document's lines and untallied sales as many as they are (a row an earlier
// version's writer made or added to counts no tally).
constexpr const char* kCountsLine = R"sql(SELECT 1 FROM instore AS n, DocumentTotals AS t
WHERE n.id = ? AND t.MaxId = n.id
  AND (t.ListNumber, t.OperDate, t.StoreUpMan, t.ProviderName, t.PayMoney, t.BalanceMoney, t.BalanceType,
       t.OperMan, t.TreasurerPeriod, t.MakeBill, t.ProviderNumber, t.ProviderPyJm)
   IS (n.ListNumber, n.OperDate, n.StoreUpMan, n.ProviderName, n.PayMoney, n.BalanceMoney, n.BalanceType,
       n.OperMan, n.TreasurerPeriod, n.MakeBill, n.ProviderNumber, n.ProviderPyJm)
  AND (t.Lines, t.Untallied) IS (
    SELECT count(*), sum(substr(ListNumber,1,1)='X' collate nocase and ifnull(reserve2,'')='') FROM instore
    WHERE (ListNumber, +OperDate, +StoreUpMan, +ProviderName, +PayMoney, +BalanceMoney, +BalanceType, +OperMan,
           +TreasurerPeriod, +MakeBill, +ProviderNumber, +ProviderPyJm)
       IS (n.ListNumber, n.OperDate, n.StoreUpMan, n.ProviderName, n.PayMoney, n.BalanceMoney, n.BalanceType,
           n.OperMan, n.TreasurerPeriod, n.MakeBill, n.ProviderNumber, n.ProviderPyJm)))sql";

void CreateTriggers(DbConn& db) {
  for (const SchemaObject& t : kTriggers) db.execSchema(t.sql);
}

using Objects = std::set<std::tuple<std::string, std::string, std::string>>;

// The table, its indexes and triggers as the database holds them, and as
// this version makes them.
Objects Held(DbConn& db) {
  Objects held;
  for (const auto& r : db.query(
           "select type, name, sql from sqlite_master where tbl_name = 'DocumentTotals' collate nocase or "
           "(type = 'trigger' and name like 'instore\\_documenttotals\\_%' escape '\\')"))
    held.emplace(r.at(0), r.at(1), r.at(2));
  return held;
}

Objects Made() {
  Objects made{{kTable.type, kTable.name, kTable.sql}};
  for (const SchemaObject& i : kIndexes) made.emplace(i.type, i.name, i.sql);
  for (const SchemaObject& t : kTriggers) made.emplace(t.type, t.name, t.sql);
  return made;
}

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
  CreateTriggers(db);
}

int MarkUntalliedSales(DbConn& db, const std::string& customerNumber, const std::string& giftNumber) {
  // Both values bound; the condition is the fixed text of the untallied
  // sales' partial index, word for word, so that the update seeks in it.
  static const std::string mark =
      "update instore set reserve2=? where providernumber=? and " + std::string(schema::kUntalliedSales);
  // A mark that leaves the lines untallied changes no count.
  if (giftNumber.empty()) return db.exec(mark, {giftNumber, customerNumber});
  // The customer's lines are a document's whole (its number is a key column
  // of its row), so that every row of the customer's untallied sales has
  // none left: set at once, one row per document, with the trigger that
  // would take each line off its row one at a time left out meanwhile.
  Transaction tx(db);
  db.execSchema("DROP TRIGGER IF EXISTS instore_documenttotals_update;");
  const int marked = db.exec(mark, {giftNumber, customerNumber});
  db.exec("UPDATE DocumentTotals SET Untallied = 0 WHERE ProviderNumber = ? AND Untallied > 0", {customerNumber});
  db.execSchema(kUpdateTrigger);
  tx.commit();
  return marked;
}

bool CheckDocumentTotals(DbConn& db) {
  bool current = Held(db) == Made();
  if (current) {
    const auto newest = db.first(kNewestKeptLine);
    current = newest ? db.first(kCountsLine, {std::stoll(newest->at(0))}).has_value()
                     : !db.first("select 1 from DocumentTotals limit 1");
  }
  if (current) return false;
  RebuildDocumentTotals(db);
  return true;
}

void RebuildDocumentTotals(DbConn& db) {
  // Made whole or not at all: the table, its rows from the ledger, then the
  // triggers that keep it from here on. Every trigger of the family goes,
  // this version's and any other's, as the open's comparison counts them.
  Transaction tx(db);
  for (const auto& [type, name, sql] : Held(db)) {
    if (type != "trigger") continue;
    std::string quoted = "\"";
    for (char c : name) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    db.execSchema("DROP TRIGGER IF EXISTS " + quoted + "\";");
  }
  db.execSchema("DROP TABLE IF EXISTS DocumentTotals;");
  db.execSchema(kTable.sql);
  std::set<std::string> periods;
  for (const auto& period : DistinctValues(db, DistinctList::Periods))
    if (periods.insert(period).second) db.exec(FillSql("= ?"), {period});
  db.exec(FillSql("IS NULL"));
  for (const SchemaObject& i : kIndexes) db.execSchema(i.sql);
  CreateTriggers(db);
  tx.commit();
}

}  // namespace data
