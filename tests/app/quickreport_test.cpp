// The main window's quick-report tree and panel.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/quickreport.h"
#include "data/value.h"
#include "start_fixture.h"
#include "support/ledger_rows.h"

namespace apptest {
namespace {

// Ledger lines default to this period and it is also set as ctx.CurPeriod, so the period-based
// reports ignore lines carrying any other period.
constexpr const char* kPeriod = "2009年08月";

// One ledger line: the document number's prefix says its kind.
struct Line {
  const char* listnumber;
  const char* frugnumber;
  const char* batch;
  const char* quantity;
  const char* operdate;
  // The July line in addLedger overrides this default, which keeps it out of period sums while
  // date-range ledgers can still find it.
  const char* period = kPeriod;
};

class QuickReportTest : public StartTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(start());
    ctx.CurPeriod = kPeriod;
    // The quick-report tree is hidden after start(), so the test shows it before clicking nodes.
    main().tvwSelect.setVisible(true);  // as saving the drug edition's settings does
  }

  void addGoods(const char* number, const char* name, const char* bigclass, const char* insurance,
                const char* prescription) {
    // Every goods row gets the same fixed details. Only the number, name and the three class
    // fields vary, and the class reports filter on those fields.
    db().exec("insert into frug(frugnumber, pyjm, frugname, frugtype, jx, factory, specification, frugunit, "
              "confirmnumber, bigclass, medicalinsurance, prescription) "
              "values(?, 'PY', ?, '西药', '片剂', '某制药厂', '0.25g*24', '盒', '国药准字H1', ?, ?, ?)",
              {number, name, bigclass, insurance, prescription});
  }

  // Ledger rows copy the goods' class fields, as the documents do.
  void addLines(const std::vector<Line>& lines) {
    for (const auto& l : lines) {
      // The class fields are copied from the goods row because the ledger reports filter instore
      // by its own copies. A line whose goods number is not in frug is skipped.
      const auto g = db().first(
          "select frugnumber, frugname, specification, factory, frugunit, bigclass, medicalinsurance, prescription "
          "from frug where frugnumber = ?",
          {l.frugnumber});
      if (!g) continue;
      testsupport::LedgerRow(l.listnumber, l.period)
          .goods(g->at(0), g->at(1))
          .item(g->at(2), g->at(3), g->at(4))
          .batch(l.batch)
          .indate("2011-12-31")
          .set("Quantity", l.quantity)
          .set("OperDate", l.operdate)
          .set("StoreUpMan", "张三")
          .set("ProviderName", "华东医药")
          .set("BigClass", g->at(5))
          .set("MedicalInsurance", g->at(6))
          .set("Prescription", g->at(7))
          .write(db());
    }
  }

  // Goods 0001 (domestic, insured, prescription) in batches B1 and B2; goods
  // 0002 (imported, not insured, over the counter) in batch C1.
  void addLedger() {
    // By prefix, Q is the opening stock, R a receipt, X a sale (entered negative), YS a loss, DB a
    // transfer and ZP a gift. B1's period lines add up to 20 + 10 + 5 − 4 + 1 − 2 − 6 − 1 − 3 =
    // 20, and B2's to 5 − 5 = 0.
    addGoods("0001", "阿莫西林胶囊", "国产商品", "是", "处方药");
    addGoods("0002", "维生素C片", "进口商品", "不是", "非处方药");
    addLines({
        {"Q200908010001", "0001", "B1", "20", "2009-08-01"},
        {"R200908030001", "0001", "B1", "10", "2009-08-03"},
        {"R200908040001", "0002", "C1", "8", "2009-08-04"},
        {"R200908050001", "0001", "B1", "5", "2009-08-05"},
        {"X200908060001", "0001", "B1", "-4", "2009-08-06"},
        {"X200908070001", "0001", "B1", "1", "2009-08-07"},
        {"YS200908080001", "0001", "B1", "-2", "2009-08-08"},
        {"DB200908090001", "0001", "B1", "-6", "2009-08-09"},
        {"ZP200908090002", "0001", "B1", "-1", "2009-08-09"},
        {"R200908100001", "0001", "B1", "-3", "2009-08-10"},
        {"R200908120001", "0001", "B2", "5", "2009-08-12"},
        {"X200908130001", "0001", "B2", "-5", "2009-08-13"},
        {"R200907200001", "0001", "B1", "100", "2009-07-20", "2009年07月"},
    });
  }

