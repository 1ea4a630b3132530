// The customers window driven as a person would: the numbered list, the
// choices, the checks on saving, the references that hold a customer, the
// search, the Enter walk, closing and printing.
#include "forms/look.h"
#include "masterdata/frmCustomer.h"
#include "masterdata/register_people.h"
#include "masterdata_fixture.h"

namespace {

using masterdata::frmCustomer;

// The whole text the search is expected to show when no customer matches, compared as one string;
// it differs from ctx.CustomerSearchHint, which is what Command6 is expected to show at the end of
// the search test.
constexpr const char* kNotFound =
    "未检索到客户，请重新检索！\r\n"
    "请使用以下任何一种方法进行检索：\r\n"
    "1.输入客户编号的前几位，按回车键；\r\n"
    "2.输入拼音码(只要拼音码包含即可),按回车键；\r\n"
    "3.输入汉字(只要客户名称包含即可),按回车键；\r\n"
    "4.直接按回车键(显示所有客户)。";

class CustomerTest : public mdtest::MasterDataTest {
 protected:
  // Registering the people windows lets open<frmCustomer>("frmCustomer") find the window. Every
  // test then starts with both invoice choices offered and a short search hint to compare against.
  CustomerTest() {
    masterdata::RegisterPeopleWindows(ctx.forms());
    // The first flag offers 开票 and the second offers 不开票, so "10" gives {"", 开票}. The
    // invoice-choices test walks all four combinations.
    ctx.SellMakeBillFlags = "11";
    ctx.CustomerSearchHint = "请使用以下任何一种方法进行检索：\r\n4.直接按回车键(显示所有客户)。";
  }
  // Each call goes through the form registry. After the window is unloaded, the next call builds a
  // window that reads the flags set just before it.
  frmCustomer& win() { return open<frmCustomer>("frmCustomer"); }

