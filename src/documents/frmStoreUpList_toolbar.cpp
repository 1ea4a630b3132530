// The toolbar's commands, appending and deleting lines, and printing a
// saved document by its kind and the sales print setting.
#include "app/doclines.h"
#include "app/listmode.h"
#include "app/printdispatch.h"
#include "documents/frmStoreUpList.h"

namespace documents {

namespace LM = app::listmode;

namespace L = app::doclines;

// Dispatches on the button's key. An unknown key does nothing, and a std::exception thrown by any
// command ends the click without a message.
void frmStoreUpList::Toolbar1_ButtonClick(ui::ToolButton& button) {
  const std::string key = button.key();
  // A failing command is passed over, as the toolbar always was.
  try {
    if (key == "NewAdd") {
      auto& forms = ctx().forms();
      // The name is read before unload() so that a fresh instance can be asked for by it. When
      // unload() returns false, the window stays and no new one opens.
      const std::string me = name();
      if (!unload()) return;
      if (instance_ == Instance::Add) {
        // The multi-kind window is always modal: the menus stay out of reach
        // while its next document is typed.
        forms.instance(me).show(ui::Modal);
      } else {
        // Other kinds open modeless, owned by frmQuenzar when it is loaded and by no form
        // otherwise.
        ui::Form* main = forms.isLoaded("frmQuenzar") ? forms.find("frmQuenzar") : nullptr;
        forms.instance(me).show(ui::Modeless, main);
      }
    } else if (key == "Save") {
      SaveList();
    } else if (key == "Add") {
      ModifyFlag = 1;
      AddLine();
    } else if (key == "Del") {
      // Deleting changes the lines, so the payment total is recomputed right after.
      ModifyFlag = 1;
      DelLine();
      SumPayMoney();
    } else if (key == "Print") {
      // An empty number label means no saved document is shown, so printing stops with a notice.
      if (labListNumber.caption().empty()) {
        MsgBox("没有信息，不能打印！", ui::vbInformation, "提示");
        return;
      }
      auto& c = ctx();
      // Only the operator named "管理员" gets the frmModiPrintTime dialog, and only when that form
      // exists. Any other operator's PrintDate is cleared before printing.
      if (c.OperName == "管理员") {
        if (c.forms().has("frmModiPrintTime")) c.forms().instance("frmModiPrintTime").show(ui::Modal);
      } else {
        c.PrintDate = "";
      }
      PrintList();
    } else if (key == "AddFrug") {
      if (ctx().forms().has("frmFrug")) ctx().forms().instance("frmFrug").show(ui::Modal);
    } else if (key == "Count") {
      count();
    } else if (key == "Exit") {
      unload();
    }
  } catch (const std::exception&) {
  }
}

void frmStoreUpList::AddLine() {
  // The new row's index is the old row count. With a heading and two lines (3 rows), the new line
  // is row 3; numberLines then renumbers every row.
  const int line = mshResult.rows();
  mshResult.addItem(std::to_string(line));
  mshResult.setRowHeight(line, ui::FlexGrid::kDefaultRowHeight);
  numberLines();
  mshResult.setCurrent(line, L::kGoods);
}

void frmStoreUpList::DelLine() {
  const int row = mshResult.row();
  // Row 0 is the heading and row 1 the first line, so neither can be removed. The editor is hidden
  // afterwards because its row may be gone.
  if (row <= 1) {
    MsgBox("请选择一条记录，再删除！", ui::vbInformation, "提示");
    return;
  }
  mshResult.removeItem(row);
  numberLines();
  Text1.setVisible(false);
}

void frmStoreUpList::PrintList() {
  auto& c = ctx();
  c.PrintPartner = txtProviderName.text();
  c.PrintTitle = LabTitle.caption();
  c.GridPrintSource = 1;
  c.GridPrintTime = "";
  // In gives 0, Out gives 1, and every other instance gives 2.
  c.PrintSource = instance_ == Instance::In ? 0 : instance_ == Instance::Out ? 1 : 2;
  auto sellOut = [&c] {
    if (auto layout = c.layouts.create("SellOutList", c)) layout->show(c.reportOutput());
  };
  // Kinds below kSale always print the stock list. Sale kinds follow SalesPrintMode: 0 prints the
  // stock list, 1 the sell-out layout, and 2 asks through frmPrintSelect, where PrintChoice 1 or 2
  // picks one and 3 prints both. Any other mode prints nothing.
  if (FormListMode < LM::kSale) {
    app::PrintStockList(c);
    return;
  }
  switch (c.SalesPrintMode) {
    case 0: app::PrintStockList(c); break;
    case 1: sellOut(); break;
    case 2:
      if (c.forms().has("frmPrintSelect")) c.forms().instance("frmPrintSelect").show(ui::Modal);
      if (c.PrintChoice == 1 || c.PrintChoice == 3) app::PrintStockList(c);
      if (c.PrintChoice == 2 || c.PrintChoice == 3) sellOut();
      break;
    default: break;
  }
}

}  // namespace documents
