// The maintenance window's grid filling, quick search and printing.
#include <algorithm>

#include "app/gridprint.h"
#include "data/value.h"
#include "forms/grid.h"
#include "masterdata/maintenance.h"

namespace masterdata {

// The select, the optional condition and the ordering are joined with single spaces. For example
// "select … from provider" with "where providernumber like ?" gives "select … from provider where
// providernumber like ? order by …". gridFilled sees the count after every filling, including each
// attempt of a search.
int MaintenanceForm::fillWhere(const std::string& where, const data::Params& params) {
  std::string sql = conf_.select;
  if (!where.empty()) sql += " " + where;
  if (!conf_.orderBy.empty()) sql += " " + conf_.orderBy;
  int n = forms::FillGrid(*conf_.grid, db(), sql, params);
  gridFilled(n);
  return n;
}

int MaintenanceForm::FillAll() { return fillWhere("", {}); }

int MaintenanceForm::SearchRecords(int mode, std::string key) {
  // Example: " 0'12 " becomes "012" once apostrophes are removed and blanks trimmed. Being
  // numeric, it then matches "012%".
  std::erase(key, '\'');
  key = value::Trim(key);
  // A key that is empty after cleaning lists every row.
  if (mode == 1 && key.empty()) mode = 0;
  conf_.grid->clear();
  int found = 0;
  if (mode == 0) {
    found = FillAll();
  } else if (mode == 1) {
    if (value::IsNumeric(key)) {
      // A number matches the beginning of the numbers only, never codes or names.
      for (const auto& column : conf_.numberColumns) {
        found = fillWhere("where " + column + " like ?", {key + "%"});
        // The first number column that finds rows wins, and later columns are not tried.
        if (found) break;
      }
    } else {
      // Other keys match anywhere in the pinyin column, and then in the name column if one is set.
      found = fillWhere("where " + conf_.pyColumn + " like ?", {"%" + key + "%"});
      if (!found && !conf_.nameColumn.empty())
        found = fillWhere("where " + conf_.nameColumn + " like ?", {"%" + key + "%"});
    }
  }
  // The not-found help also appears when a full listing finds no rows. Without notFoundHelp the
  // message is empty.
  if (!found) {
    std::string help = conf_.notFoundHelp ? ctx().*conf_.notFoundHelp : std::string();
    MsgBox(help, ui::vbInformation, conf_.searchTitle);
  }
  return found;
}

void MaintenanceForm::runSearch() {
  const std::string key = conf_.searchBox->text();
  SearchRecords(value::Trim(key).empty() ? 0 : 1, key);
}

void MaintenanceForm::showSearchHelp() { MsgBox(conf_.searchHelp, ui::vbInformation, conf_.searchTitle); }

void MaintenanceForm::printList() {
  if (conf_.printCode == 0) return;
  auto& c = ctx();
  c.GridPrintSource = conf_.printCode;
  c.GridPrintTime = "";
  c.PrintTitle = conf_.printTitle;
  app::ShowGridPrintout(c);
}

}  // namespace masterdata
