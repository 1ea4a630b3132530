/*
 * Tests first start. app::OpenOrCreateDatabase creates database/qzrdata.db under a directory with
 * one administrator, a period row and an init flag row, and it opens an existing database without
 * adding rows. Password hashing, and the values the context hands to writers, are tested here too.
 * The tests either use the AppTest fixture's ctx and dir or build a database from nothing in a
 * fresh TempDir.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/firststart.h"
#include "app/password.h"
#include "support/app_fixture.h"

namespace {

class FirstStartTest : public testsupport::AppTest {};

TEST_F(FirstStartTest, DeliveredAdministratorHasEveryRightAndAHashedPassword) {
  testsupport::TempDir fresh;
  // The date given here becomes the period 201003 that another test reads.
  auto made = app::OpenOrCreateDatabase(fresh.path(), "2010-03-31");
  EXPECT_TRUE(std::filesystem::exists(fresh.path() / "database" / "qzrdata.db"));
  EXPECT_EQ(made->scalar("select count(*) from OperMan"), "1");
  auto row = made->first("select * from OperMan");
  ASSERT_TRUE(row);
  EXPECT_EQ((*row)["WorkNumber"], "1111");
  EXPECT_EQ((*row)["Name"], "管理员");
  EXPECT_EQ((*row)["OperRight"], std::string(85, '1'));
  // The stored password is not the plain text. Only the matching password verifies, and an empty
  // password never verifies against an empty hash.
  EXPECT_NE((*row)["PassWord"], "407253");
  EXPECT_TRUE(app::VerifyPassword("407253", (*row)["PassWord"]));
  EXPECT_FALSE(app::VerifyPassword("407254", (*row)["PassWord"]));
  EXPECT_FALSE(app::VerifyPassword("", ""));
}

// A hash made from "abc" accepts the password in any letter case.
TEST_F(FirstStartTest, PasswordsCompareWithoutLetterCase) {
  std::string hash = app::HashPassword("abc");
  EXPECT_TRUE(app::VerifyPassword("ABC", hash));
  EXPECT_TRUE(app::VerifyPassword("aBc", hash));
}

TEST_F(FirstStartTest, OpeningAgainKeepsTheDatabaseAndAddsNoOperator) {
  // The fixture's connection is dropped first, then the same directory is opened a second time.
  ctx.DbConn.reset();
  ctx.DbConn = app::OpenOrCreateDatabase(dir.path(), "2010-03-31");
  EXPECT_EQ(db().scalar("select count(*) from OperMan"), "1");
  EXPECT_EQ(db().scalar("select count(*) from TreasurerPeriod"), "0");  // no rows added to a database in use
}

TEST_F(FirstStartTest, NewDatabaseHoldsThePeriodNotYetSetAndStateZero) {
  testsupport::TempDir fresh;
  // Leftovers of a first start cut short are replaced, never opened.
  std::filesystem::create_directories(fresh.path() / "database");
  // A leftover .new file from an interrupted start is removed, not opened. The last check confirms
  // it is gone.
  std::ofstream(fresh.path() / "database" / "qzrdata.db.new") << "half-written";
  auto made = app::OpenOrCreateDatabase(fresh.path(), "2010-03-31");
  // The date 2010-03-31 yields period 201003 with flag 0.
  EXPECT_EQ(made->scalar("select treasurerperiod || '/' || flag from TreasurerPeriod"), "201003/0");
  EXPECT_EQ(made->scalar("select count(*) || '/' || max(flag) from initflag"), "1/0");
  EXPECT_EQ(made->scalar("select count(*) from OperMan"), "1");
  EXPECT_FALSE(std::filesystem::exists(fresh.path() / "database" / "qzrdata.db.new"));
}

TEST_F(FirstStartTest, ContextHandsTheDesktopClockToTheWriters) {
  auto shared = ctx.shared();
  // Now() reads the fixture desktop's clock, which is set to 2009-12-15 09:00:00.
  EXPECT_EQ(shared.Now(), "2009-12-15 09:00:00");
  EXPECT_EQ(shared.OperName, "管理员");
}

}  // namespace
