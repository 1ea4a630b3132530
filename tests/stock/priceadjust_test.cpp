// The price-adjustment document: goods search, price checks, numbering, the
// document row, the goods prices it rewrites and its log row.
#include <gtest/gtest.h>

#include "ledger/numbering.h"
#include "lookup/register.h"
#include "stock/frmPriceAdjust.h"
#include "stock_fixture.h"

namespace {

using stocktest::Strings;

// Seeds three goods. 101 and 102 share the pinyin start "amxl" and the number start "10", so those
// keys match several goods. 201 is the only match for "blg", so ready() fills the card without any
// lookup.
class PriceAdjustTest : public stocktest::StockTest {
 protected:
  PriceAdjustTest() {
    addGoods("101", "阿莫西林胶囊", "amxljn", "6901234", "11", "12.50");
    addGoods("102", "阿莫西林片", "amxlp", "6905555", "3", "4");
    addGoods("201", "板蓝根", "blg", "7001", "8", "9");
  }

  // Every column besides the six arguments gets a fixed value. The save test expects these values
  // copied into the document row. Prices are stored exactly as given, so "12.50" and "8" stay as
  // typed until a save rewrites them.
  void addGoods(const std::string& number, const std::string& name, const std::string& pyjm,
                const std::string& barcode, const std::string& trade, const std::string& retail) {
    db().exec(
        "insert into Frug (frugnumber, frugname, pyjm, barcode, specification, jx, factory, confirmnumber, "
        "frugtype, frugpercent, newinprice, frugunit, tradeprice, retailprice) "
        "values (?,?,?,?,'0.25g*24','胶囊剂','本地药厂','国药准字H1','抗生素','5','9.8','盒',?,?)",
        {number, name, pyjm, barcode, trade, retail});
  }

  stock::frmPriceAdjust& win() { return open<stock::frmPriceAdjust>("frmPriceAdjust"); }

  // Finds goods 201 and types the two new prices.
  stock::frmPriceAdjust& ready(const std::string& trade, const std::string& retail) {
    auto& f = win();
    search(f.txtScanKey, "blg");
    drv.retype(f.txtNewTradePrice, trade);
    drv.retype(f.txtNewRetailPrice, retail);
    return f;
  }

