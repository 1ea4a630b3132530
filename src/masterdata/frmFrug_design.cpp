// The goods window as designed, and its load: the edition and price-mode
// layout, the grid and the lists of the combo boxes.
#include "app/pinyin.h"
#include "forms/look.h"
#include "forms/trap.h"
#include "masterdata/frmFrug.h"

namespace masterdata {

namespace {

constexpr ui::Colour kPanelButtonColour = 16777152;
constexpr ui::Colour kSearchButtonColour = 12648447;

// Every button is 420 high; an icon, when given, sits 90 in from the button's top-left corner as a
// 240 square over the two blanks that begin the caption, and is kept out of the Tab order.
void placeButton(ui::CommandButton& b, ui::PictureBox* icon, const char* caption, const char* picture,
                 int left, int top, int width, ui::Colour back, ui::Control* in) {
  b.setCaption(caption);
  b.move(left, top, width, 420);
  b.setBackColor(back);
  b.setContainer(in);
  if (!icon) return;
  icon->setPicture(picture);
  icon->setBorderStyle(0);
  icon->move(left + 90, top + 90, 240, 240);
  icon->setContainer(in);
  icon->setTabStop(false);
}

}  // namespace

void frmFrug::design() {
  setCaption("商品基本信息");
  setBorderStyle(ui::bsFixedSingle);
  setMaxButton(false);
  setMinButton(false);
  setStartUpPosition(ui::spCenterScreen);
  move(0, 0, 12720, 8640);

  forms::PlaceLabel(Label1.add(0), "药品总品种数：", 120, 180, 1300, nullptr);
  labTotal.move(1440, 180, 900, 255);
  labTotal.setForeColor(ui::vbRed);
  forms::PlaceLabel(Label1.add(1), "商品检索", 3000, 180, 840, nullptr);
  txtLocation.move(3840, 120, 2400, 330);
  placeButton(Command1, &Picture2, "  执行", "icon:search", 6360, 75, 1100, kSearchButtonColour, nullptr);
  placeButton(Command6, &Picture1, "  帮助", "icon:help", 7560, 75, 1100, kSearchButtonColour, nullptr);

  mshResult.move(120, 600, 12360, 3300);
  mshResult.setFixedRows(1);
  mshResult.setFixedCols(1);
  mshResult.setCols(11);
  mshResult.setSelectionMode(ui::flexSelectionByRow);

  Frame1.setCaption("");
  Frame1.move(120, 3960, 12360, 3900);

  // Six rows of up to four fields: a red mark, the caption, the box.
  for (std::size_t i = 0; i < panel_.size(); ++i) {
    const auto& p = panel_[i];
    // Columns are 3060 apart and rows 450: row 6, column 3 puts the mark at 9300, the caption at
    // 9450 and the box at 10940, ending at 12300 inside the 12360-wide frame, with top 2490.
    const int x = 120 + p.col * 3060;
    const int top = 240 + (p.row - 1) * 450;
    // Caption labels start at index 2 because 0 and 1 belong to the search area; marks take the
    // entry's own index and exist only for marked entries, which is why showMark() asks
    // Label2.exists first.
    forms::PlaceLabel(Label1.add(static_cast<int>(i) + 2), p.caption, x + 150, top + 45, 1480, &Frame1);
    if (p.marked) {
      auto& mark = Label2.add(static_cast<int>(i));
      forms::PlaceLabel(mark, "*", x, top + 45, 150, &Frame1);
      mark.setForeColor(ui::vbRed);
    }
    p.field->move(x + 1640, top, 1360, 330);  // a six-character name shows whole
    p.field->setContainer(&Frame1);
  }
  // All six take typed text as well as picks, which is why VerifyInput checks their text against
  // the code tables or the fixed choices.
  for (ui::ComboBox* c : {&comType, &comJx, &comUnit, &comPrescription, &comBigClass, &comMedicalInsurance})
    c->setStyle(ui::cbDropDownCombo);

  const int top = 3060;
  placeButton(Command2, nullptr, "清空基本信息", "", 240, top, 1400, kPanelButtonColour, &Frame1);
  struct Button {
    ui::CommandButton* button;
    ui::PictureBox* icon;
    const char* caption;
    const char* picture;
  };
  const Button buttons[] = {
      {&comAdd, &Picture8, "  新增", "icon:add"},       {&comModify, &Picture3, "  修改", "icon:modify"},
      {&comDelete, &Picture7, "  删除", "icon:delete"}, {&comSave, &Picture5, "  保存", "icon:save"},
      {&comPrint, &Picture6, "  打印", "icon:print"},   {&comExit, &Picture4, "  退出", "icon:close"},
  };
  // Six buttons 1560 apart start at 1800, after the 1400-wide clear button at 240, so the last,
  // comExit, spans 9600 to 11000.
  int x = 1800;
  for (const auto& b : buttons) {
    placeButton(*b.button, b.icon, b.caption, b.picture, x, top, 1400, kPanelButtonColour, &Frame1);
    x += 1560;
  }
  comExit.setCancel(true);  // Esc
}

int frmFrug::panelIndex(const ui::Control& field) const {
  for (std::size_t i = 0; i < panel_.size(); ++i)
    if (panel_[i].field == &field) return static_cast<int>(i);
  return -1;
}

void frmFrug::showMark(ui::Control& field, bool shown) {
  const int i = panelIndex(field);
  if (i >= 0 && Label2.exists(i)) Label2(i).setVisible(shown);
}

void frmFrug::showField(ui::Control& field, bool shown) {
  field.setVisible(shown);
  const int i = panelIndex(field);
  if (i >= 0) Label1(i + 2).setVisible(shown);
  showMark(field, shown);
}

std::string frmFrug::specHeading() const { return ctx().SystemMode != 0 ? "规格型号" : "规格含量"; }

void frmFrug::applyEdition() {
  const bool drug = ctx().SystemMode == 0;
  // Outside the drug edition the category and maker columns widen and column 5, the dosage form,
  // gets width 0.
  const std::vector<int> widths = drug ? std::vector<int>{0, 800, 1000, 1500, 1500, 600, 2100, 1200, 500, 1700, 0}
                                       : std::vector<int>{0, 800, 1000, 1800, 1700, 0, 2100, 1200, 500, 1700, 0};
  mshResult.setCols(static_cast<int>(widths.size()));
  for (std::size_t c = 0; c < widths.size(); ++c) mshResult.setColWidth(static_cast<int>(c), widths[c]);

  // The red marks of approval number and origin follow VerifyInput, which requires them only in
  // the drug edition; price modes 0 and 1 hide both preset prices with their captions.
  showMark(txtComfirmNumber, drug);
  showMark(comBigClass, drug);
  const double priceMode = ctx().PriceMode;
  if (priceMode == 0 || priceMode == 1) {
    showField(txtTradePrice, false);
    showField(txtRetailPrice, false);
  }
}

void frmFrug::fillLists() {
  struct List {
    ui::ComboBox* box;
    const char* sql;
  };
  const List lists[] = {
      {&comType, "select typename from FrugType order by id"},
      {&comJx, "select typename from FrugJx order by id"},
      {&comUnit, "select typename from FrugComputation order by id"},
  };
  // The fixed choices are added before any read, so a failed read leaves them in place while the
  // three code-table lists stay empty.
  comBigClass.addItem("国产商品");
  comBigClass.addItem("进口商品");
  comMedicalInsurance.addItem("是");
  comMedicalInsurance.addItem("不是");
  comPrescription.addItem("处方药");
  comPrescription.addItem("非处方药");
  // All read before any is shown.
  std::vector<data::Rows> read;
  for (const auto& l : lists) read.push_back(db().query(l.sql));
  for (std::size_t i = 0; i < read.size(); ++i)
    for (const auto& row : read[i]) lists[i].box->addItem(row.at(0));
}

void frmFrug::Form_Load() {
  // The pinyin table is set up before anything can change the name, whose change handler calls
  // GetPyJm.
  app::InitPyTable();
  // Only the operator named 管理员 sees the clear-all button.
  Command2.setVisible(ctx().OperName == "管理员");
  EditState = 0;
  ChangeFlag = 0;
  applyEdition();
  // The choices are read before the list: a failed read leaves both empty.
  forms::RunRead(*this, conf().subject, [this] {
    fillLists();
    SearchRecords(0, "");
  });
  SetEditState(kCleared);
  // SystemMode 1 also hides barcode, dosage form, prescription and insurance with their captions
  // and marks, and renames the specification caption.
  if (ctx().SystemMode == 1) {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&txtBarcode, &comJx, &comPrescription, &comMedicalInsurance})
      showField(*c, false);
    Label1(panelIndex(txtSpecification) + 2).setCaption("规格型号：");
  }
}

}  // namespace masterdata
