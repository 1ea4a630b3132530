/*
 * Records one maintenance check over every batch in stock in the current period. Load fills both
 * finding combos with the same two choices and the staff combo from the service table, then shows
 * the in-stock batches. Save needs a choice in each combo. Then, in one transaction, it draws the
 * next list number and copies every in-stock batch into ProtectFrug under that number, with the
 * three choices and today's date. The insert reads the ledger again instead of the grid, so the
 * two agree only because they share one grouping.
 */
#include "quality/frmFrugProtect.h"

#include "app/gridprint.h"
#include "data/value.h"
#include "forms/grid.h"
#include "forms/look.h"
#include "forms/trap.h"
#include "ledger/numbering.h"

namespace quality {

namespace {

// The two zero-width last columns hide the blank price and amount placeholders that the query
// returns.
const std::vector<forms::Column> kStockColumns = {
    {"序号", 600},     {"商品编号", 800}, {"商品名称", 1500}, {"生产批号", 800}, {"规格含量", 1350}, {"生产厂家", 2350},
    {"单位", 500},     {"有效期至", 1000}, {"库存", 600},     {"平均进价", 0},   {"金额", 0}};

// Shared by the display query and the insert so both select the same batches. Its one ? is the
// period, which is bound last.
constexpr const char* kStockGroups =
    " from instore where TreasurerPeriod = ? group by frugnumber, frugname, batchnumber "
    "having sum(val(quantity)) > 0 order by frugnumber, batchnumber";

}  // namespace

frmFrugProtect::frmFrugProtect(ui::Session& s) : AppForm(s, "frmFrugProtect") {
  Toolbar1.onButtonClick = [this](ui::ToolButton& b) {
    if (b.key() == "Save")
      save();
    else if (b.key() == "Exit")
      unload();
  };
}

void frmFrugProtect::Form_Load() {
  for (ui::ComboBox* combo : {&Combo1, &Combo2}) {
    combo->addItem("合格");
    combo->addItem("不合格");
  }
  forms::SetHeadings(mshResult, kStockColumns, 1);
  forms::RunRead(*this, "商品养护信息", [this] {
    const data::Rows staff = db().query("select name from service order by id");
    // Staff names are added in id order, and the combo's text is what gets saved.
    for (const auto& row : staff) Combo3.addItem(row.at(0));
    ProtectQuery();
  });
}

void frmFrugProtect::ProtectQuery() {
  forms::SetHeadings(mshResult, kStockColumns, 1);
  const data::Rows rows = db().query(
      std::string("select frugnumber as 商品编号, frugname as 商品名称, batchnumber as 生产批号, "
                  "max(specification) as 规格含量, max(factory) as 生产厂家, max(frugunit) as 单位, "
                  "max(indate) as 有效期至, sum(val(quantity)) as 库存, ' ' as 平均进价, ' ' as 金额") +
          kStockGroups,
      {ctx().CurPeriod});
  if (!rows.empty()) {
    forms::ShowNumberedRows(mshResult, rows);
    mshResult.setCurrent(1, 0);
  }
}

void frmFrugProtect::save() {
  // Each combo needs a chosen list item, since a listIndex below 0 means none. The first empty one
  // stops the save with its message.
  const std::pair<ui::ComboBox*, const char*> checks[] = {
      {&Combo1, "外观包装不能为空！"}, {&Combo2, "养护结果不能为空！"}, {&Combo3, "养护员不能为空！"}};
  for (const auto& [combo, text] : checks) {
    if (combo->listIndex() < 0) {
      MsgBox(text, ui::vbInformation, "提示");
      return;
    }
  }
  // Read once so the list number and the operdate come from the same day.
  const std::string today = ctx().desktop().today();
  std::string number;
  try {
    // The number and the rows it numbers are written together.
    data::Transaction tx(db());
    number = ledger::NextListNumber(db(), ledger::ProtectRule(), today);
    // The values bind in SQL order: the list number, the three combo texts and today for the
    // select list, then the period for kStockGroups.
    db().exec(std::string("insert into ProtectFrug(listnumber, frugnumber, frugname, batchnumber, specification, "
                          "factory, frugunit, indate, quantity, packet, protectresult, protectman, operdate) "
                          "select ?, frugnumber, frugname, batchnumber, max(specification), max(factory), "
                          "max(frugunit), max(indate), sum(val(quantity)), ?, ?, ?, ?") +
                  kStockGroups,
              {number, Combo1.text(), Combo2.text(), Combo3.text(), today, ctx().CurPeriod});
    tx.commit();
  } catch (const ledger::SequenceExhausted& e) {
    MsgBox(e.what(), ui::vbCritical, "提示");
    return;
  } catch (const data::DbError&) {
    MsgBox(forms::kEntryError, ui::vbCritical, "提示");  // after the rollback
    return;
  }
  // Reached only after the commit, so a failed save leaves the number label and the toolbar button
  // as they were.
  labListNumber.setCaption(number);
  Toolbar1.button(1).setEnabled(false);
  MsgBox("数据保存完成！", ui::vbInformation, "提示");
}

}  // namespace quality
