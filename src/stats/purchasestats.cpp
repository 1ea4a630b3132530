/*
 * Shared behaviour of the purchase statistics windows. A click on the query button runs the
 * subclass's runQuery through read, inside the error trap titled 采购统计数据. The toolbar either prints
 * the grid, using the subclass's print source code and the date-range text unless printsRange is
 * false, or unloads the window. SetHeadings lets each subclass rebuild an emptied grid with its
 * own columns before every query.
 */
#include "stats/purchasestats.h"

#include <utility>
#include <vector>

#include "app/gridprint.h"
#include "data/value.h"
#include "forms/grid.h"
#include "forms/look.h"
#include "forms/rangebar.h"
#include "forms/trap.h"

namespace stats {

PurchaseStatsForm::PurchaseStatsForm(ui::Session& s, std::string name) : AppForm(s, std::move(name)) {
  Command1.onClick = [this] { read([this] { runQuery(); }); };
  forms::OverlayButton(Picture2, Command1);
  Toolbar1.onButtonClick = [this](ui::ToolButton& b) { toolbarClicked(b); };
}

void PurchaseStatsForm::read(const std::function<void()>& work) { forms::RunRead(*this, "采购统计数据", work); }

void PurchaseStatsForm::setToday() {
  // The dates come from the desktop's today, not the database's.
  const std::string today = ctx().desktop().today();
  forms::SetToday(dtpStart, dtpEnd, today);
}

void PurchaseStatsForm::toolbarClicked(ui::ToolButton& button) {
  // Toolbar keys other than "Print" and "Exit" are ignored.
  if (button.key() == "Print") {
    app::PrintGrid(ctx(), printSource(), caption(), printsRange() ? forms::RangeText(dtpStart, dtpEnd) : "");
  } else if (button.key() == "Exit") {
    unload();
  }
}

void PurchaseStatsForm::SetHeadings(ui::FlexGrid& grid, const std::vector<std::string>& headings,
                                    const std::vector<int>& widths) {
  forms::EmptyGrid(grid);
  // The heading list sets the column count; a shorter widths list leaves the remaining columns at
  // their default width.
  grid.setCols(static_cast<int>(headings.size()));
  for (int c = 0; c < grid.cols(); ++c) {
    grid.setTextMatrix(0, c, headings[c]);
    if (c < static_cast<int>(widths.size())) grid.setColWidth(c, widths[c]);
  }
  // The colour is painted last, after all heading texts are written.
  forms::PaintHeadingRow(grid);
}

}  // namespace stats
