// Saving a gift document: the header and line checks (the stock of a batch
// against the sum of all its lines), then the posting in one transaction and
// the read-only view.
#include <map>

#include "app/wait.h"
#include "data/value.h"
#include "documents/frmZpListAdd.h"
#include "documents/giftposting.h"
#include "forms/trap.h"
#include "ledger/batchstock.h"

namespace documents {

namespace {
constexpr ui::Colour kLocked = ui::rgb(0xFF, 0xC0, 0xC0);
}

bool frmZpListAdd::checkGiftLines() {
  auto& c = ctx();
  auto fail = [this](const std::string& message, int row = 0, int col = 0) {
    MsgBox(message, ui::vbCritical, "提示");
    if (col > 0) FocusGiftCell(row, col);
    return false;
  };
  const int rows = mshResult.rows();
  for (int r = 1; r < rows; ++r) {
    if (cell(r, kGoods).empty()) return fail("【商品编号】不能为空，请重新输入！", r, kGoods);
    if (cell(r, kName).empty()) return fail("【商品名称】不能为空，请重新输入！");
    const auto goods = db().first("select frugname from frug where frugnumber=?", {cell(r, kGoods)});
    if (!goods) return fail("【商品编号】错误，商品信息中无该商品编号，请重新输入！", r, kGoods);
    if (value::Trim(goods->at(0)) != value::Trim(cell(r, kName)))
      return fail("【商品编号】错误，商品编号与商品名称不符，请重新输入！", r, kGoods);
    if (cell(r, kUnit).empty()) return fail("【计量单位】不能为空，请重新输入！");
    if (value::Trim(cell(r, kBatch)).empty()) return fail("【生产批号】不能为空，请重新输入！", r, kBatch);
    std::string date = cell(r, kIndate);
    if (!VerifyIndate(date, r, kIndate)) return fail(c.IndateHelp);
    std::string quantity = cell(r, kQuantity);
    if (!VerifyQuantity(cell(r, kName), quantity)) {
      FocusGiftCell(r, kQuantity);
      return false;
    }
    mshResult.setTextMatrix(r, kQuantity, quantity);  // "1,000" typed without Enter is 1000
    // Every line of the batch draws on the same stock: their sum must fit.
    const std::string g = value::Trim(cell(r, kGoods));
    const std::string b = value::Trim(cell(r, kBatch));
    const double held = ledger::BatchStock(db(), c.CurPeriod, {g, value::Trim(cell(r, kName)), b});
    const double stock = held > 0 ? value::RoundEven(held) : 0;
    double taken = 0;
    for (int o = 1; o < rows; ++o)
      if (value::Trim(cell(o, kGoods)) == g && value::Trim(cell(o, kBatch)) == b) taken += value::BoxNumber(value::Trim(cell(o, kQuantity)));
    if (!VerifyStoreNumber(value::NumText(taken), value::NumText(stock))) {
      FocusGiftCell(r, kQuantity);
      return false;
    }
    if (!VerifyPrice(cell(r, kPrice))) {
      FocusGiftCell(r, kPrice);
      return false;
    }
    mshResult.setTextMatrix(r, kPrice, value::PlainNumber(cell(r, kPrice)));
    if (value::Trim(cell(r, kAmount)).empty()) return fail("【金额】不能为空，请重新输入！");
  }
  return true;
}

void frmZpListAdd::SaveGiftList() {
  forms::RunTrapped(*this, [this] { saveGift(); });
}

void frmZpListAdd::saveGift() {
  auto& c = ctx();
  if (value::Trim(txtProvider.text()).empty()) {
    MsgBox("【客户编号】不能为空，请重新输入！", ui::vbCritical, "提示");
    txtProvider.setFocus();
    return;
  }
  // The two typed amounts are stored as the customer's balance and the gift's
  // tally: a text that is not a number would be carried as one.
  const std::pair<ui::TextBox*, const char*> amounts[] = {{&txtJzJe, "【本次结转金额】应输入数字！"},
                                                         {&Text4, "【本次余额】应输入数字！"}};
  for (const auto& [box, refusal] : amounts) {
    if (!value::Trim(box->text()).empty() && !value::ReadAmount(box->text())) {
      MsgBox(refusal, ui::vbCritical, "提示");
      box->setFocus();
      return;
    }
  }
  if (value::BoxNumber(Text4.text()) < 0) {
    MsgBox("【本次余额】不能为负数，请重新输入！", ui::vbCritical, "提示");
    Text4.setFocus();
    return;
  }
  if (!checkGiftLines()) return;

  GiftDocument doc;
  doc.today = desktop().today();
  doc.period = c.CurPeriod;
  doc.operdate = LabRq.caption();
  doc.operman = value::Trim(labMakeList.caption());
  doc.providernumber = value::Trim(txtProvider.text());
  doc.providername = value::Trim(txtProviderName.text());
  doc.used = value::PlainNumber(txtJzJe.text());
  doc.uncounted = value::Trim(Text3.text());
  doc.carried = value::Trim(Text2.text());
  doc.balance = value::PlainNumber(Text4.text());
  doc.note = value::Trim(txtAddDesReason.text());
  for (int r = 1; r < mshResult.rows(); ++r) {
    auto t = [&](int col) { return value::Trim(cell(r, col)); };
    doc.lines.push_back({t(kGoods), t(kName), t(kSpec), t(kFactory), t(kUnit), t(kBatch), t(kIndate), t(kQuantity),
                         t(kPrice), t(kAmount), t(kConfirm)});
  }
  // On a failure nothing was written: the document stays editable to be saved again.
  std::string number;
  {
    // Marking a customer's untallied sales takes seconds after years without a tally.
    app::BusyPointer busy(desktop());
    number = PostGiftDocument(db(), c.shared(), doc);
  }
  MsgBox("赠品单据已成功保存!", ui::vbInformation, "提示");
  ModifyFlag = 0;
  for (const char* key : {"Save", "Add", "Del"}) Toolbar1.button(key).setEnabled(false);
  labListNumber.setCaption(number);
  for (ui::TextBox* box : {&Text1, &txtJzJe, &Text4}) {
    box->setLocked(true);
    box->setBackColor(kLocked);
  }
  mshResult.setEnabled(false);
  txtAddDesReason.setEnabled(false);
}

}  // namespace documents
