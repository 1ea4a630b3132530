// The goods window's checks before saving, the barcode rule and the number
// proposed for new goods.
#include "forms/look.h"
#include "masterdata/frmFrug.h"
#include "masterdata/register_goods.h"
#include "masterdata_fixture.h"

namespace {

using masterdata::frmFrug;

class FrugChecks : public mdtest::MasterDataTest {
 protected:
  // Registers the goods windows only if another test has not already done so. One row each in the
  // type, dosage-form and unit tables makes "OTC", "胶囊剂" and "盒" pass the existence checks, while
  // any other value fails.
  FrugChecks() {
    if (!ctx.forms().has("frmFrug")) masterdata::RegisterGoodsWindows(ctx.forms());
    db().exec("insert into FrugType (typenumber,pyjm,typename) values('01','otc','OTC')");
    db().exec("insert into FrugJx (typenumber,pyjm,typename) values('01','jnj','胶囊剂')");
    db().exec("insert into FrugComputation (typenumber,pyjm,typename) values('01','h','盒')");
  }

  void addNumber(const std::string& number) {
    // Only the number and name are filled, since the proposal is worked out from frugnumber alone.
    db().exec("insert into frug (frugnumber,frugname) values(?,'x')", {number});
  }

  // The window in the add state holding a record every check accepts.
  frmFrug& validRecord() {
    auto& f = open<frmFrug>("frmFrug");
    // Add is clicked only when enabled, so calling this again on a window already in the add state
    // just rewrites the texts. The loop in EachCheckReportsItsFieldInOrder relies on getting back
    // the same window f.
    if (f.comAdd.enabled()) drv.click(f.comAdd);
    f.txtName.setText("阿莫西林胶囊");
    f.txtFrugNumber.setText("201000");
    f.txtPyJm.setText("amxljn");
    f.comType.setText("OTC");
    f.comJx.setText("胶囊剂");
    f.txtFactory.setText("华北制药");
    f.comUnit.setText("盒");
    f.txtComfirmNumber.setText("国药准字H001");
    f.txtQuantity.setText("200");
    // 6901234567892 passes the barcode rule tested in BarcodeRule.
    f.txtBarcode.setText("6901234567892");
    f.comPrescription.setText("处方药");
    f.comMedicalInsurance.setText("是");
    f.comBigClass.setText("国产商品");
    f.txtNewInPrice.setText("12.5");
    f.txtTradePrice.setText("15");
    f.txtRetailPrice.setText("16");
    f.txtPercent.setText("3");
    return f;
  }
};

TEST_F(FrugChecks, NextNumberIsHighestNumericValuePlusOne) {
  struct Case {
    std::vector<std::string> numbers;
    const char* proposal;
  };
  const Case cases[] = {
      {{}, "201000"},
      {{"201005", "12"}, "201006"},
      {{"201000", "201007", "A12"}, "201008"},  // no leading number: counts as 0
      {{"A12", "B"}, "1"},
      {{"201000.5"}, "201002"},                // 201001.5 rounds to the even neighbour
      {{"99999999"}, "100000000"},
      {{"99999999999"}, ""},                   // past a 32-bit integer: nothing proposed
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.proposal);
    // Clearing the table keeps earlier cases' numbers out of each proposal.
    db().exec("delete from frug");
    for (const auto& n : c.numbers) addNumber(n);
    EXPECT_EQ(masterdata::NextFrugNumber(db()), c.proposal);
  }
}

TEST_F(FrugChecks, AddProposesTheNextNumber) {
  addNumber("201005");
  addNumber("12");
  auto& f = open<frmFrug>("frmFrug");
  drv.click(f.comAdd);
  EXPECT_EQ(f.txtFrugNumber.text(), "201006");
  EXPECT_FALSE(f.txtFrugNumber.locked());
}

