/*
 * Sums the purchase-side ledger rows of one batch in a period and turns them into an average cost
 * text. A batch read from a row with NullableText can be bound back with NullableParam, so a NULL
 * batch reaches "batchnumber is ?" as NULL and matches its own rows.
 */
#include "stock/ledger.h"

#include "data/value.h"

namespace stock {

PurchaseSums BatchPurchaseSums(data::DbConn& db, const std::string& period, const std::string& frugNumber,
                               const std::optional<std::string>& batch) {
  // "is" so that a batch without a number still finds its own rows.
  auto row = db.first(
      "select sum(val(quantity)), sum(val(totalprice)) from instore "
      "where TreasurerPeriod=? and (substr(listnumber,1,1)='R' or substr(listnumber,1,1)='Q') "
      "and frugnumber=? and batchnumber is ?",
      {period, frugNumber, NullableParam(batch)});
  // Both sums stay 0 when the query returns no row.
  PurchaseSums sums;
  if (row) {
    sums.quantity = value::Val(row->at(0));
    sums.amount = value::Val(row->at(1));
  }
  return sums;
}

std::string AverageCostText(const PurchaseSums& sums) {
  // A quantity of 0 gives ".00" instead of dividing by zero; an amount of 250 over a quantity of
  // 20 gives "12.50".
  if (sums.quantity == 0) return value::Format(0.0, "#.00");
  return value::Format(sums.amount / sums.quantity, "#.00");
}

std::optional<std::string> NullableText(const data::Row& row, std::string_view column) {
  if (row.isNull(column)) return std::nullopt;
  return row[column];
}

data::Param NullableParam(const std::optional<std::string>& text) {
  // Binding NULL makes "batchnumber is ?" match only rows with a NULL batch.
  if (!text) return data::Param(nullptr);
  return data::Param(*text);
}

}  // namespace stock
