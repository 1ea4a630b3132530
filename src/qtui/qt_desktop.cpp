/*
 * Carries out the model's desktop requests with Qt. formShown keeps one FormView per form in
 * views_, runModal spins a nested event loop recorded in modalRuns_, and each running model timer
 * owns a QTimer. Model code started from Qt goes through dispatch, which counts depth_, shows
 * errors in a box, then calls followModel and checkQuit; checkQuit ends exec once nothing runs, no
 * modal run is open and no window is visible. endProgram sets ending_, after which exec, msgBox,
 * runModal and wait return at once. discardWindows must run before the session's forms go away.
 */
#include "qtui/qt_desktop.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDesktopServices>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenuBar>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QProcess>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include "qtui/convert.h"
#include "qtui/form_view.h"
#include "ui/misc_controls.h"
#include "ui/session.h"

namespace qtui {

QtDesktop::QtDesktop() {
  // Closing a message box or a window must not end the program by itself:
  // the program ends by endProgram() or when no window is left.
  QApplication::setQuitOnLastWindowClosed(false);
  // The filter on the whole application sees every key, so Alt and F10 work whichever widget has
  // the focus.
  qApp->installEventFilter(this);
}

QtDesktop::~QtDesktop() {
  // Each setBusy(true) pushed an override cursor; the loop pops every one still pushed.
  discardWindows();
  while (busy_ > 0) setBusy(false);
}

void QtDesktop::discardWindows() {
  // Views still alive are told to let go of their forms before they are deleted.
  for (auto& [form, view] : views_)
    if (view) view->abandon();
  // views_ is emptied before any view is deleted, so nothing found through it during the deletes
  // points at a dying view.
  auto views = std::move(views_);
  views_.clear();
  // A QPointer to a view already destroyed yields null here, and deleting null does nothing.
  for (auto& [form, view] : views) delete view.data();
  for (auto& [timer, q] : timers_) delete q;
  timers_.clear();
  modalRuns_.clear();
  session_ = nullptr;
  followed_ = nullptr;
}

int QtDesktop::exec() {
  if (ending_) return 0;
  bool anyShown = false;
  for (auto& [form, view] : views_) anyShown |= view && view->isVisible();
  // With no window shown nothing could end the loop, so exec returns at once.
  if (!anyShown) return 0;
  running_ = true;
  int rc = QApplication::exec();
  running_ = false;
  return rc;
}

FormView* QtDesktop::viewOf(const ui::Form& form) const {
  auto it = views_.find(&form);
  return it == views_.end() ? nullptr : it->second.data();
}

void QtDesktop::dispatch(const std::function<void()>& fn) {
  // While depth_ is above zero checkQuit does not end the program, even if the handler hides every
  // window.
  ++depth_;
  try {
    fn();
  } catch (const std::exception& e) {
    showError(QString::fromUtf8(e.what()));
  } catch (...) {
    showError(QStringLiteral("未知错误"));
  }
  --depth_;
  // These run after an error too, so the windows and quitting still follow what the handler left.
  followModel();
  checkQuit();
}

void QtDesktop::showError(const QString& text) {
  QString title = session_ ? qs(session_->appTitle()) : QString();
  QMessageBox box(QMessageBox::Critical, title, QStringLiteral("运行时错误：\n") + text, QMessageBox::NoButton,
                  dialogParent());
  box.setTextFormat(Qt::PlainText);
  box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
  box.exec();
}

void QtDesktop::followModel() {
  followPending_ = false;
  // followModel also clears the pending flag, so a direct call cancels an already scheduled one.
  if (!session_ || ending_) return;
  ui::Form* f = session_->activeForm();
  FormView* v = f ? viewOf(*f) : nullptr;
  if (!v || !v->isVisible()) return;
  // While another program has the keyboard (one started from the menu, say),
  // a timer's handler does not pull this window over it: only a window the
  // model newly made active comes to the front. An open menu or drop-down
  // list, and a message box or Qt dialog up over the window, stay in front.
  bool ours = QGuiApplication::applicationState() == Qt::ApplicationActive;
  QWidget* modal = QApplication::activeModalWidget();
  // A FormView shown modally is not counted as a box over the window, so a modal form still comes
  // forward.
  bool over = QApplication::activePopupWidget() || (modal && !dynamic_cast<FormView*>(modal));
  // Example: a timer makes no change while another program is active, ours is false and f equals
  // followed_, so the window stays behind; a form newly made active (f differs from followed_)
  // still comes forward.
  if (!v->isActiveWindow() && !over && (ours || f != followed_)) {
    v->raise();
    v->activateWindow();
  }
  followed_ = f;
  v->focusActiveControl();
}

void QtDesktop::scheduleFollow() {
  // Several requests in one turn of the event loop share a single deferred followModel.
  if (followPending_) return;
  followPending_ = true;
  QTimer::singleShot(0, this, [this] {
    if (followPending_) followModel();
  });
}

void QtDesktop::checkQuit() {
  // Tested now and again when the deferred call runs, because a handler or a new modal run may
  // start in between.
  if (!running_ || depth_ > 0 || !modalRuns_.empty()) return;
  QTimer::singleShot(0, this, [this] {
    if (!running_ || depth_ > 0 || !modalRuns_.empty()) return;
    for (auto& [form, view] : views_)
      if (view && view->isVisible()) return;
    QApplication::exit(0);
  });
}

QWidget* QtDesktop::dialogParent() const {
  ui::Form* f = session_ ? session_->activeForm() : nullptr;
  FormView* v = f ? viewOf(*f) : nullptr;
  // A message box goes over the model's active window when it is visible, else over whatever
  // window Qt has active, or none.
  if (v && v->isVisible()) return v;
  return QApplication::activeWindow();
}

// --- keyboard reach of the menu bar

bool QtDesktop::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: break;
    case QEvent::MouseButtonPress:
    // A click or leaving the window between Alt's press and release means Alt was not pressed
    // alone.
    case QEvent::WindowDeactivate: altAlone_ = false; return false;
    default: return false;
  }
  // Each key reaches the window first, then the widget: seen once, at the widget.
  if (!watched->isWidgetType()) return false;
  auto* k = static_cast<QKeyEvent*>(event);
  // A held key's repeats neither start nor cancel an Alt-alone press.
  if (k->isAutoRepeat()) return false;
  bool press = event->type() == QEvent::KeyPress;
  // Alt pressed and released with nothing between opens the menu bar, as F10 does.
  if (k->key() == Qt::Key_Alt && (k->modifiers() & ~Qt::AltModifier) == Qt::NoModifier) {
    if (press) {
      altAlone_ = true;
      return false;
    }
    if (!altAlone_) return false;
    altAlone_ = false;
    // Returning true consumes the release, so the widget under the keyboard does not also see it.
    return openMenuBar(static_cast<QWidget*>(watched));
  }
  if (!press) return false;
  altAlone_ = false;
  if (k->key() == Qt::Key_F10 && k->modifiers() == Qt::NoModifier)
    return openMenuBar(static_cast<QWidget*>(watched));
  return false;
}