  void addCustomer(const std::string& number, const std::string& name, const std::string& pyjm,
                   const std::string& price = "预售价一", const std::string& bill = "开票") {
    // Writes the row straight to the table without going through the window. reserve3, which holds
    // the amount, is stored empty, and the price level and invoice default to the first level and
    // 开票.
    db().exec("insert into customer (providernumber,pyjm,providername,priceselect,makebill,reserve3) values(?,?,?,?,?,'')",
              {number, pyjm, name, price, bill});
  }
  void showRow(frmCustomer& f, const std::string& number) {
    // Row 0 holds the headings, so a match must be at row 1 or below. Clicking a cell shows that
    // row's record in the fields.
    int r = rowOf(f.mshResult, number);
    ASSERT_GT(r, 0) << number;
    drv.clickCell(f.mshResult, r, 1);
  }
  // Fills every required field of a window in state 1 or 2.
  void typeCustomer(frmCustomer& f, const std::string& name, const std::string& number) {
    // Typing the name also fills txtPyJm, as the add test shows. Callers that want their own code
    // must set it after this call.
    drv.retype(f.txtProviderName, name);
    drv.retype(f.txtProviderNumber, number);
    drv.choose(f.comPrice, "预售价二");
    drv.choose(f.comMakeBill, "开票");
  }
  // Replaces the text as typed; an empty text by deleting it.
  void enter(ui::Control& c, const std::string& text) { drv.retype(c, text.empty() ? std::string("\b") : text); }
  // Copies the list in order, including the blank item at index 0, so every expected list starts
  // with "".
  static std::vector<std::string> items(const ui::ComboBox& c) {
    std::vector<std::string> out;
    for (int i = 0; i < c.listCount(); ++i) out.push_back(c.list(i));
    return out;
  }
};

// Rows follow the order the customers were entered, not their numbers: 105 comes before 101, and
// column 0 numbers them 1 and 2.
TEST_F(CustomerTest, ListsCustomersInEntryOrderWithNumberedRowsUnderRedHeadings) {
  addCustomer("105", "张三药店", "zsyd");
  addCustomer("101", "李四诊所", "lszs");
  auto& f = win();
  const auto& g = f.mshResult;
  std::vector<std::string> headings;
  for (int c = 0; c < g.cols(); ++c) headings.push_back(g.textMatrix(0, c));
  EXPECT_EQ(headings, (std::vector<std::string>{"序号", "客户编号", "拼音简码", "客户名称", "联系地址", "联系人",
                                                "联系电话", "销售价格", "是否开票", "附加说明", "统计金额",
                                                "特约内容", "id"}));
  EXPECT_EQ(column(g, 0), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(column(g, 1), (std::vector<std::string>{"105", "101"}));
  // Only the first, second and last heading cells are checked for red with window-background text.
  for (int c : {0, 1, 12}) {
    EXPECT_EQ(g.cellBackColorAt(0, c), ui::rgb(208, 0, 0)) << c;
    EXPECT_EQ(g.cellForeColorAt(0, c), ui::vbWindowBackground) << c;
  }
  EXPECT_EQ(g.colWidth(0), 500);
  EXPECT_EQ(g.colWidth(3), 2100);
  // The id column exists but is given width 0, so it is never seen.
  EXPECT_EQ(g.colWidth(12), 0);
  EXPECT_TRUE(f.txtLocation.hasFocus());
  EXPECT_EQ(items(f.comPrice), (std::vector<std::string>{"", "预售价一", "预售价二", "预售价三", "预售价四", "预售价五"}));
}

TEST_F(CustomerTest, InvoiceChoicesFollowTheSalesSettings) {
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"11", {"", "开票", "不开票"}}, {"01", {"", "不开票"}}, {"10", {"", "开票"}}, {"00", {""}}, {"", {""}}};
  for (const auto& [flags, expected] : cases) {
    SCOPED_TRACE(flags);
    ctx.SellMakeBillFlags = flags;
    auto& f = win();
    EXPECT_EQ(items(f.comMakeBill), expected);
    EXPECT_EQ(f.comMakeBill.listIndex(), 0);
    // Unloading makes the next win() rebuild the lists from the new flags. ASSERT stops the loop
    // if the window cannot be unloaded.
    ASSERT_TRUE(ctx.forms().unload("frmCustomer"));
  }
}

TEST_F(CustomerTest, AddStoresChoicesAsShownAndTheAmountWithTwoDecimals) {
  auto& f = win();
  drv.click(f.comAdd);
  EXPECT_TRUE(f.txtProviderName.hasFocus());
  EXPECT_EQ(f.comPrice.backColor(), ui::vbWindowBackground);
  drv.type(f.txtProviderName, "张三药店");
  // The code is filled from the name as it is typed. The retyped "ZSYD " is then stored
  // lower-cased and trimmed.
  EXPECT_EQ(f.txtPyJm.text(), "zsyd");
  drv.retype(f.txtPyJm, "ZSYD ");
  // Blanks around the number, phone and note are trimmed on saving, but the invoice text typed
  // into the box is stored exactly as shown.
  drv.type(f.txtProviderNumber, " 105 ");
  drv.type(f.txtLiaiTele, " 6688 ");
  drv.choose(f.comPrice, "预售价三");
  drv.type(f.comMakeBill, " 月结开票");  // typed into the box: stored as shown
  drv.type(f.txtFjSm, " 老客户 ");
  drv.type(f.txtTjJe, " 500 ");
  drv.type(f.txtNr, "满500送1");
  // Each expected box is queued before the click, because it appears while the click is being
  // handled.
  desk.expectMsgBox("客户信息增加完成", "提示", ui::vbInformation);
  drv.click(f.comSave);

  auto row = db().first("select * from customer");
  ASSERT_TRUE(row);
  EXPECT_EQ((*row)["providernumber"], "105");
  EXPECT_EQ((*row)["pyjm"], "zsyd");
  EXPECT_EQ((*row)["liaitele"], "6688");
  EXPECT_EQ((*row)["priceselect"], "预售价三");
  EXPECT_EQ((*row)["makebill"], " 月结开票");
  EXPECT_EQ((*row)["reserve1"], "老客户");
  EXPECT_TRUE(row->isNull("reserve2"));  // the gift document's own column
  EXPECT_EQ((*row)["reserve3"], "500.00");
  EXPECT_EQ((*row)["reserve4"], "满500送1");
  auto log = db().first("select * from Log");
  ASSERT_TRUE(log);
  EXPECT_EQ((*log)["OperModu"], "客户信息设置");
  EXPECT_EQ((*log)["OperContent"], "增加");
  EXPECT_EQ((*log)["xNote"], "Customer");
  // NewData is only searched for its amount entry, written as name:value followed by a bar.
  EXPECT_NE((*log)["NewData"].find("reserve3:500.00|"), std::string::npos);

  // After a save the window returns to state 0, the price box is locked and greyed with the blank
  // selected, and the reloaded grid shows the amount in column 10.
  EXPECT_EQ(f.EditState, 0);
  EXPECT_TRUE(f.comPrice.locked());
  EXPECT_EQ(f.comPrice.backColor(), forms::kLockedColour);
  EXPECT_EQ(f.comPrice.listIndex(), 0);
  EXPECT_EQ(column(f.mshResult, 10), (std::vector<std::string>{"500.00"}));
}

