// The operators window driven as the administrator would: adding with its
// checks, modifying, deleting, the list, printing and the close question.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "admin/frmOperManSet.h"
#include "admin/register_operators.h"
#include "app/frmLogin.h"
#include "app/password.h"
#include "app/rights.h"
#include "support/app_fixture.h"
#include "support/fault.h"

namespace {

using admin::frmOperManSet;

class OperatorsTest : public testsupport::AppTest {
 protected:
  // Registration lets open() and the tests create frmOperManSet by name.
  OperatorsTest() { admin::RegisterOperatorWindows(ctx.forms()); }

  frmOperManSet& open() {
    auto& f = ctx.forms().get<frmOperManSet>("frmOperManSet");
    f.show();
    return f;
  }

  // An operator row as an earlier modify left it, password "abc123"; returns its id.
  int addOperator(const std::string& number, const std::string& name) {
    // The hash is computed once for all calls, so every seeded operator has the password abc123.
    static const std::string hash = app::HashPassword("abc123");
    db().exec("insert into OperMan(WorkNumber, Name, Tele, WorkLevel, PassWord, WorkNote, OperRight) "
              "values(?, ?, '555', '', ?, 'note', ?)",
              {number, name, hash, admin::kNewOperatorRights});
    return static_cast<int>(db().lastInsertId());
  }

  void typeOperator(frmOperManSet& f, const std::string& number, const std::string& name, const std::string& password,
                    const std::string& tele = "", const std::string& note = "") {
    drv.retype(f.txtNumber, number);
    drv.retype(f.txtName, name);
    drv.retype(f.txtPassword, password);
    drv.retype(f.txtTele, tele);
    drv.retype(f.txtNote, note);
  }

  static int rowOf(const ui::FlexGrid& g, const std::string& number) {
    // Data rows start at 1 and column 1 holds the work number; -1 means the number is not listed.
    for (int r = 1; r < g.rows(); ++r)
      if (g.textMatrix(r, 1) == number) return r;
    return -1;
  }

  void expectButtons(frmOperManSet& f, bool add, bool modify, bool remove, bool save) {
    EXPECT_EQ(f.comAdd.enabled(), add);
    EXPECT_EQ(f.comModify.enabled(), modify);
    EXPECT_EQ(f.comDelete.enabled(), remove);
    EXPECT_EQ(f.comSave.enabled(), save);
  }

