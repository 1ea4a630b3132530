// The goods window's panel states, the pinyin code following the name, the
// question on closing, the edition's layout, the Enter walk and the icons.
#include "forms/look.h"
#include "masterdata/frmFrug.h"
#include "masterdata/register_goods.h"
#include "masterdata_fixture.h"

namespace {

using masterdata::frmFrug;

// Seeds one goods type, one unit and one goods row, 201000, so the grid holds one record and Add
// suggests the next number. The search hint is set so the search icon's box text is known.
class FrugStates : public mdtest::MasterDataTest {
 protected:
  FrugStates() {
    if (!ctx.forms().has("frmFrug")) masterdata::RegisterGoodsWindows(ctx.forms());
    ctx.FrugSearchHint = "输入商品编号、条码、拼音码或名称，按回车键";
    db().exec("insert into FrugType (typenumber,pyjm,typename) values('01','xy','西药')");
    db().exec("insert into FrugComputation (typenumber,pyjm,typename) values('01','h','盒')");
    db().exec(
        "insert into frug (frugnumber,pyjm,frugname,frugtype,factory,frugunit,quantity,newinprice,tradeprice,"
        "frugpercent) values('201000','vcp','Vc片','西药','华北制药','盒','10','1.5','2','0')");
  }

  frmFrug& win() { return open<frmFrug>("frmFrug"); }

