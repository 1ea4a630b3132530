// The category, dosage-form and unit windows driven as a person would: each
// window's own words in its checks and messages, numbers kept unique as
// text, pinyin initials from the name, deleting, closing and printing.
#include <ostream>
#include <string>
#include <vector>

#include "forms/look.h"
#include "masterdata/codetables.h"
#include "masterdata/register_codes.h"
#include "masterdata_fixture.h"
#include "reports/page.h"

namespace {

using masterdata::CodeTableForm;

// What each window says, written out in full.
struct Member {
  // The registered form name that win() opens.
  const char* window;
  const char* caption;
  const char* table;
  // The value GridPrintSource must hold after the window prints.
  int printCode;
  const char* numberLabel;
  const char* nameLabel;
  std::vector<std::string> headings;
  const char* numberEmpty;
  const char* numberNotNumeric;
  const char* nameEmpty;
  // True only for frmFrugType, which checks an empty name before an empty code. The other two
  // windows report the code first.
  bool nameCheckedFirst;
  const char* exists5;      // adding number 5 again
  const char* used5;        // modifying onto number 5
  const char* question;     // deleting 5 / 片剂
  const char* added;
  const char* modified;
  const char* module;
};

// One entry per window, given in full so that each parameterised test checks that window's exact
// words.
const Member kMembers[] = {
    {"frmFrugType", "商品基本类别", "FrugType", 6, "商品编号：", "类别名称：",
     {"商品类别编号", "拼音简码", "商品类别名称", "备注", "id"},
     "【商品编号】不能为空，请重新输入！！！", "【商品编号】只能为数字，请重新输入！！！",
     "【类别名称】不能为空，请重新输入！！！", true, "编号为[5]的类别已经存在，请重新输入！！！",
     "商品编号为[5]已经被使用，请重新输入！！！", "确定删除编号:[5],类别名称:[片剂]信息吗?",
     "商品类别信息增加完成！！！", "商品类别信息修改完成！！！", "商品类别信息"},
    {"frmFrugJx", "商品剂型信息", "FrugJx", 7, "剂型编号：", "剂型名称：",
     {"商品剂型编号", "拼音简码", "商品剂型名称", "备注", "id"},
     "【剂型编号】不能为空，请重新输入！！！", "【剂型编号】只能为数字，请重新输入！！！",
     "【剂型名称】不能为空，请重新输入！！！", false, "编号为[5]的剂型已经存在，请重新输入！！！",
     "剂型编号为[5]已经被使用，请重新输入！！！", "确定删除编号:[5],剂型名称:[片剂]信息吗?",
     "商品剂型信息增加完成！！！", "商品剂型信息修改完成！！！", "商品剂型信息"},
    {"frmFrugComputation", "商品计量单位信息", "FrugComputation", 8, "计量单位编号：", "计量单位名称：",
     {"计量单位编号", "拼音简码", "计量单位名称", "备注", "id"},
     "【计量单位编号】不能为空，请重新输入！！！", "【计量单位编号】只能为数字，请重新输入！！！",
     "【计量单位名称】不能为空，请重新输入！！！", false, "编号为[5]的计量单位已经存在，请重新输入！！！",
     "计量单位编号为[5]已经被使用，请重新输入！！！", "确定删除计量单位编号:[5],计量单位名称:[片剂]信息吗?",
     "商品计量单位信息增加完成！！！", "商品计量单位信息修改完成！！！", "商品计量单位"},
};

// Lets failure output name the parameter by its window instead of dumping its bytes.
void PrintTo(const Member& m, std::ostream* os) { *os << m.window; }

constexpr const char* kCodeEmpty = "【拼音简码】不能为空，请重新输入！！！";

class CodeTableTest : public mdtest::MasterDataTest {
 protected:
  // Registers the three code windows so that win() can open them by name.
  CodeTableTest() { masterdata::RegisterCodeWindows(ctx.forms()); }

  CodeTableForm& win(const char* name) { return open<CodeTableForm>(name); }

