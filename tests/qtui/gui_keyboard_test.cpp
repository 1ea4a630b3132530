// The keyboard on real windows: Shift+arrows select in the edit, Ctrl+C and
// Ctrl+V go through the system clipboard with Change after the paste, and
// F10 opens the menu bar, whose menus the arrows then walk.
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

}  // namespace
