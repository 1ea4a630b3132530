// The one writer of the settlement ledger `pay`.
#pragma once

#include <string>
#include <string_view>

#include "app/sharedlog.h"

namespace app {

// The settled amount as the caller has it: a text holding a number (written
// as it stands) or a number (written in plain decimal form).
class PayAmount {
 public:
  PayAmount(std::string_view text) : text_(text) {}
  PayAmount(const char* text) : text_(text ? text : "") {}
  PayAmount(const std::string& text) : text_(text) {}
  PayAmount(double number);
  PayAmount(int number) : PayAmount(static_cast<double>(number)) {}
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

// Writes the pay row of a saved document or write-off; `kind` is the ListMode
// of what is being saved. Kinds 0-7 delete the rows of `listnumber`, then
// insert (unless the amount is 0) with the kind's fixed comment and the
// document's own number as paylistnumber; 22/23 insert with the caller's
// comments and paylistnumber; 33/34 delete the one row the change loaded
// (`replacedId`; another row that shares its number stays), then insert
// likewise. Any other kind writes nothing. modidate, TreasurerPeriod
// and operman come from ctx. Runs in a data::Transaction, so inside the
// caller's transaction it stands or falls with it. Throws
// std::invalid_argument, before touching the table, when the amount is not a
// number; data::DbError on a database error (nothing of this call stays).
void WritePay(data::DbConn& db, const SharedContext& ctx, std::string_view operdate,
              std::string_view listnumber, std::string_view providernumber,
              std::string_view providername, const PayAmount& totalprice, std::string_view pyjm,
              std::string_view comments, std::string_view xnote, std::string_view paylistnumber,
              int kind, long long replacedId = 0);

}  // namespace app
