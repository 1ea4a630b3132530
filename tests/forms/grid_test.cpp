// The grid kit: numbered rows from a select (read whole or straight into the
// grid), totals rounded at every step, a select without rows.
#include <gtest/gtest.h>

#include "forms/grid.h"

namespace {

// An in-memory database with one table of two text columns; each test builds its own.
std::unique_ptr<data::DbConn> Db() {
  auto db = data::DbConn::memory();
  db->execSchema("create table t (name text, amount text)");
  return db;
}

TEST(FormsGrid, NumberedRowsTakeTheSelectsNamesAndARedHeading) {
  auto db = Db();
  db->exec("insert into t values ('甲', '1.5'), ('乙', '2')");
  ui::FlexGrid grid;
  grid.setCols(5);
  // The five columns set before give way to one per selected column plus the number column, headed
  // by the aliases.
  forms::ShowNumberedRows(grid, db->query("select name as 名称, amount as 金额 from t order by rowid"));
  ASSERT_EQ(grid.rows(), 3);
  ASSERT_EQ(grid.cols(), 3);
  // Row numbers start at 1 in column 0, below 序号.
  const char* expected[3][3] = {{"序号", "名称", "金额"}, {"1", "甲", "1.5"}, {"2", "乙", "2"}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(grid.textMatrix(r, c), expected[r][c]) << r << "," << c;
  for (int c = 0; c < 3; ++c) {
    // Every heading cell gets the heading colour with window-background text.
    EXPECT_EQ(grid.cellBackColorAt(0, c), forms::kHeadingColour);
    EXPECT_EQ(grid.cellForeColorAt(0, c), ui::vbWindowBackground);
  }
  // Drawing is switched back on when filling ends.
  EXPECT_TRUE(grid.redraw());
}

TEST(FormsGrid, AQueryReadIntoTheGridShowsWhatTheReadRowsShow) {
  auto db = Db();
  // A NULL amount and a long name test how each path shows them.
  db->exec("insert into t values ('甲', '1.5'), ('乙', null), ('丙丁戊己庚辛壬癸', '3')");
  const std::string sql = "select name as 名称, amount as 金额, amount * 1.1 as 乘, length(name) as 长 from t "
                          "where rowid >= ? order by rowid";
  ui::FlexGrid read, streamed;
  // The same select read whole first, as the reference the streamed fill must match.
  forms::ShowNumberedRows(read, db->query(sql, {1}));
  // Into a grid that held more rows with coloured cells: nothing of them stays.
  streamed.setRows(6);
  streamed.setCols(8);
  streamed.setTextMatrix(5, 7, "旧");
  streamed.setCellBackColorAt(2, 2, 0x00FF00);
  // The streamed fill returns the number of rows shown, three.
  EXPECT_EQ(forms::ShowNumberedQuery(streamed, *db, sql, {1}), 3);
  ASSERT_EQ(streamed.rows(), read.rows());
  ASSERT_EQ(streamed.cols(), read.cols());
  for (int r = 0; r < read.rows(); ++r)
    for (int c = 0; c < read.cols(); ++c) {
      EXPECT_EQ(streamed.textMatrix(r, c), read.textMatrix(r, c)) << r << "," << c;
      EXPECT_EQ(streamed.cellBackColorAt(r, c), read.cellBackColorAt(r, c)) << r << "," << c;
    }
  // NULL shows as an empty cell.
  EXPECT_EQ(streamed.textMatrix(2, 2), "");
  // 3 * 1.1 shows as 3.3.
  EXPECT_EQ(streamed.textMatrix(3, 3), "3.3");
  EXPECT_TRUE(streamed.redraw());

  // No rows: the grid is left as it was.
  EXPECT_EQ(forms::ShowNumberedQuery(streamed, *db, sql, {9}), 0);
  // Still the previous fill's three rows plus the heading.
  EXPECT_EQ(streamed.rows(), 4);
  EXPECT_EQ(streamed.textMatrix(3, 1), "丙丁戊己庚辛壬癸");

  // A failure on the second row is thrown; the grid stays usable.
  EXPECT_THROW(forms::ShowNumberedQuery(streamed, *db,
                                        "select case when rowid = 2 then abs(-9223372036854775807 - 1) else name end "
                                        "as 名称 from t order by rowid"),
               data::DbError);
  // After the throw the current row is within the grid and drawing is on again.
  EXPECT_LT(streamed.row(), streamed.rows());
  EXPECT_TRUE(streamed.redraw());
  // A following fill works and shows all three rows.
  EXPECT_EQ(forms::ShowNumberedQuery(streamed, *db, "select name as 名称 from t order by rowid"), 3);
  EXPECT_EQ(streamed.textMatrix(3, 1), "丙丁戊己庚辛壬癸");
}

TEST(FormsGrid, TotalsRoundAtEveryRowAndSkipWhatIsNoNumber) {
  ui::FlexGrid grid;
  grid.setRows(5);
  // abc is skipped and the blanks around 1.10 ignored, so the total runs 0.01, 0.02, 0.02, 1.12.
  const char* cells[] = {"0.005", "0.005", "abc", " 1.10 "};
  for (int r = 1; r < 5; ++r) grid.setTextMatrix(r, 1, cells[r - 1]);
  // 0.005 -> .01, + 0.005 -> .02 (rounded each time, not .01 at the end).
  EXPECT_DOUBLE_EQ(forms::RunningTotal(grid, 1), 1.12);
  std::string total;
  // The string form of the total rounds the same way.
  for (int r = 1; r < 5; ++r) total = forms::AddToTotal(total, grid.textMatrix(r, 1));
  EXPECT_EQ(total, "1.12");
  // Appends row 5 with the label in column 0 and the total in column 1.
  forms::AppendTotal(grid, 0, "合计", 1, 1.12);
  EXPECT_EQ(grid.textMatrix(5, 0), "合计");
  EXPECT_EQ(grid.textMatrix(5, 1), "1.12");
}

TEST(FormsGrid, AListStopsAtItsLimitAndStillTotalsEveryRecord) {
  auto db = Db();
  db->exec("insert into t values ('甲', '1'), ('乙', '2'), ('丙', '3'), ('丁', '4'), ('戊', '5')");
  const std::string sql = "select name as 名称, amount as 金额 from t where rowid <= ? order by rowid";
  // rows is how many the select returns, limit the most to show; shown and more are what the call
  // should report, and total the sum over every row read.
  struct Case {
    int rows, limit, shown;
    bool more;
    double total;
  };
  // Five rows over a limit of 3 show 3 and report more, yet the callback still sums all five to
  // 15; exactly 3 rows report no more; a limit of 9 shows all 5.
  for (const Case& c : {Case{5, 3, 3, true, 15}, Case{3, 3, 3, false, 6}, Case{5, 9, 5, false, 15}}) {
    SCOPED_TRACE(std::to_string(c.rows) + " over " + std::to_string(c.limit));
    ui::FlexGrid grid;
    double total = 0;
    std::string amount;
    const forms::Shown shown =
        forms::ShowNumberedQueryUpTo(grid, *db, sql, {c.rows}, c.limit, forms::kHeadingColour, [&](const data::Reader& r) {
          r.text(1, amount);
          total += std::stod(amount);
        });
    EXPECT_EQ(shown.rows, c.shown);
    EXPECT_EQ(shown.more, c.more);
    // One heading row above the rows shown, the last numbered as their count.
    EXPECT_EQ(grid.rows(), c.shown + 1);
    EXPECT_EQ(grid.textMatrix(c.shown, 0), std::to_string(c.shown));
    EXPECT_EQ(total, c.total);
  }
}

// A select that fails at its third row, as a read the database interrupts
// part way does: no part of it stays on show.
TEST(FormsGrid, AListWhoseReadFailsPartWayShowsNoneOfIt) {
  auto db = Db();
  db->exec("insert into t values ('甲', '1'), ('乙', '2'), ('丙', '3')");
  // abs fails on the third row, after two rows were read.
  const std::string sql = "select name as 名称, case when rowid = 3 then abs(-9223372036854775805 - rowid) "
                          "else amount end as 金额 from t order by rowid";
  ui::FlexGrid streamed, filled;
  EXPECT_THROW(forms::ShowNumberedQuery(streamed, *db, sql), data::DbError);
  EXPECT_THROW(forms::FillGrid(filled, *db, sql), data::DbError);
  // The streamed and the whole-read fill both leave every cell empty.
  for (ui::FlexGrid* grid : {&streamed, &filled})
    for (int r = 0; r < grid->rows(); ++r)
      for (int c = 0; c < grid->cols(); ++c) EXPECT_EQ(grid->textMatrix(r, c), "") << r << "," << c;
}

TEST(FormsGrid, ASelectWithoutRowsShowsItsHeadingsAlone) {
  auto db = Db();
  ui::FlexGrid grid;
  grid.setRows(4);
  grid.setTextMatrix(2, 1, "旧");
  // No rows: the count is 0 and only the heading row stays.
  EXPECT_EQ(forms::FillGrid(grid, *db, "select name as 名称 from t where name = ?", {"甲"}), 0);
  EXPECT_EQ(grid.rows(), 1);
  EXPECT_EQ(grid.textMatrix(0, 1), "名称");
  db->exec("insert into t values ('甲', '1')");
  EXPECT_EQ(forms::FillGrid(grid, *db, "select name as 名称 from t where name = ?", {"甲"}), 1);
  EXPECT_EQ(grid.textMatrix(0, 1), "名称");
  // Headings are painted from column 1; column 0 keeps the grid's fixed colour.
  EXPECT_EQ(grid.cellBackColorAt(0, 0), grid.backColorFixed());  // the fixed column keeps its look
  EXPECT_EQ(grid.cellBackColorAt(0, 1), forms::kHeadingColour);
  EXPECT_EQ(grid.row(), 0);

  // A numbered list into a grid without headings: "序号" and the select's.
  ui::FlexGrid numbered;
  numbered.setRows(3);
  // Unlike the earlier empty result, which kept the list shown, a grid without headings gets the
  // heading row, coloured from column 0.
  EXPECT_EQ(forms::ShowNumberedQuery(numbered, *db, "select name as 名称 from t where name = ?", {"乙"}), 0);
  EXPECT_EQ(numbered.rows(), 1);
  EXPECT_EQ(numbered.textMatrix(0, 0), "序号");
  EXPECT_EQ(numbered.textMatrix(0, 1), "名称");
  EXPECT_EQ(numbered.cellBackColorAt(0, 0), forms::kHeadingColour);
}

}  // namespace
