// Partner lookup: suppliers or customers matching the caller's key; the
// choice goes into the caller's partner boxes. One class, three windows:
// the shared one (caller by ListMode) and the copies bound to the purchase
// receipt (suppliers) and to the sale (customers).
#pragma once

#include <string>

#include "app/context.h"
#include "ui/ui.h"

namespace lookup {

class frmProviderQueryWindow : public app::AppForm {
 public:
  enum class Copy { Shared, Supplier, Customer };
  frmProviderQueryWindow(ui::Session& s, std::string name, Copy copy);

  ui::FlexGrid mshResult{this, "mshResult"};
  ui::CommandButton Command1{this, "Command1"};
  ui::CommandButton Command2{this, "Command2"};
  ui::PictureBox Picture2{this, "Picture2"};
  ui::PictureBox Picture3{this, "Picture3"};

 protected:
  void design() override;
  void Form_Load() override;
  void Form_Activate() override;

 private:
  // Mode 0 lists every partner, 1 searches by the key.
  void ScanPartner(int mode, const std::string& key);
  // What a failed read names: the customers or the suppliers.
  std::string subject() const;
  void choose();

  const Copy copy_;
  // Set up at load from the caller.
  int kind_ = 0;
  std::string caller_;
  bool customers_ = false;
  std::string key_;
  int listed_ = 0;
};

}  // namespace lookup
