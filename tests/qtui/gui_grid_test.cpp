// The flex grid on screen: filling thousands of rows, clicks on cells and
// scrolling go through the model.
#include <QElapsedTimer>
#include <QScrollBar>

#include "gui_forms.h"
#include "qtui/convert.h"
#include "qtui/grid_widget.h"

namespace {

// dialog is declared before f because frmCaller keeps a reference to it. grid stays null if the
// grid's widget is not a GridWidget.
class GridGuiTest : public QtGuiTest {
 protected:
  GridGuiTest() {
    f.show();
    settle();
    grid = dynamic_cast<qtui::GridWidget*>(widget(f.mshList));
  }
  Log log;
  frmDialog dialog{session};
  frmCaller f{session, log, dialog};
  qtui::GridWidget* grid = nullptr;
};

TEST_F(GridGuiTest, ThousandsOfRowsFillQuicklyAndPaint) {
  ASSERT_NE(grid, nullptr);
  QElapsedTimer clock;
  clock.start();
  // 5001 rows, so that rows 1 to 5000 receive text. The loop leaves row 0 unchanged.
  f.mshList.setRows(5001);
  for (int r = 1; r <= 5000; ++r)
    for (int c = 0; c < 4; ++c) f.mshList.setTextMatrix(r, c, "第" + std::to_string(r) + "行");
  settle();
  QImage shot = grid->grab().toImage();
  // The 3000 ms bound covers setting all 20000 cells, settling and painting.
  EXPECT_LT(clock.elapsed(), 3000);
  // A maximum above 4900 shows the scroll bar moves by rows across the 5000 filled rows.
  EXPECT_GT(grid->verticalScrollBar()->maximum(), 4900);
  EXPECT_FALSE(shot.isNull());
}

TEST_F(GridGuiTest, AClickOnACellMakesItCurrentAndADoubleClickFollows) {
  f.mshList.setRows(20);
  f.mshList.onRowColChange = [&] { log("RowColChange"); };
  f.mshList.onClick = [&] { log("Click"); };
  f.mshList.onDblClick = [&] { log("DblClick"); };
  settle();
  QRect cell = grid->cellRect(3, 2);
  ASSERT_FALSE(cell.isNull());
  // With dbl set, clickAt sends press, release, double click and release, which the model reports
  // as Click and then DblClick after the RowColChange.
  clickAt(grid->viewport(), cell.center(), true);
  EXPECT_EQ(f.mshList.row(), 3);
  EXPECT_EQ(f.mshList.col(), 2);
  EXPECT_EQ(log.joined(), "RowColChange Click DblClick");
  EXPECT_TRUE(f.mshList.hasFocus());
}

TEST_F(GridGuiTest, TheScrollBarMovesTopRowAndTheModelMovesTheScrollBar) {
  f.mshList.setRows(200);
  int scrolls = 0;
  f.mshList.onScroll = [&] { ++scrolls; };
  settle();
  // One scroll bar change must move topRow and raise onScroll exactly once.
  grid->verticalScrollBar()->setValue(50);
  EXPECT_EQ(f.mshList.topRow(), 50);
  EXPECT_EQ(scrolls, 1);
  f.mshList.setTopRow(120);
  settle();
  EXPECT_EQ(grid->verticalScrollBar()->value(), 120);
  int row, col;
  // cellAt maps the centre of a cell's rectangle back to that same row.
  ASSERT_TRUE(grid->cellAt(grid->cellRect(120, 1).center(), row, col));
  EXPECT_EQ(row, 120);
}

TEST_F(GridGuiTest, AListThatRemembersTheClickedRowPaintsNoOtherRowAsChosen) {
  f.mshList.setRows(10);
  f.mshList.setSelectionMode(ui::flexSelectionByRow);
  f.mshList.setHighlightClickedRowOnly(true);
  settle();
  const QColor chosen = qtui::toQColor(f.mshList.backColorSel());
  auto painted = [&](int row) { return grid->viewport()->grab().toImage().pixelColor(grid->cellRect(row, 2).center()); };
  EXPECT_EQ(f.mshList.row(), 1);
  // Row 1 is current from the start but was never clicked, so it must not be painted as chosen.
  EXPECT_NE(painted(1), chosen);  // current, but never clicked
  clickAt(grid->viewport(), grid->cellRect(3, 2).center());
  settle();
  EXPECT_EQ(painted(3), chosen);
  EXPECT_NE(painted(1), chosen);
  // The Down key makes row 4 current without a click. Neither row 4 nor the clicked row 3 keeps
  // the chosen colour.
  press(Qt::Key_Down);
  settle();
  EXPECT_EQ(f.mshList.row(), 4);
  EXPECT_NE(painted(4), chosen);
  EXPECT_NE(painted(3), chosen);
}

TEST_F(GridGuiTest, ArrowKeysMoveTheCurrentCell) {
  f.mshList.setRows(10);
  // Focus is set through the desktop's dispatch, the way an event handler would set it, and must
  // end on the grid widget itself.
  desk.dispatch([&] { f.mshList.setFocus(); });  // as a handler would
  ASSERT_EQ(QApplication::focusWidget(), grid);
  press(Qt::Key_Down);
  press(Qt::Key_Right);
  // Starting from the current row 1, one Down key makes the row 2.
  EXPECT_EQ(f.mshList.row(), 2);
  EXPECT_EQ(f.mshList.col(), 2);
}

}  // namespace
