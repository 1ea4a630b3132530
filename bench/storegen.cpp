#include "bench/storegen.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench/storegen_master.h"
#include "data/schema.h"

namespace bench {

namespace {

struct Batch {
  int goods = 0;
  std::string number, expiry;
  int costCents = 0;
  int stock = 0;
};

// One ledger line before it is written: the document's totals go on every line.
struct Line {
  int batch = 0;
  int quantity = 0;        // signed as stored
  std::int64_t cents = 0;  // signed as stored
  int priceCents = 0;
  std::int64_t costing = 0;
};

enum Kind { Receipt, SupplierReturn, Sale, SaleReturn, Loss, Gift, Transfer, KindCount };

struct KindInfo {
  const char* prefix;
  const char* module;  // the log's module caption
  bool customer;       // partner is a customer (else a supplier or none)
  bool supplier;
};

const KindInfo kKinds[KindCount] = {
    {"RK", "商品入库单", false, true}, {"RT", "进货退出单", false, true}, {"XS", "商品销售单", true, false},
    {"XT", "销售退货单", true, false}, {"YS", "商品损溢单", false, false}, {"ZP", "商品赠品单", true, false},
    {"DB", "商品调拨单", false, false},
};

class Generator {
 public:
  Generator(sqlite3* db, const StoreShape& shape)
      : db_(db), shape_(shape), rng_(shape.seed),
        ledger_(db,
                "insert into instore (ListNumber,FrugNumber,PyJm,FrugName,Specification,Factory,FrugUnit,BatchNumber,"
                "InDate,Quantity,Price,TotalPrice,BarCode,CommonName,OperDate,BalanceType,PayMoney,BalanceMoney,"
                "OperMan,StoreUpMan,ProviderName,ProviderNumber,ProviderPyJm,TreasurerPeriod,FrugType,Costing,Jx,"
                "BigClass,MedicalInsurance,Prescription,MakeBill,PriceSelect,ConfirmNumber,StockName,StockCard) "
                "values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
        log_(db, "insert into Log (OperModu,OperMan,OperTime,OperContent,OldData,NewData,xNote) values (?,?,?,?,?,?,?)"),
        pay_(db, "insert into pay (operdate,listnumber,comments,providernumber,providername,totalprice,modidate,"
                 "TreasurerPeriod,pyjm,xnote,paylistnumber,operman) values (?,?,?,?,?,?,?,?,?,?,?,?)"),
        cash_(db, "insert into InitCash (listnumber,customernumber,pyjm,customername,totalprice,businessman,"
                  "TreasurerPeriod) values (?,?,?,?,?,?,?)"),
        gift_(db,
              "insert into instore (ListNumber,FrugNumber,PyJm,FrugName,Specification,Factory,FrugUnit,BatchNumber,"
              "InDate,Quantity,Price,TotalPrice,BarCode,CommonName,OperDate,BalanceType,PayMoney,BalanceMoney,"
              "OperMan,StoreUpMan,ProviderName,ProviderNumber,ProviderPyJm,TreasurerPeriod,FrugType,AddDesReason,Jx,"
              "BigClass,MedicalInsurance,Prescription,ConfirmNumber) "
              "values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
        mark_(db, "update instore set reserve2=? where rowid between cast(? as integer) and cast(? as integer)") {}

  StoreFacts run();

 private:
  void period(int index);
  void opening();
  void day(int d, int lines);
  int document(Kind kind, int maxLines);
  void reorder(int& budget);
  int newBatch(int goods);
  int batchWithStock(int goods) const;
  int anyGoodsWithStock();
  void write(Kind kind, const std::string& number, const std::vector<Line>& lines, int partner);
  void writePay(Kind kind, const std::string& document, std::int64_t due, int partner);
  void tallyGifts();
  void writeCustomerTerms();
  std::string nextNumber(const char* prefix);

  sqlite3* db_;
  StoreShape shape_;
  Rng rng_;
  Insert ledger_, log_, pay_, cash_, gift_, mark_;
  std::vector<Goods> goods_;
  std::vector<Batch> batches_;
  std::vector<Partner> customers_, suppliers_;
  std::vector<std::string> salesmen_;
  StoreFacts facts_;
  int year_ = 0, month_ = 0, day_ = 1;
  std::string label_, dayText_, dayCode_;
  std::vector<int> daySeq_;  // per kind and the two payment kinds, reset each day
  std::int64_t rowsPerPeriod_ = 0;
  std::int64_t periodRows_ = 0;
  int openingRows_ = 0;
  // The gift tally of each customer: the rows of its sales documents not yet
  // tallied (first and last rowid), their amount, the carried balance and the
  // threshold (set from the first month's sales).
  struct Tally {
    std::vector<std::pair<std::int64_t, std::int64_t>> documents;
    std::int64_t uncounted = 0, carried = 0, limit = 0;
  };
  std::vector<Tally> tallies_;
  int giftRows_ = 0;  // written by the last month-end tally, taken from the next month's lines
};

int Generator::newBatch(int goods) {
  Goods& g = goods_[goods];
  Batch b;
  b.goods = goods;
  b.number = std::to_string(year_ % 100 * 100 + month_) + std::to_string(10 + g.batches.size() % 90);
  b.expiry = DayText(year_ + rng_.between(1, 3), rng_.between(1, 12), rng_.between(1, 28));
  b.costCents = std::max(1, g.costCents * rng_.between(95, 105) / 100);
  batches_.push_back(b);
  g.batches.push_back(static_cast<int>(batches_.size()) - 1);
  return static_cast<int>(batches_.size()) - 1;
}

int Generator::batchWithStock(int goods) const {
  for (int b : goods_[goods].batches)
    if (batches_[b].stock > 0) return b;
  return -1;
}

int Generator::anyGoodsWithStock() {
  for (int tries = 0; tries < 8; ++tries) {
    const int g = rng_.below(static_cast<int>(goods_.size()));
    if (goods_[g].stock > 0) return g;
  }
  return -1;
}

std::string Generator::nextNumber(const char* prefix) {
  int slot = KindCount;
  for (int k = 0; k < KindCount; ++k)
    if (std::string_view(prefix) == kKinds[k].prefix) slot = k;
  if (std::string_view(prefix) == "FK") slot = KindCount + 1;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%s%s%04d", prefix, dayCode_.c_str(), ++daySeq_[slot]);
  return buf;
}

void Generator::write(Kind kind, const std::string& number, const std::vector<Line>& lines, int partner) {
  const KindInfo& info = kKinds[kind];
  std::int64_t total = 0;
  for (const Line& l : lines) total += l.cents;
  // Cash sales and purchases are mostly settled at once; the rest stays owed.
  const bool credit = (info.customer || info.supplier) && rng_.chance(30);
  const std::int64_t paid = credit ? 0 : total;
  const Partner* p = nullptr;
  if (info.customer && partner >= 0) p = &customers_[partner];
  if (info.supplier && partner >= 0) p = &suppliers_[partner];
  const std::string& salesman = salesmen_[partner >= 0 ? partner % salesmen_.size() : 0];
  static const std::string empty, oper = "管理员", balance = "现金", stock = "主仓库", card = "A-01", bill = "不开票",
                           level = "零售价";
  const std::string payMoney = Money(total), balanceMoney = Money(paid);
  for (const Line& l : lines) {
    const Batch& b = batches_[l.batch];
    const Goods& g = goods_[b.goods];
    const std::string q = std::to_string(l.quantity), price = Money(l.priceCents), amount = Money(l.cents),
                      costing = Money(l.costing);
    ledger_.run({&number, &g.number, &g.pyjm, &g.name, &g.spec, &g.factory, &g.unit, &b.number, &b.expiry, &q, &price,
                 &amount, &g.barcode, &g.commonName, &dayText_, &balance, &payMoney, &balanceMoney, &oper, &salesman,
                 p ? &p->name : &empty, p ? &p->number : &empty, p ? &p->pyjm : &empty, &label_, &g.type, &costing,
                 &g.jx, &g.bigClass, &g.insurance, &g.prescription, &bill, &level, &g.confirm, &stock, &card});
  }
  periodRows_ += static_cast<std::int64_t>(lines.size());
  if ((kind == Sale || kind == SaleReturn) && p) {
    const std::int64_t last = sqlite3_last_insert_rowid(db_);
    Tally& t = tallies_[partner];
    t.documents.emplace_back(last - static_cast<std::int64_t>(lines.size()) + 1, last);
    t.uncounted -= total;
  }
  // The log keeps an image of the document as saved.
  const Line& first = lines.front();
  const Goods& g = goods_[batches_[first.batch].goods];
  const std::string image = number + "|" + g.number + "|" + g.pyjm + "|" + g.name + "|" + g.spec + "|" + g.factory +
                            "|" + g.unit + "|" + batches_[first.batch].number + "|" + std::to_string(first.quantity) +
                            "|" + Money(first.cents) + "|" + dayText_ + "|" + payMoney + "|" + balanceMoney + "|" +
                            label_ + "|" + g.confirm + "|" + std::to_string(lines.size()) + "行";
  const std::string module = info.module, added = "新增", time = dayText_ + " " + std::to_string(10 + rng_.below(10)) +
                                                                 ":" + std::to_string(10 + rng_.below(50)) + ":" +
                                                                 std::to_string(10 + rng_.below(50));
  log_.run({&module, &oper, &time, &added, &empty, &image, &number});
  ++facts_.logRows;
  if (rng_.chance(5)) {
    const std::string changed = "修改";
    log_.run({&module, &oper, &time, &changed, &image, &image, &number});
    ++facts_.logRows;
  }
  if (credit && p && total != 0) writePay(kind, number, total, partner);
}

void Generator::writePay(Kind kind, const std::string& document, std::int64_t due, int partner) {
  if (!rng_.chance(60)) return;
  const bool customer = kKinds[kind].customer;
  const Partner& p = customer ? customers_[partner] : suppliers_[partner];
  const std::string number = nextNumber(customer ? "SK" : "FK"), amount = Money(customer ? -due : due),
                    comments = customer ? "收款" : "付款", oper = "管理员";
  pay_.run({&dayText_, &number, &comments, &p.number, &p.name, &amount, &dayText_, &label_, &p.pyjm,
            &salesmen_[partner % salesmen_.size()], &document, &oper});
  ++facts_.payRows;
}

int Generator::document(Kind kind, int maxLines) {
  std::vector<Line> lines;
  const int want = std::min(maxLines, kind == Sale ? rng_.between(1, 8) : rng_.between(1, 3));
  for (int i = 0; i < want; ++i) {
    Line l;
    if (kind == Receipt) {
      const int g = rng_.below(static_cast<int>(goods_.size()));
      l.batch = goods_[g].batches.empty() || rng_.chance(50) ? newBatch(g) : goods_[g].batches.back();
      l.quantity = rng_.between(20, 60);
      l.priceCents = batches_[l.batch].costCents;
    } else if (kind == SaleReturn) {
      const int g = rng_.below(static_cast<int>(goods_.size()));
      if (goods_[g].batches.empty()) continue;
      l.batch = goods_[g].batches.back();
      l.quantity = rng_.between(1, 2);
      l.priceCents = goods_[g].retailCents;
      l.costing = -static_cast<std::int64_t>(l.quantity) * batches_[l.batch].costCents;
    } else if (kind == Loss && rng_.chance(30)) {
      const int g = rng_.below(static_cast<int>(goods_.size()));
      if (goods_[g].batches.empty()) continue;
      l.batch = goods_[g].batches.back();
      l.quantity = 1;  // an overflow found at the count
      l.priceCents = batches_[l.batch].costCents;
    } else {
      const int g = anyGoodsWithStock();
      if (g < 0) continue;
      l.batch = batchWithStock(g);
      const int most = std::min(batches_[l.batch].stock, kind == Sale ? 6 : 3);
      l.quantity = -rng_.between(1, most);
      l.priceCents = kind == Sale ? goods_[g].retailCents : batches_[l.batch].costCents;
      if (kind == Sale) l.costing = -static_cast<std::int64_t>(l.quantity) * batches_[l.batch].costCents;
    }
    l.cents = static_cast<std::int64_t>(l.quantity) * l.priceCents;
    Batch& b = batches_[l.batch];
    b.stock += l.quantity;
    goods_[b.goods].stock += l.quantity;
    lines.push_back(l);
  }
  if (lines.empty()) return 0;
  const KindInfo& info = kKinds[kind];
  const int partner = info.customer   ? rng_.below(static_cast<int>(customers_.size()))
                      : info.supplier ? rng_.below(static_cast<int>(suppliers_.size()))
                                      : -1;
  write(kind, nextNumber(info.prefix), lines, partner);
  return static_cast<int>(lines.size());
}

void Generator::reorder(int& budget) {
  // Goods running short are bought in, up to ten lines a document.
  std::vector<Line> lines;
  for (int g = 0; g < static_cast<int>(goods_.size()) && budget > 0; ++g) {
    if (goods_[g].stock >= 8) continue;
    Line l;
    l.batch = goods_[g].batches.empty() || rng_.chance(60) ? newBatch(g) : goods_[g].batches.back();
    l.quantity = rng_.between(20, 60);
    l.priceCents = batches_[l.batch].costCents;
    l.cents = static_cast<std::int64_t>(l.quantity) * l.priceCents;
    batches_[l.batch].stock += l.quantity;
    goods_[g].stock += l.quantity;
    lines.push_back(l);
    --budget;
    if (lines.size() == 10) {
      write(Receipt, nextNumber("RK"), lines, rng_.below(static_cast<int>(suppliers_.size())));
      lines.clear();
    }
  }
  if (!lines.empty()) write(Receipt, nextNumber("RK"), lines, rng_.below(static_cast<int>(suppliers_.size())));
}

void Generator::tallyGifts() {
  // Each customer's threshold comes from the first month: about what an
  // average customer buys in a month, so most tally monthly.
  if (tallies_.front().limit == 0) {
    std::int64_t sum = 0;
    for (const Tally& t : tallies_) sum += std::max<std::int64_t>(0, t.uncounted);
    const std::int64_t average = sum / static_cast<std::int64_t>(tallies_.size());
    for (Tally& t : tallies_) t.limit = std::max<std::int64_t>(10000, average * rng_.between(70, 130) / 100 / 1000 * 1000);
  }
  // At the month end every customer over the threshold gets a gift document,
  // as the gift window saves it: one gift per threshold reached, the rest
  // carried, the tallied sales marked with its number.
  static const std::string oper = "管理员", note = "", module = "赠品单", added = "增加", empty, zero = "0";
  giftRows_ = 0;
  for (std::size_t c = 0; c < tallies_.size(); ++c) {
    Tally& t = tallies_[c];
    const std::int64_t held = t.uncounted + t.carried;
    if (t.documents.empty() || held < t.limit) continue;
    const int g = anyGoodsWithStock();
    if (g < 0) continue;
    const int b = batchWithStock(g);
    const std::int64_t gifts = held / t.limit;
    const int quantity = static_cast<int>(std::min<std::int64_t>({gifts, static_cast<std::int64_t>(batches_[b].stock), 3}));
    batches_[b].stock -= quantity;
    goods_[g].stock -= quantity;
    const Goods& goods = goods_[g];
    const Batch& batch = batches_[b];
    const Partner& p = customers_[c];
    const std::string number = nextNumber("ZP"), q = std::to_string(-quantity), used = Money(gifts * t.limit),
                      uncounted = Money(t.uncounted), carried = Money(t.carried),
                      balance = Money(held - gifts * t.limit);
    gift_.run({&number, &goods.number, &goods.pyjm, &goods.name, &goods.spec, &goods.factory, &goods.unit,
               &batch.number, &batch.expiry, &q, &zero, &zero, &goods.barcode, &goods.commonName, &dayText_, &used,
               &uncounted, &carried, &oper, &balance, &p.name, &p.number, &p.pyjm, &label_, &goods.type, &note,
               &goods.jx, &goods.bigClass, &goods.insurance, &goods.prescription, &goods.confirm});
    ++periodRows_;
    ++giftRows_;
    for (const auto& [first, last] : t.documents) {
      const std::string from = std::to_string(first), to = std::to_string(last);
      mark_.run({&number, &from, &to});
    }
    const std::string image = number + "|" + goods.number + "|" + goods.name + "|" + q + "|" + used + "|" +
                              uncounted + "|" + carried + "|" + balance + "|" + p.number + "|" + label_;
    const std::string time = dayText_ + " 18:" + std::to_string(10 + rng_.below(50)) + ":00";
    log_.run({&module, &oper, &time, &added, &empty, &image, &number});
    ++facts_.logRows;
    t.documents.clear();
    t.uncounted = 0;
    t.carried = held - gifts * t.limit;
  }
}

void Generator::writeCustomerTerms() {
  Insert terms(db_, "update customer set reserve2=?, reserve3=? where providernumber=?");
  for (std::size_t c = 0; c < tallies_.size(); ++c) {
    const std::string carried = Money(tallies_[c].carried), limit = Money(tallies_[c].limit);
    terms.run({&carried, &limit, &customers_[c].number});
  }
}

void Generator::day(int d, int budget) {
  day_ = d;
  dayText_ = DayText(year_, month_, d);
  dayCode_ = DayCode(year_, month_, d);
  std::fill(daySeq_.begin(), daySeq_.end(), 0);
  reorder(budget);
  static const Kind kMix[] = {Sale, Sale, Sale, Sale, Sale, Sale,  Sale,     Sale,       Sale,   Sale,
                              Sale, Sale, Sale, Sale, Sale, Receipt, SaleReturn, SupplierReturn, Loss, Transfer};
  for (int guard = 0; budget > 0 && guard < 100000; ++guard) budget -= document(rng_.pick(kMix), budget);
}

void Generator::opening() {
  // The month-end carry-over's rows: every batch with stock, at its cost.
  static const std::string empty, oper = "管理员";
  const std::string number = "QC" + DayCode(year_, month_, 1);
  const std::string day = DayText(year_, month_, 1);
  openingRows_ = 0;
  for (Batch& b : batches_) {
    if (b.stock <= 0) continue;
    const Goods& g = goods_[b.goods];
    const std::string q = std::to_string(b.stock), price = Money(b.costCents),
                      amount = Money(static_cast<std::int64_t>(b.stock) * b.costCents);
    ledger_.run({&number, &g.number, &g.pyjm, &g.name, &g.spec, &g.factory, &g.unit, &b.number, &b.expiry, &q, &price,
                 &amount, &g.barcode, &g.commonName, &day, &empty, &empty, &empty, &oper, &empty, &empty, &empty, &empty,
                 &label_, &g.type, &empty, &g.jx, &g.bigClass, &g.insurance, &g.prescription, &empty, &empty,
                 &g.confirm, &empty, &empty});
    ++openingRows_;
  }
  periodRows_ += openingRows_;
  // Opening receivables and payables of every partner.
  for (const auto* side : {&customers_, &suppliers_}) {
    const std::string list = (side == &customers_ ? "SK" : "FK") + DayCode(year_, month_, 1);
    for (std::size_t i = 0; i < side->size(); ++i) {
      const Partner& p = (*side)[i];
      const std::string amount = Money(rng_.between(0, 500000));
      cash_.run({&list, &p.number, &p.pyjm, &p.name, &amount, &salesmen_[i % salesmen_.size()], &label_});
    }
  }
}

void Generator::period(int index) {
  year_ = shape_.firstYear + index / 12;
  month_ = index % 12 + 1;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d年%02d月", year_, month_);
  label_ = buf;
  periodRows_ = 0;
  opening();
  const std::int64_t lines = std::max<std::int64_t>(28, rowsPerPeriod_ - openingRows_ - giftRows_);
  for (int d = 1; d <= 28; ++d) day(d, static_cast<int>(lines / 28 + (d <= lines % 28 ? 1 : 0)));
  tallyGifts();
  facts_.ledgerRows += periodRows_;
}

StoreFacts Generator::run() {
  goods_ = MakeGoods(rng_, GoodsFor(shape_.ledgerRows));
  customers_ = MakePartners(rng_, shape_.customers, "客户", "C");
  suppliers_ = MakePartners(rng_, shape_.suppliers, "供应商", "P");
  salesmen_ = MakeSalesmen(rng_, shape_.salesmen);
  WriteMasterData(db_, goods_, customers_, suppliers_, salesmen_);
  daySeq_.assign(KindCount + 2, 0);
  rowsPerPeriod_ = shape_.ledgerRows / shape_.periods;
  // Stock on hand before the first period, so that it opens with its rows.
  for (int g = 0; g < static_cast<int>(goods_.size()); ++g) {
    year_ = shape_.firstYear - 1;
    month_ = 12;
    const int b = newBatch(g);
    batches_[b].stock = rng_.between(10, 60);
    goods_[g].stock = batches_[b].stock;
  }
  tallies_.assign(customers_.size(), {});
  for (int i = 0; i < shape_.periods; ++i) period(i);
  writeCustomerTerms();
  facts_.goods = static_cast<int>(goods_.size());
  facts_.batchesLastPeriod = openingRows_;
  facts_.rowsLastPeriod = periodRows_;
  facts_.lastPeriod = label_;
  facts_.lastDay = dayText_;
  for (const Goods& g : goods_) {
    const int b = batchWithStock(static_cast<int>(&g - goods_.data()));
    if (b < 0) continue;
    facts_.sampleGoods = g.number;
    facts_.sampleBatch = batches_[b].number;
    facts_.sampleBarcode = g.barcode;
    facts_.samplePyJm = g.pyjm;
    if (&g - goods_.data() >= static_cast<long>(goods_.size() / 2)) break;
  }
  return facts_;
}

}  // namespace

int GoodsFor(std::int64_t ledgerRows) {
  return static_cast<int>(std::clamp<std::int64_t>(ledgerRows / 1000, 40, 5000));
}

StoreFacts GenerateStore(data::DbConn& db, const StoreShape& shape) {
  sqlite3* h = db.handle();
  // A bulk load: no journal, the indexes of the two big tables built once
  // at the end by the schema code, which makes whatever is missing.
  db.execSchema("pragma journal_mode=off; pragma synchronous=off; pragma cache_size=-400000;");
  std::vector<std::string> drops;
  for (const auto& r : db.query("select name from sqlite_master where type='index' and sql is not null and "
                                "lower(tbl_name) in ('instore','log')"))
    drops.push_back(r.at(0));
  for (const auto& name : drops) db.execSchema("drop index " + name);
  StoreFacts facts;
  {
    data::Transaction tx(db);
    facts = Generator(h, shape).run();
    db.exec("delete from TreasurerPeriod");
    db.exec("insert into TreasurerPeriod (treasurerperiod, flag) values (?, 1)",
            {facts.lastPeriod.substr(0, 4) + facts.lastPeriod.substr(7, 2)});
    db.exec("delete from initflag");
    db.exec("insert into initflag (flag) values (1)");
    tx.commit();
  }
  data::schema::createAll(db);
  db.execSchema("pragma journal_mode=wal; pragma synchronous=full;");
  return facts;
}

}  // namespace bench
