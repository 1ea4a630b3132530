/*
 * Ranks the customers of one goods item within a date range. The item number and range come from
 * frmSellStats' pFrugNumber, pBeg and pEnd, read when the window loads. The query sums the "X%"
 * documents per customer and item, and negates the summed quantity and amount. The fill step
 * formats the amounts to two decimals and shows the total quantity and total money in the two
 * labels.
 */
#include "stats/frmFrugList.h"

#include "app/gridprint.h"
#include "data/value.h"
#include "forms/grid.h"
#include "forms/trap.h"
#include "stats/frmSellStats.h"

namespace stats {

namespace {
constexpr int kPrintSource = 43;
}

frmFrugList::frmFrugList(ui::Session& s) : AppForm(s, "frmFrugList") {
  Toolbar1.onButtonClick = [this](ui::ToolButton& b) { toolbarClicked(b); };
}

void frmFrugList::Form_Load() {
  mshResult.setCols(9);
  const int widths[] = {500, 800, 1400, 2500, 1000, 2100, 600, 800, 800};
  for (int c = 0; c < 9; ++c) mshResult.setColWidth(c, widths[c]);
  forms::RunRead(*this, "单品销售客户排行", [this] { mshRefresh(0, ""); });
}

void frmFrugList::mshRefresh(int, const std::string&) {
  forms::EmptyGrid(mshResult);
  auto& opener = ctx().forms().instance<frmSellStats>("frmSellStats");
  const data::Rows rows = db().query(
      "select FrugNumber as 商品编号, max(FrugName) as 商品名称, ProviderName as 客户名称, "
      "max(Specification) as 规格含量, max(Factory) as 生产厂家, max(FrugUnit) as 单位, "
      "0 - sum(val(Quantity)) as 销售数量, round(0 - sum(val(TotalPrice)), 2) as 销售额 from instore "
      "where +ListNumber like ? and FrugNumber = ? and OperDate >= ? and OperDate <= ? "
      "group by ProviderName, FrugNumber order by 0 - sum(val(Quantity)) desc, min(id)",
      {"X%", opener.pFrugNumber, opener.pBeg, opener.pEnd});
  FillGoodsCustomers(rows);
}

void frmFrugList::FillGoodsCustomers(const data::Rows& rows) {
  forms::ShowNumberedRows(mshResult, rows);
  // The first column is headed "名次" when StatsKind is 4 and "序号" otherwise.
  mshResult.setTextMatrix(0, 0, ctx().StatsKind == 4 ? "名次" : "序号");
  if (rows.empty()) return;  // the headings alone
  double quantity = 0;
  std::string amount;
  for (int r = 1; r < mshResult.rows(); ++r) {
    // Amounts are reformatted to "#.00" first, so the money total adds the formatted text.
    mshResult.setTextMatrix(r, 8, value::Format(mshResult.textMatrix(r, 8), "#.00"));
    // The quantity from column 7 is totalled as a number, not as text.
    quantity += value::Val(mshResult.textMatrix(r, 7));
    amount = forms::AddToTotal(amount, mshResult.textMatrix(r, 8));
  }
  Label5.setCaption("总数量：" + value::NumText(quantity));
  Label4.setCaption("总金额：" + amount);
  mshResult.setCurrent(1, 0);
}

void frmFrugList::toolbarClicked(ui::ToolButton& button) {
  if (button.key() == "Print") {
    app::PrintGrid(ctx(), kPrintSource, caption(), "");
  } else if (button.key() == "Exit") {
    unload();
  }
}

void frmFrugList::design() {
  setCaption("单品销售客户排行榜");
  setBorderStyle(ui::bsFixedSingle);
  setControlBox(false);
  setShowInTaskbar(false);
  setStartUpPosition(ui::spCenterScreen);
  move(0, 0, 11000, 7200);
  Toolbar1.move(0, 0, 11000, 600);
  Toolbar1.add("Print", "打印");
  Toolbar1.add("Exit", "退出");
  mshResult.move(120, 720, 10700, 5700);
  mshResult.setFixedRows(1);
  mshResult.setFixedCols(1);
  Label5.setCaption("总数量：");
  Label5.setTransparent(true);
  Label5.move(120, 6550, 3000, 255);
  Label4.setCaption("总金额：");
  Label4.setTransparent(true);
  Label4.move(4000, 6550, 3000, 255);
}

}  // namespace stats
