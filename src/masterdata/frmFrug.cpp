// The goods window: its fields, its place on the maintenance pattern and the
// record a grid row shows.
#include "masterdata/frmFrug.h"

#include "data/value.h"
#include "forms/trap.h"

namespace masterdata {

// Registers each edit field with its column in frug, then the panel layout and the maintenance
// settings, and last wires the Enter walk, the icons and the search, help and clear-all buttons.
frmFrug::frmFrug(ui::Session& session) : MaintenanceForm(session, "frmFrug") {
  // The order a record is read into the fields: the name before its pinyin code.
  addField(txtFrugNumber, "frugnumber", 1, kKeyField | kFixedInModify);
  addField(txtName, "frugname", 3, kKeyField);
  addField(txtPyJm, "pyjm", 2, kKeyField | kLowerCase);
  addField(comType, "frugtype", 4);
  addField(comJx, "jx", 5);
  addField(txtSpecification, "specification", 7);
  addField(txtFactory, "factory", 6);
  addField(txtComfirmNumber, "confirmnumber", 9);
  addField(comUnit, "frugunit", 8);
  addField(txtQuantity, "quantity", -1);
  addField(txtPercent, "frugpercent", -1);
  addField(txtNewInPrice, "newinprice", -1);
  addField(txtTradePrice, "tradeprice", -1);
  addField(txtRetailPrice, "retailprice", -1);
  addField(txtLowLimit, "lowlimit", -1);
  addField(txtHighLimit, "highlimit", -1);
  addField(txtBarcode, "barcode", -1);
  addField(txtCommonName, "commonname", -1);
  addField(comBigClass, "bigclass", -1);
  addField(comMedicalInsurance, "medicalinsurance", -1);
  addField(comPrescription, "prescription", -1);

  // Each entry's row and col fix where design() places it: row 3, col 2 (txtLowLimit) puts the box
  // at x = 120 + 2 × 3060 + 1640 = 7880 and top = 240 + 2 × 450 = 1140. An entry's index also
  // picks its caption and mark labels, so moving an entry renumbers them.
  panel_ = {
      {&txtName, "商品名称：", 1, 0, true},
      {&txtFrugNumber, "商品编号：", 1, 1, true},
      {&txtPyJm, "拼音简码：", 1, 2, true},
      {&comType, "商品类别：", 1, 3, true},
      {&txtFactory, "生产厂家：", 2, 0, true},
      {&comJx, "商品剂型：", 2, 1, true},
      {&txtSpecification, "规格含量：", 2, 2, false},
      {&comUnit, "计量单位：", 2, 3, true},
      {&txtComfirmNumber, "批准文号：", 3, 0, true},
      {&txtQuantity, "每件数量：", 3, 1, true},
      {&txtLowLimit, "库存下限：", 3, 2, false},
      {&txtHighLimit, "库存上限：", 3, 3, false},
      {&txtCommonName, "通用名称：", 4, 0, false},
      {&txtBarcode, "商品条码：", 4, 1, true},
      {&comPrescription, "处方药/非处方药：", 5, 0, true},
      {&comBigClass, "国产/进口：", 5, 1, true},
      {&comMedicalInsurance, "是否医保：", 5, 2, true},
      {&txtNewInPrice, "最新进价：", 6, 0, true},
      {&txtTradePrice, "预售价一：", 6, 1, true},
      {&txtRetailPrice, "预售价二：", 6, 2, true},
      {&txtPercent, "开票加价率(%)：", 6, 3, true},
  };

  MaintenanceSetup s;
  s.table = "frug";
  s.subject = "商品信息";
  s.logTable = "Frug";
  s.module = "商品基本信息设置";
  s.keyColumn = "frugnumber";
  s.keyField = &txtFrugNumber;
  s.grid = &mshResult;
  // The ten selected columns fill grid columns 1 to 10 after the fixed column 0, so id lands in
  // column 10, where showRow() reads it; the zero widths at both ends of colWidths hide column 0
  // and id.
  s.select =
      "select frugnumber as 商品编号,pyjm as 拼音简码,frugname as 商品名称,frugtype as 商品类别,jx as 剂型,"
      "factory as 生产厂家,specification as 规格含量,frugunit as 单位,confirmnumber as 批准文号,id from frug";
  s.orderBy = "order by frugnumber";
  s.colWidths = {0, 800, 1000, 1500, 1500, 600, 2100, 1200, 500, 1700, 0};
  s.add = &comAdd;
  s.modify = &comModify;
  s.remove = &comDelete;
  s.save = &comSave;
  s.print = &comPrint;
  s.exit = &comExit;
  s.firstField = &txtName;
  s.firstFreeField = &comType;
  s.keyEmptyText = "【商品编号】不能为空，请重新输入！！！";
  s.duplicateText = "【商品编号】不能重复，请重新输入！！！";
  s.addedText = "商品信息增加完成！！！";
  s.modifiedText = "商品信息修改完成！！！";
  s.deletedText = "商品信息删除完成！！！";
  // One instore row with the goods number is enough to count as a reference, so limit 1 ends the
  // read there.
  s.referenceSql = "select 1 from instore where FrugNumber=? limit 1";
  s.modifyQuestion = "已有该商品的进销存信息，该商品名称及编号不能修改，继续修改其它信息吗？【Y/N】";
  s.deleteRefusal = "已有该商品的进销存信息，该商品不能被删除！";
  s.focusSearchOnActivate = false;
  s.searchTitle = "商品信息检索";
  s.notFoundHelp = &app::RunState::FrugScanHelp;
  s.printCode = 2;
  s.printTitle = "商品基本信息";
  setup(std::move(s));

  wireKeys();
  wireIcons();
  Command1.onClick = [this] { searchClicked(); };
  Command6.onClick = [this] { helpClicked(); };
  // The delete of every goods, or the list read again after it, failing says so.
  Command2.onClick = [this] { forms::RunTrapped(*this, [this] { ClearAllFrug(); }, forms::kEntryError); };
}

// Built from the boxes' current text rather than the stored row, so it names the goods as the
// panel shows them.
std::string frmFrug::deleteQuestion() const {
  return "确定删除:商品编号[" + txtFrugNumber.text() + "],名称:[" + txtName.text() + "]商品信息吗?";
}

void frmFrug::showRow() {
  const int row = mshResult.row();
  // Row 0 is the heading; a row outside the grid or a grid of fewer than 11 columns has no id
  // cell, so the panel is left as it was.
  if (row < 1 || row >= mshResult.rows() || mshResult.cols() <= 10) return;
  const std::string idText = mshResult.textMatrix(row, 10);
  if (idText.empty()) return;  // a blank row
  // The id text is read as a number, e.g. "57" gives 57; when no frug row has that id the fields
  // keep what they showed, though the state still becomes shown.
  CurrentId = static_cast<std::int32_t>(value::Val(idText));
  if (auto rec = db().first("select * from frug where id=?", {CurrentId})) {
    // The name first: its Change brings a code that the stored one replaces.
    txtFrugNumber.setText((*rec)["frugnumber"]);
    txtName.setText((*rec)["frugname"]);
    txtPyJm.setText((*rec)["pyjm"]);
    comType.setText((*rec)["frugtype"]);
    comJx.setText((*rec)["jx"]);
    txtSpecification.setText((*rec)["specification"]);
    txtFactory.setText((*rec)["factory"]);
    txtComfirmNumber.setText((*rec)["confirmnumber"]);
    comUnit.setText((*rec)["frugunit"]);
    txtQuantity.setText((*rec)["quantity"]);
    txtPercent.setText((*rec)["frugpercent"]);
    txtNewInPrice.setText((*rec)["newinprice"]);
    txtTradePrice.setText((*rec)["tradeprice"]);
    txtRetailPrice.setText((*rec)["retailprice"]);
    txtLowLimit.setText((*rec)["lowlimit"]);
    txtHighLimit.setText((*rec)["highlimit"]);
    txtBarcode.setText((*rec)["barcode"]);
    txtCommonName.setText((*rec)["commonname"]);
    comBigClass.setText((*rec)["bigclass"]);
    comMedicalInsurance.setText((*rec)["medicalinsurance"]);
    comPrescription.setText((*rec)["prescription"]);
  }
  // Both are reset after the fields are filled, so whatever their change handlers set, the shown
  // record starts unchanged.
  EditState = 0;
  ChangeFlag = 0;
  SetEditState(kShown);
}

}  // namespace masterdata
