/*
 * Declares the maintenance record detail: a toolbar and a grid filled on load from the list's
 * chosen record number.
 */
#pragma once

#include <string>

#include "app/context.h"
#include "ui/ui.h"

namespace quality {

// One maintenance record in detail.
class frmFrugProtectTable : public app::AppForm {
 public:
  explicit frmFrugProtectTable(ui::Session& s);

  ui::Toolbar Toolbar1{this, "Toolbar1"};
  ui::FlexGrid mshResult{this, "mshResult"};

 protected:
  void design() override;
  void Form_Load() override;
};

}  // namespace quality
