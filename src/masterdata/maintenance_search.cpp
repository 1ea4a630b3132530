// The maintenance window's grid filling, quick search and printing.
#include <algorithm>

#include "app/gridprint.h"
#include "data/value.h"
#include "masterdata/maintenance.h"

namespace masterdata {

int MaintenanceForm::fillWhere(const std::string& where, const data::Params& params) {
  std::string sql = spec_.select;
  if (!where.empty()) sql += " " + where;
  if (!spec_.orderBy.empty()) sql += " " + spec_.orderBy;
  int n = FillGrid(*spec_.grid, db(), sql, params);
  gridFilled(n);
  return n;
}

int MaintenanceForm::FillAll() { return fillWhere("", {}); }

int MaintenanceForm::SearchRecords(int mode, std::string key) {
  std::erase(key, '\'');
  key = value::Trim(key);
  if (mode == 1 && key.empty()) mode = 0;
  spec_.grid->clear();
  int found = 0;
  if (mode == 0) {
    found = FillAll();
  } else if (mode == 1) {
    if (value::IsNumeric(key)) {
      // A number matches the beginning of the numbers only, never codes or names.
      for (const auto& column : spec_.numberColumns) {
        found = fillWhere("where " + column + " like ?", {key + "%"});
        if (found) break;
      }
    } else {
      found = fillWhere("where " + spec_.pyColumn + " like ?", {"%" + key + "%"});
      if (!found && !spec_.nameColumn.empty())
        found = fillWhere("where " + spec_.nameColumn + " like ?", {"%" + key + "%"});
    }
  }
  if (!found) {
    std::string help = spec_.notFoundHelp ? ctx().*spec_.notFoundHelp : std::string();
    MsgBox(help, ui::vbInformation, spec_.searchTitle);
  }
  return found;
}

void MaintenanceForm::runSearch() {
  const std::string key = spec_.searchBox->text();
  SearchRecords(value::Trim(key).empty() ? 0 : 1, key);
}

void MaintenanceForm::showSearchHelp() { MsgBox(spec_.searchHelp, ui::vbInformation, spec_.searchTitle); }

void MaintenanceForm::printList() {
  if (spec_.printCode == 0) return;
  auto& c = ctx();
  c.GridPrintSource = spec_.printCode;
  c.GridPrintTime = "";
  c.PrintTitle = spec_.printTitle;
  app::ShowGridPrintout(c);
}

}  // namespace masterdata
