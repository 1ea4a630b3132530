// Date pickers, progress bars and the folder chooser.
#include <QDateEdit>
#include <QFileSystemModel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QTreeView>

#include "qtui/binding.h"
#include "qtui/convert.h"
#include "qtui/form_view.h"
#include "ui/input.h"
#include "ui/misc_controls.h"

namespace qtui {
namespace {

// The date edit edits itself; a date the user sets goes to the model as a pick.
class DateBinding : public Binding {
 public:
  // The date edit shows a calendar popup and uses the same "yyyy-MM-dd" text format as the model,
  // so the value can pass both ways as text.
  DateBinding(FormView& view, ui::DatePicker& dp) : Binding(view, dp), dp_(dp) {
    q_ = new QDateEdit(view.canvas());
    q_->setCalendarPopup(true);
    q_->setDisplayFormat("yyyy-MM-dd");
    setWidget(q_);
    // Changes made while syncing_ is raised come from the model through sync, and are not sent
    // back as a pick. Invalid dates are dropped.
    QObject::connect(q_, &QDateEdit::dateChanged, this, [this](QDate d) {
      if (syncing_ || !d.isValid()) return;
      std::string text = ss(d.toString("yyyy-MM-dd"));
      dispatch([&] { ui::input::pickDate(dp_, text); });
      // Reads the model's value back, so the edit shows what the model holds after the pick.
      // Because sync raises syncing_, this setDate does not fire a second pick.
      if (view_.attached()) sync("Value");
    });
  }

 protected:
  // Back and fore colours go to the field's Base and Text roles, so they colour the edit area
  // rather than the window behind it.
  std::vector<QPalette::ColorRole> backRoles() const override { return {QPalette::Base}; }
  std::vector<QPalette::ColorRole> foreRoles() const override { return {QPalette::Text}; }
  // The model sees every key first. Only Tab, Enter and Escape that the model took stay with it;
  // other keys then reach the date edit.
  bool passesKeysToWidget() const override { return true; }
  void syncOwn(const char* p) override {
    if (is(p, "Value")) q_->setDate(QDate::fromString(qs(dp_.value()), "yyyy-MM-dd"));
  }
  // A left press moves the model's focus here. The press is consumed when the control is not
  // reachable, so the edit only reacts to the mouse when it is.
  bool mousePress(QObject*, QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) dispatch([this] { ui::input::focus(dp_); });
    return !ui::input::reachable(dp_);
  }
  // Double clicks go to the date edit alone; the model gets no DblClick from this control.
  bool mouseDoubleClick(QObject*, QMouseEvent*) override { return false; }

 private:
  ui::DatePicker& dp_;
  QDateEdit* q_;
};

class ProgressBinding : public Binding {
 public:
  ProgressBinding(FormView& view, ui::ProgressBar& bar) : Binding(view, bar), bar_(bar) {
    q_ = new QProgressBar(view.canvas());
    q_->setTextVisible(false);
    setWidget(q_);
  }

 protected:
  void syncOwn(const char* p) override {
    if (is(p, "Min") || is(p, "Max") || is(p, "Value")) {
      // The maximum is held at no less than the minimum, so an inverted model range becomes empty.
      // For example, Min 10 and Max 5 give the range 10..10. The value is set after the range, so
      // it is measured against the new range.
      q_->setRange(bar_.min(), std::max(bar_.min(), bar_.max()));
      q_->setValue(bar_.value());
    }
  }

 private:
  ui::ProgressBar& bar_;
  QProgressBar* q_;
};

// The folder tree of the machine; the folder made current is the model's path.
class FolderBinding : public Binding {
 public:
  FolderBinding(FormView& view, ui::FolderChooser& fc) : Binding(view, fc), fc_(fc) {
    // The model is a child of this binding and lists folders only, without "." and "..", starting
    // from the root "/".
    fs_ = new QFileSystemModel(this);
    fs_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    fs_->setRootPath("/");
    q_ = new QTreeView(view.canvas());
    q_->setModel(fs_);
    q_->setHeaderHidden(true);
    // Keeps only column 0, the name; every later column of the file-system model is hidden.
    for (int col = 1; col < fs_->columnCount(); ++col) q_->hideColumn(col);
    setWidget(q_);
    QObject::connect(q_->selectionModel(), &QItemSelectionModel::currentChanged, this,
                     [this](const QModelIndex& index) {
                       // Same guard as the date edit: a selection set by syncOwn under syncing_ is
                       // not picked again.
                       if (syncing_ || !index.isValid()) return;
                       std::string path = ss(fs_->filePath(index));
                       dispatch([&] { ui::input::pickFolder(fc_, path); });
                       if (view_.attached()) sync("Path");
                     });
    // The model reads folders in the background: the current folder is shown
    // once the folders on its way have been read.
    QObject::connect(fs_, &QFileSystemModel::directoryLoaded, this, [this](const QString& folder) {
      const QString path = qs(fc_.path());
      // Acts only when the loaded folder is the model's path or lies on the way to it. For
      // example, with the path "/home/a/b", loading "/home/a" passes and "/usr" does not.
      if (!view_.attached() || path.isEmpty() || !(path == folder || path.startsWith(folder))) return;
      syncOwn("Path");
      // syncOwn scrolls only when the selection changes, so the current row is centred here again
      // once more folders have loaded.
      q_->scrollTo(q_->currentIndex(), QAbstractItemView::PositionAtCenter);
    });
  }

 protected:
  std::vector<QPalette::ColorRole> backRoles() const override { return {QPalette::Base}; }
  std::vector<QPalette::ColorRole> foreRoles() const override { return {QPalette::Text}; }
  bool passesKeysToWidget() const override { return true; }
  void syncOwn(const char* p) override {
    if (!is(p, "Path")) return;
    // An empty path gives an invalid index, which leaves the tree as it is.
    QModelIndex index = fc_.path().empty() ? QModelIndex() : fs_->index(qs(fc_.path()));
    if (index.isValid() && q_->currentIndex() != index) {
      // syncing_ is raised around setCurrentIndex, so currentChanged does not send the model its
      // own path back.
      ++syncing_;
      q_->setCurrentIndex(index);
      --syncing_;
      q_->scrollTo(index, QAbstractItemView::PositionAtCenter);
    }
  }
  bool mousePress(QObject*, QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) dispatch([this] { ui::input::focus(fc_); });
    return !ui::input::reachable(fc_);
  }
  bool mouseDoubleClick(QObject*, QMouseEvent*) override { return false; }

 private:
  ui::FolderChooser& fc_;
  QFileSystemModel* fs_;
  QTreeView* q_;
};

}  // namespace

// Every kind other than DatePicker and ProgressBar is treated as a FolderChooser, so only those
// three kinds may be passed in.
std::unique_ptr<Binding> makeMiscBinding(FormView& view, ui::Control& c) {
  switch (c.kind()) {
    case ui::Kind::DatePicker: return std::make_unique<DateBinding>(view, static_cast<ui::DatePicker&>(c));
    case ui::Kind::ProgressBar: return std::make_unique<ProgressBinding>(view, static_cast<ui::ProgressBar&>(c));
    default: return std::make_unique<FolderBinding>(view, static_cast<ui::FolderChooser&>(c));
  }
}

}  // namespace qtui
