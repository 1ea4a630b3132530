// The opening stock entry as designed: the goods card (read-only, grey),
// the five typed fields with their red asterisks, the amount and warehouse,
// the two buttons and the expiry note.
#include "forms/look.h"
#include "periods/frmFrugInitAddModi.h"

namespace periods {

void frmFrugInitAddModi::design() {
  setCaption("商品期初设置");
  setBorderStyle(ui::bsFixedSingle);
  setMinButton(false);
  setMaxButton(false);
  setShowInTaskbar(false);
  setStartUpPosition(ui::spCenterScreen);
  move(0, 0, 8400, 6600);
  Frame1.setCaption("");
  Frame1.move(120, 120, 8040, 4920);

  // typed marks a field the user fills in; every other field is locked read-only.
  struct Field {
    const char* label;
    ui::Control* box;
    bool typed;
  };
  const Field fields[] = {
      {"商品检索：", &txtFrugNumber, true},     {"商品名称：", &txtFrugName, false},
      {"商品条码：", &txtBarcode, false},       {"拼音简码：", &txtPyJm, false},
      {"生产厂家：", &txtFactory, false},       {"单位：", &txtFrugUnit, false},
      {"规格含量：", &txtSpecification, false}, {"商品类别：", &txtFrugType, false},
      {"剂型：", &txtJx, false},                {"批准文号：", &txtConfirmNumber, false},
      {"进口/国产：", &txtBigClass, false},     {"是否医保：", &txtMedicalInsurance, false},
      {"处方药/非处方药：", &txtPrescription, false}, {"生产批号：", &txtBatchNumber, true},
      {"有效期至：", &txtIndate, true},         {"期初数量：", &txtQuantity, true},
      {"购进单价：", &txtPrice, true},          {"金额：", &txtTotalPrice, false},
      {"仓库：", &Combo1, true},
  };
  int star = 0;
  for (int i = 0; i < static_cast<int>(std::size(fields)); ++i) {
    // Fields run in two columns 3960 apart, with rows 450 apart. Field i goes to column i%2 and
    // row i/2, so the nineteenth field (i=18, the warehouse) sits alone at left 120, top
    // 300+9*450=4350.
    const int left = 120 + (i % 2) * 3960, top = 300 + (i / 2) * 450;
    forms::PlaceLabel(Label1.add(i), fields[i].label, left, top + 40, 1560, &Frame1);
    fields[i].box->setContainer(&Frame1);
    fields[i].box->move(left + 1560, top, 2160, 330);
    if (!fields[i].typed) forms::LockField(*fields[i].box, true);
    // Every typed field except the goods search gets a red asterisk, numbered from 0 in Label2,
    // which makes five.
    if (fields[i].typed && fields[i].box != &txtFrugNumber) {
      ui::Label& s = Label2.add(star++);
      s.setCaption("*");
      s.setForeColor(ui::rgb(255, 0, 0));
      s.setTransparent(true);
      s.setContainer(&Frame1);
      // The box's right edge is left+1560+2160=left+3720, so the asterisk sits 40 twips beyond it.
      s.move(left + 3760, top + 40, 150, 255);
    }
  }
  // Locked boxes also leave the tab order, so Tab moves only between the fields the user types in.
  for (ui::TextBox* box : {&txtFrugName, &txtBarcode, &txtPyJm, &txtFactory, &txtFrugUnit, &txtSpecification,
                           &txtFrugType, &txtJx, &txtConfirmNumber, &txtBigClass, &txtMedicalInsurance,
                           &txtPrescription, &txtTotalPrice})
    box->setTabStop(false);
  // A drop-down combo lets the warehouse be typed as well as picked, which is why save checks the
  // name against stockname.
  Combo1.setStyle(ui::cbDropDownCombo);

  comSave.setCaption("  保存");
  comSave.move(4920, 5160, 1300, 450);
  comExit.setCaption("  退出");
  comExit.setCancel(true);  // Esc
  comExit.move(6480, 5160, 1300, 450);
  for (auto [icon, button, picture] : {std::tuple{&Picture4, &comSave, "icon:save"},
                                       std::tuple{&Picture3, &comExit, "icon:cancel"}}) {
    icon->setPicture(picture);
    icon->setBorderStyle(0);
    // Each icon sits inside the left part of its button, 80 across and 75 down from the button's
    // corner.
    icon->move(button->left() + 80, button->top() + 75, 300, 300);
    icon->setTabStop(false);
  }
  Label3.setCaption("说明：有效期的输入格式为\"XXXX-XX-XX\"");
  Label3.setForeColor(ui::rgb(255, 0, 0));
  Label3.setTransparent(true);
  Label3.move(240, 5160, 4500, 255);
  Label4.setCaption("如2008年5月1日，输成：2008-05-01");
  Label4.setForeColor(ui::rgb(255, 0, 0));
  Label4.setTransparent(true);
  Label4.move(240, 5460, 4500, 255);
}

}  // namespace periods
