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
  int costCents = 0;
  int retailCents = 0;
  std::vector<int> batches;  // indexes into the batch list, oldest first
  int stock = 0;
};

struct Partner {
  std::string number, name, pyjm;
};

std::vector<Goods> MakeGoods(Rng& rng, int count);
std::vector<Partner> MakePartners(Rng& rng, int count, const char* kind, const char* prefix);
std::vector<std::string> MakeSalesmen(Rng& rng, int count);

void WriteMasterData(sqlite3* db, const std::vector<Goods>& goods, const std::vector<Partner>& customers,
                     const std::vector<Partner>& suppliers, const std::vector<std::string>& salesmen);

}  // namespace bench
