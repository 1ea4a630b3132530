/*
 * Shows the lines of one receipt. Form_Load takes the receipt number once, from the frmModiSj
 * instance's pListNumber. Each activation then reruns mshRefresh under RunRead. mshRefresh selects
 * that number's ksj rows in id order into a numbered grid and copies the first row's date,
 * customer and number into the header labels. The print button and its icon print the grid; the
 * cancel button and its icon unload the window.
 */
#include "finance/frmSjQuery.h"

#include "app/gridprint.h"
#include "data/value.h"
#include "finance/frmModiSj.h"
#include "forms/grid.h"
#include "forms/trap.h"

namespace finance {

frmSjQuery::frmSjQuery(ui::Session& s) : AppForm(s, "frmSjQuery") {
  Command1.onClick = [this] { app::PrintGrid(ctx(), 48, caption()); };
  Picture1.onClick = [this] { Command1.onClick(); };
  Command2.onClick = [this] { unload(); };
  Picture3.onClick = [this] { unload(); };
}

void frmSjQuery::Form_Load() {
  setWidths();
  Label2.setCaption("客  户：");
  // The number is read only here, so every later activation queries the same receipt.
  number_ = ctx().forms().instance<frmModiSj>("frmModiSj").pListNumber;
}

void frmSjQuery::setWidths() {
  // Nine widths: column 0 for the "序号" numbers, then the eight selected columns in select order.
  const int widths[] = {500, 1800, 1000, 1000, 1000, 1000, 1000, 1500, 2700};
  mshResult.setCols(9);
  for (int c = 0; c < 9; ++c) mshResult.setColWidth(c, widths[c]);
}

void frmSjQuery::Form_Activate() {
  forms::RunRead(*this, "收据", [this] { mshRefresh(); });
}

void frmSjQuery::mshRefresh() {
  mshResult.clear();
  const data::Rows rows = db().query(
      "select zy as 摘要,frugname as 商品名称,sl as 数量,dj as 单价,je as 金额,operdate as 操作日期,"
      "listnumber as 单据编号,providername as 客户名称 from ksj where listnumber=? order by id",
      {number_});
  // With no rows the three header labels keep whatever text they already had.
  if (rows.empty()) {
    forms::ShowNumberedRows(mshResult, rows);  // the headings alone
    setWidths();
    return;
  }
  labDate.setCaption(rows[0]["操作日期"]);
  labProvider.setCaption(rows[0]["客户名称"]);
  labListNumber.setCaption(rows[0]["单据编号"]);
  forms::ShowNumberedRows(mshResult, rows);
  // Row 1, the first data row, becomes current.
  mshResult.setCurrent(1, 0);
  setWidths();
}

}  // namespace finance
