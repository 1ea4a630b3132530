/*
 * Shows the detail lines of one maintenance record in a read-only grid, with Print and Exit on the
 * toolbar. On load it takes the record number from the list window's ListNumber, so a row must
 * have been chosen there first. The lines are read inside RunRead and shown numbered in column 0.
 * When no line matches, the grid keeps only its heading row.
 */
#include "quality/frmFrugProtectTable.h"

#include "app/gridprint.h"
#include "data/value.h"
#include "forms/grid.h"
#include "forms/look.h"
#include "forms/trap.h"
#include "quality/frmFrugProtectList.h"

namespace quality {

frmFrugProtectTable::frmFrugProtectTable(ui::Session& s) : AppForm(s, "frmFrugProtectTable") {
  // The number passed to PrintGrid is passed as it stands, together with the window caption.
  Toolbar1.onButtonClick = [this](ui::ToolButton& b) {
    if (b.key() == "Print")
      app::PrintGrid(ctx(), 36, caption());
    else if (b.key() == "Exit")
      unload();
  };
}

void frmFrugProtectTable::Form_Load() {
  // Thirteen headings: the numbering column plus one for each of the twelve selected aliases, in
  // the same order. The zero width keeps the goods number hidden from the start.
  static const std::vector<forms::Column> columns = {
      {"序号", 600},     {"商品编号", 0},    {"商品名称", 1500}, {"生产批号", 800}, {"规格含量", 1300},
      {"生产厂家", 2300}, {"单位", 500},     {"有效期至", 1000}, {"库存", 550},     {"外观包装", 800},
      {"养护结果", 800},  {"养护员", 650},   {"养护日期", 1000}};
  // This is read once per load, so the detail shows whichever record the list last stored.
  const std::string number = ctx().forms().instance<frmFrugProtectList>("frmFrugProtectList").ListNumber;
  forms::SetHeadings(mshResult, columns, 1);
  data::Rows rows;
  forms::RunRead(*this, "商品养护档案", [&] {
    // Ordering by goods number and then id keeps each goods' lines together in the order they were
    // entered.
    rows = db().query(
        "select frugnumber as 商品编号, frugname as 商品名称, batchnumber as 生产批号, specification as 规格含量, "
        "factory as 生产厂家, frugunit as 单位, indate as 有效期至, quantity as 库存, packet as 外观包装, "
        "protectresult as 养护结果, protectman as 养护员, operdate as 养护日期 from ProtectFrug "
        "where listnumber = ? order by frugnumber, id",
        {number});
  });
  // With no rows, the headings-only grid from SetHeadings stays as it is.
  if (rows.empty()) return;
  forms::ShowNumberedRows(mshResult, rows);
  mshResult.setCurrent(1, 0);
  mshResult.setColWidth(1, 0);  // the goods number orders the lines but is not shown
}

}  // namespace quality
