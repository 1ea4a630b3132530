/*
 * Builds a synthetic store database: master data first, then a series of monthly periods, each
 * with an opening carry-over and 28 days of receipts, supplier returns, losses, sales, sales
 * returns and transfers. Each document becomes ledger rows in instore, plus log, payment and
 * receipt rows, and every row written is counted into StoreFacts. Generator::run prepares goods,
 * partners, popularity skews and starting stock, then calls period for each month. period calls
 * opening and then day; day calls reorder, lossDocument and document, and those send most
 * documents through write, writeLog and writePay. All of them share the batch and stock vectors,
 * the firstLive_ cursors, the daily number sequences and the partner balances. GenerateStore wraps
 * the run in a bulk load inside one transaction and rebuilds the indexes afterwards.
 */
#include "bench/storegen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "bench/storegen_books.h"
#include "data/schema.h"

namespace bench {

// Indexed by Kind; each entry gives the number prefix, the log module name and whether the
// document has a customer or a supplier. The order of the first four entries must match kSettled
// in write, which is indexed by kind.
const KindInfo kKinds[KindCount] = {
    {"RK", "商品入库单", false, true}, {"RT", "进货退出单", false, true}, {"XS", "商品销售单", true, false},
    {"XT", "销售退货单", true, false}, {"YS", "商品溢损单", false, false}, {"ZP", "赠品单", true, false},
    {"DB", "商品调拨单", true, false},
};

namespace {

// The ledger's columns every stock document writes, and the acceptance
// columns of received lines.
constexpr const char* kLedgerInsert =
    "insert into instore (ListNumber,FrugNumber,PyJm,FrugName,Specification,Factory,FrugUnit,BatchNumber,"
    "InDate,Quantity,Price,TotalPrice,BarCode,CommonName,OperDate,BalanceType,PayMoney,BalanceMoney,"
    "OperMan,StoreUpMan,ProviderName,ProviderNumber,ProviderPyJm,TreasurerPeriod,FrugType,Costing,Jx,"
    "BigClass,MedicalInsurance,Prescription,MakeBill,PriceSelect,ConfirmNumber,StockName,StockCard,"
    "QualityCondition,CheckResult,CheckDate,CheckMan) "
    "values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)";
// The carry-over's opening rows: its own 24 columns, the rest unwritten.
constexpr const char* kOpeningInsert =
    "insert into instore (listnumber,frugnumber,pyjm,frugname,batchnumber,specification,factory,frugunit,frugtype,"
    "jx,quantity,TreasurerPeriod,price,indate,totalprice,bigclass,medicalinsurance,prescription,makebill,"
    "priceselect,confirmnumber,barcode,stockname,stockcard) "
    "values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)";
// Gift and loss rows: 32 columns, no warehouse, no invoice or level.
constexpr const char* kNoteInsert =
    "insert into instore (ListNumber,FrugNumber,PyJm,FrugName,Specification,Factory,FrugUnit,BatchNumber,"
    "InDate,Quantity,Price,TotalPrice,BarCode,CommonName,OperDate,BalanceType,PayMoney,BalanceMoney,"
    "OperMan,StoreUpMan,ProviderName,ProviderNumber,ProviderPyJm,TreasurerPeriod,FrugType,Costing,AddDesReason,Jx,"
    "BigClass,MedicalInsurance,Prescription,ConfirmNumber) "
    "values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)";

// daySeq_ holds one counter per kind and then these two extra slots. Every prefix that is neither
// a kind nor SJ shares the pay slot, so SK and FK numbers count together.
constexpr int kSlotPay = KindCount, kSlotReceipt = KindCount + 1;

// The shelf letter cycles A to H over the goods index and the row number runs 1 to 20; for
// example, goods 19 gives 'A'+3 and 19/8%20+1 = 3, so "D-03".
std::string ShelfOf(int goods) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%c-%02d", 'A' + goods % 8, goods / 8 % 20 + 1);
  return buf;
}

}  // namespace