  // Clicks the report node under a class.
  void choose(const std::string& goodsClass, const std::string& report) {
    auto& tree = main().tvwSelect;
    // Nodes are numbered from 1. A report name repeats under every class, so the parent's text is
    // what singles out the node; if nothing matches, the test fails.
    for (int i = 1; i <= tree.count(); ++i) {
      auto& n = tree.node(i);
      if (n.text() == report && n.parent() && tree.node(n.parent()).text() == goodsClass) {
        drv.clickNode(tree, i);
        return;
      }
    }
    FAIL() << "no node " << goodsClass << "/" << report;
  }

  // The pickers' dates left from an earlier ledger.
  void setDates(const char* start, const char* end) {
    // The values are set directly rather than with drv.pickDate, so no date-change event runs; the
    // next choose reads them.
    main().dtpStart.setValue(start);
    main().dtpEnd.setValue(end);
  }

  // Row 0 of the grid is the heading row, which gridRow can return and column skips.
  std::vector<std::string> gridRow(int r) {
    auto& g = main().mshResult;
    std::vector<std::string> cells;
    for (int c = 0; c < g.cols(); ++c) cells.push_back(g.textMatrix(r, c));
    return cells;
  }
  std::vector<std::string> column(int c) {
    auto& g = main().mshResult;
    std::vector<std::string> cells;
    for (int r = 1; r < g.rows(); ++r) cells.push_back(g.textMatrix(r, c));
    return cells;
  }
  using Texts = std::vector<std::string>;
};

// The count works out as one root plus six classes, each with five reports: 1 + 6 × (1 + 5) = 37.
// The report panel stays hidden until a report node is clicked.
TEST_F(QuickReportTest, TreeHoldsSixClassesWithFiveFoldedReportsUnderTheOpenRoot) {
  auto& tree = main().tvwSelect;
  ASSERT_EQ(tree.count(), 37);
  ASSERT_EQ(tree.roots().size(), 1u);
  auto& root = tree.node(tree.roots()[0]);
  EXPECT_EQ(root.text(), "商品分类管理");
  EXPECT_EQ(root.image(), "menu:5");
  EXPECT_TRUE(root.expanded());
  const Texts classes = {"进口商品", "国产商品", "医保商品", "非医保商品", "处方药", "非处方药"};
  const Texts reports = {"基础资料", "进货台帐", "销货台帐", "库存", "进销存报表"};
  const Texts pictures = {"menu:18", "menu:28", "menu:29", "menu:4", "menu:31"};
  ASSERT_EQ(root.children().size(), classes.size());
  for (size_t k = 0; k < classes.size(); ++k) {
    auto& cls = tree.node(root.children()[k]);
    EXPECT_EQ(cls.text(), classes[k]);
    EXPECT_EQ(cls.image(), "menu:37");
    EXPECT_FALSE(cls.expanded());
    ASSERT_EQ(cls.children().size(), reports.size());
    for (size_t j = 0; j < reports.size(); ++j) {
      EXPECT_EQ(tree.node(cls.children()[j]).text(), reports[j]);
      EXPECT_EQ(tree.node(cls.children()[j]).image(), pictures[j]);
    }
  }
  EXPECT_FALSE(main().Frame1.visible());
}

// Clicking the root or a class must leave QuickKind at 0, the title empty and the grid headings
// blank.
TEST_F(QuickReportTest, ClickingTheRootOrAClassChangesNothing) {
  addLedger();
  auto& tree = main().tvwSelect;
  drv.clickNode(tree, tree.roots()[0]);
  drv.clickNode(tree, tree.node(tree.roots()[0]).children()[1]);
  EXPECT_EQ(main().labTitle.caption(), "");
  EXPECT_FALSE(main().Frame1.visible());
  EXPECT_EQ(main().QuickKind, 0);
  EXPECT_EQ(main().mshResult.textMatrix(0, 1), "");
}

