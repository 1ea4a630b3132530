// The one writer of instore rows. Every document posts its lines through it;
// each kind of row writes its own set of columns and leaves the rest
// unwritten (NULL).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "data/db.h"

namespace ledger {

// One ledger row, by column. Values are text as they are to be stored.
struct InstoreRow {
  std::string listnumber, frugnumber, pyjm, frugname, specification, factory, frugunit, batchnumber, indate;
  std::string quantity, price, totalprice, barcode, commonname, operdate, balancetype, paymoney, balancemoney;
  std::string operman, storeupman, providername, providernumber, providerpyjm, treasurerperiod, frugtype, costing;
  std::string jx, bigclass, MedicalInsurance, Prescription, makebill, priceselect, confirmnumber, stockname;
  std::string stockcard, reserve1, AddDesReason;
};

// A column of InstoreRow: its name in the table and where it is held.
struct InstoreColumn {
  const char* name;
  std::string InstoreRow::*value;
};

// A set of columns written together, with its insert text built once (the
// connection keeps one prepared statement per text).
class InstoreColumns {
 public:
  // Names as the table spells them; throws std::invalid_argument on a name
  // that is no column of InstoreRow.
  InstoreColumns(std::initializer_list<const char*> names);
  const std::vector<InstoreColumn>& columns() const { return columns_; }
  const std::string& insertSql() const { return sql_; }
  // The same columns into the carry-over's staging table ConvertTmp.
  const std::string& convertTmpInsertSql() const { return convertTmpSql_; }

 private:
  std::vector<InstoreColumn> columns_;
  std::string sql_;
  std::string convertTmpSql_;
};

// The column sets of the kinds of rows.
const InstoreColumns& DocumentColumns();      // receipts, returns, sales, transfers: 36 columns
const InstoreColumns& LossGiftColumns();      // losses, overflows, gifts: 32 columns
const InstoreColumns& OpeningStockColumns();  // opening stock typed in: 21 columns
const InstoreColumns& CarryOverColumns();     // opening stock written by the carry-over: 24 columns

// Inserts one row with the set's columns, each bound as text, and adds it to
// its document's totals (data::AddLineToDocumentTotals). Returns the new
// row's id; throws data::DbError when the insert fails. Runs inside the
// caller's transaction when one is open.
std::int64_t WriteInstoreRow(data::DbConn& db, const InstoreColumns& columns, const InstoreRow& row);

}  // namespace ledger
