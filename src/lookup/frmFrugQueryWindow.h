// Goods lookup: goods master rows matching the caller's key; the choice goes
// into the caller's current document line or to its goods card. One class,
// two windows: the shared one (caller by FrugScanFrom) and the copy bound to
// the purchase receipt.
#pragma once

#include <string>

#include "app/context.h"
#include "ui/ui.h"

namespace lookup {

class frmFrugQueryWindow : public app::AppForm {
 public:
  enum class Copy { Shared, Receipt };
  frmFrugQueryWindow(ui::Session& s, std::string name, Copy copy);

  ui::FlexGrid mshResult{this, "mshResult"};
  ui::CommandButton Command1{this, "Command1"};
  ui::CommandButton Command2{this, "Command2"};
  ui::PictureBox Picture5{this, "Picture5"};
  ui::PictureBox Picture3{this, "Picture3"};

 protected:
  void design() override;
  void Form_Activate() override;

 private:
  // Mode 0 lists every goods item, 1 searches by the key.
  void ScanFrug(int mode, const std::string& key);
  void choose();
  // The window served now; "" when none.
  std::string caller() const;

  const Copy copy_;
  int listed_ = 0;
};

}  // namespace lookup
