/*
 * Maintains the supplier table on the maintenance pattern. The constructor registers each field
 * with its column, display order and flags, then hands MaintenanceForm a setup naming the table,
 * grid query, messages, reference check, search settings and print title. The overrides add what
 * is particular to suppliers: numbers must be numeric and start with 0, the reference test also
 * looks at opening payables, and the pinyin code is rebuilt whenever the name changes. Form_Load
 * prepares the pinyin table before the base load runs.
 */
#include "masterdata/frmProvider.h"

#include "app/pinyin.h"
#include "data/value.h"
#include "forms/look.h"

namespace masterdata {

frmProvider::frmProvider(ui::Session& session) : MaintenanceForm(session, "frmProvider") {
  // Shown in this order from a grid row: the name before its pinyin code.
  addField(txtProviderNumber, "providernumber", 1, kKeyField);
  addField(txtProviderName, "providername", 3, kKeyField);
  addField(txtPyJm, "pyjm", 2, kKeyField | kLowerCase);
  addField(txtLiaiAddr, "liaiaddr", 4);
  addField(txtLiaiMan, "liaiman", 5);
  addField(txtLiaiTele, "liaitele", 6);

  MaintenanceSetup s;
  s.table = "provider";
  s.subject = "供应商信息";
  s.logTable = "Provider";
  s.module = "供应商基本信息设置";
  s.keyColumn = "providernumber";
  s.keyField = &txtProviderNumber;
  s.grid = &mshResult;
  s.select =
      "select providernumber as 供应商编号,pyjm as 拼音简码,providername as 供应商名称,"
      "liaiaddr as 联系地址,liaiman as 联系人,liaitele as 联系电话,id from provider";
  // Numbers sort by value and then by id, so 009 comes before 015, and 015 before 100.
  s.orderBy = "order by val(providernumber), id";
  // Eight widths: the fixed column and the trailing id are hidden at 0, and the six others match
  // the select's columns.
  s.colWidths = {0, 1000, 1500, 2800, 2300, 1000, 1300, 0};
  s.add = &comAdd;
  s.modify = &comModify;
  s.remove = &comDelete;
  s.save = &comSave;
  s.print = &comPrint;
  s.exit = &comExit;
  s.firstField = &txtProviderName;
  s.firstFreeField = &txtLiaiAddr;
  s.keyEmptyText = "【供应商编号】不能为空，请重新输入！！！";
  s.duplicateText = "【供应商编号】不能重复，请重新输入！！！";
  s.addedText = "供应商信息增加完成";
  s.modifiedText = "供应商信息修改完成！！！";
  s.deletedText = "供应商信息删除完成！！！";
  s.referenceSql = "select 1 from instore where providernumber=? limit 1";
  s.modifyQuestion = "已有该供应商的供货信息，该供应商名称及编号不能修改，修改其它信息吗？【Y/N】";
  s.deleteRefusal = "已有该供应商的商品供货信息，该供应商不能被删除！";
  s.searchBox = &txtLocation;
  s.searchButton = &Command1;
  s.helpButton = &Command6;
  s.numberColumns = {"providernumber"};
  s.pyColumn = "pyjm";
  s.nameColumn = "providername";
  s.searchTitle = "供应商信息检索";
  s.searchHelp =
      "请使用以下任何一种方法进行检索：\r\n"
      "1.输入供应商编号的前几位，按回车键；\r\n"
      "2.输入拼音码(只要拼音码包含即可),按回车键；\r\n"
      "3.输入汉字(只要供应商名称包含即可),按回车键；\r\n"
      "4.直接按回车键(显示所有供应商)。";
  s.notFoundHelp = &app::RunState::ProviderScanHelp;
  s.printCode = 1;
  s.printTitle = "供应商基本信息";
  setup(std::move(s));

  forms::OverlayButton(Picture6, comAdd);
  forms::OverlayButton(Picture2, comModify);
  forms::OverlayButton(Picture7, comDelete);
  forms::OverlayButton(Picture4, comSave);
  forms::OverlayButton(Picture5, comPrint);
  forms::OverlayButton(Picture3, comExit);
}

void frmProvider::Form_Load() {
  // The pinyin table is set up before the base load, ahead of any call to GetPyJm.
  app::InitPyTable();
  MaintenanceForm::Form_Load();
}

bool frmProvider::validate() {
  const std::string name = value::Trim(txtProviderName.text());
  const std::string number = value::Trim(txtProviderNumber.text());
  if (name.empty()) return refuse("【供应商名称】不能为空，请重新输入！！！");
  if (number.empty()) return refuse("【供应商编号】不能为空，请重新输入！！！");
  // Checks stop at the first failure. For example, 015 passes, 15 is refused for its first digit,
  // and 0a1 is refused as not numeric.
  if (!value::IsNumeric(number)) return refuse("【供应商编号】必须为数字，请重新输入！！！");
  if (value::Left(number, 1) != "0") return refuse("【供应商编号】首位数字必须是0，请重新输入！！！");
  if (value::Trim(txtPyJm.text()).empty()) return refuse("【拼音简码】不能为空，请重新输入！！！");
  return true;
}

std::string frmProvider::deleteQuestion() const {
  return "确定删除:供应商编号[" + txtProviderNumber.text() + "],名称:[" + txtProviderName.text() + "]供应商信息吗?";
}

// An opening payable names the supplier by number as its ledger rows do:
// deleting or renumbering it would leave that balance to whichever supplier
// takes the number next.
bool frmProvider::referenced() {
  // The base test (the referenceSql on instore) runs first; the opening-payable query runs only
  // when the base test finds nothing.
  return MaintenanceForm::referenced() ||
         db().first("select 1 from initcash where customernumber=? and substr(listnumber,1,2)='FK' limit 1",
                    {value::Trim(txtProviderNumber.text())})
             .has_value();
}

void frmProvider::fieldChanged(ui::Control& field) {
  if (&field == &txtProviderName) {
    // A new name always brings its own code, replacing one typed by hand.
    txtPyJm.setText("");
    txtPyJm.setText(app::GetPyJm(value::Trim(txtProviderName.text())));
  }
  // The base handler runs for every field, the name included, after the code is set.
  MaintenanceForm::fieldChanged(field);
}

}  // namespace masterdata
