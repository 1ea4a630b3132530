// The generator's working state: the store's goods, batches and partners as
// the days go by, and the statements that write its books. storegen.cpp
// writes the days' documents, storegen_tally.cpp the customers' gift tallies
// and the receipts issued to them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bench/storegen.h"
#include "bench/storegen_master.h"
#include "bench/storegen_util.h"

namespace bench {

struct Batch {
  int goods = 0;
  int slot = 0;  // its place in the goods' batch list
  std::string number, expiry;
  int costCents = 0;
  int stock = 0;
};

// One ledger line before it is written: the document's totals go on every line.
struct Line {
  int batch = 0;
  int quantity = 0;        // signed as stored
  std::int64_t cents = 0;  // signed as stored
  int priceCents = 0;
  std::int64_t costing = 0;
};

enum Kind { Receipt, SupplierReturn, Sale, SaleReturn, Loss, Gift, Transfer, KindCount };

struct KindInfo {
  const char* prefix;
  const char* module;  // the log's module caption
  bool customer;       // partner is a customer (else a supplier or none)
  bool supplier;
};

extern const KindInfo kKinds[KindCount];

class Generator {
 public:
  Generator(sqlite3* db, const StoreShape& shape);
  StoreFacts run();

 private:
  // storegen.cpp: the days and their documents.
  void period(int index);
  void opening();
  void day(int d, int budget);
  int document(Kind kind, int maxLines);
  int lossDocument();
  void supplierReturn(int supplier);
  void reorder(int& budget);
  int newBatch(int goods);
  int batchWithStock(int goods);
  int goodsWithStock();
  void addStock(int batch, int quantity);
  int salePrice(int goods, int customer) const;
  void write(Kind kind, const std::string& number, const std::vector<Line>& lines, int partner);
  void writeLog(Kind kind, const std::string& number, const std::vector<Line>& lines, const std::string& payMoney,
                const std::string& balanceMoney);
  // A pay row: settled at the save (number is the document's) or by a
  // write-off of its own number.
  void writePay(Kind kind, const std::string& number, const std::string& document, const char* comments,
                std::int64_t amount, int partner);
  std::string nextNumber(const char* prefix);
  void count(Kind kind, std::size_t lines);

  // storegen_tally.cpp: gifts at the month end, receipts on request.
  void tallyGifts();
  void writeCustomerTerms();
  void issueReceipt(int customer, const std::vector<Line>& lines);

  sqlite3* db_;
  StoreShape shape_;
  Rng rng_;
  Insert ledger_, opening_, log_, pay_, cash_, gift_, loss_, mark_, receipt_;
  std::vector<Goods> goods_;
  std::vector<Batch> batches_;
  std::vector<int> firstLive_;   // per goods: the oldest batch that may hold stock
  std::vector<int> reorderAt_, reorderQuantity_;
  std::vector<Partner> customers_, suppliers_;
  std::vector<std::int64_t> owes_, owed_;  // receivables and payables, in cents
  std::vector<std::string> salesmen_;
  Skewed goodsSkew_, customerSkew_;
  StoreFacts facts_;
  int year_ = 0, month_ = 0, day_ = 1;
  bool lastDays_ = false;  // the books' last days: receipts not yet accepted
  std::string label_, dayText_, dayCode_;
  std::vector<int> daySeq_;  // per kind, then payments and receipts, reset each day
  std::int64_t rowsPerPeriod_ = 0;
  std::int64_t periodRows_ = 0;
  int openingRows_ = 0;
  // The gift tally of each customer: the rows of its sales documents not yet
  // tallied (first and last rowid), their amount, the carried balance and the
  // threshold (set from the first month's sales).
  struct Tally {
    std::vector<std::pair<std::int64_t, std::int64_t>> documents;
    std::int64_t uncounted = 0, carried = 0, limit = 0;
  };
  std::vector<Tally> tallies_;
  int giftRows_ = 0;  // written by the last month-end tally, taken from the next month's lines
};

}  // namespace bench
