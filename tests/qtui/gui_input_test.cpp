// Keys, clicks and the title bar's close on real windows reach the model's
// handlers in the original order; message boxes and modal windows are real.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMenu>

#include "gui_forms.h"
#include "ui/input.h"
#include "ui/testing/driver.h"
#include "ui/testing/test_desktop.h"

namespace {

// The same typing under the test desktop, as the window's tests run it.
std::string entryLogOnTestDesktop() {
  // Runs the same typing as the real-window test, but on the test desktop, which answers the
  // scripted box itself. The log it returns is the reference order that the Qt run must match.
  ui::testing::TestDesktop td;
  Log log;
  ui::Session s{td, "测试"};
  frmEntry f{s, log};
  // The box must be scripted before typing, since Enter's handler raises it; the test desktop
  // answers vbYes only to a box with this text, title and these buttons.
  td.expectMsgBox("已输入：ab", "提示", ui::vbYesNo + ui::vbQuestion, ui::vbYes);
  f.show();
  ui::testing::Driver drv{td};
  drv.type(f.txtA, "ab\r");
  return log.joined();
}

// whenModal is installed before any key, because the box opened by Enter is modal and press would
// not return until something answers it. The callback records the box's text, title, icon and
// buttons, then presses 是(&Y).
TEST_F(QtGuiTest, TypingAndEnterRunTheHandlersInTheTestDesktopsOrder) {
  Log log;
  frmEntry f{session, log};
  f.show();
  settle();
  auto* edit = qobject_cast<QLineEdit*>(widget(f.txtA));
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(QApplication::focusWidget(), edit);

  QString boxText, boxTitle;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QStringList buttons;
  whenModal([&](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    boxText = box->text(), boxTitle = box->windowTitle(), icon = box->icon();
    for (QAbstractButton* b : box->buttons()) buttons << b->text();
    answer(w, "是(&Y)");
  });
  typeText("ab");
  EXPECT_EQ(edit->text(), "ab");
  EXPECT_EQ(edit->cursorPosition(), 2);
  // The "\r" text is what reaches the model as KeyPress(13); the message box runs nested inside
  // this call.
  press(Qt::Key_Return, "\r");

  EXPECT_EQ(boxText, "已输入：ab");
  EXPECT_EQ(boxTitle, "提示");
  EXPECT_EQ(icon, QMessageBox::Question);
  EXPECT_EQ(buttons.size(), 2);
  // The whole log must equal the test desktop's run, so both desktops call the handlers in the
  // same order.
  EXPECT_EQ(log.joined(), entryLogOnTestDesktop());
  // The answer is logged before the focus moves on to txtB.
  EXPECT_NE(log.joined().find("txtA.KeyPress(13) answer.Yes txtA.LostFocus txtB.GotFocus"), std::string::npos)
      << log.joined();
  // The focus change is delivered through the event queue, so it is only visible after settling.
  settle();
  EXPECT_EQ(QApplication::focusWidget(), widget(f.txtB));
}

TEST_F(QtGuiTest, ABoxEnteredByEnterShowsItsWholeTextSelectedAndTypingReplacesIt) {
  Log log;
  frmEntry f{session, log};
  f.show();
  // Set before settle so that the widget already holds 201000 when the focus arrives by Enter.
  f.txtB.setText("201000");
  settle();
  whenModal([&](QWidget* w) { answer(w, "是(&Y)"); });
  typeText("a");
  press(Qt::Key_Return, "\r");
  settle();
  auto* edit = qobject_cast<QLineEdit*>(widget(f.txtB));
  ASSERT_EQ(QApplication::focusWidget(), edit);
  // Entering the box by Enter selects all of it, so typing 1001 replaces the text rather than
  // giving 2010001001.
  EXPECT_EQ(edit->selectedText(), "201000");
  typeText("1001");
  EXPECT_EQ(edit->text(), "1001");
  EXPECT_EQ(f.txtB.text(), "1001");
}

// Each model setter is checked with no settle between, so the widget must change within the call
// itself.
TEST_F(QtGuiTest, ModelChangesShowInTheWidgetsAtOnce) {
  Log log;
  frmDialog dialog{session};
  frmCaller f{session, log, dialog};
  f.show();
  settle();
  f.labState.setCaption("已保存");
  EXPECT_EQ(qobject_cast<QLabel*>(widget(f.labState))->text(), "已保存");
  f.comOpen.setEnabled(false);
  EXPECT_FALSE(widget(f.comOpen)->isEnabled());
  f.chkAll.setValue(ui::vbChecked);
  EXPECT_TRUE(qobject_cast<QCheckBox*>(widget(f.chkAll))->isChecked());
  f.labState.setVisible(false);
  EXPECT_FALSE(widget(f.labState)->isVisible());
  // The expected pixels show 15 model units per pixel: 1500 becomes 100, 3000 becomes 200, 300
  // becomes 20.
  f.labState.move(1500, 3000, 1500, 300);
  EXPECT_EQ(widget(f.labState)->geometry(), QRect(100, 200, 100, 20));
  f.labState.setForeColor(ui::vbRed);
  EXPECT_EQ(widget(f.labState)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  f.cboKind.addItem("西药");
  f.cboKind.addItem("中成药");
  f.cboKind.setListIndex(1);
  auto* combo = qobject_cast<QComboBox*>(widget(f.cboKind));
  EXPECT_EQ(combo->count(), 2);
  EXPECT_EQ(combo->currentText(), "中成药");
  f.mnuShow.setEnabled(false);
  EXPECT_FALSE(view(f).actionOf(f.mnuShow)->isEnabled());
  f.setCaption("新标题");
  EXPECT_EQ(view(f).windowTitle(), "新标题");
}

// While the dialog is modal, the callback sees only "before" logged and comOpen unreachable;
// closing it by the title bar lets the click's handler go on and log "after".
TEST_F(QtGuiTest, AModalWindowBlocksItsCallerUntilClosed) {
  Log log;
  frmDialog dialog{session};
  frmCaller f{session, log, dialog};
  f.show();
  settle();
  bool checked = false;
  whenModal([&](QWidget* w) {
    checked = true;
    EXPECT_EQ(w, desk.viewOf(dialog));
    EXPECT_EQ(log.joined(), "before");
    EXPECT_FALSE(ui::input::reachable(f.comOpen));
    w->close();  // the title bar's close box
  });
  QWidget* button = widget(f.comOpen);
  // clickAt does not return until the modal dialog has been closed by the whenModal callback.
  clickAt(button, button->rect().center());
  EXPECT_TRUE(checked);
  EXPECT_EQ(log.joined(), "before after");
  // Closing through the close box unloads the dialog and removes its view, and the caller becomes
  // active again.
  EXPECT_FALSE(dialog.loaded());
  EXPECT_EQ(desk.viewOf(dialog), nullptr);
  EXPECT_TRUE(f.isActive());
}

TEST_F(QtGuiTest, TheCloseBoxAsksQueryUnloadWhichMayCancel) {
  Log log;
  frmDialog dialog{session};
  frmCaller f{session, log, dialog};
  int cancel = 1;
  // Any nonzero value written to c cancels the unload.
  f.onQueryUnload = [&](int& c) { c = cancel; };
  f.show();
  settle();
  // With cancel at 1, the close is refused: the form stays loaded and its window stays visible.
  view(f).close();
  EXPECT_TRUE(f.loaded());
  EXPECT_TRUE(view(f).isVisible());
  cancel = 0;
  // With cancel at 0, the same close unloads the form and its view is dropped.
  view(f).close();
  EXPECT_FALSE(f.loaded());
  EXPECT_EQ(desk.viewOf(f), nullptr);
}

TEST_F(QtGuiTest, AHandlersErrorShowsAsAMessageAndTheProgramGoesOn) {
  Log log;
  frmDialog dialog{session};
  frmCaller f{session, log, dialog};
  // The handler's error becomes a message box containing its text; answering 确定 returns control,
  // and the window is still shown.
  f.comOpen.onClick = [] { throw ui::Error("Invalid property value"); };
  f.show();
  settle();
  QString text;
  whenModal([&](QWidget* w) {
    text = qobject_cast<QMessageBox*>(w)->text();
    answer(w, "确定");
  });
  QWidget* button = widget(f.comOpen);
  clickAt(button, button->rect().center());
  EXPECT_NE(text.indexOf("Invalid property value"), -1) << text.toStdString();
  EXPECT_TRUE(f.visible());
}

TEST_F(QtGuiTest, MenusAndCheckBoxesClickThroughTheModel) {
  Log log;
  frmDialog dialog{session};
  frmCaller f{session, log, dialog};
  f.mnuFile.onClick = [&] { log("mnuFile.Click"); };
  f.mnuShow.onClick = [&] { log("mnuShow.Click"); };
  f.chkAll.onClick = [&] { log("chkAll.Click(" + std::to_string(f.chkAll.value()) + ")"); };
  f.show();
  settle();
  QAction* top = view(f).actionOf(f.mnuFile);
  top->menu()->popup(QPoint(0, 0));  // opening the menu is its Click
  // Triggering the item directly logs its Click after the menu's own Click.
  view(f).actionOf(f.mnuShow)->trigger();
  // Closing the popup keeps it from taking the mouse click meant for the check box.
  top->menu()->close();
  QWidget* check = widget(f.chkAll);
  // Clicks near the check box's left edge, at half its height. The handler logs value 1, so the
  // model's value has already changed when Click runs.
  clickAt(check, QPoint(6, check->height() / 2));
  EXPECT_EQ(log.joined(), "mnuFile.Click mnuShow.Click chkAll.Click(1)");
  EXPECT_TRUE(qobject_cast<QCheckBox*>(check)->isChecked());
}

TEST_F(QtGuiTest, TimersRunOnTheRealClock) {
  Log log;
  frmDialog dialog{session};
  frmCaller f{session, log, dialog};
  int ticks = 0;
  f.Timer1.onTimer = [&] { ++ticks; };
  f.load();
  // Ten-millisecond ticks over a 200 ms wait should give about 20 ticks; at least 3 leaves room
  // for a slow machine.
  f.Timer1.setInterval(10);
  desk.wait(200);
  EXPECT_GE(ticks, 3);
  f.Timer1.setEnabled(false);
  int stopped = ticks;
  // Once the timer is disabled, a further 50 ms wait must add no ticks.
  desk.wait(50);
  EXPECT_EQ(ticks, stopped);
}

TEST_F(QtGuiTest, AMessageBoxStaysActiveWhileTheWindowsTimersTick) {
  Log log;
  frmDialog dialog{session};
  frmCaller f{session, log, dialog};
  int ticks = 0;
  f.Timer1.onTimer = [&] { ++ticks; };
  f.show();
  settle();
  f.Timer1.setInterval(10);
  QWidget* activeAfterTicks = nullptr;
  whenModal([&](QWidget* box) {
    QElapsedTimer clock;
    clock.start();
    while (ticks < 5 && clock.elapsed() < 2000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    activeAfterTicks = QApplication::activeWindow();
    answer(box, "确定");
  });
  // msgBox blocks until the whenModal callback presses 确定.
  desk.msgBox("已保存", ui::vbInformation, "提示");
  f.Timer1.setEnabled(false);
  EXPECT_GE(ticks, 5);
  EXPECT_NE(activeAfterTicks, nullptr);
  EXPECT_NE(activeAfterTicks, &view(f)) << "the window's timer pulled it over the message box";
}

TEST_F(QtGuiTest, EndProgramLeavesTheEventLoop) {
  Log log;
  frmDialog dialog{session};
  frmCaller f{session, log, dialog};
  f.mnuQuit.onClick = [this] { desk.endProgram(); };
  f.show();
  // The zero-delay timer fires only once desk.exec has started its loop, so endProgram is called
  // from inside the loop it must leave.
  QTimer::singleShot(0, [&] { view(f).actionOf(f.mnuQuit)->trigger(); });
  // exec returns 0 once endProgram has ended the loop.
  EXPECT_EQ(desk.exec(), 0);
  EXPECT_TRUE(desk.ended());
  EXPECT_FALSE(view(f).isVisible());
}

}  // namespace
