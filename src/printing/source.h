// What the document layouts read of the window they print: a control's
// shown value and the line grid.
#pragma once

#include <string>
#include <string_view>

namespace ui {
class FlexGrid;
class Form;
}  // namespace ui

namespace printing {

// The shown value of a control: a text box's or combo box's text, a label's
// caption; "" when the window has no such control.
std::string ControlText(const ui::Form& form, std::string_view name);

// The window's line grid "mshResult"; null when it has none.
ui::FlexGrid* LineGrid(const ui::Form& form);

// Sorts the grid's line rows ascending by column 1 (numbers as numbers, other
// text as text), leaving column 1 current; the window keeps the new order.
void SortByGoods(ui::FlexGrid& grid);

}  // namespace printing
