// Tab strips, tree views, toolbars and status bars.
#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include "qtui/binding.h"
#include "qtui/convert.h"
#include "qtui/form_view.h"
#include "ui/common_controls.h"
#include "ui/desktop.h"
#include "ui/form.h"
#include "ui/input.h"
#include "ui/misc_controls.h"

namespace qtui {
namespace {

// A picture from an image list by key, else by resource name.
QPixmap listPicture(FormView& view, ui::ImageList* list, const std::string& key) {
  // An empty key gives a null pixmap, which callers treat as no picture.
  if (key.empty()) return {};
  if (list) {
    // When the image-list lookup throws ui::Error, the error is swallowed and the key falls
    // through to a resource lookup, the same path taken when there is no list.
    try {
      return view.picture(list->picture(key));
    } catch (const ui::Error&) {
    }
  }
  return view.picture(key);
}

// Runs fn on the next turn of the event loop, once however often asked.
class Deferred {
 public:
  // Each call replaces the stored function, so the last one asked is the one that runs. Only a
  // call made while nothing is pending starts a zero-delay timer; three Nodes changes in one turn
  // give a single rebuild on the next.
  void schedule(QObject* context, std::function<void()> fn) {
    fn_ = std::move(fn);
    if (pending_) return;
    pending_ = true;
    // The timer is tied to context and is dropped if that object goes first; the lambda uses this,
    // so the Deferred has to live as long as context.
    QTimer::singleShot(0, context, [this] { run(); });
  }
  // Also called directly by flush() to run a pending job early; clearing pending_ first makes the
  // timer's later call do nothing and lets fn_ schedule again.
  void run() {
    if (!pending_) return;
    pending_ = false;
    if (fn_) fn_();
  }

 private:
  bool pending_ = false;
  std::function<void()> fn_;
};

// The tabs across the top; contained controls sit in the body below.
class TabStripWidget : public QWidget {
 public:
  // The bar draws no base line and keeps tabs at their natural width; the frame of the body below
  // is painted by this widget instead.
  explicit TabStripWidget(QWidget* parent) : QWidget(parent), bar(new QTabBar(this)) {
    bar->setDrawBase(false);
    bar->setExpanding(false);
  }
  QTabBar* bar;

 protected:
  // The bar spans the full width at its preferred height; the area below it is the body.
  void resizeEvent(QResizeEvent*) override { bar->setGeometry(0, 0, width(), bar->sizeHint().height()); }
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // The body starts one pixel higher so its top line meets the bar's bottom; white top and left
    // lines with grey bottom and right lines give a raised frame.
    QRect body = rect().adjusted(0, bar->sizeHint().height() - 1, -1, -1);
    p.setPen(QColor(255, 255, 255));
    p.drawLine(body.topLeft(), body.topRight());
    p.drawLine(body.topLeft(), body.bottomLeft());
    p.setPen(QColor(128, 128, 128));
    p.drawLine(body.bottomLeft(), body.bottomRight());
    p.drawLine(body.topRight(), body.bottomRight());
  }
};

class TabStripBinding : public Binding {
 public:
  TabStripBinding(FormView& view, ui::TabStrip& tabs) : Binding(view, tabs), tabs_(tabs) {
    q_ = new TabStripWidget(view.canvas());
    setWidget(q_);
  }

 protected:
  void syncOwn(const char* p) override {
    // Any Tabs change rebuilds every tab from the model. Model tabs are numbered from 1 and
    // QTabBar's from 0.
    if (is(p, "Tabs")) {
      while (q_->bar->count() > 0) q_->bar->removeTab(0);
      for (int i = 1; i <= tabs_.count(); ++i) {
        const auto& t = tabs_.tab(i);
        QPixmap pm = view_.picture(t.image);
        q_->bar->addTab(pm.isNull() ? QIcon() : QIcon(pm), qs(t.caption));
      }
      // Laid out again because the bar's preferred height can change once icons are added.
      q_->bar->setGeometry(0, 0, q_->width(), q_->bar->sizeHint().height());
    }
    // Model index 3 selects bar tab 2; the bar always follows the model's selection, also after a
    // rebuild.
    if (is(p, "Tabs") || is(p, "SelectedItem")) q_->bar->setCurrentIndex(tabs_.selectedIndex() - 1);
  }
  // Left presses on the bar are handled here, not by QTabBar: the model chooses the tab and the
  // bar is then synced to it, so a change the model refuses never shows.
  bool mousePress(QObject* target, QMouseEvent* e) override {
    if (target == q_->bar && e->button() == Qt::LeftButton) {
      // tabAt gives -1 off every tab, e.g. in the empty strip right of the last tab; such a press
      // only focuses the strip.
      int i = q_->bar->tabAt(e->position().toPoint());
      dispatch([&] {
        if (i >= 0) ui::input::clickTab(tabs_, i + 1);
        else ui::input::focus(tabs_);
      });
      if (view_.attached()) sync("SelectedItem");
      return true;
    }
    // A press on the body itself, not on a contained control, focuses the strip; every press
    // reaching this point is consumed.
    if (target == widget_ && !widget_->childAt(e->position().toPoint())) dispatch([this] { ui::input::focus(tabs_); });
    return true;
  }
  // Releases on the bar are swallowed to match the swallowed press, so QTabBar never sees half a
  // click.
  bool mouseRelease(QObject* target, QMouseEvent*) override { return target == q_->bar; }

