// The generator's master data: goods, partners, salesmen and code tables.
#include "bench/storegen_master.h"

#include <cstdio>

namespace bench {

namespace {

const char* const kStems[] = {"阿莫西林", "头孢克肟", "维生素C", "板蓝根", "感冒灵", "布洛芬", "对乙酰氨基酚",
                              "甘草",     "罗红霉素", "氨溴索",  "蒙脱石", "奥美拉唑", "硝苯地平",     "二甲双胍",
                              "复方丹参", "银黄",     "藿香正气", "六味地黄", "阿奇霉素", "氯雷他定"};
const char* const kForms[] = {"胶囊", "片", "颗粒", "口服液", "注射液", "软膏", "滴眼液", "丸"};
const char* const kUnits[] = {"盒", "瓶", "支", "袋", "板"};
const char* const kTypes[] = {"西药", "中成药", "中药材", "保健品", "医疗器械"};
const char* const kJx[] = {"片剂", "胶囊剂", "颗粒剂", "注射剂", "口服液", "软膏剂"};
const char* const kSpecs[] = {"0.25g*24", "10mg*12", "100ml", "5g*10袋", "0.5g*20", "2ml*5支"};
const char* const kSurnames[] = {"张", "王", "李", "赵", "刘", "陈", "杨", "黄", "周", "吴"};
const char* const kGiven[] = {"伟", "芳", "娜", "敏", "静", "强", "磊", "军", "洋", "勇", "艳", "杰"};

std::string Letters(Rng& rng, int lo, int hi) {
  std::string out;
  for (int i = rng.between(lo, hi); i > 0; --i) out += static_cast<char>('a' + rng.below(26));
  return out;
}

std::string Padded(int n, int width) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%0*d", width, n);
  return buf;
}

}  // namespace

const char* const kInspectors[3] = {"质检员周敏", "质检员吴磊", "质检员郑洋"};
const char* const kWarehouse = "主仓库";

// Each goods draws from the shared rng in a fixed order, so one seed gives the same goods. Adding,
// removing or reordering a draw here shifts every value drawn after it, including the partners
// made later.
std::vector<Goods> MakeGoods(Rng& rng, int count) {
  std::vector<Goods> goods(count);
  for (int i = 0; i < count; ++i) {
    Goods& g = goods[i];
    g.number = Padded(i + 1, 5);
    g.name = std::string(rng.pick(kStems)) + rng.pick(kForms) + "(" + std::to_string(i + 1) + ")";
    g.commonName = g.name;
    g.pyjm = Letters(rng, 3, 6);
    // The barcode is "69", the five-digit index and six random digits: 13 characters while the
    // index stays below 100000.
    g.barcode = "69" + Padded(i + 1, 5) + Padded(rng.below(1000000), 6);
    g.type = rng.pick(kTypes);
    g.jx = rng.pick(kJx);
    g.spec = rng.pick(kSpecs);
    g.factory = "第" + std::to_string(rng.between(1, 200)) + "制药厂";
    g.unit = rng.pick(kUnits);
    g.confirm = "国药准字H" + Padded(rng.below(100000000), 8);
    g.bigClass = rng.chance(15) ? "进口商品" : "国产商品";
    g.insurance = rng.chance(60) ? "是" : "不是";
    g.prescription = rng.chance(40) ? "处方药" : "非处方药";
    g.costCents = rng.between(150, 20000);
    g.lastCostCents = g.costCents;
    // Integer division truncates the retail price: cost 1999 with a mark-up of 137 gives 273863 /
    // 100 = 2738 cents.
    g.retailCents = g.costCents * rng.between(115, 160) / 100;
  }
  return goods;
}

std::vector<Partner> MakePartners(Rng& rng, int count, const char* kind, const char* prefix) {
  std::vector<Partner> out(count);
  for (int i = 0; i < count; ++i) {
    out[i].number = prefix + Padded(i + 1, 4);
    out[i].name = std::string(kind) + std::to_string(i + 1) + "号";
    out[i].pyjm = Letters(rng, 2, 5);
  }
  return out;
}

std::vector<Partner> MakeCustomers(Rng& rng, int count) {
  std::vector<Partner> out = MakePartners(rng, count, "客户", "1");
  for (Partner& c : out) {
    const int p = rng.below(100);
    // p runs from 0 to 99, so the levels take 30%, 40%, 15%, 10% and 5% of the customers. For
    // example, p = 72 passes the checks for 30 and 70 and lands on level 2.
    const int level = p < 30 ? 0 : p < 70 ? 1 : p < 85 ? 2 : p < 95 ? 3 : 4;
    c.level = kLevels[level];
    c.levelRate = kLevelRates[level];
    c.makebill = rng.chance(20) ? "开票" : "不开票";
  }
  return out;
}