TEST_F(CustomerTest, AmountIsStoredWithTwoDecimalsOrEmpty) {
  // Blanks and the thousands separator are dropped: "1,234" becomes 1234.00, "1.005" becomes 1.01,
  // and a blank or empty amount stores "".
  const std::pair<const char*, const char*> cases[] = {
      {"-5", "-5.00"}, {" 500 ", "500.00"}, {"1,234", "1234.00"}, {"   ", ""}, {"1.005", "1.01"}, {"", ""}};
  auto& f = win();
  int n = 0;
  for (const auto& [typed, stored] : cases) {
    SCOPED_TRACE(typed);
    // Each case gets its own number, 100, 101 and so on, so the uniqueness check never rejects a
    // later case.
    const std::string number = "10" + std::to_string(n++);
    drv.click(f.comAdd);
    typeCustomer(f, "客户", number);
    drv.type(f.txtTjJe, typed);
    desk.expectMsgBox("客户信息增加完成", "提示", ui::vbInformation);
    drv.click(f.comSave);
    EXPECT_EQ(db().scalar("select reserve3 from customer where providernumber=?", {number}), stored);
  }
}

TEST_F(CustomerTest, SavingChecksTheBoxesAsTypedInOrderAndFocusesTheField) {
  auto& f = win();
  struct Case {
    std::string name, number, code, price, bill, amount;
    const char* message;
    ui::Control* focus;  // null: stays on the save button
  };
  // Each case breaks one field while the fields before it stay valid, so only that check fires. A
  // name of blanks passes while "" fails, and a number of blanks counts as non-numeric rather than
  // empty.
  const Case cases[] = {
      {"", "105", "x", "预售价一", "开票", "", "【客户名称】不能为空，请重新输入！！！", &f.txtProviderName},
      {"  ", "", "x", "预售价一", "开票", "", "【客户编号】不能为空，请重新输入！！！", &f.txtProviderNumber},
      {"甲", "  ", "x", "预售价一", "开票", "", "【客户编号】必须为数字，请重新输入！！！", &f.txtProviderNumber},
      {"甲", "1a", "x", "预售价一", "开票", "", "【客户编号】必须为数字，请重新输入！！！", &f.txtProviderNumber},
      {"甲", "205", "x", "预售价一", "开票", "", "【客户编号】首位数字必须是1，请重新输入！！！", nullptr},
      {"甲", "105", "", "预售价一", "开票", "", "【拼音简码】不能为空，请重新输入！！！", &f.txtPyJm},
      {"甲", "105", "x", "", "开票", "", "【默认价格选择】不能为空，请重新输入！！！", &f.comPrice},
      {"甲", "105", "x", "预售价一", "", "", "【默认是否开票】不能为空，请重新输入！！！", &f.comMakeBill},
      {"甲", "105", "x", "预售价一", "开票", "5元", "【统计金额】错误，请重新输入！！！", &f.txtTjJe},
      {"甲", "105", "x", "预售价一", "开票", "1e308", "【统计金额】错误，请重新输入！！！", &f.txtTjJe},
  };
  drv.click(f.comAdd);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    // The name is entered before the code, because typing the name overwrites txtPyJm.
    enter(f.txtProviderName, c.name);
    enter(f.txtProviderNumber, c.number);
    enter(f.txtPyJm, c.code);
    drv.choose(f.comPrice, c.price);
    enter(f.comMakeBill, c.bill);
    enter(f.txtTjJe, c.amount);
    desk.expectMsgBox(c.message, "提示", ui::vbCritical);
    drv.click(f.comSave);
    // Only the first-digit check leaves focus on the save button.
    EXPECT_TRUE((c.focus ? c.focus : &f.comSave)->hasFocus());
    // A failed save leaves the typed number in place and the window in state 1.
    EXPECT_EQ(f.txtProviderNumber.text(), c.number);
    EXPECT_EQ(f.EditState, 1);
  }
  EXPECT_EQ(db().scalar("select count(*) from customer"), "0");
  EXPECT_EQ(logRows(), 0);
}

