// Goods whose stock in the current period is under the lower limit or over
// the upper limit of the goods record, as AlarmKind says (0 lower, 1 upper).
#pragma once

#include <string>

#include "app/context.h"
#include "data/db.h"
#include "ui/ui.h"

namespace stock {

class frmFrugStockLowAlarm : public app::AppForm {
 public:
  explicit frmFrugStockLowAlarm(ui::Session& s);

  ui::Toolbar Toolbar1{this, "Toolbar1"};
  ui::Label Label3{this, "Label3"};
  ui::TextBox txtFrugScan{this, "txtFrugScan"};
  ui::CommandButton Command1{this, "Command1"};
  ui::PictureBox Picture2{this, "Picture2"};
  ui::FlexGrid mshResult{this, "mshResult"};

 protected:
  void design() override;
  void Form_Load() override;

 private:
  // Widths and headings of the ten columns, heading row painted, row numbers.
  void SetAlarmGrid();
  // Mode 0 lists every alarm, mode 1 searches by the key.
  void QueryAlarm(int mode, std::string key);
  void FillAlarmGrid(const data::Rows& rows);
  void runQuery();

  std::string LimitCaption;
  std::string ResultCaption;
};

}  // namespace stock
