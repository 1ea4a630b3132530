// Stock control: the scratch table of stock per batch or per goods, rebuilt
// by the stock query and the stock alarms each time they open.
#include "data/schema.h"

namespace data::schema {

std::string_view stock() {
  return R"sql(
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
