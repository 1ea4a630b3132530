// A program started as a person starts it: Main, then the login window typed
// into. Only the application core's windows are registered; a test adds stand-in
// windows for the others it needs.
#pragma once

#include <string>

#include "app/firststart.h"
#include "app/frmLogin.h"
#include "app/frmQuenzar.h"
#include "app/mainmenu.h"
#include "app/password.h"
#include "app/rights.h"
#include "app/startup.h"
#include "support/app_fixture.h"

namespace apptest {

// Stands in for a window another part of the program provides.
class StandIn : public app::AppForm, public app::HasModifyFlag {
 public:
  explicit StandIn(ui::Session& s) : AppForm(s, "StandIn") {}
  int loads = 0;
  int listModeAtLoad = -1;

 protected:
  void Form_Load() override {
    ++loads;
    listModeAtLoad = ctx().ListMode;
  }
};

class StartTest : public testsupport::AppTest {
 protected:
  StartTest() {
    app::RegisterAppWindows(ctx.forms());
    // Nothing of the fixture's login: the start-up fills it.
    std::string appPath = ctx.AppPath, dataPath = ctx.DataPath;
    static_cast<app::RunState&>(ctx) = app::RunState{};
    ctx.AppPath = appPath;
    ctx.DataPath = dataPath;
    ctx.DbConn.reset();
  }

  // Adds an operator with a hashed password.
  void addOperator(const std::string& number, const std::string& name, const std::string& password,
                   const std::string& rights) {
    withDb([&](data::DbConn& db) {
      db.exec("insert into OperMan(WorkNumber, Name, Tele, WorkLevel, PassWord, WorkNote, OperRight) "
              "values(?, ?, '', '', ?, '', ?)",
              {number, name, app::HashPassword(password), rights});
    });
  }

  // Runs f on the program's database file, whether or not the program has it open.
  template <class F>
  void withDb(F f) {
    if (ctx.dbOpen()) return f(ctx.db());
    auto db = data::DbConn::open(app::DatabaseFile(ctx.DataPath));
    f(*db);
  }

  // Types the work number and password into the login window and presses OK.
  void typeLogin(app::frmLogin& f, const std::string& number, const std::string& password) {
    drv.retype(f.txtUserName, number);
    drv.retype(f.txtPassword, password);
    drv.click(f.Command1);
  }

  // Main with one login; true when the main window is up.
  bool start(const std::string& number = "1111", const std::string& password = "407253") {
    desk.onModal<app::frmLogin>("frmLogin", [=, this](app::frmLogin& f) { typeLogin(f, number, password); });
    return app::Main(ctx);
  }

  // Registers stand-ins for every window the menus open.
  void standInForAllWindows() {
    for (const auto& def : app::MainMenu())
      if (def.cmd.window && !ctx.forms().has(def.cmd.window)) ctx.forms().add<StandIn>(def.cmd.window);
  }

  app::frmQuenzar& main() { return ctx.forms().instance<app::frmQuenzar>("frmQuenzar"); }
  ui::Menu& item(const char* name) { return main().menu(name); }

  int logRows(const std::string& module) {
    int n = 0;
    withDb([&](data::DbConn& db) { n = std::stoi(db.scalar("select count(*) from Log where OperModu = ?", {module})); });
    return n;
  }
};

}  // namespace apptest
