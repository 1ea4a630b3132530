// The scratch stock table StoreTmp: emptied and rebuilt from the ledger of
// one period, each build in one transaction.
#pragma once

#include <string>

#include "data/db.h"

namespace stock {

// One row per goods number, name and batch with rows in the period: the
// batch's stock, its average purchase cost ("#.00") in price and stock times
// cost in totalprice (plain decimal text).
void BuildStockPerBatch(data::DbConn& db, const std::string& period);

// Which limit of the goods record the alarm compares the stock with.
enum class AlarmLimit { Low, High };

// One row per goods number and name with rows in the period (batch " "):
// the goods' stock, its limit text in price ("0" when the goods record is
// missing, "" when the limit is empty) and in totalprice the shortage
// (limit - stock) or the excess (stock - limit) as plain decimal text.
void BuildStockPerGoods(data::DbConn& db, const std::string& period, AlarmLimit limit);

}  // namespace stock
