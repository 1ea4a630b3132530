#include <gtest/gtest.h>

#include "app/firststart.h"
#include "app/password.h"
#include "support/app_fixture.h"

namespace {

class FirstStartTest : public testsupport::AppTest {};

TEST_F(FirstStartTest, DeliveredAdministratorHasEveryRightAndAHashedPassword) {
  testsupport::TempDir fresh;
  auto made = app::OpenOrCreateDatabase(fresh.path());
  EXPECT_TRUE(std::filesystem::exists(fresh.path() / "database" / "qzrdata.db"));
  EXPECT_EQ(made->scalar("select count(*) from OperMan"), "1");
  auto row = made->first("select * from OperMan");
  ASSERT_TRUE(row);
  EXPECT_EQ((*row)["WorkNumber"], "1111");
  EXPECT_EQ((*row)["Name"], "管理员");
  EXPECT_EQ((*row)["OperRight"], std::string(85, '1'));
  EXPECT_NE((*row)["PassWord"], "407253");
  EXPECT_TRUE(app::VerifyPassword("407253", (*row)["PassWord"]));
  EXPECT_FALSE(app::VerifyPassword("407254", (*row)["PassWord"]));
  EXPECT_FALSE(app::VerifyPassword("", ""));
}

TEST_F(FirstStartTest, PasswordsCompareWithoutLetterCase) {
  std::string hash = app::HashPassword("abc");
  EXPECT_TRUE(app::VerifyPassword("ABC", hash));
  EXPECT_TRUE(app::VerifyPassword("aBc", hash));
}

TEST_F(FirstStartTest, OpeningAgainKeepsTheDatabaseAndAddsNoOperator) {
  ctx.DbConn.reset();
  ctx.DbConn = app::OpenOrCreateDatabase(dir.path());
  EXPECT_EQ(db().scalar("select count(*) from OperMan"), "1");
}

TEST_F(FirstStartTest, ContextHandsTheDesktopClockToTheWriters) {
  auto shared = ctx.shared();
  EXPECT_EQ(shared.Now(), "2009-12-15 09:00:00");
  EXPECT_EQ(shared.OperName, "管理员");
}

}  // namespace