TEST_F(FrugChecks, EachCheckReportsItsFieldInOrder) {
  // SystemMode 0 with PriceMode 2 keeps every check active. In
  // GoodsEditionAndPriceModeSkipTheirChecks, 1 and 1 turn several of them off.
  ctx.SystemMode = 0;
  ctx.PriceMode = 2;
  struct Case {
    std::function<void(frmFrug&)> spoil;
    const char* message;
    ui::Control* (*field)(frmFrug&);
  };
// Each FIELD lambda captures nothing, so it converts to the Case's function pointer and returns
// that field of the window passed in.
#define FIELD(name) [](frmFrug& f) -> ui::Control* { return &f.name; }
  const Case cases[] = {
      {[](frmFrug& f) { f.txtName.setText(" "); }, "【商品名称】不能为空，请重新输入！！！", FIELD(txtName)},
      {[](frmFrug& f) { f.txtFrugNumber.setText(""); }, "【商品编码】不能为空，请重新输入！！！", FIELD(txtFrugNumber)},
      {[](frmFrug& f) { f.txtFrugNumber.setText("A100"); }, "【商品编码】应为数字，请重新输入！！！", FIELD(txtFrugNumber)},
      {[](frmFrug& f) { f.txtFrugNumber.setText("123456789"); }, "【商品编码】不能超过8位，请重新输入！！！", FIELD(txtFrugNumber)},
      {[](frmFrug& f) { f.txtPyJm.setText(" "); }, "【拼音简码】不能为空，请重新输入！！！", FIELD(txtPyJm)},
      {[](frmFrug& f) { f.comType.setText(""); }, "【商品类别】不能为空，请重新输入！！！", FIELD(comType)},
      {[](frmFrug& f) { f.comType.setText("中药"); }, "【商品类别】不存在，请单击下拉框请重新选择！！！", FIELD(comType)},
      {[](frmFrug& f) { f.comJx.setText(""); }, "【商品剂型】不能为空，请重新输入！！！", FIELD(comJx)},
      {[](frmFrug& f) { f.comJx.setText("片剂"); }, "【商品剂型】不存在，请单击下拉框请重新选择！！！", FIELD(comJx)},
      {[](frmFrug& f) { f.txtFactory.setText(""); }, "【生产厂家】不能为空，请重新输入！！！", FIELD(txtFactory)},
      {[](frmFrug& f) { f.txtFactory.setText("   "); }, "【生产厂家】不能为空，请重新输入！！！", FIELD(txtFactory)},
      {[](frmFrug& f) { f.comUnit.setText(""); }, "【商品计量单位】不能为空，请重新输入！！！", FIELD(comUnit)},
      {[](frmFrug& f) { f.comUnit.setText("瓶"); }, "【计量单位】不存在，请单击下拉框请重新选择！！！", FIELD(comUnit)},
      {[](frmFrug& f) { f.txtComfirmNumber.setText(""); },
       "【批准文号】不能为空，如该商品没有批准文号，则在文本框输入[无],请重新输入！！！", FIELD(txtComfirmNumber)},
      {[](frmFrug& f) { f.txtQuantity.setText(""); }, "【每件数量】不能为空，请重新输入！！！", FIELD(txtQuantity)},
      {[](frmFrug& f) { f.txtQuantity.setText("2盒"); }, "【每件数量】应为数字，请重新输入！！！", FIELD(txtQuantity)},
      {[](frmFrug& f) { f.txtQuantity.setText("1e308"); }, "【每件数量】应为数字，请重新输入！！！", FIELD(txtQuantity)},
      {[](frmFrug& f) { f.txtBarcode.setText(""); },
       "【商品条码】不能为空，如该商品没有商品条码，则在文本框输入[无],请重新输入！！！", FIELD(txtBarcode)},
      {[](frmFrug& f) { f.txtBarcode.setText("6901234567893"); }, "【条码】输入错误，请重新输入！！！", FIELD(txtBarcode)},
      {[](frmFrug& f) { f.comPrescription.setText(""); }, "【处方药/非处方药】不能为空，请重新输入！！！", FIELD(comPrescription)},
      {[](frmFrug& f) { f.comPrescription.setText("处方"); },
       "【处方药/非处方药】输入错误，请单击下拉框请重新选择！！！！！！", FIELD(comPrescription)},
      {[](frmFrug& f) { f.comMedicalInsurance.setText(""); }, "【是否医保】不能为空，请重新输入！！！", FIELD(comMedicalInsurance)},
      {[](frmFrug& f) { f.comMedicalInsurance.setText("否"); },
       "【是否医保】输入错误，请单击下拉框请重新选择！！！！！！", FIELD(comMedicalInsurance)},
      {[](frmFrug& f) { f.comBigClass.setText(""); }, "【国产/进口】不能为空，请重新输入！！！", FIELD(comBigClass)},
      {[](frmFrug& f) { f.comBigClass.setText("国产"); },
       "【国产/进口】输入错误，请单击下拉框请重新选择！！！！！！", FIELD(comBigClass)},
      {[](frmFrug& f) { f.txtNewInPrice.setText(""); }, "【最新进价】不能为空，请重新输入！！！", FIELD(txtNewInPrice)},
      {[](frmFrug& f) { f.txtNewInPrice.setText("1.2.3"); }, "【最新进价】应为数字，请重新输入！！！", FIELD(txtNewInPrice)},
      {[](frmFrug& f) { f.txtNewInPrice.setText("1,000,000,000,000,000"); }, "【最新进价】应为数字，请重新输入！！！",
       FIELD(txtNewInPrice)},
      {[](frmFrug& f) { f.txtTradePrice.setText(""); }, "【预售价一】不能为空，请重新输入！！！", FIELD(txtTradePrice)},
      {[](frmFrug& f) { f.txtTradePrice.setText("x"); }, "【预售价一】应为数字，请重新输入！！！", FIELD(txtTradePrice)},
      {[](frmFrug& f) { f.txtRetailPrice.setText(""); }, "【预售价二】不能为空，请重新输入！！！", FIELD(txtRetailPrice)},
      {[](frmFrug& f) { f.txtRetailPrice.setText("x"); }, "【预售价二】应为数字，请重新输入！！！", FIELD(txtRetailPrice)},
      {[](frmFrug& f) { f.txtRetailPrice.setText("0.1234567890123456"); }, "【预售价二】应为数字，请重新输入！！！",
       FIELD(txtRetailPrice)},
      {[](frmFrug& f) { f.txtPercent.setText(""); }, "【加价率】不能为空，请重新输入！！！", FIELD(txtPercent)},
      {[](frmFrug& f) { f.txtPercent.setText("%"); }, "【加价率】应为数字，请重新输入！！！", FIELD(txtPercent)},
  };
#undef FIELD
  auto& f = validRecord();
  // The untouched record must pass, so any failure in the loop comes from the one spoiled field.
  ASSERT_TRUE(f.VerifyInput());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    // The record is rebuilt before each spoil, so only one field is ever wrong. Unlike the
    // customer name, a goods name of a single blank fails.
    validRecord();
    c.spoil(f);
    desk.expectMsgBox(c.message, "提示", ui::vbCritical);
    EXPECT_FALSE(f.VerifyInput());
    EXPECT_TRUE(c.field(f)->hasFocus());
  }
}

