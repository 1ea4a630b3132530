// The customers grid's statements: its columns, and each quick search,
// written out whole.
#pragma once

namespace masterdata::customer_sql {

// The shared column list; its last column, id, carries no heading alias. Each search statement
// appends its where clause by literal concatenation, so this must stay a string literal.
#define QZ_CUSTOMER_SELECT                                                                                  \
  "select providernumber as 客户编号,pyjm as 拼音简码,providername as 客户名称,liaiaddr as 联系地址,"       \
  "liaiman as 联系人,liaitele as 联系电话,priceselect as 销售价格,makebill as 是否开票,"                    \
  "reserve1 as 附加说明,reserve3 as 统计金额,reserve4 as 特约内容,id from customer"

inline constexpr const char* kSelect = QZ_CUSTOMER_SELECT;
inline constexpr const char* kOrderBy = "order by id";
// Each search takes one LIKE parameter and orders by id, as the listing of all rows does.
inline constexpr const char* kByNumber = QZ_CUSTOMER_SELECT " where providernumber like ? order by id";
inline constexpr const char* kByPyJm = QZ_CUSTOMER_SELECT " where pyjm like ? order by id";
inline constexpr const char* kByName = QZ_CUSTOMER_SELECT " where providername like ? order by id";

#undef QZ_CUSTOMER_SELECT

}  // namespace masterdata::customer_sql
