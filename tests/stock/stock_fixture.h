// A logged-in program with the stock windows registered, a small ledger of
// two periods and helpers to read the grids.
#pragma once

#include <string>
#include <vector>

#include "stock/register.h"
#include "support/app_fixture.h"
#include "support/ledger_rows.h"
#include "ui/ui.h"

namespace stocktest {

inline constexpr const char* kCur = "2009年12月";
inline constexpr const char* kPrev = "2009年11月";

class StockTest : public testsupport::AppTest {
 protected:
  StockTest() {
    stock::RegisterWindows(ctx.forms());
    ctx.FrugScanHelp = "未检索到商品信息，请重新检索！";
    ctx.FrugSearchHint = "商品检索说明";
  }

  // One ledger line: document number (its prefix is the kind), period, goods,
  // batch, stored quantity and amount. The goods' attributes follow the number.
  void line(const std::string& list, const std::string& period, const std::string& number, const std::string& batch,
            const std::string& quantity, const std::string& amount) {
    struct Goods {
      const char *number, *name, *pyjm, *barcode, *type;
    };
    static const Goods goods[] = {
        {"001", "阿莫西林", "amxl", "6901", "抗生素"}, {"002", "维生素C", "wssc", "6902", "维生素"},
        {"003", "板蓝根", "blg", "7001", nullptr},     {"004", "感冒灵", "gml", "7002", "中成药"},
        {"005", "甘草片", "gcp", "7003", "中成药"},
    };
    const Goods* g = &goods[0];
    for (const auto& x : goods)
      if (number == x.number) g = &x;
    testsupport::LedgerRow row(list, period);
    row.goods(number, g->name).set("PyJm", g->pyjm).set("BarCode", g->barcode);
    if (g->type) row.set("FrugType", g->type);
    row.item("10片", "本地药厂", "盒").batch(batch).indate("2011-06-30").moves(quantity, amount).set("StockName", "主仓");
    row.write(db());
  }

  // The ledger of the tests (current period unless said):
  //   001 B1: opening 10 for 20.00, bought 10 for 30.00, sold 5, 1 returned by a
  //           customer, loss 2, overflow 1, gift 1, transfer 1 -> 13 at 2.50
  //   001 B2: bought 10 for 20.00, 4 returned to the supplier -> 6 at 2.00
  //   002 C1: bought 4 for 2.00 and sold out; C2: bought 10 for 5.00 (.50)
  //   003 D1: only a sales return of 3 (no cost)
  //   004 E1: bought 5 for 5.00; E2: sold 5 (stock -5)
  //   005 F1: sold 2 (stock -2)
  //   previous period: 001 B1 bought 100.
  void ledger() {
    line("QC0001", kCur, "001", "B1", "10", "20");
    line("RK0001", kCur, "001", "B1", "10", "30.00");
    line("XS0001", kCur, "001", "B1", "-5", "-25");
    line("XT0001", kCur, "001", "B1", "1", "5");
    line("YS0001", kCur, "001", "B1", "-2", "-5");
    line("YS0002", kCur, "001", "B1", "1", "2.5");
    line("ZP0001", kCur, "001", "B1", "-1", "0");
    line("DB0001", kCur, "001", "B1", "-1", "-2.5");
    line("RK0002", kCur, "001", "B2", "10", "20");
    line("RT0001", kCur, "001", "B2", "-4", "-8");
    line("RK0003", kCur, "002", "C1", "4", "2");
    line("XS0002", kCur, "002", "C1", "-4", "-4");
    line("RK0004", kCur, "002", "C2", "10", "5");
    line("XT0002", kCur, "003", "D1", "3", "6");
    line("RK0005", kCur, "004", "E1", "5", "5");
    line("XS0003", kCur, "004", "E2", "-5", "-10");
    line("XS0004", kCur, "005", "F1", "-2", "-4");
    line("RK0099", kPrev, "001", "B1", "100", "100");
  }

  void goods(const std::string& number, const std::string& name, const data::Param& low, const data::Param& high,
             const std::string& inPrice = "", const std::string& trade = "", const std::string& retail = "",
             const std::string& barcode = "", const std::string& pyjm = "") {
    db().exec(
        "insert into Frug (frugnumber, frugname, pyjm, barcode, lowlimit, highlimit, newinprice, tradeprice, "
        "retailprice) values (?,?,?,?,?,?,?,?,?)",
        {number, name, pyjm, barcode, low, high, inPrice, trade, retail});
  }

  // Loads and shows the window modelessly (its handlers run as in the modal show).
  template <class T>
  T& open(const char* name) {
    auto& f = ctx.forms().get<T>(name);
    f.show();
    return f;
  }

  // The texts of one grid column from row 1 down.
  static std::vector<std::string> column(const ui::FlexGrid& grid, int col) {
    std::vector<std::string> out;
    for (int r = 1; r < grid.rows(); ++r) out.push_back(grid.textMatrix(r, col));
    return out;
  }

  // The texts of one grid row from column 1 on.
  static std::vector<std::string> row(const ui::FlexGrid& grid, int r) {
    std::vector<std::string> out;
    for (int c = 1; c < grid.cols(); ++c) out.push_back(grid.textMatrix(r, c));
    return out;
  }

  // The texts of the heading row from column 0.
  static std::vector<std::string> headings(const ui::FlexGrid& grid) {
    std::vector<std::string> out;
    for (int c = 0; c < grid.cols(); ++c) out.push_back(grid.textMatrix(0, c));
    return out;
  }

  // Replaces the search key and presses Enter.
  void search(ui::TextBox& box, const std::string& key) {
    drv.retype(box, key);
    if (key.empty() && !box.text().empty()) drv.press(box, ui::Key::Back);
    drv.press(box, ui::Key::Enter);
  }
};

using Strings = std::vector<std::string>;

}  // namespace stocktest