// Goods are inserted out of number order. The list follows insertion, with 0003 before 0001, not
// the goods number.
TEST_F(QuickReportTest, GoodsListShowsTheClassInIdOrder) {
  addGoods("0003", "复方甘草片", "国产商品", "不是", "非处方药");
  addGoods("0002", "维生素C片", "进口商品", "不是", "非处方药");
  addGoods("0001", "阿莫西林胶囊", "国产商品", "是", "处方药");
  choose("国产商品", "基础资料");
  auto& m = main();
  EXPECT_EQ(m.labTitle.caption(), "[国产商品]基础资料");
  EXPECT_TRUE(m.Frame1.visible());
  EXPECT_FALSE(m.dtpStart.visible());
  EXPECT_FALSE(m.Command3.visible());
  EXPECT_EQ(gridRow(0), (Texts{"序号", "商品编号", "拼音简码", "商品名称", "商品类别", "剂型", "生产厂家", "规格含量",
                               "单位", "批准文号"}));
  EXPECT_EQ(gridRow(1), (Texts{"1", "0003", "PY", "复方甘草片", "西药", "片剂", "某制药厂", "0.25g*24", "盒",
                               "国药准字H1"}));
  EXPECT_EQ(column(1), (Texts{"0003", "0001"}));
  // The heading cells are coloured, and the current cell is placed on the first data cell at
  // (1,0).
  EXPECT_EQ(m.mshResult.cellBackColorAt(0, 9), ui::rgb(0, 0xC0, 0));
  EXPECT_EQ(m.mshResult.cellForeColorAt(0, 0), ui::vbWindowBackground);
  EXPECT_EQ(m.mshResult.row(), 1);
  EXPECT_EQ(m.mshResult.col(), 0);

  // The non-insured class holds 0003 and 0002, because the list filters on MedicalInsurance rather
  // than bigclass.
  choose("非医保商品", "基础资料");
  EXPECT_EQ(column(1), (Texts{"0003", "0002"}));
}

TEST_F(QuickReportTest, PurchaseLedgerListsTheClassReceiptsBetweenTheDatesNewestFirst) {
  addLedger();
  auto& m = main();
  // Both ends of the range are inclusive. Domestic receipts fall on 08-03 (10), 08-05 (5) and
  // 08-10 (−3), while 08-12 lies outside the range.
  setDates("2009-08-03", "2009-08-10");
  choose("国产商品", "进货台帐");
  EXPECT_EQ(m.labTitle.caption(), "[国产商品]进货台帐");
  EXPECT_TRUE(m.dtpStart.visible() && m.dtpEnd.visible() && m.Label1.visible() && m.Command3.visible());
  EXPECT_EQ(gridRow(0), (Texts{"序号", "日期", "供应商名称", "采购员", "商品编号", "商品名称", "规格含量", "生产厂家",
                               "单位", "生产批号", "有效期至", "入库数量"}));
  EXPECT_EQ(gridRow(1), (Texts{"1", "2009-08-10", "华东医药", "张三", "0001", "阿莫西林胶囊", "0.25g*24", "某制药厂",
                               "盒", "B1", "2011-12-31", "-3"}));
  EXPECT_EQ(column(11), (Texts{"-3", "5", "10"}));
  // The column width is a share of the grid width, rounded: for example, 0.155 × 1000 + 0.5 gives
  // 155.
  EXPECT_EQ(m.mshResult.colWidth(2), static_cast<int>(0.155 * m.mshResult.width() + 0.5));
}

