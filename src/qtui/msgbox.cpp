// Message boxes and the file and folder choosers of the real desktop.
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "qtui/convert.h"
#include "qtui/qt_desktop.h"

namespace qtui {
namespace {

// The answers of a box's buttons, first button first.
std::vector<int> answersOf(int flags) {
  // The order here is the order of the buttons, and msgBox indexes the default-button number into
  // it; any unknown button set gets the single OK answer.
  switch (ui::buttonsOf(flags)) {
    case ui::vbOKCancel: return {ui::vbOK, ui::vbCancel};
    case ui::vbAbortRetryIgnore: return {ui::vbAbort, ui::vbRetry, ui::vbIgnore};
    case ui::vbYesNoCancel: return {ui::vbYes, ui::vbNo, ui::vbCancel};
    case ui::vbYesNo: return {ui::vbYes, ui::vbNo};
    case ui::vbRetryCancel: return {ui::vbRetry, ui::vbCancel};
    default: return {ui::vbOK};
  }
}

// The "&" in a text marks the mnemonic letter; OK and any unknown answer take the default text.
QString buttonText(int answer) {
  switch (answer) {
    case ui::vbCancel: return QStringLiteral("取消");
    case ui::vbAbort: return QStringLiteral("中止(&A)");
    case ui::vbRetry: return QStringLiteral("重试(&R)");
    case ui::vbIgnore: return QStringLiteral("忽略(&I)");
    case ui::vbYes: return QStringLiteral("是(&Y)");
    case ui::vbNo: return QStringLiteral("否(&N)");
    default: return QStringLiteral("确定");
  }
}

// Cancel and Abort reject the box; Retry, Ignore and OK fall to the accept role.
QMessageBox::ButtonRole roleOf(int answer) {
  switch (answer) {
    case ui::vbCancel:
    case ui::vbAbort: return QMessageBox::RejectRole;
    case ui::vbYes: return QMessageBox::YesRole;
    case ui::vbNo: return QMessageBox::NoRole;
    default: return QMessageBox::AcceptRole;
  }
}

QMessageBox::Icon iconOf(int flags) {
  switch (ui::iconOf(flags)) {
    case ui::vbCritical: return QMessageBox::Critical;
    case ui::vbQuestion: return QMessageBox::Question;
    case ui::vbExclamation: return QMessageBox::Warning;
    case ui::vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

// "Excel (*.xlsx)" as it stands; the original's "Excel|*.xlsx|All|*.*" as pairs.
QString qtFilter(const std::string& filter) {
  // Example: "Excel|*.xlsx|All|*.*" splits into four parts and gives "Excel (*.xlsx);;All (*.*)";
  // a pattern list "*.xls;*.xlsx" becomes "*.xls *.xlsx", and a label that already holds "(" is
  // kept as it stands. An odd last part without its pattern is dropped by the loop bound.
  QString f = qs(filter);
  if (!f.contains('|')) return f;
  QStringList parts = f.split('|'), out;
  for (int i = 0; i + 1 < parts.size(); i += 2)
    out << (parts[i].contains('(') ? parts[i] : parts[i] + " (" + QString(parts[i + 1]).replace(';', ' ') + ")");
  return out.join(";;");
}

// Qt's choosers return an empty path when the user cancels, which becomes no answer.
std::optional<std::string> chosen(const QString& path) {
  if (path.isEmpty()) return std::nullopt;
  return ss(path);
}

}  // namespace

int QtDesktop::msgBox(const std::string& text, int flags, const std::string& title) {
  std::vector<int> answers = answersOf(flags);
  // The default-button number is clamped to the last button: with Yes/No and default number 2,
  // min(2, 1) picks index 1, vbNo. While the program is ending no box is shown and this answer is
  // returned.
  int fallback = answers[std::min<std::size_t>(ui::defaultButtonOf(flags), answers.size() - 1)];
  if (ending_) return fallback;
  QMessageBox box(dialogParent());
  box.setIcon(iconOf(flags));
  box.setWindowTitle(qs(title));
  box.setTextFormat(Qt::PlainText);
  box.setText(qs(text).replace("\r\n", "\n"));
  std::vector<std::pair<QPushButton*, int>> buttons;
  QPushButton* escape = nullptr;
  for (int a : answers) {
    QPushButton* b = box.addButton(buttonText(a), roleOf(a));
    buttons.push_back({b, a});
    // Escape goes to Cancel, or to the only button of a one-button box; other sets without Cancel
    // get no escape button.
    if (a == ui::vbCancel || answers.size() == 1) escape = b;
    if (a == fallback) box.setDefaultButton(b);
  }
  if (escape) box.setEscapeButton(escape);
  // Over every window of the program, the main window's included, and active.
  box.setWindowModality(Qt::ApplicationModal);
  // The timer fires inside exec's own loop, once the box is up, so raising and activating reach
  // the shown window; with the box as context the call is dropped if the box is gone.
  QTimer::singleShot(0, &box, [&box] {
    box.raise();
    box.activateWindow();
  });
  box.exec();
  // When no button was clicked (the box closed some other way), the answer is the escape button's
  // if there is one, else the default answer.
  int answer = escape ? buttons[0].second : fallback;
  for (auto& [b, a] : buttons)
    if (b == escape) answer = a;
  for (auto& [b, a] : buttons)
    if (box.clickedButton() == b) answer = a;
  // After the box closes, the model's active window and focus are brought back.
  followModel();
  return answer;
}

std::optional<std::string> QtDesktop::chooseOpenFile(const std::string& title, const std::string& filter,
                                                     const std::string& startFolder) {
  return chosen(QFileDialog::getOpenFileName(dialogParent(), qs(title), qs(startFolder), qtFilter(filter)));
}

std::optional<std::string> QtDesktop::chooseSaveFile(const std::string& title, const std::string& filter,
                                                     const std::string& suggested) {
  return chosen(QFileDialog::getSaveFileName(dialogParent(), qs(title), qs(suggested), qtFilter(filter)));
}

std::optional<std::string> QtDesktop::chooseFolder(const std::string& title, const std::string& startFolder) {
  return chosen(QFileDialog::getExistingDirectory(dialogParent(), qs(title), qs(startFolder)));
}

}  // namespace qtui