 private:
  ui::TabStrip& tabs_;
  TabStripWidget* q_;
};

class TreeBinding : public Binding {
 public:
  // One column, no header, single selection; each item keeps its model node index under
  // Qt::UserRole, and every event maps back to the model through it.
  TreeBinding(FormView& view, ui::TreeView& tree) : Binding(view, tree), tree_(tree) {
    q_ = new QTreeWidget(view.canvas());
    q_->setHeaderHidden(true);
    q_->setColumnCount(1);
    q_->setSelectionMode(QAbstractItemView::SingleSelection);
    setWidget(q_);
  }
  // Runs a pending rebuild at once, so items and their stored indices match the model before an
  // event is read.
  void flush() override { rebuild_.run(); }

 protected:
  std::vector<QPalette::ColorRole> backRoles() const override { return {QPalette::Base}; }
  std::vector<QPalette::ColorRole> foreRoles() const override { return {QPalette::Text}; }

  void syncOwn(const char* p) override {
    // A null property rebuilds at once; a Nodes change is deferred, so a burst of node edits
    // rebuilds only once; SelectedItem only moves the highlight.
    if (!p) rebuild();
    else if (is(p, "Nodes")) rebuild_.schedule(this, [this] { rebuild(); });
    else if (is(p, "SelectedItem")) showSelection();
  }

  bool keyPress(QKeyEvent* e) override {
    // The key goes to the model first; the widget is then read only if the view is still attached.
    deliverKey(e);
    if (!view_.attached()) return true;
    // A rebuild left pending by that key handling is run now, so cur belongs to the current tree.
    flush();
    QTreeWidgetItem* cur = q_->currentItem();
    if (!cur) return true;
    int index = cur->data(0, Qt::UserRole).toInt();
    switch (e->key()) {
      case Qt::Key_Up:
      case Qt::Key_Down: {
        // Up and Down take the visually adjacent item, across levels, and click it in the model;
        // at the first or last item nothing happens.
        QTreeWidgetItem* next = e->key() == Qt::Key_Up ? q_->itemAbove(cur) : q_->itemBelow(cur);
        if (next) clickNode(next->data(0, Qt::UserRole).toInt());
        break;
      }
      case Qt::Key_Left:
      case Qt::Key_Right:
        // Right expands and Left collapses the current node in the model itself.
        dispatch([&] { tree_.node(index).setExpanded(e->key() == Qt::Key_Right); });
        break;
      default: break;
    }
    return true;
  }
  bool mousePress(QObject* target, QMouseEvent* e) override {
    // Presses outside the viewport, such as on the scroll bars, are left to Qt.
    if (target != q_->viewport()) return false;
    // Other mouse buttons on the viewport are consumed and do nothing.
    if (e->button() != Qt::LeftButton) return true;
    flush();
    QPoint pos = e->position().toPoint();
    QTreeWidgetItem* item = q_->itemAt(pos);
    if (!item) {
      dispatch([this] { ui::input::focus(tree_); });
      return true;
    }
    int index = item->data(0, Qt::UserRole).toInt();
    // A press left of the item's rectangle, in the indentation where the branch arrow sits,
    // toggles a node that has children; a press elsewhere on the item clicks it. With the item
    // starting at x=40, a press at x=10 toggles.
    bool onBranch = pos.x() < q_->visualItemRect(item).left() && item->childCount() > 0;
    if (onBranch) dispatch([&] { tree_.node(index).setExpanded(!tree_.node(index).expanded()); });
    else clickNode(index);
    return true;
  }
  // Releases and moves on the viewport are swallowed, so QTreeWidget never changes its selection
  // or starts a drag on its own.
  bool mouseRelease(QObject* target, QMouseEvent*) override { return target == q_->viewport(); }
  bool mouseMove(QObject* target, QMouseEvent*) override { return target == q_->viewport(); }
  bool mouseDoubleClick(QObject* target, QMouseEvent* e) override {
    if (target != q_->viewport() || e->button() != Qt::LeftButton) return false;
    flush();
    if (QTreeWidgetItem* item = q_->itemAt(e->position().toPoint())) {
      int index = item->data(0, Qt::UserRole).toInt();
      // The model's double-click runs first; its handler can change the nodes, so the index is
      // checked against the count before the node is toggled.
      dblClick();
      dispatch([&] {
        if (tree_.count() >= index && !tree_.node(index).children().empty())
          tree_.node(index).setExpanded(!tree_.node(index).expanded());
      });
    }
    return true;
  }

