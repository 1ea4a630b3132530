// Drop-down lists opened from the keyboard on drawn windows: the list opens
// on the item the box shows, or on none, and then the first Down lands on the
// first item, as in a list box; Enter takes the highlighted item, which the
// save then stores. An editable box (goods category and unit), a list-only
// box (the maintenance record's choices) and the warehouse editor of a
// receipt line.
#include <QAbstractItemView>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>

#include "drawn_document.h"
#include "masterdata/frmFrug.h"
#include "quality/frmFrugProtect.h"

namespace doctest {
namespace {

class ComboListTest : public DrawnDocumentTest {
 protected:
  // Alt+Down on the box, then the keys in its list: `downs` times Down, then Enter.
  static void pickFromList(QComboBox* box, int downs) {
    ASSERT_NE(box, nullptr);
    QWidget* keys = box->lineEdit() ? static_cast<QWidget*>(box->lineEdit()) : box;
    send(keys, Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView* list = box->view();
    ASSERT_TRUE(list->isVisible()) << "the list did not open";
    for (int i = 0; i < downs; ++i) send(list, Qt::Key_Down);
    send(list, Qt::Key_Return, Qt::NoModifier, "\r");
    EXPECT_FALSE(list->isVisible());
  }
  // The text of the item the open list highlights ("" when none).
  static std::string highlighted(QComboBox* box) {
    const auto rows = box->view()->selectionModel()->selectedIndexes();
    return rows.isEmpty() ? std::string() : rows.first().data().toString().toStdString();
  }
  static QComboBox* boxOf(qtui::FormView& view, ui::ComboBox& combo) {
    return qobject_cast<QComboBox*>(view.widgetOf(combo));
  }
};

TEST_F(ComboListTest, AnEditableBoxsListStartsOnWhatItShows) {
  for (const char* t : {"西药", "中成药", "中药饮片"})
    db().exec("insert into FrugType (typenumber,typename) values(?,?)", {t, t});
  for (const char* u : {"盒", "瓶", "支"})
    db().exec("insert into FrugComputation (typenumber,typename) values(?,?)", {u, u});
  auto& f = ctx.forms().get<masterdata::frmFrug>("frmFrug");
  f.show();
  qtui::FormView& view = draw(f);
  drv.click(f.comAdd);
  drv.retype(f.txtName, "止咳糖浆");
  drv.retype(f.txtFactory, "本地药厂");
  drv.retype(f.txtSpecification, "100ml");
  drv.retype(f.txtQuantity, "10");
  drv.retype(f.txtNewInPrice, "2.5");
  drv.retype(f.txtPercent, "0");
  // Nothing shown: the first Down lands on the first item.
  drv.click(f.comType);
  pickFromList(boxOf(view, f.comType), 1);
  drv.click(f.comUnit);
  pickFromList(boxOf(view, f.comUnit), 1);
  desk.expectMsgBox("商品信息增加完成！！！", "提示", ui::vbInformation);
  drv.click(f.comSave);
  EXPECT_EQ(db().scalar("select frugtype||'|'||frugunit from frug where frugname='止咳糖浆'"), "西药|盒");

  // A modified row: the list opens on the category the box shows.
  const std::string number = db().scalar("select frugnumber from frug where frugname='止咳糖浆'");
  for (int r = 1; r < f.mshResult.rows(); ++r)
    if (f.mshResult.textMatrix(r, 1) == number) drv.clickCell(f.mshResult, r, 1);
  drv.click(f.comModify);
  drv.retype(f.comType, "中成药");
  drv.click(f.comType);
  QComboBox* type = boxOf(view, f.comType);
  send(type->lineEdit(), Qt::Key_Down, Qt::AltModifier);
  EXPECT_EQ(highlighted(type), "中成药");
  send(type->view(), Qt::Key_Down);
  send(type->view(), Qt::Key_Return, Qt::NoModifier, "\r");
  drv.click(f.comUnit);
  pickFromList(boxOf(view, f.comUnit), 1);
  desk.expectMsgBox("商品信息修改完成！！！", "提示", ui::vbInformation);
  drv.click(f.comSave);
  EXPECT_EQ(db().scalar("select frugtype||'|'||frugunit from frug where frugname='止咳糖浆'"), "中药饮片|瓶");
}

TEST_F(ComboListTest, AListOnlyBoxWithNothingChosenTakesTheFirstItemOnTheFirstDown) {
  ledger("RK200912010001", "1001", "B1", "10", "120", "001");
  db().exec("insert into service(name) values('王养护')");
  db().exec("insert into service(name) values('李养护')");
  auto& f = ctx.forms().get<quality::frmFrugProtect>("frmFrugProtect");
  f.show();
  qtui::FormView& view = draw(f);
  for (ui::ComboBox* c : {&f.Combo1, &f.Combo2, &f.Combo3}) {
    drv.click(*c);
    QComboBox* box = boxOf(view, *c);
    send(box, Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(highlighted(box), "") << "nothing chosen, nothing highlighted";
    // Enter with nothing highlighted chooses nothing.
    send(box->view(), Qt::Key_Return, Qt::NoModifier, "\r");
    EXPECT_EQ(c->listIndex(), -1);
    pickFromList(box, 1);
  }
  desk.expectMsgBox("数据保存完成！", "提示", ui::vbInformation);
  drv.clickButton(f.Toolbar1, "Save");
  EXPECT_EQ(db().scalar("select packet||'|'||protectresult||'|'||protectman from ProtectFrug"), "合格|合格|王养护");
}

TEST_F(ComboListTest, TheWarehouseEditorsListStartsOnTheCellsWarehouse) {
  auto& f = receiptWithGoods();
  drv.type(f.Text1, "P1\r2011-06-30\r4\r11\r\r");
  ASSERT_TRUE(f.Combo1.visible());
  qtui::FormView& view = draw(f);
  QComboBox* box = boxOf(view, f.Combo1);
  pickFromList(box, 1);
  EXPECT_EQ(f.mshResult.textMatrix(1, L::kStock), "主仓");
  // Opened again, the list starts on the warehouse the cell holds; Escape keeps it.
  send(box->lineEdit(), Qt::Key_Down, Qt::AltModifier);
  EXPECT_EQ(highlighted(box), "主仓");
  send(box->view(), Qt::Key_Escape);
  send(box->lineEdit(), Qt::Key_Return, Qt::NoModifier, "\r");
  EXPECT_EQ(saveReceiptWithShelf(f, "A1"), "主仓:A1");
}

}  // namespace
}  // namespace doctest
