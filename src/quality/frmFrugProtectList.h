#pragma once

#include <string>

#include "app/context.h"
#include "ui/ui.h"

namespace quality {

// The maintenance records, read only.
class frmFrugProtectList : public app::AppForm {
 public:
  explicit frmFrugProtectList(ui::Session& s);

  // The record number of the last double-clicked row; the detail reads it.
  std::string ListNumber;

  ui::Toolbar Toolbar1{this, "Toolbar1"};
  ui::Label Label1{this, "Label1"};
  ui::FlexGrid mshResult{this, "mshResult"};

 protected:
  void design() override;
  void Form_Load() override;

 private:
  void openRecord();
};

}  // namespace quality