// Each member wraps one prepared insert or update; gift_ and loss_ share the same 32-column text.
// The two skews start as one-element placeholders until run replaces them.
Generator::Generator(sqlite3* db, const StoreShape& shape)
    : db_(db), shape_(shape), rng_(shape.seed), ledger_(db, kLedgerInsert), opening_(db, kOpeningInsert),
      log_(db, "insert into Log (OperModu,OperMan,OperTime,OperContent,OldData,NewData,xNote) values (?,?,?,?,?,?,?)"),
      pay_(db, "insert into pay (operdate,listnumber,comments,providernumber,providername,totalprice,modidate,"
               "TreasurerPeriod,pyjm,xnote,paylistnumber,operman) values (?,?,?,?,?,?,?,?,?,?,?,?)"),
      cash_(db, "insert into InitCash (listnumber,customernumber,pyjm,customername,totalprice,businessman,"
                "TreasurerPeriod) values (?,?,?,?,?,?,?)"),
      gift_(db, kNoteInsert), loss_(db, kNoteInsert),
      mark_(db, "update instore set reserve2=? where rowid between cast(? as integer) and cast(? as integer)"),
      receipt_(db, "insert into Ksj (listnumber,zy,frugname,frugnumber,sl,dj,je,operman,operdate,providername,"
                   "providerpyjm,printTitle) values (?,?,?,'',?,?,?,?,?,?,'',?)"),
      goodsSkew_({0}, 1.0), customerSkew_({0}, 1.0) {}

// The batch number is the year's last two digits times 100 plus the month, followed by a counter
// from 10 to 99 that wraps; in March 2021 the first batch is "2103" + "10". The cost is 95–105% of
// the goods cost, never below one cent, and it becomes lastCostCents, so later sale prices follow
// the newest batch. Returns the index into batches_, while slot is the position in the goods' own
// list.
int Generator::newBatch(int goods) {
  Goods& g = goods_[goods];
  Batch b;
  b.goods = goods;
  b.slot = static_cast<int>(g.batches.size());
  b.number = std::to_string(year_ % 100 * 100 + month_) + std::to_string(10 + g.batches.size() % 90);
  b.expiry = DayText(year_ + rng_.between(1, 3), rng_.between(1, 12), rng_.between(1, 28));
  b.costCents = std::max(1, g.costCents * rng_.between(95, 105) / 100);
  g.lastCostCents = b.costCents;
  batches_.push_back(b);
  g.batches.push_back(static_cast<int>(batches_.size()) - 1);
  return static_cast<int>(batches_.size()) - 1;
}

// Quantity is negative for withdrawals. A positive quantity can refill a batch older than the
// cursor, so the cursor is moved back, or batchWithStock would skip that batch.
void Generator::addStock(int batch, int quantity) {
  Batch& b = batches_[batch];
  b.stock += quantity;
  goods_[b.goods].stock += quantity;
  if (quantity > 0) firstLive_[b.goods] = std::min(firstLive_[b.goods], b.slot);
}

// The oldest batch of the goods in stock: sales take the oldest first.
int Generator::batchWithStock(int goods) {
  // firstLive_ is a persistent cursor: batches before it are known to be empty, so each call only
  // walks forward past newly emptied batches. Returns -1 when no batch has stock.
  const std::vector<int>& list = goods_[goods].batches;
  int& i = firstLive_[goods];
  while (i < static_cast<int>(list.size()) && batches_[list[i]].stock <= 0) ++i;
  return i < static_cast<int>(list.size()) ? list[i] : -1;
}

// Goods in stock, the best sellers most often.
int Generator::goodsWithStock() {
  // Eight draws from the popularity skew, then eight uniform draws so slow sellers also move; if
  // all sixteen find no stock, the caller drops that line.
  for (int tries = 0; tries < 16; ++tries) {
    const int g = tries < 8 ? goodsSkew_.pick(rng_) : rng_.below(static_cast<int>(goods_.size()));
    if (goods_[g].stock > 0) return g;
  }
  return -1;
}

// The default price mode's price: the level's mark-up on the last purchase
// price, with the invoice surcharge for a customer who takes invoices.
int Generator::salePrice(int goods, int customer) const {
  const Partner& c = customers_[customer];
  // Rounds half up in cents; for example, a last cost of 1000 and a level rate of 20 give
  // (1000*120+50)/100 = 1200. The invoice surcharge is applied to that rounded value with the same
  // rounding.
  std::int64_t cents = (static_cast<std::int64_t>(goods_[goods].lastCostCents) * (100 + c.levelRate) + 50) / 100;
  if (c.makebill == "开票") cents = (cents * (100 + kInvoicePercent) + 50) / 100;
  return static_cast<int>(cents);
}

