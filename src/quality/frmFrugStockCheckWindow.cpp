/*
 * Records the acceptance of one receipt ledger row. On load it takes the row id from the
 * register's Id. It gives the quality and result lists two fixed choices, defaulting to the first,
 * lists staff names as inspectors, and shows the row's details. Save writes the choices, today's
 * date text and the inspector onto that row by id. It then reports a database error, a row no
 * longer there, or success.
 */
#include "quality/frmFrugStockCheckWindow.h"

#include "data/value.h"
#include "forms/trap.h"
#include "quality/frmFrugStockUpCheck.h"

namespace quality {

frmFrugStockCheckWindow::frmFrugStockCheckWindow(ui::Session& s) : AppForm(s, "frmFrugStockCheckWindow") {
  Command1.onClick = [this] { save(); };
  Picture4.onClick = [this] {
    // The icon saves only while the button itself is enabled.
    if (Command1.enabled()) save();
  };
  Command2.onClick = [this] { unload(); };
  Picture3.onClick = [this] { unload(); };
}

void frmFrugStockCheckWindow::Form_Load() {
  id_ = ctx().forms().instance<frmFrugStockUpCheck>("frmFrugStockUpCheck").Id;
  // Both lists are cleared first so that reloading does not add the two choices twice.
  for (ui::ComboBox* box : {&comQuality, &comCheckResult}) {
    box->clear();
    box->addItem("合格");
    box->addItem("不合格");
    box->setListIndex(0);
  }
  data::Rows staff;
  std::optional<data::Row> row;
  forms::RunRead(*this, "入库验收信息", [&] {
    staff = db().query("select name from service order by id");
    row = db().first(
        "select operdate,providername,frugname,factory,batchnumber,quantity,listnumber,frugnumber,specification,"
        "frugunit,indate from instore where id=?",
        {id_});
  });
  comCheckMan.clear();
  for (const auto& s : staff) comCheckMan.addItem(s.at(0));
  if (!row) return;
  ui::Label* labels[] = {&labOperDate,  &labProviderName, &labFrugName,      &labFactory,
                         &labBatchNumber, &labQuantity,   &labListNumber,    &labFrugNumber,
                         &labSpecification, &labFrugUnit, &labIndate};
  // The labels follow the order of the eleven selected columns, so column i feeds labels[i].
  for (std::size_t i = 0; i < std::size(labels); ++i) labels[i]->setCaption(row->at(i));
}

void frmFrugStockCheckWindow::save() {
  // A negative index means no inspector is chosen, which also happens when the staff table is
  // empty.
  if (comCheckMan.listIndex() < 0) {
    MsgBox("【验收员】不能为空，请重新选择！", ui::vbCritical, "提示");
    return;
  }
  int changed = 0;
  try {
    changed = db().exec("update instore set qualitycondition=?,checkresult=?,checkdate=?,checkman=? where id=?",
                        {comQuality.text(), comCheckResult.text(), ctx().TodayText, comCheckMan.text(), id_});
  } catch (const data::DbError&) {
    MsgBox(forms::kEntryError, ui::vbCritical, "提示");
    return;
  }
  if (changed == 0) {
    // The line was modified or voided meanwhile: nothing was recorded.
    MsgBox("该入库记录已不存在，验收结果未保存！", ui::vbCritical, "提示");
    return;
  }
  MsgBox("数据保存完成！", ui::vbInformation, "提示");
}

}  // namespace quality
