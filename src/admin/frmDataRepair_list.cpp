#include "admin/frmDataRepair_list.h"

#include <cctype>
#include <string_view>

#include "data/schema.h"

namespace admin {

const std::vector<IndexedTable>& MaintainedIndexes() {
  static const std::vector<IndexedTable> tables = {
      {"Instore",
       {"ListNumber", "FrugNumber", "PyJm", "FrugName", "BatchNumber", "BarCode", "OperDate", "ProviderName",
        "ProviderNumber", "TreasurerPeriod", "Reserve2", "FrugNumber, ListNumber, ProviderNumber",
        "ProviderName, OperDate, ListNumber, TotalPrice",
        "ProviderNumber, ProviderName, PayMoney, ListNumber, ProviderPyJm, reserve2 where " +
            std::string(data::schema::kUntalliedSales),
        "FrugNumber, BatchNumber, TreasurerPeriod",
        "TreasurerPeriod, BarCode where BarCode is not null", "TreasurerPeriod, FrugNumber where FrugNumber is not null",
        "ListNumber, TreasurerPeriod, PayMoney, BalanceMoney, Costing, TotalPrice",
        "Prefix, OperDate"}},
      {"Frug", {"FrugNumber", "FrugName", "PyJm", "BarCode"}},
      {"Charge", {"ListNumber", "TreasurerPeriod"}},
      {"Customer", {"ProviderNumber", "ProviderName", "PyJm"}},
      {"Log", {"OperModu", "OperContent", "OperTime"}},
      {"Pay", {"ListNumber", "TreasurerPeriod", "PayListNumber"}},
      {"Provider", {"ProviderNumber", "ProviderName", "PyJm"}},
      {"SellerStatsTmp", {"ProviderNumber", "StoreUpMan"}},
      {"StoreTmp", {"FrugNumber", "BatchNumber"}},
  };
  return tables;
}

namespace {

constexpr std::string_view kWhere = " where ";

// The columns of an entry, without its condition.
std::string_view ColumnsOf(std::string_view entry) { return entry.substr(0, entry.find(kWhere)); }

// The keys an index computes from a column, named in an entry by a word.
struct ComputedKey {
  std::string_view word, key;
};
constexpr ComputedKey kComputedKeys[] = {{"Prefix", "substr(ListNumber, 1, 2)"}};

// The keys of an entry as the index holds them.
std::string KeysOf(std::string_view entry) {
  std::string keys(ColumnsOf(entry));
  for (const ComputedKey& k : kComputedKeys) {
    const auto at = keys.find(k.word);
    if (at != std::string::npos) keys.replace(at, k.word.size(), k.key);
  }
  return keys;
}

}  // namespace

std::string IndexName(const std::string& table, const std::string& column) {
  std::string name;
  for (char c : table + "_" + std::string(ColumnsOf(column))) {
    if (c == ' ') continue;
    name += c == ',' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return name;
}

namespace {

// Runs one fixed maintenance statement; its failure is no reason to stop.
void tryExec(data::DbConn& db, const std::string& sql) {
  try {
    db.exec(sql);
  } catch (const data::DbError&) {
  }
}

void rebuildTable(app::AppContext& ctx, const IndexedTable& t,
                  const std::function<void(const std::string&, const std::string&)>& beforeCreate) {
  data::DbConn& db = ctx.db();
  data::Transaction tx(db);
  // Names come from the fixed list above, never from input.
  for (const auto& column : t.columns) tryExec(db, "drop index if exists " + IndexName(t.table, column));
  for (const auto& column : t.columns) {
    if (beforeCreate) beforeCreate(t.table, column);
    const auto where = column.find(kWhere);
    tryExec(db, "create index " + IndexName(t.table, column) + " on " + t.table + " (" + KeysOf(column) + ")" +
                    (where == std::string::npos ? "" : column.substr(where)));
  }
  tx.commit();
}

}  // namespace

void RebuildIndexes(app::AppContext& ctx,
                    const std::function<void(const std::string&, const std::string&)>& beforeCreate,
                    const std::function<void()>& afterTable) {
  for (const auto& t : MaintainedIndexes()) {
    try {
      rebuildTable(ctx, t, beforeCreate);
    } catch (const data::DbError&) {
      // A closed connection or a transaction SQLite gave up: the next table tries again.
    }
    if (afterTable) afterTable();
  }
}

}  // namespace admin
