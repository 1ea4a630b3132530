// The goods window's panel states, the pinyin code following the name, the
// change flag, the Enter walk and the icons over the buttons.
#include <functional>

#include "app/pinyin.h"
#include "data/value.h"
#include "forms/look.h"
#include "masterdata/frmFrug.h"

namespace masterdata {

namespace {

// Enter in `from` moves the focus to what `to` names at that moment, when it
// can take the focus; otherwise the focus stays.
void onEnter(ui::Control& from, std::function<ui::Control*()> to) {
  from.onKeyPress = [to](int& keyAscii) {
    if (keyAscii != ui::Key::Enter) return;
    ui::Control* next = to();
    if (next && next->canFocus()) next->setFocus();
  };
}

void onEnter(ui::Control& from, ui::Control& to) {
  onEnter(from, [&to] { return &to; });
}

// A combo box moves on in the same way on Enter and on a click of an item.
void onPick(ui::ComboBox& from, std::function<ui::Control*()> to) {
  onEnter(from, to);
  from.onClick = [to] {
    ui::Control* next = to();
    if (next && next->canFocus()) next->setFocus();
  };
}

void onPick(ui::ComboBox& from, ui::Control& to) {
  onPick(from, [&to] { return &to; });
}

}  // namespace

void frmFrug::fieldChanged(ui::Control& field) {
  if (&field == &txtName) {
    // Every change of the name brings its own code, replacing a typed one.
    txtPyJm.setText("");
    txtPyJm.setText(app::GetPyJm(value::Trim(txtName.text())));
  } else if (&field == &txtPyJm) {
    if (EditState == kAdding || EditState == kModifying) ChangeFlag = 1;
  }
}

void frmFrug::stateSet(int state) {
  if (state == kAdding) txtFrugNumber.setText(NextFrugNumber(db()));
}

void frmFrug::wireKeys() {
  auto drug = [this] { return ctx().SystemMode == 0; };
  auto saveIfEnabled = [this]() -> ui::Control* { return comSave.enabled() ? &comSave : nullptr; };

  onEnter(txtName, txtFrugNumber);
  onEnter(txtFrugNumber, txtPyJm);
  onEnter(txtPyJm, comType);
  onPick(comType, txtFactory);
  onEnter(txtFactory, [this, drug]() -> ui::Control* {
    return drug() ? static_cast<ui::Control*>(&comJx) : &txtSpecification;
  });
  onPick(comJx, txtSpecification);
  onEnter(txtSpecification, comUnit);
  onPick(comUnit, txtComfirmNumber);
  onEnter(txtComfirmNumber, txtQuantity);
  onEnter(txtQuantity, txtLowLimit);
  onEnter(txtLowLimit, txtHighLimit);
  onEnter(txtHighLimit, txtCommonName);
  onEnter(txtCommonName, [this, drug]() -> ui::Control* {
    return drug() ? static_cast<ui::Control*>(&txtBarcode) : &comBigClass;
  });
  onEnter(txtBarcode, comPrescription);
  onPick(comPrescription, comBigClass);
  onPick(comBigClass, [this, drug]() -> ui::Control* {
    return drug() ? static_cast<ui::Control*>(&comMedicalInsurance) : &txtNewInPrice;
  });
  onPick(comMedicalInsurance, txtNewInPrice);
  onEnter(txtNewInPrice, saveIfEnabled);
  onEnter(txtTradePrice, txtRetailPrice);
  onEnter(txtRetailPrice, txtPercent);
  onEnter(txtPercent, saveIfEnabled);

  txtLocation.onKeyPress = [this](int& keyAscii) {
    if (keyAscii == ui::Key::Enter) searchClicked();
  };
}

void frmFrug::wireIcons() {
  Picture1.onClick = [this] { helpClicked(); };
  Picture2.onClick = [this] { searchClicked(); };
  forms::OverlayButton(Picture3, comModify);
  forms::OverlayButton(Picture4, comExit);
  forms::OverlayButton(Picture5, comSave);
  forms::OverlayButton(Picture6, comPrint);
  forms::OverlayButton(Picture7, comDelete);
  forms::OverlayButton(Picture8, comAdd);
}

}  // namespace masterdata
