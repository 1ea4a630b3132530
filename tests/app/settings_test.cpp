/*
 * Checks how LoadSettings turns the RemoveInstore row into RunState values and how
 * WriteSettingsRow stores them. load reads into a freshly built RunState and returns it. storeRow
 * inserts a row with an empty pyjm, then sets each named column with its own update. The tests
 * cover three cases: no row at all, a row whose columns are empty, and stored texts that have to
 * be trimmed, parsed or replaced by a fallback. A written row is then read back through the same
 * load.
 */
#include <gtest/gtest.h>

#include "app/settings.h"
#include "support/temp_db.h"

namespace {

using app::RunState;

class SettingsTest : public testsupport::DbTest {
 protected:
  RunState load() {
    RunState s;
    app::LoadSettings(*db_, s);
    return s;
  }
  // The updates have no where clause, so they set the column on every row. The paper size test
  // deletes earlier rows first so that only one row takes the value.
  void storeRow(std::initializer_list<std::pair<const char*, const char*>> columns) {
    db_->exec("insert into RemoveInstore(pyjm) values(?)", {""});
    for (auto [column, text] : columns)
      db_->exec(std::string("update RemoveInstore set ") + column + "=?", {text});
  }
};

// Without a row, the rates are 0.05 to 0.5 and the paper size is 0. The flag, margin, title, font
// and limit texts take their own fixed defaults, and the printer name is empty.
TEST_F(SettingsTest, NoRowGivesTheNoRowDefaults) {
  RunState s = load();
  EXPECT_DOUBLE_EQ(s.PriceRate1, 0.05);
  EXPECT_DOUBLE_EQ(s.PriceRate2, 0.1);
  EXPECT_DOUBLE_EQ(s.PriceRate3, 0.15);
  EXPECT_DOUBLE_EQ(s.PriceRate4, 0.3);
  EXPECT_DOUBLE_EQ(s.PriceRate5, 0.5);
  EXPECT_EQ(s.PaperSize, 0);
  EXPECT_EQ(s.BuySettleFlags, "100");
  EXPECT_EQ(s.SellMakeBillFlags, "11");
  EXPECT_EQ(s.MarginLeft, "0.45");
  EXPECT_EQ(s.MarginTop, "0.089");
  EXPECT_EQ(s.TitleLeft, "5.5");
  EXPECT_EQ(s.FontSize, "10.5");
  EXPECT_EQ(s.StatMoneyLimit, "0");
  EXPECT_EQ(s.PrinterName, "");
}

// A row whose only set column is pyjm gives different numbers from no row at all: every rate is 0
// and the paper size is 9, not 0. The text fields still fall back to the same texts as without a
// row.
TEST_F(SettingsTest, EmptyRowGivesTheEmptyValueDefaults) {
  storeRow({{"pyjm", "0"}});
  RunState s = load();
  EXPECT_DOUBLE_EQ(s.PriceRate1, 0);
  EXPECT_DOUBLE_EQ(s.PriceRate5, 0);
  EXPECT_EQ(s.PaperSize, 9);
  EXPECT_DOUBLE_EQ(s.PriceMode, 0);
  EXPECT_EQ(s.BuySettleFlags, "100");
  EXPECT_EQ(s.SellSettleFlags, "100");
  EXPECT_EQ(s.BuyMakeBillFlags, "11");
  EXPECT_EQ(s.MarginRight, "0.45");
  EXPECT_EQ(s.MarginBottom, "0.089");
  EXPECT_EQ(s.TitleLeft, "5.5");
  EXPECT_EQ(s.FontSize, "10.5");
  EXPECT_EQ(s.StatMoneyLimit, "0");
  EXPECT_EQ(s.ShowChange, "0");
  EXPECT_EQ(s.SalesSlipPrompt, "0");
  EXPECT_EQ(s.IndateOptional, "0");
}

// Each column feeds one field. BalanceType " 500.00 " is trimmed and shown as "500". reserve1
// "12.5" becomes the rate 0.125 and reserve3 "15" becomes 0.15, so a rate is read as a percent.
// "abc" reads as 0. Factory "1" gives IndateOptional "1", and operman loses its outer spaces to
// become the printer name.
TEST_F(SettingsTest, StoredTextsAreConverted) {
  storeRow({{"BalanceType", " 500.00 "},
            {"Factory", "1"},
            {"reserve3", "15"},
            {"reserve1", "12.5"},
            {"reserve2", "abc"},
            {"storeupman", "256"},
            {"providername", "0"},
            {"paymoney", "7"},
            {"operman", " HP LaserJet "},
            {"pyjm", "2"}});
  RunState s = load();
  EXPECT_EQ(s.StatMoneyLimit, "500");
  EXPECT_EQ(s.IndateOptional, "1");
  EXPECT_DOUBLE_EQ(s.PriceRate3, 0.15);
  EXPECT_DOUBLE_EQ(s.PriceRate1, 0.125);
  EXPECT_DOUBLE_EQ(s.PriceRate2, 0);
  EXPECT_EQ(s.PaperSize, 256);
  EXPECT_EQ(s.SystemMode, 0);
  EXPECT_EQ(s.PrintFormat, 7);
  EXPECT_EQ(s.PrinterName, "HP LaserJet");
  EXPECT_EQ(s.SalesPrintMode, 2);
}

// "0", an empty text and a text that does not begin with a digit such as "x9" all read as 9, the
// same as the empty-row default.
TEST_F(SettingsTest, PaperSizeZeroOrNoNumberReadsAsA4) {
  for (const char* stored : {"0", "", "x9"}) {
    db_->exec("delete from RemoveInstore");
    storeRow({{"storeupman", stored}});
    EXPECT_EQ(load().PaperSize, 9) << "stored '" << stored << "'";
  }
}

// The 27 texts go to the columns in a fixed order: the first lands in pyjm and the last in
// specification. The first call inserts a row into the empty table. After a second row is added,
// the next call overwrites both rows, shown by two rows matching the first and last text.
TEST_F(SettingsTest, WrittenRowReadsBackAndReachesEveryRow) {
  std::array<std::string, 27> texts = {"1",    "5",   "10",    "15",  "30",   "50",   "110", "011", "10",
                                       "01",   "1",   "256",   "Lab", "2",    "3",    "200.50", "谢谢", "再见",
                                       "5.50", "1",   "2",     "0.5", "0.6",  "0.1",  "0.2",    "1",   "9"};
  app::WriteSettingsRow(*db_, texts);
  EXPECT_EQ(db_->scalar("select count(*) from RemoveInstore"), "1");
  db_->exec("insert into RemoveInstore(pyjm) values(?)", {"0"});
  app::WriteSettingsRow(*db_, texts);
  EXPECT_EQ(db_->scalar("select count(*) from RemoveInstore where pyjm='1' and specification='9'"), "2");

  RunState s = load();
  EXPECT_EQ(s.SalesPrintMode, 1);
  EXPECT_DOUBLE_EQ(s.PriceRate5, 0.5);
  EXPECT_EQ(s.SellSettleFlags, "011");
  EXPECT_EQ(s.PaperSize, 256);
  EXPECT_EQ(s.PrinterName, "Lab");
  EXPECT_EQ(s.PrintFormat, 3);
  // "200.50" reads back as "200.5", yet TitleLeft keeps "5.50" exactly as written, so only the
  // limit is parsed as a number.
  EXPECT_EQ(s.StatMoneyLimit, "200.5");
  EXPECT_EQ(s.FootNote1, "谢谢");
  EXPECT_EQ(s.TitleLeft, "5.50");
  EXPECT_EQ(s.MarginBottom, "0.2");
  EXPECT_EQ(s.FontSize, "9");
}

}  // namespace
