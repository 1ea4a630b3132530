// The stock ledger: one row per line of every stock document. Amounts and
// quantities are text as written (sums cast them); the log viewer matches the
// column names with their letter case.
#include "data/schema.h"

#include <string>

namespace data::schema {

namespace {

// The sales no gift document has counted, one customer's or everyone's: a
// document's lines come together, in the order its amount is grouped, with
// the tally mark in the index.
std::string UntalliedSalesIndex() {
  // The tally condition is spliced into the statement as SQL text, so kUntalliedSales must be a
  // valid expression over instore's own columns. The index is partial: SQLite uses it only for a
  // query whose WHERE implies that condition. Because "if not exists" goes by the index name
  // alone, a changed condition takes effect only under a new name or after a drop. The trailing
  // ";" lets the statement follow the raw text directly.
  return "create index if not exists instore_providernumber_providername_paymoney_listnumber_providerpyjm_reserve2 "
         "on instore (ProviderNumber, ProviderName, PayMoney, ListNumber, ProviderPyJm, reserve2) where " +
         std::string(kUntalliedSales) + ";";
}

}  // namespace

// The schema text is built once, on the first call, into a function-local static. C++ makes that
// first build thread-safe, and it gives the returned string_view storage that lives until the
// program ends.
std::string_view ledger() {
  // Read top to bottom, the table is created before any index on it, and each drop comes before
  // the create that takes over its work. Every column is TEXT with NOCASE, so bare comparisons of
  // amounts are text comparisons ("10" sorts before "9"). NOCASE folds only ASCII letters. The
  // partial indexes serve only queries whose WHERE implies "is not null". SQLite matches the
  // substr(ListNumber, 1, 2) index only when a query writes that same expression.
  static const std::string ddl = std::string(R"sql(
create table if not exists instore (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  ListNumber TEXT COLLATE NOCASE,
  FrugNumber TEXT COLLATE NOCASE,
  PyJm TEXT COLLATE NOCASE,
  FrugName TEXT COLLATE NOCASE,
  Specification TEXT COLLATE NOCASE,
  Factory TEXT COLLATE NOCASE,
  FrugUnit TEXT COLLATE NOCASE,
  BatchNumber TEXT COLLATE NOCASE,
  InDate TEXT COLLATE NOCASE,
  Quantity TEXT COLLATE NOCASE,
  Price TEXT COLLATE NOCASE,
  TotalPrice TEXT COLLATE NOCASE,
  BarCode TEXT COLLATE NOCASE,
  CommonName TEXT COLLATE NOCASE,
  OperDate TEXT COLLATE NOCASE,
  BalanceType TEXT COLLATE NOCASE,
  PayMoney TEXT COLLATE NOCASE,
  BalanceMoney TEXT COLLATE NOCASE,
  OperMan TEXT COLLATE NOCASE,
  StoreUpMan TEXT COLLATE NOCASE,
  ProviderName TEXT COLLATE NOCASE,
  ProviderNumber TEXT COLLATE NOCASE,
  ProviderPyJm TEXT COLLATE NOCASE,
  TreasurerPeriod TEXT COLLATE NOCASE,
  FrugType TEXT COLLATE NOCASE,
  Costing TEXT COLLATE NOCASE,
  Jx TEXT COLLATE NOCASE,
  BigClass TEXT COLLATE NOCASE,
  MedicalInsurance TEXT COLLATE NOCASE,
  Prescription TEXT COLLATE NOCASE,
  MakeBill TEXT COLLATE NOCASE,
  PriceSelect TEXT COLLATE NOCASE,
  ConfirmNumber TEXT COLLATE NOCASE,
  StockName TEXT COLLATE NOCASE,
  StockCard TEXT COLLATE NOCASE,
  reserve1 TEXT COLLATE NOCASE,
  AddDesReason TEXT COLLATE NOCASE,
  reserve2 TEXT COLLATE NOCASE,
  QualityCondition TEXT COLLATE NOCASE,
  CheckResult TEXT COLLATE NOCASE,
  CheckDate TEXT COLLATE NOCASE,
  CheckMan TEXT COLLATE NOCASE,
  PieceNumber TEXT COLLATE NOCASE
);
create index if not exists instore_listnumber on instore (ListNumber);
create index if not exists instore_frugnumber on instore (FrugNumber);
create index if not exists instore_pyjm on instore (PyJm);
create index if not exists instore_frugname on instore (FrugName);
create index if not exists instore_batchnumber on instore (BatchNumber);
create index if not exists instore_barcode on instore (BarCode);
create index if not exists instore_operdate on instore (OperDate);
create index if not exists instore_providername on instore (ProviderName);
create index if not exists instore_providernumber on instore (ProviderNumber);
create index if not exists instore_treasurerperiod on instore (TreasurerPeriod);
create index if not exists instore_reserve2 on instore (reserve2);
-- A goods' documents of one kind by number, with their partner: the newest
-- receipt, the price reference of all partners or of one.
create index if not exists instore_frugnumber_listnumber_providernumber
  on instore (FrugNumber, ListNumber, ProviderNumber);
-- A partner's rows by date: the customer's totals of a year or month, read
-- from the index alone.
drop index if exists instore_providername_operdate;
create index if not exists instore_providername_operdate_listnumber_totalprice
  on instore (ProviderName, OperDate, ListNumber, TotalPrice);
-- Replaced by the untallied-sales index (below).
drop index if exists instore_providernumber_reserve2;
-- A batch's rows of one period: goods first, so a batch's rows of every
-- period sit together and one look-up finds them.
create index if not exists instore_frugnumber_batchnumber_treasurerperiod
  on instore (FrugNumber, BatchNumber, TreasurerPeriod);
-- A period's rows whose barcode or goods number begins with a key: the key
-- searches of the stock windows and look-ups seek them within the period.
-- Only rows with a value, so that a read of the whole period keeps to the
-- period index and its row order.
create index if not exists instore_treasurerperiod_barcode on instore (TreasurerPeriod, BarCode)
  where BarCode is not null;
create index if not exists instore_treasurerperiod_frugnumber on instore (TreasurerPeriod, FrugNumber)
  where FrugNumber is not null;
-- Totals of a kind of document per period (the purchases of every year):
-- each document's lines come together from the index, in the order of their
-- grouping, so nothing is sorted.
create index if not exists instore_listnumber_treasurerperiod_paymoney_balancemoney_costing_totalprice
  on instore (ListNumber, TreasurerPeriod, PayMoney, BalanceMoney, Costing, TotalPrice);
-- The salesmen's year is read from the documents' totals.
drop index if exists instore_periodyear_listnumber_storeupman_paymoney_balancemoney_costing;
-- The lines of one kind of document (the two letters of its number) in a
-- date range: the acceptance and re-check registers find their ids here.
create index if not exists instore_prefix_operdate on instore (substr(ListNumber, 1, 2), OperDate);
)sql") + UntalliedSalesIndex();
  // The view points into the static string. A caller may keep it for the life of the program.
  return ddl;
}

}  // namespace data::schema
