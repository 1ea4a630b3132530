#include "admin/frmLog.h"

#include <vector>

#include "admin/frmLogShow.h"
#include "app/gridprint.h"
#include "data/db.h"
#include "data/distinct.h"
#include "forms/grid.h"
#include "forms/rangebar.h"
#include "forms/trap.h"

namespace admin {

namespace {

constexpr int kPrintSource = 34;
constexpr int kIdCol = 8;
constexpr const char* kAll = "全部";
constexpr const char* kWhat = "操作日志";

const std::vector<forms::Column> kColumns = {
    {"序号", 500},   {"操作员", 800}, {"操作时间", 1800}, {"操作模块", 1800}, {"操作内容", 800},
    {"旧数据", 2300}, {"新数据", 2300}, {"备注", 600},       {"", 0},
};

}  // namespace

frmLog::frmLog(ui::Session& s) : AppForm(s, "frmLog") {
  Command1.onClick = [this] { forms::RunRead(*this, kWhat, [this] { QueryLog(); }); };
  Picture2.onClick = [this] {
    if (Command1.enabled()) Command1.press();
  };
  Toolbar1.onButtonClick = [this](ui::ToolButton& b) { toolbarClicked(b); };
  mshResult.onDblClick = [this] { openRow(); };
}

void frmLog::Form_Load() {
  const std::string today = ctx().desktop().today();
  forms::SetToday(dtpStart, dtpEnd, today);
  SetLogColumns();
  forms::RunRead(*this, kWhat, [this] {
    fillChoices(Combo1, data::DistinctList::LogModules);
    fillChoices(comContent, data::DistinctList::LogContents);
    QueryLog();
  });
}

void frmLog::fillChoices(ui::ComboBox& combo, data::DistinctList list) {
  const auto texts = data::DistinctValues(db(), list);
  combo.clear();
  combo.addItem(kAll);
  for (const auto& text : texts) combo.addItem(text);
  combo.setListIndex(0);
}

void frmLog::SetLogColumns() { forms::SetHeadings(mshResult, kColumns, 1); }

void frmLog::QueryLog() {
  SetLogColumns();
  std::string sql =
      "select OperMan as 操作员, OperTime as 操作时间, OperModu as 操作模块, OperContent as 操作内容, "
      "OldData as 旧数据, NewData as 新数据, xNote as 备注, id from Log "
      "where substr(OperTime, 1, 10) >= ? and substr(OperTime, 1, 10) <= ? and OperTime >= ? and OperTime < ?";
  // The last two bounds follow from the first two and let the time index
  // find the days' rows: a time starting with the end day sorts below it
  // followed by a byte no text holds.
  data::Params params{dtpStart.value(), dtpEnd.value(), dtpStart.value(), dtpEnd.value() + "\xFF"};
  if (Combo1.text() != kAll) {
    sql += " and OperModu = ?";
    params.emplace_back(Combo1.text());
  }
  if (comContent.text() != kAll) {
    sql += " and OperContent = ?";
    params.emplace_back(comContent.text());
  }
  sql += " order by OperTime desc, id desc";
  // Read straight into the grid: a month holds tens of thousands of rows.
  if (forms::ShowNumberedQuery(mshResult, db(), sql, params) > 0) mshResult.setCurrent(1, 0);
}

void frmLog::toolbarClicked(ui::ToolButton& button) {
  if (button.key() == "Print") {
    app::PrintGrid(ctx(), kPrintSource, caption(), forms::RangeText(dtpStart, dtpEnd));
  } else if (button.key() == "Exit") {
    unload();
  }
}

void frmLog::openRow() {
  // A double-click on the heading row opens nothing.
  if (mshResult.mouseRow() < 1 || mshResult.row() < 1) return;
  Id = mshResult.textMatrix(mshResult.row(), kIdCol);
  ctx().forms().instance<frmLogShow>("frmLogShow").show(ui::Modal, this);
}

}  // namespace admin