// The prefix chooses its counter slot, and the number is prefix, day code and a four-digit
// sequence. Counters are reset each day, so the first receipt of a day ends in 0001.
std::string Generator::nextNumber(const char* prefix) {
  int slot = kSlotPay;
  for (int k = 0; k < KindCount; ++k)
    if (std::string_view(prefix) == kKinds[k].prefix) slot = k;
  if (std::string_view(prefix) == "SJ") slot = kSlotReceipt;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%s%s%04d", prefix, dayCode_.c_str(), ++daySeq_[slot]);
  return buf;
}

// The per-prefix counts go into StoreFacts, and periodRows_ adds up every ledger row of the month
// for ledgerRows.
void Generator::count(Kind kind, std::size_t lines) {
  StoreFacts::Kind& k = facts_.kinds[kKinds[kind].prefix];
  ++k.documents;
  k.rows += static_cast<std::int64_t>(lines);
  periodRows_ += static_cast<std::int64_t>(lines);
}

// Writes one ledger row per line and updates counts, tallies, log, payments and partner balances.
// lines must not be empty, because writeLog reads the first line.
void Generator::write(Kind kind, const std::string& number, const std::vector<Line>& lines, int partner) {
  const KindInfo& info = kKinds[kind];
  std::int64_t total = 0;
  for (const Line& l : lines) total += l.cents;
  // Most documents are settled at once; some stay owed, a few in part.
  const int settle = info.customer || info.supplier ? rng_.below(100) : 99;
  const std::int64_t paid = settle < 25 ? 0 : settle < 30 ? total / 2 : total;
  static const std::string cash = "全部现款结清", credit = "全部欠款挂帐", part = "结算部分金额";
  const std::string& balance = settle < 25 ? credit : settle < 30 ? part : cash;
  const Partner* p = nullptr;
  if (info.customer) p = &customers_[partner];
  if (info.supplier) p = &suppliers_[partner];
  const std::string& salesman = salesmen_[partner % salesmen_.size()];
  static const std::string empty, oper = "管理员", stock = kWarehouse, firstLevel = "预售价一", noBill = "不开票",
                           good = "合格", bad = "不合格";
  const std::string& level = info.customer ? p->level : firstLevel;
  const std::string& bill = info.customer ? p->makebill : noBill;
  const std::string payMoney = Money(total), balanceMoney = Money(paid);
  // Sales-side kinds format amounts and costing with Money; purchase-side kinds keep Fixed2
  // amounts and leave costing empty.
  const bool sales = kind == Sale || kind == SaleReturn || kind == Transfer;
  for (const Line& l : lines) {
    const Batch& b = batches_[l.batch];
    const Goods& g = goods_[b.goods];
    // Typed amounts keep the editor's two decimals; negated ones are stored shortest.
    const std::string q = std::to_string(l.quantity), price = Fixed2(l.priceCents),
                      amount = sales ? Money(l.cents) : Fixed2(l.cents), costing = sales ? Money(l.costing) : "",
                      shelf = ShelfOf(b.goods);
    // Received lines are accepted on arrival, all but a few and the last days'.
    const bool accepted = kind == Receipt && !lastDays_ && rng_.chance(96);
    const std::string* quality = accepted ? (rng_.chancePerMille(995) ? &good : &bad) : nullptr;
    const std::string inspector = kInspectors[rng_.below(3)];
    // The pointer order must match the 39 placeholders of kLedgerInsert. Unaccepted lines pass
    // nullptr for quality, check result, check date and inspector.
    ledger_.run({&number, &g.number, &g.pyjm, &g.name, &g.spec, &g.factory, &g.unit, &b.number, &b.expiry, &q, &price,
                 &amount, &g.barcode, &empty, &dayText_, &balance, &payMoney, &balanceMoney, &oper, &salesman,
                 &p->name, &p->number, &p->pyjm, &label_, &g.type, &costing, &g.jx, &g.bigClass, &g.insurance,
                 &g.prescription, &bill, &level, &g.confirm, &stock, &shelf, quality, quality,
                 accepted ? &dayText_ : nullptr, accepted ? &inspector : nullptr});
    if (accepted) ++facts_.acceptedRows;
  }
  count(kind, lines.size());
  if (kind == Sale || kind == SaleReturn) {
    // A document's lines are inserted one after another, so its rowids run from last-lines+1 to
    // last. The tally keeps that range for later marking. Customers who are never tallied are only
    // counted in the facts.
    const std::int64_t last = sqlite3_last_insert_rowid(db_);
    Tally& t = tallies_[partner];
    if (!customers_[partner].neverTallied) {
      t.documents.emplace_back(last - static_cast<std::int64_t>(lines.size()) + 1, last);
    } else {
      facts_.untalliedSalesRows += static_cast<std::int64_t>(lines.size());
      ++facts_.untalliedSalesDocuments;
    }
    t.uncounted -= total;
  }
  writeLog(kind, number, lines, payMoney, balanceMoney);
  // The money settled at the save, and now and then a later write-off of
  // what stays owed; a transfer keeps no account.
  if (kind == Transfer) return;
  static const char* const kSettled[] = {"采购付款", "采购退货", "销售收款", "销售退款"};
  if (paid != 0) writePay(kind, number, number, kSettled[kind], paid, partner);
  (info.customer ? owes_ : owed_)[partner] += info.customer ? paid - total : total - paid;
  // About nine in ten unsettled documents get a later write-off under a new SK or FK number. Its
  // document field points back to the original, and writePay uses that difference to reverse the
  // balance.
  if (paid != total && rng_.chance(90))
    writePay(kind, nextNumber(info.customer ? "SK" : "FK"), number, info.customer ? "收款冲帐" : "付款冲帐",
             total - paid, partner);
}

