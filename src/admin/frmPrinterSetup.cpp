// The printer setup dialog: a printer and a paper chosen for the caller.
#include "admin/frmPrinterSetup.h"

#include <exception>

namespace admin {

namespace {

// One paper entry: the code kept in the combo's item data, and the caption shown in the list.
struct Paper {
  int code;
  const char* caption;
};

const Paper kPapers[] = {
    {9, "A4 (21 x 29.7 厘米)"},       {11, "A5 (14.8 x 21 厘米)"},    {8, "A3 (29.7 x 42 厘米)"},
    {13, "B5 (18.2 x 25.7 厘米)"},    {1, "Letter (21.59 x 27.94 厘米)"}, {5, "Legal (21.59 x 35.56 厘米)"},
};

}  // namespace

frmPrinterSetup::frmPrinterSetup(ui::Session& s) : AppForm(s, "frmPrinterSetup") {
  // OK takes only what is selected: with no printer selected Device keeps its value, and the paper
  // code comes from the item data, not from the list position.
  Command1.onClick = [this] {
    if (comPrinter.listIndex() >= 0) Device = comPrinter.text();
    if (comPaper.listIndex() >= 0) PaperCode = static_cast<int>(comPaper.itemData(comPaper.listIndex()));
    Accepted = true;
    unload();
  };
  // Cancel leaves Accepted false, as Form_Load set it, so the caller keeps its own values.
  Command2.onClick = [this] { unload(); };
}

void frmPrinterSetup::design() {
  setCaption("打印设置");
  setBorderStyle(ui::bsFixedDialog);
  setMinButton(false);
  setMaxButton(false);
  setShowInTaskbar(false);
  setStartUpPosition(ui::spCenterScreen);
  move(0, 0, 5400, 2460);
  Label1.setCaption("打印机");
  Label1.move(240, 300, 900, 255);
  comPrinter.setStyle(ui::cbDropDownList);
  comPrinter.move(1200, 240, 3840, 300);
  Label2.setCaption("纸张");
  Label2.move(240, 780, 900, 255);
  comPaper.setStyle(ui::cbDropDownList);
  comPaper.move(1200, 720, 3840, 300);
  Command1.setCaption("确定");
  Command1.setDefault(true);
  Command1.move(1440, 1380, 1095, 375);
  Command2.setCaption("取消");
  Command2.setCancel(true);
  Command2.move(2880, 1380, 1095, 375);
}

// Fills both lists and selects the entries that match the incoming Device and PaperCode.
void frmPrinterSetup::Form_Load() {
  Accepted = false;
  std::vector<std::string> installed;
  try {
    installed = ctx().reportOutput().printers();
  } catch (const std::exception&) {
    // No list: nothing to choose from; the device stays as it is.
  }
  for (const auto& name : installed) {
    comPrinter.addItem(name);
    // A Device that is not among the installed printers leaves the list with no selection.
    if (name == Device) comPrinter.setListIndex(comPrinter.listCount() - 1);
  }
  bool listed = false;
  for (const auto& p : kPapers) {
    comPaper.addItem(p.caption);
    comPaper.setItemData(comPaper.listCount() - 1, p.code);
    if (p.code == PaperCode) {
      comPaper.setListIndex(comPaper.listCount() - 1);
      listed = true;
    }
  }
  // A code missing from kPapers gets an entry of its own, so OK returns it unchanged: PaperCode 70
  // adds "其它(代码70)" with data 70, and that entry is selected.
  if (!listed) {
    comPaper.addItem("其它(代码" + std::to_string(PaperCode) + ")");
    comPaper.setItemData(comPaper.listCount() - 1, PaperCode);
    comPaper.setListIndex(comPaper.listCount() - 1);
  }
}

}  // namespace admin
