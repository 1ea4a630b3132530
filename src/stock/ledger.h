// Stock figures read from the ledger of one accounting period.
#pragma once

#include <optional>
#include <string>

#include "data/db.h"

namespace stock {

// Quantity and amount of a batch's purchase-side (list numbers beginning
// with "R") and opening-stock ("Q") rows of the period.
struct PurchaseSums {
  double quantity = 0;
  double amount = 0;
};

// The purchase sums of one goods number and batch in the period; a batch
// given as nullopt matches ledger rows whose batch is NULL. Zero sums when
// the batch has no such rows.
PurchaseSums BatchPurchaseSums(data::DbConn& db, const std::string& period, const std::string& frugNumber,
                               const std::optional<std::string>& batch);

// Average purchase cost as "#.00" text: sum of amounts over sum of quantities
// when the quantities sum to other than 0, else ".00".
std::string AverageCostText(const PurchaseSums& sums);

// A row's text column as a bindable batch: nullopt when the column is NULL.
std::optional<std::string> NullableText(const data::Row& row, std::string_view column);

// Binds a nullable text: NULL for nullopt.
data::Param NullableParam(const std::optional<std::string>& text);

}  // namespace stock
