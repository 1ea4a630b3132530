// The approval list: search, choice of a row, delete and print.
#include <algorithm>

#include "app/gridprint.h"
#include "app/sharedlog.h"
#include "data/value.h"
#include "forms/trap.h"
#include "forms/grid.h"
#include "quality/approval.h"

namespace quality {

ApprovalList::ApprovalList(ui::Session& s, const ApprovalKind& kind, std::string name)
    : AppForm(s, std::move(name)), kind_(kind) {
  Command1.onClick = [this] { forms::RunRead(*this, kind_.entryCaption, [this] { Command1_Click(); }); };
  Picture2.onClick = [this] { Command1.onClick(); };
  txtFrugScan.onKeyPress = [this](int& keyAscii) {
    if (keyAscii == ui::Key::Enter) Command1.onClick();
  };
  mshResult.onClick = [this] { chooseRow(); };
  Toolbar1.onButtonClick = [this](ui::ToolButton& b) { toolbarClicked(b); };
}

void ApprovalList::Form_Load() {
  forms::RunRead(*this, kind_.entryCaption, [this] { FirstQuery(0, ""); });
}

void ApprovalList::Form_Activate() {
  // Back from the entry window a row must be chosen again.
  Id.clear();
  txtFrugScan.setFocus();
}

void ApprovalList::Command1_Click() {
  const std::string key = txtFrugScan.text();
  if (value::Trim(key).empty())
    FirstQuery(0, "");
  else
    FirstQuery(1, key);
}

void ApprovalList::SetFirstHeaders() {
  // Headings over one blank row, the cursor on it.
  forms::SetHeadings(mshResult, kind_.columns, 2, kind_.headingColour);
  mshResult.setCurrent(1, 0);
}

int ApprovalList::FirstQuery(int mode, std::string key) {
  std::erase(key, '\'');
  SetFirstHeaders();
  std::string sql = kind_.select;
  data::Params params;
  if (mode == 1) {
    // A numeric key searches numbers only; the key keeps its pattern characters.
    if (value::IsNumeric(key)) {
      sql += std::string(" where ") + kind_.numberColumn + " like ?";
      params.emplace_back(key + "%");
    } else {
      sql += std::string(" where ") + kind_.nameColumn + " like ?";
      params.emplace_back("%" + key + "%");
    }
  }
  sql += std::string(" order by ") + kind_.numberColumn + ", id";
  const data::Rows rows = db().query(sql, params);
  if (rows.empty()) {
    if (mode == 1) MsgBox(ctx().*kind_.scanHelp, ui::vbInformation, kind_.searchTitle);
    return 0;
  }
  ShowFirstRows(rows);
  return static_cast<int>(rows.size());
}

void ApprovalList::ShowFirstRows(const data::Rows& rows) {
  forms::ShowNumberedRows(mshResult, rows, kind_.headingColour);
  mshResult.setCurrent(1, 0);
}

void ApprovalList::chooseRow() {
  // A click on the headings chooses nothing, whatever row is current.
  const int r = mshResult.row();
  if (r < 1 || mshResult.mouseRow() < 1) return;
  Id = mshResult.textMatrix(r, mshResult.cols() - 1);
  chosenNumber_ = mshResult.textMatrix(r, 2);
  chosenName_ = mshResult.textMatrix(r, 3);
}

void ApprovalList::openEntry(int flag) {
  Flag = flag;
  ctx().forms().instance(kind_.entryWindow).show(ui::Modal, this);
}

void ApprovalList::deleteChosen() {
  if (mshResult.row() < 1 || Id.empty()) {
    MsgBox("请选择需删除的记录!", ui::vbCritical, "提示");
    return;
  }
  const std::string question =
      kind_.deleteQuestionHead + chosenNumber_ + "],名称为[" + chosenName_ + kind_.deleteQuestionTail;
  if (MsgBox(question, ui::vbYesNo, "提示") == ui::vbYes) {
    const auto id = static_cast<std::int32_t>(value::Val(Id));
    bool deleted = false;
    try {
      data::Transaction tx(db());
      std::string before = app::GetRecordText(db(), kind_.table, "Id", id);
      db().exec(std::string("delete from ") + kind_.table + " where id = ?", {id});
      std::string after;
      app::WriteLog(db(), ctx().shared(), kind_.logModule, "删除", before, after, kind_.table);
      tx.commit();
      deleted = true;
    } catch (const data::DbError&) {
      // Reported after the rollback; the row and the log stay as they were.
    }
    if (deleted)
      MsgBox("删除成功!", ui::vbInformation, "提示");
    else
      MsgBox("数据删除错误！", ui::vbCritical, "提示");
  }
  Command1_Click();
}

void ApprovalList::toolbarClicked(ui::ToolButton& button) {
  // A failing read (of the list again after a delete) says so; a delete's
  // failing writes say it after their rollback.
  forms::RunTrapped(*this, [this, &button] { command(button.key()); }, forms::kEntryError);
}

void ApprovalList::command(const std::string& key) {
  if (key == "NewAdd") {
    openEntry(1);
  } else if (key == "Modi") {
    if (mshResult.row() >= 1 && !Id.empty())
      openEntry(2);
    else
      MsgBox("请选择需修改的记录!", ui::vbCritical, "提示");
  } else if (key == "Del") {
    deleteChosen();
  } else if (key == "Print") {
    app::PrintGrid(ctx(), kind_.printCode, kind_.listCaption);
  } else if (key == "Exit") {
    unload();
  }
}

}  // namespace quality