TEST_F(CustomerTest, AnyNumberBeginningWithOneIsAcceptedAndBlankNameAndCodeStoreEmpty) {
  auto& f = win();
  // " 1.5 " passes because, once trimmed, it is numeric and starts with 1. A code of blanks passes
  // the empty check and is stored trimmed to "".
  for (const char* number : {"1", "10001", " 1.5 "}) {
    SCOPED_TRACE(number);
    drv.click(f.comAdd);
    typeCustomer(f, "   ", number);
    drv.retype(f.txtPyJm, "  ");
    desk.expectMsgBox("客户信息增加完成", "提示", ui::vbInformation);
    drv.click(f.comSave);
  }
  EXPECT_EQ(db().scalar("select group_concat(providernumber || '/' || providername || '/' || pyjm, ';') from customer"),
            "1//;10001//;1.5//");
}

TEST_F(CustomerTest, NumbersStayUniqueOnAddingAndModifying) {
  addCustomer("105", "张三药店", "zsyd");
  addCustomer("106", "李四诊所", "lszs");
  auto& f = win();
  drv.click(f.comAdd);
  // The leading blank is trimmed before the uniqueness check, so " 105" clashes with 105.
  typeCustomer(f, "王五", " 105");
  desk.expectMsgBox("【客户编号】不能重复，请重新输入！！！", "提示", ui::vbCritical);
  drv.click(f.comSave);
  EXPECT_TRUE(f.txtProviderNumber.hasFocus());

  showRow(f, "106");
  drv.click(f.comModify);
  drv.retype(f.txtProviderNumber, "105");
  // Modifying reports a clash with a different message that names the number, and the window stays
  // in state 2.
  desk.expectMsgBox("编号为[105]已经被使用，请重新输入！！！", "提示", ui::vbCritical);
  drv.click(f.comSave);
  EXPECT_EQ(f.EditState, 2);

  // A record's own number does not count as a clash, and the save neither adds nor removes a row.
  drv.retype(f.txtProviderNumber, "106");  // its own number
  drv.retype(f.txtLiaiAddr, "东街");
  desk.expectMsgBox("客户信息修改完成！！！", "提示", ui::vbInformation);
  drv.click(f.comSave);
  EXPECT_EQ(db().scalar("select liaiaddr from customer where providernumber='106'"), "东街");
  EXPECT_EQ(db().scalar("select count(*) from customer"), "2");
}