  // scalar returns text, so the count is converted with stoi.
  int count(const std::string& sql, const data::Params& p = {}) { return std::stoi(db().scalar(sql, p)); }
  int logRows() { return count("select count(*) from Log"); }
};

TEST_F(OperatorsTest, NewOperatorIsStoredCleanedWithHashedPasswordAndTheEightyThreeRights) {
  auto& f = open();
  expectButtons(f, true, false, false, false);
  drv.click(f.Picture1);  // the icon runs 新增
  // In the add state only the save button works.
  expectButtons(f, false, false, false, true);
  // The number is trimmed and has its quotes removed, so " 20'0'1 " is stored as 2001; the
  // password's outer blanks are dropped.
  typeOperator(f, " 20'0'1 ", "张三", " abc123 ", "139", "夜班");
  desk.expectMsgBox("操作员信息增加完成！！！", "提示", ui::vbInformation);
  drv.click(f.comSave);

  auto row = db().first("select * from OperMan where WorkNumber = ?", {"2001"});
  ASSERT_TRUE(row);
  EXPECT_EQ((*row)["Name"], "张三");
  EXPECT_EQ((*row)["Tele"], "139");
  // An add stores an empty work level as a single blank.
  EXPECT_EQ((*row)["WorkLevel"], " ");
  EXPECT_EQ((*row)["WorkNote"], "夜班");
  const std::string hash = (*row)["PassWord"];
  EXPECT_EQ(hash.find("abc123"), std::string::npos);
  EXPECT_TRUE(app::VerifyPassword("ABC123", hash));  // the login types upper case
  EXPECT_FALSE(app::VerifyPassword("abc12", hash));

  const std::string rights = (*row)["OperRight"];
  // RightGranted counts positions from 1. This 83-character string grants every position except
  // 77, 79, 80 and 83, and positions past its end are refused.
  ASSERT_EQ(rights.size(), 83u);
  for (int pos = 1; pos <= 85; ++pos) {
    bool refused = pos == 77 || pos == 79 || pos == 80 || pos >= 83;
    EXPECT_EQ(app::RightGranted(rights, pos), !refused) << pos;
  }

  auto log = db().first("select * from Log");
  ASSERT_TRUE(log);
  EXPECT_EQ((*log)["OperModu"], "操作员信息设置");
  EXPECT_EQ((*log)["OperContent"], "增加");
  EXPECT_EQ((*log)["OperMan"], "管理员");
  EXPECT_EQ((*log)["OldData"], "");
  // The new image lists the stored fields as field:value| in table order, rights included and
  // password left out.
  EXPECT_EQ((*log)["NewData"], "WorkNumber:2001|Name:张三|Tele:139|WorkLevel: |WorkNote:夜班|OperRight:" + rights + "|");
  EXPECT_EQ((*log)["xNote"], "OperMan");

  // Back to the start state, the new row listed without any password.
  expectButtons(f, true, false, false, false);
  EXPECT_EQ(f.txtNumber.text(), "");
  // After saving, the number box is locked again.
  EXPECT_TRUE(f.txtNumber.locked());
  const auto& g = f.mshResult;
  int r = rowOf(g, "2001");
  ASSERT_GT(r, 0);
  for (int c = 0; c < g.cols(); ++c) {
    EXPECT_NE(g.textMatrix(0, c), "密码");
    EXPECT_NE(g.textMatrix(r, c), hash);
  }
  EXPECT_EQ(g.textMatrix(r, 2), "张三");
  EXPECT_EQ(f.txtPassword.passwordChar(), "*");
  EXPECT_TRUE(drv.close(f));  // saved: no question
}

// A password is checked at the login in the form the operators window set it
// in: quotes and characters of any script kept, blanks around it dropped,
// letters of either case alike.
TEST_F(OperatorsTest, APasswordSetHereLogsIn) {
  // frmLogin is added only when not already registered, since adding it twice is not needed.
  if (!ctx.forms().has("frmLogin")) ctx.forms().add<app::frmLogin>("frmLogin");
  struct Case {
    const char *set, *typedAtLogin;
  };
  // The last case has a leading blank and upper-case letters at login, and includes a four-byte
  // UTF-8 character.
  const Case cases[] = {
      {"ab'c12", "ab'c12"},  {"''''''", "''''''"},   {"a\"b c1", "a\"b c1"},
      {"AbCdEf", "aBcDeF"},  {" x'y'z1 ", "x'y'z1"}, {"€äö😀ab", " €äö😀AB"},
  };
  auto& f = open();
  int number = 3000;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.set);
    // A fresh work number for each case keeps the duplicate-number check from refusing it.
    const std::string work = std::to_string(++number);
    drv.click(f.comAdd);
    typeOperator(f, work, "王" + work, c.set);
    desk.expectMsgBox("操作员信息增加完成！！！", "提示", ui::vbInformation);
    drv.click(f.comSave);

    auto& login = ctx.forms().instance<app::frmLogin>("frmLogin");
    login.show();
    drv.retype(login.txtUserName, work);
    // The wrong password is tried first, to show that the login does not accept just any password
    // for the new number.
    drv.retype(login.txtPassword, "abc123");
    desk.expectMsgBox("用户名称或密码错误, 请重试!", "输入密码", ui::vbOKOnly);
    drv.click(login.Command1);
    drv.retype(login.txtPassword, c.typedAtLogin);
    drv.click(login.Command1);
    EXPECT_TRUE(login.LoginSucceeded);
    EXPECT_EQ(ctx.OperNumber, work);
  }
}

// A database failure is said in the program's words after the rollback; the
// edit stays open to try again.
TEST_F(OperatorsTest, AFailingSaveSaysDataEntryErrorAndWritesNothing) {
  const int id = addOperator("2001", "张三");
  // With OperMan inserts and updates refused, both saves below fail.
  testsupport::RefuseWrites(db(), "insert", "OperMan", "disk I/O error");
  testsupport::RefuseWrites(db(), "update", "OperMan", "disk I/O error");
  auto& f = open();
  drv.click(f.comAdd);
  typeOperator(f, "2002", "李四", "abc123");
  desk.expectMsgBox("数据录入错误！", "提示", ui::vbCritical);
  drv.click(f.comSave);
  // The add state remains after the failure, so the typed data can be saved again.
  expectButtons(f, false, false, false, true);

  drv.clickCell(f.mshResult, rowOf(f.mshResult, "2001"), 1);
  drv.click(f.comModify);
  typeOperator(f, "2001", "张三丰", "xyz789");
  desk.expectMsgBox("数据录入错误！", "提示", ui::vbCritical);
  drv.click(f.comSave);
  EXPECT_TRUE(f.comSave.enabled());

  EXPECT_EQ(count("select count(*) from OperMan where WorkNumber = '2002'"), 0);
  EXPECT_EQ(db().scalar("select Name from OperMan where id = ?", {id}), "张三");
  // The old password still verifies and no log row exists, so neither the update nor its log was
  // kept.
  EXPECT_TRUE(app::VerifyPassword("abc123", db().scalar("select PassWord from OperMan where id = ?", {id})));
  EXPECT_EQ(logRows(), 0);
}