bool QtDesktop::openMenuBar(QWidget* from) {
  // With a menu or drop-down list already open, the key is left to it.
  if (QApplication::activePopupWidget()) return false;
  auto* view = dynamic_cast<FormView*>(from->window());
  if (!view || !view->attached() || !view->menuBar()) return false;
  ui::Form& f = view->form();
  // A form the session does not take input in, such as one under a modal form, gets no menu.
  if (!f.session().acceptsInput(f)) return false;
  for (QAction* a : view->menuBar()->actions())
    if (a->isVisible() && a->isEnabled() && !a->isSeparator()) {
      view->menuBar()->setActiveAction(nullptr);  // a menu left highlighted opens again
      view->menuBar()->setActiveAction(a);
      return true;
    }
  return false;
}

// --- windows

void QtDesktop::formShown(ui::Form& form, ui::ShowMode mode) {
  // The session is learned from the forms shown; nothing here works before the first form is
  // shown.
  session_ = &form.session();
  FormView* v = viewOf(form);
  // A view that has let go of its form cannot be shown again, so a new one replaces it.
  if (v && !v->attached()) v = nullptr;
  bool fresh = !v;
  if (fresh) {
    v = new FormView(form, this, &pictures_);
    views_[&form] = v;
  }
  // Owned and modal windows stay over the window they belong to.
  ui::Form* over = form.owner() ? form.owner() : mode == ui::Modal ? session_->activeForm() : nullptr;
  FormView* parent = over && over != &form ? viewOf(*over) : nullptr;
  v->setWindowModality(mode == ui::Modal ? Qt::ApplicationModal : Qt::NonModal);
  if (fresh) v->placeOnScreen(parent);
  if (parent) {
    // winId() forces native windows to exist, so both windowHandle() calls return a window for
    // setTransientParent.
    v->winId();
    parent->winId();
    v->windowHandle()->setTransientParent(parent->windowHandle());
  }
  v->showAsModel();
  scheduleFollow();
}

void QtDesktop::formHidden(ui::Form& form) {
  if (FormView* v = viewOf(form)) v->hide();
  // A runModal waiting on this form returns once its form is hidden.
  quitLoopsOf(form);
  scheduleFollow();
  checkQuit();
}

void QtDesktop::formUnloaded(ui::Form& form) {
  if (followed_ == &form) followed_ = nullptr;
  auto it = views_.find(&form);
  if (it != views_.end()) {
    if (FormView* v = it->second) {
      v->hide();
      v->detach();
      v->deleteLater();  // its own widget may be running the handler
    }
    // The map entry goes now, so viewOf finds nothing for the form even before the deferred
    // delete.
    views_.erase(it);
  }
  quitLoopsOf(form);
  scheduleFollow();
  checkQuit();
}

void QtDesktop::quitLoopsOf(const ui::Form& form) {
  for (ModalRun& run : modalRuns_)
    if (run.form == &form) run.loop->exit(0);
}

