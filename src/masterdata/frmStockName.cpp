/*
 * Keeps the warehouse table on the maintenance pattern, with the name as key field plus a note.
 * The constructor hands MaintenanceForm the table, grid query, messages and a ledger reference
 * test that refuses both modify and delete outright. The overrides add a blank-name check, a
 * duplicate-name check that differs between adding and modifying, and the delete question. Enter
 * moves from the name to the note and then to the save button.
 */
#include "masterdata/frmStockName.h"

#include "data/value.h"
#include "forms/look.h"

namespace masterdata {

namespace {
constexpr const char* kNameEmpty = "【仓库名称】不能为空，请重新输入！！！";
}

frmStockName::frmStockName(ui::Session& session) : MaintenanceForm(session, "frmStockName") {
  addField(txtStockName, "stockname", 1, kKeyField);
  addField(txtNote, "xnote", 2);

  MaintenanceSetup s;
  s.table = "stockname";
  s.subject = "仓库信息";
  s.logTable = "StockName";
  s.addLogTable = "stockname";  // the add row names the table in lower case
  s.module = "仓库信息";
  s.keyColumn = "stockname";
  s.keyField = &txtStockName;
  s.grid = &mshResult;
  s.select = "select stockname as 仓库名称,xnote as 备注,id from stockname";
  // Listed in id order, not by name.
  s.orderBy = "order by id";
  // The fixed column and the id are hidden.
  s.colWidths = {0, 3500, 2500, 0};
  s.add = &comAdd;
  s.modify = &comModify;
  s.remove = &comDelete;
  s.save = &comSave;
  s.exit = &Command2;
  s.firstField = &txtStockName;
  s.keyEmptyText = kNameEmpty;
  s.addedText = "仓库信息增加完成！！！";
  s.modifiedText = "仓库信息信息修改完成！！！";
  s.deletedText = "删除完成！！！";
  // Every ledger row of any period or kind counts.
  s.referenceSql = "select 1 from instore where stockname=? limit 1";
  s.modifyRefusal = "商品进销存台帐中已有该仓库的信息，不能修改！";
  s.deleteRefusal = "商品进销存台帐中已有该仓库的信息，不能删除！";
  s.hasFreeState = false;
  setup(std::move(s));

  forms::OverlayButton(Picture1, comAdd);
  forms::OverlayButton(Picture2, comDelete);
  forms::OverlayButton(Picture3, comModify);
  forms::OverlayButton(Picture4, comSave);
  forms::OverlayButton(Picture6, Command2);
  forms::ChainEnter({&txtStockName, &txtNote}, &comSave);
}

bool frmStockName::validate() {
  // A name of blanks alone would be stored empty: refused as no name.
  if (value::Trim(txtStockName.text()).empty()) {
    refuse(kNameEmpty);
    txtStockName.setFocus();
    return false;
  }
  return true;
}

// Returns true when the trimmed name is taken, after refusing and returning focus to the name.
// Adding counts any row with that name, while modifying counts only rows with another id, so
// saving a warehouse under its own name passes.
bool frmStockName::keyTaken(bool adding) {
  const std::string name = value::Trim(txtStockName.text());
  std::string refusal;
  if (adding) {
    if (!db().first("select 1 from stockname where stockname=?", {name})) return false;
    refusal = "仓库名称为[" + name + "]的已经存在，请重新输入！！！";
  } else {
    if (!db().first("select 1 from stockname where stockname=? and id<>?", {name, CurrentId})) return false;
    refusal = "仓库名称为[" + name + "]已经被使用，请重新输入！！！";
  }
  refuse(refusal);
  txtStockName.setFocus();
  return true;
}

std::string frmStockName::deleteQuestion() const {
  return "确定删除仓库名称为:[" + txtStockName.text() + "]信息吗?";
}

}  // namespace masterdata
