// Master tables: partners, goods, salesmen, staff, the three goods code lists
// and the warehouses. Numbers, prices and limits are kept as the text typed.
#include "data/schema.h"

namespace data::schema {

// Returns a view of a string literal, which has static storage, so the view never dangles.
std::string_view masterdata() {
  // Provider and Customer share the layout for number, pinyin, name and contact, and Customer adds
  // the price and bill choices and reserves. FrugType, FrugJx and FrugComputation have identical
  // columns, so one editor can serve all three by table name. Seller, Service, the three code
  // lists and StockName have no index beyond id, so their look-ups scan. Numbers, prices and
  // limits stored as NOCASE text compare as text: "100" is less than "20" unless a query casts
  // them. SQLite column names ignore letter case, so the mixed-case Seller names differ from
  // Service only in how they are read back.
  return R"sql(
create table if not exists Provider (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  providernumber TEXT COLLATE NOCASE,
  pyjm TEXT COLLATE NOCASE,
  providername TEXT COLLATE NOCASE,
  liaiaddr TEXT COLLATE NOCASE,
  liaiman TEXT COLLATE NOCASE,
  liaitele TEXT COLLATE NOCASE
);
create index if not exists provider_providernumber on Provider (providernumber);
create index if not exists provider_providername on Provider (providername);
create index if not exists provider_pyjm on Provider (pyjm);

create table if not exists Customer (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  providernumber TEXT COLLATE NOCASE,
  pyjm TEXT COLLATE NOCASE,
  providername TEXT COLLATE NOCASE,
  liaiaddr TEXT COLLATE NOCASE,
  liaiman TEXT COLLATE NOCASE,
  liaitele TEXT COLLATE NOCASE,
  priceselect TEXT COLLATE NOCASE,
  makebill TEXT COLLATE NOCASE,
  reserve1 TEXT COLLATE NOCASE,
  reserve2 TEXT COLLATE NOCASE,
  reserve3 TEXT COLLATE NOCASE,
  reserve4 TEXT COLLATE NOCASE
);
create index if not exists customer_providernumber on Customer (providernumber);
create index if not exists customer_providername on Customer (providername);
create index if not exists customer_pyjm on Customer (pyjm);

create table if not exists Frug (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  frugnumber TEXT COLLATE NOCASE,
  pyjm TEXT COLLATE NOCASE,
  frugname TEXT COLLATE NOCASE,
  frugtype TEXT COLLATE NOCASE,
  jx TEXT COLLATE NOCASE,
  specification TEXT COLLATE NOCASE,
  factory TEXT COLLATE NOCASE,
  confirmnumber TEXT COLLATE NOCASE,
  frugunit TEXT COLLATE NOCASE,
  quantity TEXT COLLATE NOCASE,
  frugpercent TEXT COLLATE NOCASE,
  newinprice TEXT COLLATE NOCASE,
  tradeprice TEXT COLLATE NOCASE,
  retailprice TEXT COLLATE NOCASE,
  lowlimit TEXT COLLATE NOCASE,
  highlimit TEXT COLLATE NOCASE,
  barcode TEXT COLLATE NOCASE,
  commonname TEXT COLLATE NOCASE,
  bigclass TEXT COLLATE NOCASE,
  medicalinsurance TEXT COLLATE NOCASE,
  prescription TEXT COLLATE NOCASE,
  reserve1 TEXT COLLATE NOCASE
);
create index if not exists frug_frugnumber on Frug (frugnumber);
create index if not exists frug_frugname on Frug (frugname);
create index if not exists frug_pyjm on Frug (pyjm);
create index if not exists frug_barcode on Frug (barcode);

-- The log viewer matches these column names with their letter case.
create table if not exists Seller (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  WorkNumber TEXT COLLATE NOCASE,
  Name TEXT COLLATE NOCASE,
  Tele TEXT COLLATE NOCASE,
  WorkLevel TEXT COLLATE NOCASE,
  PyJm TEXT COLLATE NOCASE,
  WorkNote TEXT COLLATE NOCASE
);

create table if not exists Service (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  worknumber TEXT COLLATE NOCASE,
  name TEXT COLLATE NOCASE,
  tele TEXT COLLATE NOCASE,
  worklevel TEXT COLLATE NOCASE,
  office TEXT COLLATE NOCASE,
  worknote TEXT COLLATE NOCASE
);

create table if not exists FrugType (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  typenumber TEXT COLLATE NOCASE,
  pyjm TEXT COLLATE NOCASE,
  typename TEXT COLLATE NOCASE,
  worknote TEXT COLLATE NOCASE
);

create table if not exists FrugJx (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  typenumber TEXT COLLATE NOCASE,
  pyjm TEXT COLLATE NOCASE,
  typename TEXT COLLATE NOCASE,
  worknote TEXT COLLATE NOCASE
);

create table if not exists FrugComputation (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  typenumber TEXT COLLATE NOCASE,
  pyjm TEXT COLLATE NOCASE,
  typename TEXT COLLATE NOCASE,
  worknote TEXT COLLATE NOCASE
);

create table if not exists StockName (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  stockname TEXT COLLATE NOCASE,
  xnote TEXT COLLATE NOCASE
);
)sql";
}

}  // namespace data::schema