TEST_F(FrugChecks, OnlyTheFirstFailureIsReportedAndSaveWritesNothing) {
  ctx.SystemMode = 0;
  auto& f = validRecord();
  f.txtName.setText("");
  f.txtFrugNumber.setText("");
  f.txtPercent.setText("");
  desk.expectMsgBox("【商品名称】不能为空，请重新输入！！！", "提示", ui::vbCritical);
  drv.click(f.comSave);
  // Three fields are empty, but only the first check reports, so exactly one box appears.
  EXPECT_EQ(desk.msgBoxes().size(), 1u);
  EXPECT_EQ(f.EditState, 1);
  // A failed save stays in the add state with save enabled, and writes neither goods nor log.
  EXPECT_TRUE(f.comSave.enabled());
  EXPECT_EQ(db().scalar("select count(*) from frug"), "0");
  EXPECT_EQ(logRows(), 0);
}

TEST_F(FrugChecks, BordersThatPass) {
  ctx.SystemMode = 0;
  ctx.PriceMode = 2;
  const std::vector<std::function<void(frmFrug&)>> passing = {
      [](frmFrug& f) { f.txtFrugNumber.setText(" 12345678 "); },  // measured without the blanks
      [](frmFrug& f) { f.comType.setText("otc"); },                // the code tables ignore letter case
      [](frmFrug& f) { f.comPrescription.setText(" 处方药 "); },
      [](frmFrug& f) { f.txtBarcode.setText("无"); },
      [](frmFrug& f) { f.txtQuantity.setText(" 1e3 "); },
  };
  for (const auto& change : passing) {
    auto& f = validRecord();
    change(f);
    EXPECT_TRUE(f.VerifyInput());
  }
  // Every border case passes without showing a single box.
  EXPECT_TRUE(desk.msgBoxes().empty());
}

TEST_F(FrugChecks, GoodsEditionAndPriceModeSkipTheirChecks) {
  ctx.SystemMode = 1;
  ctx.PriceMode = 1;
  auto& f = validRecord();
  for (ui::Control* c : std::initializer_list<ui::Control*>{&f.comJx, &f.txtComfirmNumber, &f.txtBarcode,
                                                             &f.comPrescription, &f.comMedicalInsurance,
                                                             &f.comBigClass, &f.txtTradePrice, &f.txtRetailPrice})
    forms::SetFieldText(*c, "");
  EXPECT_TRUE(f.VerifyInput());
}

TEST_F(FrugChecks, BarcodeRule) {
  struct Case {
    const char* code;
    bool accepted;
  };
  const Case cases[] = {
      {"无", true},
      {"6901234567892", true},   // EAN-13 with its check digit
      {"6901234567893", false},  // wrong check digit
      {"690123456789", false},   // 12 digits
      {"69123", false},          // begins 69: must be EAN-13
      {"123456789", true},       // short own code, unchecked
      {"1234567890", false},     // 10 characters: must be EAN-13
      {"4006381333931", true},
      {"690123456789X", false},  // a letter in a 13-character code
  };
  for (const auto& c : cases) EXPECT_EQ(masterdata::BarcodeAccepted(c.code), c.accepted) << c.code;
}

}  // namespace