TEST_F(OperatorsTest, AddChecksRefuseInOrderAndKeepTheAddState) {
  addOperator("2001", "张三");
  struct Case {
    std::string number, name, password, message;
  };
  // The checks run in this order: number, name, password present, password exactly six characters
  // after trimming, duplicate number, and the administrator's name. The number " '' " cleans to
  // empty, "abc12 " trims to five characters, and " 管理员 " trims to the administrator's name.
  const std::vector<Case> cases = {
      {" '' ", "李四", "abc123", "【工号】不能为空，请重新输入！！！"},
      {"2002", "  ", "", "【姓名】不能为空，请重新输入！！！"},
      {"2002", "李四", "   ", "【密码】不能为空，请重新输入！！！"},
      {"2002", "李四", "abc12 ", "【密码】长度为6位，请重新输入！！！"},
      {"2002", "李四", "abc1234", "【密码】长度为6位，请重新输入！！！"},
      {"2001", "李四", "abc123", "工号为[2001]的操作员已经存在，请重新输入！！！"},
      {"2002", " 管理员 ", "abc123", "管理员已经存在，不能重复录入！"},
  };
  auto& f = open();
  drv.click(f.comAdd);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    typeOperator(f, c.number, c.name, c.password);
    desk.expectMsgBox(c.message, "提示", ui::vbCritical);
    drv.click(f.comSave);
    expectButtons(f, false, false, false, true);
    // The typed name stays in its box after each refusal.
    EXPECT_EQ(f.txtName.text(), c.name);
  }
  EXPECT_EQ(f.txtNumber.text(), "2002");  // the cleaned number is written back
  // Still two rows: the administrator and the seeded 2001.
  EXPECT_EQ(count("select count(*) from OperMan"), 2);
  EXPECT_EQ(logRows(), 0);
}

TEST_F(OperatorsTest, ModifyKeepsThePasswordUnlessANewOneIsTyped) {
  int id = addOperator("2001", "张三");
  const std::string oldHash = db().scalar("select PassWord from OperMan where id = ?", {id});
  auto& f = open();
  drv.clickCell(f.mshResult, rowOf(f.mshResult, "2001"), 1);
  expectButtons(f, true, true, true, false);
  EXPECT_EQ(f.txtName.text(), "张三");
  EXPECT_EQ(f.txtTele.text(), "555");
  // The password box is never filled from the row.
  EXPECT_EQ(f.txtPassword.text(), "");

  // Nothing changed: the notice, no log row; its own number passes the duplicate check.
  drv.click(f.comModify);
  expectButtons(f, false, false, false, true);
  desk.expectMsgBox("操作员信息修改完成！！！", "提示", ui::vbInformation);
  drv.click(f.comSave);
  // Unchanged data still shows the notice, but no log row is written.
  EXPECT_EQ(logRows(), 0);
  EXPECT_EQ(db().scalar("select PassWord from OperMan where id = ?", {id}), oldHash);
  EXPECT_EQ(db().scalar("select WorkLevel from OperMan where id = ?", {id}), "");

  // A new name and password: the password is re-hashed, the rights untouched.
  drv.clickCell(f.mshResult, rowOf(f.mshResult, "2001"), 1);
  drv.click(f.comModify);
  drv.retype(f.txtName, "张三丰");
  drv.retype(f.txtPassword, "xyz789");
  desk.expectMsgBox("操作员信息修改完成！！！", "提示", ui::vbInformation);
  drv.click(f.comSave);
  auto row = db().first("select * from OperMan where id = ?", {id});
  EXPECT_EQ((*row)["Name"], "张三丰");
  // The new password verifies in upper case and the rights are untouched.
  EXPECT_TRUE(app::VerifyPassword("XYZ789", (*row)["PassWord"]));
  EXPECT_EQ((*row)["OperRight"], admin::kNewOperatorRights);
  auto log = db().first("select * from Log order by id desc");
  ASSERT_TRUE(log);
  EXPECT_EQ(logRows(), 1);
  EXPECT_EQ((*log)["OperContent"], "修改");
  EXPECT_NE((*log)["OldData"].find("Name:张三|"), std::string::npos);
  EXPECT_NE((*log)["NewData"].find("Name:张三丰|"), std::string::npos);
  // The logged image holds neither the password field's name nor the new hash.
  EXPECT_EQ((*log)["NewData"].find("PassWord"), std::string::npos);
  EXPECT_EQ((*log)["NewData"].find((*row)["PassWord"]), std::string::npos);
}

