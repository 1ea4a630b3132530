// Clicks on the common controls reach the model as the user's acts, and the
// widgets then show the model's state.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include "demo_form.h"
#include "gui_fixture.h"

namespace {

// The demo form is shown and events are settled in the constructor, so each test can look up its
// controls' widgets straight away.
class ControlsGuiTest : public QtGuiTest {
 protected:
  ControlsGuiTest() {
    f.show();
    settle();
  }
  Log log;
  // Declared after log, so it is destroyed before the log its handlers write to.
  frmDemo f{session};
};

TEST_F(ControlsGuiTest, ListTreeTabToolbarAndOptionClicksRaiseTheirEvents) {
  f.lstName.onClick = [&] { log("lstName.Click(" + f.lstName.text() + ")"); };
  f.tvwKind.onNodeClick = [&](ui::TreeNode& n) { log("tvwKind.NodeClick(" + n.text() + ")"); };
  f.tabPage.onClick = [&] { log("tabPage.Click(" + std::to_string(f.tabPage.selectedIndex()) + ")"); };
  f.Toolbar1.onButtonClick = [&](ui::ToolButton& b) { log("Toolbar1.ButtonClick(" + b.key() + ")"); };
  f.optOut.onClick = [&] { log("optOut.Click"); };

  auto* list = qobject_cast<QListWidget*>(widget(f.lstName));
  // Item rectangles are in viewport coordinates, so the click goes to the viewport, not to the
  // list widget.
  clickAt(list->viewport(), list->visualItemRect(list->item(1)).center());
  auto* tree = qobject_cast<QTreeWidget*>(widget(f.tvwKind));
  QTreeWidgetItem* west = tree->topLevelItem(0)->child(0);
  clickAt(tree->viewport(), tree->visualItemRect(west).center());
  // The tab strip's widget contains a QTabBar, and clicks have to land on that bar.
  auto* tabs = widget(f.tabPage)->findChild<QTabBar*>();
  clickAt(tabs, tabs->tabRect(1).center());
  auto* bar = qobject_cast<QToolBar*>(widget(f.Toolbar1));
  auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(bar->actions().at(0)));
  clickAt(button, button->rect().center());
  auto* option = qobject_cast<QRadioButton*>(widget(f.optOut));
  // A point near the left edge, at half the height, lands on the button's own area.
  clickAt(option, QPoint(6, option->height() / 2));

  // Tab bar index 1 is reported as Click(2): the model's selectedIndex counts tabs from one.
  EXPECT_EQ(log.joined(),
            "lstName.Click(李四) tvwKind.NodeClick(西药) tabPage.Click(2) Toolbar1.ButtonClick(RK) optOut.Click");
  EXPECT_EQ(list->currentRow(), 1);
  EXPECT_EQ(tree->currentItem(), west);
  EXPECT_EQ(tabs->currentIndex(), 1);
  EXPECT_TRUE(option->isChecked());
  EXPECT_FALSE(qobject_cast<QRadioButton*>(widget(f.optIn))->isChecked()) << "the model cleared the group";
}

TEST_F(ControlsGuiTest, OpeningAComboRaisesDropDownFirstThenTheChoiceClicks) {
  // The handler adds an item while the popup opens. A count of 3 shows the list was rebuilt after
  // DropDown ran.
  f.cboKind.onDropDown = [&] {
    log("DropDown");
    f.cboKind.addItem("中成药");
  };
  f.cboKind.onClick = [&] { log("Click(" + f.cboKind.text() + ")"); };
  auto* combo = qobject_cast<QComboBox*>(widget(f.cboKind));
  combo->showPopup();
  EXPECT_EQ(combo->count(), 3) << "the list shows what DropDown added";
  // Stands in for a click inside the popup list, which is not sent as mouse events here.
  emit combo->activated(2);  // the user picks the new item in the list
  combo->hidePopup();
  EXPECT_EQ(log.joined(), "DropDown Click(中成药)");
  EXPECT_EQ(combo->currentText(), "中成药");
  EXPECT_TRUE(f.cboKind.hasFocus());
}

TEST_F(ControlsGuiTest, ACaretPlacedWithTheMouseIsWhereTypingGoes) {
  auto* edit = qobject_cast<QLineEdit*>(widget(f.txtProvider));
  // A click a quarter of the way in puts the caret after at least one character, which the ASSERT
  // checks, so the insertion point is not the start.
  clickAt(edit, QPoint(edit->width() / 4, edit->height() / 2));
  int caret = edit->cursorPosition();
  ASSERT_GT(caret, 0);
  EXPECT_EQ(f.txtProvider.selStart(), caret);
  EXPECT_TRUE(f.txtProvider.hasFocus());
  // press() sends keys to the focus window, so pending focus events must run before typing.
  settle();
  typeText("新");
  QString expected = QString("华康医药有限公司").insert(caret, "新");
  EXPECT_EQ(QString::fromStdString(f.txtProvider.text()), expected);
  EXPECT_EQ(edit->text(), expected);
  EXPECT_EQ(edit->cursorPosition(), caret + 1);
}

}  // namespace
