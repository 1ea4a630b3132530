#include "quality/first_factory.h"

namespace quality {

namespace {

const ApprovalKind& FactoryKind() {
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

}  // namespace

frmFirstFactory::frmFirstFactory(ui::Session& s) : ApprovalList(s, FactoryKind(), "frmFirstFactory") {}

frmFirstFactoryAdd::frmFirstFactoryAdd(ui::Session& s) : ApprovalEntry(s, FactoryKind(), "frmFirstFactoryAdd") {
  attach({
      {&txtFactoryNumber, "FactoryNumber", "*企业编号", false},
      {&txtFactoryName, "FactoryName", "*企业名称", false},
      {&txtAddress, "Address", "联系地址", false},
      {&txtPostCode, "PostCode", "邮政编码", false},
      {&txtLegalMan, "LegalMan", "法人代表", false},
      {&txtQualityMan, "QualityMan", "质量负责人", false},
      {&txtTeleNumber, "TeleNumber", "电话号码", false},
      {&txtShopCard, "ShopCard", "营业执照号", false},
      {&txtLicenceNumber, "LicenceNumber", "许可证编号", false},
      {&txtManagerArea, "ManagerArea", "经营范围", false},
      {&txtManageMode, "ManageMode", "经营方式", false},
      {&txtYearSale, "YearSale", "年销售额", false},
      {&txtQualityConfirm, "QualityConfirm", "质量认证情况", false},
      {&txtBusinessMan, "BusinessMan", "业务代表", false},
      {&txtLiaiTele, "LiaiTele", "联系电话", false},
      {&txtFax, "Fax", "传真", false},
      {&txtE_MailBox, "E_MailBox", "邮箱", false},
      {&txtFrugType, "FrugType", "拟供品种", false},
      {&txtManageCondition, "ManageCondition", "依法经营情况", true},
      {&txtDepartmentOpinion, "DepartmentOpinion", "业务部门意见", true},
      {&txtReaserch, "Reaserch", "实地考察", true},
      {&txtQualityAuditing, "QualityAuditing", "质量审核意见", true},
      {&txtAuditingOpinion, "AuditingOpinion", "审批意见", true},
      {&txtxNote, "xNote", "备注", true},
         },
         comSave, comExit, Picture4, Picture3);
}

}  // namespace quality