TEST_F(QuickReportTest, SalesLedgerShowsSalesAsPositiveQuantities) {
  addLedger();
  auto& m = main();
  setDates("2009-08-01", "2009-08-31");
  // The prescription sales are the X lines −4, 1 and −5. They are listed newest first with the
  // sign flipped, giving 5, −1 and 4.
  choose("处方药", "销货台帐");
  EXPECT_EQ(m.mshResult.textMatrix(0, 11), "销售数量");
  EXPECT_EQ(column(1), (Texts{"2009-08-13", "2009-08-07", "2009-08-06"}));
  EXPECT_EQ(column(11), (Texts{"5", "-1", "4"}));
}

TEST_F(QuickReportTest, QueryButtonRerunsTheLedgerForNewDates) {
  addLedger();
  auto& m = main();
  // No August rows fall in September, so the grid keeps one blank data row under the ledger's
  // generic 数量 heading.
  setDates("2009-09-01", "2009-09-30");
  choose("医保商品", "进货台帐");
  // No rows: the ledger's own headings and no data.
  EXPECT_EQ(gridRow(0), (Texts{"序号", "日期", "供应商名称", "采购员", "商品编号", "商品名称", "规格含量", "生产厂家",
                               "单位", "生产批号", "有效期至", "数量"}));
  EXPECT_EQ(column(1), (Texts{""}));

  drv.pickDate(m.dtpStart, "2009-07-01");
  drv.pickDate(m.dtpEnd, "2009-08-05");
  drv.click(m.Command3);
  EXPECT_EQ(m.labTitle.caption(), "[医保商品]进货台帐");
  // Newest row first, whatever its date.
  EXPECT_EQ(column(1), (Texts{"2009-07-20", "2009-08-05", "2009-08-03"}));
  // Once rows exist, the quantity heading returns to the purchase wording.
  EXPECT_EQ(m.mshResult.textMatrix(0, 11), "入库数量");
}

TEST_F(QuickReportTest, StockLeavesOutBatchesWithNothingLeft) {
  addLedger();
  // B2 closes at 0 and is dropped, so only B1 is left with 20. Stock has no date range, so
  // Command3 is hidden.
  choose("国产商品", "库存");
  auto& m = main();
  EXPECT_FALSE(m.Command3.visible());
  EXPECT_EQ(gridRow(0), (Texts{"序号", "商品编号", "商品名称", "生产批号", "规格含量", "生产厂家", "单位", "有效期至",
                               "库存"}));
  ASSERT_EQ(m.mshResult.rows(), 2);
  EXPECT_EQ(gridRow(1), (Texts{"1", "0001", "阿莫西林胶囊", "B1", "0.25g*24", "某制药厂", "盒", "2011-12-31", "20"}));
}

TEST_F(QuickReportTest, InOutReportSumsEachBatchsMovementsOfThePeriod) {
  addLedger();
  choose("医保商品", "进销存报表");
  auto& m = main();
  EXPECT_EQ(gridRow(0), (Texts{"序号", "商品编号", "商品名称", "生产批号", "规格含量", "生产厂家", "单位", "期初库存",
                               "本期入库", "本期出库", "本期溢损", "期末结存"}));
  // Opening 20; receipts 10 + 5 - 3; sales 4 - 1; loss 2; the transfer and
  // the gift count only in the closing stock.
  EXPECT_EQ(gridRow(1), (Texts{"1", "0001", "阿莫西林胶囊", "B1", "0.25g*24", "某制药厂", "盒", "20", "12", "3", "-2",
                               "20"}));
  // B2 has no opening line, so its opening figure reads 0.00. Its 5 received and 5 sold close at
  // 0, and the current cell is placed at (1,1).
  EXPECT_EQ(gridRow(2), (Texts{"2", "0001", "阿莫西林胶囊", "B2", "0.25g*24", "某制药厂", "盒", "0.00", "5", "5",
                               "0.00", "0"}));
  EXPECT_EQ(m.mshResult.row(), 1);
  EXPECT_EQ(m.mshResult.col(), 1);

  choose("进口商品", "进销存报表");
  // The imported class shows only C1, with 8 received.
  EXPECT_EQ(gridRow(1), (Texts{"1", "0002", "维生素C片", "C1", "0.25g*24", "某制药厂", "盒", "0.00", "8", "0.00",
                               "0.00", "8"}));
}

