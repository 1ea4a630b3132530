#include "app/writepay.h"

#include <stdexcept>
#include <string>

#include "app/listmode.h"
#include "data/db.h"
#include "data/value.h"

namespace app {
namespace {

// What a save removes before it inserts.
enum class Replaces { Nothing, Number, LoadedRow };

struct PayRule {
  Replaces replaces;
  bool skipZero;
  const char* comment;  // nullptr: the caller's comments and paylistnumber
};

// The rule for a document or write-off kind; nullptr for kinds that keep no pay row.
const PayRule* RuleFor(int kind) {
  static const PayRule purchase{Replaces::Number, true, "采购付款"};
  static const PayRule purchaseReturn{Replaces::Number, true, "采购退货"};
  static const PayRule sale{Replaces::Number, true, "销售收款"};
  static const PayRule saleReturn{Replaces::Number, true, "销售退款"};
  static const PayRule newWriteOff{Replaces::Nothing, false, nullptr};
  static const PayRule changedWriteOff{Replaces::LoadedRow, false, nullptr};
  switch (kind) {
    case listmode::kPurchase: case listmode::kPurchaseModify: return &purchase;
    case listmode::kPurchaseReturn: case listmode::kPurchaseReturnModify: return &purchaseReturn;
    case listmode::kSale: case listmode::kSaleModify: return &sale;
    case listmode::kSaleReturn: case listmode::kSaleReturnModify: return &saleReturn;
    case listmode::kSalesWriteOff: case listmode::kPurchaseWriteOff: return &newWriteOff;
    case listmode::kReceiptDetails: case listmode::kPaymentDetails: return &changedWriteOff;
    default: return nullptr;
  }
}

// Zero test of a numeric text; thousands separators are read as such, so
// "0,500" is 500 and keeps its row.
bool IsZeroAmount(std::string_view text) { return value::ReadNumber(text).value_or(0) == 0; }

}  // namespace

PayAmount::PayAmount(double number) : text_(value::NumText(number)) {}

void WritePay(data::DbConn& db, const SharedContext& ctx, std::string_view operdate,
              std::string_view listnumber, std::string_view providernumber,
              std::string_view providername, const PayAmount& totalprice, std::string_view pyjm,
              std::string_view comments, std::string_view xnote, std::string_view paylistnumber,
              int kind, long long replacedId) {
  const PayRule* rule = RuleFor(kind);
  if (!rule) return;
  // A row whose amount is no number would spoil every balance that sums pay.
  if (!value::IsNumeric(totalprice.text())) {
    throw std::invalid_argument("settled amount is not a number: " + totalprice.text());
  }
  data::Transaction tx(db);
  if (rule->replaces == Replaces::Number) db.exec("delete from pay where listnumber = ?", {listnumber});
  if (rule->replaces == Replaces::LoadedRow) db.exec("delete from pay where id = ?", {replacedId});
  if (rule->skipZero && IsZeroAmount(totalprice.text())) {
    tx.commit();
    return;
  }
  std::string_view comment = rule->comment ? std::string_view(rule->comment) : comments;
  std::string_view settles = rule->comment ? listnumber : paylistnumber;
  db.exec(
      "insert into pay (operdate,listnumber,comments,providernumber,providername,totalprice,"
      "modidate,TreasurerPeriod,pyjm,xnote,paylistnumber,operman) values(?,?,?,?,?,?,?,?,?,?,?,?)",
      {operdate, listnumber, comment, providernumber, providername, value::PlainNumber(totalprice.text()),
       ctx.TodayText, ctx.CurPeriod, pyjm, xnote, settles, ctx.OperName});
  tx.commit();
}

}  // namespace app
