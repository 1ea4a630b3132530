// The maintenance window's add, modify, delete and save. Every write and its
// log row go in one transaction; messages come after it is closed.
#include <stdexcept>

#include "app/sharedlog.h"
#include "data/value.h"
#include "forms/look.h"
#include "forms/trap.h"
#include "masterdata/maintenance.h"

namespace masterdata {

std::string MaintenanceForm::storedValue(const Field& f) const {
  std::string v = value::Trim(forms::FieldText(*f.control));
  return (f.flags & kLowerCase) ? value::LCase(v) : v;
}

bool MaintenanceForm::referenced() {
  if (conf_.referenceSql.empty()) return false;
  // referenceSql runs with the trimmed referenceField text as its one parameter, and any row it
  // returns counts as a reference.
  return db().first(conf_.referenceSql, {value::Trim(forms::FieldText(*conf_.referenceField))}).has_value();
}

bool MaintenanceForm::keyTaken(bool adding) {
  const std::string key = value::Trim(forms::FieldText(*conf_.keyField));
  const std::string sql = "select 1 from " + conf_.table + " where " + conf_.keyColumn + "=?";
  if (adding) {
    if (!db().first(sql, {key})) return false;
    refuse(conf_.duplicateText);
  } else {
    // When modifying, the record itself is excluded by CurrentId, so keeping its own key is
    // allowed.
    if (!db().first(sql + " and id<>?", {key, CurrentId})) return false;
    refuse("编号为[" + key + "]已经被使用，请重新输入！！！");
  }
  return true;
}

void MaintenanceForm::addRecord() {
  SetEditState(kAdding);
  if (conf_.firstField) conf_.firstField->setFocus();
}

void MaintenanceForm::modifyRecord() {
  bool held = false;
  // When RunRead reports a failed read, modify stops and the state is left unchanged.
  if (!forms::RunRead(*this, conf_.subject, [&] { held = referenced(); })) return;
  if (held) {
    if (!conf_.modifyRefusal.empty()) {
      refuse(conf_.modifyRefusal);
      return;
    }
    // Answering No leaves the window in its shown state.
    if (MsgBox(conf_.modifyQuestion, ui::vbYesNo, "提示") == ui::vbYes) {
      SetEditState(kModifyingFree);
      if (conf_.firstFreeField) conf_.firstFreeField->setFocus();
    }
    return;
  }
  SetEditState(kModifying);
  if (conf_.firstField) conf_.firstField->setFocus();
}

void MaintenanceForm::deleteRecord() {
  // The untrimmed text is tested, so a key field holding only blanks passes this check.
  if (forms::FieldText(*conf_.keyField).empty()) {
    refuse(conf_.keyEmptyText);
    return;
  }
  if (referenced()) {
    refuse(conf_.deleteRefusal);
    return;
  }
  if (MsgBox(deleteQuestion(), ui::vbYesNo, "提示") != ui::vbYes) return;
  try {
    data::Transaction tx(db());
    // The log gets the row's text from before the delete and an empty after-text.
    std::string before = app::GetRecordText(db(), conf_.table, "Id", CurrentId);
    std::string after;
    db().exec("delete from " + conf_.table + " where id=?", {CurrentId});
    app::WriteLog(db(), ctx().shared(), conf_.module, "删除", before, after, conf_.logTable);
    tx.commit();
  } catch (const data::DbError&) {
    refuse(forms::kEntryError);  // the record stays
    return;
  }
  MsgBox(conf_.deletedText, ui::vbInformation, "提示");
  // SetEditState(kDeleted) empties the fields but leaves EditState alone, hence the assignment
  // after it. State 3 also keeps saveRecord from acting.
  FillAll();
  SetEditState(kDeleted);
  EditState = kDeleted;
}

// Inserts or updates the row from the fields, with its log row; throws on a
// database failure, the transaction then leaving nothing behind.
void MaintenanceForm::writeRecord(bool adding) {
  auto& conn = db();
  data::Transaction tx(conn);
  std::string before, after;
  data::Params values;
  std::string sql;
  // Example: fields worknumber and name plus the fixed column worklevel give "insert into T
  // (worknumber,name,worklevel) values(?,?,?)". The stored values and the insert value follow in
  // that order.
  if (adding) {
    std::string columns, marks;
    for (const auto& f : fields_) {
      columns += (columns.empty() ? "" : ",") + f.column;
      marks += marks.empty() ? "?" : ",?";
      values.push_back(storedValue(f));
    }
    for (const auto& c : conf_.fixedColumns) {
      columns += "," + c.column;
      marks += ",?";
      values.push_back(c.onInsert);
    }
    conn.exec("insert into " + conf_.table + " (" + columns + ") values(" + marks + ")", values);
    // The new id becomes CurrentId so the after-text below reads the inserted row.
    CurrentId = static_cast<std::int32_t>(conn.lastInsertId());
  } else {
    before = app::GetRecordText(conn, conf_.table, "Id", CurrentId);
    std::string sets;
    for (const auto& f : fields_) {
      sets += (sets.empty() ? "" : ",") + f.column + "=?";
      values.push_back(storedValue(f));
    }
    for (const auto& c : conf_.fixedColumns) {
      sets += "," + c.column + "=?";
      values.push_back(c.onUpdate);
    }
    // The id goes last to match the trailing "where id=?".
    values.push_back(CurrentId);
    conn.exec("update " + conf_.table + " set " + sets + " where id=?", values);
  }
  after = app::GetRecordText(conn, conf_.table, "Id", CurrentId);
  // addLogTable replaces logTable only for inserts, and only when it is set.
  const std::string& logTable = adding && !conf_.addLogTable.empty() ? conf_.addLogTable : conf_.logTable;
  app::WriteLog(conn, ctx().shared(), conf_.module, adding ? "增加" : "修改", before, after, logTable);
  tx.commit();
}

void MaintenanceForm::saveRecord() {
  // Save acts only while EditState is 1 or 2, and state 5 also sets 2.
  if (EditState != kAdding && EditState != kModifying) return;
  // validate runs before the try, ahead of any key check or write.
  if (!validate()) return;
  const bool adding = EditState == kAdding;
  try {
    // The duplicate check shows its own refusal, and nothing is written after it.
    if (keyTaken(adding)) return;
    writeRecord(adding);
  } catch (const data::DbError&) {
    refuse(forms::kEntryError);
    return;
  } catch (const std::invalid_argument&) {
    refuse(forms::kEntryError);
    return;
  }
  MsgBox(adding ? conf_.addedText : conf_.modifiedText, ui::vbInformation, "提示");
  FillAll();
  SetEditState(kCleared);
  // kCleared does not reset EditState, so the window returns to 0 here with no pending changes.
  EditState = 0;
  DataChanged = 0;
}

}  // namespace masterdata