// Only the first line goes into the image, followed by the line count. The time is built from
// parts that are always two digits, from 10:10:10 to 19:59:59. About one document in twenty also
// gets an edit entry with the same image as both old and new data.
void Generator::writeLog(Kind kind, const std::string& number, const std::vector<Line>& lines,
                         const std::string& payMoney, const std::string& balanceMoney) {
  // The log keeps an image of the document as saved.
  static const std::string empty, oper = "管理员";
  const Line& first = lines.front();
  const Goods& g = goods_[batches_[first.batch].goods];
  const std::string image = number + "|" + g.number + "|" + g.pyjm + "|" + g.name + "|" + g.spec + "|" + g.factory +
                            "|" + g.unit + "|" + batches_[first.batch].number + "|" + std::to_string(first.quantity) +
                            "|" + Money(first.cents) + "|" + dayText_ + "|" + payMoney + "|" + balanceMoney + "|" +
                            label_ + "|" + g.confirm + "|" + std::to_string(lines.size()) + "行";
  const std::string module = kKinds[kind].module, added = "新增",
                    time = dayText_ + " " + std::to_string(10 + rng_.below(10)) + ":" +
                           std::to_string(10 + rng_.below(50)) + ":" + std::to_string(10 + rng_.below(50));
  log_.run({&module, &oper, &time, &added, &empty, &image, &number});
  ++facts_.logRows;
  if (rng_.chance(5)) {
    const std::string changed = "修改";
    log_.run({&module, &oper, &time, &changed, &image, &image, &number});
    ++facts_.logRows;
  }
}

void Generator::writePay(Kind kind, const std::string& number, const std::string& document, const char* comments,
                         std::int64_t amount, int partner) {
  // Amounts keep the sign of the document's: a customer's are negative.
  const bool customer = kKinds[kind].customer;
  const Partner& p = customer ? customers_[partner] : suppliers_[partner];
  // When number equals document, the payment was made at the save and write has already moved the
  // balance. A write-off moves it back. For example, the credit sale above gets amount -5000,
  // which returns owes_ from 5000 to 0, and the supplier case subtracts 8000.
  if (number != document) (customer ? owes_ : owed_)[partner] += customer ? amount : -amount;
  static const std::string oper = "管理员";
  const std::string money = Money(amount), words = comments;
  pay_.run({&dayText_, &number, &words, &p.number, &p.name, &money, &dayText_, &label_, &p.pyjm,
            &salesmen_[partner % salesmen_.size()], &document, &oper});
  ++facts_.payRows;
}

