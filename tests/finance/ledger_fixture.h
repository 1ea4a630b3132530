// Partners, stock documents, pay rows and opening rows put in place directly,
// for the balance, write-off and write-off list tests.
#pragma once

#include <string>

#include "finance_fixture.h"
#include "support/ledger_rows.h"

namespace fintest {

// The document, pay and opening writers give every row "py" followed by the partner number as its
// short code, so all of one partner's rows carry the same code.
class LedgerTest : public FinanceTest {
 protected:
  // The accounting period that every row defaults to, the same text addCharge stores.
  static constexpr const char* kPeriod = "2009年12月";

  // Customers are stored in providernumber and providername columns, the same columns as
  // providers.
  void addCustomer(const std::string& number, const std::string& name, const std::string& pyjm) {
    db().exec("insert into customer (providernumber,pyjm,providername) values(?,?,?)", {number, pyjm, name});
  }
  void addProvider(const std::string& number, const std::string& name, const std::string& pyjm) {
    db().exec("insert into provider (providernumber,pyjm,providername) values(?,?,?)", {number, pyjm, name});
  }
  // One line of a stock document; payMoney is the stored (signed) total.
  void addLine(const std::string& list, const std::string& partner, const std::string& name,
               const std::string& payMoney, const std::string& man = "张三",
               const std::string& period = kPeriod, const std::string& date = "2009-12-10") {
    // The document date defaults to the 10th and pay rows default to the 15th, both inside
    // kPeriod.
    testsupport::LedgerRow(list, period)
        .partner(partner, name)
        .set("ProviderPyJm", "py" + partner)
        .set("PayMoney", payMoney)
        .set("StoreUpMan", man)
        .set("OperDate", date)
        .moves("1", "1")
        .write(db());
  }
  // A stored pay row; returns its id.
  int addPay(const std::string& list, const std::string& partner, const std::string& name,
             const std::string& amount, const std::string& payList, const std::string& man = "张三",
             const std::string& period = kPeriod, const std::string& date = "2009-12-15",
             const std::string& oper = "管理员") {
    // The date fills both operdate and modidate and the man goes to xnote, while payList names the
    // settled document; an empty payList ties the pay to no document.
    db().exec(
        "insert into pay (operdate,listnumber,comments,providernumber,providername,totalprice,modidate,"
        "TreasurerPeriod,pyjm,xnote,paylistnumber,operman) values(?,?,'',?,?,?,?,?,?,?,?,?)",
        {date, list, partner, name, amount, date, period, "py" + partner, man, payList, oper});
    // The id is that of the row this exec has just inserted.
    return static_cast<int>(db().lastInsertId());
  }
  // Opening rows are one per partner and man, and several rows for one partner add up, e.g. 60 +
  // 40 = 100 in the balance tests.
  void addOpening(const std::string& list, const std::string& partner, const std::string& name,
                  const std::string& amount, const std::string& man, const std::string& period = kPeriod) {
    db().exec(
        "insert into initcash (listnumber,customernumber,pyjm,customername,totalprice,businessman,TreasurerPeriod) "
        "values(?,?,?,?,?,?,?)",
        {list, partner, "py" + partner, name, amount, man, period});
  }
};

}  // namespace fintest
