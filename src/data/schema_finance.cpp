// Charge items and charge documents. A charge names its item and salesman
// by text; the amount is a number. PayTmp holds one partner's outstanding
// documents for the write-off document.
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
)sql";
}

}  // namespace data::schema
