// The generator's master data: goods, customers, suppliers and salesmen,
// made from the seed and written to their tables.
#pragma once

#include <string>
#include <vector>

#include "bench/storegen_util.h"

namespace bench {

struct Goods {
  std::string number, name, commonName, pyjm, barcode, type, jx, spec, factory, unit, confirm, bigClass, insurance,
      prescription;
  int costCents = 0;      // the usual purchase price
  int lastCostCents = 0;  // the last receipt's, as the goods record keeps it
  int retailCents = 0;
  std::vector<int> batches;  // indexes into the batch list, oldest first
  int stock = 0;
};

struct Partner {
  std::string number, name, pyjm;
  std::string level = "预售价一";  // a customer's price level
  std::string makebill = "不开票";
  int levelRate = 5;              // its mark-up in percent under the default price mode
  bool neverTallied = false;      // no gift document ever takes up its sales
};

// The default price mode's mark-ups of the five levels, in percent.
inline constexpr int kLevelRates[5] = {5, 10, 15, 30, 50};
inline constexpr const char* kLevels[5] = {"预售价一", "预售价二", "预售价三", "预售价四", "预售价五"};
// The invoice surcharge of every goods, in percent.
inline constexpr int kInvoicePercent = 20;

std::vector<Goods> MakeGoods(Rng& rng, int count);
// Numbers begin with the prefix: "1" for customers, "0" for suppliers.
std::vector<Partner> MakePartners(Rng& rng, int count, const char* kind, const char* prefix);
// Customers on the price levels the default price mode accepts, most on
// the first two, a fifth of them taking invoices.
std::vector<Partner> MakeCustomers(Rng& rng, int count);
std::vector<std::string> MakeSalesmen(Rng& rng, int count);

// The acceptance inspectors (the staff table) and the warehouses.
extern const char* const kInspectors[3];
extern const char* const kWarehouse;

void WriteMasterData(sqlite3* db, const std::vector<Goods>& goods, const std::vector<Partner>& customers,
                     const std::vector<Partner>& suppliers, const std::vector<std::string>& salesmen);

// The goods' last purchase prices as the receipts left them.
void WriteLastPrices(sqlite3* db, const std::vector<Goods>& goods);

}  // namespace bench
