// Combo boxes and list boxes.
#include <algorithm>

#include <QAbstractItemView>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QStyledItemDelegate>

#include "qtui/binding.h"
#include "qtui/convert.h"
#include "qtui/form_view.h"
#include "ui/input.h"
#include "ui/lists.h"

namespace qtui {
namespace {

QStringList itemsOf(const ui::ItemList& list) {
  QStringList out;
  for (const std::string& s : list.items()) out << qs(s);
  return out;
}

// The rows of a combo's list, editable or not: each as tall as a menu item
// in the list's font, an empty item's too. (Qt gives an editable combo's
// rows only the bare height of their text, which cuts off Chinese glyphs.)
class ComboRowDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize s = QStyledItemDelegate::sizeHint(option, index);
    s.setHeight(std::max(s.height(), option.fontMetrics.height() + 8));
    return s;
  }
};

// Opening the list first raises the model's DropDown (its handler may fill it).
// The open list highlights the item the box shows; with none shown nothing is
// highlighted, and then, as in a list box, the first Down or Up lands on the
// first item and Enter takes nothing. (Qt's list would make its first row
// current without highlighting it, so the first Down went to the second.)
class ModelCombo : public QComboBox {
 public:
  using QComboBox::QComboBox;
  std::function<bool()> beforePopup;
  void showPopup() override {
    if (beforePopup && !beforePopup()) return;
    // Ahead of the list's own filter, which moves from its unseen current row.
    view()->installEventFilter(this);
    QComboBox::showPopup();
    highlightShown();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    // Enter reaches the list's own filter first as a shortcut override.
    const bool press = e->type() == QEvent::KeyPress, override = e->type() == QEvent::ShortcutOverride;
    if (watched != view() || !(press || override) || view()->selectionModel()->hasSelection())
      return QComboBox::eventFilter(watched, e);
    auto* key = static_cast<QKeyEvent*>(e);
    if (key->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) return QComboBox::eventFilter(watched, e);
    switch (key->key()) {
      case Qt::Key_Down:
      case Qt::Key_Up:
        if (!press) break;
        if (count() > 0) highlight(0);
        return true;
      case Qt::Key_Enter:
      case Qt::Key_Return:
        hidePopup();
        e->accept();
        return true;
      default: break;
    }
    return QComboBox::eventFilter(watched, e);
  }

 private:
  // The item the box shows: the chosen one, or in an editable box the item
  // whose text it holds.
  void highlightShown() {
    int row = currentIndex();
    if (row < 0 && isEditable() && !currentText().isEmpty())
      row = findText(currentText(), Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (row >= 0) highlight(row);
    else view()->selectionModel()->clearSelection();
  }
  void highlight(int row) {
    const QModelIndex item = model()->index(row, modelColumn(), rootModelIndex());
    view()->selectionModel()->setCurrentIndex(item, QItemSelectionModel::ClearAndSelect);
    view()->scrollTo(item);
  }
};

class ComboBinding : public Binding {
 public:
  ComboBinding(FormView& view, ui::ComboBox& combo) : Binding(view, combo), combo_(combo) {
    q_ = new ModelCombo(view.canvas());
    q_->setInsertPolicy(QComboBox::NoInsert);
    q_->setMaxVisibleItems(16);
    // Kept whatever the style: Qt swaps only its own delegates.
    q_->setItemDelegate(new ComboRowDelegate(q_));
    setWidget(q_);
    q_->beforePopup = [this] {
      bool open = false;
      dispatch([&] {
        if (!ui::input::reachable(combo_) || combo_.locked() || !ui::input::focus(combo_)) return;
        combo_.onDropDown();
        open = ui::input::reachable(combo_) && combo_.listCount() > 0;
      });
      return open;
    };
    QObject::connect(q_, &QComboBox::activated, this, [this](int i) {
      if (syncing_) return;
      dispatch([&] {
        if (ui::input::reachable(combo_) && i >= 0 && i < combo_.listCount()) combo_.choose(i);
      });
      if (view_.attached()) sync("ListIndex");
    });
  }

 protected:
  std::vector<QPalette::ColorRole> backRoles() const override { return {QPalette::Base, QPalette::Button}; }
  std::vector<QPalette::ColorRole> foreRoles() const override { return {QPalette::Text, QPalette::ButtonText}; }

  void applyGeometry() override {
    // A drop-down keeps its own height: a combo the code only moves (an
    // editor laid over a grid's cell) is as tall as its box and arrow need.
    Binding::applyGeometry();
    if (c_.height() <= 0) widget_->resize(widget_->width(), q_->sizeHint().height());
  }

