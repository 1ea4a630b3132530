// The goods window's checks before a save, the barcode rule and the number
// proposed for new goods.
#include <cstdint>
#include <limits>

#include "app/capital.h"
#include "data/value.h"
#include "masterdata/frmFrug.h"

namespace masterdata {

// A highest of 201057 gives "201058"; a highest of 2147483647 steps past the 32-bit range, so the
// number box is left empty.
std::string NextFrugNumber(data::DbConn& db) {
  const std::string highest = db.scalar("select max(val(frugnumber)) from frug");
  if (highest.empty()) return "201000";
  // Rounding matters only for a fractional highest: 12.5 plus 1 is 13.5, which rounds to the even
  // 14.
  const double next = value::RoundEven(value::Val(highest) + 1);
  if (next < std::numeric_limits<std::int32_t>::min() || next > std::numeric_limits<std::int32_t>::max())
    return "";  // left for the user to type
  return std::to_string(static_cast<std::int32_t>(next));
}

bool BarcodeAccepted(const std::string& trimmed) {
  // Only long or 69-prefixed codes go to the EAN-13 check: the "无" the message asks for passes
  // unchecked, while "6901" is checked because of its prefix.
  if (value::Len(trimmed) >= 10 || value::Left(trimmed, 2) == "69") return app::VerifyBarcode(trimmed);
  return true;
}

// Returns false so each check can end VerifyInput in a single return statement.
bool frmFrug::refuseAt(ui::Control& field, std::string_view text) {
  refuse(text);
  field.setFocus();  // a field hidden since the load cannot take it
  return false;
}

// The edition and price mode decide which checks run: the drug edition (SystemMode 0) adds the
// dosage form, approval number, barcode, prescription, insurance and origin checks, and PriceMode
// 2 adds the two preset prices. Specification, stock limits and common name are never checked.
bool frmFrug::VerifyInput() {
  using value::IsNumeric;
  using value::Trim;
  const bool drug = ctx().SystemMode == 0;
  const bool presetPrices = ctx().PriceMode == 2;
  auto empty = [](const std::string& text) { return Trim(text).empty(); };
  // Quantities, prices and the mark-up are read whole; one no books hold is no number.
  auto isAmount = [](const std::string& text) { return value::ReadAmount(text).has_value(); };
  // The trimmed text must equal a typename in the code table; these are the tables the combo lists
  // are read from, so a picked item matches, while a typed name must match one exactly.
  auto inTable = [this](const char* table, const std::string& text) {
    return db().first(std::string("select 1 from ") + table + " where typename=? limit 1", {Trim(text)}).has_value();
  };
  // Both sides are compared after trimming, so " 是 " passes but any other word does not.
  auto oneOf = [](const std::string& text, const char* a, const char* b) {
    const std::string t = Trim(text);
    return t == a || t == b;
  };

  if (empty(txtName.text())) return refuseAt(txtName, "【商品名称】不能为空，请重新输入！！！");
  const std::string number = txtFrugNumber.text();
  if (empty(number)) return refuseAt(txtFrugNumber, "【商品编码】不能为空，请重新输入！！！");
  // IsNumeric sees the untrimmed text, while the length check counts the trimmed one: "123456789"
  // is refused as nine digits.
  if (!IsNumeric(number)) return refuseAt(txtFrugNumber, "【商品编码】应为数字，请重新输入！！！");
  if (value::Len(Trim(number)) > 8) return refuseAt(txtFrugNumber, "【商品编码】不能超过8位，请重新输入！！！");
  if (empty(txtPyJm.text())) return refuseAt(txtPyJm, "【拼音简码】不能为空，请重新输入！！！");
  if (empty(comType.text())) return refuseAt(comType, "【商品类别】不能为空，请重新输入！！！");
  if (!inTable("frugtype", comType.text()))
    return refuseAt(comType, "【商品类别】不存在，请单击下拉框请重新选择！！！");
  if (drug) {
    if (empty(comJx.text())) return refuseAt(comJx, "【商品剂型】不能为空，请重新输入！！！");
    if (!inTable("frugjx", comJx.text()))
      return refuseAt(comJx, "【商品剂型】不存在，请单击下拉框请重新选择！！！");
  }
  // A maker of blanks alone would be stored empty: refused as no maker.
  if (empty(txtFactory.text())) return refuseAt(txtFactory, "【生产厂家】不能为空，请重新输入！！！");
  if (empty(comUnit.text())) return refuseAt(comUnit, "【商品计量单位】不能为空，请重新输入！！！");
  if (!inTable("frugcomputation", comUnit.text()))
    return refuseAt(comUnit, "【计量单位】不存在，请单击下拉框请重新选择！！！");
  // Only presence is checked, so the "无" the message asks for when there is no approval number
  // passes.
  if (drug && empty(txtComfirmNumber.text()))
    return refuseAt(txtComfirmNumber,
                    "【批准文号】不能为空，如该商品没有批准文号，则在文本框输入[无],请重新输入！！！");
  if (empty(txtQuantity.text())) return refuseAt(txtQuantity, "【每件数量】不能为空，请重新输入！！！");
  if (!isAmount(txtQuantity.text())) return refuseAt(txtQuantity, "【每件数量】应为数字，请重新输入！！！");
  if (drug) {
    if (empty(txtBarcode.text()))
      return refuseAt(txtBarcode,
                      "【商品条码】不能为空，如该商品没有商品条码，则在文本框输入[无],请重新输入！！！");
    if (!BarcodeAccepted(Trim(txtBarcode.text())))
      return refuseAt(txtBarcode, "【条码】输入错误，请重新输入！！！");
    if (empty(comPrescription.text()))
      return refuseAt(comPrescription, "【处方药/非处方药】不能为空，请重新输入！！！");
    if (!oneOf(comPrescription.text(), "处方药", "非处方药"))
      return refuseAt(comPrescription, "【处方药/非处方药】输入错误，请单击下拉框请重新选择！！！！！！");
    if (empty(comMedicalInsurance.text()))
      return refuseAt(comMedicalInsurance, "【是否医保】不能为空，请重新输入！！！");
    if (!oneOf(comMedicalInsurance.text(), "是", "不是"))
      return refuseAt(comMedicalInsurance, "【是否医保】输入错误，请单击下拉框请重新选择！！！！！！");
    if (empty(comBigClass.text())) return refuseAt(comBigClass, "【国产/进口】不能为空，请重新输入！！！");
    if (!oneOf(comBigClass.text(), "国产商品", "进口商品"))
      return refuseAt(comBigClass, "【国产/进口】输入错误，请单击下拉框请重新选择！！！！！！");
  }
  // The latest purchase price and the mark-up are required in every edition and price mode.
  if (empty(txtNewInPrice.text())) return refuseAt(txtNewInPrice, "【最新进价】不能为空，请重新输入！！！");
  if (!isAmount(txtNewInPrice.text()))
    return refuseAt(txtNewInPrice, "【最新进价】应为数字，请重新输入！！！");
  if (presetPrices) {
    if (empty(txtTradePrice.text())) return refuseAt(txtTradePrice, "【预售价一】不能为空，请重新输入！！！");
    if (!isAmount(txtTradePrice.text()))
      return refuseAt(txtTradePrice, "【预售价一】应为数字，请重新输入！！！");
    if (empty(txtRetailPrice.text()))
      return refuseAt(txtRetailPrice, "【预售价二】不能为空，请重新输入！！！");
    if (!isAmount(txtRetailPrice.text()))
      return refuseAt(txtRetailPrice, "【预售价二】应为数字，请重新输入！！！");
  }
  if (empty(txtPercent.text())) return refuseAt(txtPercent, "【加价率】不能为空，请重新输入！！！");
  if (!isAmount(txtPercent.text())) return refuseAt(txtPercent, "【加价率】应为数字，请重新输入！！！");
  return true;
}

}  // namespace masterdata
