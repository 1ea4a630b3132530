/*
 * Reads a goods item's four stored price texts and turns them into a line's price text. LinePrice
 * takes the preset trade or retail price (mode 2, first two levels) or the purchase price times
 * one plus the level's rate. It then applies the invoice surcharge and formats the result with the
 * caller's pattern.
 */
#include "ledger/lineprice.h"

#include "data/value.h"

namespace ledger {

std::optional<GoodsPrices> ReadGoodsPrices(data::DbConn& db, const std::string& frugNumber) {
  auto row = db.first("select NewInPrice,TradePrice,RetailPrice,frugpercent from frug where frugnumber=?",
                      {frugNumber});
  if (!row) return std::nullopt;
  return GoodsPrices{row->at(0), row->at(1), row->at(2), row->at(3)};
}

PriceSettings CurrentPriceSettings(const app::RunState& state) {
  PriceSettings s;
  s.priceMode = static_cast<int>(state.PriceMode);
  // For example, a mode of 2.5 truncates to 2, no longer equals 2.5, and so becomes -1.
  if (s.priceMode != state.PriceMode) s.priceMode = -1;
  s.rates = {state.PriceRate1, state.PriceRate2, state.PriceRate3, state.PriceRate4, state.PriceRate5};
  return s;
}

std::optional<std::string> LinePrice(const GoodsPrices& goods, std::string_view level, std::string_view invoice,
                                     const PriceSettings& settings, const PriceOptions& options) {
  if (settings.priceMode != 0 && settings.priceMode != 2) return std::nullopt;
  const bool reprice = options.use == PriceUse::Reprice;
  auto input = [&](const std::string& text) {
    return reprice ? value::RoundHalfUp(value::Val(text), 2) : value::Val(text);
  };
  const double p = input(goods.newInPrice);

  int index = -1;
  for (int i = 0; i < static_cast<int>(kPriceLevels.size()); ++i)
    if (level == kPriceLevels[i]) index = i;

  // The level price as text; empty when the level gives none.
  std::string levelPrice;
  if (index >= 0) {
    if (index < 2 && settings.priceMode == 2) {
      const std::string& preset = index == 0 ? goods.tradePrice : goods.retailPrice;
      if (!(reprice && value::Trim(preset).empty())) levelPrice = value::NumText(input(preset));
    } else {
      // For example, level three (rate 0.15) on a purchase price of 10 gives 11.5.
      levelPrice = value::NumText(value::RoundHalfUp((1 + settings.rates[index]) * p, 2));
    }
  }

  const bool surcharge = reprice ? invoice == kInvoice : invoice != kNoInvoice;
  if (surcharge)
    return value::Format(value::Val(levelPrice) * (1 + value::Val(goods.frugPercent) / 100), options.pattern);
  if (levelPrice.empty()) return std::string();
  return value::Format(value::Val(levelPrice), options.pattern);
}

}  // namespace ledger
