// The adjustment document as designed: header line, search line, the goods
// card in four rows of three, old and new prices, and the two buttons.
#include "forms/look.h"
#include "stock/frmPriceAdjust.h"

namespace stock {

// The window is 9000 by 6300 twips; the start-up position centres it, so the 0, 0 here only sets
// its size.
void frmPriceAdjust::design() {
  setCaption("商品调价单");
  setBorderStyle(ui::bsFixedSingle);
  setMinButton(false);
  setMaxButton(false);
  setShowInTaskbar(false);
  setStartUpPosition(ui::spCenterScreen);
  move(0, 0, 9000, 6300);

  // Each call of caption adds the next Label1 index, so indices follow the order of the calls
  // below: 0 is "日期：", 1 is "制单：", 2 is "单据号：", 3 is "商品检索", and so on.
  int label = 0;
  auto caption = [&](const char* text, int left, int top, int width) {
    ui::Label& l = Label1.add(label++);
    l.setCaption(text);
    l.setTransparent(true);
    l.move(left, top, width, 255);
  };

  caption("日期：", 240, 240, 600);
  LabRq.move(840, 240, 1400, 255);
  caption("制单：", 3000, 240, 600);
  labMakeList.move(3600, 240, 1400, 255);
  caption("单据号：", 5760, 240, 900);
  labListNumber.move(6660, 240, 2000, 255);
  for (ui::Label* l : {&LabRq, &labMakeList, &labListNumber}) l->setTransparent(true);

  caption("商品检索", 240, 780, 900);
  txtScanKey.move(1140, 720, 2400, 330);
  Command1.setCaption("  执行");
  Command1.move(3720, 690, 1100, 400);
  forms::PlaceIcon(Picture2, Command1);

  struct Card {
    const char* text;
    ui::TextBox* box;
  };
  const Card card[] = {
      {"商品编码", &txtFrugNumber},    {"商品条码", &txtBarcode},       {"拼音简码", &txtPyJm},
      {"商品名称", &txtFrugName},      {"规格含量", &txtSpecification}, {"商品剂型", &txtJx},
      {"生产厂家", &txtFactory},       {"批准文号", &txtConfirmNumber}, {"商品类别", &txtFrugType},
      {"开票加价率", &txtFrugPercent}, {"最新进价", &txtNewInPrice},    {"计量单位", &txtFrugUnit},
  };
  // The card is three columns 2880 twips apart and four rows 480 apart; for i = 4 (规格含量) the
  // column is 1 and the row 1, so left = 3120 and top = 1800, and its box starts at 4120 and ends
  // at 5880, 120 twips before the next column.
  for (int i = 0; i < 12; ++i) {
    const int left = 240 + (i % 3) * 2880, top = 1320 + (i / 3) * 480;
    // The caption sits 40 twips lower than its 330-high box so that its text lines up with the
    // box's text.
    caption(card[i].text, left, top + 40, 1000);
    card[i].box->move(left + 1000, top, 1760, 330);
  }
  caption("原预售价一：", 240, 3360, 1200);
  txtOldTradePrice.move(1440, 3300, 1560, 330);
  caption("原预售价二：", 3120, 3360, 1200);
  txtOldRetailPrice.move(4320, 3300, 1560, 330);
  // The goods card and old prices are only shown: locked, greyed and left out of the Tab order, so
  // Tab moves between the two new prices and the buttons.
  for (ui::TextBox* box : {&txtFrugNumber, &txtBarcode, &txtPyJm, &txtFrugName, &txtSpecification, &txtJx,
                           &txtFactory, &txtConfirmNumber, &txtFrugType, &txtFrugPercent, &txtNewInPrice,
                           &txtFrugUnit, &txtOldTradePrice, &txtOldRetailPrice}) {
    box->setLocked(true);
    box->setBackColor(ui::vbInactiveBorder);
    box->setTabStop(false);
  }

  // The new prices sit 600 twips under the old ones, each in the same column as the old price it
  // replaces.
  caption("新预售价一：", 240, 3960, 1200);
  txtNewTradePrice.move(1440, 3900, 1560, 330);
  caption("新预售价二：", 3120, 3960, 1200);
  txtNewRetailPrice.move(4320, 3900, 1560, 330);

  Command2.setCaption("  确定");
  Command2.move(5280, 4920, 1300, 450);
  forms::PlaceIcon(Picture6, Command2);
  Command3.setCaption("  取消");
  Command3.setCancel(true);  // Esc
  Command3.move(6840, 4920, 1300, 450);
  forms::PlaceIcon(Picture3, Command3);
}

}  // namespace stock
