// Stock and purchase cost of goods batches, read from the ledger rows of one
// accounting period. A batch is one goods number, goods name and batch
// number; the warehouse is not part of it.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/db.h"

namespace ledger {

struct BatchKey {
  std::string frugNumber;
  std::string frugName;
  std::string batch;
};

// The sum of quantity over the batch's rows of the period; rows of the
// document `withoutList` are left out when it is given (a document being
// modified). 0 when the batch has no row.
double BatchStock(data::DbConn& db, const std::string& period, const BatchKey& batch,
                  const std::optional<std::string>& withoutList = std::nullopt);

// One batch of a goods item with its stock.
struct BatchInStock {
  BatchKey key;
  double stock = 0;
};

// The batches of one goods number whose stock in the period is above 0,
// ordered by goods name and batch number.
std::vector<BatchInStock> BatchesInStock(data::DbConn& db, const std::string& period, const std::string& frugNumber);

// Quantity and amount of a batch's purchase rows (list numbers beginning
// with "R": receipts and returns, with their signs) and opening rows ("Q")
// of the period; sales-side, transfer, loss and gift rows do not enter.
struct PurchaseSums {
  double quantity = 0;
  double amount = 0;
};

// How a batch given without a number (nullopt) is read.
enum class NullBatch {
  OwnRows,  // it finds the rows whose batch column is NULL (reports and lookups)
  NoRows,   // it finds no row, so its cost is 0 (the month-end carry-over)
};

// The purchase sums of one goods number and batch (any goods name) in the
// period. Zero sums when there is no such row.
PurchaseSums BatchPurchaseSums(data::DbConn& db, const std::string& period, const std::string& frugNumber,
                               const std::optional<std::string>& batch, NullBatch nullBatch = NullBatch::OwnRows);

// Average purchase cost: amount over quantity (real division), rounded half
// away from zero to two decimals; 0 when the quantities sum to 0.
double AverageCost(const PurchaseSums& sums);

// The same read from the ledger in one call.
double AverageCost(data::DbConn& db, const std::string& period, const std::string& frugNumber,
                   const std::optional<std::string>& batch, NullBatch nullBatch = NullBatch::OwnRows);

// Above this many batches, one read of the period costs less than a look-up
// per batch.
constexpr std::size_t kBatchesForOneRead = 200;

// The purchase sums of every goods number and batch of a period, read in one
// pass over the period's rows: for windows and the carry-over that cost every
// batch of the period. Gives what BatchPurchaseSums gives for each batch;
// numbers and batches match as the columns compare (ASCII letters in either
// case).
class PeriodPurchaseSums {
 public:
  PeriodPurchaseSums(data::DbConn& db, const std::string& period);
  // The same from the caller's own read of the period grouped by batch (and
  // goods name, or more): each row's goods number and batch columns, and
  // the two kPurchaseSumTerms from column sumsAt on. The groups of a batch
  // add up; a group without a goods number is left out.
  PeriodPurchaseSums(const data::Rows& groups, std::size_t numberAt, std::size_t batchAt, std::size_t sumsAt);
  PurchaseSums of(const std::string& frugNumber, const std::optional<std::string>& batch,
                  NullBatch nullBatch = NullBatch::OwnRows) const;

 private:
  std::map<std::pair<std::string, std::optional<std::string>>, PurchaseSums> sums_;
};

// Two select terms for a read of the period grouped by batch (and more): the
// group's purchase quantity and amount, from the rows PeriodPurchaseSums sums.
inline constexpr const char* kPurchaseSumTerms =
    "total(case when substr(listnumber,1,1)='R' or substr(listnumber,1,1)='Q' then val(quantity) end),"
    "total(case when substr(listnumber,1,1)='R' or substr(listnumber,1,1)='Q' then val(totalprice) end)";

// A row's text column as a batch: nullopt when the column is NULL.
std::optional<std::string> NullableText(const data::Row& row, std::string_view column);

// Binds a nullable text: NULL for nullopt.
data::Param NullableParam(const std::optional<std::string>& text);

}  // namespace ledger
