// A logged-in program with the charge windows registered, and small helpers
// to put salesmen, charge items and charges in place and read grids.
#pragma once

#include <string>
#include <vector>

#include "app/helptexts.h"
#include "finance/register.h"
#include "support/app_fixture.h"
#include "ui/ui.h"

namespace fintest {

class FinanceTest : public testsupport::AppTest {
 protected:
  FinanceTest() {
    finance::RegisterWindows(ctx.forms());
    app::BuildHelpTexts(ctx);
  }

  // Sets the mode the menu sets, then loads and shows the window.
  template <class T>
  T& open(const char* name, int listMode = 0) {
    ctx.ListMode = listMode;
    auto& f = ctx.forms().get<T>(name);
    f.show();
    return f;
  }

  void addSeller(const std::string& number, const std::string& name) {
    db().exec("insert into seller (WorkNumber, Name) values(?,?)", {number, name});
  }
  void addItem(const std::string& number, const std::string& name, const std::string& note = "") {
    db().exec("insert into chargetype (typenumber,typename,worknote) values(?,?,?)", {number, name, note});
  }
  // A saved charge; returns its id.
  int addCharge(const std::string& number, const std::string& date, const std::string& item,
                const std::string& man, double amount, const std::string& oper = "管理员",
                const std::string& comments = "") {
    db().exec(
        "insert into charge (ListNumber,Comments,ChargeType,BusinessMan,TotalPrice,OperDate,TreasurerPeriod,OperMan) "
        "values(?,?,?,?,?,?,?,?)",
        {number, comments, item, man, amount, date, "2009年12月", oper});
    return static_cast<int>(db().lastInsertId());
  }

  int count(const std::string& table) { return std::stoi(db().scalar("select count(*) from " + table)); }

  // The texts of one grid column from row 1 down.
  static std::vector<std::string> column(const ui::FlexGrid& grid, int col) {
    std::vector<std::string> out;
    for (int r = 1; r < grid.rows(); ++r) out.push_back(grid.textMatrix(r, col));
    return out;
  }
  // The texts of one grid row.
  static std::vector<std::string> row(const ui::FlexGrid& grid, int r) {
    std::vector<std::string> out;
    for (int c = 0; c < grid.cols(); ++c) out.push_back(grid.textMatrix(r, c));
    return out;
  }
};

}  // namespace fintest
