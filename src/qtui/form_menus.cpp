// The form's menu bar: top menus, their items and submenus, with captions,
// check marks, pictures, enabling and visibility from the model.
#include <QAction>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>

#include "qtui/convert.h"
#include "qtui/form_view.h"
#include "ui/input.h"
#include "ui/menu.h"

namespace qtui {

// A menu bar is made only when the form has top menus. A top menu with no items becomes a plain
// action on the bar; one with items becomes a QMenu filled recursively.
void FormView::buildMenus() {
  std::vector<ui::Menu*> tops = form_.menus();
  if (tops.empty()) return;
  menuBar_ = new QMenuBar(this);
  // The layout's menu bar sits above the canvas, which is why clientSize adds menuHeight.
  layout()->setMenuBar(menuBar_);
  for (ui::Menu* m : tops) {
    if (m->items().empty()) {
      menuBar_->addAction(menuAction(*m, nullptr));
      continue;
    }
    auto* sub = new QMenu(menuBar_);
    menuBar_->addAction(menuAction(*m, sub));
    addMenuItems(sub, *m);
    // Opening a top menu is its Click (handlers enable items there).
    QObject::connect(sub, &QMenu::aboutToShow, this, [this, m] { dispatch([m] { ui::input::clickMenu(*m); }); });
  }
}

// Leaves become actions; items with children become submenus whose own menuAction carries the
// caption.
void FormView::addMenuItems(QMenu* menu, ui::Menu& parent) {
  for (ui::Menu* item : parent.items()) {
    if (item->items().empty()) {
      menu->addAction(menuAction(*item, nullptr));
    } else {
      auto* sub = new QMenu(menu);
      menu->addAction(menuAction(*item, sub));
      addMenuItems(sub, *item);
    }
  }
}

QAction* FormView::menuAction(ui::Menu& m, QMenu* submenu) {
  QAction* a = submenu ? submenu->menuAction() : new QAction(menuBar_);
  // Every menu, leaf or submenu, is recorded here so syncMenu and actionOf can find its action
  // when the model reports a change.
  menuActions_[&m] = a;
  if (!submenu)
    QObject::connect(a, &QAction::triggered, this, [this, &m] {
      dispatch([&m] { ui::input::clickMenu(m); });
      // After the Click handler runs, the item is synced again while the view is attached, so
      // checks or captions the handler changed appear at once.
      if (attached_) syncMenu(m);
    });
  syncMenu(m);
  return a;
}

QAction* FormView::actionOf(const ui::Menu& m) const {
  auto it = menuActions_.find(&m);
  return it == menuActions_.end() ? nullptr : it->second;
}

void FormView::syncMenu(ui::Menu& m) {
  QAction* a = actionOf(m);
  if (!a) return;
  a->setSeparator(m.isSeparator());
  if (!m.isSeparator()) a->setText(qs(m.caption()));
  // Qt shows a check mark only on checkable actions, so checkability follows the checked state.
  a->setCheckable(m.checked());
  a->setChecked(m.checked());
  a->setEnabled(m.enabled());
  a->setVisible(m.visible());
  QPixmap pm = picture(m.picture());
  a->setIcon(pm.isNull() ? QIcon() : QIcon(pm));
  a->setIconVisibleInMenu(!pm.isNull());
}

}  // namespace qtui
