// Stock control: the price-adjustment documents (one goods item each, never
// updated) and the scratch table of stock per batch or per goods, rebuilt by
// the stock query and the stock alarms each time they open.
#include "data/schema.h"

namespace data::schema {

std::string_view stock() {
  return R"sql(
create table if not exists PriceAdjust (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  listnumber TEXT COLLATE NOCASE,
  operdate TEXT COLLATE NOCASE,
  operman TEXT COLLATE NOCASE,
  frugnumber TEXT COLLATE NOCASE,
  frugname TEXT COLLATE NOCASE,
  pyjm TEXT COLLATE NOCASE,
  specification TEXT COLLATE NOCASE,
  jx TEXT COLLATE NOCASE,
  factory TEXT COLLATE NOCASE,
  confirmnumber TEXT COLLATE NOCASE,
  frugtype TEXT COLLATE NOCASE,
  frugpercent TEXT COLLATE NOCASE,
  newinprice TEXT COLLATE NOCASE,
  frugunit TEXT COLLATE NOCASE,
  oldtradeprice TEXT COLLATE NOCASE,
  oldretailprice TEXT COLLATE NOCASE,
  newtradeprice TEXT COLLATE NOCASE,
  newretailprice TEXT COLLATE NOCASE,
  TreasurerPeriod TEXT COLLATE NOCASE,
  reserve1 TEXT COLLATE NOCASE
);
create index if not exists priceadjust_listnumber on PriceAdjust (listnumber);
create index if not exists priceadjust_operdate on PriceAdjust (operdate);
create index if not exists priceadjust_treasurerperiod on PriceAdjust (TreasurerPeriod);

create table if not exists StoreTmp (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  FrugNumber TEXT COLLATE NOCASE,
  FrugName TEXT COLLATE NOCASE,
  BatchNumber TEXT COLLATE NOCASE,
  FrugType TEXT COLLATE NOCASE,
  Specification TEXT COLLATE NOCASE,
  Factory TEXT COLLATE NOCASE,
  FrugUnit TEXT COLLATE NOCASE,
  Quantity REAL,
  Price TEXT COLLATE NOCASE,
  TotalPrice TEXT COLLATE NOCASE,
  PyJm TEXT COLLATE NOCASE,
  reserve1 TEXT COLLATE NOCASE
);
create index if not exists storetmp_frugnumber on StoreTmp (FrugNumber);
create index if not exists storetmp_batchnumber on StoreTmp (BatchNumber);
)sql";
}

}  // namespace data::schema
