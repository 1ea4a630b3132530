/*
 * Sets up and lays out what the salesmen and staff windows share on top of the maintenance
 * pattern. setupPeople registers the five fields at grid columns 1 to 5, completes the caller's
 * MaintenanceSetup with the shared parts and passes it to setup. It then lays an icon over each of
 * the six buttons so that clicking the icon acts like the button. designPeople places the grid
 * above a frame holding the labels, boxes, red marks and buttons.
 */
#include "masterdata/people.h"

#include "data/value.h"
#include "forms/look.h"

namespace masterdata {

void PeopleForm::setupPeople(MaintenanceSetup s, const std::string& thirdColumn, unsigned keyFlags,
                             unsigned thirdFlags) {
  addField(txtNumber, "worknumber", 1, keyFlags);
  addField(txtName, "name", 2, keyFlags);
  // The third field takes keyFlags plus thirdFlags, so extra flags can apply to it alone.
  addField(txtPassword, thirdColumn, 3, keyFlags | thirdFlags);
  addField(txtTele, "tele", 4);
  addField(txtNote, "worknote", 5);

  s.fixedColumns = {{"worklevel", " ", ""}};
  s.keyColumn = "worknumber";
  s.keyField = &txtNumber;
  s.grid = &mshResult;
  s.orderBy = "order by worknumber";
  // Seven widths give seven columns. Column 0 and the last column, which holds id, are hidden with
  // width 0, and columns 1 to 5 show the fields.
  s.colWidths = {0, 1000, 1500, 1200, 1300, 2815, 0};
  s.add = &comAdd;
  s.modify = &comModify;
  s.remove = &comDelete;
  s.save = &comSave;
  s.print = &Command1;
  s.exit = &Command2;
  s.firstField = &txtNumber;
  // Telephone is the first field registered without keyFlags, so it is the first one state 5 may
  // open.
  s.firstFreeField = &txtTele;
  s.keyEmptyText = "工号为空，不能删除操作员信息!!!";
  // Left empty because keyTaken below builds its own message when adding.
  s.duplicateText = "";  // names the number: keyTaken
  s.deletedText = "删除完成！！！";
  s.state3Editable = true;
  setup(std::move(s));

  forms::OverlayButton(Picture1, comAdd);
  forms::OverlayButton(Picture2, comDelete);
  forms::OverlayButton(Picture3, comModify);
  forms::OverlayButton(Picture4, comSave);
  forms::OverlayButton(Picture5, Command1);
  forms::OverlayButton(Picture6, Command2);
}

std::string PeopleForm::deleteQuestion() const {
  return "确定删除工号:[" + txtNumber.text() + "],姓名:[" + txtName.text() + "]操作员信息吗?";
}

bool PeopleForm::keyTaken(bool adding) {
  if (!adding) return MaintenanceForm::keyTaken(adding);
  const std::string number = value::Trim(txtNumber.text());
  // On adding, any row with the trimmed number refuses the save. Modifying goes to the base check,
  // which ignores the current record.
  if (!db().first("select 1 from " + conf().table + " where worknumber=?", {number})) return false;
  refuse("编号为[" + number + "]的操作员已经存在，请重新输入！！！");
  return true;
}

namespace {

}  // namespace

void PeopleForm::designPeople(const std::string& caption, int width, int height, const std::string& thirdLabel) {
  setCaption(caption);
  setBorderStyle(ui::bsFixedSingle);
  setMaxButton(false);
  setMinButton(false);
  setStartUpPosition(ui::spCenterScreen);
  move(0, 0, width, height);

  mshResult.move(60, 60, 7935, 4695);
  mshResult.setFixedRows(1);
  mshResult.setFixedCols(1);
  mshResult.setCols(7);
  mshResult.setSelectionMode(ui::flexSelectionByRow);

  Frame1.setCaption("");
  Frame1.move(60, 4740, 7935, 1140);

  struct Row {
    ui::TextBox* box;
    std::string label;
    int left, top, width;
    bool required;
  };
  const Row rows[] = {
      {&txtNumber, "编号：", 120, 150, 1200, true},       {&txtName, "姓名：", 2700, 150, 1500, true},
      {&txtPassword, thirdLabel, 120, 480, 1200, true}, {&txtTele, "电话：", 2700, 480, 1500, false},
      {&txtNote, "备注：", 120, 810, 4080, false},
  };
  int label = 0, mark = 0;
  for (const auto& r : rows) {
    forms::PlaceLabel(Label1.add(label++), r.label, r.left, r.top + 30, 1000, &Frame1);
    r.box->move(r.left + 1000, r.top, r.width, 285);
    r.box->setContainer(&Frame1);
    if (r.required) {
      auto& m = Label2.add(mark++);
      m.setForeColor(ui::vbRed);
      // The mark sits 30 twips right of its box. For example, the number box starts at 1120 and is
      // 1200 wide, which puts the mark at 2350.
      forms::PlaceLabel(m, "*", r.left + 1000 + r.width + 30, r.top + 30, 150, &Frame1);
    }
  }

  struct Button {
    ui::CommandButton* button;
    ui::PictureBox* icon;
    const char* caption;
    const char* picture;
    int left, top;
  };
  const Button buttons[] = {
      {&comAdd, &Picture1, "  新增", "icon:add", 5400, 90},       {&comDelete, &Picture2, "  删除", "icon:delete", 6600, 90},
      {&comModify, &Picture3, "  修改", "icon:modify", 5400, 420}, {&comSave, &Picture4, "  保存", "icon:save", 6600, 420},
      {&Command1, &Picture5, "  打印", "icon:print", 5400, 750},   {&Command2, &Picture6, "  退出", "icon:close", 6600, 750},
  };
  for (const auto& b : buttons) {
    b.button->setCaption(b.caption);
    b.button->move(b.left, b.top, 1140, 300);
    b.button->setContainer(&Frame1);
    b.icon->setPicture(b.picture);
    b.icon->setBorderStyle(0);
    // The 240-twip icon sits 60 in and 30 down, centred vertically in the 300-high button.
    b.icon->move(b.left + 60, b.top + 30, 240, 240);
    b.icon->setContainer(&Frame1);
    b.icon->setTabStop(false);
  }
  // Esc presses Command2, the exit button.
  Command2.setCancel(true);  // Esc
}

}  // namespace masterdata