TEST_F(CustomerTest, ShowingARowFillsTheChoicesAndKeepsTheStoredCode) {
  addCustomer("105", "张三药店", "zhangsan", "预售价四", "不开票");
  addCustomer("106", "李四诊所", "lszs", "", "");
  addCustomer("107", "王五", "ww", "批发价", "开票");
  auto& f = win();
  showRow(f, "105");
  // The stored code is shown as stored, not rebuilt from the name.
  EXPECT_EQ(f.txtPyJm.text(), "zhangsan");
  EXPECT_EQ(f.comPrice.text(), "预售价四");
  EXPECT_EQ(f.comMakeBill.text(), "不开票");
  EXPECT_EQ(f.EditState, 0);
  EXPECT_TRUE(f.comModify.enabled());
  showRow(f, "107");  // a level not offered leaves the previous choice on show
  EXPECT_EQ(f.comPrice.text(), "预售价四");
  EXPECT_EQ(f.comMakeBill.text(), "开票");
  showRow(f, "106");  // blank cells select the empty items
  EXPECT_EQ(f.comPrice.listIndex(), 0);
  EXPECT_EQ(f.comMakeBill.text(), "");
  EXPECT_TRUE(drv.close(f));  // only shown: no question
}

// The ledger, settled money and opening receivables all hold a customer by number.
TEST_F(CustomerTest, ACustomerOnLedgerPayOrOpeningRowsKeepsNumberNameAndCode) {
  // One round per referencing table. All four tables are emptied each round, so exactly one
  // reference holds the customer.
  for (const char* table : {"instore", "pay", "initcash"}) {
    SCOPED_TRACE(table);
    for (const char* t : {"customer", "instore", "pay", "initcash"}) db().exec(std::string("delete from ") + t);
    addCustomer("105", "张三药店", "zsyd");
    if (std::string(table) == "instore")
      addLedgerRow("105", "张三药店");
    else if (std::string(table) == "pay")
      db().exec("insert into pay (listnumber,providernumber,providername,totalprice) values('XS1','105','张三药店','10')");
    else
      db().exec("insert into initcash (listnumber,customernumber,customername,totalprice) "
                "values('SK200912010001','105','张三药店','10')");
    auto& f = win();
    showRow(f, "105");
    // All three kinds of reference refuse a delete with the same message.
    desk.expectMsgBox("已有该客户的商品销售信息，该客户不能被删除！", "提示", ui::vbCritical);
    drv.click(f.comDelete);

    const char* question = "已有该客户的商品销售信息，该客户名称及编号不能修改，修改其它信息吗？【Y/N】";
    desk.expectMsgBox(question, "提示", ui::vbYesNo, ui::vbNo);
    drv.click(f.comModify);
    EXPECT_TRUE(f.comModify.enabled());  // still state 4

    desk.expectMsgBox(question, "提示", ui::vbYesNo, ui::vbYes);
    drv.click(f.comModify);
    EXPECT_TRUE(f.txtLiaiAddr.hasFocus());
    // Answering yes opens the other fields, but number, name and code stay locked, so the save
    // keeps them unchanged.
    for (ui::TextBox* key : {&f.txtProviderNumber, &f.txtProviderName, &f.txtPyJm})
      EXPECT_TRUE(key->locked()) << key->name();
    for (ui::Control* open : {(ui::Control*)&f.txtLiaiTele, (ui::Control*)&f.comPrice, (ui::Control*)&f.txtNr})
      EXPECT_EQ(open->backColor(), ui::vbWindowBackground) << open->name();
    drv.type(f.txtLiaiTele, "6688");
    desk.expectMsgBox("客户信息修改完成！！！", "提示", ui::vbInformation);
    drv.click(f.comSave);
    EXPECT_EQ(db().scalar("select providernumber || providername || pyjm || liaitele from customer"),
              "105张三药店zsyd6688");
    // Unloading gives the next round a fresh window whose grid is built from the reset tables.
    ASSERT_TRUE(ctx.forms().unload("frmCustomer"));
  }
}

