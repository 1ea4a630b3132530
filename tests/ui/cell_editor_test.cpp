// A text box laid over the current grid cell as its editor, as the document
// windows edit their lines: the layer must carry this pattern.
#include "fixture.h"

namespace {

// A form whose grid is edited through one hidden text box laid over the clicked cell; each edit is
// written straight into the grid, so there is no separate commit step.
class frmLines : public ui::Form {
 public:
  explicit frmLines(ui::Session& s) : Form(s, "frmLines") {}
  ui::FlexGrid mshResult{this, "mshResult"};
  ui::TextBox Text1{this, "Text1"};

 protected:
  void design() override {
    mshResult.move(100, 1000, 8000, 240 * 4);
    mshResult.setCols(4);
    mshResult.setRows(8);
    Text1.setVisible(false);
    mshResult.onClick = [this] {
      // Row 0 is the heading row, so a click there opens no editor.
      if (mshResult.mouseRow() == 0) return;
      // The editor sits 20 left of and 30 above the cell's corner: clicking cell (2,2) with
      // 960-wide columns puts it at 100+1920-20 = 2000 across and 1000+480-30 = 1450 down.
      Text1.move(mshResult.left() + mshResult.cellLeft() - 20, mshResult.top() + mshResult.cellTop() - 30,
                 mshResult.cellWidth(), mshResult.cellHeight());
      Text1.setText(mshResult.text());
      Text1.setVisible(true);
      Text1.setFocus();
    };
    // The box is placed by position, so once the cells move under it, it is hidden rather than
    // left over the wrong cell.
    mshResult.onScroll = [this] { Text1.setVisible(false); };
    Text1.onChange = [this] { mshResult.setText(Text1.text()); };
    Text1.onKeyPress = [this](int& k) {
      if (k != ui::Key::Enter) return;
      // With four columns, Enter in column 3 gives 4 and the editor stays where it is; the row
      // does not change, so only the left edge moves.
      int col = mshResult.col() + 1;
      if (col >= mshResult.cols()) return;
      mshResult.setCol(col);
      Text1.setLeft(mshResult.left() + mshResult.colPos(col) + 30);
      Text1.setText(mshResult.text());
    };
  }
};

class CellEditorTest : public UiTest {
 protected:
  CellEditorTest() { frm.show(); }
  frmLines frm{session};
};

TEST_F(CellEditorTest, TypingIntoTheEditorFillsTheCellAndEnterMovesOn) {
  frm.mshResult.setTextMatrix(2, 3, "2.50");
  drv.clickCell(frm.mshResult, 2, 2);
  EXPECT_TRUE(frm.Text1.hasFocus());
  EXPECT_EQ(frm.Text1.left(), 100 + 960 * 2 - 20);
  EXPECT_EQ(frm.Text1.top(), 1000 + 240 * 2 - 30);
  drv.type(frm.Text1, "3\r");
  EXPECT_EQ(frm.mshResult.textMatrix(2, 2), "3");
  EXPECT_EQ(frm.mshResult.col(), 3);
  EXPECT_EQ(frm.Text1.text(), "2.50");
}

TEST_F(CellEditorTest, ScrollingHidesTheEditorAndTheCellsKeepWhatWasTyped) {
  drv.clickCell(frm.mshResult, 3, 1);
  drv.type(frm.Text1, "阿莫西林");
  drv.press(frm.mshResult, ui::Key::Down);  // focus back in the grid
  drv.press(frm.mshResult, ui::Key::Down);
  drv.press(frm.mshResult, ui::Key::Down);
  EXPECT_FALSE(frm.Text1.visible());
  EXPECT_EQ(frm.mshResult.textMatrix(3, 1), "阿莫西林");
}

}  // namespace
