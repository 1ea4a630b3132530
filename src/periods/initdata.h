// The start and the end of data initialisation: the start empties every
// business table and opens the initialisation phase (state 1), the end closes
// it (state 2) once the initial period is set.
#pragma once

#include <string_view>

#include "app/context.h"
#include "ui/ui.h"

namespace periods {

class frmInitData : public app::AppForm {
 public:
  explicit frmInitData(ui::Session& s);

  ui::ProgressBar proBar{this, "proBar"};
  ui::CommandButton Command1{this, "Command1"};  // 初始化
  ui::PictureBox Picture5{this, "Picture5"};
  ui::CommandButton Command2{this, "Command2"};  // 取消
  ui::PictureBox Picture3{this, "Picture3"};
  ui::Label Label1{this, "Label1"};
  ui::Label Label2{this, "Label2"};
  ui::Label Label3{this, "Label3"};
  ui::Label Label4{this, "Label4"};
  ui::Label Label5{this, "Label5"};

 protected:
  void design() override;

 private:
  void run();
  bool running_ = false;
};

class frmEndInitData : public app::AppForm {
 public:
  explicit frmEndInitData(ui::Session& s);

  // The period flag last read; 0 until one was read.
  int PeriodFlag = 0;

  ui::CommandButton Command1{this, "Command1"};  // 结束初始化
  ui::PictureBox Picture4{this, "Picture4"};
  ui::CommandButton Command2{this, "Command2"};  // 取消
  ui::PictureBox Picture3{this, "Picture3"};
  ui::Label Label1{this, "Label1"};
  ui::Label Label2{this, "Label2"};
  ui::Label Label3{this, "Label3"};
  ui::Label Label4{this, "Label4"};
  ui::Label Label5{this, "Label5"};

 protected:
  void design() override;

 private:
  void run();
};

// The database holds the table (any letter case). A table another part of
// the program has not declared yet holds no rows to clear or count.
bool TableExists(data::DbConn& db, std::string_view table);

// Sets the initialisation state, creating the row when the table has none.
void WriteInitState(data::DbConn& db, int state);

}  // namespace periods
