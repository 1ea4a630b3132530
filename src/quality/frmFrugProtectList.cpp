/*
 * Lists the maintenance archives, one row per list number with the count of batches saved under it
 * and their findings, newest number first. A double-click on a data row stores that number in
 * ListNumber and opens frmFrugProtectTable modally.
 */
#include "quality/frmFrugProtectList.h"

#include "app/gridprint.h"
#include "data/value.h"
#include "forms/grid.h"
#include "forms/look.h"
#include "forms/trap.h"

namespace quality {

frmFrugProtectList::frmFrugProtectList(ui::Session& s) : AppForm(s, "frmFrugProtectList") {
  Toolbar1.onButtonClick = [this](ui::ToolButton& b) {
    if (b.key() == "Print")
      app::PrintGrid(ctx(), 35, caption());
    else if (b.key() == "Exit")
      unload();
  };
  mshResult.onDblClick = [this] { openRecord(); };
}

void frmFrugProtectList::Form_Load() {
  static const std::vector<forms::Column> columns = {{"序号", 600},     {"养护档案号", 1400}, {"品种", 800},
                                                  {"外观包装", 1200}, {"养护结果", 1350},   {"养护员", 1480},
                                                  {"养护日期", 2800}};
  forms::SetHeadings(mshResult, columns, 1);
  data::Rows rows;
  forms::RunRead(*this, "商品养护档案", [&] {
    // frmFrugProtect's save writes one set of findings and one date under each number, so this
    // grouping gives one row per list number.
    rows = db().query(
        "select listnumber as 养护档案号, count(*) as 品种, packet as 外观包装, protectresult as 养护结果, "
        "protectman as 养护员, operdate as 养护日期 from ProtectFrug "
        "group by listnumber, packet, protectresult, protectman, operdate order by listnumber desc");
  });
  // The grid is filled outside the read, and only when rows came back.
  if (!rows.empty()) {
    forms::ShowNumberedRows(mshResult, rows);
    mshResult.setCurrent(1, 0);
  }
}

void frmFrugProtectList::openRecord() {
  // Clicks on the heading row open nothing.
  if (mshResult.row() <= 0 || mshResult.mouseRow() <= 0) return;
  // Column 1 holds the list number, just after the numbering column.
  ListNumber = mshResult.textMatrix(mshResult.row(), 1);
  ctx().forms().instance("frmFrugProtectTable").show(ui::Modal, this);
}

}  // namespace quality
