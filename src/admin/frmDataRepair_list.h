// The indexes the database maintenance drops and re-creates.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/context.h"

namespace admin {

// One table and its indexed columns, in the order they are handled. Each
// index is named table_column in lower case, as the schema names it; an
// entry of several columns ("A, B") is one index over them, named table_a_b;
// " where ..." after the columns makes it an index of the rows it names;
// "Prefix" is the kind of document, the two letters of substr(ListNumber, 1, 2).
struct IndexedTable {
  std::string table;
  std::vector<std::string> columns;
};

// The nine tables and their 41 indexes, in maintenance order.
const std::vector<IndexedTable>& MaintainedIndexes();

// The index name of a column: "instore_listnumber"; of several columns
// "instore_frugnumber_batchnumber_treasurerperiod".
std::string IndexName(const std::string& table, const std::string& column);

// Drops and re-creates every maintained index, table by table. A table's
// drops and creates run as one transaction, so it is never left with only
// some of its indexes; a failing statement (no such table) is skipped and
// the rest go on. Between tables, events are pumped with no transaction
// open, so other windows' work never lands inside one of ours.
// beforeCreate(table, column) runs before each create, afterTable between
// tables. The connection is fetched afresh for each table.
void RebuildIndexes(app::AppContext& ctx,
                    const std::function<void(const std::string& table, const std::string& column)>& beforeCreate,
                    const std::function<void()>& afterTable);

}  // namespace admin