  void addEntry(const std::string& table, const std::string& number, const std::string& name,
                const std::string& pyjm = "", const std::string& note = "") {
    // Inserts directly, bypassing the window, so these rows leave no Log entry.
    db().exec("insert into " + table + " (typenumber,pyjm,typename,worknote) values(?,?,?,?)",
              {number, pyjm, name, note});
  }

  // Replaces a box's text as typed; an empty text by Backspace over it.
  void retype(ui::TextBox& box, const std::string& text) { drv.retype(box, text.empty() ? "\b" : text); }

  // Row 0 is the heading, so a match must be above 0. Clicking column 1 of the row loads it into
  // the boxes.
  void showRow(CodeTableForm& f, const std::string& number) {
    int r = rowOf(f.mshResult, number);
    ASSERT_GT(r, 0) << number;
    drv.clickCell(f.mshResult, r, 1);
  }

  // Adds an entry through the window; the notice is expected by the caller.
  void typeEntry(CodeTableForm& f, const std::string& number, const std::string& name) {
    // Typing the name also computes the pinyin code.
    drv.click(f.comAdd);
    drv.retype(f.txtTypeNumber, number);
    drv.retype(f.txtTypeName, name);
  }
};

class EachCodeTable : public CodeTableTest, public ::testing::WithParamInterface<Member> {};

// Only Add and print start enabled. All four boxes start locked in the locked colour. Columns 0
// and 5 are hidden and the name column is 2650 wide.
TEST_P(EachCodeTable, OpensClearedWithItsCaptionLabelsAndRedHeadings) {
  const Member& m = GetParam();
  addEntry(m.table, "5", "片剂", "pj");
  auto& f = win(m.window);
  EXPECT_EQ(f.caption(), m.caption);
  EXPECT_EQ(f.Label2.caption(), m.numberLabel);
  EXPECT_EQ(f.Label4.caption(), m.nameLabel);
  std::vector<std::string> headings;
  for (int c = 1; c < f.mshResult.cols(); ++c) headings.push_back(f.mshResult.textMatrix(0, c));
  EXPECT_EQ(headings, m.headings);
  EXPECT_EQ(f.mshResult.cellBackColorAt(0, 1), ui::rgb(208, 0, 0));
  for (int c : {0, 5}) EXPECT_EQ(f.mshResult.colWidth(c), 0);
  EXPECT_EQ(f.mshResult.colWidth(3), 2650);

  EXPECT_TRUE(f.comAdd.enabled());
  EXPECT_FALSE(f.comModify.enabled());
  EXPECT_FALSE(f.comDelete.enabled());
  EXPECT_FALSE(f.comSave.enabled());
  EXPECT_TRUE(f.Command1.enabled());
  for (auto* t : {&f.txtTypeNumber, &f.txtPyJm, &f.txtTypeName, &f.txtNote}) {
    EXPECT_TRUE(t->locked()) << t->name();
    EXPECT_EQ(t->backColor(), forms::kLockedColour) << t->name();
  }
}

// Each refused save must leave the add state (1), put focus on the offending box and keep the
// typed number. Blanks count as not numeric. Nothing is written to the table or to Log.
TEST_P(EachCodeTable, SavingChecksTheFieldsInTheWindowsOrderAndWords) {
  const Member& m = GetParam();
  auto& f = win(m.window);
  drv.click(f.comAdd);
  EXPECT_TRUE(f.txtTypeNumber.hasFocus());
  struct Case {
    const char* number;
    const char* name;
    const char* code;  // typed over the computed code
    std::string message;
    ui::TextBox* focus;
  };
  // An empty name also computes an empty code, so which message comes first depends on each
  // window's check order.
  const std::string codeOrName = m.nameCheckedFirst ? m.nameEmpty : kCodeEmpty;
  ui::TextBox* codeOrNameBox = m.nameCheckedFirst ? &f.txtTypeName : &f.txtPyJm;
  const Case cases[] = {
      {"", "片剂", "pj", m.numberEmpty, &f.txtTypeNumber},
      {"  ", "片剂", "pj", m.numberNotNumeric, &f.txtTypeNumber},
      {"1a", "片剂", "pj", m.numberNotNumeric, &f.txtTypeNumber},
      {"5", "", "", codeOrName, codeOrNameBox},
      {"5", "  ", "", codeOrName, codeOrNameBox},  // blanks give no code
      {"5", "片剂", " ", kCodeEmpty, &f.txtPyJm},
      {"5", "", "pj", m.nameEmpty, &f.txtTypeName},
      {"5", "  ", "pj", m.nameEmpty, &f.txtTypeName},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.number) + "/" + c.name + "/" + c.code);
    retype(f.txtTypeNumber, c.number);
    retype(f.txtTypeName, c.name);
    // The code is typed after the name because retyping the name recomputes it.
    retype(f.txtPyJm, c.code);
    desk.expectMsgBox(c.message, "提示", ui::vbCritical);
    drv.click(f.comSave);
    EXPECT_TRUE(c.focus->hasFocus());
    EXPECT_EQ(f.EditState, 1);
    EXPECT_EQ(f.txtTypeNumber.text(), c.number);
  }
  EXPECT_EQ(db().scalar("select count(*) from " + std::string(m.table)), "0");
  EXPECT_EQ(logRows(), 0);
}

