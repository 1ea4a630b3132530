// The line checks: expiry date, quantity, quantity against the batch's
// stock and unit price. Each answers whether the value passes; all but the
// expiry check show their own refusal.
#include <cmath>

#include "data/value.h"
#include "documents/frmStoreUpList.h"
#include "stock/linechecks.h"

namespace documents {

bool frmStoreUpList::VerifyIndate(std::string& Indate, int xRow, int xCol) {
  const auto& c = ctx();
  // The multi-kind window reads the short forms more leniently.
  const stock::IndateCheck check = stock::CheckIndate(
      Indate, instance_ == Instance::Add ? stock::IndateForms::Lenient : stock::IndateForms::Strict);
  if (value::Val(c.IndateOptional) == 1 || c.SystemMode == 1) {
    // Not enforced: anything passes, but a date in an accepted shape is
    // still stored as YYYY-MM-DD.
    if (check.valid) {
      Indate = *check.text;
      mshResult.setTextMatrix(xRow, xCol, Indate);
    }
    return true;
  }
  // A refusal before the date test leaves the cell as typed; one at the date
  // test shows the text as rebuilt ("20070230" stands as "2007-02-30").
  if (check.text) {
    Indate = *check.text;
    mshResult.setTextMatrix(xRow, xCol, Indate);
  }
  return check.valid;
}

bool frmStoreUpList::VerifyQuantity(const std::string& FrugName, std::string& CompareStr) {
  CompareStr = value::Trim(CompareStr);
  // A number is read whole ("1,000" is a thousand); one no books hold is none.
  const auto whole = value::ReadAmount(CompareStr);
  const double q = whole ? *whole : value::Val(CompareStr);
  const char* refusal = nullptr;
  if (CompareStr.empty())
    refusal = "]数量不能为空！";
  else if (q != std::floor(q))
    refusal = "]数量不能有小数！";
  else if (!whole)
    refusal = "]数量应输入数字！";
  else if (!kind_->returns && q <= 0)
    refusal = "]数量应大于零！";
  else if (kind_->returns && q > 0)  // a return's line of 0 passes
    refusal = "]数量应为负数！";
  if (!refusal) {
    CompareStr = value::PlainNumber(CompareStr);
    return true;
  }
  MsgBox("[" + FrugName + refusal, ui::vbCritical, "提示");
  return false;
}

bool frmStoreUpList::VerifyStoreNumber(const std::string& FrugName, const std::string& Quantity1,
                                       const std::string& Quantity2) {
  const double quantity = value::Val(Quantity1);
  const double stock = value::Val(Quantity2);
  const bool sale = kind_->salesSide && !kind_->returns;
  if ((sale && stock - quantity < 0) || quantity + stock < 0) {
    MsgBox("[" + FrugName + "]数量大于库存数量，库存数量为[" + Quantity2 + "],请重新输入！", ui::vbCritical, "提示");
    return false;
  }
  return true;
}

bool frmStoreUpList::VerifyPrice(const std::string& CompareStr) {
  const std::string refusal = stock::PriceRefusal(CompareStr);
  if (refusal.empty()) return true;
  MsgBox(refusal, ui::vbCritical, "提示");
  return false;
}

}  // namespace documents
