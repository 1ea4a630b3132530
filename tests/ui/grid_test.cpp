// The flex grid: cells, current cell and its events, scrolling and cell
// positions, sorting, binding.
#include "fixture.h"

namespace {

// One 4-column, 21-row grid that logs every event together with the current cell at the moment the
// event fires.
class frmGrid : public ui::Form {
 public:
  explicit frmGrid(ui::Session& s) : Form(s, "frmGrid") {}
  ui::FlexGrid mshResult{this, "mshResult"};
  EventLog log;

 protected:
  void design() override {
    mshResult.move(120, 600, 6000, 240 * 6);  // heading and five lines shown
    mshResult.setCols(4);
    mshResult.setRows(21);
    // The cell is read when each event fires, so LeaveCell shows the old cell and EnterCell the
    // new one.
    auto rc = [this] { return std::to_string(mshResult.row()) + "," + std::to_string(mshResult.col()); };
    mshResult.onClick = [this, rc] { log("Click:" + rc()); };
    mshResult.onDblClick = [this, rc] { log("DblClick:" + rc()); };
    mshResult.onLeaveCell = [this, rc] { log("LeaveCell:" + rc()); };
    mshResult.onEnterCell = [this, rc] { log("EnterCell:" + rc()); };
    mshResult.onRowColChange = [this] { log("RowColChange"); };
    mshResult.onScroll = [this] { log("Scroll:" + std::to_string(mshResult.topRow())); };
  }
};

class GridTest : public UiTest {
 protected:
  GridTest() { frm.show(); }
  ui::FlexGrid& g() { return frm.mshResult; }
  frmGrid frm{session};
};

// Clear resets only texts and cell colours; rows and column widths stay.
TEST_F(GridTest, ClearEmptiesTextsAndColoursButKeepsRowsAndWidths) {
  g().setTextMatrix(3, 2, "37.50");
  g().setColWidth(2, 1500);
  g().setCellBackColorAt(3, 2, ui::rgb(192, 255, 255));
  g().clear();
  EXPECT_EQ(g().rows(), 21);
  EXPECT_EQ(g().textMatrix(3, 2), "");
  EXPECT_EQ(g().colWidth(2), 1500);
  EXPECT_EQ(g().cellBackColorAt(3, 2), ui::vbWindowBackground);
}

// The current cell starts at 1,1, and the cell events fire before Click and DblClick.
TEST_F(GridTest, DblClickComesAfterClickAndTheCellEventsBeforeBoth) {
  drv.dblClickCell(g(), 2, 3);
  EXPECT_EQ(frm.log.joined(), "LeaveCell:1,1 EnterCell:2,3 RowColChange Click:2,3 DblClick:2,3");
}

// A click on the heading moves no cell and raises no cell events; mouseRow and mouseCol still tell
// where it fell.
TEST_F(GridTest, ClickOnTheHeadingLeavesTheCurrentCell) {
  g().setRow(0);
  frm.log.clear();
  drv.clickCell(g(), 0, 2);
  EXPECT_EQ(frm.log.joined(), "Click:0,1");
  EXPECT_EQ(g().mouseRow(), 0);
  EXPECT_EQ(g().mouseCol(), 2);
}

// cellLeft adds the widths left of column 2, 500+800 = 1300. cellTop counts the rows shown above:
// rows 0, 1 and 2 give 720, and after scrolling to row 2 only rows 0 and 2 give 480.
TEST_F(GridTest, CellPositionsFollowWidthsHeightsAndTopRow) {
  g().setColWidth(0, 500);
  g().setColWidth(1, 800);
  g().setCurrent(3, 2);
  EXPECT_EQ(g().cellLeft(), 1300);
  EXPECT_EQ(g().cellTop(), 240 * 3);
  EXPECT_EQ(g().cellWidth(), g().colWidth(2));
  EXPECT_EQ(g().cellHeight(), 240);
  g().setTopRow(2);
  EXPECT_EQ(g().cellTop(), 240 * 2);
  EXPECT_EQ(g().rowPos(1), 0);  // scrolled out above
  EXPECT_EQ(g().rowPos(0), 0);  // the heading stays
}

// Code moves the current cell without scrolling, so topRow stays 1 and row 15 stays out of sight.
TEST_F(GridTest, SettingTheRowByCodeFiresCellEventsButDoesNotScroll) {
  g().setRow(15);
  EXPECT_EQ(frm.log.joined(), "LeaveCell:1,1 EnterCell:15,1 RowColChange");
  EXPECT_EQ(g().topRow(), 1);
  EXPECT_FALSE(g().rowIsVisible(15));
}

// Rows 1 to 5 are shown; moving to row 6 scrolls topRow to 2, and Scroll comes after RowColChange.
TEST_F(GridTest, ArrowKeysMoveTheCurrentCellAndScrollItIntoView) {
  g().setCurrent(5, 1);
  frm.log.clear();
  drv.press(g(), ui::Key::Down);
  EXPECT_EQ(g().row(), 6);
  EXPECT_EQ(g().topRow(), 2);
  EXPECT_EQ(frm.log.joined(), "LeaveCell:5,1 EnterCell:6,1 RowColChange Scroll:2");
}

TEST_F(GridTest, ClickingACellOutOfSightScrollsToItFirst) {
  // Row 20 is out of sight, so the grid scrolls to topRow 16 first and Scroll is the first event
  // logged.
  drv.clickCell(g(), 20, 1);
  EXPECT_EQ(g().topRow(), 16);
  EXPECT_TRUE(g().rowIsVisible(20));
  EXPECT_EQ(frm.log.lines.front(), "Scroll:16");
}

// topRow is capped at the row count minus the lines shown, 21 - 5 = 16.
TEST_F(GridTest, TopRowStopsWhereTheLastRowsFillTheGrid) {
  g().setTopRow(20);
  EXPECT_EQ(g().topRow(), 16);
  EXPECT_EQ(g().visibleRows(), 5);
}

// Three fields plus the fixed column make four columns, and two records plus the heading make
// three rows; the zero width of column 3 survives, and the current row goes back to 1 without
// events.
TEST_F(GridTest, BindPutsHeadingsInRowZeroAndKeepsWidths) {
  g().setColWidth(3, 0);
  g().bind({"供应商编号", "名称", "id"}, {{"101", "甲", "1"}, {"102", "乙", "2"}});
  EXPECT_EQ(g().rows(), 3);
  EXPECT_EQ(g().cols(), 4);
  EXPECT_EQ(g().textMatrix(0, 0), "");
  EXPECT_EQ(g().textMatrix(0, 1), "供应商编号");
  EXPECT_EQ(g().textMatrix(2, 2), "乙");
  EXPECT_EQ(g().colWidth(3), 0);
  EXPECT_EQ(g().row(), 1);
  EXPECT_TRUE(frm.log.lines.empty());
}

// Rows dropped and taken back (a list shrunk, then filled again) hold
// nothing of what they showed before: no text, colour, height or data.
TEST_F(GridTest, RowsShownAgainAfterShrinkingComeBackEmpty) {
  g().setTextMatrix(5, 2, "旧");
  g().setCellBackColorAt(5, 2, ui::vbRed);
  g().setRowHeight(5, 600);
  g().setRowData(5, 7);
  // Shrinking to 2 rows drops row 5, so growing again must give a fresh row.
  g().setRows(2);
  g().setRows(21);
  EXPECT_EQ(g().textMatrix(5, 2), "");
  EXPECT_EQ(g().cellBackColorAt(5, 2), ui::vbWindowBackground);
  EXPECT_EQ(g().rowHeight(5), ui::FlexGrid::kDefaultRowHeight);
  EXPECT_EQ(g().rowData(5), 0);

  g().setTextMatrix(4, 0, "旧");
  g().setRows(1);
  // Four records make five rows, which brings row 4 back; it must be empty rather than hold its
  // old text.
  g().bind({"a", "b", "c"}, {{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}, {"", "", ""}});
  EXPECT_EQ(g().textMatrix(4, 0), "");
  EXPECT_EQ(g().textMatrix(3, 3), "9");
}

TEST_F(GridTest, SortComparesNumbersAsNumbersAndOtherTextAsText) {
  // Generic ascending puts numbers first by value, reading "1,234.00" as 1234, then the empty
  // cell, then text; string descending compares everything as text.
  g().bind({"编号", "名称"}, {{"10", "b"}, {"1,234.00", "f"}, {"9", "a"}, {"abc", "c"}, {"", "d"}, {"9.5", "e"}});
  g().setCol(1);
  g().setSort(ui::flexSortGenericAscending);
  std::vector<std::string> order;
  for (int r = 1; r < g().rows(); ++r) order.push_back(g().textMatrix(r, 1));
  EXPECT_EQ(order, (std::vector<std::string>{"9", "9.5", "10", "1,234.00", "", "abc"}));
  EXPECT_EQ(g().textMatrix(1, 2), "a");  // rows move whole
  g().setSort(ui::flexSortStringDescending);
  EXPECT_EQ(g().textMatrix(1, 1), "abc");
}

// A cell's colours and boldness belong to that cell: they move with its row
// when sorted, go with its column when columns are dropped, and a bind or an
// added row starts without any.
TEST_F(GridTest, CellColoursAndBoldStayWithTheirCell) {
  // After the sort on column 1, "a", "b" and "c" sit in rows 1, 2 and 3, so the red moves from row
  // 1 to row 3, and the blue and bold move from row 3 to row 2.
  g().bind({"编号", "名称"}, {{"3", "c"}, {"1", "a"}, {"2", "b"}});
  g().setCellBackColorAt(1, 2, ui::vbRed);  // the row of "c"
  g().setCellForeColorAt(3, 1, ui::vbBlue);  // the row of "b"
  g().setCurrent(3, 1);
  g().setCellFontBold(true);
  g().setCol(1);
  g().setSort(ui::flexSortGenericAscending);
  EXPECT_EQ(g().textMatrix(3, 2), "c");
  EXPECT_EQ(g().cellBackColorAt(3, 2), ui::vbRed);
  EXPECT_EQ(g().cellForeColorAt(2, 1), ui::vbBlue);
  EXPECT_EQ(g().cellBackColorAt(1, 2), ui::vbWindowBackground);
  EXPECT_EQ(g().cellForeColorAt(3, 1), ui::vbWindowText);
  g().setCurrent(2, 1);
  EXPECT_TRUE(g().cellFontBold());
  g().setCurrent(3, 1);
  EXPECT_FALSE(g().cellFontBold());

  // Dropping column 2 drops its red, so the column comes back plain, while column 1 keeps its
  // blue.
  g().setCols(2);
  g().setCols(3);
  EXPECT_EQ(g().cellBackColorAt(3, 2), ui::vbWindowBackground);
  EXPECT_EQ(g().cellForeColorAt(2, 1), ui::vbBlue);

  // Inserting at row 2 pushes the blue row down to row 3, and the new row starts plain.
  g().addItem("4\td", 2);
  EXPECT_EQ(g().cellForeColorAt(2, 1), ui::vbWindowText);
  EXPECT_EQ(g().cellForeColorAt(3, 1), ui::vbBlue);

  // A bind starts every cell without colours or bold.
  g().bind({"编号", "名称"}, {{"5", "e"}, {"6", "f"}, {"7", "g"}});
  for (int r = 1; r < g().rows(); ++r)
    for (int c = 1; c < g().cols(); ++c) {
      EXPECT_EQ(g().cellBackColorAt(r, c), ui::vbWindowBackground) << r << "," << c;
      EXPECT_EQ(g().cellForeColorAt(r, c), ui::vbWindowText) << r << "," << c;
    }
  g().setCurrent(2, 1);
  EXPECT_FALSE(g().cellFontBold());
}

// Tabs split the line over the columns, starting at column 0. After one removal only one line is
// left below the heading; removing it throws, and row 2 no longer exists, so reading it throws
// too.
TEST_F(GridTest, AddItemSplitsTabsAndRemoveItemKeepsTheLastLine) {
  g().setRows(2);
  g().addItem("2\t阿莫西林\t盒");
  EXPECT_EQ(g().rows(), 3);
  EXPECT_EQ(g().textMatrix(2, 1), "阿莫西林");
  g().removeItem(1);
  EXPECT_EQ(g().textMatrix(1, 0), "2");
  EXPECT_THROW(g().removeItem(1), ui::Error);
  EXPECT_THROW(g().textMatrix(2, 0), ui::Error);
}

}  // namespace
