// The real desktop: windows shown as Qt widgets, message boxes, modal runs in
// a nested event loop, timers, the clock, screen, printers, programs, URLs,
// files and the file and folder choosers.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "qtui/pictures.h"
#include "ui/desktop.h"

class QEventLoop;
class QTimer;
class QWidget;

namespace ui {
class Session;
}

namespace qtui {

class FormView;

class QtDesktop : public QObject, public ui::Desktop {
 public:
  // Needs a QApplication. Windows are shown on its screen.
  QtDesktop();
  ~QtDesktop() override;

  // The pictures windows name by resource name.
  Pictures& pictures() { return pictures_; }

  // Runs the event loop until endProgram() or until no window is shown any
  // more while nothing runs; returns at once when endProgram() was called or
  // no window is shown. Returns the exit code.
  int exec();
  bool ended() const { return ending_; }

  // Deletes every window without touching its form: call before the session
  // (and its forms) goes away.
  void discardWindows();
  // The window showing the form, or null.
  FormView* viewOf(const ui::Form& form) const;
  // Runs model code for a user's act or a timer: a ui::Error or other error
  // is shown in a message box and the program goes on; afterwards the active
  // window and the focus follow the model.
  void dispatch(const std::function<void()>& fn);
  // Makes the Qt window and focus match the model's active form and control.
  void followModel();

  // ui::Desktop
  int msgBox(const std::string& text, int flags, const std::string& title) override;
  void runModal(ui::Form& form) override;
  ui::DateTime now() override;
  void timerChanged(ui::Timer& timer) override;
  void doEvents() override;
  void wait(int ms) override;
  int screenWidth() override;
  int screenHeight() override;
  std::vector<std::string> printers() override;
  std::string defaultPrinter() override;
  bool startProgram(const std::string& program, const std::vector<std::string>& args,
                    ui::WindowStyle style) override;
  bool openUrl(const std::string& url) override;
  bool openFile(const std::string& path) override;
  std::optional<std::string> chooseOpenFile(const std::string& title, const std::string& filter,
                                            const std::string& startFolder) override;
  std::optional<std::string> chooseSaveFile(const std::string& title, const std::string& filter,
                                            const std::string& suggested) override;
  std::optional<std::string> chooseFolder(const std::string& title, const std::string& startFolder) override;
  std::string clipboardText() override;
  void setClipboardText(const std::string& text) override;
  void setBusy(bool busy) override;
  void endProgram() override;
  void formShown(ui::Form& form, ui::ShowMode mode) override;
  void formHidden(ui::Form& form) override;
  void formUnloaded(ui::Form& form) override;

 protected:
  // F10, or Alt pressed and released alone, opens the menu bar of the window
  // it is pressed in (then the arrows move through it, Esc leaves it).
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The menu bar of the window holding `from`, its first menu opened.
  bool openMenuBar(QWidget* from);
  QWidget* dialogParent() const;
  void showError(const QString& text);
  void scheduleFollow();
  void checkQuit();
  void quitLoopsOf(const ui::Form& form);

  Pictures pictures_;
  ui::Session* session_ = nullptr;
  std::map<const ui::Form*, QPointer<FormView>> views_;
  std::map<ui::Timer*, QTimer*> timers_;
  std::set<ui::Timer*> firing_;
  struct ModalRun {
    const ui::Form* form;
    QEventLoop* loop;
  };
  std::vector<ModalRun> modalRuns_;
  int depth_ = 0;  // model code running from Qt
  int busy_ = 0;
  bool running_ = false;
  bool ending_ = false;
  bool followPending_ = false;
  bool altAlone_ = false;  // Alt is down and no other key or click came since
  const ui::Form* followed_ = nullptr;  // the form followModel last brought forward
};

}  // namespace qtui