TEST_F(OperatorsTest, ModifyRefusesAnotherOperatorsNumberAShortPasswordAndTheAdministratorsName) {
  addOperator("2001", "张三");
  auto& f = open();
  struct Case {
    std::string number, name, password, message;
  };
  // On modify a blank password is allowed and keeps the stored hash, but a short one is refused. "
  // 1111 " trims to the administrator's number, which another operator already holds.
  const std::vector<Case> cases = {
      {"''", "张三", " ", "【工号】不能为空，请重新输入！！！"},
      {"2001", "  ", " ", "【姓名】不能为空，请重新输入！！！"},
      {"2001", "张三", "abc", "【密码】长度为6位，请重新输入！！！"},
      {" 1111 ", "张三", "  ", "工号为[1111]已经被别的操作员使用，请重新输入！！！"},
      {"2001", "管理员", "  ", "管理员已经存在，不能重复录入！"},
  };
  drv.clickCell(f.mshResult, rowOf(f.mshResult, "2001"), 1);
  drv.click(f.comModify);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    drv.retype(f.txtNumber, c.number);
    drv.retype(f.txtName, c.name);
    drv.retype(f.txtPassword, c.password);
    desk.expectMsgBox(c.message, "提示", ui::vbCritical);
    drv.click(f.comSave);
    expectButtons(f, false, false, false, true);
  }
  EXPECT_EQ(db().scalar("select Name from OperMan where WorkNumber = '2001'"), "张三");
  EXPECT_EQ(logRows(), 0);
}

TEST_F(OperatorsTest, AdministratorRowKeepsItsNameLockedAndCannotBeDeleted) {
  auto& f = open();
  drv.clickCell(f.mshResult, rowOf(f.mshResult, "1111"), 1);
  drv.click(f.comModify);
  // On the administrator's row only the name is locked; the other fields can still be edited.
  EXPECT_TRUE(f.txtName.locked());
  EXPECT_FALSE(f.txtTele.locked());
  drv.retype(f.txtTele, "8888");
  desk.expectMsgBox("操作员信息修改完成！！！", "提示", ui::vbInformation);
  drv.click(f.comSave);
  EXPECT_EQ(db().scalar("select Tele from OperMan where WorkNumber = '1111'"), "8888");
  // The blank password box kept the administrator's password.
  EXPECT_TRUE(app::VerifyPassword("407253", db().scalar("select PassWord from OperMan where WorkNumber = '1111'")));

  drv.clickCell(f.mshResult, rowOf(f.mshResult, "1111"), 1);
  desk.expectMsgBox("不能删除管理员信息!!!", "提示", ui::vbCritical);
  drv.click(f.Picture2);  // the delete icon
  EXPECT_EQ(count("select count(*) from OperMan"), 1);
}

TEST_F(OperatorsTest, DeleteAsksThenRemovesTheRowAndLogsItsImage) {
  int id = addOperator("2001", "张三");
  auto& f = open();
  drv.clickCell(f.mshResult, rowOf(f.mshResult, "2001"), 1);
  // Answering No keeps the row.
  desk.expectMsgBox("确定删除工号:[2001],姓名:[张三]操作员信息吗?", "提示", ui::vbYesNo, ui::vbNo);
  drv.click(f.comDelete);
  EXPECT_EQ(count("select count(*) from OperMan where id = ?", {id}), 1);

  // The two expectations are met in order: the question answered Yes, then the completion notice.
  desk.expectMsgBox("确定删除工号:[2001],姓名:[张三]操作员信息吗?", "提示", ui::vbYesNo, ui::vbYes)
      .expectMsgBox("删除完成！！！", "提示", ui::vbInformation);
  drv.click(f.comDelete);
  EXPECT_EQ(count("select count(*) from OperMan where id = ?", {id}), 0);
  auto log = db().first("select * from Log");
  ASSERT_TRUE(log);
  EXPECT_EQ((*log)["OperContent"], "删除");
  // OldData is the deleted row's image as seeded: empty WorkLevel, rights, no password.
  EXPECT_EQ((*log)["OldData"],
            "WorkNumber:2001|Name:张三|Tele:555|WorkLevel:|WorkNote:note|OperRight:" +
                std::string(admin::kNewOperatorRights) + "|");
  EXPECT_EQ((*log)["NewData"], "");
  // State 3: emptied boxes, open but grey; only 新增 works.
  expectButtons(f, true, false, false, false);
  // Unlike after a save, the number box is not locked after a delete.
  EXPECT_FALSE(f.txtNumber.locked());
  EXPECT_EQ(f.txtNumber.text(), "");
  EXPECT_EQ(rowOf(f.mshResult, "2001"), -1);
}

