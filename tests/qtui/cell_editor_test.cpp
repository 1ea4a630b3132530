// A receipt line typed on the drawn window: the editor the Enter walk lays
// over each cell shows there, and the warehouse drop-down answers the keys
// on screen: its list opens below the cell, the entry chosen there reaches
// the cell, Enter goes on to the shelf and the save takes the warehouse.
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

#include "drawn_document.h"
#include "qtui/grid_widget.h"
#include "qtui/render.h"

namespace doctest {
namespace {

using CellEditorTest = DrawnDocumentTest;

TEST_F(CellEditorTest, TheWalkShowsEachEditorAndTheWarehouseDropDownAnswersTheKeys) {
  auto& f = receiptWithGoods();
  drv.type(f.Text1, "P1\r");
  drv.type(f.Text1, "2011-06-30\r");
  ASSERT_EQ(f.mshResult.col(), L::kQuantity);
  EXPECT_EQ(qtui::cellEditorFault(f, f.mshResult, f.Text1), "");
  drv.type(f.Text1, "4\r");
  drv.type(f.Text1, "11\r");
  ASSERT_EQ(f.mshResult.col(), L::kAmount);
  ASSERT_TRUE(f.Text1.locked());
  EXPECT_EQ(qtui::cellEditorFault(f, f.mshResult, f.Text1), "");  // the grey box
  enter(f);
  ASSERT_TRUE(f.Combo1.visible());
  EXPECT_EQ(qtui::cellEditorFault(f, f.mshResult, f.Combo1), "");

  qtui::FormView& view = draw(f);
  auto* box = qobject_cast<QComboBox*>(view.widgetOf(f.Combo1));
  auto* grid = dynamic_cast<qtui::GridWidget*>(view.widgetOf(f.mshResult));
  ASSERT_TRUE(box && box->lineEdit() && grid);
  const QRect cell = grid->cellRect(1, L::kStock);
  const QRect cellOnScreen(grid->viewport()->mapToGlobal(cell.topLeft()), cell.size());

  // Open, the list takes the keys: the arrows move its highlight, Enter
  // chooses and closes it, and the box keeps the focus.
  send(box->lineEdit(), Qt::Key_Down, Qt::AltModifier);
  QAbstractItemView* list = box->view();
  ASSERT_TRUE(list->isVisible());
  EXPECT_GT(list->window()->geometry().top(), cellOnScreen.bottom()) << "the list opens below the cell";
  send(list, Qt::Key_Down);
  send(list, Qt::Key_Down);
  EXPECT_EQ(f.Combo1.text(), "");
  send(list, Qt::Key_Return, Qt::NoModifier, "\r");
  EXPECT_FALSE(list->isVisible());
  EXPECT_EQ(f.Combo1.text(), "副仓");
  EXPECT_EQ(f.mshResult.textMatrix(1, L::kStock), "副仓");
  EXPECT_EQ(f.mshResult.col(), L::kStock);
  EXPECT_TRUE(f.Combo1.hasFocus());

  // Closed, Enter goes on to the shelf.
  send(box->lineEdit(), Qt::Key_Return, Qt::NoModifier, "\r");
  EXPECT_EQ(f.mshResult.col(), L::kCard);
  EXPECT_TRUE(f.Text1.visible());
  EXPECT_FALSE(f.Combo1.visible());
  EXPECT_EQ(saveReceiptWithShelf(f, "A1"), "副仓:A1");
}

}  // namespace
}  // namespace doctest