// A batch's four sums come from one read of the period; each must equal its own sum taken
// alone, whose first goods-name group the report shows, also when one goods
// number carries two names with different kinds of rows.
TEST_F(QuickReportTest, PeriodMovementsEqualEachKindsOwnSumOverTwoNames) {
  struct Row {
    const char *listnumber, *name, *quantity;
  };
  const std::vector<Row> rows = {
      {"X200908010001", "阿莫西林", "-0.1"},   {"X200908010002", "阿莫西林", "-0.2"},
      {"YS200908010001", "阿莫西林", "0.7"},   {"Q200908010001", "阿莫西林胶囊", "0.1"},
      {"R200908020001", "阿莫西林胶囊", "0.2"}, {"R200908020002", "阿莫西林胶囊", "0.3"},
      {"X200908030001", "阿莫西林胶囊", "-9"},  {"YS200908040001", "阿莫西林胶囊", "-1"},
      {"R200908050001", "阿莫西林", "0.7"},    {"DB200908060001", "阿莫西林", "-3"},
  };
  // These rows carry no class fields, so only PeriodMovements and the raw sums below can see them.
  // The DB row enters none of the four kinds.
  for (const auto& r : rows)
    testsupport::LedgerRow(r.listnumber, kPeriod)
        .goods("0001", r.name)
        .batch("B1")
        .set("Quantity", r.quantity)
        .write(db());
  // These four sums are, in order, openings, receipts, sales (negated so they read positive) and
  // losses.
  static const char* const kOwnSums[4] = {
      "select sum(val(quantity)) from instore where substr(listnumber,1,1)='Q' and frugnumber=?",
      "select sum(val(quantity)) from instore where substr(listnumber,1,1)='R' and frugnumber=?",
      "select -sum(val(quantity)) from instore where substr(listnumber,1,1)='X' and frugnumber=?",
      "select sum(val(quantity)) from instore where substr(listnumber,1,2)='YS' and frugnumber=?",
  };
  for (const char* batch : {"B1", "B9"}) {
    SCOPED_TRACE(batch);
    // B9 has no rows at all, so each of its four figures must fall back to "0.00", as the own-sum
    // path does.
    const auto sums = app::PeriodMovements(db(), kPeriod).of("0001", batch);
    for (int i = 0; i < 4; ++i) {
      const auto own = db().first(std::string(kOwnSums[i]) +
                                      " and batchnumber=? and TreasurerPeriod=? group by frugnumber,frugname,batchnumber "
                                      "order by frugnumber",
                                  {"0001", batch, kPeriod});
      // An own-sum query that finds no group returns no row, and "0.00" stands for that case.
      EXPECT_EQ(sums[i], own ? own->at(0) : "0.00") << i;
    }
  }
  // The first name in order has the sales; the other has the rest.
  EXPECT_EQ(app::PeriodMovements(db(), kPeriod).of("0001", "B1"),
            (std::array<std::string, 4>{"0.1", "0.7", "0.3", "0.7"}));
}

// A batch's figures as one read of its own rows finds them.
std::array<std::string, 4> OneBatchRead(data::DbConn& db, const std::string& goods, const std::string& batch) {
  // Each kind pairs a filter with a sign prefix. Only sales are negated, so X lines of −1 and −2
  // read as 3.
  static const char* const kKinds[4][2] = {
      {"substr(listnumber,1,1)='Q'", ""},
      {"substr(listnumber,1,1)='R'", ""},
      {"substr(listnumber,1,1)='X'", "-"},
      {"substr(listnumber,1,2)='YS'", ""},
  };
  std::string sql = "select ";
  // Each kind adds a count column and a sum column to the select, and pop_back removes the final
  // comma.
  for (const auto& k : kKinds)
    sql += std::string("count(case when ") + k[0] + " then 1 end)," + k[1] + "sum(case when " + k[0] +
           " then val(quantity) end),";
  sql.pop_back();
  sql += " from instore where frugnumber=? and batchnumber=? and TreasurerPeriod=?"
         " group by frugnumber,frugname,batchnumber order by frugnumber";
  std::array<std::string, 4> out{"0.00", "0.00", "0.00", "0.00"};
  std::array<bool, 4> found{};
  // Groups are rows of name within goods and batch. For each kind, the first group with a nonzero
  // count supplies that kind's sum, matching the rule PeriodMovements is checked against above.
  for (const auto& row : db.query(sql, {goods, batch, kPeriod}))
    for (std::size_t i = 0; i < 4; ++i)
      if (!found[i] && value::Val(row.at(2 * i)) > 0) {
        out[i] = row.at(2 * i + 1);
        found[i] = true;
      }
  return out;
}