std::vector<std::string> MakeSalesmen(Rng& rng, int count) {
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i)
    out.push_back(std::string(rng.pick(kSurnames)) + rng.pick(kGiven) + std::to_string(i + 1));
  return out;
}

void WriteMasterData(sqlite3* db, const std::vector<Goods>& goods, const std::vector<Partner>& customers,
                     const std::vector<Partner>& suppliers, const std::vector<std::string>& salesmen) {
  // Twenty placeholders are bound in the order of the column list. The trade price is cost × 115 /
  // 100, truncated: 1999 cents becomes 2298, written as "22.98".
  Insert frug(db,
              "insert into Frug (frugnumber,pyjm,frugname,frugtype,jx,specification,factory,confirmnumber,frugunit,"
              "frugpercent,newinprice,tradeprice,retailprice,lowlimit,highlimit,barcode,commonname,bigclass,"
              "medicalinsurance,prescription) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
  const std::string percent = std::to_string(kInvoicePercent), low = "10", high = "200";
  for (const Goods& g : goods) {
    const std::string in = Money(g.costCents), trade = Money(g.costCents * 115 / 100), retail = Money(g.retailCents);
    frug.run({&g.number, &g.pyjm, &g.name, &g.type, &g.jx, &g.spec, &g.factory, &g.confirm, &g.unit, &percent, &in,
              &trade, &retail, &low, &high, &g.barcode, &g.commonName, &g.bigClass, &g.insurance, &g.prescription});
  }
  Insert customer(db, "insert into Customer (providernumber,pyjm,providername,liaiaddr,liaiman,liaitele,priceselect,"
                      "makebill) values (?,?,?,'',?,'',?,?)");
  for (std::size_t i = 0; i < customers.size(); ++i) {
    const Partner& c = customers[i];
    // Customers get salesmen round robin by index. salesmen must not be empty, or the modulo
    // divides by zero.
    customer.run({&c.number, &c.pyjm, &c.name, &salesmen[i % salesmen.size()], &c.level, &c.makebill});
  }
  Insert provider(db, "insert into Provider (providernumber,pyjm,providername,liaiaddr,liaiman,liaitele) "
                      "values (?,?,?,'','','')");
  for (const Partner& s : suppliers) provider.run({&s.number, &s.pyjm, &s.name});
  Insert seller(db, "insert into Seller (WorkNumber,Name,Tele,WorkLevel,PyJm,WorkNote) values (?,?,'','','','')");
  for (std::size_t i = 0; i < salesmen.size(); ++i) {
    // Work numbers "001", "002", ... follow the salesmen's positions, the same order the
    // customers' round robin uses.
    const std::string number = Padded(static_cast<int>(i) + 1, 3);
    seller.run({&number, &salesmen[i]});
  }
  Insert staff(db, "insert into Service (worknumber,name,tele,worklevel,office,worknote) values (?,?,'','',?,'')");
  const std::string office = "质管部";
  // Three staff rows, one for each entry of kInspectors.
  for (int i = 0; i < 3; ++i) {
    const std::string number = Padded(i + 1, 3), name = kInspectors[i];
    staff.run({&number, &name, &office});
  }
  Insert stock(db, "insert into StockName (stockname,xnote) values (?,?)");
  for (const char* w : {kWarehouse, "退货仓"}) {
    const std::string name = w, note = "";
    stock.run({&name, &note});
  }
  // Type numbers run "01", "02", ... in kTypes order.
  Insert type(db, "insert into FrugType (typenumber,pyjm,typename,worknote) values (?,'',?,'')");
  int n = 0;
  for (const char* t : kTypes) {
    const std::string number = Padded(++n, 2), name = t;
    type.run({&number, &name});
  }
}

// The UPDATE needs the rows WriteMasterData inserted. It writes lastCostCents, which the receipts
// move during generation, so it belongs after the days are written. A goods number with no row
// changes nothing and raises no error.
void WriteLastPrices(sqlite3* db, const std::vector<Goods>& goods) {
  Insert price(db, "update Frug set newinprice=? where frugnumber=?");
  for (const Goods& g : goods) {
    const std::string in = Money(g.lastCostCents);
    price.run({&in, &g.number});
  }
}

}  // namespace bench