TEST_F(CustomerTest, AnUnreferencedCustomerIsDeletedAfterTheQuestion) {
  addCustomer("105", "张三药店", "zsyd");
  auto& f = win();
  showRow(f, "105");
  const char* question = "确定删除:客户编号[105],名称:[张三药店]客户信息吗?";
  desk.expectMsgBox(question, "提示", ui::vbYesNo, ui::vbNo);
  drv.click(f.comDelete);
  EXPECT_EQ(db().scalar("select count(*) from customer"), "1");
  EXPECT_EQ(f.txtProviderName.text(), "张三药店");
  // Delete sets state 3 before asking its question, so answering no leaves state 3 with the record
  // still on show.
  EXPECT_EQ(f.EditState, 3);  // set by 删除 before its question
  EXPECT_TRUE(f.comModify.enabled());

  // Both boxes are queued: first the question, then the confirmation.
  desk.expectMsgBox(question, "提示", ui::vbYesNo, ui::vbYes);
  desk.expectMsgBox("客户信息删除完成！！！", "提示", ui::vbInformation);
  drv.click(f.comDelete);
  EXPECT_EQ(db().scalar("select count(*) from customer"), "0");
  EXPECT_EQ(db().scalar("select OperContent || '|' || xNote from Log"), "删除|Customer");
  EXPECT_EQ(f.EditState, 3);
  // After a delete the fields are cleared and locked; add is enabled again and delete is disabled.
  EXPECT_TRUE(f.txtProviderName.locked());
  EXPECT_EQ(f.txtProviderName.text(), "");
  EXPECT_TRUE(f.comAdd.enabled());
  EXPECT_FALSE(f.comDelete.enabled());
}

TEST_F(CustomerTest, SearchByNumberPrefixThenCodeThenName) {
  addCustomer("121", "张三药店", "zsyd");
  addCustomer("131", "李四诊所", "lszs");
  addCustomer("122", "赵氏药房", "zyf");
  auto& f = win();
  struct Case {
    const char* key;
    std::vector<std::string> numbers;  // empty: the not-found text
  };
  // A key of digits is matched against the start of the number. Any other key is matched against
  // the code, and only if no code matches is it matched against the name. Blanks list every
  // customer.
  const Case cases[] = {
      {"12", {"121", "122"}},
      {"zs", {"121", "131"}},      // code contains zs
      {"赵氏", {"122"}},           // no code matches: by name
      {"z's", {"121", "131"}},     // searched without the apostrophe
      {"   ", {"121", "131", "122"}},
      {"9", {}},
      {"41", {}},  // numeric: never by code or name
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    drv.retype(f.txtLocation, c.key);
    if (c.numbers.empty()) desk.expectMsgBox(kNotFound, "客户信息检索", ui::vbInformation);
    drv.press(f.txtLocation, ui::Key::Enter);
    if (c.numbers.empty()) {
      EXPECT_EQ(f.mshResult.rows(), 1);  // the headings alone
      EXPECT_EQ(f.mshResult.textMatrix(0, 1), "客户编号");
    } else {
      EXPECT_EQ(column(f.mshResult, 1), c.numbers);
      EXPECT_EQ(f.mshResult.textMatrix(0, 0), "序号");
      // The last row's number cell equals the count of matches, for example row 2 shows "2" for
      // the key "12".
      EXPECT_EQ(f.mshResult.textMatrix(static_cast<int>(c.numbers.size()), 0), std::to_string(c.numbers.size()));
    }
  }
  drv.retype(f.txtLocation, "lszs");
  // Clicking the icon runs the same search as pressing Enter.
  drv.click(f.Picture2);  // the icon on 执行
  EXPECT_EQ(column(f.mshResult, 1), (std::vector<std::string>{"131"}));
  desk.expectMsgBox(ctx.CustomerSearchHint, "客户信息检索", ui::vbInformation);
  drv.click(f.Command6);
}

