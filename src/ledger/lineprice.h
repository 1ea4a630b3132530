// The sales price of a document line from the document's price level, the
// installation's price mode and the invoice choice.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "app/runstate.h"
#include "data/db.h"

namespace ledger {

// The five price levels, as the level box shows them.
inline constexpr std::array<std::string_view, 5> kPriceLevels = {"预售价一", "预售价二", "预售价三", "预售价四",
                                                                 "预售价五"};
inline constexpr std::string_view kNoInvoice = "不开票";
inline constexpr std::string_view kInvoice = "开票";

// The goods' prices as stored in frug (text, possibly empty).
struct GoodsPrices {
  std::string newInPrice;   // last purchase price
  std::string tradePrice;   // preset price of level one
  std::string retailPrice;  // preset price of level two
  std::string frugPercent;  // invoice surcharge in percent
};

// The goods' prices by number; nullopt when the goods has no frug row.
std::optional<GoodsPrices> ReadGoodsPrices(data::DbConn& db, const std::string& frugNumber);

// The installation's price settings.
struct PriceSettings {
  int priceMode = 0;                                     // 0 mark-up, 1 typed by hand, 2 preset prices
  std::array<double, 5> rates{0.05, 0.1, 0.15, 0.3, 0.5};  // mark-up of each level as a fraction
};

// The price settings the run-time state holds; a price mode that is no whole
// number becomes -1, which prices nothing.
PriceSettings CurrentPriceSettings(const app::RunState& state);

// Where the rule is applied; the two uses round and test the invoice
// differently.
enum class PriceUse {
  // A line filled from a stock batch: prices as stored, preset prices not
  // rounded; the surcharge unless the invoice box reads "不开票".
  FillLine,
  // Re-pricing every line: purchase and preset prices rounded to two
  // decimals first; the surcharge only when the box reads "开票"; an empty
  // preset price stays empty without an invoice.
  Reprice,
};

struct PriceOptions {
  PriceUse use = PriceUse::FillLine;
  // The pattern of the written price: "0.00", or "#.00" in the batch lookup.
  std::string_view pattern = "0.00";
};

// The unit price of a line, or nullopt when the price mode writes none
// (price mode 1). A level text that is none of the five has no level
// price: the result is then the surcharge of nothing (0 formatted) with an
// invoice and the empty text without one.
std::optional<std::string> LinePrice(const GoodsPrices& goods, std::string_view level, std::string_view invoice,
                                     const PriceSettings& settings, const PriceOptions& options = {});

}  // namespace ledger
