// Tab strips, tree views, toolbars and status bars. Their items (tabs,
// nodes, buttons, panels) are numbered from 1 and may carry a key.
#pragma once

#include <string>
#include <vector>

#include "ui/control.h"

namespace ui {

class ImageList;

class TabStrip : public Control {
 public:
  struct Tab {
    std::string key, caption, image;
  };
  TabStrip(Form* form, std::string name, int index = -1);
  TabStrip();
  // Adds a tab; returns its index. The first tab added is selected.
  int add(const std::string& caption, const std::string& key = "", const std::string& image = "");
  int count() const { return static_cast<int>(tabs_.size()); }
  const Tab& tab(int index) const;  // ui::Error when absent
  int indexOf(const std::string& key) const;  // 0 when absent
  void clear();
  int selectedIndex() const { return selected_; }  // 0 when none
  // Selects a tab; Click fires when the selection changes.
  void select(int index);
  bool focusable() const override { return true; }
  void reset() override { *this = TabStrip(); }

 private:
  std::vector<Tab> tabs_;
  int selected_ = 0;
};

enum TreeRelationship { tvwFirst = 0, tvwLast = 1, tvwNext = 2, tvwPrevious = 3, tvwChild = 4 };

class TreeView;

class TreeNode {
 public:
  int index() const { return index_; }
  const std::string& key() const { return key_; }
  const std::string& text() const { return text_; }
  void setText(const std::string& t);
  const std::string& image() const { return image_; }
  void setImage(const std::string& i);
  int parent() const { return parent_; }  // 0 for a top node
  const std::vector<int>& children() const { return children_; }
  bool expanded() const { return expanded_; }
  void setExpanded(bool v);
  const std::string& tag() const { return tag_; }
  void setTag(const std::string& t) { tag_ = t; }

 private:
  friend class TreeView;
  TreeView* owner_ = nullptr;
  int index_ = 0;
  std::string key_, text_, image_, tag_;
  int parent_ = 0;
  std::vector<int> children_;
  bool expanded_ = false;
};

class TreeView : public Control {
 public:
  TreeView(Form* form, std::string name, int index = -1);
  TreeView();
  // Adds a node placed by relationship to the relative node (by index; 0
  // for none: a top node). ui::Error for a missing relative or a used key.
  TreeNode& add(int relative, TreeRelationship rel, const std::string& key, const std::string& text,
                const std::string& image = "");
  // The same with the relative given by key ("" for none).
  TreeNode& add(const std::string& relativeKey, TreeRelationship rel, const std::string& key, const std::string& text,
                const std::string& image = "");
  int count() const { return static_cast<int>(nodes_.size()); }
  TreeNode& node(int index);  // ui::Error when absent
  TreeNode& node(const std::string& key);
  bool hasKey(const std::string& key) const;
  const std::vector<int>& roots() const { return roots_; }
  void clear();
  int selectedIndex() const { return selected_; }  // 0 when none
  void select(int index);
  ImageList* imageList() const { return imageList_; }
  void setImageList(ImageList* list) { imageList_ = list; }

  Event<TreeNode&> onNodeClick;

  bool focusable() const override { return true; }
  void reset() override { *this = TreeView(); }

 private:
  friend class TreeNode;
  int indexOfKey(const std::string& key) const;
  std::vector<TreeNode> nodes_;
  std::vector<int> roots_;
  int selected_ = 0;
  ImageList* imageList_ = nullptr;
};

enum ButtonStyle { tbrDefault = 0, tbrCheck = 1, tbrButtonGroup = 2, tbrSeparator = 3, tbrPlaceholder = 4, tbrDropdown = 5 };

class Toolbar;

class ToolButton {
 public:
  int index() const { return index_; }
  const std::string& key() const { return key_; }
  const std::string& caption() const { return caption_; }
  void setCaption(const std::string& c);
  const std::string& toolTipText() const { return toolTip_; }
  void setToolTipText(const std::string& t);
  const std::string& image() const { return image_; }  // key in the toolbar's image list
  void setImage(const std::string& i);
  ButtonStyle style() const { return style_; }
  bool enabled() const { return enabled_; }
  void setEnabled(bool v);
  bool visible() const { return visible_; }
  void setVisible(bool v);
  bool value() const { return value_; }  // pressed (check buttons)
  void setValue(bool v);
  const std::string& tag() const { return tag_; }
  void setTag(const std::string& t) { tag_ = t; }

 private:
  friend class Toolbar;
  Toolbar* owner_ = nullptr;
  int index_ = 0;
  std::string key_, caption_, toolTip_, image_, tag_;
  ButtonStyle style_ = tbrDefault;
  bool enabled_ = true, visible_ = true, value_ = false;
};

class Toolbar : public Control {
 public:
  Toolbar(Form* form, std::string name, int index = -1);
  Toolbar();
  // Adds a button (or a separator with tbrSeparator); its index is the count.
  ToolButton& add(const std::string& key = "", const std::string& caption = "", ButtonStyle style = tbrDefault,
                  const std::string& image = "");
  int count() const { return static_cast<int>(buttons_.size()); }
  ToolButton& button(int index);  // ui::Error when absent
  ToolButton& button(const std::string& key);
  ImageList* imageList() const { return imageList_; }
  void setImageList(ImageList* list) { imageList_ = list; }

  Event<ToolButton&> onButtonClick;

  // The user presses button index: ButtonClick unless it is a separator or
  // hidden or disabled. Returns whether it fired.
  bool press(int index);
  void reset() override { *this = Toolbar(); }

 private:
  friend class ToolButton;
  std::vector<ToolButton> buttons_;
  ImageList* imageList_ = nullptr;
};

enum PanelStyle { sbrText = 0, sbrCaps = 1, sbrNum = 2, sbrIns = 3, sbrScrl = 4, sbrTime = 5, sbrDate = 6 };

class StatusBar;

class StatusPanel {
 public:
  int index() const { return index_; }
  const std::string& key() const { return key_; }
  const std::string& text() const { return text_; }
  void setText(const std::string& t);
  int width() const { return width_; }
  void setWidth(int w);
  PanelStyle style() const { return style_; }
  void setStyle(PanelStyle s);
  Alignment alignment() const { return alignment_; }
  void setAlignment(Alignment a);
  bool visible() const { return visible_; }
  void setVisible(bool v);

 private:
  friend class StatusBar;
  StatusBar* owner_ = nullptr;
  int index_ = 0;
  std::string key_, text_;
  int width_ = 1440;
  PanelStyle style_ = sbrText;
  Alignment alignment_ = vbLeftJustify;
  bool visible_ = true;
};

class StatusBar : public Control {
 public:
  StatusBar(Form* form, std::string name, int index = -1);
  StatusBar();
  StatusPanel& add(const std::string& key = "", const std::string& text = "");
  int count() const { return static_cast<int>(panels_.size()); }
  StatusPanel& panel(int index);  // ui::Error when absent
  StatusPanel& panel(const std::string& key);
  Event<StatusPanel&> onPanelClick;
  void reset() override { *this = StatusBar(); }

 private:
  friend class StatusPanel;
  std::vector<StatusPanel> panels_;
};

}  // namespace ui
