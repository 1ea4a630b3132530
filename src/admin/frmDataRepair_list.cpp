#include "admin/frmDataRepair_list.h"

#include <cctype>

namespace admin {

const std::vector<IndexedTable>& MaintainedIndexes() {
  static const std::vector<IndexedTable> tables = {
      {"Instore",
       {"ListNumber", "FrugNumber", "PyJm", "FrugName", "BatchNumber", "BarCode", "OperDate", "ProviderName",
        "ProviderNumber", "TreasurerPeriod", "Reserve2", "FrugNumber, ListNumber, ProviderNumber",
        "ProviderName, OperDate",
        "FrugNumber, BatchNumber, TreasurerPeriod"}},
      {"Frug", {"FrugNumber", "FrugName", "PyJm", "BarCode"}},
      {"Charge", {"ListNumber", "TreasurerPeriod"}},
      {"Customer", {"ProviderNumber", "ProviderName", "PyJm"}},
      {"Log", {"OperModu", "OperContent", "OperTime"}},
      {"Pay", {"ListNumber", "TreasurerPeriod"}},
      {"Provider", {"ProviderNumber", "ProviderName", "PyJm"}},
      {"SellerStatsTmp", {"ProviderNumber", "StoreUpMan"}},
      {"StoreTmp", {"FrugNumber", "BatchNumber"}},
  };
  return tables;
}

std::string IndexName(const std::string& table, const std::string& column) {
  std::string name;
  for (char c : table + "_" + column) {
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
    tryExec(db, "create index " + IndexName(t.table, column) + " on " + t.table + " (" + column + ")");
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
