// What a kill or a backup may leave of the stock documents a program saved
// through its windows: each one whole (its lines under one header, its log row
// with the image of those lines, its payment row unless a transfer) or absent,
// and no number on two documents.
#pragma once

#include <map>
#include <string>

namespace data {
class DbConn;
}

namespace robust {

// The highest id of each table a document writes to, taken before the
// program runs: its rows are the ones above.
struct RowMarks {
  long long instore = 0, pay = 0, log = 0, charge = 0;
};
RowMarks ReadRowMarks(data::DbConn& db);

// The documents above `marks` by number, each with the image of its lines.
// Checks (with gtest) that each has `lines` lines of one header, one log row
// holding that image, and its payment row of the settled amount (none for a
// transfer); that no log or payment row above the marks names a document
// that is not there; and that each charge has its own number.
std::map<std::string, std::string> CheckDocumentsWhole(data::DbConn& db, const RowMarks& marks, int lines);

}  // namespace robust
