// Queries of the main window's quick reports: goods lists, purchase and sales
// ledgers, stock by batch and the in/out/stock report of one goods class.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "data/db.h"

namespace app {

// What a quick report shows; also the grid layout it uses.
enum QuickReportKind {
  kQuickNone = 0,
  kQuickGoods = 1,   // goods list
  kQuickLedger = 2,  // purchase or sales ledger over a date range
  kQuickStock = 3,   // stock by batch
  kQuickInOut = 4,   // in/out/stock report
};

// A quick report's query: the text up to and including the class filter
// with its values, and the ordering (and grouping) tail.
struct QuickQuery {
  int kind = kQuickNone;
  std::string baseSql;
  data::Params baseParams;
  std::string order;
};

// The query of a report ("基础资料", "进货台帐", "销货台帐", "库存",
// "进销存报表") over a goods class ("进口商品", "国产商品", "医保商品",
// "非医保商品", "处方药", "非处方药"); stock and in/out reports keep to
// `period`. Kind kQuickNone when either name is unknown.
QuickQuery QuickReportQuery(std::string_view goodsClass, std::string_view report, const std::string& period);

// A ledger query narrowed to operdate from `start` to `end` inclusive
// ("YYYY-MM-DD"), then ordered: the text and its values.
struct BoundSql {
  std::string sql;
  data::Params params;
};
BoundSql DatedQuickQuery(const QuickQuery& q, const std::string& start, const std::string& end);

// The whole query of a report without a date range.
BoundSql PlainQuickQuery(const QuickQuery& q);

// The period movements of every batch, from one grouped read of the period:
// opening stock, purchases (with returns), sales (with returns, as positive
// quantities) and losses and overflows.
class PeriodMovements {
 public:
  PeriodMovements(data::DbConn& db, const std::string& period);

  // A batch's four figures, each as the database sums it for the first goods
  // name (in name order) with rows of that kind, "0.00" when there is none.
  // Goods and batch numbers match as the database matches them: ASCII letter
  // case aside, and never a NULL.
  std::array<std::string, 4> of(std::string_view frugnumber, std::string_view batchnumber) const;

 private:
  using Figures = std::array<std::optional<std::string>, 4>;
  std::map<std::pair<std::string, std::string>, Figures> batches_;
};

}  // namespace app
