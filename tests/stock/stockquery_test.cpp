// The stock query: the scratch table per batch, the per-goods rows and
// totals, Check1, the search rule, the double-click hand-off and printing.
#include <gtest/gtest.h>

#include "data/value.h"
#include "ledger/batchstock.h"
#include "stock/frmFrugStockQuery.h"
#include "stock/storetmp.h"
#include "stock_fixture.h"

namespace {

using stocktest::Strings;

class StockQueryTest : public stocktest::StockTest {
 protected:
  stock::frmFrugStockQuery& win() { return open<stock::frmFrugStockQuery>("frmFrugStockQuery"); }
  // Sorted by number and batch, so the check does not depend on build order.
  std::vector<Strings> storeTmp() {
    std::vector<Strings> out;
    for (const auto& r : db().query("select frugnumber,batchnumber,quantity,price,totalprice from StoreTmp "
                                    "order by frugnumber,batchnumber"))
      out.push_back({r.at(0), r.at(1), r.at(2), r.at(3), r.at(4)});
    return out;
  }
};

// The stale row is removed, and only current-period lines count. B1's stock is 10 + 10 − 5 + 1 − 2
// + 1 − 1 − 1 = 13. Its cost comes from the opening and the purchase, (20 + 30) / (10 + 10) =
// 2.50, so 13 × 2.50 = 32.5. A batch without purchases costs .00 and has value 0.
TEST_F(StockQueryTest, BuildsTheScratchTablePerBatchOfTheCurrentPeriod) {
  ledger();
  db().exec("insert into StoreTmp (frugnumber) values ('old')");
  win();
  EXPECT_EQ(storeTmp(), (std::vector<Strings>{
                            {"001", "B1", "13", "2.50", "32.5"},
                            {"001", "B2", "6", "2.00", "12"},
                            {"002", "C1", "0", ".50", "0"},
                            {"002", "C2", "10", ".50", "5"},
                            {"003", "D1", "3", ".00", "0"},
                            {"004", "E1", "5", "1.00", "5"},
                            {"004", "E2", "-5", ".00", "0"},
                            {"005", "F1", "-2", ".00", "0"},
                        }));
}

// The scratch table as it was built before: staged by insert...select, then
// every row costed by its own update.
void BuildStockPerBatchStaged(data::DbConn& db, const std::string& period) {
  db.exec("delete from StoreTmp");
  db.exec(
      "insert into StoreTmp (frugnumber,frugname,batchnumber,frugtype,specification,factory,frugunit,"
      "quantity,price,totalprice,pyjm,reserve1) "
      "select frugnumber,frugname,batchnumber,max(frugtype),max(specification),max(factory),max(frugunit),"
      "sum(val(quantity)),' ',' ',max(pyjm),max(barcode) from instore where TreasurerPeriod=? "
      "group by frugnumber,frugname,batchnumber order by frugnumber",
      {period});
  const ledger::PeriodPurchaseSums costs(db, period);
  for (const auto& row : db.query("select id,frugnumber,batchnumber,quantity from StoreTmp order by id")) {
    // A null batch number is passed as null, so such lines are costed together. The price is
    // rounded to two places before it is used.
    const std::string price = value::Format(
        ledger::AverageCost(costs.of(row["frugnumber"], ledger::NullableText(row, "batchnumber"))), "#.00");
    // The amount uses the rounded price. For example, .33 × 2 gives 0.66, not a third of 2.
    const std::string amount = value::NumText(value::Val(price) * value::Val(row["quantity"]));
    db.exec("update StoreTmp set price=?,totalprice=? where id=?", {price, amount, std::stoll(row["id"])});
  }
}

TEST_F(StockQueryTest, ScratchTableIsTheOneTheStagedBuildMade) {
  ledger();
  auto goods = [&](const char* list, const char* number, const char* name, const char* batch, const char* quantity,
                   const char* amount) {
    testsupport::LedgerRow row(list, stocktest::kCur);
    row.goods(number, name).set("PyJm", "x").moves(quantity, amount);
    if (batch) row.batch(batch);
    row.write(db());
  };
  // 006: 1.00 / 3 = .333 rounds to .33, stock 3 − 1 = 2, value 0.66. 007: G1 and g1 are costed
  // together, 2.25 / 2 = 1.125 → 1.13. 008: 1.035 / 3 = .345 → .35. 009's quantities sum to
  // exactly 0.3.
  goods("RK0010", "006", "无批号", nullptr, "3", "1.00");  // no batch number: .33
  goods("XS0010", "006", "无批号", nullptr, "-1", "-2");
  goods("RK0011", "007", "甲名", "G1", "1", "1.00");  // two names share the batch's cost: 2.25 / 2
  goods("RK0012", "007", "乙名", "g1", "1", "1.25");
  goods("XS0011", "007", "乙名", "g1", "-3", "-6");  // and one of them is short
  goods("RK0013", "008", "半分", "H1", "3", "1.035");  // .345 rounds up
  goods("RK0014", "009", "零头", "K1", "0.1", "0.1");
  goods("RK0015", "009", "零头", "K1", "0.2", "0.2");
  goods("RK0016", "00a", "丙名", "P1", "1", "2");  // one goods number in two letter cases,
  goods("RK0017", "00A", "丁名", "P1", "1", "1");  // its names written against their order
  // With the 8 ledger batches and the 7 rows above, this gives the 85 rows asserted below.
  for (int i = 0; i < 70; ++i)  // more rows than one insert writes
    goods("RK0100", ("1" + std::to_string(100 + i)).c_str(), "多批", "M1", std::to_string(i).c_str(), "7");
  auto scratch = [&] {
    std::vector<Strings> out;
    for (const auto& r : db().query("select * from StoreTmp order by id")) {
      Strings cells;
      for (std::size_t i = 0; i < r.size(); ++i) cells.push_back(r.isNull(i) ? "<null>" : r.at(i));
      out.push_back(cells);
    }
    return out;
  };
  BuildStockPerBatchStaged(db(), stocktest::kCur);
  const std::vector<Strings> staged = scratch();
  db().exec("delete from StoreTmp");
  // Resets the autoincrement so the second build's ids start at 1 again, letting whole rows, ids
  // included, be compared.
  db().exec("delete from sqlite_sequence where name='StoreTmp'");
  stock::BuildStockPerBatch(db(), stocktest::kCur);
  ASSERT_EQ(staged.size(), 85u);
  EXPECT_EQ(scratch(), staged);
  // The cases the fixture is for: number, name, batch, stock, price, value.
  std::vector<Strings> picked;
  for (const auto& r : db().query("select frugnumber,frugname,batchnumber,quantity,price,totalprice from StoreTmp "
                                  "where frugnumber between '006' and '009' order by id"))
    picked.push_back({r.at(0), r.at(1), r.isNull(2) ? "<null>" : r.at(2), r.at(3), r.at(4), r.at(5)});
  EXPECT_EQ(picked, (std::vector<Strings>{
                        {"006", "无批号", "<null>", "2", ".33", "0.66"},
                        {"007", "乙名", "g1", "-2", "1.13", "-2.26"},
                        {"007", "甲名", "G1", "1", "1.13", "1.13"},
                        {"008", "半分", "H1", "3", ".35", "1.05"},
                        {"009", "零头", "K1", "0.3", "1.00", "0.3"},
                    }));
}

// One grid row per goods. 001 adds B1 and B2 to 19 in stock worth 32.5 + 12 = 44.50, with average
// cost 44.50 / 19 = 2.34. The taxed total is the sum of values, 54.50. The untaxed total matches
// 54.50 / 1.17 = 46.58. The stock total is 19 + 10 + 3 + 0 − 2 = 30.
TEST_F(StockQueryTest, ListsEveryGoodsWithStockAverageCostValueAndTotals) {
  ledger();
  auto& f = win();
  EXPECT_EQ(f.caption(), "商品库存查询");
  EXPECT_EQ(headings(f.mshResult), (Strings{"序号", "商品编号", "商品名称", "类别", "规格含量", "生产厂家", "单位",
                                            "库存", "平均进价", "库存金额"}));
  EXPECT_EQ(row(f.mshResult, 1), (Strings{"001", "阿莫西林", "抗生素", "10片", "本地药厂", "盒", "19", "2.34", "44.50"}));
  EXPECT_EQ(column(f.mshResult, 0), (Strings{"1", "2", "3", "4", "5"}));
  // A goods whose batches sum to 0 shows cost 0 but keeps its value; no cost shows ".00".
  EXPECT_EQ(column(f.mshResult, 7), (Strings{"19", "10", "3", "0", "-2"}));
  EXPECT_EQ(column(f.mshResult, 8), (Strings{"2.34", ".50", ".00", "0", ".00"}));
  EXPECT_EQ(column(f.mshResult, 9), (Strings{"44.50", "5.00", ".00", "5.00", ".00"}));
  EXPECT_EQ(f.mshResult.textMatrix(3, 3), "");  // a null category
  EXPECT_EQ(f.Label1.caption(), "含税总金额：54.50");
  EXPECT_EQ(f.Label4.caption(), "不含税总金额：46.58");
  EXPECT_EQ(f.Label5.caption(), "总库存：30");
  EXPECT_EQ(f.mshResult.colWidth(2), 1700);
  EXPECT_EQ(f.mshResult.cellBackColorAt(0, 0), ui::rgb(208, 0, 0));
  EXPECT_EQ(f.mshResult.row(), 1);
  EXPECT_EQ(f.mshResult.col(), 1);
}

// Ticking Check1 alone changes nothing. At the next Command1 query, goods with zero or negative
// stock (004, 005) drop out, and the stock total becomes 19 + 10 + 3 = 32.
TEST_F(StockQueryTest, CheckOneKeepsOnlyGoodsInStockAtTheNextQuery) {
  ledger();
  auto& f = win();
  drv.tick(f.Check1);
  EXPECT_EQ(column(f.mshResult, 1).size(), 5u);  // no handler of its own
  drv.click(f.Command1);
  EXPECT_EQ(column(f.mshResult, 1), (Strings{"001", "002", "003"}));
  EXPECT_EQ(f.Label5.caption(), "总库存：32");
}

// 002 has only a sale, so it shows .00. The untaxed total .50 / 1.17 rounds to .43, and no leading
// zero is shown.
TEST_F(StockQueryTest, TotalsOfSmallValuesKeepNoLeadingZero) {
  line("RK0001", stocktest::kCur, "001", "B1", "1", "0.5");
  line("XS0001", stocktest::kCur, "002", "C1", "-1", "-1");
  auto& f = win();
  EXPECT_EQ(column(f.mshResult, 8), (Strings{".50", ".00"}));
  EXPECT_EQ(f.Label1.caption(), "含税总金额：.50");
  EXPECT_EQ(f.Label4.caption(), "不含税总金额：.43");
}

// With no ledger lines, only the heading row remains. The labels keep their captions with nothing
// after the colon.
TEST_F(StockQueryTest, EmptyLedgerShowsTheHeadingsAloneAndKeepsTheLabels) {
  auto& f = win();
  EXPECT_EQ(f.mshResult.rows(), 1);
  EXPECT_EQ(f.mshResult.textMatrix(0, 0), "序号");
  EXPECT_EQ(f.mshResult.textMatrix(0, 1), "商品编号");
  EXPECT_EQ(f.Label1.caption(), "含税总金额：");
  EXPECT_EQ(f.Label5.caption(), "总库存：");
}

TEST_F(StockQueryTest, SearchFollowsTheKeyRule) {
  ledger();
  auto& f = win();
  struct Case {
    const char* key;
    Strings found;
  } cases[] = {
      {"690", {"001", "002"}},          // barcode first
      {"00", {"001", "002", "003", "004", "005"}},  // then the goods number
      {"amx", {"001"}},                 // pinyin code contains
      {"a'mx", {"001"}},                // apostrophes dropped
      {"板蓝", {"003"}},                // then the name contains
      {"   ", {"001", "002", "003", "004", "005"}},  // blanks list all
  };
  for (const auto& c : cases) {
    search(f.txtFrugScan, c.key);
    EXPECT_EQ(column(f.mshResult, 1), c.found) << c.key;
  }
  search(f.txtFrugScan, "690");
  // Totals cover only the rows shown: 44.50 + 5.00 = 49.50 and 19 + 10 = 29.
  EXPECT_EQ(f.Label1.caption(), "含税总金额：49.50");  // totals of the rows shown
  EXPECT_EQ(f.Label5.caption(), "总库存：29");
}

// No match shows this window's own help text rather than FrugScanHelp. The grid is cut back to its
// headings, and the labels keep the totals of the last query.
TEST_F(StockQueryTest, SearchFindingNothingShowsItsOwnHelpAndKeepsTheLabels) {
  ledger();
  auto& f = win();
  desk.expectMsgBox(
      "未检索到商品信息，请重新检索！\r\n请使用以下任何一种方法进行检索：\r\n1.输入商品编号的前几位，按回车键；\r\n"
      "2.输入拼音码(只要拼音码包含即可),按回车键；\r\n3.输入汉字(只要商品名称包含即可),按回车键；\r\n"
      "4.直接按回车键(显示所有商品)。",
      "商品库存信息检索", ui::vbInformation);
  search(f.txtFrugScan, "zzz");
  EXPECT_EQ(f.mshResult.rows(), 1);
  EXPECT_EQ(f.mshResult.textMatrix(0, 1), "商品编号");
  EXPECT_EQ(f.Label1.caption(), "含税总金额：54.50");
}

// A bare form registered under the stock lookup's name, so the test can see what the query hands
// it when it opens modally.
class LookupStandIn : public ui::Form {
 public:
  explicit LookupStandIn(ui::Session& s) : Form(s, "frmFrugStoreWindow") {}
};

// Double-clicking a cell with text puts that text into ScanKey before the lookup opens; row 1,
// column 7 is 001's stock, 19. After the double-click on the empty category cell, ScanKey is
// expected to be empty.
TEST_F(StockQueryTest, DoubleClickHandsTheCellTextToTheStockLookup) {
  ledger();
  ctx.forms().add<LookupStandIn>("frmFrugStoreWindow");
  auto& f = win();
  std::string seen;
  desk.onModal("frmFrugStoreWindow", [&](ui::Form& lookup) {
    seen = ctx.forms().instance<stock::frmFrugStockQuery>("frmFrugStockQuery").ScanKey;
    lookup.unload();
  });
  drv.dblClickCell(f.mshResult, 1, 7);
  EXPECT_EQ(seen, "19");
  drv.dblClickCell(f.mshResult, 3, 3);  // an empty cell opens nothing
  EXPECT_EQ(f.ScanKey, "");
}

// The print uses source code 40, the window title and an empty print time. The preview's Field1
// items carry the goods-number column with its heading. Exit unloads the window.
TEST_F(StockQueryTest, PrintsTheGridUnderCodeFortyAndExitUnloads) {
  ledger();
  auto& f = win();
  drv.clickButton(f.Toolbar1, "Print");
  EXPECT_EQ(ctx.GridPrintSource, 40);
  EXPECT_EQ(ctx.PrintTitle, "商品库存查询");
  EXPECT_EQ(ctx.GridPrintTime, "");
  ASSERT_EQ(out.previewed.size(), 1u);
  Strings numbers;
  for (const auto* item : out.previewed[0].pages.at(0).findAll("Field1")) numbers.push_back(item->text);
  EXPECT_EQ(numbers, (Strings{"商品编号", "001", "002", "003", "004", "005"}));
  drv.clickButton(f.Toolbar1, "Exit");
  EXPECT_FALSE(f.loaded());
}

}  // namespace
