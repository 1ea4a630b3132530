/*
 * Reads what a document layout prints from a window: a control's shown value, found by name and
 * tried in turn as text box, label and combo box, and the line grid "mshResult", which can be
 * sorted.
 */
#include "printing/source.h"

#include "ui/ui.h"

namespace printing {

std::string ControlText(const ui::Form& form, std::string_view name) {
  ui::Control* c = form.control(name);
  if (auto* t = dynamic_cast<ui::TextBox*>(c)) return t->text();
  if (auto* l = dynamic_cast<ui::Label*>(c)) return l->caption();
  if (auto* b = dynamic_cast<ui::ComboBox*>(c)) return b->text();
  return {};
}

ui::FlexGrid* LineGrid(const ui::Form& form) { return dynamic_cast<ui::FlexGrid*>(form.control("mshResult")); }

void SortByGoods(ui::FlexGrid& grid) {
  // With fewer than two columns there is no column 1 to sort by, so the grid is left as it is.
  if (grid.cols() < 2) return;
  grid.setCol(1);
  grid.setSort(ui::flexSortGenericAscending);
}

}  // namespace printing
