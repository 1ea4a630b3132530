#pragma once

#include <string>

#include "app/context.h"
#include "ui/ui.h"

namespace quality {

// Goods maintenance: records the batches in stock with one set of findings.
class frmFrugProtect : public app::AppForm {
 public:
  explicit frmFrugProtect(ui::Session& s);

  ui::Toolbar Toolbar1{this, "Toolbar1"};
  ui::ControlArray<ui::Label> Label1{this, "Label1"};
  ui::ComboBox Combo1{this, "Combo1"};
  ui::ComboBox Combo2{this, "Combo2"};
  ui::ComboBox Combo3{this, "Combo3"};
  ui::Label labListNumber{this, "labListNumber"};
  ui::FlexGrid mshResult{this, "mshResult"};

 protected:
  void design() override;
  void Form_Load() override;

 private:
  void ProtectQuery();
  void save();
};

}  // namespace quality
