// Makes a generated store database: qzr_gen <file> <ledger rows> [seed].
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/storegen.h"

// Fewer than two arguments returns 2. A failed generation prints its message and returns 1.
int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <new database file> <ledger rows> [seed]\n", argv[0]);
    return 2;
  }
  bench::StoreShape shape;
  // atoll turns a non-numeric count into 0. The seed stays at the shape's default unless it is
  // given.
  shape.ledgerRows = std::atoll(argv[2]);
  if (argc > 3) shape.seed = std::strtoull(argv[3], nullptr, 10);
  // The time covers both creating the file and generating the store.
  const auto start = std::chrono::steady_clock::now();
  try {
    auto db = data::DbConn::create(argv[1]);
    const bench::StoreFacts f = bench::GenerateStore(*db, shape);
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%lld ledger rows, %lld log rows, %lld pay rows, %d goods; last period %s: %lld rows, %d batches; "
                "%.1f s\n",
                static_cast<long long>(f.ledgerRows), static_cast<long long>(f.logRows),
                static_cast<long long>(f.payRows), f.goods, f.lastPeriod.c_str(),
                static_cast<long long>(f.rowsLastPeriod), f.batchesLastPeriod, secs);
    // Prints one line per document kind, keyed by its prefix.
    for (const auto& [prefix, k] : f.kinds)
      std::printf("  %s %lld documents, %lld rows\n", prefix.c_str(), static_cast<long long>(k.documents),
                  static_cast<long long>(k.rows));
    std::printf("  %lld receipts (%lld lines); %lld received lines accepted; %lld sales rows in %lld documents of "
                "never-tallied customers, the largest %s\n",
                static_cast<long long>(f.receipts), static_cast<long long>(f.receiptRows),
                static_cast<long long>(f.acceptedRows), static_cast<long long>(f.untalliedSalesRows),
                static_cast<long long>(f.untalliedSalesDocuments), f.neverTallied.c_str());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
