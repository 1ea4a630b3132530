// Saving a document: the header checks, the settled amount, every line's
// checks (the batch's stock and the sales price floor among them), then the
// posting in one transaction, the locked view, the cash dialog, printing and
// the gift test.
#include <cmath>
#include <map>
#include <optional>

#include "app/doclines.h"
#include "app/listmode.h"
#include "data/value.h"
#include "documents/frmCash.h"
#include "documents/frmStoreUpList.h"
#include "documents/revision.h"
#include "ledger/batchstock.h"
#include "ledger/posting.h"
#include "forms/keysearch.h"
#include "forms/trap.h"

namespace documents {

namespace LM = app::listmode;

namespace L = app::doclines;

namespace {

// These must equal the load file's strings, because the combo text is compared against them.
constexpr const char* kAllCash = "全部现款结清";
constexpr const char* kPart = "结算部分金额";
constexpr const char* kOnAccount = "全部欠款挂帐";
constexpr const char* kLevels[] = {"预售价一", "预售价二", "预售价三", "预售价四", "预售价五"};

// Compares the text exactly, with no trimming; callers trim before calling.
bool OneOf(const std::string& text, std::initializer_list<const char*> options) {
  for (const char* o : options)
    if (text == o) return true;
  return false;
}

}  // namespace

// The checks run in a fixed order. The first failure shows its message, moves the focus to its
// control and stops the save.
bool frmStoreUpList::checkHeader() {
  auto refuse = [this](const std::string& message, ui::Control& focus) {
    MsgBox(message, ui::vbCritical, "提示");
    focus.setFocus();
    return false;
  };
  const std::string buyer = labCgy.caption();
  if (value::Trim(txtProvider.text()).empty()) return refuse("【" + PartnerWord + "编号】不能为空，请重新输入！", txtProvider);
  if (value::Trim(txtProviderName.text()).empty())
    return refuse("【" + PartnerWord + "名称】不能为空，请重新输入！", txtProviderName);
  if (value::Trim(comStockUpMan.text()).empty()) return refuse("【" + buyer + "】不能为空，请重新输入！", comStockUpMan);
  // The cleaned buyer name is written back before the lookup, so the same text is both checked and
  // saved.
  comStockUpMan.setText(forms::DropApostrophes(value::Trim(comStockUpMan.text())));
  if (!db().first("select * from seller where name=?", {comStockUpMan.text()}))
    return refuse("【" + buyer + "】信息不存在，请单击下拉框重新选择！", comStockUpMan);
  const std::string level = value::Trim(comPrice.text());
  if (level.empty()) return refuse("【价格选择】不能为空，请重新输入！", comPrice);
  // Mode 2 accepts only the first two levels and mode 0 accepts all five. Any other mode lets any
  // non-empty level through.
  const double mode = ctx().PriceMode;
  if ((mode == 2 && !OneOf(level, {kLevels[0], kLevels[1]})) ||
      (mode == 0 && !OneOf(level, {kLevels[0], kLevels[1], kLevels[2], kLevels[3], kLevels[4]})))
    return refuse("【价格选择】输入错误，请重新输入！", comPrice);
  const std::string bill = value::Trim(comMakeBill.text());
  if (bill.empty()) return refuse("【是否开票】不能为空，请重新输入！", comMakeBill);
  if (!OneOf(bill, {"开票", "不开票"})) return refuse("【是否开票】输入错误！", comMakeBill);
  const std::string type = value::Trim(comBalance.text());
  if (type.empty()) return refuse("【结算类型】不能为空，请重新输入！", comBalance);
  if (!OneOf(type, {kAllCash, kOnAccount, kPart})) return refuse("【结算方式】输入错误！", comBalance);
  return true;
}

bool frmStoreUpList::checkLines() {
  auto& c = ctx();
  // An empty message shows no box, and a column of 0 moves no focus. Either way the save stops.
  auto fail = [this](int row, int col, const std::string& message) {
    if (!message.empty()) MsgBox(message, ui::vbCritical, "提示");
    if (col > 0) FocusCell(row, col);
    return false;
  };
  // The document's own number is set only when it reopens a saved document, so the stock count can
  // leave out its old rows.
  const std::optional<std::string> own =
      kind_->modify ? std::optional<std::string>(labListNumber.caption()) : std::nullopt;
  for (int r = 1; r < mshResult.rows(); ++r) {
    if (cell(r, L::kGoods).empty()) return fail(r, L::kGoods, "【商品编号】不能为空，请重新输入！");
    if (cell(r, L::kName).empty()) return fail(r, 0, "【商品名称】不能为空，请重新输入！");
    const auto goods =
        db().first("select frugname from frug where frugnumber=?", {forms::DropApostrophes(cell(r, L::kGoods))});
    // The goods number must exist in the master data and carry the same name as the line, both
    // trimmed.
    if (!goods || value::Trim(goods->at(0)) != value::Trim(cell(r, L::kName)))
      return fail(r, L::kGoods, "【商品编号】错误，请重新输入！");
    // System mode 0 requires a batch number on every line.
    if (c.SystemMode == 0 && value::Trim(cell(r, L::kBatch)).empty())
      return fail(r, L::kBatch, "【生产批号】不能为空，请重新输入！");
    std::string date = cell(r, L::kIndate);
    if (!VerifyIndate(date, r, L::kIndate)) return fail(r, L::kIndate, c.IndateHelp);
    std::string quantity = cell(r, L::kQuantity);
    if (!VerifyQuantity(cell(r, L::kName), quantity)) return fail(r, L::kQuantity, "");
    // Typed without Enter, "1,000" reaches the save as typed: the line takes the number.
    if (quantity != value::Trim(cell(r, L::kQuantity))) mshResult.setTextMatrix(r, L::kQuantity, quantity);
    if (kind_->stockCheck) {
      const std::string g = value::Trim(cell(r, L::kGoods));
      const std::string b = value::Trim(cell(r, L::kBatch));
      // The document's own rows, which the save replaces, do not count.
      const double held = ledger::BatchStock(db(), c.CurPeriod, {g, value::Trim(cell(r, L::kName)), b}, own);
      // Stock at or below 0 counts as 0. Taken adds up every line with the same goods and batch,
      // this one included. For example, lines of 3 and 4 against a stock of 5 pass 7 and 5 to
      // VerifyStoreNumber.
      const double stock = held > 0 ? value::RoundEven(held) : 0;
      double taken = 0;
      for (int o = 1; o < mshResult.rows(); ++o)
        if (value::Trim(cell(o, L::kGoods)) == g && value::Trim(cell(o, L::kBatch)) == b)
          taken = value::RoundEven(taken + value::BoxNumber(value::Trim(cell(o, L::kQuantity))));
      if (!VerifyStoreNumber(cell(r, L::kName), value::NumText(taken), value::NumText(stock)))
        return fail(r, L::kQuantity, "");
    }
    if (!VerifyPrice(cell(r, L::kPrice))) return fail(r, L::kPrice, "");
    // The floor applies only to priced kinds when RightBelowCost reads as 0. Goods with no master
    // row skip the check.
    if (kind_->priced && value::Val(c.RightBelowCost) == 0) {
      const auto cost = db().first("select newinprice,frugpercent from frug where frugnumber=?",
                                   {value::Trim(cell(r, L::kGoods))});
      if (cost && value::Val(cell(r, L::kPrice)) < value::Val(cost->at(0))) {
        FocusCell(r, L::kPrice);
        MsgBox("[" + value::Trim(cell(r, L::kName)) + "]销售价格小于进价,请重新输入！", ui::vbCritical, "提示");
        return false;
      }
    }
    if (value::Trim(cell(r, L::kAmount)).empty()) return fail(r, 0, "【金额】不能为空，请重新输入！");
    // Kinds that take a typed batch need a warehouse on every line.
    if (kind_->typedBatch && value::Trim(cell(r, L::kStock)).empty())
      return fail(r, L::kStock, "【仓库】不能为空，请重新输入！");
  }
  return true;
}

void frmStoreUpList::SaveList() {
  // The toolbar passes over its own failures: the save says its own.
  forms::RunTrapped(*this, [this] { saveDocument(); });
}

void frmStoreUpList::saveDocument() {
  // Kinds the window does not serve stop here, even if Save was enabled.
  if (!FindKind(FormListMode) || !checkHeader()) return;
  // The total is worked out again first, because the settled amount is copied from it or checked
  // against it.
  SumPayMoney();
  const std::string type = value::Trim(comBalance.text());
  if (type == kAllCash) {
    txtBalanceMoney.setText(txtTotalPayMoney.text());
  } else if (type == kOnAccount) {
    txtBalanceMoney.setText("0.00");
  } else {
    const double total = value::Val(txtTotalPayMoney.text());
    // Read whole ("1,000" is a thousand); "12abc" or a value no books hold
    // is no amount, and the payment row takes only a number.
    const auto typed = value::ReadAmount(value::Trim(txtBalanceMoney.text()));
    const double settled = typed.value_or(0);
    // A partial amount must lie strictly between 0 and the total, on the total's side. A total of
    // 100 accepts 0.01 to 99.99 but not 0 or 100. A total of -100 accepts only values between -100
    // and 0.
    const bool inside = total >= 0 ? (settled > 0 && settled < total) : (settled > total && settled < 0);
    if (!typed || !inside) {
      MsgBox("0.00 < 结算部分金额 < " + value::NumText(total), ui::vbCritical, "提示");
      comBalance.setFocus();
      return;
    }
    txtBalanceMoney.setText(value::PlainNumber(txtBalanceMoney.text()));
  }
  if (!checkLines()) return;

  ledger::DocumentPosting doc;
  doc.kind = FormListMode;
  doc.prefix = FormListPre;
  doc.salesSide = kind_->salesSide;
  doc.purchaseReceipt = kind_->typedBatch;
  doc.customers = kind_->customers;
  // A reopened document keeps its own number; a new one leaves the number to the posting.
  doc.keepNumber = kind_->modify ? labListNumber.caption() : std::string();
  doc.today = desktop().today();
  doc.period = ctx().CurPeriod;
  doc.operdate = LabRq.caption();
  doc.balancetype = value::Trim(comBalance.text());
  doc.paymoney = value::Trim(txtTotalPayMoney.text());
  doc.balancemoney = txtBalanceMoney.text();
  doc.operman = value::Trim(labMakeList.caption());
  doc.storeupman = value::Trim(comStockUpMan.text());
  doc.providername = value::Trim(txtProviderName.text());
  doc.providernumber = value::Trim(txtProvider.text());
  doc.makebill = value::Trim(comMakeBill.text());
  doc.priceselect = comPrice.text();
  doc.reserve1 = value::Trim(txtDfDh.text());
  doc.logTitle = LogTitle;
  doc.logAction = FormLogAction;
  // Every grid row becomes a posting line with trimmed cells and the stored row id it was loaded
  // with.
  for (int r = 1; r < mshResult.rows(); ++r) {
    auto t = [&](int col) { return value::Trim(cell(r, col)); };
    doc.lines.push_back({t(L::kGoods), t(L::kName), t(L::kSpec), t(L::kFactory), t(L::kUnit), t(L::kBatch),
                         t(L::kIndate), t(L::kQuantity), t(L::kPrice), t(L::kAmount), t(L::kConfirm), t(L::kStock),
                         t(L::kCard), mshResult.rowData(r)});
  }
  // On a failure nothing was written: the document stays on the screen to be
  // saved again.
  afterSave(ledger::PostDocument(db(), ctx().shared(), doc).listNumber);
}

void frmStoreUpList::afterSave(const std::string& number) {
  auto& c = ctx();
  ModifyFlag = 0;
  // New documents, and reopened transfers, allow starting a new one afterwards; other reopened
  // documents do not.
  if (!kind_->modify || FormListMode == LM::kTransferModify) Toolbar1.button("NewAdd").setEnabled(true);
  if (FormListMode == LM::kPurchaseModify && c.forms().has("frmStoreUpListQuery")) {
    if (auto* view = dynamic_cast<DocumentView*>(&c.forms().get("frmStoreUpListQuery"))) view->mshRefresh();
  }
  // The saved document is locked against further edits: Save, Add, Del, the grid and the header
  // controls are all disabled.
  for (const char* key : {"Save", "Add", "Del"}) Toolbar1.button(key).setEnabled(false);
  labListNumber.setCaption(number);
  Text1.setLocked(true);
  Text1.setBackColor(ui::vbButtonFace);
  for (ui::Control* control : std::initializer_list<ui::Control*>{&mshResult, &txtProvider, &comStockUpMan, &comBalance,
                                                                   &txtTotalPayMoney, &txtBalanceMoney,
                                                                   &txtProviderName, &comPrice, &comMakeBill})
    control->setEnabled(false);
  // The settled amount is stored before TakeCash, which runs the cash dialog for sales.
  c.CashAmount = value::Val(txtBalanceMoney.text());
  const char* question = "当期入库单据已成功保存，是否打印[Y/N]";
  // For a sale, SalesSlipPrompt "0" asks before printing, "1" prints without asking, and any other
  // value does not print. Every other kind asks.
  if (FormListMode == LM::kSale) {
    TakeCash(c, number);
    if (c.SalesSlipPrompt == "0") {
      if (MsgBox(question, ui::vbYesNo, "提示") == ui::vbYes) PrintList();
    } else if (c.SalesSlipPrompt == "1") {
      PrintList();
    }
  } else if (MsgBox(question, ui::vbYesNo, "提示") == ui::vbYes) {
    PrintList();
  }
  CheckGiftDue();
}

}  // namespace documents
