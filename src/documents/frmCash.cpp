/*
 * Runs the cash-taking dialog. On activation it shows the amount due from the context's CashAmount
 * and puts the focus in the cash box. Each edit of that box recomputes the change, and 确认 closes
 * the dialog only when the cash covers the amount, keeping the formatted cash and change in pCash
 * and pZl. TakeCash drives it after a sale: it first clears the last sale's values, then shows the
 * dialog modally only when ShowChange is "1".
 */
#include "documents/frmCash.h"

#include "data/value.h"

namespace documents {

namespace {
// Pink background of the two read-only boxes, the amount due and the change.
const ui::Colour kLockedBack = ui::rgb(0xFF, 0xC0, 0xC0);
}

frmCash::frmCash(ui::Session& s) : AppForm(s, "frmCash") {
  Text2.onChange = [this] { Text2_Change(); };
  Command1.onClick = [this] { Command1_Click(); };
}

void frmCash::design() {
  setCaption("现金收款");
  setBorderStyle(ui::bsFixedDialog);
  setControlBox(false);
  setShowInTaskbar(false);
  setStartUpPosition(ui::spCenterScreen);
  move(0, 0, 4905, 3000);
  const std::pair<ui::Label*, const char*> labels[] = {
      {&Label1, "实收金额:"}, {&Label2, "现    金:"}, {&Label3, "找    零:"}};
  ui::TextBox* boxes[] = {&Text1, &Text2, &Text3};
  for (int i = 0; i < 3; ++i) {
    ui::Label& l = *labels[i].first;
    l.setCaption(labels[i].second);
    l.setTransparent(true);
    l.setFontName("楷体_GB2312");
    l.setFontSize(14.25);
    l.setFontBold(true);
    l.setForeColor(ui::rgb(0xC0, 0, 0));
    l.move(240, 300 + i * 600, 1500, 375);
    boxes[i]->move(1800, 240 + i * 600, 2700, 435);
    boxes[i]->setFontSize(14.25);
    boxes[i]->setText("");
  }
  for (ui::TextBox* b : {&Text1, &Text3}) {
    b->setLocked(true);
    b->setBackColor(kLockedBack);
  }
  Command1.setCaption("确认");
  Command1.setBackColor(ui::rgb(0xC0, 0xFF, 0xC0));
  Command1.setDefault(true);  // Enter in the cash box confirms
  Command1.move(1800, 2040, 1335, 495);
}

void frmCash::Form_Activate() {
  Text1.setText(value::Format(ctx().CashAmount, "0.00"));
  Text2.setFocus();
}

// The change is cash minus amount due, recomputed on every edit: a due of "37.50" with cash "50"
// gives "12.50", and cash "20" gives "-17.50", which 确认 then refuses.
void frmCash::Text2_Change() {
  Text3.setText(value::Format(value::Val(Text2.text()) - value::Val(Text1.text()), "0.00"));
}

void frmCash::Command1_Click() {
  // The change is worked out again here: confirming before any cash was
  // typed finds the cash short instead of an empty change box passing.
  if (value::Val(Text2.text()) - value::Val(Text1.text()) < 0) {
    MsgBox("现金不够，请核对!!!", ui::vbCritical, "提示");
    Text2.setFocus();
    return;
  }
  pCash = value::Format(std::string_view(Text2.text()), "0.00");
  pZl = value::Format(std::string_view(Text3.text()), "0.00");
  unload();
}

void TakeCash(app::AppContext& c, const std::string& number) {
  if (!c.forms().has("frmCash")) return;
  auto& cash = c.forms().instance<frmCash>("frmCash");
  cash.ClearSale();
  if (c.ShowChange != "1") return;
  cash.show(ui::Modal);
  // After the dialog, pCash is empty only when the cash box was left empty, which the check lets
  // through only for an amount due of 0 or less; in that case no sale number is kept.
  if (!cash.pCash.empty()) cash.pListNumber = number;
}

}  // namespace documents
