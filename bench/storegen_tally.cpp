// The customers' side of the books beyond their documents: the month-end
// gift tallies and the receipts issued to them.
#include <algorithm>
#include <set>

#include "bench/storegen_books.h"

namespace bench {

void Generator::tallyGifts() {
  // Each customer's threshold comes from the first month: about what the
  // customer buys in a month, at least 500.00, so a big customer tallies
  // monthly and a small one every few months.
  if (tallies_.front().limit == 0) {
    std::int64_t sum = 0;
    for (const Tally& t : tallies_) sum += std::max<std::int64_t>(0, t.uncounted);
    for (std::size_t c = 0; c < tallies_.size(); ++c) {
      const double monthly = static_cast<double>(sum) * customerSkew_.share(static_cast<int>(c));
      tallies_[c].limit =
          std::max<std::int64_t>(50000, static_cast<std::int64_t>(monthly) * rng_.between(70, 130) / 100 / 1000 * 1000);
    }
  }
  // At the month end every customer over the threshold gets a gift document,
  // as the gift window saves it: one gift per threshold reached, the rest
  // carried, the tallied sales marked with its number. The never-tallied
  // customers are due for good.
  static const std::string oper = "管理员", note = "月末赠品", module = "赠品单", added = "增加", empty;
  giftRows_ = 0;
  for (std::size_t c = 0; c < tallies_.size(); ++c) {
    Tally& t = tallies_[c];
    const std::int64_t held = t.uncounted + t.carried;
    if (customers_[c].neverTallied || t.documents.empty() || held < t.limit) continue;
    const int g = goodsWithStock();
    if (g < 0) continue;
    const int b = batchWithStock(g);
    const std::int64_t gifts = held / t.limit;
    const int quantity =
        static_cast<int>(std::min<std::int64_t>({gifts, static_cast<std::int64_t>(batches_[b].stock), 3}));
    addStock(b, -quantity);
    const Goods& goods = goods_[g];
    const Batch& batch = batches_[b];
    const Partner& p = customers_[c];
    const std::int64_t balanceCents = held - gifts * t.limit;
    const std::string number = nextNumber("ZP"), q = std::to_string(-quantity), price = Fixed2(batch.costCents),
                      amount = Fixed2(static_cast<std::int64_t>(quantity) * batch.costCents),
                      used = Fixed2(gifts * t.limit), uncounted = Fixed2(t.uncounted), carried = Fixed2(t.carried),
                      balance = Fixed2(balanceCents);
    gift_.run({&number, &goods.number, &goods.pyjm, &goods.name, &goods.spec, &goods.factory, &goods.unit,
               &batch.number, &batch.expiry, &q, &price, &amount, &goods.barcode, &empty, &dayText_, &used,
               &uncounted, &carried, &oper, &balance, &p.name, &p.number, &p.pyjm, &label_, &goods.type, &empty, &note,
               &goods.jx, &goods.bigClass, &goods.insurance, &goods.prescription, &goods.confirm});
    ++giftRows_;
    count(Gift, 1);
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
    t.carried = balanceCents;
  }
}

void Generator::writeCustomerTerms() {
  Insert terms(db_, "update customer set reserve2=?, reserve3=?, reserve4=? where providernumber=?");
  for (std::size_t c = 0; c < tallies_.size(); ++c) {
    const std::string carried = Fixed2(tallies_[c].carried), limit = Fixed2(tallies_[c].limit),
                      special = c % 7 == 0 ? "满额赠送同类商品" : "";
    terms.run({&carried, &limit, &special, &customers_[c].number});
  }
}

void Generator::issueReceipt(int customer, const std::vector<Line>& lines) {
  // A receipt for a sale, one line per goods (names are unique on it), at
  // most three.
  static const std::string oper = "管理员", summary = "货款", title = "本公司收据";
  const std::string number = nextNumber("SJ");
  std::set<int> seen;
  for (const Line& l : lines) {
    const int g = batches_[l.batch].goods;
    if (seen.size() == 3 || !seen.insert(g).second) continue;
    const std::string quantity = std::to_string(-l.quantity), price = Fixed2(l.priceCents), amount = Fixed2(-l.cents);
    receipt_.run({&number, &summary, &goods_[g].name, &quantity, &price, &amount, &oper, &dayText_,
                  &customers_[customer].name, &title});
    ++facts_.receiptRows;
  }
  ++facts_.receipts;
}

}  // namespace bench
