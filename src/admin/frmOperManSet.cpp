/*
 * Keeps the operator table. The grid lists operators, and the administrator row is hidden from any
 * other operator. A row click loads its fields into the boxes and sets selectedId_. Add or Modify
 * unlocks the boxes and sets state_ to 1 or 2, and Save inserts or updates by that state. Box
 * edits mark changed_ only in states 1 and 2, and closing asks before dropping them. Each insert,
 * update or delete runs in one transaction with a log entry of the record text before and after,
 * so the change and its log commit or roll back together.
 */
#include "admin/frmOperManSet.h"

#include <exception>

#include "app/gridprint.h"
#include "app/password.h"
#include "app/sharedlog.h"
#include "data/value.h"
#include "forms/grid.h"
#include "forms/look.h"
#include "forms/trap.h"

namespace admin {

// "1" at 1 to 76, 78, 81 and 82; "0" at 77, 79, 80 and 83.
const char* const kNewOperatorRights =
    "1111111111111111111111111111111111111111111111111111111111111111111111111111"
    "0100110";

namespace {

constexpr const char* kAdministrator = "管理员";
constexpr const char* kModule = "操作员信息设置";
constexpr const char* kTitle = "提示";
constexpr const char* kPasswordLength = "【密码】长度为6位，请重新输入！！！";
constexpr const char* kAdministratorExists = "管理员已经存在，不能重复录入！";

}  // namespace

frmOperManSet::frmOperManSet(ui::Session& session) : app::AppForm(session, "frmOperManSet") {
  for (ui::TextBox* box : {&txtNumber, &txtName, &txtPassword, &txtTele, &txtNote})
    box->onChange = [this] {
      // SetOperState(1) clears the boxes before it sets state_ to 1, so that clearing alone marks
      // nothing as changed.
      if (state_ == 1 || state_ == 2) changed_ = true;
    };
  mshResult.onClick = [this] { rowClicked(); };
  comAdd.onClick = [this] { addClicked(); };
  comModify.onClick = [this] { modifyClicked(); };
  // A failing statement of a save or delete (its checks' reads and the list
  // read afterwards included) says so; its writes are rolled back by then.
  comDelete.onClick = [this] { forms::RunTrapped(*this, [this] { deleteClicked(); }, forms::kEntryError); };
  comSave.onClick = [this] { forms::RunTrapped(*this, [this] { saveClicked(); }, forms::kEntryError); };
  Command1.onClick = [this] { printClicked(); };
  Command2.onClick = [this] { unload(); };
  forms::OverlayButton(Picture1, comAdd);
  forms::OverlayButton(Picture2, comDelete);
  forms::OverlayButton(Picture3, comModify);
  forms::OverlayButton(Picture4, comSave);
  forms::OverlayButton(Picture5, Command1);
  forms::OverlayButton(Picture6, Command2);
}

void frmOperManSet::Form_Load() {
  state_ = 0;
  changed_ = false;
  selectedId_ = 0;
  SetOperState(0);
  forms::RunRead(*this, "操作员信息", [this] { LoadOperators(); });
}

// Only a No answer cancels the close; with nothing unsaved it closes without asking.
void frmOperManSet::Form_QueryUnload(int& cancel, int) {
  if (changed_ && MsgBox("修改的数据没有存盘，确认退出吗?", ui::vbYesNo, kTitle) == ui::vbNo) cancel = 1;
}

void frmOperManSet::LoadOperators() {
  // No password column: passwords are never shown.
  std::string sql = "select WorkNumber as 工号, Name as 姓名, Tele as 联系电话, WorkNote as 备注, id from OperMan";
  data::Params params;
  // The administrator row is shown only to the administrator; "Name is null" keeps unnamed rows,
  // which "Name <> ?" alone would drop.
  if (ctx().OperName != kAdministrator) {
    sql += " where Name is null or Name <> ?";
    params.push_back(kAdministrator);
  }
  sql += " order by id";
  forms::FillGrid(mshResult, db(), sql, params);
}

void frmOperManSet::SetOperState(int state) {
  ui::TextBox* boxes[] = {&txtNumber, &txtName, &txtPassword, &txtTele, &txtNote};
  auto buttons = [this](bool add, bool modify, bool remove, bool save) {
    comAdd.setEnabled(add);
    comModify.setEnabled(modify);
    comDelete.setEnabled(remove);
    comSave.setEnabled(save);
  };
  auto clear = [&] {
    for (auto* box : boxes) box->setText("");
  };
  // State 0 locks empty boxes with only Add; 1 unlocks empty boxes for a new operator; 2 unlocks
  // the shown ones for editing; 3 clears them after a delete; 4 locks a shown row with Add, Modify
  // and Delete. Only 1 and 2 set state_.
  switch (state) {
    case 0:
      clear();
      for (auto* box : boxes) forms::LockField(*box, true);
      buttons(true, false, false, false);
      break;
    case 1:
      clear();
      for (auto* box : boxes) forms::LockField(*box, false);
      buttons(false, false, false, true);
      state_ = 1;
      break;
    case 2:
      for (auto* box : boxes) forms::LockField(*box, false);
      // The administrator's name cannot be edited, so he cannot be renamed out of his role.
      if (value::Trim(txtName.text()) == kAdministrator) forms::LockField(txtName, true);
      buttons(false, false, false, true);
      state_ = 2;
      break;
    case 3:
      clear();
      // Unlike state 0, the boxes are given the locked colour through SetFieldLook rather than
      // locked with LockField.
      for (auto* box : boxes) forms::SetFieldLook(*box, false, forms::kLockedColour);
      buttons(true, false, false, false);
      break;
    case 4:
      for (auto* box : boxes) forms::LockField(*box, true);
      buttons(true, true, true, false);
      break;
    default:
      break;
  }
}

void frmOperManSet::rowClicked() {
  if (mshResult.mouseRow() < mshResult.fixedRows()) return;  // the heading row
  int row = mshResult.row();
  if (row < mshResult.fixedRows() || row >= mshResult.rows()) return;
  // Column 0 is fixed, so the query's five columns sit at 1 to 5 and the id is in column 5.
  const std::string idText = value::Trim(mshResult.textMatrix(row, 5));
  if (idText.empty()) return;  // the blank row of an empty list
  selectedId_ = static_cast<std::int32_t>(value::Val(idText));
  txtNumber.setText(mshResult.textMatrix(row, 1));
  txtName.setText(mshResult.textMatrix(row, 2));
  txtPassword.setText("");  // the stored password stays unseen
  txtTele.setText(mshResult.textMatrix(row, 3));
  txtNote.setText(mshResult.textMatrix(row, 4));
  SetOperState(4);
  // A row click abandons any add or edit; changed_ is cleared after the setText calls, which may
  // have set it while state_ was 1 or 2.
  state_ = 0;
  changed_ = false;
}

void frmOperManSet::addClicked() {
  SetOperState(1);
  txtNumber.setFocus();
}

void frmOperManSet::modifyClicked() {
  SetOperState(2);
  txtNumber.setFocus();
}

void frmOperManSet::saveClicked() {
  // Save in any state but 1 or 2 does nothing, and a refused save keeps the boxes as typed.
  bool saved = state_ == 1 ? saveNew() : state_ == 2 ? saveChanged() : false;
  if (!saved) return;
  LoadOperators();
  SetOperState(0);
  state_ = 0;
  changed_ = false;
}

// Every apostrophe is removed and then the result trimmed, and the box is given the result, so "
// O'12 " is saved and shown as "O12".
std::string frmOperManSet::cleanedNumber() {
  std::string number;
  for (char ch : txtNumber.text())
    if (ch != '\'') number += ch;
  number = value::Trim(number);
  txtNumber.setText(number);
  return number;
}

// Always returns false, so checks can end with return refuse(...).
bool frmOperManSet::refuse(const std::string& text) {
  MsgBox(text, ui::vbCritical, kTitle);
  return false;
}

bool frmOperManSet::checkNumberAndName(std::string& number, std::string& name) {
  number = cleanedNumber();
  if (number.empty()) return refuse("【工号】不能为空，请重新输入！！！");
  name = value::Trim(txtName.text());
  if (name.empty()) return refuse("【姓名】不能为空，请重新输入！！！");
  return true;
}

bool frmOperManSet::saveNew() {
  std::string number, name;
  if (!checkNumberAndName(number, name)) return false;
  const std::string password = value::Trim(txtPassword.text());
  if (password.empty()) return refuse("【密码】不能为空，请重新输入！！！");
  if (value::Len(password) != 6) return refuse(kPasswordLength);
  auto& db = this->db();
  // Work numbers must be unique; the check runs before any write.
  if (db.first("select id from OperMan where WorkNumber = ?", {number}))
    return refuse("工号为[" + number + "]的操作员已经存在，请重新输入！！！");
  if (name == kAdministrator) return refuse(kAdministratorExists);

  std::int32_t id = 0;
  try {
    // The password is hashed before the transaction opens; only the hash is stored.
    const std::string hash = app::HashPassword(password);
    data::Transaction tx(db);
    db.exec("insert into OperMan(WorkNumber, Name, Tele, WorkLevel, PassWord, WorkNote, OperRight) "
            "values(?, ?, ?, ?, ?, ?, ?)",
            {number, name, value::Trim(txtTele.text()), " ", hash, value::Trim(txtNote.text()), kNewOperatorRights});
    // The new id, read inside the transaction, keys both the log's after image and selectedId_.
    id = static_cast<std::int32_t>(db.lastInsertId());
    // An empty before image marks the log entry as an addition.
    std::string before;
    std::string after = app::GetRecordText(db, "OperMan", "Id", id);
    app::WriteLog(db, ctx().shared(), kModule, "增加", before, after, "OperMan");
    tx.commit();
  } catch (const std::exception&) {
    return refuse(forms::kEntryError);  // said after the rollback
  }
  selectedId_ = id;
  MsgBox("操作员信息增加完成！！！", ui::vbInformation, kTitle);
  return true;
}

bool frmOperManSet::saveChanged() {
  std::string number, name;
  if (!checkNumberAndName(number, name)) return false;
  // An empty password box keeps the stored password; a typed one replaces it.
  const std::string password = value::Trim(txtPassword.text());
  if (!password.empty() && value::Len(password) != 6) return refuse(kPasswordLength);
  auto& db = this->db();
  // The operator's own id is excluded, so keeping his number passes.
  if (db.first("select id from OperMan where WorkNumber = ? and id <> ?", {number, selectedId_}))
    return refuse("工号为[" + number + "]已经被别的操作员使用，请重新输入！！！");
  // Renaming an operator to the administrator's name would make him one.
  if (name == kAdministrator &&
      value::Trim(db.scalar("select Name from OperMan where id = ?", {selectedId_})) != kAdministrator)
    return refuse(kAdministratorExists);

  try {
    // An empty hash means the password box was left empty, and it selects the update below that
    // leaves PassWord untouched.
    const std::string hash = password.empty() ? std::string() : app::HashPassword(password);
    data::Transaction tx(db);
    // The before image is read inside the transaction and before the update, so the log holds the
    // record exactly as replaced.
    std::string before = app::GetRecordText(db, "OperMan", "Id", selectedId_);
    const std::string tele = value::Trim(txtTele.text());
    const std::string note = value::Trim(txtNote.text());
    if (hash.empty())
      db.exec("update OperMan set WorkNumber = ?, Name = ?, Tele = ?, WorkLevel = '', WorkNote = ? where id = ?",
              {number, name, tele, note, selectedId_});
    else
      db.exec("update OperMan set WorkNumber = ?, Name = ?, Tele = ?, WorkLevel = '', PassWord = ?, WorkNote = ? "
              "where id = ?",
              {number, name, tele, hash, note, selectedId_});
    std::string after = app::GetRecordText(db, "OperMan", "Id", selectedId_);
    app::WriteLog(db, ctx().shared(), kModule, "修改", before, after, "OperMan");
    tx.commit();
  } catch (const std::exception&) {
    return refuse(forms::kEntryError);  // said after the rollback
  }
  MsgBox("操作员信息修改完成！！！", ui::vbInformation, kTitle);
  return true;
}

void frmOperManSet::deleteClicked() {
  // These checks read the boxes as the last row click filled them; the delete itself uses
  // selectedId_.
  if (value::Trim(txtNumber.text()).empty()) {
    MsgBox("工号为空，不能删除操作员信息!!!", ui::vbCritical, kTitle);
    return;
  }
  if (value::Trim(txtName.text()) == kAdministrator) {
    MsgBox("不能删除管理员信息!!!", ui::vbCritical, kTitle);
    return;
  }
  if (MsgBox("确定删除工号:[" + txtNumber.text() + "],姓名:[" + txtName.text() + "]操作员信息吗?", ui::vbYesNo,
             kTitle) == ui::vbNo)
    return;
  auto& db = this->db();
  try {
    data::Transaction tx(db);
    std::string before = app::GetRecordText(db, "OperMan", "Id", selectedId_);
    db.exec("delete from OperMan where id = ?", {selectedId_});
    // An empty after image marks the log entry as a deletion.
    std::string after;
    app::WriteLog(db, ctx().shared(), kModule, "删除", before, after, "OperMan");
    tx.commit();
  } catch (const std::exception&) {
    refuse(forms::kEntryError);  // said after the rollback; the operator stays
    return;
  }
  // With state_ at 3, the cleared boxes mark no unsaved change.
  state_ = 3;
  MsgBox("删除完成！！！", ui::vbInformation, kTitle);
  SetOperState(3);
  // Reloading removes the deleted operator from the grid.
  LoadOperators();
}

// Prints the grid with print source 25, headed by the window's caption.
void frmOperManSet::printClicked() { app::PrintGrid(ctx(), 25, caption()); }

}  // namespace admin
