// The rights list: every operator, from which the editor opens for one.
#include "admin/frmOperRight.h"

#include "app/gridprint.h"
#include "data/value.h"
#include "forms/grid.h"
#include "forms/trap.h"

namespace admin {

namespace {

// The last of the six list columns; LoadRightsOperators gives it width 0, so the id is stored but
// not seen.
constexpr int kIdCol = 5;

}  // namespace

frmOperRight::frmOperRight(ui::Session& session) : app::AppForm(session, "frmOperRight") {
  Toolbar1.onButtonClick = [this](ui::ToolButton& b) {
    // These keys must match the ones design() gives the toolbar buttons; a click on any other key
    // does nothing.
    if (b.key() == "Set")
      editCurrent();
    else if (b.key() == "Print")
      app::PrintGrid(ctx(), 27, caption());
    else if (b.key() == "Exit")
      unload();
  };
  mshResult.onDblClick = [this] { editCurrent(); };
}

void frmOperRight::Form_Load() {
  forms::RunRead(*this, "操作员信息", [this] { LoadRightsOperators(); });
}

void frmOperRight::LoadRightsOperators() {
  std::string sql =
      "select WorkNumber as 操作员工号, Name as 操作员名称, Tele as 联系电话, WorkNote as 备注, id from OperMan";
  data::Params params;
  if (ctx().OperName != "管理员") {
    // Non-administrators don't see the administrator's row; "Name is null" keeps rows with no
    // name, which "Name <> ?" alone would drop.
    sql += " where Name is null or Name <> ?";
    params.push_back("管理员");
  }
  sql += " order by id";
  data::Rows result = db().query(sql, params);

  auto& g = mshResult;
  g.clear();
  g.setCols(kIdCol + 1);
  const int widths[] = {500, 1200, 1500, 2000, 2000, 0};
  for (int c = 0; c <= kIdCol; ++c) g.setColWidth(c, widths[c]);
  const char* headings[] = {"序号", "操作员工号", "操作员姓名", "联系电话", "备注"};
  for (int c = 0; c < 5; ++c) g.setTextMatrix(0, c, headings[c]);
  forms::PaintHeadingRow(g);
  // The current cell is set to row 1 even when the list is empty, so editCurrent still has to
  // check for an empty id.
  g.setCurrent(1, 0);
  if (result.empty()) return;

  forms::ShowNumberedRows(g, result);
  g.setCurrent(1, 0);
}

void frmOperRight::editCurrent() {
  int row = mshResult.row();
  // Row 0 is the heading, and a row past the end is refused before the id cell is read.
  if (row < 1 || row >= mshResult.rows()) return;
  std::string id = value::Trim(mshResult.textMatrix(row, kIdCol));
  if (id.empty()) return;  // the blank row of an empty list
  Id = id;
  ctx().forms().instance("frmOperRightSet").show(ui::Modal, this);
}

}  // namespace admin
