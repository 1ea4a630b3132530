// The maintenance window's states, loading, grid rows and closing.
#include "masterdata/maintenance.h"

#include "data/value.h"

namespace masterdata {

void MaintenanceForm::addField(ui::TextBox& box, std::string column, int gridCol, unsigned flags) {
  fields_.push_back({&box, std::move(column), gridCol, flags});
  box.onChange = [this, &box] { fieldChanged(box); };
}

void MaintenanceForm::addField(ui::ComboBox& box, std::string column, int gridCol, unsigned flags) {
  fields_.push_back({&box, std::move(column), gridCol, flags});
  box.onChange = [this, &box] { fieldChanged(box); };
}

void MaintenanceForm::setup(MaintenanceSetup s) {
  spec_ = std::move(s);
  if (!spec_.referenceField) spec_.referenceField = spec_.keyField;
  spec_.add->onClick = [this] { addRecord(); };
  spec_.modify->onClick = [this] { modifyRecord(); };
  spec_.remove->onClick = [this] { deleteRecord(); };
  spec_.save->onClick = [this] { saveRecord(); };
  if (spec_.print) spec_.print->onClick = [this] { printList(); };
  spec_.exit->onClick = [this] { unload(); };
  spec_.grid->onClick = [this] { showRow(); };
  if (spec_.searchBox) {
    spec_.searchBox->onKeyPress = [this](int& keyAscii) {
      if (keyAscii == ui::Key::Enter) runSearch();
    };
  }
  if (spec_.searchButton) spec_.searchButton->onClick = [this] { runSearch(); };
  if (spec_.helpButton) spec_.helpButton->onClick = [this] { showSearchHelp(); };
}

void MaintenanceForm::setButtons(bool add, bool modify, bool remove, bool save) {
  spec_.add->setEnabled(add);
  spec_.modify->setEnabled(modify);
  spec_.remove->setEnabled(remove);
  spec_.save->setEnabled(save);
}

void MaintenanceForm::SetEditState(int state) {
  switch (state) {
    case kCleared:
    case kDeleted:
      for (auto& f : fields_) {
        SetFieldText(*f.control, "");
        bool editable = state == kDeleted && spec_.state3Editable;
        SetFieldLook(*f.control, !editable, kLockedColour);
      }
      setButtons(true, false, false, false);
      break;
    case kAdding:
      for (auto& f : fields_) {
        SetFieldText(*f.control, "");
        LockField(*f.control, false);
      }
      setButtons(false, false, false, true);
      EditState = kAdding;
      break;
    case kModifying:
      for (auto& f : fields_) LockField(*f.control, (f.flags & kFixedInModify) != 0);
      setButtons(false, false, false, true);
      EditState = kModifying;
      break;
    case kShown:
      for (auto& f : fields_) LockField(*f.control, true);
      setButtons(true, true, true, false);
      break;
    case kModifyingFree:
      if (!spec_.hasFreeState) return;
      for (auto& f : fields_)
        if (!(f.flags & kKeyField)) LockField(*f.control, false);
      setButtons(false, false, false, true);
      EditState = kModifying;
      break;
    default:
      return;
  }
  stateSet(state);
}

void MaintenanceForm::fieldChanged(ui::Control& field) {
  for (auto& f : fields_)
    if (f.control == &field && (f.flags & kUntracked)) return;
  if (EditState == kAdding || EditState == kModifying) DataChanged = 1;
}

void MaintenanceForm::Form_Load() {
  EditState = 0;
  DataChanged = 0;
  auto& grid = *spec_.grid;
  grid.setCols(static_cast<int>(spec_.colWidths.size()));
  for (std::size_t c = 0; c < spec_.colWidths.size(); ++c) grid.setColWidth(static_cast<int>(c), spec_.colWidths[c]);
  FillAll();
  SetEditState(kCleared);
}

void MaintenanceForm::Form_Activate() {
  if (spec_.searchBox && spec_.focusSearchOnActivate) spec_.searchBox->setFocus();
}

void MaintenanceForm::Form_QueryUnload(int& cancel, int) {
  if (DataChanged == 1 &&
      MsgBox("修改的数据没有存盘，确认退出吗?", ui::vbYesNo, "提示") == ui::vbNo)
    cancel = 1;
}

void MaintenanceForm::showRow() {
  auto& grid = *spec_.grid;
  int row = grid.row();
  if (row <= 0 || row >= grid.rows()) return;
  const std::string idText = grid.textMatrix(row, grid.cols() - 1);
  if (value::Trim(idText).empty()) return;  // the blank row of an empty grid
  for (auto& f : fields_)
    if (f.gridCol >= 0 && f.gridCol < grid.cols()) SetFieldText(*f.control, grid.textMatrix(row, f.gridCol));
  CurrentId = static_cast<std::int32_t>(value::Val(idText));
  EditState = 0;
  DataChanged = 0;
  SetEditState(kShown);
}

bool MaintenanceForm::refuse(std::string_view text) {
  MsgBox(text, ui::vbCritical, "提示");
  return false;
}

}  // namespace masterdata
