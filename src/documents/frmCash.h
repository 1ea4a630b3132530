// "现金收款": after a cash sale the amount due, the cash handed over and the
// change. Left only through "确认", which refuses cash that does not cover
// the amount; the confirmed cash and change stay in pCash and pZl for the
// till receipt.
#pragma once

#include <string>

#include "app/context.h"
#include "app/tillcash.h"
#include "ui/ui.h"

namespace documents {

class frmCash : public app::AppForm, public app::TillCash {
 public:
  explicit frmCash(ui::Session& s);

  // The last confirmed cash and change ("0.00") and their sale's number; a
  // sale saved without the dialog clears them (ClearSale), so a receipt
  // never shows another sale's.
  void ClearSale() {
    pCash.clear();
    pZl.clear();
    pListNumber.clear();
  }

  ui::Label Label1{this, "Label1"};
  ui::TextBox Text1{this, "Text1"};
  ui::Label Label2{this, "Label2"};
  ui::TextBox Text2{this, "Text2"};
  ui::Label Label3{this, "Label3"};
  ui::TextBox Text3{this, "Text3"};
  ui::CommandButton Command1{this, "Command1"};

 protected:
  void design() override;
  void Form_Activate() override;

 private:
  void Text2_Change();
  void Command1_Click();
};

// After sale `number` is saved (CashAmount set): with ShowChange "1" the
// dialog, modally; otherwise the last sale's cash and change are cleared.
void TakeCash(app::AppContext& c, const std::string& number);

}  // namespace documents
