// The batch and expiry lists over the current period's ledger rows: every
// batch in stock (ListMode 27), the expired ones (28) and those expiring
// within a number of days (31).
#pragma once

#include <string>

#include "app/context.h"
#include "ui/ui.h"

namespace quality {

// TodayText plus `days` days, "YYYY-MM-DD"; the text unchanged when it is no
// date. Days beyond a million either way are clamped.
std::string AddDays(const std::string& today, long long days);

class frmBatchNumberIndate : public app::AppForm {
 public:
  explicit frmBatchNumberIndate(ui::Session& s);

  ui::Toolbar Toolbar1{this, "Toolbar1"};
  ui::Label Label3{this, "Label3"};
  ui::TextBox txtFrugScan{this, "txtFrugScan"};
  ui::Label labDays{this, "labDays"};
  ui::TextBox txtDays{this, "txtDays"};
  ui::Label Label1{this, "Label1"};
  ui::CommandButton Command1{this, "Command1"};
  ui::PictureBox Picture1{this, "Picture1"};
  ui::FlexGrid mshResult{this, "mshResult"};

 protected:
  void design() override;
  void Form_Load() override;
  void Form_Activate() override;

 private:
  // The period and expiry conditions of the list, with their values.
  struct Selection {
    std::string where;
    data::Params params;
  };
  void buildSelection();
  void SetExpiryHeaders();
  // Mode 0: the whole list; mode 1: rows matching the key. Returns batches shown.
  int ExpiryQuery(int mode, std::string key);
  // Runs the selection narrowed by `extra` (with one bound pattern, or none).
  data::Rows selectBatches(const std::string& extra, const std::string& pattern);
  void ShowExpiryRows(const data::Rows& rows);
  void runQuery();

  Selection selection_;
};

}  // namespace quality
