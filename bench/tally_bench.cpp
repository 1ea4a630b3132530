// Waits of the customers' untallied sales and the acceptance and re-check
// registers: the gift tally list, the sales window with a customer whose
// sales were never tallied (typing, saving, reopening a sale), and the
// registers over a year and a month.
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/doclines.h"
#include "bench/ops.h"
#include "data/schema.h"
#include "documents/frmStoreUpList.h"
#include "quality/frmFrugStockUpCheck.h"

namespace bench {

namespace {

namespace L = app::doclines;

const std::string kUntallied(data::schema::kUntalliedSales);
// The documents' rows holding untallied sales, as the tally reads them.
const std::string kUntalliedDocuments = "Untallied > 0";

// The customer with the most untallied sales lines (the sales window finds
// it by its name alone), and its newest sale.
struct LongCustomer {
  std::string number, name, newestSale;
};

const LongCustomer& Longest(Env& e) {
  static const LongCustomer c = [&e] {
    LongCustomer out;
    out.number = e.db().scalar("select providernumber from DocumentTotals where " + kUntalliedDocuments +
                               " group by providernumber order by sum(Untallied) desc limit 1");
    out.name = e.db().scalar("select providername from customer where providernumber=?", {out.number});
    out.newestSale = e.db().scalar(
        "select max(listnumber) from instore where providernumber=? and listnumber>='XS' and listnumber<'XT'",
        {out.number});
    std::fprintf(stderr, "customer %s (%s): %s untallied lines, newest sale %s\n", out.number.c_str(),
                 out.name.c_str(),
                 e.db()
                     .scalar("select count(*) from instore where providernumber=? and " + kUntallied,
                             {out.number})
                     .c_str(),
                 out.newestSale.c_str());
    return out;
  }();
  return c;
}

documents::frmStoreUpList& SalesWindow(Env& e) {
  auto& c = e.ctx();
  c.SellSettleFlags = "111";
  c.SellMakeBillFlags = "11";
  return static_cast<documents::frmStoreUpList&>(e.openMenu("mnuFrugSellList"));
}

void TypeCustomer(Env& e, documents::frmStoreUpList& f, const std::string& key) {
  e.drv().retype(f.txtProvider, key);
  e.drv().press(f.txtProvider, ui::Key::Enter);
}

// The statements of the customer's tally and year and month totals, as one
// look-up each would read them.
std::vector<Statement> CustomerReads(Env& e) {
  const LongCustomer& c = Longest(e);
  auto total = [&c](const std::string& prefix) {
    std::string past = prefix;
    ++past.back();
    return Sql("select total(-val(totalprice)) from instore where providername=? and listnumber>='X' and "
               "listnumber<'Y' and operdate>=? and operdate<?",
               {c.name, prefix, past});
  };
  return {Sql("select -val(paymoney) from DocumentTotals where providernumber=? and " + kUntalliedDocuments +
                  " group by providername,paymoney,listnumber,providerpyjm,providernumber",
              {c.number}),
          Sql("select * from customer where providernumber=?", {c.number}), total(e.lastDay.substr(0, 4)),
          total(e.lastDay.substr(0, 7))};
}

// Twenty batches in stock of the current period, one of each, typed into
// the sales window's lines as the stock look-up would fill them.
struct SaleLine {
  std::string goods, name, spec, factory, unit, confirm, batch, indate, price, stock, card;
};

std::vector<SaleLine> BatchesInStock(Env& e) {
  std::vector<SaleLine> lines;
  for (const auto& r : e.db().query(
           "select frugnumber,frugname,max(specification),max(factory),max(frugunit),max(confirmnumber),batchnumber,"
           "max(indate),max(stockname),max(stockcard) from instore where TreasurerPeriod=? and FrugNumber>=? "
           "group by frugnumber,frugname,batchnumber having sum(val(quantity))>=5 order by frugnumber limit 20",
           {e.lastPeriod, e.sampleGoods})) {
    const std::string price = e.db().scalar("select newinprice from frug where frugnumber=?", {r.at(0)});
    lines.push_back({r.at(0), r.at(1), r.at(2), r.at(3), r.at(4), r.at(5), r.at(6), r.at(7),
                     price.empty() ? "1" : price, r.at(8), r.at(9)});
  }
  return lines;
}

void SaveSale(Env& e, const std::vector<SaleLine>& lines) {
  const LongCustomer& c = Longest(e);
  auto& f = SalesWindow(e);
  f.txtProvider.setText(c.number);
  f.txtProviderName.setText(c.name);
  f.comStockUpMan.setText(e.db().scalar("select name from seller order by id limit 1"));
  f.comPrice.setText("预售价一");
  f.comMakeBill.setText("不开票");
  f.comBalance.setText("全部欠款挂帐");
  f.mshResult.setRows(static_cast<int>(lines.size()) + 1);
  for (int r = 1; r <= static_cast<int>(lines.size()); ++r) {
    const SaleLine& l = lines[r - 1];
    const std::string cells[] = {l.goods, l.name, l.spec, l.factory, l.unit, l.confirm, l.batch, l.indate, "1",
                                 l.price, l.price, l.stock, l.card};
    for (int col = L::kGoods; col <= L::kCard; ++col) f.mshResult.setTextMatrix(r, col, cells[col - L::kGoods]);
  }
  f.SumPayMoney();
  const int printMode = e.ctx().SalesPrintMode;
  e.ctx().SalesPrintMode = -1;  // prints nothing: the printer's wait is not the program's
  e.drv().clickButton(f.Toolbar1, "Save");
  e.ctx().SalesPrintMode = printMode;
  if (f.labListNumber.caption().empty()) {
    std::fprintf(stderr, "the sale was not saved:\n%s\n", e.desk().shownText().c_str());
    std::exit(2);
  }
}

// Opens a register from its menu item (it shows today's lines), picks the
// dates of the last year or month and presses the query button: each time
// a fresh window, as a person opens it.
std::function<void(Env&)> Register(const char* item, bool year) {
  return [item, year](Env& e) {
    auto& f = static_cast<quality::frmFrugStockUpCheck&>(e.openMenu(item));
    const std::string start =
        year ? std::to_string(std::stoi(e.lastDay.substr(0, 4)) - 1) + e.lastDay.substr(4) : e.monthStart;
    e.drv().pickDate(f.dtpStart, start);
    e.drv().pickDate(f.dtpEnd, e.lastDay);
    e.drv().click(f.Command1);
    benchmark::DoNotOptimize(f.mshResult.rows());
  };
}

// A register's lines of the dates with the goods master's dosage form and
// approval number, newest first, read once: the least the grid can be given.
std::function<std::vector<Statement>(Env&)> RegisterRead(const char* prefix, bool year, bool goods) {
  return [prefix, year, goods](Env& e) {
    const std::string start =
        year ? std::to_string(std::stoi(e.lastDay.substr(0, 4)) - 1) + e.lastDay.substr(4) : e.monthStart;
    std::string sql = goods ? "select i.operdate,i.providername,i.frugnumber,i.frugname,i.specification,"
                              "case when f.id is null then i.jx else f.jx end,i.factory,"
                              "case when f.id is null then i.confirmnumber else f.confirmnumber end,i.frugunit,"
                              "i.batchnumber,i.indate,i.quantity from instore i left join frug f on f.id=("
                              "select g.id from frug g where g.frugnumber=ifnull(i.frugnumber,'') order by g.id "
                              "limit 1)"
                            : "select i.operdate,i.listnumber,i.providername,i.storeupman,i.frugnumber,i.frugname,"
                              "i.specification,i.factory,i.frugunit,i.batchnumber,i.indate,i.quantity,"
                              "i.qualitycondition,i.checkresult,i.checkman,i.id from instore i";
    sql += " where i.id in (select id from instore where substr(listnumber,1,2)=? and operdate>=? and "
           "operdate<=?) order by i.id desc limit 100001";
    return std::vector<Statement>{Sql(sql, {prefix, start, e.lastDay})};
  };
}

}  // namespace

std::vector<Op> TallyOps() {
  auto lines = std::make_shared<std::vector<SaleLine>>();
  return {
      {"gift_tally_list_open", nullptr, [](Env& e) { e.openMenu("mnuPresentTable"); }, false, nullptr,
       // Every customer's documents summed, one row per document from the
       // documents' totals, and every customer's terms. (Grouping the
       // documents' sums per customer, name and code in one statement sorts
       // them all: 1.5 s at 5M.)
       [](Env&) {
         return std::vector<Statement>{
             Sql("select g.providername,(select sum(amount) from (select -val(paymoney) as amount from "
                 "DocumentTotals where (providernumber,providername,providerpyjm) is (g.providernumber,"
                 "g.providername,g.providerpyjm) and " + kUntalliedDocuments +
                     " group by providername,paymoney,listnumber,providerpyjm,providernumber)),g.providerpyjm,"
                     "g.providernumber from (select distinct providernumber,providername,providerpyjm from "
                     "DocumentTotals where " + kUntalliedDocuments + ") g order by g.providernumber,"
                     "g.providername,g.providerpyjm",
                 {}),
             Sql("select providernumber,providername,pyjm,reserve2,reserve3,reserve4 from customer", {})};
       }},
      {"sales_customer_long_untallied",
       [](Env& e) {
         Longest(e);
         SalesWindow(e);
       },
       [](Env& e) {
         TypeCustomer(e, e.ctx().forms().instance<documents::frmStoreUpList>("frmStoreUpListOut"), Longest(e).name);
       },
       false, nullptr, CustomerReads},
      {"sales_save_long_untallied",
       [lines](Env& e) {
         Longest(e);
         *lines = BatchesInStock(e);
       },
       [lines](Env& e) { Rolled(e, [&] { SaveSale(e, *lines); }); }, true},
      {"sales_load_for_modify_long_untallied", [](Env& e) { Longest(e); },
       [](Env& e) { LoadForModify(e, 6, Longest(e).newestSale); }},
      {"sales_recheck_register_year", nullptr, Register("mnuSellOutCheckRecord", true), false, nullptr,
       RegisterRead("XS", true, true)},
      {"sales_recheck_register_month", nullptr, Register("mnuSellOutCheckRecord", false), false, nullptr,
       RegisterRead("XS", false, true)},
      {"acceptance_register_month", nullptr, Register("mnuFrugInCheckManager", false), false, nullptr,
       RegisterRead("RK", false, false)},
      {"acceptance_record_month", nullptr, Register("mnuFrugInCheckRecord", false), false, nullptr,
       RegisterRead("RK", false, true)},
  };
}

}  // namespace bench