// Leading and trailing blanks are trimmed from the number, name and note. The log's NewData lists
// each field as name:value|. After saving, the window returns to state 0 with cleared, locked
// boxes and a reloaded grid.
TEST_P(EachCodeTable, AddStoresTrimmedValuesAndLogsTheNewRow) {
  const Member& m = GetParam();
  auto& f = win(m.window);
  typeEntry(f, " 5 ", " 片剂 ");
  EXPECT_EQ(f.txtPyJm.text(), "pj");
  EXPECT_EQ(f.ChangeFlag, 1);
  drv.retype(f.txtNote, " 口服 ");
  desk.expectMsgBox(m.added, "提示", ui::vbInformation);
  drv.click(f.comSave);

  auto row = db().first("select * from " + std::string(m.table));
  ASSERT_TRUE(row);
  EXPECT_EQ((*row)["typenumber"], "5");
  EXPECT_EQ((*row)["typename"], "片剂");
  EXPECT_EQ((*row)["worknote"], "口服");
  // CurrentId follows the id the database gave the new row.
  EXPECT_EQ(f.CurrentId, std::stoi((*row)["id"]));
  auto log = db().first("select * from Log");
  ASSERT_TRUE(log);
  EXPECT_EQ((*log)["OperModu"], m.module);
  EXPECT_EQ((*log)["OperContent"], "增加");
  EXPECT_EQ((*log)["OldData"], "");
  EXPECT_EQ((*log)["NewData"], "typenumber:5|pyjm:pj|typename:片剂|worknote:口服|");
  EXPECT_EQ((*log)["xNote"], m.table);

  EXPECT_EQ(f.EditState, 0);
  EXPECT_EQ(f.ChangeFlag, 0);
  EXPECT_TRUE(f.txtTypeNumber.locked());
  EXPECT_EQ(f.txtTypeNumber.text(), "");
  EXPECT_EQ(column(f.mshResult, 3), std::vector<std::string>{"片剂"});
}

TEST_P(EachCodeTable, NumberIsKeptUniqueOnAddAndModify) {
  const Member& m = GetParam();
  addEntry(m.table, "5", "片剂", "pj");
  addEntry(m.table, "6", "片剂", "pj");  // names may repeat
  auto& f = win(m.window);

  // The trailing blank is trimmed, so 5 clashes with the existing entry. Adding refuses with one
  // message and modifying with another.
  typeEntry(f, "5 ", "胶囊");
  desk.expectMsgBox(m.exists5, "提示", ui::vbCritical);
  drv.click(f.comSave);
  EXPECT_TRUE(f.txtTypeNumber.hasFocus());
  EXPECT_EQ(f.EditState, 1);
  EXPECT_EQ(f.txtTypeName.text(), "胶囊");

  showRow(f, "6");
  drv.click(f.comModify);
  EXPECT_EQ(f.EditState, 2);
  drv.retype(f.txtTypeNumber, "5");
  desk.expectMsgBox(m.used5, "提示", ui::vbCritical);
  drv.click(f.comSave);
  EXPECT_EQ(f.EditState, 2);

  // Its own number is no clash.
  drv.retype(f.txtTypeNumber, "6");
  drv.retype(f.txtNote, "新");
  desk.expectMsgBox(m.modified, "提示", ui::vbInformation);
  drv.click(f.comSave);
  EXPECT_EQ(db().scalar("select worknote from " + std::string(m.table) + " where typenumber='6'"), "新");
  EXPECT_EQ(db().scalar("select count(*) from " + std::string(m.table)), "2");
  EXPECT_EQ(logRows(), 1);
}

