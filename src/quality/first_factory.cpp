/*
 * Builds the one description of enterprise approvals that the list and entry windows share: its
 * table, window names, captions, search columns, query, grid headings, messages, print code and
 * heading colour.
 */
#include "quality/first_factory.h"

namespace quality {

const ApprovalKind& FactoryKind() {
  // A function-local static, so it is built on the first call and every caller gets the same
  // object. The list reads a chosen row's number from grid column 2, its name from column 3 and
  // its id from the last column, so the select must keep date, number and name first and id last.
  static const ApprovalKind kind{
      .table = "firstfactory",
      .listWindow = "frmFirstFactory",
      .entryWindow = "frmFirstFactoryAdd",
      .listCaption = "首营企业明细表",
      .entryCaption = "首营企业信息",
      .numberColumn = "FactoryNumber",
      .nameColumn = "FactoryName",
      .select = "select Operdate as 日期, FactoryNumber as 企业编号, FactoryName as 企业名称, Address as 地址, "
                "PostCode as 邮政编码, QualityMan as 质量负责, TeleNumber as 电话号码, "
                "AuditingOpinion as 审批意见, id as Id from firstfactory",
      .columns = {{"序号", 600}, {"日期", 1000}, {"企业编号", 1135}, {"企业名称", 2400}, {"地址", 1500},
                  {"邮政编码", 1000}, {"质量负责", 1000}, {"电话号码", 1000}, {"审批意见", 1350}, {"Id", 0}},
      .scanHelp = &app::RunState::FactoryScanHelp,
      .searchTitle = "企业信息检索",
      .blankNumber = "【厂家编码】不能为空,请重新输入！",
      .blankName = "【厂家名称】不能为空,请重新输入！",
      .numberTaken = "该厂家编号已被使用，请重新输入！",
      .logModule = "首营企业信息",
      .deleteQuestionHead = "确实删除企业编号为[",
      .deleteQuestionTail = "]企业首营信息吗?[Y/N]",
      .printCode = 23,
      .headingColour = ui::rgb(0, 192, 0),
      .enterMovesOn = false,
  };
  return kind;
}

}  // namespace quality
