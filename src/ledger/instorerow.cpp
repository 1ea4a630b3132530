/*
 * Maps column names to InstoreRow members through a static table, builds each column set's insert
 * statements once, and writes rows. Each named set is a function-local static, so its name lookups
 * and SQL texts are built on first call and reused afterwards. WriteInstoreRow binds the set's
 * members in the set's order, inserts the row, then reports the new id to the document totals.
 */
#include "ledger/instorerow.h"

#include <stdexcept>
#include <string_view>

#include "data/documenttotals.h"
#include "data/value.h"

namespace ledger {

namespace {

// Each member's spelled name is paired with its pointer-to-member, so a name in kAll cannot drift
// from the field it reads.
#define QZ_COLUMN(c) InstoreColumn{#c, &InstoreRow::c}
const InstoreColumn kAll[] = {
    QZ_COLUMN(listnumber),   QZ_COLUMN(frugnumber),      QZ_COLUMN(pyjm),           QZ_COLUMN(frugname),
    QZ_COLUMN(specification), QZ_COLUMN(factory),        QZ_COLUMN(frugunit),       QZ_COLUMN(batchnumber),
    QZ_COLUMN(indate),       QZ_COLUMN(quantity),        QZ_COLUMN(price),          QZ_COLUMN(totalprice),
    QZ_COLUMN(barcode),      QZ_COLUMN(commonname),      QZ_COLUMN(operdate),       QZ_COLUMN(balancetype),
    QZ_COLUMN(paymoney),     QZ_COLUMN(balancemoney),    QZ_COLUMN(operman),        QZ_COLUMN(storeupman),
    QZ_COLUMN(providername), QZ_COLUMN(providernumber),  QZ_COLUMN(providerpyjm),   QZ_COLUMN(treasurerperiod),
    QZ_COLUMN(frugtype),     QZ_COLUMN(costing),         QZ_COLUMN(jx),             QZ_COLUMN(bigclass),
    QZ_COLUMN(MedicalInsurance), QZ_COLUMN(Prescription), QZ_COLUMN(makebill),      QZ_COLUMN(priceselect),
    QZ_COLUMN(confirmnumber), QZ_COLUMN(stockname),      QZ_COLUMN(stockcard),      QZ_COLUMN(reserve1),
    QZ_COLUMN(AddDesReason),
};
#undef QZ_COLUMN

// A linear, case-insensitive search: "TreasurerPeriod" finds the treasurerperiod member. For the
// static sets, an unknown name throws on the set's first call.
const InstoreColumn& find(std::string_view name) {
  for (const auto& c : kAll)
    if (value::UCase(c.name) == value::UCase(name)) return c;
  throw std::invalid_argument("no instore column " + std::string(name));
}

}  // namespace

InstoreColumns::InstoreColumns(std::initializer_list<const char*> names) {
  std::string list, marks;
  for (const char* name : names) {
    columns_.push_back(find(name));
    // Names go into the SQL as the caller spelled them. Since SQL column names ignore case, they
    // still name the column that find matched.
    list += (list.empty() ? "" : ",") + std::string(name);
    marks += marks.empty() ? "?" : ",?";
  }
  // Three names a, b, c give "insert into instore (a,b,c) values(?,?,?)"; the ConvertTmp text
  // differs only in its table.
  sql_ = "insert into instore (" + list + ") values(" + marks + ")";
  convertTmpSql_ = "insert into ConvertTmp (" + list + ") values(" + marks + ")";
}

const InstoreColumns& DocumentColumns() {
  static const InstoreColumns set{
      "listnumber",     "frugnumber",   "pyjm",         "frugname",        "specification", "factory",
      "frugunit",       "batchnumber",  "indate",       "quantity",        "price",         "totalprice",
      "barcode",        "commonname",   "operdate",     "balancetype",     "paymoney",      "balancemoney",
      "operman",        "storeupman",   "providername", "providernumber",  "providerpyjm",  "treasurerperiod",
      "frugtype",       "costing",      "jx",           "bigclass",        "MedicalInsurance", "Prescription",
      "makebill",       "priceselect",  "confirmnumber", "stockname",      "stockcard",     "reserve1"};
  return set;
}

const InstoreColumns& LossGiftColumns() {
  // Compared with the document set, AddDesReason replaces makebill, priceselect, stockname,
  // stockcard and reserve1; those members are not written for this kind of row.
  static const InstoreColumns set{
      "listnumber",   "frugnumber",   "pyjm",          "frugname",       "specification", "factory",
      "frugunit",     "batchnumber",  "indate",        "quantity",       "price",         "totalprice",
      "barcode",      "commonname",   "operdate",      "balancetype",    "paymoney",      "balancemoney",
      "operman",      "storeupman",   "providername",  "providernumber", "providerpyjm",  "treasurerperiod",
      "frugtype",     "costing",      "AddDesReason",  "jx",             "bigclass",      "MedicalInsurance",
      "Prescription", "confirmnumber"};
  return set;
}

const InstoreColumns& OpeningStockColumns() {
  // Mixed-case spellings such as "TreasurerPeriod" and "medicalinsurance" resolve through the
  // case-insensitive find.
  static const InstoreColumns set{"listnumber", "pyjm",          "frugnumber", "frugname",    "specification",
                                  "factory",    "frugunit",      "batchnumber", "indate",     "quantity",
                                  "price",      "totalprice",    "frugtype",    "jx",         "TreasurerPeriod",
                                  "confirmnumber", "bigclass",   "medicalinsurance", "prescription", "stockname",
                                  "barcode"};
  return set;
}

const InstoreColumns& CarryOverColumns() {
  static const InstoreColumns set{
      "listnumber", "frugnumber", "pyjm",        "frugname",      "batchnumber",     "specification",
      "factory",    "frugunit",   "frugtype",    "jx",            "quantity",        "TreasurerPeriod",
      "price",      "indate",     "totalprice",  "bigclass",      "medicalinsurance", "prescription",
      "makebill",   "priceselect", "confirmnumber", "barcode",    "stockname",       "stockcard"};
  return set;
}

std::int64_t WriteInstoreRow(data::DbConn& db, const InstoreColumns& columns, const InstoreRow& row) {
  data::Params params;
  params.reserve(columns.columns().size());
  // Values are bound in columns_ order, which is the order of names in the insert text, so
  // placeholders and values line up.
  for (const auto& c : columns.columns()) params.emplace_back(row.*(c.value));
  db.exec(columns.insertSql(), params);
  // The id is read straight after the insert so that it names this row and can be passed to the
  // totals.
  const std::int64_t id = db.lastInsertId();
  data::AddLineToDocumentTotals(db, id, row.listnumber);
  return id;
}

}  // namespace ledger
