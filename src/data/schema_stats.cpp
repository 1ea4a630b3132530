// The statistics windows' tables: the customers' statistics periods and the
// two scratch tables, emptied and refilled by each user inside one
// transaction. Scratch amounts are real numbers so they sum as numbers.
#include "data/schema.h"

namespace data::schema {

std::string_view stats() {
  return R"sql(
create table if not exists CustomerCount (
  Id INTEGER PRIMARY KEY AUTOINCREMENT,
  CustomerNumber TEXT COLLATE NOCASE,
  CustomerName TEXT COLLATE NOCASE,
  Jd TEXT COLLATE NOCASE,
  FjSm TEXT COLLATE NOCASE,
  OperDate TEXT COLLATE NOCASE,
  OperMan TEXT COLLATE NOCASE,
  xNote TEXT COLLATE NOCASE
);
create index if not exists customercount_customername on CustomerCount (CustomerName);

create table if not exists SellerStatsTmp (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  storeupman TEXT COLLATE NOCASE,
  paymoney REAL,
  costing REAL,
  balancemoney REAL,
  pyjm TEXT COLLATE NOCASE,
  providernumber TEXT COLLATE NOCASE,
  listnumber TEXT COLLATE NOCASE,
  businessman TEXT COLLATE NOCASE
);
create index if not exists sellerstatstmp_providernumber on SellerStatsTmp (providernumber);
create index if not exists sellerstatstmp_storeupman on SellerStatsTmp (storeupman);

create table if not exists instoreStatsTmp (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  providernumber TEXT COLLATE NOCASE,
  providername TEXT COLLATE NOCASE,
  paymoney REAL,
  balancemoney REAL,
  newaddmoney REAL,
  listnumber TEXT COLLATE NOCASE
);
)sql";
}

}  // namespace data::schema
