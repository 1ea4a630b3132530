// The maintenance window's add, modify, delete and save. Every write and its
// log row go in one transaction; messages come after it is closed.
#include <stdexcept>

#include "app/sharedlog.h"
#include "data/value.h"
#include "masterdata/maintenance.h"

namespace masterdata {

std::string MaintenanceForm::storedValue(const Field& f) const {
  std::string v = value::Trim(FieldText(*f.control));
  return (f.flags & kLowerCase) ? value::LCase(v) : v;
}

bool MaintenanceForm::referenced() {
  if (spec_.referenceSql.empty()) return false;
  return db().first(spec_.referenceSql, {value::Trim(FieldText(*spec_.referenceField))}).has_value();
}

bool MaintenanceForm::keyTaken(bool adding) {
  const std::string key = value::Trim(FieldText(*spec_.keyField));
  const std::string sql = "select 1 from " + spec_.table + " where " + spec_.keyColumn + "=?";
  if (adding) {
    if (!db().first(sql, {key})) return false;
    refuse(spec_.duplicateText);
  } else {
    if (!db().first(sql + " and id<>?", {key, CurrentId})) return false;
    refuse("编号为[" + key + "]已经被使用，请重新输入！！！");
  }
  return true;
}

void MaintenanceForm::addRecord() {
  SetEditState(kAdding);
  if (spec_.firstField) spec_.firstField->setFocus();
}

void MaintenanceForm::modifyRecord() {
  if (referenced()) {
    if (!spec_.modifyRefusal.empty()) {
      refuse(spec_.modifyRefusal);
      return;
    }
    if (MsgBox(spec_.modifyQuestion, ui::vbYesNo, "提示") == ui::vbYes) {
      SetEditState(kModifyingFree);
      if (spec_.firstFreeField) spec_.firstFreeField->setFocus();
    }
    return;
  }
  SetEditState(kModifying);
  if (spec_.firstField) spec_.firstField->setFocus();
}

void MaintenanceForm::deleteRecord() {
  if (FieldText(*spec_.keyField).empty()) {
    refuse(spec_.keyEmptyText);
    return;
  }
  if (referenced()) {
    refuse(spec_.deleteRefusal);
    return;
  }
  if (MsgBox(deleteQuestion(), ui::vbYesNo, "提示") != ui::vbYes) return;
  {
    data::Transaction tx(db());
    std::string before = app::GetRecordText(db(), spec_.table, "Id", CurrentId);
    std::string after;
    db().exec("delete from " + spec_.table + " where id=?", {CurrentId});
    app::WriteLog(db(), ctx().shared(), spec_.module, "删除", before, after, spec_.logTable);
    tx.commit();
  }
  MsgBox(spec_.deletedText, ui::vbInformation, "提示");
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
  if (adding) {
    std::string columns, marks;
    for (const auto& f : fields_) {
      columns += (columns.empty() ? "" : ",") + f.column;
      marks += marks.empty() ? "?" : ",?";
      values.push_back(storedValue(f));
    }
    conn.exec("insert into " + spec_.table + " (" + columns + ") values(" + marks + ")", values);
    CurrentId = static_cast<std::int32_t>(conn.lastInsertId());
  } else {
    before = app::GetRecordText(conn, spec_.table, "Id", CurrentId);
    std::string sets;
    for (const auto& f : fields_) {
      sets += (sets.empty() ? "" : ",") + f.column + "=?";
      values.push_back(storedValue(f));
    }
    values.push_back(CurrentId);
    conn.exec("update " + spec_.table + " set " + sets + " where id=?", values);
  }
  after = app::GetRecordText(conn, spec_.table, "Id", CurrentId);
  app::WriteLog(conn, ctx().shared(), spec_.module, adding ? "增加" : "修改", before, after, spec_.logTable);
  tx.commit();
}

void MaintenanceForm::saveRecord() {
  if (EditState != kAdding && EditState != kModifying) return;
  if (!validate()) return;
  const bool adding = EditState == kAdding;
  try {
    if (keyTaken(adding)) return;
    writeRecord(adding);
  } catch (const data::DbError&) {
    refuse("数据录入错误！");
    return;
  } catch (const std::invalid_argument&) {
    refuse("数据录入错误！");
    return;
  }
  MsgBox(adding ? spec_.addedText : spec_.modifiedText, ui::vbInformation, "提示");
  FillAll();
  SetEditState(kCleared);
  EditState = 0;
  DataChanged = 0;
}

}  // namespace masterdata