  // The 21 editable boxes of the window, text and combo alike, that the state checks walk over.
  static std::vector<ui::Control*> fields(frmFrug& f) {
    return {&f.txtFrugNumber, &f.txtName, &f.txtPyJm, &f.comType, &f.comJx, &f.txtSpecification,
            &f.txtFactory, &f.txtComfirmNumber, &f.comUnit, &f.txtQuantity, &f.txtPercent,
            &f.txtNewInPrice, &f.txtTradePrice, &f.txtRetailPrice, &f.txtLowLimit, &f.txtHighLimit,
            &f.txtBarcode, &f.txtCommonName, &f.comBigClass, &f.comMedicalInsurance, &f.comPrescription};
  }
  // Text and combo boxes keep their locks separately, so the control is cast by its kind. Anything
  // that is not a TextBox is read as a ComboBox.
  static bool locked(ui::Control* c) {
    return c->kind() == ui::Kind::TextBox ? static_cast<ui::TextBox*>(c)->locked()
                                          : static_cast<ui::ComboBox*>(c)->locked();
  }
  // Every field but the named ones is open and white; those are locked and grey.
  static void expectOpenBut(frmFrug& f, std::vector<ui::Control*> lockedOnes) {
    for (ui::Control* c : fields(f)) {
      // Membership is tested by pointer, so the lockedOnes list must hold the same controls that
      // fields returns.
      const bool shut = std::find(lockedOnes.begin(), lockedOnes.end(), c) != lockedOnes.end();
      EXPECT_EQ(locked(c), shut) << c->name();
      EXPECT_EQ(c->backColor(), shut ? forms::kLockedColour : ui::vbWindowBackground) << c->name();
    }
  }
  static void expectButtons(frmFrug& f, bool add, bool modify, bool remove, bool save) {
    EXPECT_EQ(f.comAdd.enabled(), add);
    EXPECT_EQ(f.comModify.enabled(), modify);
    EXPECT_EQ(f.comDelete.enabled(), remove);
    EXPECT_EQ(f.comSave.enabled(), save);
  }
};

// On load every field is locked grey and empty, and only Add works. The total counts the seeded
// row.
TEST_F(FrugStates, LoadShowsEverythingEmptyAndLockedWithOnlyAdd) {
  auto& f = win();
  expectOpenBut(f, fields(f));
  for (ui::Control* c : fields(f)) EXPECT_EQ(forms::FieldText(*c), "") << c->name();
  expectButtons(f, true, false, false, false);
  EXPECT_EQ(f.EditState, 0);
  EXPECT_EQ(f.labTotal.caption(), "1");
}

// Add suggests 201001, the number after the stored 201000, and opens every field. Typing the name
// sets ChangeFlag. Clicking a row loads the stored code rather than recomputing it. Modify opens
// all fields but the number. Saving an unchanged record still reports success and then clears the
// fields, leaving only Add enabled.
TEST_F(FrugStates, AddThenShowThenModifyMoveThroughTheStates) {
  auto& f = win();
  drv.click(f.comAdd);
  expectOpenBut(f, {});
  expectButtons(f, false, false, false, true);
  EXPECT_EQ(f.EditState, 1);
  EXPECT_EQ(f.txtFrugNumber.text(), "201001");
  EXPECT_TRUE(f.txtName.hasFocus());
  EXPECT_EQ(f.ChangeFlag, 0);

  drv.type(f.txtName, "阿莫西林");
  EXPECT_EQ(f.ChangeFlag, 1);
  drv.clickCell(f.mshResult, 1, 1);  // drops the input without a question
  EXPECT_EQ(f.txtName.text(), "Vc片");
  EXPECT_EQ(f.txtPyJm.text(), "vcp");  // the stored code, not the computed one
  EXPECT_EQ(f.txtTradePrice.text(), "2");
  EXPECT_EQ(f.EditState, 0);
  EXPECT_EQ(f.ChangeFlag, 0);
  expectOpenBut(f, fields(f));
  expectButtons(f, true, true, true, false);

  drv.click(f.comModify);
  expectOpenBut(f, {&f.txtFrugNumber});
  expectButtons(f, false, false, false, true);
  EXPECT_EQ(f.EditState, 2);

  desk.expectMsgBox("商品信息修改完成！！！", "提示", ui::vbInformation);
  drv.click(f.comSave);
  expectOpenBut(f, fields(f));
  expectButtons(f, true, false, false, false);
  EXPECT_EQ(f.txtName.text(), "");
}

TEST_F(FrugStates, PinyinFollowsTheNameAndMarksTheWindowChanged) {
  auto& f = win();
  drv.click(f.comAdd);
  // The pinyin code is computed from the whole name, and the space gives no letter: "维生素 C"
  // becomes "wssc".
  drv.type(f.txtName, "维生素 C");
  EXPECT_EQ(f.txtPyJm.text(), "wssc");
  drv.retype(f.txtPyJm, "vc");
  drv.type(f.txtQuantity, "10");
  EXPECT_EQ(f.txtPyJm.text(), "vc");  // kept until the name changes again
  // Any further change to the name recomputes the code from the full name, so the hand-typed "vc"
  // is lost.
  drv.type(f.txtName, "片");
  EXPECT_EQ(f.txtPyJm.text(), "wsscp");

  // Typing the name set the change flag, so closing asks. No keeps the window loaded.
  desk.expectMsgBox("修改的数据没有存盘，确认退出吗?", "提示", 0, ui::vbNo);
  EXPECT_FALSE(drv.close(f));
  EXPECT_TRUE(f.loaded());
  desk.expectMsgBox("修改的数据没有存盘，确认退出吗?", "提示", 0, ui::vbYes);
  EXPECT_TRUE(drv.close(f));
}

// Edits to prices and stock limits leave ChangeFlag at 0, so closing asks nothing.
TEST_F(FrugStates, ChangingOnlyPricesWhileModifyingAsksNothingOnClosing) {
  auto& f = win();
  drv.clickCell(f.mshResult, 1, 1);
  drv.click(f.comModify);
  drv.retype(f.txtNewInPrice, "1.8");
  drv.retype(f.txtLowLimit, "5");
  EXPECT_EQ(f.ChangeFlag, 0);
  EXPECT_TRUE(drv.close(f));
}

TEST_F(FrugStates, GoodsEditionHidesDrugFieldsAndPriceModeThePresetPrices) {
  struct Case {
    int systemMode;
    double priceMode;
    bool drugShown;
    bool pricesShown;
  };
  // Edition 1 with price mode 0 hides both groups. Edition 0 with price mode 2 shows both. Price
  // mode 1 hides the preset prices while the drug fields still follow the edition.
  const Case cases[] = {{1, 0, false, false}, {0, 2, true, true}, {0, 1, true, false}};
  for (const auto& c : cases) {
    ctx.SystemMode = c.systemMode;
    ctx.PriceMode = c.priceMode;
    auto& f = win();
    for (ui::Control* d : std::initializer_list<ui::Control*>{&f.txtBarcode, &f.comJx, &f.comPrescription,
                                                               &f.comMedicalInsurance})
      EXPECT_EQ(d->visible(), c.drugShown) << d->name() << c.systemMode;
    EXPECT_EQ(f.txtTradePrice.visible(), c.pricesShown);
    EXPECT_EQ(f.txtRetailPrice.visible(), c.pricesShown);
    EXPECT_TRUE(f.txtComfirmNumber.visible());
    // Grid column 5 is 600 wide when the drug fields are shown and hidden otherwise. Column 7's
    // heading names the specification differently per edition, and column 10 holds the row id.
    EXPECT_EQ(f.mshResult.colWidth(5), c.drugShown ? 600 : 0);
    EXPECT_EQ(f.mshResult.textMatrix(0, 7), c.drugShown ? "规格含量" : "规格型号");
    EXPECT_EQ(f.mshResult.cellBackColorAt(0, 1), ui::rgb(208, 0, 0));
    EXPECT_EQ(f.mshResult.textMatrix(1, 10), db().scalar("select id from frug"));
    EXPECT_EQ(f.comPrescription.listCount(), 2);
    EXPECT_EQ(f.comType.list(0), "西药");
    EXPECT_TRUE(drv.close(f));
  }
}

TEST_F(FrugStates, EnterWalksThroughTheFieldsOfTheEdition) {
  using Walk = std::vector<ui::Control*>;
  for (int mode : {0, 1}) {
    ctx.SystemMode = mode;
    ctx.PriceMode = 2;
    auto& f = win();
    drv.click(f.comAdd);
    // Edition 0 inserts the dosage form after the maker, and barcode and prescription after the
    // common name. Both walks end at the purchase price and then Save, skipping trade price,
    // retail price and percent.
    const Walk walk =
        mode == 0 ? Walk{&f.txtName, &f.txtFrugNumber, &f.txtPyJm, &f.comType, &f.txtFactory, &f.comJx,
                         &f.txtSpecification, &f.comUnit, &f.txtComfirmNumber, &f.txtQuantity, &f.txtLowLimit,
                         &f.txtHighLimit, &f.txtCommonName, &f.txtBarcode, &f.comPrescription, &f.comBigClass,
                         &f.comMedicalInsurance, &f.txtNewInPrice, &f.comSave}
                  : Walk{&f.txtName, &f.txtFrugNumber, &f.txtPyJm, &f.comType, &f.txtFactory,
                         &f.txtSpecification, &f.comUnit, &f.txtComfirmNumber, &f.txtQuantity, &f.txtLowLimit,
                         &f.txtHighLimit, &f.txtCommonName, &f.comBigClass, &f.txtNewInPrice, &f.comSave};
    for (std::size_t i = 0; i + 1 < walk.size(); ++i) {
      drv.press(*walk[i], ui::Key::Enter);
      EXPECT_TRUE(walk[i + 1]->hasFocus()) << walk[i]->name() << " -> " << walk[i + 1]->name() << " mode " << mode;
    }
    // The preset prices are reached by mouse; Enter then runs on to Save.
    for (ui::Control* c : Walk{&f.txtTradePrice, &f.txtRetailPrice, &f.txtPercent}) drv.press(*c, ui::Key::Enter);
    EXPECT_TRUE(f.comSave.hasFocus());
    drv.choose(f.comType, "西药");  // a click on an item moves on as Enter does
    EXPECT_TRUE(f.txtFactory.hasFocus());
    EXPECT_TRUE(drv.close(f));  // nothing typed: no question
  }
}

TEST_F(FrugStates, TypingOverTheSuggestedNumberReachedByEnterReplacesIt) {
  auto& f = win();
  drv.click(f.comAdd);
  // The "\r" typed after the name acts as Enter. It moves focus to the number box with the whole
  // suggestion selected, so typing "1001" replaces "201001" instead of appending to it.
  drv.type(f.txtName, "阿莫西林\r");
  ASSERT_TRUE(f.txtFrugNumber.hasFocus());
  EXPECT_EQ(f.txtFrugNumber.selText(), "201001");
  drv.type(f.txtFrugNumber, "1001");
  EXPECT_EQ(f.txtFrugNumber.text(), "1001");
  desk.expectMsgBox("修改的数据没有存盘，确认退出吗?", "提示", 0, ui::vbYes);
  EXPECT_TRUE(drv.close(f));
}

// After a row is clicked the window is in state 0 with Save disabled. Enter on the boxes that
// would lead to Save leaves focus where it is.
TEST_F(FrugStates, EnterBeforeSaveStaysWhileSaveIsDisabled) {
  auto& f = win();
  drv.clickCell(f.mshResult, 1, 1);
  drv.press(f.txtPercent, ui::Key::Enter);
  EXPECT_TRUE(f.txtPercent.hasFocus());
  drv.press(f.txtNewInPrice, ui::Key::Enter);
  EXPECT_TRUE(f.txtNewInPrice.hasFocus());
}

TEST_F(FrugStates, IconsActOnlyForEnabledButtonsExceptSearchAndHelp) {
  auto& f = win();
  drv.click(f.Picture8);  // add
  EXPECT_EQ(f.EditState, 1);
  drv.retype(f.txtFrugNumber, "777");
  drv.click(f.Picture8);  // add is disabled now: nothing
  EXPECT_EQ(f.txtFrugNumber.text(), "777");
  drv.click(f.Picture3);  // modify, disabled
  drv.click(f.Picture7);  // delete, disabled
  EXPECT_EQ(f.EditState, 1);

  // The search icon Picture1 shows the hint. Picture2 runs the search on txtLocation: "vc" finds
  // 201000 by its code, and focus returns to the search box.
  desk.expectMsgBox(ctx.FrugSearchHint, "商品信息检索", ui::vbInformation);
  drv.click(f.Picture1);
  drv.retype(f.txtLocation, "vc");
  drv.click(f.Picture2);
  EXPECT_TRUE(f.txtLocation.hasFocus());
  EXPECT_EQ(f.mshResult.textMatrix(1, 1), "201000");
}

}  // namespace
