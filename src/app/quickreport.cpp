/*
 * Builds the SQL text and bound values of the main window's quick reports, and gathers per-batch
 * movement figures for one period. QuickReportQuery turns the goods class into a column filter,
 * then picks a select and an ordering tail by report name. DatedQuickQuery or PlainQuickQuery then
 * joins the base text, an optional date range and the tail, appending values in the same order as
 * the placeholders. PeriodMovements runs one grouped query at construction into a map keyed by
 * lower-cased goods and batch numbers, which of() later looks up.
 */
#include "app/quickreport.h"

#include "data/value.h"

namespace app {
namespace {

// The class filter: a fixed column and the value it must hold.
struct ClassFilter {
  // A null column marks an unknown goods class; QuickReportQuery returns an empty kQuickNone query
  // on it.
  const char* column = nullptr;
  std::string value;
};

// Example: "医保商品" gives medicalinsurance = "是", "处方药" gives Prescription = "处方药"; any other name
// gives the empty filter with a null column.
ClassFilter FilterOf(std::string_view goodsClass) {
  if (goodsClass == "进口商品" || goodsClass == "国产商品") return {"bigclass", std::string(goodsClass)};
  if (goodsClass == "医保商品") return {"medicalinsurance", "是"};
  if (goodsClass == "非医保商品") return {"medicalinsurance", "不是"};
  if (goodsClass == "处方药" || goodsClass == "非处方药") return {"Prescription", std::string(goodsClass)};
  return {};
}

// Ledger columns; the last one is the signed quantity under its own heading.
std::string LedgerSelect(const char* quantity) {
  return std::string(
             "select operdate as 日期,providername as 供应商名称,storeupman as 采购员,frugnumber as 商品编号,"
             "frugname as 商品名称,specification as 规格含量,factory as 生产厂家,frugunit as 单位,"
             "batchnumber as 生产批号,indate as 有效期至,") +
         quantity + " from instore where ";
}

}  // namespace

QuickQuery QuickReportQuery(std::string_view goodsClass, std::string_view report, const std::string& period) {
  const ClassFilter f = FilterOf(goodsClass);
  if (!f.column) return {};
  // Only the fixed column name goes into the text; the class value is bound, and it is always the
  // last base value so the placeholders line up.
  const std::string cond = std::string(f.column) + "=?";
  QuickQuery q;
  if (report == "基础资料") {
    q.kind = kQuickGoods;
    q.baseSql =
        "select frugnumber as 商品编号,pyjm as 拼音简码,frugname as 商品名称 ,frugtype as 商品类别,jx as 剂型,"
        "factory as 生产厂家,specification as 规格含量,frugunit as 单位,confirmnumber as 批准文号 from frug  where " +
        cond;
    q.baseParams = {f.value};
    q.order = " order by Id";
  } else if (report == "进货台帐" || report == "销货台帐") {
    const bool purchase = report == "进货台帐";
    q.kind = kQuickLedger;
    // Rows are picked by the document number's first letter, 'R' for purchases and 'X' for sales;
    // the sales column negates the stored quantity.
    q.baseSql = LedgerSelect(purchase ? "val(quantity) as 入库数量" : "-val(quantity) as 销售数量") + cond +
                (purchase ? " and substr(listnumber,1,1)='R' " : " and substr(listnumber,1,1)='X' ");
    q.baseParams = {f.value};
    q.order = " order by id desc ";
  } else if (report == "库存") {
    q.kind = kQuickStock;
    q.baseSql =
        "select frugnumber as 商品编号,frugname as 商品名称 ,batchnumber as 生产批号,max(specification) as 规格含量,"
        "max(factory) as 生产厂家,max(frugunit) as 单位,max(indate) as 有效期至,sum(val(quantity)) as 库存 "
        "from instore where TreasurerPeriod=? and " +
        cond + " ";
    // The period comes first because TreasurerPeriod=? precedes the class condition in the text.
    q.baseParams = {period, f.value};
    // The group-by sits in the tail, not the base, so a date condition appended by DatedQuickQuery
    // still lands inside the where clause before grouping.
    q.order = "group by frugnumber,frugname,batchnumber having sum(val(quantity))>0 order by frugnumber";
  } else if (report == "进销存报表") {
    q.kind = kQuickInOut;
    // The four middle columns are a single blank text straight from the query; only the closing
    // stock is computed here.
    q.baseSql =
        "select frugnumber as 商品编号,frugname as 商品名称 ,batchnumber as 生产批号,max(specification) as 规格含量,"
        "max(factory) as 生产厂家,max(frugunit) as 单位,' ' as 期初库存,' ' as 本期入库,' ' as 本期出库,"
        "' ' as 本期溢损,sum(val(quantity)) as 期末结存 from instore where TreasurerPeriod=? and " +
        cond + " ";
    q.baseParams = {period, f.value};
    q.order = "group by frugnumber,frugname,batchnumber order by frugnumber";
  }
  // A known class with an unknown report name also comes back as kind kQuickNone with empty text.
  return q;
}

BoundSql DatedQuickQuery(const QuickQuery& q, const std::string& start, const std::string& end) {
  // Example for a stock query: values run period, class value, start, end, matching the four
  // placeholders in order.
  BoundSql b{q.baseSql + "  and operdate>=? and operdate<=? " + q.order, q.baseParams};
  b.params.emplace_back(start);
  b.params.emplace_back(end);
  return b;
}

BoundSql PlainQuickQuery(const QuickQuery& q) { return {q.baseSql + q.order, q.baseParams}; }

PeriodMovements::PeriodMovements(data::DbConn& db, const std::string& period) {
  // A sum per kind for each goods name of a batch, NULL when the name has no
  // row of the kind (val() is never NULL). A kind is the document number's
  // first letters, compared by bytes: a range test costs less than substr().
  static const std::string kSql = [] {
    // Each entry is a byte range on listnumber and a sign prefix; only the third kind (first
    // letter 'X') is negated, and the last takes numbers starting "YS".
    static const char* const kKinds[4][2] = {
        {"listnumber collate binary>='Q' and listnumber collate binary<'R'", ""},
        {"listnumber collate binary>='R' and listnumber collate binary<'S'", ""},
        {"listnumber collate binary>='X' and listnumber collate binary<'Y'", "-"},
        {"listnumber collate binary>='YS' and listnumber collate binary<'YT'", ""},
    };
    std::string sql = "select frugnumber,frugname,batchnumber";
    // One column per kind, so columns 3 to 6 of each row hold the four sums in kKinds order.
    for (const auto& k : kKinds)
      sql += std::string(",") + k[1] + "sum(case when " + k[0] + " then val(quantity) end)";
    return sql +
           " from instore where TreasurerPeriod=?"
           " group by frugnumber,frugname,batchnumber order by frugnumber,frugname,batchnumber";
  }();
  for (const auto& row : db.query(kSql, {period})) {
    // Rows without a goods or batch number are dropped, so of() never finds such a batch.
    if (row.isNull(0) || row.isNull(2)) continue;
    // The key lowers letter case, so "a1" and "A1" share one entry. Rows arrive sorted by name
    // within a batch, so only the first non-NULL sum of each kind is kept.
    Figures& figures = batches_[{value::LCase(row.at(0)), value::LCase(row.at(2))}];
    for (std::size_t i = 0; i < 4; ++i)
      if (!figures[i] && !row.isNull(3 + i)) figures[i] = row.at(3 + i);
  }
}

std::array<std::string, 4> PeriodMovements::of(std::string_view frugnumber, std::string_view batchnumber) const {
  // A batch that is not found, or a kind with no rows, stays "0.00".
  std::array<std::string, 4> out{"0.00", "0.00", "0.00", "0.00"};
  const auto it = batches_.find({value::LCase(frugnumber), value::LCase(batchnumber)});
  if (it == batches_.end()) return out;
  for (std::size_t i = 0; i < 4; ++i)
    if (it->second[i]) out[i] = *it->second[i];
  return out;
}

}  // namespace app
