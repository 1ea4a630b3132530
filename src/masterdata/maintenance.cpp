// The maintenance window's states, loading, grid rows and closing.
#include "masterdata/maintenance.h"

#include "data/value.h"
#include "forms/look.h"
#include "forms/trap.h"

namespace masterdata {

// The Change handler set here replaces any the box had, and it sends every change, typed or set by
// code, to fieldChanged, which decides whether it counts as unsaved.
void MaintenanceForm::addField(ui::TextBox& box, std::string column, int gridCol, unsigned flags) {
  fields_.push_back({&box, std::move(column), gridCol, flags});
  box.onChange = [this, &box] { fieldChanged(box); };
}

void MaintenanceForm::addField(ui::ComboBox& box, std::string column, int gridCol, unsigned flags) {
  fields_.push_back({&box, std::move(column), gridCol, flags});
  box.onChange = [this, &box] { fieldChanged(box); };
}

// add, modify, remove, save, exit and grid are used without null checks, so they must be set.
// print, searchBox, searchButton and helpButton are wired only when present.
void MaintenanceForm::setup(MaintenanceSetup s) {
  conf_ = std::move(s);
  // Without a separate referenceField, the reference check reads the key field.
  if (!conf_.referenceField) conf_.referenceField = conf_.keyField;
  conf_.add->onClick = [this] { addRecord(); };
  conf_.modify->onClick = [this] { modifyRecord(); };
  // Any failure of a statement or conversion in a save or delete (the grid
  // read again afterwards included) is "数据录入错误！".
  conf_.remove->onClick = [this] { forms::RunTrapped(*this, [this] { deleteRecord(); }, forms::kEntryError); };
  conf_.save->onClick = [this] { forms::RunTrapped(*this, [this] { saveRecord(); }, forms::kEntryError); };
  if (conf_.print) conf_.print->onClick = [this] { printList(); };
  conf_.exit->onClick = [this] { unload(); };
  conf_.grid->onClick = [this] { showRow(); };
  if (conf_.searchBox) {
    conf_.searchBox->onKeyPress = [this](int& keyAscii) {
      if (keyAscii == ui::Key::Enter) forms::RunRead(*this, conf_.subject, [this] { runSearch(); });
    };
  }
  if (conf_.searchButton)
    conf_.searchButton->onClick = [this] { forms::RunRead(*this, conf_.subject, [this] { runSearch(); }); };
  if (conf_.helpButton) conf_.helpButton->onClick = [this] { showSearchHelp(); };
}

void MaintenanceForm::setButtons(bool add, bool modify, bool remove, bool save) {
  conf_.add->setEnabled(add);
  conf_.modify->setEnabled(modify);
  conf_.remove->setEnabled(remove);
  conf_.save->setEnabled(save);
}

// Only kAdding, kModifying and kModifyingFree write EditState. Callers that set kCleared, kDeleted
// or kShown set EditState themselves where it matters.
void MaintenanceForm::SetEditState(int state) {
  switch (state) {
    case kCleared:
    case kDeleted:
      for (auto& f : fields_) {
        forms::SetFieldText(*f.control, "");
        // Fields come out editable only after a deletion in a window with state3Editable, and even
        // then they keep the grey background.
        bool editable = state == kDeleted && conf_.state3Editable;
        forms::SetFieldLook(*f.control, !editable, forms::kLockedColour);
      }
      setButtons(true, false, false, false);
      break;
    case kAdding:
      for (auto& f : fields_) {
        forms::SetFieldText(*f.control, "");
        forms::LockField(*f.control, false);
      }
      setButtons(false, false, false, true);
      EditState = kAdding;
      break;
    case kModifying:
      for (auto& f : fields_) forms::LockField(*f.control, (f.flags & kFixedInModify) != 0);
      setButtons(false, false, false, true);
      EditState = kModifying;
      break;
    case kShown:
      for (auto& f : fields_) forms::LockField(*f.control, true);
      setButtons(true, true, true, false);
      break;
    case kModifyingFree:
      // A window without the free state changes nothing here, and stateSet is not called.
      if (!conf_.hasFreeState) return;
      for (auto& f : fields_)
        if (!(f.flags & kKeyField)) forms::LockField(*f.control, false);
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
  // Changes made outside adding and modifying, such as the grid filling the fields, leave
  // DataChanged as it is.
  if (EditState == kAdding || EditState == kModifying) DataChanged = 1;
}

void MaintenanceForm::Form_Load() {
  EditState = 0;
  DataChanged = 0;
  auto& grid = *conf_.grid;
  // The column count comes from colWidths, so seven widths give seven columns, set before the
  // first filling.
  grid.setCols(static_cast<int>(conf_.colWidths.size()));
  for (std::size_t c = 0; c < conf_.colWidths.size(); ++c) grid.setColWidth(static_cast<int>(c), conf_.colWidths[c]);
  forms::RunRead(*this, conf_.subject, [this] { FillAll(); });
  // The window starts with every field empty and locked and only 新增 enabled.
  SetEditState(kCleared);
}

void MaintenanceForm::Form_Activate() {
  if (conf_.searchBox && conf_.focusSearchOnActivate) conf_.searchBox->setFocus();
}

// Only unsaved typed changes raise the question. Answering No cancels the close.
void MaintenanceForm::Form_QueryUnload(int& cancel, int) {
  if (DataChanged == 1 &&
      MsgBox("修改的数据没有存盘，确认退出吗?", ui::vbYesNo, "提示") == ui::vbNo)
    cancel = 1;
}

void MaintenanceForm::showRow() {
  auto& grid = *conf_.grid;
  int row = grid.row();
  // Row 0 holds the headings, so clicks on it or outside the rows do nothing.
  if (row <= 0 || row >= grid.rows()) return;
  // The select puts id in the last column.
  const std::string idText = grid.textMatrix(row, grid.cols() - 1);
  if (value::Trim(idText).empty()) return;  // the blank row of an empty grid
  for (auto& f : fields_)
    if (f.gridCol >= 0 && f.gridCol < grid.cols()) forms::SetFieldText(*f.control, grid.textMatrix(row, f.gridCol));
  // Val turns the id text into the number that modify, delete and the duplicate check use, for
  // example "17" into 17.
  CurrentId = static_cast<std::int32_t>(value::Val(idText));
  // These are reset after the fields are filled, so a Change fired while the window was still
  // adding is discarded together with the old record.
  EditState = 0;
  DataChanged = 0;
  SetEditState(kShown);
}

bool MaintenanceForm::refuse(std::string_view text) {
  MsgBox(text, ui::vbCritical, "提示");
  return false;
}

}  // namespace masterdata
