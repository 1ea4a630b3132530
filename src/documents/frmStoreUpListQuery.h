#pragma once

#include <string>

#include "app/context.h"
#include "data/db.h"
#include "documents/revision.h"
#include "ui/ui.h"

namespace documents {

// The read-only view of one saved document's lines.
class frmStoreUpListQuery : public app::AppForm, public DocumentView {
 public:
  explicit frmStoreUpListQuery(ui::Session& s);

  void mshRefresh() override;

  ui::Label Label1{this, "Label1"};
  ui::Label labDate{this, "labDate"};
  ui::Label Label2{this, "Label2"};
  ui::Label labProvider{this, "labProvider"};
  ui::Label Label3{this, "Label3"};
  ui::Label labListNumber{this, "labListNumber"};
  ui::FlexGrid mshResult{this, "mshResult"};
  ui::CommandButton Command1{this, "Command1"};
  ui::PictureBox Picture1{this, "Picture1"};
  ui::CommandButton Command2{this, "Command2"};
  ui::PictureBox Picture3{this, "Picture3"};

 protected:
  void design() override;
  void Form_Load() override;
  void Form_Activate() override;

 private:
  // Widths, caption, partner label and the number to show, by ListMode.
  void prepare();
  void setWidths();
  std::string number_;
  bool sales_ = false;
  bool known_ = false;
  bool gift_ = false;
};

}  // namespace documents