int Generator::document(Kind kind, int maxLines) {
  const KindInfo& info = kKinds[kind];
  // Transfers are customer kinds in kKinds, so they also draw a skewed customer. Receipts are
  // never built here.
  const int partner = info.customer ? customerSkew_.pick(rng_) : rng_.below(static_cast<int>(suppliers_.size()));
  std::vector<Line> lines;
  // maxLines is the day's remaining budget, so the last document of a day can be cut short. A sale
  // has 1–8 lines and any other kind 1–2.
  const int want = std::min(maxLines, kind == Sale ? rng_.between(1, 8) : rng_.between(1, 2));
  for (int i = 0; i < want; ++i) {
    Line l;
    if (kind == SaleReturn) {
      // Goods the customer bought back, into the newest batch.
      const int g = goodsSkew_.pick(rng_);
      if (goods_[g].batches.empty()) continue;
      // A return goes into the newest batch whether or not it has stock, with a positive quantity.
      // Its costing is therefore negative.
      l.batch = goods_[g].batches.back();
      l.quantity = rng_.between(1, 2);
      l.priceCents = salePrice(g, partner);
      l.costing = -static_cast<std::int64_t>(l.quantity) * batches_[l.batch].costCents;
    } else {
      const int g = goodsWithStock();
      if (g < 0) continue;
      l.batch = batchWithStock(g);
      // A withdrawal never exceeds the batch's stock, so batch stock does not go below zero. Sales
      // take up to 6 units and transfers up to 3.
      const int most = std::min(batches_[l.batch].stock, kind == Sale ? 6 : 3);
      l.quantity = -rng_.between(1, most);
      l.priceCents = kind == Sale ? salePrice(g, partner) : batches_[l.batch].costCents;
      l.costing = -static_cast<std::int64_t>(l.quantity) * batches_[l.batch].costCents;
    }
    l.cents = static_cast<std::int64_t>(l.quantity) * l.priceCents;
    addStock(l.batch, l.quantity);
    lines.push_back(l);
  }
  // Returning 0 writes nothing and does not use a number. The day's guard still bounds the loop.
  if (lines.empty()) return 0;
  write(kind, nextNumber(info.prefix), lines, partner);
  if (kind == Sale && rng_.chance(2)) issueReceipt(partner, lines);
  return static_cast<int>(lines.size());
}

void Generator::supplierReturn(int supplier) {
  // Goods sent back to a supplier, at their cost.
  std::vector<Line> lines;
  // Goods are drawn uniformly, and goods with no batch in stock are skipped. When both lines fail,
  // no RT document is written.
  for (int i = rng_.between(1, 2); i > 0; --i) {
    const int g = rng_.below(static_cast<int>(goods_.size()));
    const int b = batchWithStock(g);
    if (b < 0) continue;
    Line l;
    l.batch = b;
    l.quantity = -rng_.between(1, std::min(batches_[b].stock, 5));
    l.priceCents = batches_[b].costCents;
    l.cents = static_cast<std::int64_t>(l.quantity) * l.priceCents;
    addStock(b, l.quantity);
    lines.push_back(l);
  }
  if (!lines.empty()) write(SupplierReturn, nextNumber("RT"), lines, supplier);
}

