/*
 * Reads batch stock and purchase sums from instore with SQL totals over val(quantity) and
 * val(totalprice). BatchPurchaseSums runs one query per batch. PeriodPurchaseSums fills a map
 * keyed by ASCII-folded goods number and optional batch, either from its own grouped query or from
 * a caller's rows, so of() answers the same question without touching the database. AverageCost
 * divides such sums, and NullableText and NullableParam carry NULL batch columns in and out as
 * nullopt.
 */
#include "ledger/batchstock.h"

#include "data/value.h"

namespace ledger {

double BatchStock(data::DbConn& db, const std::string& period, const BatchKey& batch,
                  const std::optional<std::string>& withoutList) {
  // The two statements differ only by the listnumber<>? filter. SQLite's total() gives 0.0 rather
  // than NULL over no rows, so a batch without rows reads 0.
  if (withoutList) {
    return value::Val(db.scalar(
        "select total(val(quantity)) from instore where frugnumber=? and batchnumber=? and TreasurerPeriod=? "
        "and frugname=? and listnumber<>?",
        {batch.frugNumber, batch.batch, period, batch.frugName, *withoutList}));
  }
  return value::Val(db.scalar(
      "select total(val(quantity)) from instore where frugnumber=? and batchnumber=? and TreasurerPeriod=? "
      "and frugname=?",
      {batch.frugNumber, batch.batch, period, batch.frugName}));
}

std::vector<BatchInStock> BatchesInStock(data::DbConn& db, const std::string& period, const std::string& frugNumber) {
  std::vector<BatchInStock> out;
  // "+" keeps the planner on the goods' rows of every period (the period is
  // checked in the same index) rather than on the whole period.
  for (const auto& row : db.query("select frugnumber,frugname,batchnumber,total(val(quantity)) as stock from instore "
                                  "where frugnumber=? and +TreasurerPeriod=? "
                                  "group by frugnumber,frugname,batchnumber having total(val(quantity))>0 "
                                  "order by frugname,batchnumber",
                                  {frugNumber, period}))
    out.push_back({{row.at(0), row.at(1), row.at(2)}, row.num("stock")});
  return out;
}

PurchaseSums BatchPurchaseSums(data::DbConn& db, const std::string& period, const std::string& frugNumber,
                               const std::optional<std::string>& batch, NullBatch nullBatch) {
  PurchaseSums sums;
  // Under NoRows a missing batch gets zero sums without any query.
  if (!batch && nullBatch == NullBatch::NoRows) return sums;
  // "is" so that a batch without a number finds its own rows.
  auto row = db.first(
      "select total(val(quantity)), total(val(totalprice)) from instore "
      "where frugnumber=? and batchnumber is ? and TreasurerPeriod=? "
      "and (substr(listnumber,1,1)='R' or substr(listnumber,1,1)='Q')",
      {frugNumber, NullableParam(batch), period});
  if (row) {
    sums.quantity = value::Val(row->at(0));
    sums.amount = value::Val(row->at(1));
  }
  return sums;
}

namespace {

// The NOCASE form of a key: ASCII letters folded, as SQLite folds them.
std::string Folded(std::string text) {
  for (auto& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

}  // namespace

PeriodPurchaseSums::PeriodPurchaseSums(data::DbConn& db, const std::string& period) {
  // The same rows as BatchPurchaseSums, grouped; the period index finds them.
  for (const auto& row : db.query(
           "select frugnumber, batchnumber, total(val(quantity)), total(val(totalprice)) from instore "
           "where TreasurerPeriod=? and (substr(listnumber,1,1)='R' or substr(listnumber,1,1)='Q') "
           "and frugnumber is not null group by frugnumber, batchnumber",
           {period})) {
    std::optional<std::string> batch = NullableText(row, "batchnumber");
    // Both parts of the key are folded here so that of() can fold its arguments the same way and
    // find them: "ab12" and "AB12" land on one entry.
    if (batch) batch = Folded(*batch);
    sums_[{Folded(row.at(0)), std::move(batch)}] = {value::Val(row.at(2)), value::Val(row.at(3))};
  }
}

PeriodPurchaseSums::PeriodPurchaseSums(const data::Rows& groups, std::size_t numberAt, std::size_t batchAt,
                                       std::size_t sumsAt) {
  for (const auto& row : groups) {
    // This mirrors the "frugnumber is not null" filter of the other constructor.
    if (row.isNull(numberAt)) continue;
    std::optional<std::string> batch;
    if (!row.isNull(batchAt)) batch = Folded(row.at(batchAt));
    // operator[] creates a zeroed entry the first time a key is seen, so groups sharing a folded
    // key add up. For example, two goods names of one batch with quantities 3 and 2 give 5.
    PurchaseSums& sums = sums_[{Folded(row.at(numberAt)), std::move(batch)}];
    sums.quantity += value::Val(row.at(sumsAt));
    sums.amount += value::Val(row.at(sumsAt + 1));
  }
}

PurchaseSums PeriodPurchaseSums::of(const std::string& frugNumber, const std::optional<std::string>& batch,
                                    NullBatch nullBatch) const {
  if (!batch && nullBatch == NullBatch::NoRows) return {};
  // A nullopt batch looks up the (number, nullopt) entry, which holds the rows whose batch column
  // was NULL, as OwnRows reads them.
  auto it = sums_.find({Folded(frugNumber), batch ? std::optional<std::string>(Folded(*batch)) : std::nullopt});
  return it == sums_.end() ? PurchaseSums{} : it->second;
}

double AverageCost(const PurchaseSums& sums) {
  // This is an exact zero test: a receipt of 5 and a return of -5 give 0 instead of a division by
  // zero.
  if (sums.quantity == 0) return 0;
  // For example, amount 10 over quantity 3 is 3.333..., which rounds to 3.33.
  return value::RoundHalfUp(sums.amount / sums.quantity, 2);
}

double AverageCost(data::DbConn& db, const std::string& period, const std::string& frugNumber,
                   const std::optional<std::string>& batch, NullBatch nullBatch) {
  return AverageCost(BatchPurchaseSums(db, period, frugNumber, batch, nullBatch));
}

std::optional<std::string> NullableText(const data::Row& row, std::string_view column) {
  if (row.isNull(column)) return std::nullopt;
  return row[column];
}

data::Param NullableParam(const std::optional<std::string>& text) {
  // A NULL binding lets "batchnumber is ?" match NULL columns, where "=" would match none.
  if (!text) return data::Param(nullptr);
  return data::Param(*text);
}

}  // namespace ledger
