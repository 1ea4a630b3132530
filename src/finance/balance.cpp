/*
 * Computes a partner's period figures from instore documents, pay rows and initcash openings,
 * using the scratch tables sellerstatstmp and paytmp. The side picks the prefixes and the sign:
 * customers read X documents and SK rows with amounts negated, while suppliers read R documents
 * and FK rows unchanged. ComputePartnerFigures fills sellerstatstmp, has BuildOutstandingDocuments
 * fill paytmp, and then sums. FillBalanceScratch fills sellerstatstmp for every partner of a
 * period. Each function empties its scratch table first, so a call replaces what an earlier call
 * left there.
 */
#include "finance/balance.h"

#include "app/listmode.h"
#include "data/value.h"

namespace finance {

namespace LM = app::listmode;

namespace {

struct SideWords {
  const char* openingPrefix;  // InitCash and write-off numbers
  const char* documentLetter;
  double sign;
};

// For example, a sale of 100 is stored as paymoney -100, and the sign -1 reads it back as 100.
SideWords Words(Side side) {
  return side == Side::Customer ? SideWords{"SK", "X", -1} : SideWords{"FK", "R", 1};
}

}  // namespace

// Only these four modes are supplier-side; every other value, including an unknown one, counts as
// customer-side.
Side SideOfMode(int listMode) {
  return (listMode == LM::kPurchaseWriteOff || listMode == LM::kPayableBySupplier || listMode == LM::kPayableByBuyer ||
          listMode == LM::kPaymentDetails)
             ? Side::Supplier
             : Side::Customer;
}

PartnerFigures ComputePartnerFigures(data::DbConn& db, Side side, const std::string& number,
                                     const std::string& period, const std::string& excluded) {
  const SideWords w = Words(side);
  PartnerFigures f;
  data::Transaction tx(db);
  const data::Rows opening = db.query(
      "select totalprice from initcash where customernumber=? and substr(listnumber,1,2)=? and "
      "TreasurerPeriod=? order by id",
      {number, w.openingPrefix, period});
  if (opening.empty()) {
    f.opening = "0.00";
  } else {
    double sum = 0;
    for (const auto& r : opening) sum += value::Val(r.at(0));
    f.opening = value::Format(sum, "#.00");
  }

  db.exec("delete from sellerstatstmp");
  // Lines repeat their document's paymoney, so grouping by list number yields one amount per
  // document, in the order the documents were entered.
  db.exec(
      "insert into sellerstatstmp (storeupman,paymoney,pyjm,providernumber,listnumber) "
      "select providername,?*val(paymoney),providerpyjm,providernumber,listnumber from instore "
      "where substr(listnumber,1,1)=? and providernumber=? and TreasurerPeriod=? "
      "group by providername,listnumber,paymoney,providerpyjm,providernumber order by min(id)",
      {w.sign, w.documentLetter, number, period});
  // Pay rows count when their number starts with the opening prefix, such as SK, or with the
  // document letter.
  db.exec(
      "insert into sellerstatstmp (storeupman,balancemoney,pyjm,providernumber,listnumber) "
      "select providername,?*val(totalprice),pyjm,providernumber,listnumber from pay "
      "where providernumber=? and TreasurerPeriod=? "
      "and (substr(listnumber,1,2)=? or substr(listnumber,1,1)=?) order by id",
      {w.sign, number, period, w.openingPrefix, w.documentLetter});

  BuildOutstandingDocuments(db, side, number, period, excluded);

  // With no scratch rows, both figures are "0.00" instead of a sum.
  if (db.scalar("select count(*) from sellerstatstmp") == "0") {
    f.period = f.settled = "0.00";
  } else {
    // The comparison listnumber<>? alone would drop rows whose list number is null, hence the
    // added "or".
    const auto sums = db.first(
        "select total(paymoney),total(balancemoney) from sellerstatstmp where listnumber<>? "
        "or listnumber is null",
        {excluded});
    f.period = value::Format(value::Val(sums->at(0)), "#.00");
    f.settled = value::Format(value::Val(sums->at(1)), "#.00");
  }
  tx.commit();
  // For example, an opening of 100 plus a period of 300 minus a settled 250 gives a closing of
  // 150.00.
  f.closing = value::Format(value::Val(f.opening) + value::Val(f.period) - value::Val(f.settled), "#.00");
  return f;
}

void BuildOutstandingDocuments(data::DbConn& db, Side side, const std::string& number,
                               const std::string& period, const std::string& excluded) {
  const SideWords w = Words(side);
  data::Transaction tx(db);
  db.exec("delete from paytmp");
  db.exec(
      "insert into paytmp (listnumber,operdate,businessman,kind,paymoney,balancemoney,leftmoney) "
      "select listnumber,operdate,storeupman,count(*),?*val(paymoney),'','' from instore "
      "where providernumber=? and substr(listnumber,1,1)=? and TreasurerPeriod=? "
      "group by listnumber,operdate,paymoney,storeupman order by min(id)",
      {w.sign, number, w.documentLetter, period});
  // With the customer sign, a document of 500 and settling rows totalling -200 give 200 settled
  // and 300 left. A document with no settling rows shows a blank settled amount and its full
  // amount as left.
  for (const auto& row : db.query("select listnumber,paymoney from paytmp order by id")) {
    std::string sql =
        "select count(*),total(val(totalprice)) from pay where paylistnumber=? and TreasurerPeriod=?";
    data::Params params{row.at(0), period};
    // An empty excluded number applies no exclusion.
    if (!excluded.empty()) {
      sql += " and listnumber<>?";
      params.emplace_back(excluded);
    }
    const auto settled = db.first(sql, params);
    const bool any = settled->at(0) != "0";
    const double amount = w.sign * value::Val(settled->at(1));
    const std::string settledText = any ? value::NumText(amount) : "";
    const std::string left = value::NumText(value::Val(row.at(1)) - (any ? amount : 0));
    db.exec("update PayTmp set balancemoney=?,leftmoney=? where listnumber=?",
            {settledText, left, row.at(0)});
  }
  tx.commit();
}

// This function opens no transaction of its own. When bySalesman is set, the businessman column is
// filled from instore.storeupman, pay.xnote and initcash.businessman.
void FillBalanceScratch(data::DbConn& db, Side side, const std::string& period, bool bySalesman) {
  const SideWords w = Words(side);
  db.exec("delete from sellerstatstmp");
  const std::string man = bySalesman ? ",businessman" : "";
  db.exec("insert into sellerstatstmp (storeupman,paymoney,pyjm,providernumber" + man +
              ") select providername,?*val(paymoney),providerpyjm,providernumber" +
              (bySalesman ? ",storeupman" : "") +
              " from instore where substr(listnumber,1,1)=? and TreasurerPeriod=? "
              "group by providername,listnumber,paymoney,balancemoney,providerpyjm,providernumber" +
              (bySalesman ? ",storeupman" : "") + " order by min(id)",
          {w.sign, w.documentLetter, period});
  db.exec("insert into sellerstatstmp (storeupman,balancemoney,pyjm,providernumber" + man +
              ") select providername,?*val(totalprice),pyjm,providernumber" +
              (bySalesman ? ",xnote" : "") +
              " from pay where (substr(listnumber,1,2)=? or substr(listnumber,1,1)=?) "
              "and TreasurerPeriod=? order by id",
          {w.sign, w.openingPrefix, w.documentLetter, period});
  // Openings go into the costing column at their stored value, with no side sign applied.
  db.exec("insert into sellerstatstmp (storeupman,costing,pyjm,providernumber" + man +
              ") select customername,val(totalprice),pyjm,customernumber" + man +
              " from initcash where substr(listnumber,1,2)=? and TreasurerPeriod=? order by id",
          {w.openingPrefix, period});
}

}  // namespace finance
