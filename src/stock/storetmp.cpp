#include "stock/storetmp.h"

#include <string>

#include "data/value.h"
#include "ledger/batchstock.h"

namespace stock {

void BuildStockPerBatch(data::DbConn& db, const std::string& period) {
  data::Transaction tx(db);
  db.exec("delete from StoreTmp");
  db.exec(
      "insert into StoreTmp (frugnumber,frugname,batchnumber,frugtype,specification,factory,frugunit,"
      "quantity,price,totalprice,pyjm,reserve1) "
      "select frugnumber,frugname,batchnumber,max(frugtype),max(specification),max(factory),max(frugunit),"
      "sum(val(quantity)),' ',' ',max(pyjm),max(barcode) from instore where TreasurerPeriod=? "
      "group by frugnumber,frugname,batchnumber order by frugnumber",
      {period});
  // Every batch's purchase cost from one read of the period.
  const ledger::PeriodPurchaseSums costs(db, period);
  for (const auto& row : db.query("select id,frugnumber,batchnumber,quantity from StoreTmp order by id")) {
    const std::string price = value::Format(
        ledger::AverageCost(costs.of(row["frugnumber"], ledger::NullableText(row, "batchnumber"))), "#.00");
    const std::string amount = value::NumText(value::Val(price) * value::Val(row["quantity"]));
    // Each row carries its own stock, so each is priced on its own.
    db.exec("update StoreTmp set price=?,totalprice=? where id=?", {price, amount, std::stoll(row["id"])});
  }
  tx.commit();
}

void BuildStockPerGoods(data::DbConn& db, const std::string& period, AlarmLimit limit) {
  // The column name is one of two fixed words, never input.
  const std::string limitSql = std::string("select ") + (limit == AlarmLimit::Low ? "lowlimit" : "highlimit") +
                               " from Frug where frugnumber=? order by id";
  data::Transaction tx(db);
  db.exec("delete from StoreTmp");
  db.exec(
      "insert into StoreTmp (frugnumber,frugname,batchnumber,frugtype,specification,factory,frugunit,"
      "quantity,price,totalprice,pyjm,reserve1) "
      "select frugnumber,frugname,' ',max(frugtype),max(specification),max(factory),max(frugunit),"
      "sum(val(quantity)),' ',' ',max(pyjm),max(barcode) from instore where TreasurerPeriod=? "
      "group by frugnumber,frugname order by frugnumber",
      {period});
  for (const auto& row : db.query("select id,frugnumber,quantity from StoreTmp order by id")) {
    auto found = db.first(limitSql, {row["frugnumber"]});
    const std::string limitText = found ? found->at(0) : "0";
    const double stock = value::Val(row["quantity"]);
    const double result =
        limit == AlarmLimit::Low ? value::Val(limitText) - stock : stock - value::Val(limitText);
    db.exec("update StoreTmp set price=?,totalprice=? where id=?",
            {limitText, value::NumText(result), std::stoll(row["id"])});
  }
  tx.commit();
}

}  // namespace stock
