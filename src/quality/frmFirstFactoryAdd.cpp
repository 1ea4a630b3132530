/*
 * Binds the shared approval entry window to the enterprise kind and lists its 24 text boxes, each
 * with the firstfactory column it holds and its label.
 */
#include "quality/frmFirstFactoryAdd.h"

#include "quality/first_factory.h"

namespace quality {

frmFirstFactoryAdd::frmFirstFactoryAdd(ui::Session& s) : ApprovalEntry(s, FactoryKind(), "frmFirstFactoryAdd") {
  // Each entry gives a box, its column, its label and a flag that is true for only the last six.
  // The two starred labels belong to FactoryNumber and FactoryName, which FactoryKind names as its
  // number and name columns. The save, exit and two picture controls come after the list.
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
