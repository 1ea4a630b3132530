// The flex grid's binding: clicks on cells, keys and scroll bars go to the
// model; every change repaints from it.
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include "qtui/binding.h"
#include "qtui/convert.h"
#include "qtui/form_view.h"
#include "qtui/grid_widget.h"
#include "ui/input.h"

namespace qtui {
namespace {

// Owns a GridWidget that paints the model. Scrolling, clicks and double-clicks go to the model,
// and model changes come back through syncOwn to repaint the widget.
class GridBinding : public Binding {
 public:
  GridBinding(FormView& view, ui::FlexGrid& grid) : Binding(view, grid), grid_(grid) {
    q_ = new GridWidget(grid, view.canvas());
    setWidget(q_);
    // A scroll-bar move goes to the model first; a top row or left column at or past the model's
    // count is dropped. The bars are then refreshed, so they show what the model kept.
    q_->onScrolled = [this](int top, int left) {
      dispatch([&] {
        if (!ui::input::reachable(grid_)) return;
        if (top != grid_.topRow() && top < grid_.rows()) grid_.setTopRow(top);
        if (left != grid_.leftCol() && left < grid_.cols()) grid_.setLeftCol(left);
      });
      if (view_.attached()) q_->updateScrollBars();
    };
  }

 protected:
  void syncOwn(const char* p) override {
    if (is(p, "Font")) q_->viewport()->setFont(uiFont(grid_.font()));
    // While the model's redraw flag is off, a Redraw notification is dropped; other changes still
    // reach the widget.
    if (p && std::strcmp(p, "Redraw") == 0 && !grid_.redraw()) return;
    q_->modelChanged(p);
  }
  bool mousePress(QObject* target, QMouseEvent* e) override {
    if (target != q_->viewport()) return false;
    if (e->button() != Qt::LeftButton) return true;
    int row, col;
    // cellAt fills row and col only when it returns true; a press off every cell just focuses the
    // grid.
    bool onCell = q_->cellAt(e->position().toPoint(), row, col);
    dispatch([&] {
      if (onCell) ui::input::clickCell(grid_, row, col);
      else ui::input::focus(grid_);
    });
    return true;
  }
  bool mouseRelease(QObject* target, QMouseEvent*) override { return target == q_->viewport(); }
  bool mouseMove(QObject* target, QMouseEvent*) override { return target == q_->viewport(); }
  bool mouseDoubleClick(QObject* target, QMouseEvent* e) override {
    if (target != q_->viewport()) return false;
    int row, col;
    // A double-click counts only with the left button on a cell, and is consumed either way.
    if (e->button() == Qt::LeftButton && q_->cellAt(e->position().toPoint(), row, col)) dblClick();
    return true;
  }

 private:
  ui::FlexGrid& grid_;
  GridWidget* q_;
};

}  // namespace

std::unique_ptr<Binding> makeGridBinding(FormView& view, ui::Control& c) {
  return std::make_unique<GridBinding>(view, static_cast<ui::FlexGrid&>(c));
}

}  // namespace qtui