void QtDesktop::runModal(ui::Form& form) {
  if (ending_) return;
  QEventLoop loop;
  // The run is registered before followModel so checkQuit sees it; the loop starts only if the
  // form is still shown modally after following, as a handler may already have hidden it.
  modalRuns_.push_back({&form, &loop});
  followModel();
  if (form.visible() && form.isModal()) loop.exec();
  // Removed by its loop's address, since nested runs may have been added and removed in the
  // meantime.
  modalRuns_.erase(std::remove_if(modalRuns_.begin(), modalRuns_.end(), [&](const ModalRun& r) { return r.loop == &loop; }),
                   modalRuns_.end());
  scheduleFollow();
}

void QtDesktop::endProgram() {
  if (ending_) return;
  ending_ = true;
  for (auto& [form, view] : views_)
    if (view) view->hide();
  // Every nested modal loop unwinds; the deferred exit then ends exec's loop once control is back
  // in it.
  for (ModalRun& run : modalRuns_) run.loop->exit(0);
  if (running_) QTimer::singleShot(0, qApp, [] { QApplication::exit(0); });
}

// --- clock and timers

ui::DateTime QtDesktop::now() {
  QDateTime t = QDateTime::currentDateTime();
  QDate d = t.date();
  QTime h = t.time();
  // Local time, to the millisecond.
  return ui::DateTime{d.year(), d.month(), d.day(), h.hour(), h.minute(), h.second(), h.msec()};
}

void QtDesktop::timerChanged(ui::Timer& timer) {
  auto it = timers_.find(&timer);
  // A stopped model timer loses its QTimer altogether; a running one keeps or gets one.
  if (!timer.running()) {
    if (it != timers_.end()) {
      it->second->stop();
      it->second->deleteLater();
      timers_.erase(it);
    }
    return;
  }
  QTimer* q = it != timers_.end() ? it->second : nullptr;
  if (!q) {
    q = new QTimer(this);
    timers_[&timer] = q;
    ui::Timer* t = &timer;
    QObject::connect(q, &QTimer::timeout, this, [this, t] {
      // A handler still running (under a message box) is not entered again.
      if (!timers_.count(t) || firing_.count(t)) return;
      firing_.insert(t);
      dispatch([t] { t->fire(); });
      firing_.erase(t);
    });
  }
  // start() restarts the count, so a changed interval takes effect from now.
  q->start(timer.interval());
}

void QtDesktop::doEvents() { QApplication::processEvents(QEventLoop::AllEvents); }

void QtDesktop::wait(int ms) {
  if (ending_) return;
  QEventLoop loop;
  QTimer::singleShot(std::max(0, ms), &loop, &QEventLoop::quit);
  // Events go on being handled during the wait; the single-shot's context is the loop, so it ends
  // the loop after ms milliseconds, or at once when ms is negative.
  loop.exec();
}

// --- machine

int QtDesktop::screenWidth() {
  QScreen* s = QGuiApplication::primaryScreen();
  // Without a screen, 1024 by 768 pixels are assumed before converting to twips.
  return twips(s ? s->geometry().width() : 1024);
}

int QtDesktop::screenHeight() {
  QScreen* s = QGuiApplication::primaryScreen();
  return twips(s ? s->geometry().height() : 768);
}

std::vector<std::string> QtDesktop::printers() {
  std::vector<std::string> out;
  for (const QString& name : QPrinterInfo::availablePrinterNames()) out.push_back(ss(name));
  return out;
}

std::string QtDesktop::defaultPrinter() { return ss(QPrinterInfo::defaultPrinterName()); }

bool QtDesktop::startProgram(const std::string& program, const std::vector<std::string>& args, ui::WindowStyle) {
  // Only a program given by its full path: nothing is looked up on PATH.
  QFileInfo file(qs(program));
  // A relative name, a folder or a file that cannot be run returns false without starting
  // anything.
  if (!file.isAbsolute() || !file.isFile() || !file.isExecutable()) return false;
  QStringList list;
  for (const std::string& a : args) list << qs(a);
  return QProcess::startDetached(file.absoluteFilePath(), list);
}

bool QtDesktop::openUrl(const std::string& url) { return QDesktopServices::openUrl(QUrl(qs(url))); }

bool QtDesktop::openFile(const std::string& path) {
  // A missing file returns false rather than handing the system a path to nothing.
  if (!QFileInfo::exists(qs(path))) return false;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(qs(path)));
}

std::string QtDesktop::clipboardText() { return ss(QGuiApplication::clipboard()->text()); }

void QtDesktop::setClipboardText(const std::string& text) { QGuiApplication::clipboard()->setText(qs(text)); }

// busy_ counts how many override cursors are pushed; setBusy(false) with none pushed does nothing,
// so calls cannot pop Qt's stack below zero.
void QtDesktop::setBusy(bool busy) {
  if (busy) {
    ++busy_;
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else if (busy_ > 0) {
    --busy_;
    QApplication::restoreOverrideCursor();
  }
}

}  // namespace qtui
