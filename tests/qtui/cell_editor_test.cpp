// A receipt line typed on the drawn window: the editor the Enter walk lays
// over each cell shows there, and the warehouse drop-down answers the keys
// on screen: its list opens below the cell, the entry chosen there reaches
// the cell, Enter goes on to the shelf and the save takes the warehouse.
#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>

#include "documents/document_fixture.h"
#include "gui_fixture.h"
#include "qtui/form_view.h"
#include "qtui/grid_widget.h"
#include "qtui/render.h"

namespace doctest {
namespace {

class CellEditorTest : public DocumentTest {
 protected:
  CellEditorTest() {
    report_test::ensureApp();
    gui_test::quietPlatform();
  }
  static void send(QWidget* to, int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {}) {
    QKeyEvent down(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(to, &down);
    QKeyEvent up(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(to, &up);
  }
};

TEST_F(CellEditorTest, TheWalkShowsEachEditorAndTheWarehouseDropDownAnswersTheKeys) {
  auto& f = kind(0);
  partner(f, "001");
  drv.choose(f.comStockUpMan, "张三");
  drv.clickCell(f.mshResult, 1, L::kGoods);
  drv.retype(f.Text1, "amxl");
  enter(f);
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

  qtui::FormView view(f, nullptr, nullptr);
  view.flush();
  if (view.layout()) view.layout()->activate();
  view.grab();  // lays the window out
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
  drv.type(f.Text1, "A1\r");
  drv.clickButton(f.Toolbar1, "Del");  // the empty line the walk appended
  desk.expectMsgBox("当期入库单据已成功保存，是否打印[Y/N]", "提示", 0, ui::vbNo);
  drv.clickButton(f.Toolbar1, "Save");
  EXPECT_EQ(db().scalar("select group_concat(stockname||':'||stockcard) from instore where listnumber like 'RK%'"),
            "副仓:A1");
}

}  // namespace
}  // namespace doctest
