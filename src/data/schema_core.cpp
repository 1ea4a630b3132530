// Tables of the application core: the operation log, the settlement ledger,
// the operators, the settings row and the own-company row. Column order and
// letter case are what record images show, so keep them as they stand.
#include "data/schema.h"

namespace data::schema {

// Returns a view of a raw string literal, which has static storage, so the view stays valid after
// the call. Every statement in it is "if not exists". On an existing database, createAll therefore
// adds only the tables and indexes that are missing. A table that already exists keeps its old
// definition even when this text differs, so a changed column list here never reaches old
// databases.
std::string_view core() {
  // Every column is TEXT with NOCASE collation, so equality, grouping and ordering on them ignore
  // ASCII letter case. This includes amounts and dates. The single-column Log indexes let
  // DistinctValues read OperModu and OperContent one index look-up per value. AUTOINCREMENT stops
  // ids of deleted rows from being handed out again. Unit declares no INTEGER PRIMARY KEY, so its
  // rows carry only SQLite's implicit rowid.
  return R"sql(
create table if not exists Log (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  OperModu TEXT COLLATE NOCASE,
  OperMan TEXT COLLATE NOCASE,
  OperTime TEXT COLLATE NOCASE,
  OperContent TEXT COLLATE NOCASE,
  OldData TEXT COLLATE NOCASE,
  NewData TEXT COLLATE NOCASE,
  xNote TEXT COLLATE NOCASE
);
create index if not exists log_opermodu on Log (OperModu);
create index if not exists log_opercontent on Log (OperContent);
create index if not exists log_opertime on Log (OperTime);

create table if not exists pay (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  operdate TEXT COLLATE NOCASE,
  listnumber TEXT COLLATE NOCASE,
  comments TEXT COLLATE NOCASE,
  providernumber TEXT COLLATE NOCASE,
  providername TEXT COLLATE NOCASE,
  totalprice TEXT COLLATE NOCASE,
  modidate TEXT COLLATE NOCASE,
  TreasurerPeriod TEXT COLLATE NOCASE,
  pyjm TEXT COLLATE NOCASE,
  xnote TEXT COLLATE NOCASE,
  paylistnumber TEXT COLLATE NOCASE,
  operman TEXT COLLATE NOCASE
);
create index if not exists pay_listnumber on pay (listnumber);
create index if not exists pay_treasurerperiod on pay (TreasurerPeriod);
-- The write-offs of a document: the check before it is changed or voided.
create index if not exists pay_paylistnumber on pay (paylistnumber);

create table if not exists OperMan (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  WorkNumber TEXT COLLATE NOCASE,
  Name TEXT COLLATE NOCASE,
  Tele TEXT COLLATE NOCASE,
  WorkLevel TEXT COLLATE NOCASE,
  PassWord TEXT COLLATE NOCASE,
  WorkNote TEXT COLLATE NOCASE,
  OperRight TEXT COLLATE NOCASE
);

-- The settings row: each setting sits in a column named after a ledger word.
create table if not exists RemoveInstore (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  pyjm TEXT COLLATE NOCASE,
  reserve1 TEXT COLLATE NOCASE,
  reserve2 TEXT COLLATE NOCASE,
  reserve3 TEXT COLLATE NOCASE,
  reserve4 TEXT COLLATE NOCASE,
  piecenumber TEXT COLLATE NOCASE,
  treasurerperiod TEXT COLLATE NOCASE,
  removedate TEXT COLLATE NOCASE,
  providernumber TEXT COLLATE NOCASE,
  providerpyjm TEXT COLLATE NOCASE,
  providername TEXT COLLATE NOCASE,
  storeupman TEXT COLLATE NOCASE,
  operman TEXT COLLATE NOCASE,
  balancemoney TEXT COLLATE NOCASE,
  paymoney TEXT COLLATE NOCASE,
  BalanceType TEXT COLLATE NOCASE,
  operdate TEXT COLLATE NOCASE,
  commonname TEXT COLLATE NOCASE,
  barcode TEXT COLLATE NOCASE,
  totalprice TEXT COLLATE NOCASE,
  price TEXT COLLATE NOCASE,
  quantity TEXT COLLATE NOCASE,
  indate TEXT COLLATE NOCASE,
  batchnumber TEXT COLLATE NOCASE,
  frugunit TEXT COLLATE NOCASE,
  Factory TEXT COLLATE NOCASE,
  specification TEXT COLLATE NOCASE,
  listnumber TEXT COLLATE NOCASE,
  frugnumber TEXT COLLATE NOCASE
);

-- One row and no key: its record image starts with the first column.
create table if not exists Unit (
  UserName TEXT COLLATE NOCASE,
  UnitName TEXT COLLATE NOCASE,
  LiaiAddr TEXT COLLATE NOCASE,
  PostCode TEXT COLLATE NOCASE,
  LiaiTele TEXT COLLATE NOCASE,
  reserve1 TEXT COLLATE NOCASE,
  reserve2 TEXT COLLATE NOCASE,
  reserve3 TEXT COLLATE NOCASE
);
)sql";
}

}  // namespace data::schema