  // Queues the information box that a successful save shows. Each test calls it before clicking
  // Command2, the click that raises the box.
  void saved() { desk.expectMsgBox("数据修改完成！", "提示", ui::vbInformation); }
  // Only the goods number is bound. The column name is spliced into the SQL, so callers pass fixed
  // column names.
  std::string frug(const std::string& column, const std::string& number) {
    return db().scalar("select " + column + " from Frug where frugnumber=?", {number});
  }
  // The scalar comes back as text, hence the conversion.
  int count(const std::string& table) { return std::stoi(db().scalar("select count(*) from " + table)); }
};

// A fresh window takes its date and maker from the session. It has no document number until a
// save, and opening it sets FrugScanFrom to 1.
TEST_F(PriceAdjustTest, OneMatchFillsTheCardAndNoneShowsTheHelp) {
  auto& f = win();
  EXPECT_EQ(f.caption(), "商品调价单");
  EXPECT_EQ(f.LabRq.caption(), "2009-12-15");
  EXPECT_EQ(f.labMakeList.caption(), "管理员");
  EXPECT_EQ(f.labListNumber.caption(), "");
  EXPECT_EQ(ctx.FrugScanFrom, 1);

  // The key is trimmed and its apostrophe is dropped before the search, so ScanKey holds "blg".
  search(f.txtScanKey, " bl'g ");
  EXPECT_EQ(f.ScanKey, "blg");
  EXPECT_EQ(f.txtFrugNumber.text(), "201");
  EXPECT_EQ(f.txtBarcode.text(), "7001");
  EXPECT_EQ(f.txtFrugName.text(), "板蓝根");
  EXPECT_EQ(f.txtJx.text(), "胶囊剂");
  EXPECT_EQ(f.txtConfirmNumber.text(), "国药准字H1");
  EXPECT_EQ(f.txtFrugPercent.text(), "5");
  EXPECT_EQ(f.txtNewInPrice.text(), "9.8");
  EXPECT_EQ(f.txtOldTradePrice.text(), "8");
  EXPECT_EQ(f.txtOldRetailPrice.text(), "9");
  EXPECT_TRUE(f.txtOldTradePrice.locked());

  // A numeric key matching no barcode is tried as the start of a goods number.
  drv.retype(f.txtNewTradePrice, "7");
  drv.retype(f.txtScanKey, "10");
  // Clicking Picture2 runs the same search as Enter; Command1 below does too.
  drv.click(f.Picture2);
  EXPECT_EQ(f.txtFrugNumber.text(), "201");  // two goods: no card change
  drv.retype(f.txtScanKey, "102");
  drv.click(f.Command1);
  EXPECT_EQ(f.txtFrugNumber.text(), "102");
  EXPECT_EQ(f.txtNewTradePrice.text(), "7");  // the new prices stay
  // "69012" is the start of 101's barcode 6901234 and of no goods number, so the match comes from
  // the barcode.
  search(f.txtScanKey, "69012");
  EXPECT_EQ(f.txtFrugNumber.text(), "101");

  // A key with no match shows the session's help text and leaves the last card in place.
  desk.expectMsgBox(ctx.FrugScanHelp, "商品信息检索", ui::vbInformation);
  search(f.txtScanKey, "zzz");
  EXPECT_EQ(f.txtFrugNumber.text(), "101");
}

// GetFrug returns the number of matches and rewrites the key in place without apostrophes. One
// match (here "林片") also fills the card. With an empty key, mode 0 counts 2 and mode 7 counts 0.
// Both modes count 0 once Frug is empty.
TEST_F(PriceAdjustTest, GetFrugCountsTheMatches) {
  auto& f = win();
  std::string key = "a'mxl";
  EXPECT_EQ(f.GetFrug(1, key), 2);
  EXPECT_EQ(key, "amxl");
  key = "林片";
  EXPECT_EQ(f.GetFrug(1, key), 1);
  EXPECT_EQ(f.txtFrugNumber.text(), "102");
  key = "";
  EXPECT_EQ(f.GetFrug(0, key), 2);
  EXPECT_EQ(f.GetFrug(7, key), 0);
  db().exec("delete from Frug");
  EXPECT_EQ(f.GetFrug(0, key), 0);
  desk.expectMsgBox(ctx.FrugScanHelp, "商品信息检索", ui::vbInformation);
  search(f.txtScanKey, "");
}

// The document keeps the trimmed prices as typed ("12.5", "0.5"). The goods row gets them with two
// decimals and no leading zero ("12.50", ".50"). The number is TJ, then the save date, then a
// four-digit serial starting at 0001.
TEST_F(PriceAdjustTest, SaveWritesTheDocumentTheGoodsPricesAndTheLog) {
  auto& f = ready(" 12.5 ", "0.5");
  saved();
  drv.click(f.Command2);
  const std::string number = "TJ200912150001";
  EXPECT_EQ(f.labListNumber.caption(), number);

  auto row = db().first("select * from PriceAdjust");
  ASSERT_TRUE(row);
  Strings values;
  // Column 0 is the id, so the comparison starts at column 1 and runs in table order. The list
  // ends with the period text and the barcode.
  for (std::size_t i = 1; i < row->size(); ++i) values.push_back(row->at(i));
  EXPECT_EQ(values, (Strings{number, "2009-12-15", "管理员", "201", "板蓝根", "blg", "0.25g*24", "胶囊剂", "本地药厂",
                             "国药准字H1", "抗生素", "5", "9.8", "盒", "8", "9", "12.5", "0.5", "2009年12月", "7001"}));
  EXPECT_EQ(frug("tradeprice", "201"), "12.50");
  EXPECT_EQ(frug("retailprice", "201"), ".50");
  EXPECT_EQ(frug("tradeprice", "101"), "11");

  auto log = db().first("select OperModu, OperContent, OldData, NewData, xNote from Log");
  ASSERT_TRUE(log);
  EXPECT_EQ(log->at(0), "商品调价单");
  EXPECT_EQ(log->at(1), "增加");
  // OldData and NewData hold "column:value|" pairs. Only the start of each is pinned.
  EXPECT_NE(log->at(2).find("tradeprice:8|retailprice:9|"), std::string::npos);
  EXPECT_NE(log->at(3).find("tradeprice:12.50|retailprice:.50|"), std::string::npos);
  EXPECT_EQ(log->at(4), "Frug");
}

// After a save both buttons are disabled and the price and key boxes are locked and greyed.
// Picture6, Enter and Picture2 then write nothing more, and no help box is expected for "zzz".
// Picture3 unloads the window.
TEST_F(PriceAdjustTest, SavedWindowTakesNoFurtherSearchOrSave) {
  auto& f = ready("10", "11");
  saved();
  drv.click(f.Command2);
  EXPECT_FALSE(f.Command1.enabled());
  EXPECT_FALSE(f.Command2.enabled());
  for (ui::TextBox* box : {&f.txtNewTradePrice, &f.txtNewRetailPrice, &f.txtScanKey}) {
    EXPECT_TRUE(box->locked());
    EXPECT_EQ(box->backColor(), ui::vbInactiveBorder);
  }
  drv.click(f.Picture6);
  f.txtScanKey.setText("zzz");  // a search would show the help box
  drv.press(f.txtScanKey, ui::Key::Enter);
  drv.click(f.Picture2);
  EXPECT_EQ(count("PriceAdjust"), 1);
  drv.click(f.Picture3);
  EXPECT_FALSE(f.loaded());
}

// Each case is refused with a critical box and nothing is written. The trade price is checked
// first, so {"0.00", ""} reports the trade price. "1e308", "0,000" and a 16-digit retail price are
// refused like empty, zero and non-numeric text.
TEST_F(PriceAdjustTest, PriceChecksRefuseEmptyZeroAndNonNumericPrices) {
  struct Case {
    const char *trade, *retail, *message, *title;
  };
  const Case cases[] = {
      {"", "5", "批发价输入错误，请重新录入！", "提示"},     {"0", "5", "批发价输入错误，请重新录入！", "提示"},
      {"0.00", "", "批发价输入错误，请重新录入！", "提示"}, {"abc", "5", "批发价输入错误，请重新录入！", "提示"},
      {"5", "", "零售价输入错误，请重新录入！", "提示“"},   {"5", "0", "零售价输入错误，请重新录入！", "提示“"},
      {"5", "x1", "零售价输入错误，请重新录入！", "提示“"},
      {"1e308", "5", "批发价输入错误，请重新录入！", "提示"},
      {"0,000", "5", "批发价输入错误，请重新录入！", "提示"},
      {"5", "1234567890123456", "零售价输入错误，请重新录入！", "提示“"},
  };
  auto& f = ready("", "");
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.trade) + "/" + c.retail);
    drv.retype(f.txtNewTradePrice, c.trade);
    // When retyping an empty string leaves text in the box, one Back press clears it. The search
    // helper in the fixture does the same.
    if (!*c.trade && !f.txtNewTradePrice.text().empty()) drv.press(f.txtNewTradePrice, ui::Key::Back);
    drv.retype(f.txtNewRetailPrice, c.retail);
    if (!*c.retail && !f.txtNewRetailPrice.text().empty()) drv.press(f.txtNewRetailPrice, ui::Key::Back);
    desk.expectMsgBox(c.message, c.title, ui::vbCritical);
    drv.click(f.Command2);
  }
  // After all the refusals, Save is still enabled and no number has been taken.
  EXPECT_EQ(count("PriceAdjust"), 0);
  EXPECT_TRUE(f.Command2.enabled());
  EXPECT_EQ(f.labListNumber.caption(), "");
}

