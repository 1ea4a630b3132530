// The charge statistics per item (ListMode 29) and per salesman (30): the
// grouped sums of the range, one chosen group, the "#.00" total, printing.
#include <string>
#include <vector>

#include "finance/frmChargeStats.h"
#include "finance_fixture.h"

namespace {

using finance::frmChargeStats;
using Texts = std::vector<std::string>;

// Each test starts with two salesmen, two kept charge items and five charges; four fall on
// 2009-12-15 and one on the day before, and the expected sums leave that one's 1000 out of the
// default range.
class ChargeStatsTest : public fintest::FinanceTest {
 protected:
  ChargeStatsTest() {
    addSeller("02", "李四");
    // The combo lists this name without its blanks, and it comes before the seller added first, so
    // the order of adding does not decide the order in the combo.
    addSeller("01", " 张三 ");
    addItem("2", "水电");
    addItem("1", "房租");
    addCharge("FY01", "2009-12-15", "房租", "张三", 100.5);
    addCharge("FY02", "2009-12-15", "房租", "李四", 0.25);
    addCharge("FY03", "2009-12-15", "水电", "李四", 30);
    // Its item has no chargetype row, yet per item it still forms its own group of -10, and per
    // salesman it lowers the first salesman's 100.5 to 90.5.
    addCharge("FY04", "2009-12-15", "已删项目", "张三", -10);  // item no longer kept
    addCharge("FY05", "2009-12-14", "水电", "张三", 1000);    // another day
  }
  // kind goes into ctx.ListMode before the window loads, and that is how 29 and 30 pick the
  // grouping.
  frmChargeStats& stats(int kind) { return open<frmChargeStats>("frmChargeStats", kind); }
  static Texts entries(const ui::ComboBox& c) {
    Texts out;
    for (int i = 0; i < c.listCount(); ++i) out.push_back(c.list(i));
    return out;
  }
};

TEST_F(ChargeStatsTest, EachKindSumsTodaysChargesPerGroupWithTheGrandTotal) {
  struct Case {
    int kind;
    const char* caption;
    Texts choices;
    Texts headings;
    std::vector<Texts> rows;
  };
  // Per item: 100.5 + 0.25 = 100.75 and 30 alone; per salesman: 100.5 - 10 = 90.5 and 0.25 + 30 =
  // 30.25; both kinds add up to 120.75.
  const Case cases[] = {
      {29, "费用分类汇总统计表", {"全部", "房租", "水电"}, {"序号", "费用项目", "支付金额"},
       {{"1", "已删项目", "-10"}, {"2", "房租", "100.75"}, {"3", "水电", "30"}, {"", "合计：", "120.75"}}},
      {30, "业务员费用汇总统计表", {"全部", "张三", "李四"}, {"序号", "业务员", "支付金额"},
       {{"1", "张三", "90.5"}, {"2", "李四", "30.25"}, {"", "合计：", "120.75"}}},
  };
  // Groups come in the order of their names as stored.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    auto& f = stats(c.kind);
    EXPECT_EQ(f.caption(), c.caption);
    EXPECT_EQ(entries(f.comChargeType), c.choices);
    EXPECT_EQ(f.comChargeType.text(), "全部");
    EXPECT_EQ(row(f.mshResult, 0), c.headings);
    std::vector<Texts> rows;
    for (int r = 1; r < f.mshResult.rows(); ++r) rows.push_back(row(f.mshResult, r));
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(f.mshResult.colWidth(1), 5000);
    // After loading, the first data row is selected rather than the heading.
    EXPECT_EQ(f.mshResult.row(), 1);
    drv.clickButton(f.Toolbar1, "Exit");
  }
}

TEST_F(ChargeStatsTest, OneChosenGroupIsRepeatedByTheTotal) {
  auto& f = stats(29);
  drv.choose(f.comChargeType, "房租");
  // With one item chosen, the query leaves that group and a total row that repeats its sum, 3 grid
  // rows with the heading.
  drv.click(f.Command1);
  EXPECT_EQ(row(f.mshResult, 1), (Texts{"1", "房租", "100.75"}));
  EXPECT_EQ(row(f.mshResult, 2), (Texts{"", "合计：", "100.75"}));
  EXPECT_EQ(f.mshResult.rows(), 3);
  drv.choose(f.comChargeType, "全部");
  // Picture2 runs the query as well; with 全部 chosen it shows all three groups plus the total, 5
  // rows.
  drv.click(f.Picture2);
  EXPECT_EQ(f.mshResult.rows(), 5);
}

TEST_F(ChargeStatsTest, AnEmptyRangeShowsTheBareHeadingsInBothKinds) {
  for (int kind : {29, 30}) {
    auto& f = stats(kind);
    drv.pickDate(f.dtpStart, "2009-12-16");
    drv.click(f.Command1);
    // With an empty range, one plain set of headings replaces each kind's own headings, and a
    // single blank data row follows.
    EXPECT_EQ(row(f.mshResult, 0), (Texts{"序号", "费用项目名称", "费用合计"}));
    EXPECT_EQ(column(f.mshResult, 1), (Texts{""}));
    drv.clickButton(f.Toolbar1, "Exit");
  }
}

TEST_F(ChargeStatsTest, TotalsBelowOneHaveNoLeadingDigit) {
  db().exec("delete from charge");
  addCharge("FY01", "2009-12-15", "房租", "张三", 0.5);
  addCharge("FY02", "2009-12-15", "水电", "张三", -0.5);
  auto& f = stats(29);
  // Row 3 is the total under two groups: 0.5 - 0.5 = 0 is formatted "#.00" as ".00", with no zero
  // before the point.
  EXPECT_EQ(f.mshResult.textMatrix(3, 2), ".00");
  drv.choose(f.comChargeType, "房租");
  drv.click(f.Command1);
  // With only one group the total row moves up to row 2 and shows 0.5 as ".50".
  EXPECT_EQ(f.mshResult.textMatrix(2, 2), ".50");
}

TEST_F(ChargeStatsTest, PrintsUnderTheCaptionOfTheKindWithTheRange) {
  for (int kind : {29, 30}) {
    auto& f = stats(kind);
    drv.pickDate(f.dtpStart, "2009-12-01");
    drv.clickButton(f.Toolbar1, "Print");
    EXPECT_EQ(ctx.GridPrintSource, 12);
    EXPECT_EQ(ctx.PrintTitle, f.caption());
    // The period line joins the picked start and today's end with "-->".
    EXPECT_EQ(ctx.GridPrintTime, "2009-12-01-->2009-12-15");
    drv.clickButton(f.Toolbar1, "Exit");
  }
  // Each kind's print produced one preview.
  EXPECT_EQ(out.previewed.size(), 2u);
}

}  // namespace