TEST_F(OperatorsTest, RowWithoutAWorkNumberCannotBeDeleted) {
  // The operator has an empty work number; rowOf finds it by that empty text.
  addOperator("", "无号");
  auto& f = open();
  drv.clickCell(f.mshResult, rowOf(f.mshResult, ""), 1);
  EXPECT_EQ(f.txtName.text(), "无号");
  desk.expectMsgBox("工号为空，不能删除操作员信息!!!", "提示", ui::vbCritical);
  drv.click(f.comDelete);
  // Still two rows: the administrator and the numberless operator.
  EXPECT_EQ(count("select count(*) from OperMan"), 2);
}

TEST_F(OperatorsTest, ClickingTheListAbandonsAnEditWithoutAQuestionButClosingAsks) {
  addOperator("2001", "张三");
  auto& f = open();
  drv.click(f.comAdd);
  drv.type(f.txtNumber, "3001");
  // Clicking a row while adding loads that row and leaves the add state without a question.
  drv.clickCell(f.mshResult, rowOf(f.mshResult, "2001"), 1);
  EXPECT_EQ(f.txtNumber.text(), "2001");
  expectButtons(f, true, true, true, false);
  EXPECT_TRUE(drv.close(f));  // the flag was cleared by the click

  auto& g = open();
  drv.click(g.comAdd);
  drv.type(g.txtName, "王五");
  // Typing in the add state marks the data unsaved, so leaving asks first; No keeps the window
  // loaded.
  desk.expectMsgBox("修改的数据没有存盘，确认退出吗?", "提示", ui::vbYesNo, ui::vbNo);
  drv.click(g.Picture6);  // 退出 through its icon
  EXPECT_TRUE(g.loaded());
  desk.expectMsgBox("修改的数据没有存盘，确认退出吗?", "提示", ui::vbYesNo, ui::vbYes);
  EXPECT_TRUE(drv.close(g));
  EXPECT_FALSE(g.loaded());
}

TEST_F(OperatorsTest, HeadingRowAndEmptyListSelectNothing) {
  loginAs("张三", admin::kNewOperatorRights);  // the administrator's row is left out for others
  auto& f = open();
  EXPECT_EQ(rowOf(f.mshResult, "1111"), -1);
  EXPECT_EQ(f.mshResult.rows(), 1);  // the headings, no blank row
  drv.clickCell(f.mshResult, 0, 1);
  // Clicking the heading row selects nothing, so only add is enabled.
  expectButtons(f, true, false, false, false);
}

TEST_F(OperatorsTest, PrintingShowsTheListWithoutPasswords) {
  addOperator("2001", "张三");
  ctx.CompanyName = "仁和药店";
  auto& f = open();
  drv.click(f.Command1);
  EXPECT_EQ(ctx.GridPrintSource, 25);
  // This print has no period, unlike the log list's.
  EXPECT_EQ(ctx.GridPrintTime, "");
  ASSERT_EQ(out.previewed.size(), 1u);
  const auto& page = out.previewed.back().pages.at(0);
  ASSERT_TRUE(page.find("labTitle"));
  // The title is the company name followed by the window's title.
  EXPECT_EQ(page.find("labTitle")->text, "仁和药店操作员基本信息设置");
  const std::string hash = db().scalar("select PassWord from OperMan where WorkNumber = '2001'");
  bool sawNumber = false;
  // No item on the page may be the password heading or the stored hash.
  for (const auto& item : page.items) {
    EXPECT_NE(item.text, "密码");
    EXPECT_NE(item.text, hash);
    sawNumber |= item.text == "2001";
  }
  EXPECT_TRUE(sawNumber);
}

}  // namespace
