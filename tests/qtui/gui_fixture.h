// Windows on the real desktop, on the offscreen platform: keys and clicks
// arrive as Qt events through the window, message boxes and modal windows are
// real ones, answered from a timer while they are up.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <string>
#include <vector>

#include "qtui/form_view.h"
#include "qtui/qt_desktop.h"
#include "report_test_app.h"
#include "ui/ui.h"

namespace gui_test {

// The offscreen platform's notes on what it cannot do (raise, size hints)
// are no news in a test.
inline void quietPlatform() {
  static QtMessageHandler previous =
      qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& msg) {
        if (msg.startsWith("This plugin does not support")) return;
        if (previous) previous(type, context, msg);
      });
}

// Lets posted events (focus, activation, deferred updates) happen.
inline void settle() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// A key pressed and released on the keyboard: to the focused window, which
// hands it to its focus widget.
inline void press(int key, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QWindow* w = QGuiApplication::focusWindow();
  ASSERT_NE(w, nullptr) << "no window has the keyboard focus";
  QKeyEvent down(QEvent::KeyPress, key, mods, text);
  QApplication::sendEvent(w, &down);
  QKeyEvent up(QEvent::KeyRelease, key, mods, text);
  QApplication::sendEvent(w, &up);
}
inline void typeText(const QString& text) {
  for (QChar ch : text) press(ch.isLetter() ? ch.toUpper().unicode() : ch.unicode(), QString(ch));
}

}  // namespace gui_test

class QtGuiTest : public ::testing::Test {
 protected:
  QtGuiTest() {
    gui_test::quietPlatform();
    // A modal widget nobody answers would hang the test: close it and fail.
    watchdog_.setInterval(15000);
    QObject::connect(&watchdog_, &QTimer::timeout, [] {
      if (QWidget* w = QApplication::activeModalWidget()) {
        ADD_FAILURE() << "modal window left open: " << w->windowTitle().toStdString();
        w->close();
        if (auto* box = qobject_cast<QMessageBox*>(w)) box->reject();
      }
    });
    watchdog_.start();
  }
  ~QtGuiTest() override { desk.discardWindows(); }


  qtui::FormView& view(ui::Form& f) {
    qtui::FormView* v = desk.viewOf(f);
    if (!v) throw std::runtime_error(f.name() + " has no window");
    return *v;
  }
  QWidget* widget(ui::Control& c) { return view(*c.form()).widgetOf(c); }

  static void settle() { gui_test::settle(); }
  static void press(int key, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    gui_test::press(key, text, mods);
  }
  static void typeText(const QString& text) { gui_test::typeText(text); }
  // A left click at a point of the widget.
  static void clickAt(QWidget* w, QPoint pos, bool dbl = false) {
    QPointF local(pos), global(w->mapToGlobal(pos));
    QMouseEvent down(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &up);
    if (!dbl) return;
    QMouseEvent twice(QEvent::MouseButtonDblClick, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &twice);
    QApplication::sendEvent(w, &up);
  }

  // Runs act on the next modal widget once it is up (a message box or a
  // window shown modally); act must close it.
  void whenModal(std::function<void(QWidget*)> act) {
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, act, waited = 0]() mutable {
      QWidget* w = QApplication::activeModalWidget();
      // Up, and active once the window system has said so.
      if (!w || !w->isVisible() || (!w->isActiveWindow() && ++waited < 40)) return;
      poll->stop();
      poll->deleteLater();
      act(w);
    });
    poll->start();
  }
  // Clicks the message box's button with that text.
  static void answer(QWidget* w, const QString& button) {
    auto* box = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(box, nullptr) << "not a message box: " << w->metaObject()->className();
    for (QAbstractButton* b : box->buttons())
      if (b->text() == button) return b->click();
    ADD_FAILURE() << "no button " << button.toStdString();
    box->reject();
  }

  int app_ = (report_test::ensureApp(), 0);
  QTimer watchdog_;
  qtui::QtDesktop desk;
  ui::Session session{desk, "测试"};
};

// Records events as "name.Event" lines.
struct Log {
  std::vector<std::string> lines;
  void operator()(const std::string& line) { lines.push_back(line); }
  std::string joined() const {
    std::string s;
    for (auto& l : lines) s += (s.empty() ? "" : " ") + l;
    return s;
  }
};
