// The keyboard on real windows: Shift+arrows select in the edit, Ctrl+C and
// Ctrl+V go through the system clipboard with Change after the paste, and
// F10, or Alt pressed and released alone, opens the menu bar, whose menus the
// arrows then walk.
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

#include "gui_forms.h"

namespace {

TEST_F(QtGuiTest, ShiftSelectsAndTheClipboardKeysEditThroughTheModel) {
  Log log;
  frmEntry f{session, log};
  f.show();
  settle();
  auto* edit = qobject_cast<QLineEdit*>(widget(f.txtA));
  ASSERT_NE(edit, nullptr);
  typeText("abc");
  press(Qt::Key_Left, {}, Qt::ShiftModifier);
  press(Qt::Key_Left, {}, Qt::ShiftModifier);
  EXPECT_EQ(f.txtA.selText(), "bc");
  EXPECT_EQ(edit->selectedText(), "bc");
  press(Qt::Key_C, "\x03", Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "bc");

  QGuiApplication::clipboard()->setText("供应商");
  log.lines.clear();
  press(Qt::Key_V, "\x16", Qt::ControlModifier);
  EXPECT_EQ(f.txtA.text(), "a供应商");
  EXPECT_EQ(edit->text(), "a供应商");
  EXPECT_EQ(log.joined(), "txtA.KeyDown(86) txtA.KeyPress(22) txtA.Change(a供应商) txtA.KeyUp(86)");
  press(Qt::Key_A, "\x01", Qt::ControlModifier);
  EXPECT_EQ(edit->selectedText(), "a供应商");
}

class MenuKeysTest : public QtGuiTest {
 protected:
  MenuKeysTest() {
    f.show();
    settle();
  }
  QMenu* fileMenu() { return view(f).actionOf(f.mnuFile)->menu(); }
  void send(QEvent::Type type, int key, Qt::KeyboardModifiers mods, const QString& text = {}) {
    QKeyEvent e(type, key, mods, text);
    QApplication::sendEvent(widget(f.comOpen), &e);
  }
  Log log;
  frmDialog dialog{session};
  frmCaller f{session, log, dialog};
};

TEST_F(MenuKeysTest, F10OpensTheFirstMenu) {
  ASSERT_NE(view(f).menuBar(), nullptr);
  press(Qt::Key_F10);
  settle();
  EXPECT_EQ(QApplication::activePopupWidget(), fileMenu());
  fileMenu()->close();
}

TEST_F(MenuKeysTest, AltAloneOpensTheMenuBarButNotAsPartOfAShortcutOrAClick) {
  send(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
  send(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
  settle();
  EXPECT_EQ(QApplication::activePopupWidget(), fileMenu());
  fileMenu()->close();
  settle();

  // Alt+D: the letter belongs to the shortcut, the release opens nothing.
  send(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
  send(QEvent::KeyPress, Qt::Key_D, Qt::AltModifier, "d");
  send(QEvent::KeyRelease, Qt::Key_D, Qt::AltModifier, "d");
  send(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
  settle();
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

  // Alt held while clicking (a window manager's drag) opens nothing either.
  send(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
  QMouseEvent click(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                    Qt::AltModifier);
  QApplication::sendEvent(widget(f.labState), &click);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                      Qt::AltModifier);
  QApplication::sendEvent(widget(f.labState), &release);
  send(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
  settle();
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

}  // namespace
