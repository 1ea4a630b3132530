/*
 * Item collections for four list-like controls. Each control keeps its items in a vector under
 * 1-based public indices, where index i is element i-1, and reports edits through changed with the
 * collection's property name. Each item holds an owner_ back-pointer, which node(), button() and
 * panel() set on every lookup; item setters notify only through it. Tree nodes are stored flat in
 * insertion order, while roots_ and each node's children_ list node indices in display order. Only
 * TreeView rejects a duplicate key; the tree, toolbar and status bar lookups never match an empty
 * key.
 */
#include "ui/common_controls.h"

#include <algorithm>

namespace ui {

// --- TabStrip

TabStrip::TabStrip(Form* form, std::string name, int index) : Control(form, std::move(name), Kind::TabStrip, index) {}
TabStrip::TabStrip() : TabStrip(nullptr, "") {}

int TabStrip::add(const std::string& caption, const std::string& key, const std::string& image) {
  tabs_.push_back({key, caption, image});
  // Selection is 1-based and 0 means none, so only the first tab added to an empty strip gets
  // selected; later adds leave the selection alone.
  if (selected_ == 0) selected_ = 1;
  changed("Tabs");
  // The new tab is always last, so its index equals the count: the third add returns 3.
  return count();
}

const TabStrip::Tab& TabStrip::tab(int index) const {
  // Public indices run from 1 to count, so tab(1) is tabs_[0].
  if (index < 1 || index > count()) throw Error("Index out of bounds");
  return tabs_[index - 1];
}

// Unlike the other key lookups in this file, an empty key here can match a tab that was added
// without one.
int TabStrip::indexOf(const std::string& key) const {
  for (int i = 0; i < count(); ++i)
    if (tabs_[i].key == key) return i + 1;
  return 0;
}

void TabStrip::clear() {
  tabs_.clear();
  selected_ = 0;
  changed("Tabs");
}

void TabStrip::select(int index) {
  // Called only for its bounds check: an out-of-range index throws before any state changes.
  tab(index);
  // Reselecting the current tab fires neither the notification nor Click.
  if (selected_ == index) return;
  selected_ = index;
  changed("SelectedItem");
  // Click runs after the new selection is stored and reported, so a handler reading selectedIndex
  // sees the new tab.
  onClick();
}

// --- TreeView

void TreeNode::setText(const std::string& t) {
  // The view hears of the edit only once the node has been fetched through TreeView::node, which
  // add does for every new node.
  text_ = t;
  if (owner_) owner_->changed("Nodes");
}

void TreeNode::setImage(const std::string& i) {
  image_ = i;
  if (owner_) owner_->changed("Nodes");
}

void TreeNode::setExpanded(bool v) {
  expanded_ = v;
  if (owner_) owner_->changed("Nodes");
}

TreeView::TreeView(Form* form, std::string name, int index) : Control(form, std::move(name), Kind::TreeView, index) {
  // Tree views start with window colours rather than the button colours that Control defaults to.
  setBackColor(vbWindowBackground);
  setForeColor(vbWindowText);
}
TreeView::TreeView() : TreeView(nullptr, "") {}

int TreeView::indexOfKey(const std::string& key) const {
  // An empty key never matches, so nodes added without a key can't be found by key; 0 means
  // absent.
  for (auto& n : nodes_)
    if (!key.empty() && n.key_ == key) return n.index_;
  return 0;
}

bool TreeView::hasKey(const std::string& key) const { return indexOfKey(key) != 0; }

TreeNode& TreeView::add(const std::string& relativeKey, TreeRelationship rel, const std::string& key,
                        const std::string& text, const std::string& image) {
  int relative = 0;
  if (!relativeKey.empty()) {
    relative = indexOfKey(relativeKey);
    // A non-empty key that matches no node throws, while the empty key means no relative and so a
    // top node.
    if (relative == 0) throw Error("Element not found: " + relativeKey);
  }
  return add(relative, rel, key, text, image);
}

TreeNode& TreeView::add(int relative, TreeRelationship rel, const std::string& key, const std::string& text,
                        const std::string& image) {
  // Relative 0 is allowed and means a top node; any other value must be an existing node index.
  if (relative < 0 || relative > count()) throw Error("Element not found");
  if (!key.empty() && hasKey(key)) throw Error("Key is not unique in collection: " + key);
  TreeNode n;
  // Nodes are only appended or all cleared, so a new node's index is count+1 and equals its
  // position in nodes_ plus one.
  n.index_ = count() + 1;
  n.key_ = key;
  n.text_ = text;
  n.image_ = image;
  std::vector<int>* siblings = &roots_;
  std::size_t at = roots_.size();
  if (relative != 0) {
    TreeNode& r = nodes_[relative - 1];
    if (rel == tvwChild) {
      n.parent_ = relative;
      siblings = &r.children_;
      at = siblings->size();
    } else {
      // Any relationship other than tvwChild makes the new node a sibling of the relative, sharing
      // its parent; a parent of 0 puts it among the roots.
      n.parent_ = r.parent_;
      siblings = r.parent_ ? &nodes_[r.parent_ - 1].children_ : &roots_;
      auto pos = static_cast<std::size_t>(std::find(siblings->begin(), siblings->end(), relative) - siblings->begin());
      // Example: with roots [1,2], adding relative 2 with tvwPrevious gives pos 1 and at 1, so
      // roots become [1,3,2]. tvwNext gives [1,2,3] and tvwFirst gives [3,1,2]. tvwLast appends,
      // as does any other value.
      at = rel == tvwFirst ? 0 : rel == tvwPrevious ? pos : rel == tvwNext ? pos + 1 : siblings->size();
    }
  } else if (rel == tvwFirst) {
    at = 0;
  }
  // Only the index goes into the display list; the node itself is appended to nodes_ below.
  siblings->insert(siblings->begin() + static_cast<long>(at), n.index_);
  // push_back may reallocate nodes_, so a TreeNode& kept from an earlier call must not be used
  // after a later add.
  nodes_.push_back(std::move(n));
  changed("Nodes");
  // Fetching through node() sets the new node's owner_, so its setters notify this view.
  return node(count());
}

TreeNode& TreeView::node(int index) {
  if (index < 1 || index > count()) throw Error("Index out of bounds");
  TreeNode& n = nodes_[index - 1];
  n.owner_ = this;
  return n;
}

TreeNode& TreeView::node(const std::string& key) {
  int i = indexOfKey(key);
  if (i == 0) throw Error("Element not found: " + key);
  return node(i);
}

void TreeView::clear() {
  nodes_.clear();
  roots_.clear();
  selected_ = 0;
  changed("Nodes");
}

void TreeView::select(int index) {
  // This is only a bounds check. Unlike TabStrip::select, it notifies even when the node was
  // already selected, and it fires no click event.
  node(index);
  selected_ = index;
  changed("SelectedItem");
}

// --- Toolbar

void ToolButton::setCaption(const std::string& c) {
  caption_ = c;
  if (owner_) owner_->changed("Buttons");
}

void ToolButton::setToolTipText(const std::string& t) {
  toolTip_ = t;
  if (owner_) owner_->changed("Buttons");
}

void ToolButton::setImage(const std::string& i) {
  image_ = i;
  if (owner_) owner_->changed("Buttons");
}

void ToolButton::setEnabled(bool v) {
  enabled_ = v;
  if (owner_) owner_->changed("Buttons");
}

void ToolButton::setVisible(bool v) {
  visible_ = v;
  if (owner_) owner_->changed("Buttons");
}

void ToolButton::setValue(bool v) {
  value_ = v;
  if (owner_) owner_->changed("Buttons");
}

Toolbar::Toolbar(Form* form, std::string name, int index) : Control(form, std::move(name), Kind::Toolbar, index) {}
Toolbar::Toolbar() : Toolbar(nullptr, "") {}

ToolButton& Toolbar::add(const std::string& key, const std::string& caption, ButtonStyle style,
                         const std::string& image) {
  ToolButton b;
  // Buttons are appended, so the index is the new count. Keys are not checked for uniqueness, and
  // button(key) returns the lowest index that matches.
  b.index_ = count() + 1;
  b.key_ = key;
  b.caption_ = caption;
  b.style_ = style;
  b.image_ = image;
  buttons_.push_back(std::move(b));
  changed("Buttons");
  return button(count());
}

ToolButton& Toolbar::button(int index) {
  if (index < 1 || index > count()) throw Error("Index out of bounds");
  ToolButton& b = buttons_[index - 1];
  b.owner_ = this;
  return b;
}

ToolButton& Toolbar::button(const std::string& key) {
  for (auto& b : buttons_)
    if (!key.empty() && b.key_ == key) return button(b.index_);
  throw Error("Element not found: " + key);
}

bool Toolbar::press(int index) {
  ToolButton& b = button(index);
  // Only the button's own visible and enabled flags are checked, not the toolbar control's;
  // separators and placeholders never fire.
  if (b.style_ == tbrSeparator || b.style_ == tbrPlaceholder || !b.visible_ || !b.enabled_) return false;
  // Check buttons toggle before the handler runs, so onButtonClick sees the new value; button()
  // above has set owner_, so the toggle also notifies "Buttons".
  if (b.style_ == tbrCheck) b.setValue(!b.value_);
  onButtonClick(b);
  return true;
}

// --- StatusBar

void StatusPanel::setText(const std::string& t) {
  // Unlike the other panel setters, setting the same text again sends no notification.
  if (text_ == t) return;
  text_ = t;
  if (owner_) owner_->changed("Panels");
}

void StatusPanel::setWidth(int w) {
  width_ = w;
  if (owner_) owner_->changed("Panels");
}

void StatusPanel::setStyle(PanelStyle s) {
  style_ = s;
  if (owner_) owner_->changed("Panels");
}

void StatusPanel::setAlignment(Alignment a) {
  alignment_ = a;
  if (owner_) owner_->changed("Panels");
}

void StatusPanel::setVisible(bool v) {
  visible_ = v;
  if (owner_) owner_->changed("Panels");
}

StatusBar::StatusBar(Form* form, std::string name, int index) : Control(form, std::move(name), Kind::StatusBar, index) {}
StatusBar::StatusBar() : StatusBar(nullptr, "") {}

// Panels start with the StatusPanel defaults: width 1440, text style, left aligned and visible.
// Keys may repeat, and panel(key) returns the first match.
StatusPanel& StatusBar::add(const std::string& key, const std::string& text) {
  StatusPanel p;
  p.index_ = count() + 1;
  p.key_ = key;
  p.text_ = text;
  panels_.push_back(std::move(p));
  changed("Panels");
  return panel(count());
}

StatusPanel& StatusBar::panel(int index) {
  if (index < 1 || index > count()) throw Error("Index out of bounds");
  StatusPanel& p = panels_[index - 1];
  p.owner_ = this;
  return p;
}

StatusPanel& StatusBar::panel(const std::string& key) {
  for (auto& p : panels_)
    if (!key.empty() && p.key_ == key) return panel(p.index_);
  throw Error("Element not found: " + key);
}

}  // namespace ui