// Every listed batch shows what a read of that batch's own rows finds: by the
// goods and batch numbers as listed (letter case aside, a NULL batch listed
// blank finds the blank batch's rows), over every class and name, of the
// period only.
TEST_F(QuickReportTest, InOutFiguresEqualAReadOfEachListedBatch) {
  struct Row {
    const char *listnumber, *goods, *name;
    std::optional<const char*> batch;
    const char *quantity, *insured;
    const char* period = kPeriod;
  };
  const std::vector<Row> rows = {
      {"X200908010001", "A01", "阿莫西林", "B1", "-0.1", "是"},
      {"X200908010002", "A01", "阿莫西林", "B1", "-0.2", "是"},
      {"YS200908010001", "A01", "阿莫西林", "B1", "0.7", "是"},
      {"Q200908010001", "A01", "阿莫西林胶囊", "B1", "0.1", "是"},
      {"R200908020001", "a01", "阿莫西林胶囊", "b1", "0.2", "是"},
      {"R200908020002", "A01", "阿莫西林胶囊", "B1", "0.3", "是"},
      {"X200908030001", "A01", "阿莫西林胶囊", "B1", "-9", "是"},
      {"R200908030002", "A01", "阿莫西林片", "B1", "7", "不是"},
      {"r200908030003", "A01", "阿莫西林", "B1", "50", "是"},
      {"Ys200908030004", "A01", "阿莫西林", "B1", "60", "是"},
      {"R200907200001", "A01", "阿莫西林", "B1", "100", "是", "2009年07月"},
      {"R200908040001", "A01", "阿莫西林", std::nullopt, "5", "是"},
      {"Q200908040002", "A01", "阿莫西林", "", "3", "是"},
      {"R200908040003", "A01", "阿莫西林", "", "-2", "不是"},
      {"R200908050001", "A02", "维生素C", " B3", "4", "是"},
      {"X200908050002", "A02", "维生素C", "B3", "-1.005", "不是"},
      {"X200908050003", "A02", "维生素C", "B3", "-2.01", "不是"},
      {"DB200908060001", "A02", "维生素C", "B4", "-6", "是"},
      {"YS200908060002", "A03", "板蓝根", "C1", "-1", "不是"},
      {"R200908070001", "A04", "银翘片", "b5", "2", "是"},
      {"X200908070002", "a04", "银翘片", "B5", "-1", "不是"},
  };
  for (const auto& r : rows) {
    testsupport::LedgerRow row(r.listnumber, r.period);
    row.goods(r.goods, r.name).set("Quantity", r.quantity).set("MedicalInsurance", r.insured);
    if (r.batch) row.batch(*r.batch);
    row.write(db());
  }
  auto& g = main().mshResult;
  const auto figures = [&](int r) {
    return Texts{g.textMatrix(r, 7), g.textMatrix(r, 8), g.textMatrix(r, 9), g.textMatrix(r, 10)};
  };
  for (const char* cls : {"非医保商品", "医保商品"}) {
    SCOPED_TRACE(cls);
    // Both class lists are checked row by row. The final assertions read the grid left by the last
    // class chosen, the insured one.
    choose(cls, "进销存报表");
    ASSERT_GT(g.rows(), 2);
    for (int r = 1; r < g.rows(); ++r) {
      SCOPED_TRACE(g.textMatrix(r, 1) + "/" + g.textMatrix(r, 3));
      // The goods and batch are trimmed before the read, so the " B3" row is read as batch B3.
      // That finds only the two uninsured X lines, −1.005 − 2.01 = −3.015, shown as 3.015, and not
      // the R line of 4 whose batch keeps its space.
      const auto read = OneBatchRead(db(), value::Trim(g.textMatrix(r, 1)), value::Trim(g.textMatrix(r, 3)));
      EXPECT_EQ(figures(r), Texts(read.begin(), read.end()));
    }
  }
  // What the reads find: the first name with each kind, the kinds by their
  // letters' case, the blank batch's rows for the NULL one, the trimmed
  // batch's, none for a transfer.
  EXPECT_EQ(column(3), (Texts{"", "", "B1", "B1", " B3", "B4", "b5"}));
  // The first blank row gets the "" rows' Q 3 and R −2, not the NULL row's 5.
  EXPECT_EQ(figures(1), (Texts{"3", "-2", "0.00", "0.00"}));
  EXPECT_EQ(figures(3), (Texts{"0.1", "7", "0.3", "0.7"}));
  EXPECT_EQ(figures(4), figures(3));
  EXPECT_EQ(figures(5), (Texts{"0.00", "0.00", "3.015", "0.00"}));
  // B4 holds only a transfer, so all four figures stay 0.00. For b5, the case-differing goods and
  // batch still match: R 2 and X −1 become 2 and 1.
  EXPECT_EQ(figures(6), (Texts{"0.00", "0.00", "0.00", "0.00"}));
  EXPECT_EQ(figures(7), (Texts{"0.00", "2", "1", "0.00"}));
}