int Generator::lossDocument() {
  // Broken or expired goods written off, now and then an overflow found at
  // the count; each line at its batch's cost.
  static const std::string empty, oper = "管理员";
  static const char* const kReasons[] = {"破损", "过期", "霉变", "盘点损耗"};
  std::vector<Line> lines;
  for (int i = rng_.between(1, 3); i > 0; --i) {
    const int g = rng_.below(static_cast<int>(goods_.size()));
    Line l;
    // One line in four is an overflow of +1 into the newest batch; the rest write off 1–3 units
    // from the oldest batch in stock.
    if (rng_.chance(25)) {
      if (goods_[g].batches.empty()) continue;
      l.batch = goods_[g].batches.back();
      l.quantity = 1;
    } else {
      l.batch = batchWithStock(g);
      if (l.batch < 0) continue;
      l.quantity = -rng_.between(1, std::min(batches_[l.batch].stock, 3));
    }
    l.priceCents = batches_[l.batch].costCents;
    l.cents = static_cast<std::int64_t>(l.quantity) * l.priceCents;
    addStock(l.batch, l.quantity);
    lines.push_back(l);
  }
  if (lines.empty()) return 0;
  const std::string number = nextNumber("YS");
  // The reason depends only on the first line, so a mixed document whose first line is an overflow
  // is labelled as an overflow as a whole.
  const std::string reason = lines.front().quantity > 0 ? "盘盈" : rng_.pick(kReasons);
  for (const Line& l : lines) {
    const Batch& b = batches_[l.batch];
    const Goods& g = goods_[b.goods];
    const std::string q = std::to_string(l.quantity), price = Fixed2(l.priceCents), amount = HashFixed2(l.cents);
    // Only the bound values are pointers into kNoteInsert's 32 columns; settlement, staff, partner
    // and costing columns are bound empty. These rows skip write, so they get no payment or tally.
    loss_.run({&number, &g.number, &g.pyjm, &g.name, &g.spec, &g.factory, &g.unit, &b.number, &b.expiry, &q, &price,
               &amount, &g.barcode, &empty, &dayText_, &empty, &empty, &empty, &oper, &empty, &empty, &empty, &empty,
               &label_, &g.type, &empty, &reason, &g.jx, &g.bigClass, &g.insurance, &g.prescription, &g.confirm});
  }
  count(Loss, lines.size());
  writeLog(Loss, number, lines, "", "");
  return static_cast<int>(lines.size());
}

// Each goods whose stock is below its reorder level gets one line and uses one unit of budget.
// budget is passed by reference, so day sees what is left.
void Generator::reorder(int& budget) {
  // Goods running short are bought in, up to ten lines a document, a best
  // seller by more days of its sales.
  std::vector<Line> lines;
  auto flush = [&] {
    const int supplier = rng_.below(static_cast<int>(suppliers_.size()));
    write(Receipt, nextNumber("RK"), lines, supplier);
    lines.clear();
    // Now and then some goods go back to a supplier.
    if (rng_.chance(2)) supplierReturn(rng_.below(static_cast<int>(suppliers_.size())));
  };
  for (int g = 0; g < static_cast<int>(goods_.size()) && budget > 0; ++g) {
    if (goods_[g].stock >= reorderAt_[g]) continue;
    Line l;
    // A new batch is always used when the goods has none, and otherwise six times in ten.
    // Otherwise the quantity is added to the newest batch.
    l.batch = goods_[g].batches.empty() || rng_.chance(60) ? newBatch(g) : goods_[g].batches.back();
    // For example, a reorder quantity of 50 and a draw of 93 give 50*93/100 = 46.
    l.quantity = reorderQuantity_[g] * rng_.between(80, 120) / 100;
    l.priceCents = batches_[l.batch].costCents;
    l.cents = static_cast<std::int64_t>(l.quantity) * l.priceCents;
    addStock(l.batch, l.quantity);
    lines.push_back(l);
    --budget;
    // Documents are written every ten lines, with any remainder written after the loop; each one
    // goes to a randomly drawn supplier.
    if (lines.size() == 10) flush();
  }
  if (!lines.empty()) flush();
}

void Generator::day(int d, int budget) {
  day_ = d;
  dayText_ = DayText(year_, month_, d);
  dayCode_ = DayCode(year_, month_, d);
  // Number sequences restart daily because the day code is part of every number.
  std::fill(daySeq_.begin(), daySeq_.end(), 0);
  reorder(budget);
  // A loss or overflow about once a day.
  if (budget > 3 && rng_.chance(90)) budget -= lossDocument();
  // Sales; a sales return for about one sale in fifty, now and then a transfer.
  for (int guard = 0; budget > 0 && guard < 100000; ++guard) {
    const int p = rng_.below(1000);
    // A draw of 0–19 gives a sales return (2%), 20–24 a transfer (0.5%) and the rest a sale.
    // Documents that return 0 lines leave the budget unchanged, and the guard limits those loops.
    budget -= document(p < 20 ? SaleReturn : p < 25 ? Transfer : Sale, budget);
  }
}