// Answering No leaves the row and the shown name in place. Yes deletes the row, logs the old
// values, moves to state 3 and clears the boxes.
TEST_P(EachCodeTable, DeleteAsksInTheWindowsWordsAndLogsTheOldRow) {
  const Member& m = GetParam();
  addEntry(m.table, "5", "片剂", "pj");
  auto& f = win(m.window);
  showRow(f, "5");
  desk.expectMsgBox(m.question, "提示", ui::vbYesNo, ui::vbNo);
  drv.click(f.comDelete);
  EXPECT_EQ(db().scalar("select count(*) from " + std::string(m.table)), "1");
  EXPECT_EQ(f.txtTypeName.text(), "片剂");

  desk.expectMsgBox(m.question, "提示", ui::vbYesNo, ui::vbYes);
  desk.expectMsgBox("删除完成！！！", "提示", ui::vbInformation);
  drv.click(f.comDelete);
  EXPECT_EQ(db().scalar("select count(*) from " + std::string(m.table)), "0");
  auto log = db().first("select * from Log");
  ASSERT_TRUE(log);
  EXPECT_EQ((*log)["OperModu"], m.module);
  EXPECT_EQ((*log)["OperContent"], "删除");
  EXPECT_EQ((*log)["OldData"], "typenumber:5|pyjm:pj|typename:片剂|worknote:|");
  EXPECT_EQ((*log)["NewData"], "");
  EXPECT_EQ((*log)["xNote"], m.table);
  EXPECT_EQ(f.EditState, 3);
  EXPECT_EQ(f.txtTypeNumber.text(), "");
  EXPECT_FALSE(f.comDelete.enabled());
  // The last entry gone: the grid shows its headings, no blank row.
  EXPECT_EQ(f.mshResult.rows(), 1);
  EXPECT_EQ(f.mshResult.textMatrix(0, 1), m.headings[0]);
}

// Printing sets the source code and the title, and clears GridPrintTime. Field1 holds the heading
// and then the numbers in grid order. 10 comes before 5 because the numbers sort as text.
TEST_P(EachCodeTable, PrintsItsGridThroughTheGridPrintoutUnderItsCode) {
  const Member& m = GetParam();
  addEntry(m.table, "5", "片剂", "pj");
  addEntry(m.table, "10", "胶囊", "jn");
  auto& f = win(m.window);
  ctx.GridPrintTime = "stale";
  drv.click(f.Command1);
  EXPECT_EQ(ctx.GridPrintSource, m.printCode);
  EXPECT_EQ(ctx.PrintTitle, m.caption);
  EXPECT_EQ(ctx.GridPrintTime, "");
  ASSERT_EQ(out.previewed.size(), 1u);
  std::vector<std::string> numbers;
  for (const auto* item : out.previewed[0].pages.at(0).findAll("Field1")) numbers.push_back(item->text);
  EXPECT_EQ(numbers, (std::vector<std::string>{m.headings[0], "10", "5"}));

  drv.click(f.Picture5);  // the icon prints too
  EXPECT_EQ(out.previewed.size(), 2u);
}

// Each instance is named after its window.
INSTANTIATE_TEST_SUITE_P(Windows, EachCodeTable, ::testing::ValuesIn(kMembers),
                         [](const auto& info) { return std::string(info.param.window); });