 private:
  // The selection changes only in the model; the highlight is then redrawn from the model's
  // selected index, whatever the widget had shown.
  void clickNode(int index) {
    dispatch([&] { ui::input::clickNode(tree_, index); });
    if (view_.attached()) showSelection();
  }
  // Builds the item and all its descendants depth-first; the item's expansion is applied after its
  // children are added.
  void addNode(QTreeWidgetItem* parent, int index) {
    ui::TreeNode& n = tree_.node(index);
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(q_);
    item->setText(0, qs(n.text()));
    item->setData(0, Qt::UserRole, index);
    QPixmap pm = listPicture(view_, tree_.imageList(), n.image());
    if (!pm.isNull()) item->setIcon(0, QIcon(pm));
    // items_ maps a model index to its item, used to find the selected node's item.
    items_[index] = item;
    for (int child : n.children()) addNode(item, child);
    item->setExpanded(n.expanded());
  }
  void rebuild() {
    // syncing_ stays raised while the widget is cleared and refilled; the scroll position is saved
    // and restored, so a rebuild does not jump back to the top.
    ++syncing_;
    int scroll = q_->verticalScrollBar()->value();
    q_->clear();
    items_.clear();
    for (int root : tree_.roots()) addNode(nullptr, root);
    showSelection();
    q_->verticalScrollBar()->setValue(scroll);
    --syncing_;
  }
  void showSelection() {
    // An index with no item, such as no selection, clears the current item.
    auto it = items_.find(tree_.selectedIndex());
    if (it == items_.end()) q_->setCurrentItem(nullptr);
    else {
      q_->setCurrentItem(it->second);
      q_->scrollToItem(it->second);
    }
  }

  ui::TreeView& tree_;
  QTreeWidget* q_;
  std::map<int, QTreeWidgetItem*> items_;
  Deferred rebuild_;
};

class ToolbarBinding : public Binding {
 public:
  // Neither movable nor floatable, so the bar stays where applyGeometry puts it.
  ToolbarBinding(FormView& view, ui::Toolbar& bar) : Binding(view, bar), bar_(bar) {
    q_ = new QToolBar(view.canvas());
    q_->setMovable(false);
    q_->setFloatable(false);
    q_->setAutoFillBackground(true);
    // Tight, as the original's buttons: picture and caption in the bar's height.
    q_->setContentsMargins(0, 0, 0, 0);
    q_->layout()->setContentsMargins(0, 0, 0, 0);
    q_->layout()->setSpacing(0);
    // Padding is removed so pictures and captions fit the bar's height, with 2 pixels left and
    // right of each button.
    q_->setStyleSheet(QStringLiteral("QToolButton { padding: 0px; margin: 0px 2px; }"));
    setWidget(q_);
  }
  void flush() override { rebuild_.run(); }
  // The toolbar is laid out from its container's size, so it follows every resize.
  void parentResized() override { applyGeometry(); }

