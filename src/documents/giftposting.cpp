/*
 * Posts a gift document. All writes share one transaction that is committed only after the log
 * row. For each line it draws one ZP number, writes an instore row per line with the goods' codes
 * and flags copied from frug, and repeats the document's tally on every row. It then stores the
 * new balance where frmZpTj's customerTerms reads the carried amount (customer.reserve2) and marks
 * the customer's counted sales with the number.
 */
#include "documents/giftposting.h"

#include "data/documenttotals.h"
#include "data/value.h"
#include "ledger/instorerow.h"
#include "ledger/numbering.h"

namespace documents {

std::string PostGiftDocument(data::DbConn& db, const app::SharedContext& ctx, const GiftDocument& doc) {
  data::Transaction tx(db);
  const std::string number = ledger::NextListNumber(db, ledger::InstoreRule("ZP"), doc.today);
  const std::string customerPyjm =
      db.scalar("select pyjm from customer where providernumber=?", {doc.providernumber});
  for (const GiftLine& line : doc.lines) {
    ledger::InstoreRow row;
    // When the goods number is not in frug, the copied goods fields keep the row's defaults.
    if (const auto goods = db.first(
            "select pyjm,frugtype,jx,barcode,bigclass,medicalinsurance,prescription from frug where frugnumber=?",
            {line.frugnumber})) {
      row.pyjm = (*goods)["pyjm"];
      row.frugtype = (*goods)["frugtype"];
      row.jx = (*goods)["jx"];
      row.barcode = (*goods)["barcode"];
      row.bigclass = (*goods)["bigclass"];
      row.MedicalInsurance = (*goods)["medicalinsurance"];
      row.Prescription = (*goods)["prescription"];
    }
    row.listnumber = number;
    row.frugnumber = line.frugnumber;
    row.frugname = line.frugname;
    row.specification = line.specification;
    row.factory = line.factory;
    row.frugunit = line.frugunit;
    row.batchnumber = line.batchnumber;
    row.indate = line.indate;
    // The line holds a positive quantity, and the row stores it negated, e.g. "3" becomes "-3".
    row.quantity = value::NumText(-value::Val(line.quantity));
    row.price = line.price;
    row.totalprice = line.totalprice;
    row.operdate = doc.operdate;
    // The tally goes into reused columns: used into balancetype, uncounted into paymoney, carried
    // into balancemoney and balance into storeupman.
    row.balancetype = doc.used;
    row.paymoney = doc.uncounted;
    row.balancemoney = doc.carried;
    row.operman = doc.operman;
    row.storeupman = doc.balance;
    row.providername = doc.providername;
    row.providernumber = doc.providernumber;
    row.providerpyjm = customerPyjm;
    row.treasurerperiod = doc.period;
    row.AddDesReason = doc.note;
    row.confirmnumber = line.confirmnumber;
    ledger::WriteInstoreRow(db, ledger::LossGiftColumns(), row);
  }
  db.exec("update customer set reserve2=? where providernumber=?", {doc.balance, doc.providernumber});
  data::MarkUntalliedSales(db, doc.providernumber, number);
  app::WriteLog(db, ctx, "赠品单", "增加", "", app::GetListText(db, "instore", number), "Instore");
  tx.commit();
  return number;
}

}  // namespace documents
