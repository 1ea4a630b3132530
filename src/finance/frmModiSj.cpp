/*
 * Lists receipts from the ksj table for a date range, with one grid row per receipt number and an
 * optional customer-name filter, and lets the user view, modify, void or print them. A click
 * stores the row's receipt number in pListNumber and its operator in OperMan. modify and remove
 * check those two fields, then either open another window modally or void the receipt. Form_Load
 * sets today's dates and makes sure the receipt table exists. It then runs the first query inside
 * RunRead, and every later query goes through mshRefresh.
 */
#include "finance/frmModiSj.h"

#include "app/gridprint.h"
#include "app/sharedlog.h"
#include "data/value.h"
#include "finance/receipts.h"
#include "forms/grid.h"
#include "forms/rangebar.h"
#include "forms/trap.h"

namespace finance {

namespace {

// Shown whenever an action has no receipt row to act on.
constexpr const char* kChoose = "请选择记录！";
constexpr const char* kWhat = "收据";

// Widths are indexed by grid column: the numbering column, the seven query columns, and last the
// max(id) column, whose width of 0 hides it.
const std::vector<forms::Column> kListColumns = {{"序号", 600},     {"日期", 1100},     {"单据编号", 1500},
                                              {"客户名称", 3500}, {"品种数量", 1100}, {"单据金额", 1200},
                                              {"操作员", 1100},   {"", 0}};

}  // namespace

frmModiSj::frmModiSj(ui::Session& s) : AppForm(s, "frmModiSj") {
  // Each query runs through RunRead with kWhat as its label, so a failing read is reported there
  // and does not escape the click.
  Command1.onClick = [this] { forms::RunRead(*this, kWhat, [this] { mshRefresh(); }); };
  // The picture beside the button acts as the same query button.
  Picture2.onClick = [this] { Command1.onClick(); };
  txtName.onKeyPress = [this](int& key) {
    // Enter in the customer box runs the query without a click.
    if (key == ui::Key::Enter) Command1.onClick();
  };
  mshResult.onClick = [this] { rowClicked(); };
  mshResult.onDblClick = [this] { rowDblClicked(); };
  Toolbar1.onButtonClick = [this](ui::ToolButton& b) { toolbarClicked(b); };
}

void frmModiSj::Form_Load() {
  forms::SetToday(dtpStart, dtpEnd, desktop().today());
  pListNumber.clear();
  setHeadings();
  Label3.setCaption("客户单位检索：");
  forms::RunRead(*this, kWhat, [this] {
    EnsureReceiptTable(db());
    mshRefresh();
  });
}

void frmModiSj::setHeadings() { forms::SetHeadings(mshResult, kListColumns, 2);
// Leaves the current cell on the first data row, in the numbering column.
mshResult.setCurrent(1, 0); }

void frmModiSj::mshRefresh() {
  setHeadings();
  // A blank or all-space name adds no filter, so every receipt in the date range is listed.
  const std::string customer = value::Trim(txtName.text());
  // The grouping makes one row per listnumber. count(*) counts its lines, the amounts of its lines
  // are summed as numbers, and max() takes one value of each other field from the group.
  std::string sql =
      "select max(operdate) as 日期,listnumber as 单据编号,max(providername) as 客户名称,count(*) as 品种数量,"
      "vbformat(sum(val(je)),'0.00') as 单据金额,max(operman) as 操作员,max(id) from Ksj "
      "where operdate>=? and operdate<=?";
  data::Params params{dtpStart.value(), dtpEnd.value()};
  if (!customer.empty()) {
    sql += " and providername like ?";
    // The name is bound as a parameter and wrapped in % signs, so it matches anywhere in
    // providername. For example, "华" matches any name that contains it.
    params.emplace_back("%" + customer + "%");
  }
  // The highest line id stands for the newest receipt, so the receipts saved most recently come
  // first.
  sql += " group by listnumber order by max(id) desc";
  const forms::Shown shown =
      forms::ShowNumberedQueryUpTo(mshResult, db(), sql, params, forms::kMaxListRows);
  forms::NoteFirstRows(*this, shown);
  // With no rows the grid keeps only the headings set above, and the widths and cursor are left
  // alone.
  if (shown.rows == 0) return;
  mshResult.setCurrent(1, 0);
  // Blanks the heading that the query gave to the max(id) column, which is otherwise hidden by its
  // zero width.
  mshResult.setTextMatrix(0, 7, "");
  // The query yields seven columns plus the numbering column, which is exactly the eight entries
  // of kListColumns that are indexed here.
  for (int c = 0; c < mshResult.cols(); ++c) mshResult.setColWidth(c, kListColumns[c].width);
  mshResult.setCurrent(1, 1);
}

std::string frmModiSj::chosenNumber() const {
  // Row 0 is the heading row, so any row below 1 counts as no choice.
  const int r = mshResult.row();
  return r < 1 ? std::string() : value::Trim(mshResult.textMatrix(r, 2));
}

void frmModiSj::rowClicked() {
  // A click on the heading row clears the choice even when the current row is still a data row.
  const int r = mshResult.mouseRow() == 0 ? 0 : mshResult.row();
  pListNumber = r < 1 ? std::string() : value::Trim(mshResult.textMatrix(r, 2));
  // Column 6 holds the operator. On a heading click OperMan keeps its previous value, while
  // pListNumber becomes empty.
  if (r >= 1) OperMan = mshResult.textMatrix(r, 6);
  if (pListNumber.empty()) MsgBox(kChoose, ui::vbCritical, "提示");
}

void frmModiSj::rowDblClicked() {
  const int r = mshResult.mouseRow() == 0 ? 0 : mshResult.row();
  pListNumber = r < 1 ? std::string() : value::Trim(mshResult.textMatrix(r, 2));
  if (pListNumber.empty()) {
    MsgBox(kChoose, ui::vbCritical, "提示");
    return;
  }
  // Only a double-click on a data row with a number opens frmSjQuery, and it opens modally.
  ctx().forms().get("frmSjQuery").show(ui::Modal);
}

void frmModiSj::modify() {
  // Both checks are needed because pListNumber can be left over from an earlier click while the
  // current row has since moved to the heading.
  if (mshResult.row() < 1 || value::Trim(pListNumber).empty()) {
    MsgBox(kChoose, ui::vbCritical, "提示");
    return;
  }
  auto& c = ctx();
  // Allowed when the receipt's operator is the logged-in one, or when the current operator is
  // named 管理员.
  if (!app::IsLoginOperator(c.shared(), OperMan) && c.OperName != "管理员") {
    MsgBox("对不起，您不是管理员，不能修改其他操作员单据！", ui::vbCritical, "提示");
    return;
  }
  c.forms().get("frmKsj").show(ui::Modal);
}

void frmModiSj::remove() {
  if (mshResult.row() < 1 || value::Trim(pListNumber).empty()) {
    MsgBox(kChoose, ui::vbCritical, "提示");
    return;
  }
  auto& c = ctx();
  // Unlike modify, there is no exception for 管理员 here: only the receipt's own operator may void
  // it.
  if (!app::IsLoginOperator(c.shared(), OperMan)) {
    MsgBox("抱歉,不能删除其他操作员单据！", ui::vbCritical, "提示");
    return;
  }
  if (MsgBox("确实作废单据号为【" + pListNumber + "】的收据吗[Y/N]?", ui::vbYesNo, "提示") == ui::vbYes) {
    const std::string number = value::Trim(pListNumber);
    bool gone = false;
    bool failed = false;
    try {
      data::Transaction tx(db());
      // The receipt's text is captured inside the transaction before the delete, so the log can
      // record what was voided.
      std::string before = app::GetListText(db(), "ksj", pListNumber);
      // exec returns the number of rows deleted. A count of 0 means no line carries this number
      // any more, and then nothing is logged or committed.
      gone = db().exec("delete from ksj where listnumber=?", {number}) == 0;
      if (!gone) {
        std::string after;
        // A void has no after text, so an empty string is logged in its place.
        app::WriteLog(db(), c.shared(), "收据", "作废", before, after, "ksj");
        // The commit comes after the log write, so the delete and its log entry are kept or undone
        // together.
        tx.commit();
      }
    } catch (const std::exception&) {
      failed = true;  // rolled back: the receipt stays
    }
    // Exactly one message is shown: a failure, an already-missing receipt, or completion.
    if (failed)
      MsgBox(forms::kEntryError, ui::vbCritical, "提示");
    else if (gone)
      MsgBox("单据号为【" + number + "】的收据已不存在！", ui::vbCritical, "提示");
    else
      MsgBox("单据作废完成！", ui::vbInformation, "提示");
  }
  // The list is read again even when the user answered No.
  mshRefresh();
}

void frmModiSj::toolbarClicked(ui::ToolButton& button) {
  // Print sends the grid with the window caption and the chosen date range as text.
  const std::string& key = button.key();
  // A failing read (of the list again after a void) says so; a void's
  // failing writes say it after their rollback.
  if (key == "Modify") forms::RunTrapped(*this, [this] { modify(); }, forms::kEntryError);
  else if (key == "Remove") forms::RunTrapped(*this, [this] { remove(); }, forms::kEntryError);
  else if (key == "Print") app::PrintGrid(ctx(), 47, caption(), forms::RangeText(dtpStart, dtpEnd));
  else if (key == "Exit") unload();
}

}  // namespace finance