 protected:
  void applyGeometry() override {
    // Aligned to the top of its container, as the original's toolbar is by
    // default; tall enough for its pictures and captions.
    QWidget* parent = widget_->parentWidget();
    // The model's height applies, but never less than Qt needs for pictures and captions: a px
    // height of 20 with a size hint of 38 gives 38.
    int h = std::max(px(bar_.height()), q_->sizeHint().height());
    // The width is the container's; the model's own width is used only when there is no container.
    widget_->setGeometry(0, 0, parent ? parent->width() : px(bar_.width()), h);
  }
  void syncOwn(const char* p) override {
    if (!p) rebuild();
    else if (is(p, "Buttons")) {
      // With the same number of buttons the existing actions are updated in place; a changed count
      // needs new actions, made on the next turn.
      if (static_cast<int>(actions_.size()) == bar_.count()) showButtons();
      else rebuild_.schedule(this, [this] { rebuild(); });
    }
  }
  // Presses on the bar's background get the base handling; presses on its buttons go to Qt, so
  // triggered still fires.
  bool mousePress(QObject* target, QMouseEvent* e) override { return target == widget_ ? Binding::mousePress(target, e) : false; }
  // Double-clicks on the background are swallowed; those on buttons go to Qt.
  bool mouseDoubleClick(QObject* target, QMouseEvent* e) override { return target == widget_; }

 private:
  void rebuild() {
    // Old actions are taken off the bar now but deleted only later, so an action whose signal is
    // still being delivered is not destroyed under it.
    for (QAction* a : actions_) {
      q_->removeAction(a);
      a->deleteLater();
    }
    actions_.clear();
    QSize icon;
    for (int i = 1; i <= bar_.count(); ++i) {
      ui::ToolButton& b = bar_.button(i);
      QAction* a = new QAction(this);
      if (b.style() == ui::tbrSeparator) a->setSeparator(true);
      // Each action captures its 1-based position i and clicks model button i. Separators get an
      // action too, which keeps positions in step with the model.
      QObject::connect(a, &QAction::triggered, this, [this, i] {
        if (syncing_) return;
        dispatch([&] { ui::input::clickButton(bar_, i); });
        // The buttons are re-read from the model after the click, e.g. to undo a check Qt toggled
        // that the model did not keep.
        if (view_.attached()) showButtons();
      });
      QPixmap pm = listPicture(view_, bar_.imageList(), b.image());
      // The icon size grows to the largest picture in each direction: 16x16 and 24x20 pictures
      // give 24x20 icons.
      if (!pm.isNull()) icon = icon.expandedTo(pm.size());
      q_->addAction(a);
      actions_.push_back(a);
    }
    if (icon.isValid()) q_->setIconSize(icon);
    showButtons();
    applyGeometry();
  }
  void showButtons() {
    ++syncing_;
    bool captions = false, images = false;
    // Stops at the shorter of the two counts, since a deferred rebuild may not have run yet.
    for (int i = 1; i <= bar_.count() && i <= static_cast<int>(actions_.size()); ++i) {
      ui::ToolButton& b = bar_.button(i);
      QAction* a = actions_[i - 1];
      QPixmap pm = listPicture(view_, bar_.imageList(), b.image());
      a->setText(qs(b.caption()));
      a->setIcon(pm.isNull() ? QIcon() : QIcon(pm));
      a->setToolTip(qs(b.toolTipText().empty() ? b.caption() : b.toolTipText()));
      a->setEnabled(b.enabled());
      a->setVisible(b.visible());
      // Only check and button-group buttons are checkable; the model's value sets the checked
      // state.
      a->setCheckable(b.style() == ui::tbrCheck || b.style() == ui::tbrButtonGroup);
      a->setChecked(b.value());
      captions |= !b.caption().empty();
      images |= !b.image().empty();
    }
    // Caption under picture when any button has a caption and any button has a picture, even
    // different buttons; pictures alone give icons only; otherwise captions only.
    q_->setToolButtonStyle(captions && images ? Qt::ToolButtonTextUnderIcon
                           : images           ? Qt::ToolButtonIconOnly
                                              : Qt::ToolButtonTextOnly);
    --syncing_;
  }

  ui::Toolbar& bar_;
  QToolBar* q_;
  std::vector<QAction*> actions_;
  Deferred rebuild_;
};

// Panels side by side.
class StatusBarBinding : public Binding {
 public:
  // Panels are laid out left to right in a box layout. A one-second timer refreshes date and time
  // panels while any are shown.
  StatusBarBinding(FormView& view, ui::StatusBar& bar) : Binding(view, bar), bar_(bar) {
    q_ = new QWidget(view.canvas());
    q_->setAutoFillBackground(true);
    layout_ = new QHBoxLayout(q_);
    layout_->setContentsMargins(2, 2, 2, 2);
    layout_->setSpacing(2);
    setWidget(q_);
    clock_ = new QTimer(this);
    QObject::connect(clock_, &QTimer::timeout, this, [this] { showTexts(); });
  }
  void parentResized() override { applyGeometry(); }

