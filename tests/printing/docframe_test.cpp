// The document printouts' cell and setting readers: a number is read whole.
#include <gtest/gtest.h>

#include "printing/docframe.h"

namespace {

TEST(DocFrameTest, AmountCellsAreReadWholeAndOtherTextStays) {
  const std::pair<const char*, const char*> cases[] = {
      {"1,234.5", "1234.50"}, {"12", "12.00"}, {"-0.5", "-.50"}, {"合计", "合计"}, {"", ""}, {"12abc", "12abc"},
  };
  for (const auto& [cell, printed] : cases) EXPECT_EQ(printing::AmountText(cell), printed) << cell;
  EXPECT_EQ(printing::FontPoints("1,2", 9), 12);
  EXPECT_EQ(printing::FontPoints("x", 9), 9);
}

}  // namespace
