/*
 * Applies the operator's rights to the main window's menus and toolbar, and the
 * data-initialisation state to its initialisation items. Rights are a string of '0' and '1'
 * characters read by 1-based position. ApplyRights hides menu items and sets RightBelowCost.
 * ApplyInitState reads the initflag and TreasurerPeriod flags to enable items, then hides refused
 * toolbar buttons.
 */
#include "app/rights.h"

#include <array>

#include "app/frmQuenzar.h"
#include "app/mainmenu.h"
#include "data/value.h"

namespace app {

namespace {

// Rights position that decides RightBelowCost.
constexpr int kBelowCostRight = 84;
constexpr std::array<const char*, 5> kInitItems = {"mnuAccountPeriod", "mnuFrugInitStore", "mnuReturnMoney",
                                                   "mnuPayMoney", "mnuEndDataInit"};

// The stored flag is read as a number and rounded by value::RoundEven to a whole state.
int wholeFlag(const data::Row& row) { return static_cast<int>(value::RoundEven(row.num("flag"))); }

}  // namespace

bool RightGranted(std::string_view rights, int pos) {
  // Example: rights "101" grants 1 and 3; position 2 holds '0', and positions 0 and 4 fall
  // outside, so all three give false.
  return pos >= 1 && pos <= static_cast<int>(rights.size()) && rights[pos - 1] == '1';
}

bool RightRefused(std::string_view rights, int pos) {
  return pos >= 1 && pos <= static_cast<int>(rights.size()) && rights[pos - 1] == '0';
}

void ApplyRights(frmQuenzar& main) {
  auto& c = main.ctx();
  // The early return leaves every menu item as it is.
  if (c.OperName == "管理员" || c.OperRight.empty()) {
    c.RightBelowCost = "1";
    return;
  }
  for (const auto& def : MainMenu())
    if (def.right > 0) main.menu(def.name).setVisible(RightGranted(c.OperRight, def.right));
  c.RightBelowCost = RightGranted(c.OperRight, kBelowCostRight) ? "1" : "0";
}

int InitState(data::DbConn& db) {
  if (auto row = db.first("select flag from initflag")) return wholeFlag(*row);
  db.exec("insert into initflag (flag) values(0)");
  return 0;
}

void ApplyInitState(AppContext& ctx) {
  auto& db = ctx.db();
  const int state = InitState(db);

  frmQuenzar* main = nullptr;
  if (ctx.forms().isLoaded("frmQuenzar")) main = dynamic_cast<frmQuenzar*>(ctx.forms().find("frmQuenzar"));

  if (main) {
    // States other than 0, 1 and 2 leave the five items untouched.
    if (state == 0)
      for (auto* item : kInitItems) main->enableItem(item, false);
    else if (state == 1)
      for (auto* item : kInitItems) main->enableItem(item, true);
    else if (state == 2)
      for (auto* item : kInitItems) main->enableItem(item, std::string_view(item) != "mnuEndDataInit");
  }

  if (state != 0 && main) {
    auto period = db.first("select flag from TreasurerPeriod");
    // Without a TreasurerPeriod row the init state stands in; state 2 then matches neither test,
    // so mnuAccountPeriod keeps what the step above set.
    int periodState = period ? wholeFlag(*period) : state;
    if (periodState == 0) main->enableItem("mnuAccountPeriod", true);
    if (periodState == 1) main->enableItem("mnuAccountPeriod", false);
  }

  // The toolbar follows the rights in every state, not only once the
  // initialisation has begun: a refused button never shows.
  if (main)
    for (const auto& tool : MainToolbar())
      if (tool.right > 0 && RightRefused(ctx.OperRight, tool.right)) main->Toolbar1.button(tool.key).setVisible(false);
}

}  // namespace app
