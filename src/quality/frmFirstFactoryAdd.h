/*
 * Declares the enterprise entry window's controls: 24 text boxes, one for each firstfactory column
 * the constructor attaches, plus save and exit buttons and two pictures. The constructor hands
 * them all to ApprovalEntry together.
 */
#pragma once

#include "quality/approval.h"

namespace quality {

// The entry window of one enterprise approval.
class frmFirstFactoryAdd : public ApprovalEntry {
 public:
  explicit frmFirstFactoryAdd(ui::Session& s);

  // Each box is named after its column with a txt prefix. The constructor pairs boxes with columns
  // by address, so renaming or removing a box means changing the attach list too.
  ui::TextBox txtFactoryNumber{this, "txtFactoryNumber"};
  ui::TextBox txtFactoryName{this, "txtFactoryName"};
  ui::TextBox txtAddress{this, "txtAddress"};
  ui::TextBox txtPostCode{this, "txtPostCode"};
  ui::TextBox txtLegalMan{this, "txtLegalMan"};
  ui::TextBox txtQualityMan{this, "txtQualityMan"};
  ui::TextBox txtTeleNumber{this, "txtTeleNumber"};
  ui::TextBox txtShopCard{this, "txtShopCard"};
  ui::TextBox txtLicenceNumber{this, "txtLicenceNumber"};
  ui::TextBox txtManagerArea{this, "txtManagerArea"};
  ui::TextBox txtManageMode{this, "txtManageMode"};
  ui::TextBox txtYearSale{this, "txtYearSale"};
  ui::TextBox txtQualityConfirm{this, "txtQualityConfirm"};
  ui::TextBox txtBusinessMan{this, "txtBusinessMan"};
  ui::TextBox txtLiaiTele{this, "txtLiaiTele"};
  ui::TextBox txtFax{this, "txtFax"};
  ui::TextBox txtE_MailBox{this, "txtE_MailBox"};
  ui::TextBox txtFrugType{this, "txtFrugType"};
  ui::TextBox txtManageCondition{this, "txtManageCondition"};
  ui::TextBox txtDepartmentOpinion{this, "txtDepartmentOpinion"};
  ui::TextBox txtReaserch{this, "txtReaserch"};
  ui::TextBox txtQualityAuditing{this, "txtQualityAuditing"};
  ui::TextBox txtAuditingOpinion{this, "txtAuditingOpinion"};
  ui::TextBox txtxNote{this, "txtxNote"};
  // Passed to attach after the field list, in the order save, exit, Picture4, Picture3.
  ui::CommandButton comSave{this, "comSave"};
  ui::CommandButton comExit{this, "comExit"};
  ui::PictureBox Picture4{this, "Picture4"};
  ui::PictureBox Picture3{this, "Picture3"};
};

}  // namespace quality
