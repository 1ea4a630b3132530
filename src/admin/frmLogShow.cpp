/*
 * Shows one operation-log row field by field. Form_Load takes the id that frmLog stored on its
 * last double-click and reads that Log row's module, action, operator, before and after images and
 * note. It translates both images by the note, pairs them field by field into the grid and colours
 * each changed pair red. The Proc methods only forward to the shared translators. If no frmLog
 * form is found, the id text stays empty and the lookup runs with whatever number value::Val makes
 * of it.
 */
#include "admin/frmLogShow.h"

#include <utility>

#include "admin/frmLog.h"
#include "admin/logviewer_captions.h"
#include "data/db.h"
#include "data/value.h"
#include "forms/grid.h"
#include "forms/trap.h"

namespace admin {

namespace {

// Same red as the note in Label4, which tells the user what red means.
constexpr ui::Colour kChangedColour = 255;  // pure red

}  // namespace

frmLogShow::frmLogShow(ui::Session& s) : AppForm(s, "frmLogShow") {
  Command1.onClick = [this] { unload(); };
  Picture3.onClick = [this] { unload(); };
}

std::string frmLogShow::ProcUnit(const std::string& image) const { return TranslateUnit(image); }
std::string frmLogShow::ProcSeller(const std::string& image) const { return TranslateSeller(image); }
std::string frmLogShow::ProcOperMan(const std::string& image) const { return TranslateOperMan(image); }
std::string frmLogShow::ProcCharge(const std::string& image) const { return TranslateCharge(image); }
std::string frmLogShow::ProcString(const std::string& image) const { return TranslateInstore(image); }

void frmLogShow::SetLogShowColumns() {
  forms::SetHeadings(mshResult, {{"序号", 600}, {"旧数据", 4400}, {"新数据", 4400}}, 2, ui::rgb(0, 192, 0));
}

void frmLogShow::Form_Load() {
  std::string id;
  // The list form is found by name and type, so this works only while frmLog is loaded; otherwise
  // id stays empty.
  if (auto* list = dynamic_cast<frmLog*>(ctx().forms().find("frmLog"))) id = list->Id;
  // The grid holds the id as text; it is read as a number and rounded with RoundEven to the whole
  // id the query binds.
  const auto logId = static_cast<long long>(value::RoundEven(value::Val(id)));

  SetLogShowColumns();
  std::string modu, content, man, before, after, note;
  std::optional<data::Row> row;
  forms::RunRead(*this, "操作日志", [&] {
    row = db().first("select OperModu, OperContent, OperMan, OldData, NewData, xNote from Log where id = ?", {logId});
  });
  // With no matching row, all six fields stay empty, so the labels are blank and the grid gets no
  // pairs.
  if (row) {
    modu = row->at(0);
    content = row->at(1);
    man = row->at(2);
    before = row->at(3);
    after = row->at(4);
    note = row->at(5);
  }
  labModu.setCaption(modu);
  labType.setCaption(content);
  labOperMan.setCaption(man);
  // Both images are translated with the same note, so their fields line up when paired below.
  before = TranslateByNote(note, std::move(before));
  after = TranslateByNote(note, std::move(after));

  const auto rows = PairImages(before, after);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int r = static_cast<int>(i) + 1;
    // Row 0 is the heading, so pair i goes to row i + 1, and the grid grows one row at a time;
    // with three pairs it ends with at least rows 0 to 3.
    if (r >= mshResult.rows()) mshResult.setRows(r + 1);
    mshResult.setTextMatrix(r, 0, std::to_string(i + 1));
    mshResult.setTextMatrix(r, 1, rows[i].before);
    mshResult.setTextMatrix(r, 2, rows[i].after);
    // Only changed pairs are coloured; both sides get the colour so the eye finds the pair either
    // way.
    if (rows[i].changed) {
      mshResult.setCellForeColorAt(r, 1, kChangedColour);
      mshResult.setCellForeColorAt(r, 2, kChangedColour);
    }
  }
  mshResult.setCurrent(1, 0);
}

void frmLogShow::design() {
  setCaption("操作日志详细数据");
  setBorderStyle(ui::bsFixedSingle);
  setMaxButton(false);
  setMinButton(false);
  setShowInTaskbar(false);
  setStartUpPosition(ui::spCenterScreen);
  move(0, 0, 10200, 7500);

  const std::pair<ui::Label*, const char*> labels[] = {
      {&Label1, "操作模块："}, {&Label2, "操作内容："}, {&Label3, "操作员："}};
  ui::Label* values[] = {&labModu, &labType, &labOperMan};
  int x = 240;
  // Three caption and value pairs on one line, 3200 apart: captions at x = 240, 3440 and 6640,
  // each value 1000 to the right of its caption.
  for (int i = 0; i < 3; ++i) {
    labels[i].first->setCaption(labels[i].second);
    labels[i].first->setTransparent(true);
    labels[i].first->move(x, 240, 1000, 255);
    values[i]->setTransparent(true);
    values[i]->setForeColor(ui::rgb(0, 0, 255));
    values[i]->move(x + 1000, 240, 2000, 255);
    x += 3200;
  }

  mshResult.move(240, 660, 9600, 5640);
  mshResult.setFixedRows(1);
  mshResult.setFixedCols(1);

  Label4.setCaption("说明：变化的数据以红色显示");
  Label4.setTransparent(true);
  Label4.setForeColor(ui::rgb(255, 0, 0));
  Label4.move(240, 6540, 4000, 255);

  // The leading spaces leave room for Picture3, which lies over the button's left end and also
  // unloads on a click.
  Command1.setCaption("  取消");
  Command1.setCancel(true);  // Esc
  Command1.move(8280, 6420, 1320, 450);
  Picture3.setPicture("icon:cancel");
  Picture3.setBorderStyle(0);
  Picture3.move(8360, 6495, 300, 300);
  Picture3.setTabStop(false);
}

}  // namespace admin
