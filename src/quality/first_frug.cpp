/*
 * Builds the one description of goods approvals that the list and entry windows share. Apart from
 * its own table, columns and texts, it differs from the enterprise kind in printCode, 24 against
 * 23, and in enterMovesOn, true here and false there.
 */
#include "quality/first_frug.h"

namespace quality {

const ApprovalKind& FrugKind() {
  // Eleven headings: the numbering column, then the ten selected columns in select order. The
  // zero-width last heading hides the id that the list reads when a row is chosen.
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

}  // namespace quality
