#include "periods/carryover.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "data/value.h"
#include "ledger/batchstock.h"
#include "ledger/instorerow.h"

namespace periods {

namespace {

// One side of the books: where its documents, settlements and opening rows
// are found, and the sign its document amounts take.
struct Side {
  const char* kind;       // "SK" receivables, "FK" payables
  const char* docPrefix;  // first letter of its documents' numbers
  int sign;               // -1 when amounts are negated
};

// Closing balance per partner number, name, salesman or buyer and short
// code: opening rows plus one amount per document minus what was settled.
// Every group is written, zero and negative balances too.
void carryBalances(data::DbConn& db, const Side& s, const std::string& period, const Period& next,
                   const std::string& listNumber) {
  const std::string sql =
      "insert into initcash (listnumber,customernumber,pyjm,customername,totalprice,businessman,TreasurerPeriod) "
      "select ?,providernumber,pyjm,storeupman,"
      "vbformat(sum(costing)+sum(paymoney)-sum(balancemoney),'#.00'),businessman,? from ("
      " select providername as storeupman,?*val(PayMoney) as paymoney,0 as balancemoney,0 as costing,"
      " providerpyjm as pyjm,providernumber,storeupman as businessman from instore"
      " where substr(listnumber,1,1)=? and TreasurerPeriod=?"
      " group by instore.providername,instore.listnumber,instore.PayMoney,instore.BalanceMoney,instore.providerpyjm,"
      "instore.providernumber,instore.storeupman"
      " union all"
      " select providername,0,?*val(totalprice),0,pyjm,providernumber,xnote from pay"
      " where (substr(listnumber,1,2)=? or substr(listnumber,1,1)=?) and TreasurerPeriod=?"
      " union all"
      " select customername,0,0,val(totalprice),pyjm,customernumber,businessman from initcash"
      " where substr(listnumber,1,2)=? and TreasurerPeriod=?"
      ") group by providernumber,storeupman,businessman,pyjm "
      "order by providernumber,storeupman,businessman,pyjm";
  db.exec(sql,
          {listNumber, next.label, s.sign, s.docPrefix, period, s.sign, s.kind, s.docPrefix, period, s.kind, period});
}

void carryStock(data::DbConn& db, const std::string& period, const Period& next, const std::string& listNumber,
                const std::function<void(int)>& step) {
  db.exec("delete from ConvertTmp");
  step(12);
  db.exec("delete from instore where TreasurerPeriod=?", {next.label});
  step(13);
  // Closing stock per batch, every kind of row counting.
  auto batches = db.query(
      "select frugnumber,pyjm,frugname,batchnumber,specification,factory,frugunit,max(frugtype) as frugtype,"
      "max(jx) as jx,sum(val(quantity)) as closing,max(indate) as indate,max(bigclass) as bigclass,"
      "max(medicalinsurance) as medicalinsurance,max(prescription) as prescription,max(makebill) as makebill,"
      "max(priceselect) as priceselect,max(confirmnumber) as confirmnumber,max(barcode) as barcode,"
      "max(stockname) as stockname,max(stockcard) as stockcard from instore where TreasurerPeriod=? "
      "group by frugnumber,pyjm,frugname,batchnumber,specification,factory,frugunit "
      "order by frugnumber,pyjm,frugname,batchnumber,specification,factory,frugunit",
      {period});
  step(14);
  // Every batch's purchase cost from one read of the period.
  const ledger::PeriodPurchaseSums costs(db, period);
  const ledger::InstoreColumns& columns = ledger::CarryOverColumns();
  std::vector<ledger::InstoreRow> opening;
  for (const auto& b : batches) {
    const double closing = b.num("closing");
    if (closing <= 0) continue;
    ledger::InstoreRow r;
    // The batch's columns as read; the rest are the carry-over's own.
    for (const auto& c : columns.columns())
      if (b.has(c.name)) r.*(c.value) = b[c.name];
    r.listnumber = listNumber;
    r.quantity = value::NumText(closing);
    r.treasurerperiod = next.label;
    // A batch without a number is carried at no cost.
    r.price = value::Format(
        ledger::AverageCost(costs.of(r.frugnumber, ledger::NullableText(b, "batchnumber"), ledger::NullBatch::NoRows)),
        "#.00");
    r.totalprice = value::Format(value::Val(r.quantity) * value::Val(r.price), "#.00");
    data::Params staged;
    for (const auto& c : columns.columns()) staged.emplace_back(r.*(c.value));
    db.exec(columns.convertTmpInsertSql(), staged);  // staged in ConvertTmp first
    opening.push_back(std::move(r));
  }
  step(15);
  for (const auto& r : opening) ledger::WriteInstoreRow(db, columns, r);
}

}  // namespace

Period CarryOver(data::DbConn& db, std::string_view period, std::string_view day,
                 const std::function<void(int)>& progress) {
  auto next = NextPeriod(period);
  if (!next) throw std::invalid_argument("not a period label: " + std::string(period));
  auto step = [&](int n) {
    if (progress) progress(n);
  };
  const std::string p(period);
  const std::string d(day);

  data::Transaction tx(db);
  step(1);
  step(2);
  db.exec("delete from initcash where TreasurerPeriod=?", {next->label});
  step(3);
  carryBalances(db, {"SK", "X", -1}, p, *next, "SK" + d);
  step(7);
  carryBalances(db, {"FK", "R", 1}, p, *next, "FK" + d);
  step(11);
  carryStock(db, p, *next, "QC" + d, step);
  step(16);
  db.exec("update TreasurerPeriod set TreasurerPeriod=?", {next->code});
  tx.commit();
  return *next;
}

}  // namespace periods
