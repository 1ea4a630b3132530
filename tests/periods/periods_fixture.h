// Windows of data initialisation and accounting periods on a fresh database,
// with rows written straight into the ledger tables.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "periods/register.h"
#include "support/app_fixture.h"
#include "ui/ui.h"

namespace periodstest {

using Fields = std::vector<std::pair<std::string, std::string>>;

// Tables other parts of the program declare; the tests only need them present.
inline void EnsureOtherTables(data::DbConn& db) {
  for (const char* table : {"Charge", "ProtectFrug", "PriceAdjust", "FirstFactory", "FirstFrug"})
    db.exec(std::string("create table if not exists ") + table +
            " (id INTEGER PRIMARY KEY AUTOINCREMENT, TreasurerPeriod TEXT COLLATE NOCASE)");
}

// Inserts one row of named columns (names are test constants, values bound).
inline void AddRow(data::DbConn& db, const std::string& table, const Fields& fields) {
  std::string names, marks;
  data::Params values;
  for (const auto& [name, value] : fields) {
    names += (names.empty() ? "" : ",") + name;
    marks += marks.empty() ? "?" : ",?";
    values.emplace_back(value);
  }
  db.exec("insert into " + table + " (" + names + ") values(" + marks + ")", values);
}

inline int Count(data::DbConn& db, const std::string& table, const std::string& where = "1=1",
                 const data::Params& params = {}) {
  return std::stoi(db.scalar("select count(*) from " + table + " where " + where, params));
}

// Every row of a table as text, for before/after comparisons.
inline std::string Dump(data::DbConn& db, const std::string& table) {
  std::string out;
  for (const auto& row : db.query("select * from " + table + " order by rowid")) {
    for (std::size_t i = 0; i < row.size(); ++i) out += row.at(i) + "|";
    out += "\n";
  }
  return out;
}

class PeriodsTest : public testsupport::AppTest {
 protected:
  PeriodsTest() {
    periods::RegisterWindows(ctx.forms());
    EnsureOtherTables(db());
  }

  template <class T>
  T& open(const char* name) {
    auto& f = ctx.forms().instance<T>(name);
    f.show(ui::Modeless);
    return f;
  }

  // Replaces a box's text as a person does: select all, type (or delete).
  void put(ui::Control& box, const std::string& text) {
    drv.retype(box, text);
    if (text.empty()) drv.press(box, ui::Key::Back);
  }
  // The texts of one grid column from row 1 down.
  static std::vector<std::string> column(const ui::FlexGrid& g, int c) {
    std::vector<std::string> out;
    for (int r = 1; r < g.rows(); ++r) out.push_back(g.textMatrix(r, c));
    return out;
  }

  void addLedger(const Fields& fields) { AddRow(db(), "instore", fields); }
  int count(const std::string& table, const std::string& where = "1=1", const data::Params& params = {}) {
    return Count(db(), table, where, params);
  }
};

}  // namespace periodstest
