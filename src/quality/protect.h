// Goods maintenance: the entry window that records the batches in stock with
// one set of findings, and the read-only record list and record detail.
#pragma once

#include <string>

#include "app/context.h"
#include "ui/ui.h"

namespace quality {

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
