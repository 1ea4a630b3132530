/*
 * Table-driven checks of LinePrice, which chooses the price written into a document line. It works
 * from the goods prices, the price level, the invoice choice, the price mode in PriceSettings, and
 * whether the line is being filled or re-priced. Each case gives its inputs and the expected
 * optional text. The cases pin the rounding order, the invoice surcharge taken from frugpercent,
 * the display pattern, and what unknown levels and empty preset prices give.
 */
#include <gtest/gtest.h>

#include "ledger/lineprice.h"

namespace {

using ledger::GoodsPrices;
using ledger::PriceUse;

struct Case {
  const char* name;
  GoodsPrices goods;  // newinprice, tradeprice, retailprice, frugpercent
  const char* level;
  const char* invoice;
  int mode;
  PriceUse use;
  const char* pattern;
  // nullopt means LinePrice writes nothing at all (mode 1, prices typed by hand). An empty string
  // means an empty price is written.
  std::optional<std::string> price;
};

TEST(LinePrice, LevelsModesAndInvoice) {
  // Where the surcharge applies, it multiplies by 1 + frugpercent/100. For example 8.40 × 1.17 =
  // 9.828, which shows as 9.83. A preset of 3.456 × 1.10 = 3.8016 gives 3.80, but rounding the
  // preset first gives 3.46 × 1.10 = 3.806, which shows as 3.81.
  const Case cases[] = {
      {"mark-up, no invoice", {"8", "", "", "17"}, "预售价一", "不开票", 0, PriceUse::FillLine, "0.00", "8.40"},
      {"mark-up with surcharge", {"8", "", "", "17"}, "预售价一", "开票", 0, PriceUse::FillLine, "0.00", "9.83"},
      {"filling rounds the level price only", {"1.234", "", "", ""}, "预售价一", "不开票", 0, PriceUse::FillLine,
       "0.00", "1.30"},
      {"re-pricing rounds the purchase price first", {"1.234", "", "", ""}, "预售价一", "不开票", 0,
       PriceUse::Reprice, "0.00", "1.29"},
      {"preset price as stored", {"", "3.456", "", "10"}, "预售价一", "开票", 2, PriceUse::FillLine, "0.00", "3.80"},
      {"preset price rounded first", {"", "3.456", "", "10"}, "预售价一", "开票", 2, PriceUse::Reprice, "0.00",
       "3.81"},
      {"preset without invoice", {"", "3.456", "", "10"}, "预售价一", "不开票", 2, PriceUse::Reprice, "0.00",
       "3.46"},
      {"level two preset", {"", "", "12.5", "6"}, "预售价二", "开票", 2, PriceUse::FillLine, "#.00", "13.25"},
      {"levels three to five mark up in mode 2", {"0.8", "", "", ""}, "预售价三", "不开票", 2, PriceUse::FillLine,
       "#.00", ".92"},
      {"typed by hand: nothing written", {"8", "9", "10", "17"}, "预售价一", "开票", 1, PriceUse::FillLine, "0.00",
       std::nullopt},
      {"unknown level with invoice", {"8", "", "", "17"}, "会员价", "开票", 0, PriceUse::FillLine, "#.00", ".00"},
      {"unknown level without invoice", {"8", "", "", "17"}, "会员价", "不开票", 0, PriceUse::FillLine, "#.00", ""},
      {"re-pricing adds the surcharge only for 开票", {"8", "", "", "17"}, "预售价一", "", 0, PriceUse::Reprice,
       "0.00", "8.40"},
      {"filling adds it unless 不开票", {"8", "", "", "17"}, "预售价一", "", 0, PriceUse::FillLine, "0.00", "9.83"},
      {"empty preset stays empty when re-priced", {"8", "", "", "17"}, "预售价一", "不开票", 2, PriceUse::Reprice,
       "0.00", ""},
      {"empty preset counts 0 when filled", {"8", "", "", "17"}, "预售价一", "不开票", 2, PriceUse::FillLine, "0.00",
       "0.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ledger::PriceSettings settings;
    settings.priceMode = c.mode;
    // The pattern controls display: "#.00" drops the leading zero (".92", ".00"), while "0.00"
    // keeps it.
    EXPECT_EQ(ledger::LinePrice(c.goods, c.level, c.invoice, settings, {c.use, c.pattern}), c.price);
  }
}

}  // namespace