// All seven count as numeric and are stored as typed after trimming, then listed in text order:
// -3, 01, 1, 1.5, 10, 1e3, 9.
TEST_F(CodeTableTest, NumbersAreStoredAsTypedAndListedInTextOrder) {
  auto& f = win("frmFrugJx");
  for (const char* number : {" 1.5 ", "-3", "1e3", "01", "1", "10", "9"}) {
    typeEntry(f, number, "片剂");
    desk.expectMsgBox("商品剂型信息增加完成！！！", "提示", ui::vbInformation);
    drv.click(f.comSave);
  }
  EXPECT_EQ(column(f.mshResult, 1), (std::vector<std::string>{"-3", "01", "1", "1.5", "10", "1e3", "9"}));
}

// Full-width brackets come out as 0 in the expected code. Blanks are trimmed, and ASCII text is
// lower-cased with its inner space kept.
TEST_F(CodeTableTest, ShortCodeIsTheLowerCaseInitialsOfTheName) {
  struct Case {
    const char* name;
    const char* code;
  };
  const Case cases[] = {
      {"片剂", "pj"},          {"维生素C", "wssc"}, {"胶囊（软）", "jn0r0"},
      {" Vc 2 ", "vc 2"},      {"  ", ""},          {"", ""},
  };
  auto& f = win("frmFrugComputation");
  drv.click(f.comAdd);
  for (const auto& c : cases) {
    retype(f.txtTypeName, c.name);
    EXPECT_EQ(f.txtPyJm.text(), c.code) << c.name;
  }
  // A code typed by hand is stored lower-cased, until the name changes again.
  drv.retype(f.txtTypeNumber, "1");
  drv.retype(f.txtTypeName, "片剂");
  drv.retype(f.txtPyJm, " ABC ");
  // Any change to the name recomputes the code from the name and overwrites the hand-typed ABC.
  // Only a code typed after the last name change survives, trimmed and lower-cased.
  drv.type(f.txtTypeName, "x");
  EXPECT_EQ(f.txtPyJm.text(), "pjx");
  drv.retype(f.txtPyJm, " PJ ");
  desk.expectMsgBox("商品计量单位信息增加完成！！！", "提示", ui::vbInformation);
  drv.click(f.comSave);
  EXPECT_EQ(db().scalar("select pyjm from FrugComputation"), "pj");
}

// Showing a row recomputes the code from the name, so the box reads pj while the grid still holds
// old. A modify save then writes pj.
TEST_F(CodeTableTest, AShownRowCarriesTheCodeOfItsNameIntoTheNextSave) {
  addEntry("FrugType", "1", "片剂", "old", "备");
  auto& f = win("frmFrugType");
  // A heading click loads nothing and leaves Modify disabled.
  drv.clickCell(f.mshResult, 0, 1);  // the heading row: nothing
  EXPECT_EQ(f.txtTypeNumber.text(), "");
  EXPECT_FALSE(f.comModify.enabled());

  showRow(f, "1");
  EXPECT_EQ(f.mshResult.textMatrix(1, 2), "old");
  EXPECT_EQ(f.txtPyJm.text(), "pj");
  EXPECT_EQ(f.txtNote.text(), "备");
  EXPECT_EQ(f.EditState, 0);
  EXPECT_EQ(f.ChangeFlag, 0);
  EXPECT_TRUE(f.comModify.enabled() && f.comDelete.enabled() && f.comAdd.enabled());
  EXPECT_TRUE(f.txtTypeName.locked());

  drv.click(f.comModify);
  EXPECT_TRUE(f.txtTypeNumber.hasFocus());
  desk.expectMsgBox("商品类别信息修改完成！！！", "提示", ui::vbInformation);
  drv.click(f.comSave);
  EXPECT_EQ(db().scalar("select pyjm from FrugType"), "pj");
  auto log = db().first("select * from Log");
  ASSERT_TRUE(log);
  EXPECT_EQ((*log)["OldData"], "typenumber:1|pyjm:old|typename:片剂|worknote:备|");
  EXPECT_EQ((*log)["NewData"], "typenumber:1|pyjm:pj|typename:片剂|worknote:备|");

  // Saved again unchanged: the notice, but no log row.
  showRow(f, "1");
  drv.click(f.comModify);
  desk.expectMsgBox("商品类别信息修改完成！！！", "提示", ui::vbInformation);
  drv.click(f.comSave);
  EXPECT_EQ(logRows(), 1);
}

