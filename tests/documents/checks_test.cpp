// The line checks with their messages word for word: expiry dates in each
// accepted shape, quantities per kind, quantities against stock, prices.
#include "document_fixture.h"

namespace doctest {
namespace {

class ChecksTest : public DocumentTest {};

// The purchase-receipt and sales windows' rule.
TEST_F(ChecksTest, ExpiryDatesAreNormalisedOrRefused) {
  ctx.SystemMode = 0;
  ctx.IndateOptional = "0";
  struct Case {
    const char* typed;
    bool ok;
    const char* cell;  // the cell afterwards
  };
  const Case cases[] = {
      {"200802", true, "2008-02-28"},   {"200712", true, "2007-12-31"},   {"205012", true, "2050-12-31"},
      {"200704", true, "2007-04-30"},   {"200612", false, "200612"},      {"205101", false, "205101"},
      {"200700", false, "200700"},      {"20080229", true, "2008-02-29"},
      {"20070105", true, "2007-01-05"}, {"20073201", false, "20073201"},
      // A month or day out of range is refused as typed; a day the month
      // lacks only at the date test, where the cell shows the text as rebuilt.
      {"200713", false, "200713"},      {"20071301", false, "20071301"}, {"20070132", false, "20070132"},
      {"20070230", false, "2007-02-30"},
      {"2007-2-3", true, "2007-02-03"}, {"1999-01-01", true, "1999-01-01"},
      {"2007/05/06", true, "2007-05-06"}, {"12345", false, "12345"},      {"2007011", false, "2007011"},
      {"", false, ""},                  {"abcdefg", false, "abcdefg"},
  };
  for (int k : {0, 4}) {
    auto& f = kind(k);
    for (const auto& c : cases) {
      SCOPED_TRACE(std::to_string(k) + ":" + c.typed);
      f.mshResult.setTextMatrix(1, L::kIndate, c.typed);
      std::string date = c.typed;
      EXPECT_EQ(f.VerifyIndate(date, 1, L::kIndate), c.ok);
      EXPECT_EQ(f.mshResult.textMatrix(1, L::kIndate), c.cell);
    }
  }
}

// Typed into a line's expiry cell and Enter: the purchase-receipt window
// refuses a month or day out of range as typed; the multi-kind window spells
// the short forms out and refuses them as dates, the rebuilt text standing in
// the cell.
TEST_F(ChecksTest, EachWindowLeavesItsOwnRefusedExpiryInTheCell) {
  ctx.SystemMode = 0;
  ctx.IndateOptional = "0";
  struct Case {
    const char* typed;
    const char* receipt;  // the cell after the refusal
    const char* multiKind;
  };
  const Case cases[] = {
      {"200713", "200713", "2007-13-13"},     {"200700", "200700", "200700"},
      {"20071301", "20071301", "2007-13-01"}, {"20070132", "20070132", "2007-01-32"},
      {"20151301", "20151301", "2015-13-01"}, {"20070230", "2007-02-30", "2007-02-30"},
  };
  for (int k : {0, 2}) {  // frmStoreUpListIn, frmStoreUpListAdd (a receipt under modification)
    SCOPED_TRACE(k);
    auto& f = kind(k);
    for (const auto& c : cases) {
      SCOPED_TRACE(c.typed);
      typeCell(f, 1, L::kIndate, c.typed);
      desk.expectMsgBox("有效期帮助", "提示", ui::vbCritical);
      enter(f);
      EXPECT_EQ(f.mshResult.col(), L::kIndate);
      EXPECT_EQ(f.mshResult.textMatrix(1, L::kIndate), k == 0 ? c.receipt : c.multiKind);
    }
    typeCell(f, 1, L::kIndate, "200802");
    enter(f);
    EXPECT_EQ(f.mshResult.col(), L::kQuantity);
    EXPECT_EQ(f.mshResult.textMatrix(1, L::kIndate), "2008-02-28");
  }
}

// A batch whose stored expiry has a month 13 is sold: the save refuses the
// line and the expiry cell shows the date as stored.
TEST_F(ChecksTest, ASaleOfABatchWhoseExpiryHasMonth13IsRefusedAsStored) {
  ctx.SystemMode = 0;
  ctx.IndateOptional = "0";
  ledger("RK200912010001", "1001", "B1", "10", "120", "001");
  db().exec("update instore set indate='200713'");
  auto& f = saleOf("101", "amxl", "2");
  desk.expectMsgBox("有效期帮助", "提示", ui::vbCritical);
  drv.clickButton(f.Toolbar1, "Save");
  EXPECT_EQ(f.mshResult.textMatrix(1, L::kIndate), "200713");
  EXPECT_EQ(f.mshResult.col(), L::kIndate);
  EXPECT_EQ(db().scalar("select count(*) from instore where listnumber like 'XS%'"), "0");
}

TEST_F(ChecksTest, UnenforcedExpiryDatesPassAndAreStillStoredNormalised) {
  auto& f = kind(0);  // SystemMode 1, as after start-up
  const std::pair<const char*, const char*> cases[] = {
      {"", ""}, {"soon", "soon"}, {"200612", "200612"}, {"201106", "2011-06-30"}, {"2011-6-1", "2011-06-01"}};
  for (const auto& [typed, stored] : cases) {
    SCOPED_TRACE(typed);
    f.mshResult.setTextMatrix(1, L::kIndate, typed);
    std::string date = typed;
    EXPECT_TRUE(f.VerifyIndate(date, 1, L::kIndate));
    EXPECT_EQ(f.mshResult.textMatrix(1, L::kIndate), stored);
  }
}

TEST_F(ChecksTest, QuantitiesAreWholeNumbersSignedByTheKind) {
  struct Case {
    int kind;
    const char* typed;
    const char* refusal;  // null: passes
  };
  const Case cases[] = {
      {0, "", "]数量不能为空！"},        {0, "1.5", "]数量不能有小数！"}, {1, "-1.5", "]数量不能有小数！"},
      {0, "abc", "]数量应输入数字！"},   {0, "3a", "]数量应输入数字！"},  {0, "0", "]数量应大于零！"},
      {4, "-3", "]数量应大于零！"},      {1, "0", nullptr},                 {5, "3", "]数量应为负数！"},
      {0, " 3 ", nullptr},              {4, "2", nullptr},              {1, "-3", nullptr},
      {7, "-1", nullptr},                {0, "1,000", nullptr},          {0, "1e308", "]数量应输入数字！"},
      {0, "1234567890123456", "]数量应输入数字！"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + ":" + c.typed);
    auto& f = kind(c.kind);
    if (c.refusal) desk.expectMsgBox(std::string("[阿莫西林") + c.refusal, "提示", ui::vbCritical);
    std::string quantity = c.typed;
    EXPECT_EQ(f.VerifyQuantity("阿莫西林", quantity), c.refusal == nullptr);
    closeQuietly(f);
  }
}

TEST_F(ChecksTest, QuantitiesAgainstStock) {
  struct Case {
    int kind;
    const char* quantity;
    const char* stock;
    bool ok;
  };
  const Case cases[] = {{4, "10", "8", false}, {4, "8", "8", true}, {1, "-8", "8", true},
                        {1, "-9", "8", false}, {6, "5", "5", true}, {3, "-3", "2", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + ":" + c.quantity);
    auto& f = kind(c.kind);
    if (!c.ok) desk.expectMsgBox(std::string("[阿莫西林]数量大于库存数量，库存数量为[") + c.stock + "],请重新输入！", "提示",
                                 ui::vbCritical);
    EXPECT_EQ(f.VerifyStoreNumber("阿莫西林", c.quantity, c.stock), c.ok);
    closeQuietly(f);
  }
}

TEST_F(ChecksTest, PricesMayBeZeroButNotEmptyTextOrNegative) {
  auto& f = kind(0);
  const std::pair<const char*, const char*> cases[] = {{"0", nullptr},
                                                       {"   ", nullptr},
                                                       {"12.5", nullptr},
                                                       {"", "【单价】不能为空！"},
                                                       {"x", "【单价】应输入数字！"},
                                                       {"-0.01", "【单价】应大于零！"},
                                                       {"1e308", "【单价】应输入数字！"}};
  for (const auto& [typed, refusal] : cases) {
    SCOPED_TRACE(typed);
    if (refusal) desk.expectMsgBox(refusal, "提示", ui::vbCritical);
    EXPECT_EQ(f.VerifyPrice(typed), refusal == nullptr);
  }
}

TEST_F(ChecksTest, TheEnterWalkRunsTheChecksAndKeepsTheEditorOnARefusal) {
  ctx.SystemMode = 0;
  auto& f = kind(0);
  f.mshResult.setTextMatrix(1, L::kName, "阿莫西林");
  typeCell(f, 1, L::kIndate, "200713");
  desk.expectMsgBox("有效期帮助", "提示", ui::vbCritical);
  enter(f);
  EXPECT_EQ(f.mshResult.col(), L::kIndate);
  typeCell(f, 1, L::kQuantity, "2.5");
  desk.expectMsgBox("[阿莫西林]数量不能有小数！", "提示", ui::vbCritical);
  enter(f);
  EXPECT_EQ(f.mshResult.col(), L::kQuantity);
  EXPECT_EQ(f.mshResult.textMatrix(1, L::kQuantity), "2.5");
  typeCell(f, 1, L::kPrice, "-1");
  desk.expectMsgBox("【单价】应大于零！", "提示", ui::vbCritical);
  enter(f);
  EXPECT_EQ(f.mshResult.col(), L::kPrice);
}

// A quantity typed with thousands separators passes as the whole number and
// the line holds that number, so its amount and every later read agree.
TEST_F(ChecksTest, AQuantityWithThousandsSeparatorsIsHeldAsTheWholeNumber) {
  auto& f = kind(0);
  f.mshResult.setTextMatrix(1, L::kName, "阿莫西林");
  typeCell(f, 1, L::kPrice, "2");
  enter(f);
  typeCell(f, 1, L::kQuantity, "1,000");
  enter(f);
  EXPECT_EQ(f.mshResult.textMatrix(1, L::kQuantity), "1000");
  EXPECT_EQ(f.mshResult.textMatrix(1, L::kAmount), "2000.00");
}

}  // namespace
}  // namespace doctest
