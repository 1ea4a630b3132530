// Purchase statistics over a date range: by supplier (one row per supplier,
// documents staged in instoreStatsTmp), by goods item and by goods category.
#pragma once

#include <string>

#include "app/context.h"
#include "ui/ui.h"

namespace stats {

// What the three windows share: dates, query button, grid and toolbar.
class PurchaseStatsForm : public app::AppForm {
 public:
  PurchaseStatsForm(ui::Session& s, std::string name);

  ui::Toolbar Toolbar1{this, "Toolbar1"};
  ui::Label Label1{this, "Label1"};
  ui::Label Label2{this, "Label2"};
  ui::DatePicker dtpStart{this, "dtpStart"};
  ui::DatePicker dtpEnd{this, "dtpEnd"};
  ui::Label Label3{this, "Label3"};
  ui::CommandButton Command1{this, "Command1"};
  ui::PictureBox Picture2{this, "Picture2"};
  ui::FlexGrid mshResult{this, "mshResult"};

 protected:
  // The window's query rule (button, icon, Enter in the search box).
  virtual void runQuery() = 0;
  // Print source code and whether the printout shows the date range.
  virtual int printSource() const = 0;
  virtual bool printsRange() const { return true; }
  void designCommon(const char* caption, const char* buttonCaption, const char* scanCaption);
  void setToday();

 private:
  void toolbarClicked(ui::ToolButton& button);
};

class frmProviderStats : public PurchaseStatsForm {
 public:
  explicit frmProviderStats(ui::Session& s);
  ui::TextBox txtFrugScan{this, "txtFrugScan"};

  // Mode 0 all suppliers of the range; 1 those matching the key.
  void QueryProviderStats(int mode, const std::string& key);

 protected:
  void design() override;
  void Form_Load() override;
  void runQuery() override;
  int printSource() const override { return 20; }

 private:
  void SetProviderColumns();
  void FillProviderStats(const data::Rows& rows);
};

class frmSingleStats : public PurchaseStatsForm {
 public:
  explicit frmSingleStats(ui::Session& s);
  ui::TextBox txtFrugScan{this, "txtFrugScan"};

  // Mode 0 all goods of the range; 1 those matching the key.
  void QuerySingleStats(int mode, const std::string& key);

 protected:
  void design() override;
  void Form_Load() override;
  void runQuery() override;
  int printSource() const override { return 18; }

 private:
  void SetSingleColumns();
  void FillSingleStats(const data::Rows& rows);
};

class frmClassStats : public PurchaseStatsForm {
 public:
  explicit frmClassStats(ui::Session& s);
  ui::ComboBox comFrugClassify{this, "comFrugClassify"};

  // Every category of the range, or the one category named.
  void QueryClassStats(const std::string& category);

 protected:
  void design() override;
  void Form_Load() override;
  void runQuery() override;
  int printSource() const override { return 31; }
  bool printsRange() const override { return false; }

 private:
  void FillClassStats(const data::Rows& rows);
};

}  // namespace stats