// The goods row keeps its dosage-form text 片剂 after the entry it names is deleted.
TEST_F(CodeTableTest, DeletingANameThatGoodsCarryLeavesTheGoodsAlone) {
  addEntry("FrugJx", "1", "片剂", "pj");
  db().exec("insert into frug (frugnumber,frugname,jx) values('100','阿司匹林','片剂')");
  auto& f = win("frmFrugJx");
  showRow(f, "1");
  desk.expectMsgBox("确定删除编号:[1],剂型名称:[片剂]信息吗?", "提示", ui::vbYesNo, ui::vbYes);
  desk.expectMsgBox("删除完成！！！", "提示", ui::vbInformation);
  drv.click(f.comDelete);
  EXPECT_EQ(db().scalar("select count(*) from FrugJx"), "0");
  EXPECT_EQ(db().scalar("select jx from frug"), "片剂");
}

// A row click silently drops the half-typed entry and resets ChangeFlag. Closing with unsaved
// input asks first, through both Command2 and Picture6. No keeps the window and its text.
TEST_F(CodeTableTest, TypedInputIsDroppedByARowClickButGuardedOnClosing) {
  addEntry("FrugJx", "1", "片剂", "pj");
  auto& f = win("frmFrugJx");
  drv.click(f.comAdd);
  drv.type(f.txtTypeName, "胶囊");
  showRow(f, "1");  // no question
  EXPECT_EQ(f.txtTypeName.text(), "片剂");
  EXPECT_EQ(f.ChangeFlag, 0);
  EXPECT_TRUE(drv.close(f));

  // Shown again after closing, so the guarded close can be checked on a fresh entry.
  f.show();
  drv.click(f.comAdd);
  drv.type(f.txtNote, "备");
  desk.expectMsgBox("修改的数据没有存盘，确认退出吗?", "提示", ui::vbYesNo, ui::vbNo);
  drv.click(f.Command2);
  EXPECT_TRUE(f.loaded());
  EXPECT_EQ(f.txtNote.text(), "备");
  desk.expectMsgBox("修改的数据没有存盘，确认退出吗?", "提示", ui::vbYesNo, ui::vbYes);
  drv.click(f.Picture6);
  EXPECT_FALSE(f.loaded());
}

// Enter moves focus from number to name, pinyin, note and then Save. A typed \r acts as Enter.
// With Save disabled, Enter in the note does nothing.
TEST_F(CodeTableTest, EnterWalksNumberNameCodeNoteThenSave) {
  auto& f = win("frmFrugType");
  drv.press(f.txtNote, ui::Key::Enter);  // save disabled: stays
  drv.click(f.comAdd);
  drv.type(f.txtTypeNumber, "3\r");
  EXPECT_TRUE(f.txtTypeName.hasFocus());
  drv.type(f.txtTypeName, "片剂\r");
  EXPECT_TRUE(f.txtPyJm.hasFocus());
  drv.press(f.txtPyJm, ui::Key::Enter);
  EXPECT_TRUE(f.txtNote.hasFocus());
  drv.press(f.txtNote, ui::Key::Enter);
  EXPECT_TRUE(f.comSave.hasFocus());
}

// Picture1 to Picture4 run Add, Delete, Modify and Save. The disabled Delete and Save icons do
// nothing, while Add and Modify change EditState to 1 and 2.
TEST_F(CodeTableTest, IconsRunTheirButtonsOnlyWhileEnabled) {
  addEntry("FrugType", "1", "片剂", "pj");
  auto& f = win("frmFrugType");
  drv.click(f.Picture2);  // delete: disabled, nothing asked
  drv.click(f.Picture4);  // save: disabled
  drv.click(f.Picture1);
  EXPECT_EQ(f.EditState, 1);
  showRow(f, "1");
  drv.click(f.Picture3);
  EXPECT_EQ(f.EditState, 2);
}

}  // namespace
