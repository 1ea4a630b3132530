// The settings row of RemoveInstore: which column holds which setting, how
// the start-up reads it into the run-time state and how the settings dialog
// writes it back.
#pragma once

#include <array>
#include <string>

#include "app/runstate.h"

namespace data {
class DbConn;
}

namespace app {

// Reads the first row of RemoveInstore into the settings of `state`: defaults
// when there is no row; with a row, per-column defaults for empty values and
// a paper size of 0 read as 9. Leaves SystemMode as stored (the start-up sets 1).
void LoadSettings(data::DbConn& db, RunState& state);

// The 27 setting columns in the order the dialog's save writes them.
inline constexpr std::array<const char*, 27> kSettingColumns = {
    "pyjm",         "reserve1",   "reserve2",  "reserve3",    "reserve4",        "piecenumber",
    "treasurerperiod", "removedate", "providernumber", "providerpyjm", "providername", "storeupman",
    "operman",      "balancemoney", "paymoney", "BalanceType", "operdate",        "commonname",
    "barcode",      "totalprice", "price",     "quantity",    "indate",          "batchnumber",
    "frugunit",     "Factory",    "specification"};

// Writes the 27 texts (in kSettingColumns order) into every row of the table,
// first inserting a row holding only pyjm "0" when the table is empty. One
// transaction.
void WriteSettingsRow(data::DbConn& db, const std::array<std::string, 27>& texts);

}  // namespace app