// VerifyPrice accepts a negative price and refuses zero. A saved -5 stays "-5" in the document and
// becomes "-5.00" in the goods row.
TEST_F(PriceAdjustTest, NegativePricePassesAndIsFormattedInTheGoods) {
  auto& f = win();
  EXPECT_TRUE(f.VerifyPrice("-5"));
  EXPECT_FALSE(f.VerifyPrice("0"));
  ready("-5", "3");
  saved();
  drv.click(f.Command2);
  EXPECT_EQ(db().scalar("select newtradeprice from PriceAdjust"), "-5");
  EXPECT_EQ(frug("tradeprice", "201"), "-5.00");
  EXPECT_EQ(frug("retailprice", "201"), "3.00");
}

// The document and the goods row hold the number the check accepted.
TEST_F(PriceAdjustTest, PricesWithThousandsCommasAreStoredAsOneNumber) {
  // The comma is dropped and the exponent is read, so the document stores 1234.5 and 2000. The
  // goods row stores 1234.50 and 2000.00.
  auto& f = ready(" 1,234.5 ", "2e3");
  saved();
  drv.click(f.Command2);
  EXPECT_EQ(db().scalar("select newtradeprice || ' ' || newretailprice from PriceAdjust"), "1234.5 2000");
  EXPECT_EQ(frug("tradeprice", "201") + " " + frug("retailprice", "201"), "1234.50 2000.00");
}

// The typed "8" and "9.0" format to the stored "8.00" and "9.00". The goods row does not change,
// so no log row is written, but the document still is.
TEST_F(PriceAdjustTest, UnchangedPricesWriteTheDocumentButNoLogRow) {
  db().exec("update Frug set tradeprice='8.00', retailprice='9.00' where frugnumber='201'");
  auto& f = ready("8", "9.0");
  saved();
  drv.click(f.Command2);
  EXPECT_EQ(count("PriceAdjust"), 1);
  EXPECT_EQ(count("Log"), 0);
}

