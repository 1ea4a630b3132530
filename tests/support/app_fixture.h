// A logged-in program for window tests: a fresh database in a temporary
// folder, the test desktop, a recording report output and the run-time
// context with the administrator logged in.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/context.h"
#include "reports/recording_output.h"
#include "support/temp_db.h"
#include "ui/testing/driver.h"
#include "ui/testing/test_desktop.h"

namespace testsupport {

// Makes a fresh database in the folder, as the first start makes it, and logs
// the administrator in on the context (what every window test starts from).
void LogInAdministrator(app::AppContext& ctx, const std::filesystem::path& folder);

class AppTest : public ::testing::Test {
 protected:
  AppTest();
  ~AppTest() override;

  // Takes the failures so far (the test expected them).
  std::vector<std::string> takeFailures() { return std::exchange(failures_, {}); }
  // Logs in another operator by name and rights string (no login window).
  void loginAs(const std::string& name, const std::string& rights, const std::string& number = "2001");
  data::DbConn& db() { return ctx.db(); }

  std::vector<std::string> failures_;
  TempDir dir;
  ui::testing::TestDesktop desk;
  reports::RecordingOutput out;
  app::AppContext ctx{desk, out};
  ui::testing::Driver drv{desk};
};

}  // namespace testsupport
