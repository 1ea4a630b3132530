/*
 * Declares the goods entry window's controls: 25 text boxes, one for each firstfrug column the
 * constructor attaches, plus save and exit buttons and two pictures. The constructor hands them
 * all to ApprovalEntry together.
 */
#pragma once

#include "quality/approval.h"

namespace quality {

// The entry window of one goods approval.
class frmFirstFrugAdd : public ApprovalEntry {
 public:
  explicit frmFirstFrugAdd(ui::Session& s);

  // Each box is named after its column with a txt prefix. The constructor pairs boxes with columns
  // by address, so renaming or removing a box means changing the attach list too.
  ui::TextBox txtFrugNumber{this, "txtFrugNumber"};
  ui::TextBox txtFrugName{this, "txtFrugName"};
  ui::TextBox txtFrugCommName{this, "txtFrugCommName"};
  ui::TextBox txtFrugJx{this, "txtFrugJx"};
  ui::TextBox txtSpecification{this, "txtSpecification"};
  ui::TextBox txtFactory{this, "txtFactory"};
  ui::TextBox txtDocumentConfirm{this, "txtDocumentConfirm"};
  ui::TextBox txtFrugUnit{this, "txtFrugUnit"};
  ui::TextBox txtTradeMark{this, "txtTradeMark"};
  ui::TextBox txtMadicare{this, "txtMadicare"};
  ui::TextBox txtBasicFrug{this, "txtBasicFrug"};
  ui::TextBox txtIngredient{this, "txtIngredient"};
  ui::TextBox txtFrugFunction{this, "txtFrugFunction"};
  ui::TextBox txtQualityConfirm{this, "txtQualityConfirm"};
  ui::TextBox txtPacketSpecification{this, "txtPacketSpecification"};
  ui::TextBox txtPriceAuditing{this, "txtPriceAuditing"};
  ui::TextBox txtRetailPrice{this, "txtRetailPrice"};
  ui::TextBox txtTradePrice{this, "txtTradePrice"};
  ui::TextBox txtSupplyPrice{this, "txtSupplyPrice"};
  ui::TextBox txtPriceDeclaring{this, "txtPriceDeclaring"};
  ui::TextBox txtDepartmentOpinion{this, "txtDepartmentOpinion"};
  ui::TextBox txtPurchaseReason{this, "txtPurchaseReason"};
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
