// The line checks: expiry date, quantity, quantity against the batch's
// stock and unit price. Each answers whether the value passes; all but the
// expiry check show their own refusal.
#include <cmath>

#include "data/value.h"
#include "documents/frmStoreUpList.h"
#include "stock/linechecks.h"

namespace documents {

namespace {

// The expiry-date rule without its settings test: the text normalised to
// "YYYY-MM-DD" in place; false when refused. `reachedTest` tells whether the
// text got as far as the date test (the refusals before it write nothing).
bool NormaliseIndate(std::string& text, bool& reachedTest) {
  reachedTest = false;
  text = value::Trim(text);
  if (value::Len(text) < 6) return false;
  if (value::IsNumeric(text)) {
    const std::size_t len = text.size();
    if (len == 7) return false;
    if (len == 6 || len == 8) {
      const double year = value::Val(text.substr(0, 4));
      const double month = value::Val(text.substr(4, 2));
      if (year < 2007 || year > 2050 || month < 1 || month > 12) return false;
      std::string day;
      if (len == 6) {
        const int m = static_cast<int>(month);
        day = m == 2 ? "28" : (m == 4 || m == 6 || m == 9 || m == 11) ? "30" : "31";
      } else {
        day = text.substr(6, 2);
        const double d = value::Val(day);
        if (d < 1 || d > 31) return false;
      }
      text = text.substr(0, 4) + "-" + text.substr(4, 2) + "-" + day;
    }
  }
  reachedTest = true;
  std::string normalised;
  if (!value::IsDate(text, &normalised)) return false;
  text = normalised;
  return true;
}

}  // namespace

bool frmStoreUpList::VerifyIndate(std::string& Indate, int xRow, int xCol) {
  const auto& c = ctx();
  bool reached = false;
  if (value::Val(c.IndateOptional) == 1 || c.SystemMode == 1) {
    // Not enforced: anything passes, but a date in an accepted shape is
    // still stored as YYYY-MM-DD.
    std::string copy = Indate;
    if (NormaliseIndate(copy, reached)) {
      Indate = copy;
      mshResult.setTextMatrix(xRow, xCol, Indate);
    }
    return true;
  }
  const bool ok = NormaliseIndate(Indate, reached);
  if (reached) mshResult.setTextMatrix(xRow, xCol, Indate);
  return ok;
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