TEST_F(QuickReportTest, PrintingPassesTheDateRangeOnlyForLedgers) {
  addLedger();
  auto& m = main();
  setDates("2009-08-01", "2009-08-31");
  // Printing a ledger passes its date range to the page's labAccount. Every domestic receipt from
  // 08-03 to 08-12 lies in the August range, so Field1 lists them newest first under the heading.
  choose("国产商品", "进货台帐");
  drv.click(m.Command2);
  ASSERT_EQ(out.previewed.size(), 1u);
  EXPECT_EQ(ctx.GridPrintSource, 37);
  EXPECT_EQ(ctx.PrintTitle, "[国产商品]进货台帐");
  const reports::Page& page = out.previewed.back().pages.at(0);
  EXPECT_EQ(page.find("labAccount")->text, "统计时间：2009-08-01-->2009-08-31");
  std::vector<std::string> dates;
  for (const auto* item : page.findAll("Field1")) dates.push_back(item->text);
  EXPECT_EQ(dates, (Texts{"日期", "2009-08-12", "2009-08-10", "2009-08-05", "2009-08-03"}));

  // Stock has no date range, so GridPrintTime is empty and the page has no labAccount item.
  choose("国产商品", "库存");
  drv.click(m.Command2);
  ASSERT_EQ(out.previewed.size(), 2u);
  EXPECT_EQ(ctx.GridPrintTime, "");
  EXPECT_EQ(out.previewed.back().pages.at(0).find("labAccount"), nullptr);
  EXPECT_EQ(out.previewed.back().pages.at(0).find("Field3")->text, "生产批号");
}

TEST_F(QuickReportTest, ExitHidesThePanelAndKeepsTheGrid) {
  addLedger();
  choose("国产商品", "库存");
  auto& m = main();
  // Command1 hides the panel and the title, but the grid keeps its rows and the tree keeps all 37
  // nodes. Choosing a report again shows the panel.
  drv.click(m.Command1);
  EXPECT_FALSE(m.Frame1.visible());
  EXPECT_FALSE(m.labTitle.visible());
  EXPECT_EQ(m.mshResult.textMatrix(1, 3), "B1");
  EXPECT_EQ(m.tvwSelect.count(), 37);
  choose("国产商品", "基础资料");
  EXPECT_TRUE(m.Frame1.visible());
}

}  // namespace
}  // namespace apptest
