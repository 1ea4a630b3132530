// The rights editor: one check box per position, saved as 85 characters.
#include "admin/frmOperRightSet.h"

#include <algorithm>
#include <exception>

#include "admin/frmOperRight.h"
#include "app/sharedlog.h"
#include "data/value.h"
#include "forms/look.h"
#include "forms/trap.h"

namespace admin {

namespace {

constexpr const char* kAdministrator = "管理员";

}  // namespace

frmOperRightSet::frmOperRightSet(ui::Session& session) : app::AppForm(session, "frmOperRightSet") {
  Command1.onClick = [this] { saveRights(); };
  Command2.onClick = [this] { unload(); };
  forms::OverlayButton(Picture6, Command1);
  forms::OverlayButton(Picture3, Command2);
}

void frmOperRightSet::Form_Load() {
  auto& list = ctx().forms().instance<frmOperRight>("frmOperRight");
  // The list form's Id string is converted to a number and rounded before it is used as the
  // operator id.
  operId_ = static_cast<std::int32_t>(value::RoundEven(value::Val(list.Id)));
  rights_.clear();
  name_.clear();
  std::optional<data::Row> row;
  // If the read fails, the save button is disabled, so rights that were never read can't be
  // written over.
  if (!forms::RunRead(*this, "操作员权限",
                      [&] { row = db().first("select WorkNumber, Name, OperRight from OperMan where id = ?", {operId_}); })) {
    // Rights not read are neither shown nor saved.
    Command1.setEnabled(false);
    return;
  }
  if (row) {
    Label1.setCaption(Label1.caption() + value::Trim((*row)["WorkNumber"]));
    Label2.setCaption(Label2.caption() + value::Trim((*row)["Name"]));
    rights_ = value::Trim((*row)["OperRight"]);
    name_ = value::Trim((*row)["Name"]);
  }
  // An operator with no stored rights string gets every box ticked.
  if (rights_.empty()) {
    for (int i = 0; i < kRightPositions; ++i) Check1[i].setValue(ui::vbChecked);
  } else {
    // Only as many boxes as the string has characters are set: "1101" ticks positions 1, 2 and 4
    // and leaves the rest as they are; a longer string is cut at kRightPositions.
    int n = std::min<int>(static_cast<int>(rights_.size()), kRightPositions);
    for (int i = 0; i < n; ++i) Check1[i].setValue(rights_[i] == '1' ? ui::vbChecked : ui::vbUnchecked);
  }
  // The administrator's boxes are all ticked and locked, whatever string is stored.
  if (name_ == kAdministrator)
    for (int i = 0; i < kRightPositions; ++i) {
      Check1[i].setValue(ui::vbChecked);
      Check1[i].setEnabled(false);
    }
}

void frmOperRightSet::saveRights() {
  std::string rights;
  // One character per position in box order, '1' for ticked and '0' for not.
  for (int i = 0; i < kRightPositions; ++i) rights += Check1[i].checked() ? '1' : '0';
  auto& db = this->db();
  try {
    // The before and after record texts and the log row are written in the same transaction as the
    // update; an exception skips commit().
    data::Transaction tx(db);
    std::string before = app::GetRecordText(db, "OperMan", "Id", operId_);
    db.exec("update OperMan set OperRight = ? where id = ?", {rights, operId_});
    std::string after = app::GetRecordText(db, "OperMan", "Id", operId_);
    app::WriteLog(db, ctx().shared(), "操作员权限设置", "设置", before, after, "OperMan");
    tx.commit();
  } catch (const std::exception&) {
    MsgBox(forms::kEntryError, ui::vbCritical, "提示");  // after the rollback
    return;
  }
  MsgBox("权限修改完成,重新启动系统后生效！", ui::vbInformation, "提示");
}

}  // namespace admin
