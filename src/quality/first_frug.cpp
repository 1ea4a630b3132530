#include "quality/first_frug.h"

namespace quality {

namespace {

const ApprovalKind& FrugKind() {
  static const ApprovalKind kind{
      .table = "firstfrug",
      .listWindow = "frmFirstFrug",
      .entryWindow = "frmFirstFrugAdd",
      .listCaption = "首营商品明细表",
      .entryCaption = "首营商品信息",
      .numberColumn = "FrugNumber",
      .nameColumn = "FrugName",
      .select = "select operdate as 日期, FrugNumber as 商品编号, FrugName as 商品名称, FrugCommName as 通用名, "
                "FrugJx as 剂型, Specification as 规格含量, Factory as 生产厂家, DocumentConfirm as 批准文号, "
                "AuditingOpinion as 审批意见, id as Id from firstfrug",
      .columns = {{"序号", 600}, {"日期", 1000}, {"商品编号", 1135}, {"商品名称", 2400}, {"通用名", 1500},
                  {"剂型", 1000}, {"规格含量", 1000}, {"生产厂家", 1000}, {"批准文号", 1350}, {"审批意见", 1000},
                  {"Id", 0}},
      .scanHelp = &app::RunState::FrugScanHelp,
      .searchTitle = "商品信息检索",
      .blankNumber = "【商品编码】不能为空,请重新输入！",
      .blankName = "【商品名称】不能为空,请重新输入！",
      .numberTaken = "该商品编号已被使用，请重新输入！",
      .logModule = "首营商品信息",
      .deleteQuestionHead = "确实删除商品编号为[",
      .deleteQuestionTail = "]商品首营信息吗?[Y/N]",
      .printCode = 24,
      .headingColour = ui::rgb(0, 192, 0),
      .enterMovesOn = true,
  };
  return kind;
}

}  // namespace

frmFirstFrug::frmFirstFrug(ui::Session& s) : ApprovalList(s, FrugKind(), "frmFirstFrug") {}

frmFirstFrugAdd::frmFirstFrugAdd(ui::Session& s) : ApprovalEntry(s, FrugKind(), "frmFirstFrugAdd") {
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
