// The approval entry window: load in modify mode, the checks and the save.
#include "app/sharedlog.h"
#include "data/value.h"
#include "forms/trap.h"
#include "quality/approval.h"

namespace quality {

ApprovalEntry::ApprovalEntry(ui::Session& s, const ApprovalKind& kind, std::string name)
    : AppForm(s, std::move(name)), kind_(kind) {}

void ApprovalEntry::attach(std::vector<ApprovalField> fields, ui::CommandButton& save, ui::CommandButton& exit,
                           ui::PictureBox& saveIcon, ui::PictureBox& exitIcon) {
  fields_ = std::move(fields);
  comSave_ = &save;
  comExit_ = &exit;
  saveIcon_ = &saveIcon;
  exitIcon_ = &exitIcon;
  // A failing read (of the number check, of the list again afterwards)
  // says so as a failing write does; the window stays open.
  save.onClick = [this] { forms::RunTrapped(*this, [this] { this->save(); }, forms::kEntryError); };
  exit.onClick = [this] { unload(); };
  saveIcon.onClick = [this] {
    // The save icon acts only while the button is enabled, and then does exactly what a click on
    // the button does.
    if (comSave_->enabled()) comSave_->onClick();
  };
  exitIcon.onClick = [this] { unload(); };
  if (kind_.enterMovesOn) {
    for (std::size_t i = 0; i < fields_.size(); ++i) {
      // Enter in the last box moves to Save. keyAscii itself is left as it is.
      ui::Control* next = i + 1 < fields_.size() ? static_cast<ui::Control*>(fields_[i + 1].box) : comSave_;
      fields_[i].box->onKeyPress = [next](int& keyAscii) {
        if (keyAscii == ui::Key::Enter && next->canFocus()) next->setFocus();
      };
    }
  }
}

ApprovalList& ApprovalEntry::list() const {
  return ctx().forms().instance<ApprovalList>(kind_.listWindow);
}

void ApprovalEntry::Form_Load() {
  // Only modify mode loads a row; add mode opens with empty boxes.
  if (list().Flag != 2) return;
  ui::TextBox& number = *fields_[0].box;
  // The number, field 0, is locked because save checks it for uniqueness only on add.
  number.setLocked(true);
  number.setBackColor(ui::vbScrollBars);
  CurrentId = static_cast<long>(value::Val(list().Id));
  std::optional<data::Row> row;
  forms::RunRead(*this, kind_.entryCaption, [&] {
    row = db().first(std::string("select * from ") + kind_.table + " where id = ?", {static_cast<long long>(CurrentId)});
  });
  // Without a row, the boxes keep the text they have.
  if (!row) return;
  for (const auto& f : fields_) f.box->setText((*row)[f.column]);
}

void ApprovalEntry::Form_Activate() {
  (list().Flag == 2 ? fields_[1].box : fields_[0].box)->setFocus();
}

bool ApprovalEntry::refuse(const char* text) {
  MsgBox(text, ui::vbCritical, "提示");
  // It always returns false, letting a caller refuse and return in one statement.
  return false;
}

void ApprovalEntry::insertRow() {
  // Column names come from the window's own field list; every value is bound.
  std::string sql = std::string("insert into ") + kind_.table + " (operdate";
  std::string marks = "?";
  data::Params params{ctx().TodayText};
  for (const auto& f : fields_) {
    sql += std::string(", ") + f.column;
    marks += ", ?";
    params.emplace_back(f.box->text());
  }
  sql += ") values(" + marks + ")";
  db().exec(sql, params);
  // A modify therefore gives the record a new id, and CurrentId follows it.
  CurrentId = static_cast<long>(db().lastInsertId());
}

void ApprovalEntry::save() {
  const bool modify = list().Flag == 2;
  // Number and name (fields 0 and 1) must be non-blank after trimming; the other fields may be
  // empty.
  if (value::Trim(fields_[0].box->text()).empty()) {
    refuse(kind_.blankNumber);
    return;
  }
  if (value::Trim(fields_[1].box->text()).empty()) {
    refuse(kind_.blankName);
    return;
  }
  if (!modify) {
    // The number as typed, blanks included, against the stored numbers.
    const std::string sql = std::string("select id from ") + kind_.table + " where " + kind_.numberColumn + " = ?";
    if (db().first(sql, {fields_[0].box->text()})) {
      MsgBox(kind_.numberTaken);
      // A taken number stops the save before anything is written.
      return;
    }
  }
  // The id is kept so a failed save leaves CurrentId at the row the window still holds, and a
  // later modify deletes that row again.
  const long previousId = CurrentId;
  try {
    // A modify replaces the row: delete and insert stand or fall together.
    data::Transaction tx(db());
    std::string before;
    if (modify) {
      // before is read ahead of the delete, so the log holds the old record.
      before = app::GetRecordText(db(), kind_.table, "Id", static_cast<std::int32_t>(CurrentId));
      db().exec(std::string("delete from ") + kind_.table + " where id = ?", {static_cast<long long>(CurrentId)});
    }
    insertRow();
    std::string after = app::GetRecordText(db(), kind_.table, "Id", static_cast<std::int32_t>(CurrentId));
    app::WriteLog(db(), ctx().shared(), kind_.logModule, modify ? "修改" : "增加", before, after, kind_.table);
    // A DbError from any step above skips the commit and goes to the catch.
    tx.commit();
  } catch (const data::DbError&) {
    CurrentId = previousId;
    refuse(forms::kEntryError);
    return;
  }
  MsgBox(modify ? "数据修改完成！" : "数据保存完成！", ui::vbInformation, "提示");
  // The list searches again with its box's text, so the saved row shows there.
  list().Command1_Click();
}

}  // namespace quality
