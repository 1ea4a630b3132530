#include "ledger/posting.h"

#include <map>
#include <optional>
#include <set>

#include "app/writepay.h"
#include "data/value.h"
#include "ledger/batchstock.h"
#include "ledger/instorerow.h"
#include "ledger/numbering.h"

namespace ledger {

namespace {

// The shortest decimal form of a negated or computed number; never "-0".
std::string Stored(double number) { return value::NumText(number == 0 ? 0.0 : number); }
std::string Negated(const std::string& text) { return Stored(-value::Val(text)); }

// What a modified document's old rows carry that its lines do not show.
struct CarriedOver {
  // The gift document that counted the sale: it counted the document as a
  // whole, so every row of the document keeps it, a line added too (a row
  // without it would bring the whole document back into the tally).
  std::string reserve2;
  // The acceptance record of one receipt row, kept for the line loaded from it.
  struct Acceptance {
    std::string frugnumber, batchnumber;
    std::optional<std::string> quality, result, date, man;
  };
  std::map<std::int64_t, Acceptance> acceptance;  // by the old row's id
};

CarriedOver ReadCarriedOver(data::DbConn& db, const std::string& number) {
  CarriedOver out;
  const data::Rows rows = db.query(
      "select id,frugnumber,batchnumber,reserve2,qualitycondition,checkresult,checkdate,checkman from instore "
      "where listnumber=? order by id",
      {number});
  for (const auto& row : rows) {
    if (out.reserve2.empty() && !row.at(3).empty()) out.reserve2 = row.at(3);
    if (row.isNull(4) && row.isNull(5) && row.isNull(6) && row.isNull(7)) continue;
    auto opt = [&](int i) { return row.isNull(i) ? std::nullopt : std::optional<std::string>(row.at(i)); };
    out.acceptance[std::stoll(row.at(0))] = {value::Trim(row.at(1)), value::Trim(row.at(2)), opt(4), opt(5), opt(6),
                                             opt(7)};
  }
  return out;
}

data::Param Nullable(const std::optional<std::string>& v) {
  return v ? data::Param(*v) : data::Param(nullptr);
}

}  // namespace

PostedDocument PostDocument(data::DbConn& db, const app::SharedContext& ctx, const DocumentPosting& doc) {
  data::Transaction tx(db);
  PostedDocument posted;
  const bool modify = !doc.keepNumber.empty();
  const std::string number = modify ? doc.keepNumber : NextListNumber(db, InstoreRule(doc.prefix), doc.today);
  posted.listNumber = number;

  std::string before;
  CarriedOver carried;
  if (modify) {
    before = app::GetListText(db, "instore", number);
    carried = ReadCarriedOver(db, number);
    db.exec("delete from instore where listnumber=?", {number});
  }

  const std::string partnerPyjm = value::Trim(db.scalar(
      doc.customers ? "select pyjm from customer where providernumber=?" : "select pyjm from provider where providernumber=?",
      {doc.providernumber}));
  const std::string paymoney = doc.salesSide ? Negated(doc.paymoney) : doc.paymoney;
  const std::string balancemoney = doc.salesSide ? Negated(doc.balancemoney) : doc.balancemoney;

  std::set<std::string> goodsBought;
  for (const PostingLine& line : doc.lines) {
    InstoreRow row;
    row.listnumber = number;
    row.frugnumber = line.frugnumber;
    if (const auto goods = db.first(
            "select pyjm,frugtype,jx,barcode,bigclass,medicalinsurance,prescription from frug where frugnumber=?",
            {line.frugnumber})) {
      row.pyjm = value::Trim(goods->at(0));
      row.frugtype = value::Trim(goods->at(1));
      row.jx = value::Trim(goods->at(2));
      row.barcode = value::Trim(goods->at(3));
      row.bigclass = value::Trim(goods->at(4));
      row.MedicalInsurance = value::Trim(goods->at(5));
      row.Prescription = value::Trim(goods->at(6));
    }
    row.frugname = line.frugname;
    row.specification = line.specification;
    row.factory = line.factory;
    row.frugunit = line.frugunit;
    row.batchnumber = line.batchnumber;
    row.indate = line.indate;
    row.quantity = doc.salesSide ? Negated(line.quantity) : line.quantity;
    row.price = line.price;
    row.totalprice = doc.salesSide ? Negated(line.totalprice) : line.totalprice;
    row.operdate = doc.operdate;
    row.balancetype = doc.balancetype;
    row.paymoney = paymoney;
    row.balancemoney = balancemoney;
    row.operman = doc.operman;
    row.storeupman = doc.storeupman;
    row.providername = doc.providername;
    row.providernumber = doc.providernumber;
    row.providerpyjm = partnerPyjm;
    row.treasurerperiod = doc.period;
    if (doc.salesSide) {
      const double cost = AverageCost(db, doc.period, line.frugnumber, line.batchnumber, NullBatch::OwnRows);
      row.costing = Stored(value::Val(line.quantity) * cost);
    }
    row.makebill = doc.makebill;
    row.priceselect = doc.priceselect;
    row.confirmnumber = line.confirmnumber;
    row.stockname = line.stockname;
    row.stockcard = line.stockcard;
    row.reserve1 = doc.reserve1;
    const std::int64_t id = WriteInstoreRow(db, DocumentColumns(), row);

    if (modify) {
      // A verdict stays with its line: never with a line typed anew, nor with
      // one whose goods or batch were changed to another lot.
      const auto accepted = carried.acceptance.find(line.sourceRow);
      if (accepted != carried.acceptance.end() && accepted->second.frugnumber == line.frugnumber &&
          accepted->second.batchnumber == line.batchnumber) {
        const auto& a = accepted->second;
        db.exec("update instore set qualitycondition=?,checkresult=?,checkdate=?,checkman=? where id=?",
                {Nullable(a.quality), Nullable(a.result), Nullable(a.date), Nullable(a.man), id});
        carried.acceptance.erase(accepted);
      }
      if (!carried.reserve2.empty()) db.exec("update instore set reserve2=? where id=?", {carried.reserve2, id});
    }
    if (doc.purchaseReceipt) goodsBought.insert(line.frugnumber);
  }

  // The last purchase price is the one of the goods' newest receipt: an old
  // receipt modified later does not set it back.
  for (const std::string& goods : goodsBought) {
    const std::string newest = db.scalar(
        "select listnumber from instore where frugnumber=? and listnumber>='RK' and listnumber<'RL' "
        "order by listnumber desc limit 1",
        {goods});
    if (newest != number) continue;
    const std::string price =
        db.scalar("select price from instore where listnumber=? and frugnumber=? order by id desc limit 1", {number, goods});
    db.exec("update frug set newinprice=? where frugnumber=?", {price, goods});
  }

  std::string after = app::GetListText(db, "instore", number);
  posted.logged = app::WriteLog(db, ctx, doc.logTitle, doc.logAction, before, after, "Instore");
  app::WritePay(db, ctx, doc.operdate, number, doc.providernumber, doc.providername, app::PayAmount(balancemoney),
                partnerPyjm, "", doc.storeupman, number, doc.kind);
  tx.commit();
  return posted;
}

}  // namespace ledger
