/*
 * Binds the shared approval entry window to the goods kind and lists its 25 text boxes, each with
 * the firstfrug column it holds and its label.
 */
#include "quality/frmFirstFrugAdd.h"

#include "quality/first_frug.h"

namespace quality {

frmFirstFrugAdd::frmFirstFrugAdd(ui::Session& s) : ApprovalEntry(s, FrugKind(), "frmFirstFrugAdd") {
  // Each entry gives a box, its column, its label and a flag that is true for only the last five.
  // The two starred labels belong to FrugNumber and FrugName, which FrugKind names as its number
  // and name columns. The save, exit and two picture controls come after the list.
  attach({
      {&txtFrugNumber, "FrugNumber", "*商品编号", false},
      {&txtFrugName, "FrugName", "*商品名称", false},
      {&txtFrugCommName, "FrugCommName", "通用名称", false},
      {&txtFrugJx, "FrugJx", "商品剂型", false},
      {&txtSpecification, "Specification", "商品规格", false},
      {&txtFactory, "Factory", "生产厂家", false},
      {&txtDocumentConfirm, "DocumentConfirm", "批准文号", false},
      {&txtFrugUnit, "FrugUnit", "计量单位", false},
      {&txtTradeMark, "TradeMark", "注册商标", false},
      {&txtMadicare, "Madicare", "医保目录", false},
      {&txtBasicFrug, "BasicFrug", "基本商品", false},
      {&txtIngredient, "Ingredient", "主要成分", false},
      {&txtFrugFunction, "FrugFunction", "功能主治", false},
      {&txtQualityConfirm, "QualityConfirm", "质量认证情况", false},
      {&txtPacketSpecification, "PacketSpecification", "装箱规格", false},
      {&txtPriceAuditing, "PriceAuditing", "物价审核单位", false},
      {&txtRetailPrice, "RetailPrice", "零售价", false},
      {&txtTradePrice, "TradePrice", "批发价", false},
      {&txtSupplyPrice, "SupplyPrice", "供货价", false},
      {&txtPriceDeclaring, "PriceDeclaring", "价格说明", false},
      {&txtDepartmentOpinion, "DepartmentOpinion", "业务部门意见", true},
      {&txtPurchaseReason, "PurchaseReason", "购进理由", true},
      {&txtQualityAuditing, "QualityAuditing", "质量审核意见", true},
      {&txtAuditingOpinion, "AuditingOpinion", "审批意见", true},
      {&txtxNote, "xNote", "备注", true},
         },
         comSave, comExit, Picture4, Picture3);
}

}  // namespace quality
