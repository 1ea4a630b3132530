// The database maintenance window: drops and re-creates the indexes of the
// busiest tables, then makes the documents' totals again from the ledger.
// Administrator only (the menu checks it).
#pragma once

#include "app/context.h"
#include "ui/ui.h"

namespace admin {

class frmDataRepair : public app::AppForm {
 public:
  explicit frmDataRepair(ui::Session& s);

  ui::CommandButton Command1{this, "Command1"};  // 开始维护
  ui::CommandButton Command2{this, "Command2"};  // 退出
  ui::ProgressBar proBar{this, "proBar"};
  ui::ControlArray<ui::Label> Label1{this, "Label1"};  // what is maintained

 protected:
  void design() override;

 private:
  void maintain();

  bool running_ = false;
};

}  // namespace admin
