// Builds instore rows for tests: only the columns set are written, the rest
// stay NULL, as a hand-written insert would leave them.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "data/db.h"

namespace testsupport {

class LedgerRow {
 public:
  // A row of document `listNumber` in `period`.
  LedgerRow(std::string listNumber, std::string period) {
    set("ListNumber", std::move(listNumber));
    set("TreasurerPeriod", std::move(period));
  }
  explicit LedgerRow(std::string listNumber) { set("ListNumber", std::move(listNumber)); }

  LedgerRow& goods(std::string number, std::string name) {
    return set("FrugNumber", std::move(number)).set("FrugName", std::move(name));
  }
  // The goods' specification, maker and unit as the line stores them.
  LedgerRow& item(std::string specification, std::string factory, std::string unit) {
    set("Specification", std::move(specification)).set("Factory", std::move(factory));
    return set("FrugUnit", std::move(unit));
  }
  LedgerRow& batch(std::string b) { return set("BatchNumber", std::move(b)); }
  LedgerRow& indate(std::string d) { return set("InDate", std::move(d)); }
  // Quantity and amount as stored.
  LedgerRow& moves(std::string quantity, std::string totalPrice) {
    return set("Quantity", std::move(quantity)).set("TotalPrice", std::move(totalPrice));
  }
  LedgerRow& partner(std::string number, std::string name) {
    return set("ProviderNumber", std::move(number)).set("ProviderName", std::move(name));
  }
  // Any other column, by its name in the table; a number is stored as one.
  LedgerRow& set(std::string column, data::Param value) {
    for (auto& c : columns_)
      if (c.first == column) {
        c.second = std::move(value);
        return *this;
      }
    columns_.emplace_back(std::move(column), std::move(value));
    return *this;
  }
  // Inserts the row, adding it to its document's totals as the ledger's
  // writers do; returns its id.
  std::int64_t write(data::DbConn& db) const;

 private:
  std::vector<std::pair<std::string, data::Param>> columns_;
};

}  // namespace testsupport
