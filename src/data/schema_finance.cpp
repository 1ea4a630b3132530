// Charge items and charge documents. A charge names its item and salesman
// by text; the amount is a number. PayTmp holds one partner's outstanding
// documents for the write-off document. Ksj holds issued receipts, one row
// per line, their figures as text.
#include "data/schema.h"

namespace data::schema {

std::string_view finance() {
  return R"sql(
create table if not exists ChargeType (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  typenumber TEXT COLLATE NOCASE,
  typename TEXT COLLATE NOCASE,
  worknote TEXT COLLATE NOCASE
);
create index if not exists chargetype_typenumber on ChargeType(typenumber);

create table if not exists Charge (
  Id INTEGER PRIMARY KEY AUTOINCREMENT,
  ListNumber TEXT COLLATE NOCASE,
  Comments TEXT COLLATE NOCASE,
  ChargeType TEXT COLLATE NOCASE,
  BusinessMan TEXT COLLATE NOCASE,
  TotalPrice REAL,
  OperDate TEXT COLLATE NOCASE,
  TreasurerPeriod TEXT COLLATE NOCASE,
  OperMan TEXT COLLATE NOCASE
);
create index if not exists charge_listnumber on Charge(ListNumber);
create index if not exists charge_treasurerperiod on Charge(TreasurerPeriod);

create table if not exists PayTmp (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  listnumber TEXT COLLATE NOCASE,
  operdate TEXT COLLATE NOCASE,
  businessman TEXT COLLATE NOCASE,
  kind INTEGER,
  paymoney REAL,
  balancemoney TEXT COLLATE NOCASE,
  leftmoney TEXT COLLATE NOCASE
);
create index if not exists paytmp_listnumber on PayTmp(listnumber);

create table if not exists Ksj (
  Id INTEGER PRIMARY KEY AUTOINCREMENT,
  ListNumber TEXT COLLATE NOCASE,
  Zy TEXT COLLATE NOCASE,
  FrugName TEXT COLLATE NOCASE,
  FrugNumber TEXT COLLATE NOCASE,
  PyJm TEXT COLLATE NOCASE,
  Sl TEXT COLLATE NOCASE,
  Dj TEXT COLLATE NOCASE,
  Je TEXT COLLATE NOCASE,
  OperMan TEXT COLLATE NOCASE,
  OperDate TEXT COLLATE NOCASE,
  ProviderName TEXT COLLATE NOCASE,
  ProviderPyJm TEXT COLLATE NOCASE,
  PrintTitle TEXT COLLATE NOCASE,
  reserve1 TEXT COLLATE NOCASE,
  reserve2 TEXT COLLATE NOCASE,
  reserve3 TEXT COLLATE NOCASE,
  reserve4 TEXT COLLATE NOCASE
);
create index if not exists ksj_listnumber on Ksj(ListNumber);
create index if not exists ksj_operdate on Ksj(OperDate);
)sql";
}

}  // namespace data::schema
