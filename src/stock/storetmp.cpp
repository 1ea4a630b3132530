#include "stock/storetmp.h"

#include <cstddef>
#include <string>

#include "data/value.h"
#include "ledger/batchstock.h"

namespace stock {

namespace {

// Rows written by one insert: a statement for many rows saves the cost of a
// statement per row; 12 values a row stay under SQLite's smallest limit of
// values in one statement (999).
constexpr std::size_t kRowsPerInsert = 64;

std::string InsertStoreTmp(std::size_t rows) {
  std::string sql =
      "insert into StoreTmp (frugnumber,frugname,batchnumber,frugtype,specification,factory,frugunit,"
      "quantity,price,totalprice,pyjm,reserve1) values ";
  for (std::size_t i = 0; i < rows; ++i) sql += i ? ",(?,?,?,?,?,?,?,?,?,?,?,?)" : "(?,?,?,?,?,?,?,?,?,?,?,?)";
  return sql;
}

data::Param TextOrNull(const data::Row& row, std::size_t column) {
  if (row.isNull(column)) return data::Param(nullptr);
  return data::Param(row.at(column));
}

}  // namespace

void BuildStockPerBatch(data::DbConn& db, const std::string& period) {
  data::Transaction tx(db);
  // One grouped read of the period gives every batch its stock and its
  // purchase sums; a batch's cost counts the sums of all its goods names.
  // Rows of one goods number stay in the grouping's order (name, batch), so
  // ordering by all three needs no second sort.
  const data::Rows batches = db.query(
      std::string("select frugnumber,frugname,batchnumber,max(frugtype),max(specification),max(factory),"
                  "max(frugunit),sum(val(quantity)),max(pyjm),max(barcode),") +
          ledger::kPurchaseSumTerms +
          " from instore where TreasurerPeriod=? group by frugnumber,frugname,batchnumber "
          "order by frugnumber,frugname,batchnumber",
      {period});
  const ledger::PeriodPurchaseSums costs(batches, 0, 2, 10);
  db.exec("delete from StoreTmp");
  // Each row written once with its cost, in the order read.
  const std::string fullInsert = InsertStoreTmp(kRowsPerInsert);
  data::Params values;
  values.reserve(kRowsPerInsert * 12);
  for (std::size_t i = 0; i < batches.size(); ++i) {
    const data::Row& row = batches[i];
    const std::string price =
        value::Format(ledger::AverageCost(costs.of(row.at(0), ledger::NullableText(row, "batchnumber"))), "#.00");
    const double stock = value::Val(row.at(7));
    for (std::size_t c = 0; c < 7; ++c) values.push_back(TextOrNull(row, c));
    values.push_back(stock);
    values.push_back(price);
    values.push_back(value::NumText(value::Val(price) * stock));
    values.push_back(TextOrNull(row, 8));
    values.push_back(TextOrNull(row, 9));
    const std::size_t rows = values.size() / 12;
    if (rows == kRowsPerInsert || i + 1 == batches.size()) {
      db.exec(rows == kRowsPerInsert ? fullInsert : InsertStoreTmp(rows), values);
      values.clear();
    }
  }
  tx.commit();
}

void BuildStockPerGoods(data::DbConn& db, const std::string& period, AlarmLimit limit) {
  // The column name is one of two fixed words, never input.
  const std::string limitSql = std::string("select ") + (limit == AlarmLimit::Low ? "lowlimit" : "highlimit") +
                               " from Frug where frugnumber=? order by id";
  data::Transaction tx(db);
  db.exec("delete from StoreTmp");
  db.exec(
      "insert into StoreTmp (frugnumber,frugname,batchnumber,frugtype,specification,factory,frugunit,"
      "quantity,price,totalprice,pyjm,reserve1) "
      "select frugnumber,frugname,' ',max(frugtype),max(specification),max(factory),max(frugunit),"
      "sum(val(quantity)),' ',' ',max(pyjm),max(barcode) from instore where TreasurerPeriod=? "
      "group by frugnumber,frugname order by frugnumber",
      {period});
  for (const auto& row : db.query("select id,frugnumber,quantity from StoreTmp order by id")) {
    auto found = db.first(limitSql, {row["frugnumber"]});
    const std::string limitText = found ? found->at(0) : "0";
    const double stock = value::Val(row["quantity"]);
    const double result =
        limit == AlarmLimit::Low ? value::Val(limitText) - stock : stock - value::Val(limitText);
    db.exec("update StoreTmp set price=?,totalprice=? where id=?",
            {limitText, value::NumText(result), std::stoll(row["id"])});
  }
  tx.commit();
}

}  // namespace stock
