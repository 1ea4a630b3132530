// The current accounting period and the data-initialisation state (one row
// each, no key, whole-number flags), the opening receivables and payables,
// and the scratch rows of the month-end carry-over.
#include "data/schema.h"

namespace data::schema {

// Returns a view of a string literal with static storage, valid for the whole run.
std::string_view periods() {
  // TreasurerPeriod and initflag have no key or constraint, and "if not exists" leaves their rows
  // untouched on a rerun. SQLite identifiers ignore letter case, so TreasurerPeriod in InitCash
  // and ConvertTmp matches queries written in any case. Amounts and quantities here are NOCASE
  // text, so a sum must cast them.
  return R"sql(
create table if not exists TreasurerPeriod (
  treasurerperiod TEXT COLLATE NOCASE,
  flag INTEGER
);

create table if not exists initflag (
  flag INTEGER
);

create table if not exists InitCash (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  listnumber TEXT COLLATE NOCASE,
  customernumber TEXT COLLATE NOCASE,
  pyjm TEXT COLLATE NOCASE,
  customername TEXT COLLATE NOCASE,
  totalprice TEXT COLLATE NOCASE,
  businessman TEXT COLLATE NOCASE,
  TreasurerPeriod TEXT COLLATE NOCASE,
  xnote TEXT COLLATE NOCASE
);
create index if not exists initcash_listnumber on InitCash (listnumber);
create index if not exists initcash_customernumber on InitCash (customernumber);
create index if not exists initcash_treasurerperiod on InitCash (TreasurerPeriod);

create table if not exists ConvertTmp (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  listnumber TEXT COLLATE NOCASE,
  frugnumber TEXT COLLATE NOCASE,
  pyjm TEXT COLLATE NOCASE,
  frugname TEXT COLLATE NOCASE,
  batchnumber TEXT COLLATE NOCASE,
  specification TEXT COLLATE NOCASE,
  factory TEXT COLLATE NOCASE,
  frugunit TEXT COLLATE NOCASE,
  frugtype TEXT COLLATE NOCASE,
  jx TEXT COLLATE NOCASE,
  quantity TEXT COLLATE NOCASE,
  TreasurerPeriod TEXT COLLATE NOCASE,
  price TEXT COLLATE NOCASE,
  indate TEXT COLLATE NOCASE,
  totalprice TEXT COLLATE NOCASE,
  bigclass TEXT COLLATE NOCASE,
  medicalinsurance TEXT COLLATE NOCASE,
  prescription TEXT COLLATE NOCASE,
  makebill TEXT COLLATE NOCASE,
  priceselect TEXT COLLATE NOCASE,
  confirmnumber TEXT COLLATE NOCASE,
  barcode TEXT COLLATE NOCASE,
  stockname TEXT COLLATE NOCASE,
  stockcard TEXT COLLATE NOCASE
);
)sql";
}

}  // namespace data::schema