void Generator::opening() {
  // The month-end carry-over's rows: every batch with stock, at its cost.
  static const std::string stock = kWarehouse, level = "预售价一", bill = "不开票";
  // All carry-over rows share one QC number dated the first of the month.
  const std::string number = "QC" + DayCode(year_, month_, 1);
  openingRows_ = 0;
  // Batches are visited in creation order, so the rows come out in batch order. openingRows_ is
  // later taken off the month's sales budget.
  for (Batch& b : batches_) {
    if (b.stock <= 0) continue;
    const Goods& g = goods_[b.goods];
    const std::string q = std::to_string(b.stock), price = HashFixed2(b.costCents),
                      amount = HashFixed2(static_cast<std::int64_t>(b.stock) * b.costCents), shelf = ShelfOf(b.goods);
    opening_.run({&number, &g.number, &g.pyjm, &g.name, &b.number, &g.spec, &g.factory, &g.unit, &g.type, &g.jx, &q,
                  &label_, &price, &b.expiry, &amount, &g.bigClass, &g.insurance, &g.prescription, &bill, &level,
                  &g.confirm, &g.barcode, &stock, &shelf});
    ++openingRows_;
  }
  periodRows_ += openingRows_;
  StoreFacts::Kind& k = facts_.kinds["QC"];
  ++k.documents;
  k.rows += openingRows_;
  // Opening receivables and payables of every partner: what it owes or is
  // owed at the month end.
  for (const auto* side : {&customers_, &suppliers_}) {
    // Every partner gets one InitCash row per month, including zero balances, under an SK or FK
    // list number for the first day.
    const std::string list = (side == &customers_ ? "SK" : "FK") + DayCode(year_, month_, 1);
    const std::vector<std::int64_t>& balances = side == &customers_ ? owes_ : owed_;
    for (std::size_t i = 0; i < side->size(); ++i) {
      const Partner& p = (*side)[i];
      const std::string amount = Money(balances[i]);
      cash_.run({&list, &p.number, &p.pyjm, &p.name, &amount, &salesmen_[i % salesmen_.size()], &label_});
    }
  }
}

void Generator::period(int index) {
  // Periods count months from January of firstYear; for example, index 13 is February of
  // firstYear+1.
  year_ = shape_.firstYear + index / 12;
  month_ = index % 12 + 1;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d年%02d月", year_, month_);
  label_ = buf;
  periodRows_ = 0;
  opening();
  // The month's target minus its carry-over and gift rows, never fewer than 28, so each day gets
  // at least one.
  const std::int64_t lines = std::max<std::int64_t>(28, rowsPerPeriod_ - openingRows_ - giftRows_);
  for (int d = 1; d <= 28; ++d) {
    lastDays_ = index == shape_.periods - 1 && d >= 27;
    // The remainder goes to the first days. For example, 1000 lines give 35 a day with 20 left
    // over, so days 1–20 get 36 and days 21–28 get 35, which adds up to 1000.
    day(d, static_cast<int>(lines / 28 + (d <= lines % 28 ? 1 : 0)));
  }
  // The last month is still open: its sales wait for their tally.
  if (index < shape_.periods - 1) tallyGifts();
  facts_.ledgerRows += periodRows_;
}

