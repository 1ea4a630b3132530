// Expiry dates and prices typed in the loss and opening-stock windows.
#include <gtest/gtest.h>

#include "stock/linechecks.h"

namespace {

struct Case {
  const char* typed;
  bool valid;
  // When valid is false but written is set, the check refuses the date yet still gives the
  // reformatted text back.
  const char* written;  // nullptr: refused before anything is written back
};

TEST(IndateTest, ShortNumericFormsAreSpeltOutAndAcceptedDatesKeptAsYyyyMmDd) {
  const Case cases[] = {
      {"200905", true, "2009-05-31"},      {"200904", true, "2009-04-30"},
      {"200902", true, "2009-02-28"},      {"200802", true, "2008-02-28"},  // leap year too
      {"20090501", true, "2009-05-01"},    {" 2009-05-01 ", true, "2009-05-01"},
      {"2009-5-31", true, "2009-05-31"},   {"2009/05/01", true, "2009-05-01"},
      {"200913", false, "2009-13-13"},     {"20090230", false, "2009-02-30"},
      {"2009-02-30", false, "2009-02-30"}, {"abcdefg", false, "abcdefg"},
      {"200611", false, nullptr},          {"205101", false, nullptr},
      {"200900", false, nullptr},          {"20093201", false, nullptr},
      {"2009051", false, nullptr},         {"20095", false, nullptr},
      {"", false, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const stock::IndateCheck r = stock::CheckIndate(c.typed);
    EXPECT_EQ(r.valid, c.valid);
    // value_or makes a missing text show up as "(none)" in the failure message instead of
    // throwing.
    if (c.written)
      EXPECT_EQ(r.text.value_or("(none)"), c.written);
    else
      EXPECT_FALSE(r.text.has_value());
  }
}

// The purchase-receipt and sales windows' reading: months 1..12 and days
// 1..31 before the date test, a refusal there keeping the text as typed.
TEST(IndateTest, TheStrictFormsRefuseMonthsAndDaysOutOfRangeAsTyped) {
  const Case cases[] = {
      {"200712", true, "2007-12-31"},   {"20080229", true, "2008-02-29"}, {"2007-13-01", false, "2007-13-01"},
      {"200713", false, nullptr},       {"200700", false, nullptr},       {"20071301", false, nullptr},
      {"20070132", false, nullptr},     {"20070100", false, nullptr},     {"20070230", false, "2007-02-30"},
      {"200612", false, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const stock::IndateCheck r = stock::CheckIndate(c.typed, stock::IndateForms::Strict);
    EXPECT_EQ(r.valid, c.valid);
    // Both present and absent texts are compared through the same "(none)" placeholder.
    EXPECT_EQ(r.text.value_or("(none)"), c.written ? c.written : "(none)");
  }
}

TEST(PriceCheckTest, EmptyLettersAndNegativesAreRefusedZeroAndBlanksPass) {
  // An empty result means the price passes. Blanks, zero, surrounding spaces and thousands
  // separators are accepted; 1e308 is refused as not a number, and negatives with separators are
  // refused as below zero.
  const std::pair<const char*, const char*> cases[] = {
      {"", "【单价】不能为空！"}, {"x1", "【单价】应输入数字！"}, {"-0.5", "【单价】应大于零！"},
      {"0", ""},                 {"  ", ""},                   {" 12.50 ", ""},
      {"1,234.5", ""},           {"1e308", "【单价】应输入数字！"}, {"-1,234", "【单价】应大于零！"},
  };
  for (const auto& [typed, refusal] : cases) EXPECT_EQ(stock::PriceRefusal(typed), refusal) << typed;
}

}  // namespace