TEST_F(CustomerTest, AnEmptyTableListsNothingWithoutAMessage) {
  auto& f = win();
  // No box is queued here, because an empty table lists nothing and reports nothing.
  drv.click(f.Command1);
  EXPECT_EQ(f.mshResult.rows(), 1);  // the headings alone
  EXPECT_EQ(f.mshResult.textMatrix(0, 0), "序号");
  EXPECT_EQ(f.mshResult.textMatrix(0, 1), "客户编号");
  // Modify stays disabled because no row has been shown.
  EXPECT_FALSE(f.comModify.enabled());
}

TEST_F(CustomerTest, EnterWalksTheFieldsToTheSaveButton) {
  auto& f = win();
  drv.click(f.comAdd);
  const std::vector<ui::Control*> walk = {&f.txtProviderName, &f.txtProviderNumber, &f.txtPyJm, &f.txtLiaiAddr,
                                          &f.txtLiaiMan,      &f.txtLiaiTele,       &f.comSave};
  // Enter moves focus to the next field in the walk list and stops at the save button.
  for (std::size_t i = 0; i + 1 < walk.size(); ++i) {
    drv.press(*walk[i], ui::Key::Enter);
    EXPECT_TRUE(walk[i + 1]->hasFocus()) << walk[i]->name();
  }
  // The notes, amount and terms fields form a separate walk; pressing Enter in txtNr keeps focus
  // where it is.
  drv.press(f.txtFjSm, ui::Key::Enter);
  EXPECT_TRUE(f.txtTjJe.hasFocus());
  drv.press(f.txtTjJe, ui::Key::Enter);
  EXPECT_TRUE(f.txtNr.hasFocus());
  drv.press(f.txtNr, ui::Key::Enter);
  EXPECT_TRUE(f.txtNr.hasFocus());
  drv.press(f.comPrice, ui::Key::Enter);  // the choices move nowhere
  EXPECT_TRUE(f.comPrice.hasFocus());
}

TEST_F(CustomerTest, OnlyContactFieldsCountAsUnsavedOnClosing) {
  auto& f = win();
  drv.click(f.comAdd);
  drv.choose(f.comPrice, "预售价一");
  drv.type(f.txtFjSm, "备注");
  drv.type(f.txtTjJe, "100");
  drv.type(f.txtNr, "条款");
  // Choosing a price or typing the note, amount or terms leaves DataChanged at 0; typing a contact
  // field sets it to 1.
  EXPECT_EQ(f.DataChanged, 0);
  drv.type(f.txtLiaiMan, "王");
  EXPECT_EQ(f.DataChanged, 1);
  desk.expectMsgBox("修改的数据没有存盘，确认退出吗?", "提示", ui::vbYesNo, ui::vbNo);
  // Answering no to the question keeps the window loaded.
  EXPECT_FALSE(drv.close(f));
  EXPECT_TRUE(f.loaded());
  desk.expectMsgBox("修改的数据没有存盘，确认退出吗?", "提示", ui::vbYesNo, ui::vbYes);
  drv.click(f.Picture5);  // the icon on 退出
  EXPECT_FALSE(f.loaded());
}

TEST_F(CustomerTest, PrintsTheGridUnderItsCodeAndTitle) {
  ctx.CompanyName = "仁和药店";
  addCustomer("105", "张三药店", "zsyd");
  auto& f = win();
  drv.click(f.comPrint);
  // Printing fills the shared print settings (source 3, the title and an empty time) and then
  // previews once.
  EXPECT_EQ(ctx.GridPrintSource, 3);
  EXPECT_EQ(ctx.PrintTitle, "客户基本信息");
  EXPECT_EQ(ctx.GridPrintTime, "");
  ASSERT_EQ(out.previewed.size(), 1u);
  const auto& page = out.previewed[0].pages.at(0);
  // The page title is the company name followed by the print title.
  EXPECT_EQ(page.find("labTitle")->text, "仁和药店客户基本信息");
  std::vector<std::string> first;
  for (const auto* item : page.findAll("Field1")) first.push_back(item->text);
  // The first printed field is the customer number, heading first, so the row-number column is
  // left out.
  EXPECT_EQ(first, (std::vector<std::string>{"客户编号", "105"}));
}

}  // namespace
