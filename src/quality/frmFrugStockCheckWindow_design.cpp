// The acceptance entry as designed.
#include "forms/look.h"
#include "quality/frmFrugStockCheckWindow.h"


namespace quality {

void frmFrugStockCheckWindow::design() {
  setCaption("商品入库验收");
  setBorderStyle(ui::bsFixedSingle);
  // With no control box, closing goes through Cancel, its icon or Esc.
  setControlBox(false);
  setStartUpPosition(ui::spCenterScreen);
  move(0, 0, 8400, 5400);

  struct Pair {
    ui::Label* fixed;
    ui::Label* value;
    const char* caption;
  };
  const Pair pairs[] = {{&Label1, &labOperDate, "入库日期："},      {&Label2, &labProviderName, "供货单位："},
                        {&Label3, &labFrugName, "商品名称："},      {&Label4, &labFactory, "生产厂家："},
                        {&Label5, &labBatchNumber, "生产批号："},   {&Label6, &labQuantity, "入库数量："},
                        {&Label7, &labListNumber, "入库单号："},    {&Label8, &labFrugNumber, "商品编号："},
                        {&Label9, &labSpecification, "规格含量："}, {&Label10, &labFrugUnit, "单位："},
                        {&Label11, &labIndate, "有效期至："}};
  // Six pairs go in a left column at 240 and five in a right column at 4320, with rows 420 apart.
  // For example, i = 7 lands at 4320 with top 240 + 1 × 420 = 660.
  for (int i = 0; i < 11; ++i) {
    const int left = i < 6 ? 240 : 4320;
    const int top = 240 + (i < 6 ? i : i - 6) * 420;
    forms::PlaceLabel(*pairs[i].fixed, pairs[i].caption, left, top, 1000, nullptr);
    // The value label starts 1000 to the right, is 2800 wide, and shows the caption until
    // Form_Load finds the row.
    forms::PlaceLabel(*pairs[i].value, pairs[i].caption, left + 1000, top, 2800, nullptr);
  }
  forms::PlaceLabel(Label12, "质量情况", 240, 2940, 900, nullptr);
  comQuality.move(1140, 2880, 1400, 330);
  forms::PlaceLabel(Label13, "验收情况", 2760, 2940, 900, nullptr);
  comCheckResult.move(3660, 2880, 1400, 330);
  forms::PlaceLabel(Label14, "验收员", 5280, 2940, 700, nullptr);
  comCheckMan.move(5980, 2880, 1800, 330);
  // Drop-down lists allow only listed values. An empty inspector list leaves nothing to choose,
  // and save refuses that.
  for (ui::ComboBox* c : {&comQuality, &comCheckResult, &comCheckMan}) c->setStyle(ui::cbDropDownList);

  Command1.setCaption("  保存");
  Command1.move(4800, 4080, 1300, 450);
  // The icons sit 80 right of and 75 below each button's corner. With no tab stop, focus goes to
  // the buttons only.
  Picture4.setPicture("icon:save");
  Picture4.setBorderStyle(0);
  Picture4.move(4880, 4155, 300, 300);
  Picture4.setTabStop(false);
  Command2.setCaption("  取消");
  Command2.setCancel(true);  // Esc
  Command2.move(6360, 4080, 1300, 450);
  Picture3.setPicture("icon:cancel");
  Picture3.setBorderStyle(0);
  Picture3.move(6440, 4155, 300, 300);
  Picture3.setTabStop(false);
}

}  // namespace quality