 protected:
  void applyGeometry() override {
    // Aligned to the bottom of its container, as the original's status bar
    // is by default: it follows the window's size.
    QWidget* parent = widget_->parentWidget();
    // A model height of 0 or less falls back to 22 pixels.
    int h = bar_.height() > 0 ? px(bar_.height()) : 22;
    // With no parent the model's own position and size apply; with one, the bar spans its bottom
    // edge at full width.
    if (!parent) return widget_->setGeometry(px(bar_.left()), px(bar_.top()), px(bar_.width()), h);
    widget_->setGeometry(0, parent->height() - h, parent->width(), h);
  }
  void syncOwn(const char* p) override {
    if (!is(p, "Panels") && !is(p, "Font")) return;
    // Labels are made again only when the panel count changes; otherwise their texts are updated
    // in place.
    if (static_cast<int>(labels_.size()) != bar_.count()) rebuild();
    showTexts();
  }
  bool mousePress(QObject* target, QMouseEvent* e) override {
    // Presses with other mouse buttons are consumed and do nothing.
    if (e->button() != Qt::LeftButton) return true;
    for (std::size_t i = 0; i < labels_.size(); ++i)
      if (labels_[i] == target) {
        int index = static_cast<int>(i) + 1;
        dispatch([&] {
          // The panel's click handler is called only if the bar is still reachable when the
          // dispatch runs.
          if (ui::input::reachable(bar_)) bar_.onPanelClick(bar_.panel(index));
        });
        return true;
      }
    return Binding::mousePress(target, e);
  }

 private:
  void rebuild() {
    // Later: a panel's own click may be what changed the panels.
    for (QLabel* l : labels_) {
      layout_->removeWidget(l);
      l->hide();
      l->deleteLater();
    }
    labels_.clear();
    for (int i = 1; i <= bar_.count(); ++i) {
      auto* l = new QLabel(q_);
      l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
      l->setTextFormat(Qt::PlainText);
      // The binding filters each label's events, so a press on a label reaches mousePress with
      // that label as target.
      l->installEventFilter(this);
      // Only the last panel gets a stretch factor and fills the remaining width; the others
      // receive fixed widths in showTexts.
      layout_->addWidget(l, i == bar_.count() ? 1 : 0);
      labels_.push_back(l);
    }
  }
  void showTexts() {
    bool clock = false;
    for (int i = 1; i <= bar_.count() && i <= static_cast<int>(labels_.size()); ++i) {
      ui::StatusPanel& panel = bar_.panel(i);
      QLabel* l = labels_[i - 1];
      std::string text = panel.text();
      // Date and time panels show the desktop's current date or time instead of their own text,
      // and keep the clock running.
      if (panel.style() == ui::sbrDate || panel.style() == ui::sbrTime) {
        ui::DateTime now = bar_.form()->desktop().now();
        text = panel.style() == ui::sbrDate ? now.dateText() : now.timeText();
        clock = true;
      }
      l->setText(qs(text));
      l->setVisible(panel.visible());
      // The last panel gets no fixed width because it stretches.
      if (i < bar_.count()) l->setFixedWidth(px(panel.width()));
      l->setAlignment((panel.alignment() == ui::vbRightJustify ? Qt::AlignRight
                       : panel.alignment() == ui::vbCenter     ? Qt::AlignHCenter
                                                               : Qt::AlignLeft) |
                      Qt::AlignVCenter);
    }
    // The clock starts once and stops when no date or time panel remains; each tick calls
    // showTexts again.
    if (clock && !clock_->isActive()) clock_->start(1000);
    if (!clock) clock_->stop();
  }

  ui::StatusBar& bar_;
  QWidget* q_;
  QHBoxLayout* layout_;
  std::vector<QLabel*> labels_;
  QTimer* clock_;
};

}  // namespace

// Any kind other than tab strip, tree view or toolbar is treated as a status bar.
std::unique_ptr<Binding> makeCommonBinding(FormView& view, ui::Control& c) {
  switch (c.kind()) {
    case ui::Kind::TabStrip: return std::make_unique<TabStripBinding>(view, static_cast<ui::TabStrip&>(c));
    case ui::Kind::TreeView: return std::make_unique<TreeBinding>(view, static_cast<ui::TreeView&>(c));
    case ui::Kind::Toolbar: return std::make_unique<ToolbarBinding>(view, static_cast<ui::Toolbar&>(c));
    default: return std::make_unique<StatusBarBinding>(view, static_cast<ui::StatusBar&>(c));
  }
}

}  // namespace qtui