// Only rows with the TJ prefix count, and the newest of them decides. If its date part differs
// from the given date, numbering restarts at 0001; otherwise the serial goes up by one. In the
// last case the XX row is passed over and the trailing blank does not stop "0003" from giving
// "0004".
TEST_F(PriceAdjustTest, NumbersContinueTheNewestRowOfTheDay) {
  struct Case {
    Strings existing;
    const char* date;
    const char* next;
  };
  const Case cases[] = {
      {{}, "2009-12-15", "TJ200912150001"},
      {{"TJ200912140007"}, "2009-12-15", "TJ200912150001"},
      {{"TJ200912150009"}, "2009-12-15", "TJ200912150010"},
      {{"TJ200912150005", "TJ200912140002"}, "2009-12-15", "TJ200912150001"},  // newest row decides
      {{"TJ200912150003 ", "XX200912150008"}, "2009-12-15", "TJ200912150004"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.next);
    db().exec("delete from PriceAdjust");
    for (const auto& n : c.existing) db().exec("insert into PriceAdjust (listnumber) values (?)", {n});
    EXPECT_EQ(ledger::NextListNumber(db(), ledger::PriceAdjustRule(), c.date), c.next);
  }
}

// The clock moves to the 16th before the save. The number follows the save date (TJ200912160001
// despite the 15th's 0002), while operdate keeps the date the window showed. The new row is id 2
// after the one inserted row.
TEST_F(PriceAdjustTest, NumberTakesTheDateOfTheSave) {
  db().exec("insert into PriceAdjust (listnumber) values ('TJ200912150002')");
  auto& f = ready("10", "11");
  desk.setNow(ui::DateTime{2009, 12, 16, 0, 5, 0, 0});
  saved();
  drv.click(f.Command2);
  EXPECT_EQ(f.labListNumber.caption(), "TJ200912160001");
  EXPECT_EQ(db().scalar("select operdate from PriceAdjust where id=2"), "2009-12-15");
}

// With Log dropped, the save fails after the document and price writes would have been made. The
// error box shows, neither write remains, and the window stays editable.
TEST_F(PriceAdjustTest, FailedSaveLeavesNothingWrittenAndTheWindowOpen) {
  auto& f = ready("10", "11");
  db().exec("drop table Log");
  desk.expectMsgBox("数据录入错误！", "提示", ui::vbCritical);
  drv.click(f.Command2);
  EXPECT_EQ(count("PriceAdjust"), 0);
  EXPECT_EQ(frug("tradeprice", "201"), "8");
  EXPECT_TRUE(f.Command2.enabled());
  EXPECT_FALSE(f.txtNewTradePrice.locked());
}

// Enter in the trade price moves focus to the retail price. Save is refused while no goods has
// been found.
TEST_F(PriceAdjustTest, SaveWithoutGoodsIsRefused) {
  auto& f = win();
  drv.retype(f.txtNewTradePrice, "10");
  drv.press(f.txtNewTradePrice, ui::Key::Enter);
  EXPECT_TRUE(f.txtNewRetailPrice.hasFocus());
  drv.type(f.txtNewRetailPrice, "11");
  desk.expectMsgBox("请先检索要调价的商品！", "提示", ui::vbCritical);
  drv.click(f.Command2);
  EXPECT_EQ(count("PriceAdjust"), 0);
}

}  // namespace

namespace {

// With several matches, the goods lookup opens modally and lists the matching numbers in grid
// column 1. The handler picks grid row 2 and confirms with Command1. Afterwards the lookup is
// closed and the card holds 102 with its old prices.
TEST_F(PriceAdjustTest, SeveralMatchesOpenTheGoodsLookupAndTheChosenGoodsFillsTheCard) {
  lookup::RegisterWindows(ctx.forms());
  auto& f = win();
  std::vector<std::string> listed;
  desk.onModal("frmFrugQueryWindow", [&](ui::Form& q) {
    auto& grid = *dynamic_cast<ui::FlexGrid*>(q.control("mshResult"));
    for (int r = 1; r < grid.rows(); ++r) listed.push_back(grid.textMatrix(r, 1));
    drv.clickCell(grid, 2, 1);
    drv.click(*q.control("Command1"));
  });
  search(f.txtScanKey, "amxl");
  EXPECT_EQ(listed, (Strings{"101", "102"}));
  EXPECT_FALSE(ctx.forms().has("frmFrugQueryWindow") && ctx.forms().instance("frmFrugQueryWindow").loaded());
  EXPECT_EQ(f.txtFrugNumber.text(), "102");
  EXPECT_EQ(f.txtFrugName.text(), "阿莫西林片");
  EXPECT_EQ(f.txtOldTradePrice.text(), "3");
  EXPECT_EQ(f.txtOldRetailPrice.text(), "4");
}

}  // namespace
