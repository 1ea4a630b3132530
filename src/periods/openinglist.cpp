/*
 * Shared behaviour of the opening-value lists, where each list's config and virtual methods supply
 * its query, columns, table and messages. The load reads the initialisation flag and the periods,
 * fills the period box and picks its first entry, whose click sets the edit buttons and runs the
 * search into the grid. A grid click stores the id and texts that modify and delete use. Flag
 * tells the entry dialog whether it adds or modifies.
 */
#include "periods/openinglist.h"

#include <exception>

#include "app/gridprint.h"
#include "app/sharedlog.h"
#include "data/value.h"
#include "forms/grid.h"
#include "forms/keysearch.h"
#include "forms/look.h"
#include "forms/trap.h"

namespace periods {

namespace {
constexpr const char* kWhat = "期初数据";
}  // namespace

OpeningList::OpeningList(ui::Session& s, std::string name, const char* currentLabelName)
    : AppForm(s, std::move(name)), CurrentLabel(this, currentLabelName) {
  Toolbar1.onButtonClick = [this](ui::ToolButton& b) { toolbarClicked(b); };
  // The load's own choice of the first period lists inside the load's read.
  Combo1.onClick = [this] {
    if (loading_)
      periodChosen();
    else
      forms::RunRead(*this, kWhat, [this] { periodChosen(); });
  };
  Command1.onClick = [this] { forms::RunRead(*this, kWhat, [this] { Command1_Click(); }); };
  txtFrugScan.onKeyPress = [this](int& key) {
    // Enter in the key box goes through the button's handler, so the search runs inside the same
    // read wrapper.
    if (key == ui::Key::Enter) Command1.onClick();
  };
  mshResult.onClick = [this] { rowClicked(); };
}

void OpeningList::design() {
  const Config& c = config();
  setCaption(c.caption);
  setBorderStyle(ui::bsFixedSingle);
  setMinButton(false);
  setMaxButton(false);
  setShowInTaskbar(false);
  setStartUpPosition(ui::spCenterScreen);
  move(0, 0, 11700, 7500);

  Toolbar1.move(0, 0, 11700, 600);
  Toolbar1.add("NewAdd", "新增", ui::tbrDefault, "Add");
  Toolbar1.add("Modi", "修改", ui::tbrDefault, "Modi");
  Toolbar1.add("Del", "删除", ui::tbrDefault, "Del");
  Toolbar1.add("Print", "打印", ui::tbrDefault, "Print");
  Toolbar1.add("Exit", "退出", ui::tbrDefault, "Exit");

  forms::PlaceLabel(Label1, "会计期间：", 240, 840, 1000, nullptr);
  Combo1.setStyle(ui::cbDropDownList);
  Combo1.move(1260, 780, 1800, 300);
  forms::PlaceLabel(Label2, "当前会计期间：", 3360, 840, 1400, nullptr);
  forms::PlaceLabel(CurrentLabel, "", 4760, 840, 1600, nullptr);
  CurrentLabel.setForeColor(ui::rgb(255, 0, 0));
  forms::PlaceLabel(Label3, "", 240, 1320, 1200, nullptr);
  txtFrugScan.move(1440, 1260, 2400, 330);
  Command1.setCaption("    执行查询");
  Command1.move(4080, 1200, 1500, 450);
  forms::PlaceIcon(Picture2, Command1);

  mshResult.move(120, 1800, 11400, 5160);
  mshResult.setFixedRows(1);
  mshResult.setFixedCols(1);
  mshResult.setSelectionMode(ui::flexSelectionByRow);
}

void OpeningList::Form_Load() {
  auto& c = ctx();
  initState_ = 0;
  applyMode();
  CurrentLabel.setCaption(c.CurPeriod);
  Id.clear();
  bool known = false;  // whether the initialisation state was read
  loading_ = true;
  forms::RunRead(*this, kWhat, [&] {
    // With no initflag row the state stays 0 and entry stays open.
    if (auto row = db().first("select flag from initflag")) initState_ = static_cast<int>(value::Val(row->at(0)));
    // This is reached only when the flag query has returned; if the read fails before it, known
    // stays false and the buttons are disabled after the read.
    known = true;
    if (initState_ == 2)
      for (const char* key : {"NewAdd", "Modi", "Del"}) Toolbar1.button(key).setEnabled(false);
    const std::vector<std::string> found = periods();
    Combo1.clear();
    // The current period leads the list unless it is already the newest stored one: stored periods
    // A and B with a different current period C give C, A, B.
    if (found.empty() || found[0] != c.CurPeriod) Combo1.addItem(c.CurPeriod);
    for (const auto& period : found) Combo1.addItem(period);
    Combo1.setListIndex(0);
  });
  loading_ = false;
  // Nothing is entered while it is not known whether the books still may be.
  if (!known)
    for (const char* key : {"NewAdd", "Modi", "Del"}) Toolbar1.button(key).setEnabled(false);
}

void OpeningList::Form_Activate() {
  if (txtFrugScan.visible() && txtFrugScan.enabled()) txtFrugScan.setFocus();
}

void OpeningList::periodChosen() {
  // Entry is allowed only in the current period, and only while the flag is not 2, the state that
  // ends initialisation.
  const bool open = chosenPeriod() == ctx().CurPeriod && initState_ != 2;
  for (const char* key : {"NewAdd", "Modi", "Del"}) Toolbar1.button(key).setEnabled(open);
  Command1_Click();
}

void OpeningList::Command1_Click() {
  const std::string key = value::Trim(txtFrugScan.text());
  // A blank key lists the whole period (mode 0); any other key filters by that key (mode 1) and
  // reports when nothing matches.
  search(key.empty() ? 0 : 1, key);
}

void OpeningList::showHeadings() {
  mshResult.clear();
  mshResult.setRows(2);
  forms::SetColumns(mshResult, config().columns, true);
  setWidths();
  forms::PaintHeadingRow(mshResult);
}

// The id column last, hidden with a width of 0.
void OpeningList::setWidths() {
  const auto& columns = config().columns;
  // The loop stops at the shorter of the configured columns and the grid's columns, so a short
  // grid is never indexed past its end.
  for (int c = 0; c < static_cast<int>(columns.size()) && c < mshResult.cols(); ++c)
    mshResult.setColWidth(c, columns[c].width);
}

void OpeningList::search(int mode, std::string key) {
  key = forms::DropApostrophes(key);
  Id.clear();
  showHeadings();
  if (mode != 0 && mode != 1) return;
  const Config& c = config();
  const forms::Shown shown = forms::ShowListByKey(mshResult, db(), c.select, c.order, queryParams(),
                                                  mode == 0 ? std::nullopt : std::optional(key), c.keyColumns);
  forms::NoteFirstRows(*this, shown);
  if (shown.rows == 0) {
    if (mode == 1) notFound();
    return;
  }
  setWidths();
  mshResult.setCurrent(1, 1);
}

void OpeningList::rowClicked() {
  const int r = mshResult.row();
  // Row 0 is the fixed heading row; a click there keeps the earlier choice.
  if (r < 1) return;
  const Config& c = config();
  // The id sits in the last configured column, which is hidden with width 0: with six columns it
  // is read from column 5.
  Id = mshResult.textMatrix(r, static_cast<int>(c.columns.size()) - 1);
  chosenNumber_ = mshResult.textMatrix(r, c.numberCol);
  chosenName_ = mshResult.textMatrix(r, c.nameCol);
  chosenBatch_ = c.batchCol > 0 ? mshResult.textMatrix(r, c.batchCol) : std::string();
}

bool OpeningList::periodSet() {
  // No period row at all counts as a period not yet set.
  const auto row = db().first("select flag from TreasurerPeriod");
  // Only a non-zero flag counts as set.
  if (row && value::Val(row->at(0)) != 0) return true;
  MsgBox("会计期间尚未设置，请先设置会计期间！", ui::vbCritical, "提示");
  return false;
}

void OpeningList::toolbarClicked(ui::ToolButton& button) {
  // Opening the entry window reads the period first. A failing read of a
  // delete (of the period, of the list again) says so as its failing writes
  // do, after their rollback.
  const std::string key = button.key();
  if (key == "NewAdd" || key == "Modi")
    forms::RunRead(*this, "会计期间", [this, &key] { command(key); });
  else
    forms::RunTrapped(*this, [this, &key] { command(key); }, forms::kEntryError);
}

void OpeningList::command(const std::string& key) {
  const Config& c = config();
  // Id survives until the next search clears it, so it may name a row chosen earlier; lists with
  // headingRowRefused also require the grid's current row to be a data row.
  const bool nothingChosen = Id.empty() || (c.headingRowRefused && mshResult.row() < 1);
  if (key == "NewAdd") {
    if (!periodSet()) return;
    // Flag is set before the modal show so that the dialog sees add or modify when it opens.
    Flag = 1;
    // When no window is registered under entryWindow, nothing opens.
    if (ctx().forms().has(c.entryWindow)) ctx().forms().instance(c.entryWindow).show(ui::Modal, this);
  } else if (key == "Modi") {
    if (!periodSet()) return;
    if (nothingChosen) {
      MsgBox("请选择需修改的记录!", ui::vbCritical, "提示");
      return;
    }
    Flag = 2;
    if (ctx().forms().has(c.entryWindow)) ctx().forms().instance(c.entryWindow).show(ui::Modal, this);
  } else if (key == "Del") {
    if (!periodSet()) return;
    if (nothingChosen) {
      MsgBox("请选择需删除的记录!", ui::vbCritical, "提示");
      return;
    }
    deleteChosen();
  } else if (key == "Print") {
    app::PrintGrid(ctx(), c.printCode, caption());
  } else if (key == "Exit") {
    unload();
  }
}

void OpeningList::deleteChosen() {
  const Config& c = config();
  if (MsgBox(deleteQuestion(), ui::vbYesNo, "提示") == ui::vbYes) {
    const int id = static_cast<int>(value::Val(Id));
    bool gone = false;
    try {
      auto& conn = db();
      data::Transaction tx(conn);
      // The record's text is read inside the transaction before the delete, so the log row can
      // hold what was removed.
      std::string before = app::GetRecordText(conn, c.table, "Id", id);
      // Zero affected rows means the row is already gone: nothing is logged or committed, and the
      // user is told after the block.
      gone = conn.exec(std::string("delete from ") + c.table + " where id=?", {id}) == 0;
      if (!gone) {
        std::string after;
        app::WriteLog(conn, ctx().shared(), logModule(), "删除", before, after, c.logTable);
        tx.commit();
      }
    } catch (const std::exception&) {
      // A failing read or write ends here with its message and a fresh list; no success message
      // follows.
      MsgBox("数据删除失败！", ui::vbCritical, "提示");
      Command1_Click();
      return;
    }
    if (gone)
      MsgBox("该记录已不存在，不能删除！", ui::vbCritical, "提示");
    else
      MsgBox("删除成功!", ui::vbInformation, "提示");
  }
  // The list is read again after any answer, including No.
  Command1_Click();
}

}  // namespace periods