  void syncOwn(const char* p) override {
    if (is(p, "Style") || is(p, "Font")) applyGeometry();
    if (is(p, "Style")) {
      bool editable = combo_.style() != ui::cbDropDownList;
      if (q_->isEditable() != editable) {
        q_->setEditable(editable);
        if (editable) {
          q_->setCompleter(nullptr);
          watch(q_->lineEdit());
        }
      }
    }
    if (is(p, "List")) {
      QStringList items = itemsOf(combo_);
      bool same = q_->count() == items.size();
      for (int i = 0; same && i < items.size(); ++i) same = q_->itemText(i) == items[i];
      if (!same) {
        q_->clear();
        q_->addItems(items);
      }
    }
    if (is(p, "List") || is(p, "ListIndex") || is(p, "Text") || is(p, "Selection")) showText();
  }

  bool keyPress(QKeyEvent* e) override {
    deliverKey(e);
    if (!view_.attached()) return true;
    showText();
    bool opens = e->key() == Qt::Key_F4 || (e->key() == Qt::Key_Down && (e->modifiers() & Qt::AltModifier));
    if (opens) q_->showPopup();
    return true;
  }

  bool mousePress(QObject*, QMouseEvent* e) override {
    if (e->button() != Qt::LeftButton) return false;
    dispatch([this] { ui::input::focus(combo_); });
    return !ui::input::reachable(combo_);
  }
  bool mouseRelease(QObject* target, QMouseEvent*) override {
    if (q_->lineEdit() && target == q_->lineEdit()) readBack();
    return false;
  }

 private:
  void showText() {
    ++syncing_;
    if (q_->currentIndex() != combo_.listIndex()) q_->setCurrentIndex(combo_.listIndex());
    if (QLineEdit* le = q_->lineEdit()) {
      QString t = qs(combo_.text());
      if (le->text() != t) le->setText(t);
      int start = qtPos(t, combo_.selStart()), end = qtPos(t, combo_.selStart() + combo_.selLength());
      if (end > start) le->setSelection(start, end - start);
      else le->setCursorPosition(start);
    }
    --syncing_;
  }
  void readBack() {
    QLineEdit* le = q_->lineEdit();
    QString t = le->text();
    int a = le->hasSelectedText() ? le->selectionStart() : le->cursorPosition();
    int b = le->hasSelectedText() ? le->selectionEnd() : a;
    int start = charPos(t, a), len = charPos(t, b) - start;
    dispatch([&] {
      combo_.setSelStart(start);
      combo_.setSelLength(len);
    });
  }

  ui::ComboBox& combo_;
  ModelCombo* q_;
};

class ListBinding : public Binding {
 public:
  ListBinding(FormView& view, ui::ListBox& list) : Binding(view, list), list_(list) {
    q_ = new QListWidget(view.canvas());
    q_->setSelectionMode(QAbstractItemView::SingleSelection);
    q_->setUniformItemSizes(true);
    setWidget(q_);
  }

 protected:
  std::vector<QPalette::ColorRole> backRoles() const override { return {QPalette::Base}; }
  std::vector<QPalette::ColorRole> foreRoles() const override { return {QPalette::Text}; }

  void syncOwn(const char* p) override {
    if (is(p, "List")) {
      QStringList items = itemsOf(list_);
      bool same = q_->count() == items.size();
      for (int i = 0; same && i < items.size(); ++i) same = q_->item(i)->text() == items[i];
      if (!same) {
        q_->clear();
        q_->addItems(items);
      }
    }
    if (is(p, "List") || is(p, "ListIndex")) {
      int i = list_.listIndex();
      if (q_->currentRow() != i) q_->setCurrentRow(i);
      if (i < 0) q_->clearSelection();
      else q_->scrollToItem(q_->item(i));
    }
  }

  bool keyPress(QKeyEvent* e) override {
    deliverKey(e);
    if (view_.attached()) sync("ListIndex");
    return true;
  }
  bool mousePress(QObject* target, QMouseEvent* e) override {
    if (target != q_->viewport() || e->button() != Qt::LeftButton) return false;
    int row = q_->indexAt(e->position().toPoint()).row();
    dispatch([&] {
      if (row >= 0) ui::input::choose(list_, row);
      else ui::input::focus(list_);
    });
    if (view_.attached()) sync("ListIndex");
    return true;
  }
  bool mouseRelease(QObject* target, QMouseEvent*) override { return target == q_->viewport(); }
  bool mouseMove(QObject* target, QMouseEvent*) override { return target == q_->viewport(); }
  bool mouseDoubleClick(QObject* target, QMouseEvent* e) override {
    if (target != q_->viewport() || e->button() != Qt::LeftButton) return false;
    if (q_->indexAt(e->position().toPoint()).row() >= 0) dblClick();
    return true;
  }

 private:
  ui::ListBox& list_;
  QListWidget* q_;
};

}  // namespace

std::unique_ptr<Binding> makeListBinding(FormView& view, ui::Control& c) {
  if (c.kind() == ui::Kind::ComboBox) return std::make_unique<ComboBinding>(view, static_cast<ui::ComboBox&>(c));
  return std::make_unique<ListBinding>(view, static_cast<ui::ListBox&>(c));
}

}  // namespace qtui
