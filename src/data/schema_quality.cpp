// Quality tables: the goods maintenance records (one row per batch in stock)
// and the first-business approvals of enterprises and goods, kept as typed.
#include "data/schema.h"

namespace data::schema {

// Returns a view of a string literal with static storage, so the view stays valid for the whole
// run.
std::string_view quality() {
  // ProtectFrug.quantity is REAL, unlike the text quantities of the ledger, so it sums and
  // compares as a number without a cast. Only ProtectFrug gets an index, on listnumber.
  // FirstFactory and FirstFrug are found through id alone, and any other look-up scans them.
  // SQLite column names ignore letter case, so Operdate and operdate name the same column to a
  // query. Every other column is NOCASE text, so matches on names, numbers or opinions ignore
  // ASCII letter case only.
  return R"sql(
create table if not exists ProtectFrug (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  listnumber TEXT COLLATE NOCASE,
  frugnumber TEXT COLLATE NOCASE,
  frugname TEXT COLLATE NOCASE,
  batchnumber TEXT COLLATE NOCASE,
  specification TEXT COLLATE NOCASE,
  factory TEXT COLLATE NOCASE,
  frugunit TEXT COLLATE NOCASE,
  indate TEXT COLLATE NOCASE,
  quantity REAL,
  packet TEXT COLLATE NOCASE,
  protectresult TEXT COLLATE NOCASE,
  protectman TEXT COLLATE NOCASE,
  operdate TEXT COLLATE NOCASE
);
create index if not exists protectfrug_listnumber on ProtectFrug (listnumber);

create table if not exists FirstFactory (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  Operdate TEXT COLLATE NOCASE,
  FactoryNumber TEXT COLLATE NOCASE,
  FactoryName TEXT COLLATE NOCASE,
  Address TEXT COLLATE NOCASE,
  PostCode TEXT COLLATE NOCASE,
  LegalMan TEXT COLLATE NOCASE,
  QualityMan TEXT COLLATE NOCASE,
  TeleNumber TEXT COLLATE NOCASE,
  ShopCard TEXT COLLATE NOCASE,
  LicenceNumber TEXT COLLATE NOCASE,
  ManagerArea TEXT COLLATE NOCASE,
  ManageMode TEXT COLLATE NOCASE,
  YearSale TEXT COLLATE NOCASE,
  QualityConfirm TEXT COLLATE NOCASE,
  BusinessMan TEXT COLLATE NOCASE,
  LiaiTele TEXT COLLATE NOCASE,
  Fax TEXT COLLATE NOCASE,
  E_MailBox TEXT COLLATE NOCASE,
  FrugType TEXT COLLATE NOCASE,
  ManageCondition TEXT COLLATE NOCASE,
  DepartmentOpinion TEXT COLLATE NOCASE,
  Reaserch TEXT COLLATE NOCASE,
  QualityAuditing TEXT COLLATE NOCASE,
  AuditingOpinion TEXT COLLATE NOCASE,
  xNote TEXT COLLATE NOCASE
);

create table if not exists FirstFrug (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  operdate TEXT COLLATE NOCASE,
  FrugNumber TEXT COLLATE NOCASE,
  FrugName TEXT COLLATE NOCASE,
  FrugCommName TEXT COLLATE NOCASE,
  FrugJx TEXT COLLATE NOCASE,
  Specification TEXT COLLATE NOCASE,
  Factory TEXT COLLATE NOCASE,
  DocumentConfirm TEXT COLLATE NOCASE,
  FrugUnit TEXT COLLATE NOCASE,
  TradeMark TEXT COLLATE NOCASE,
  Madicare TEXT COLLATE NOCASE,
  BasicFrug TEXT COLLATE NOCASE,
  Ingredient TEXT COLLATE NOCASE,
  FrugFunction TEXT COLLATE NOCASE,
  QualityConfirm TEXT COLLATE NOCASE,
  PacketSpecification TEXT COLLATE NOCASE,
  PriceAuditing TEXT COLLATE NOCASE,
  RetailPrice TEXT COLLATE NOCASE,
  TradePrice TEXT COLLATE NOCASE,
  SupplyPrice TEXT COLLATE NOCASE,
  PriceDeclaring TEXT COLLATE NOCASE,
  DepartmentOpinion TEXT COLLATE NOCASE,
  PurchaseReason TEXT COLLATE NOCASE,
  QualityAuditing TEXT COLLATE NOCASE,
  AuditingOpinion TEXT COLLATE NOCASE,
  xNote TEXT COLLATE NOCASE
);
)sql";
}

}  // namespace data::schema
