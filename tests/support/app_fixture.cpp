#include "support/app_fixture.h"

#include "app/firststart.h"
#include "app/password.h"

namespace testsupport {

void LogInAdministrator(app::AppContext& ctx, const std::filesystem::path& folder) {
  ctx.AppPath = folder.string();
  // As the first start makes it, with the password hashed once per test program.
  static const std::string hash = app::HashPassword(app::InitialPassword());
  ctx.DbConn = data::DbConn::create(app::DatabaseFile(folder));
  ctx.db().exec(
      "insert into OperMan(WorkNumber, Name, Tele, WorkLevel, PassWord, WorkNote, OperRight) "
      "values(?, ?, '', '', ?, '', ?)",
      {"1111", "管理员", hash, std::string(85, '1')});
  ctx.TodayText = "2009-12-15";
  ctx.CurPeriod = "2009年12月";
  ctx.VatFactor = 1.17;
  ctx.SystemMode = 1;
  ctx.OperNumber = "1111";
  ctx.OperName = "管理员";
  ctx.OperPassword = ctx.db().scalar("select PassWord from OperMan where WorkNumber=?", {"1111"});
  ctx.OperRight = std::string(85, '1');
  ctx.OperId = 1;
  ctx.RightBelowCost = "1";
}

AppTest::AppTest() {
  desk.onFailure = [this](const std::string& m) { failures_.push_back(m); };
  desk.setNow(ui::DateTime{2009, 12, 15, 9, 0, 0, 0});
  LogInAdministrator(ctx, dir.path());
}

AppTest::~AppTest() {
  // The windows go with the context, before the desktop, without their events.
  desk.verifyDone();
  for (auto& f : failures_) ADD_FAILURE() << f;
}

void AppTest::loginAs(const std::string& name, const std::string& rights, const std::string& number) {
  ctx.OperName = name;
  ctx.OperRight = rights;
  ctx.OperNumber = number;
}

}  // namespace testsupport
