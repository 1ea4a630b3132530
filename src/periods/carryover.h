// The month-end carry-over: the closing balances and the closing stock of a
// period become the next period's opening rows, and the period moves on.
#pragma once

#include <functional>
#include <string_view>

#include "data/db.h"
#include "periods/period_label.h"

namespace periods {

// Carries `period` (a label such as "2009年12月") into the month after it, in
// one transaction: deletes the next period's InitCash and instore rows,
// writes its opening receivables ("SK"+day) and payables ("FK"+day) per
// partner, name, salesman and short code, its opening stock ("QC"+day) per
// batch with a positive closing stock, valued at the batch's average
// purchase cost, and sets the period code. `day` is YYYYMMDD. `progress`
// gets the step reached (1..16). Returns the next period. On any failure
// nothing is changed: std::invalid_argument for a label that names no
// month, data::DbError from a statement.
Period CarryOver(data::DbConn& db, std::string_view period, std::string_view day,
                 const std::function<void(int)>& progress = {});

}  // namespace periods
