// One log row field by field: the before image beside the after image, the
// fields that changed in red, the field names of known tables as captions.
#pragma once

#include <string>

#include "app/context.h"
#include "ui/ui.h"

namespace admin {

class frmLogShow : public app::AppForm {
 public:
  explicit frmLogShow(ui::Session& s);

  // The image translators for Unit, Seller, OperMan, Charge and instore rows.
  std::string ProcUnit(const std::string& image) const;
  std::string ProcSeller(const std::string& image) const;
  std::string ProcOperMan(const std::string& image) const;
  std::string ProcCharge(const std::string& image) const;
  std::string ProcString(const std::string& image) const;

  ui::Label Label1{this, "Label1"};
  ui::Label Label2{this, "Label2"};
  ui::Label Label3{this, "Label3"};
  ui::Label Label4{this, "Label4"};
  ui::Label labModu{this, "labModu"};
  ui::Label labType{this, "labType"};
  ui::Label labOperMan{this, "labOperMan"};
  ui::FlexGrid mshResult{this, "mshResult"};
  ui::CommandButton Command1{this, "Command1"};
  ui::PictureBox Picture3{this, "Picture3"};

 protected:
  void design() override;
  void Form_Load() override;

 private:
  void SetLogShowColumns();
};

}  // namespace admin