StoreFacts Generator::run() {
  // The order matters: goods and partners must exist before the skews and master data. The skews
  // must exist before the reorder levels that read their shares.
  const int goodsCount = GoodsFor(shape_.ledgerRows);
  goods_ = MakeGoods(rng_, goodsCount);
  customers_ = MakeCustomers(rng_, shape_.customers);
  suppliers_ = MakePartners(rng_, shape_.suppliers, "供应商", "0");
  salesmen_ = MakeSalesmen(rng_, shape_.salesmen);
  // The best sellers are anywhere in the goods list; the best customers
  // come first in theirs. Three customers in four, all but every fourth
  // from the first (the biggest), are never tallied: about 63% of the sales
  // stay untallied for the five years.
  goodsSkew_ = Skewed(Shuffled(rng_, goodsCount), 1.0);
  std::vector<int> byNumber(customers_.size());
  for (std::size_t i = 0; i < byNumber.size(); ++i) byNumber[i] = static_cast<int>(i);
  customerSkew_ = Skewed(byNumber, 1.1);
  // Customers at indices 1, 2, 3, 5, ... are never tallied. Index 1 is reported as a sample of
  // them, and an empty number is reported when there is only one customer.
  for (std::size_t i = 0; i < customers_.size(); ++i) customers_[i].neverTallied = i % 4 != 0;
  facts_.neverTallied = customers_.size() > 1 ? customers_[1].number : "";
  WriteMasterData(db_, goods_, customers_, suppliers_, salesmen_);
  daySeq_.assign(KindCount + 2, 0);
  rowsPerPeriod_ = shape_.ledgerRows / shape_.periods;
  // Each goods' sales a day (about 3.5 a sales line), for its reorder level
  // (three days) and quantity (ten days).
  const double salesLinesPerDay = static_cast<double>(rowsPerPeriod_) / 28 * 0.9;
  firstLive_.assign(goodsCount, 0);
  reorderAt_.resize(goodsCount);
  reorderQuantity_.resize(goodsCount);
  // Starting batches are dated December of the year before, so their numbers and expiries come
  // before the first period.
  year_ = shape_.firstYear - 1;
  month_ = 12;
  for (int g = 0; g < goodsCount; ++g) {
    const double daily = goodsSkew_.share(g) * salesLinesPerDay * 3.5;
    reorderAt_[g] = std::max(8, static_cast<int>(std::ceil(3 * daily)));
    reorderQuantity_[g] = std::max(rng_.between(20, 60), static_cast<int>(std::ceil(10 * daily)));
    // Stock on hand before the first period, so that it opens with its rows.
    addStock(newBatch(g), reorderQuantity_[g]);
  }
  tallies_.assign(customers_.size(), {});
  // What the partners owed before the first period.
  for (auto* balances : {&owes_, &owed_}) {
    balances->resize(balances == &owes_ ? customers_.size() : suppliers_.size());
    // Opening balances are random amounts from 0 to 500000 cents.
    for (auto& b : *balances) b = rng_.between(0, 500000);
  }
  for (int i = 0; i < shape_.periods; ++i) period(i);
  writeCustomerTerms();
  WriteLastPrices(db_, goods_);
  facts_.goods = goodsCount;
  // These values are left over from the last call to period.
  facts_.batchesLastPeriod = openingRows_;
  facts_.rowsLastPeriod = periodRows_;
  facts_.lastPeriod = label_;
  facts_.lastDay = dayText_;
  return facts_;
}

int GoodsFor(std::int64_t ledgerRows) {
  // One goods per thousand ledger rows, clamped to between 40 and 5000; for example, 10,000 rows
  // give 40.
  return static_cast<int>(std::clamp<std::int64_t>(ledgerRows / 1000, 40, 5000));
}

StoreFacts GenerateStore(data::DbConn& db, const StoreShape& shape) {
  sqlite3* h = db.handle();
  // A bulk load: no journal, the indexes of the two big tables built once
  // at the end by the schema code, which makes whatever is missing.
  db.execSchema("pragma journal_mode=off; pragma synchronous=off; pragma cache_size=-400000;");
  std::vector<std::string> drops;
  // Only indexes with SQL text are dropped, because automatic indexes created for constraints have
  // no SQL.
  for (const auto& r : db.query("select name from sqlite_master where type='index' and sql is not null and "
                                "lower(tbl_name) in ('instore','log')"))
    drops.push_back(r.at(0));
  for (const auto& name : drops) db.execSchema("drop index " + name);
  StoreFacts facts;
  {
    data::Transaction tx(db);
    facts = Generator(h, shape).run();
    db.exec("delete from TreasurerPeriod");
    // The label's year takes bytes 0–3, and its month starts at byte 7 after the three UTF-8 bytes
    // of the year character; for example, "2024年03月" gives "202403".
    db.exec("insert into TreasurerPeriod (treasurerperiod, flag) values (?, 1)",
            {facts.lastPeriod.substr(0, 4) + facts.lastPeriod.substr(7, 2)});
    db.exec("delete from initflag");
    db.exec("insert into initflag (flag) values (1)");
    tx.commit();
  }
  // Runs after the commit, so the dropped indexes are rebuilt once over the full tables before
  // durable journaling is restored.
  data::schema::createAll(db);
  db.execSchema("pragma journal_mode=wal; pragma synchronous=full;");
  return facts;
}

}  // namespace bench
