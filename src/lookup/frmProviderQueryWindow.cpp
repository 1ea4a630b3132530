/*
 * Lists suppliers or customers and hands the chosen partner back to its caller. Form_Load must run
 * before Form_Activate: it sets kind_, caller_ and customers_ from the copy (or, in the shared
 * copy, from ctx().ListMode) and reads the caller's key into key_. Form_Activate sets the column
 * widths and runs ScanPartner, which may unload the window after a failed name search. choose
 * gives the write-off list the whole partner row. Every other caller gets the number, pinyin code
 * and name, plus price level, invoice choice and TjCash for sale and transfer kinds.
 */
#include "lookup/frmProviderQueryWindow.h"

#include "app/listmode.h"
#include "data/value.h"
#include "forms/grid.h"
#include "forms/trap.h"
#include "lookup/caller.h"
#include "lookup/look.h"
#include "lookup/searchkey.h"

namespace lookup {

namespace LM = app::listmode;

namespace {

// The supplier table has no price level or invoice columns: empty ones keep
// the customers' column layout.
constexpr const char* kSupplierSelect =
    "select providernumber as 供应商编号,pyjm as 拼音简码,providername as 供应商名称 ,'' as priceselect,"
    "'' as makebill,id from ";
// Both selects place number, pinyin code, name, priceselect, makebill and id in cells 1 to 6.
// ScanPartner appends the table name, and choose reads cells 1 to 5 in this order.
constexpr const char* kCustomerSelect =
    "select providernumber as 客户编号,pyjm as 拼音简码,providername as 客户名称  ,priceselect,makebill,id from ";

// A sales return also lists customers, but choose hands it no price terms.
bool IsSalesKind(int kind) {
  return kind == LM::kSale || kind == LM::kSaleReturn || kind == LM::kSaleModify || kind == LM::kTransfer ||
         kind == LM::kTransferModify;
}

}  // namespace

frmProviderQueryWindow::frmProviderQueryWindow(ui::Session& s, std::string name, Copy copy)
    : AppForm(s, std::move(name)), copy_(copy) {
  // The label depends on customers_, which Form_Load sets.
  Command1.onClick = [this] { forms::RunRead(*this, subject(), [this] { choose(); }); };
  Command2.onClick = [this] { unload(); };
  WireList(mshResult, Command1);
}

void frmProviderQueryWindow::design() {
  setBorderStyle(ui::bsFixedDialog);
  setControlBox(false);
  setShowInTaskbar(false);
  setStartUpPosition(ui::spCenterScreen);
  mshResult.setFixedRows(1);
  mshResult.setFixedCols(1);
  Command2.setCancel(true);  // Esc cancels
  if (copy_ == Copy::Shared) {
    move(0, 0, 5535, 5295);
    mshResult.move(120, 240, 5295, 4335);
    PlaceButton(Command1, Picture2, "  确定", "icon:ok", 1320, 4680);
    PlaceButton(Command2, Picture3, "   取消", "icon:cancel", 2760, 4680);
  } else {
    move(0, 0, copy_ == Copy::Supplier ? 5340 : 5370, copy_ == Copy::Supplier ? 4980 : 4995);
    mshResult.move(0, 0, 5295, 4335);
    PlaceButton(Command1, Picture2, "  确定", "icon:ok", 1200, 4440);
    PlaceButton(Command2, Picture3, "   取消", "icon:cancel", 2640, 4440);
  }
}

void frmProviderQueryWindow::Form_Load() {
  switch (copy_) {
    case Copy::Supplier:
      kind_ = LM::kPurchase;
      caller_ = "frmStoreUpListIn";
      customers_ = false;
      break;
    case Copy::Customer:
      kind_ = LM::kSale;
      caller_ = "frmStoreUpListOut";
      customers_ = true;
      break;
    case Copy::Shared:
      kind_ = ctx().ListMode;
      // An opening receivable looks up customers; an opening payable looks up suppliers.
      if (kind_ == LM::kOpeningReceivable || kind_ == LM::kOpeningPayable) {
        caller_ = "frmGetMoneyAddModi";
        customers_ = kind_ == LM::kOpeningReceivable;
      } else if (kind_ == LM::kSalesWriteOff || kind_ == LM::kPurchaseWriteOff) {
        caller_ = "frmReturnMoneyList";
        customers_ = kind_ == LM::kSalesWriteOff;
      } else {
        caller_ = "frmStoreUpListAdd";
        customers_ = IsSalesKind(kind_);
      }
      break;
  }
  setCaption(customers_ ? "客户查询窗口" : "供应商查询窗口");
  // The key is read once, here, and reused on every activation.
  key_ = CallerKey(session(), caller_);
}

void frmProviderQueryWindow::Form_Activate() {
  // Column 0 and column 4 (priceselect) get width 0, so they are hidden.
  const int widths[] = {0, 1000, 1500, 2700, 0};
  if (mshResult.cols() < 5) mshResult.setCols(5);
  for (int c = 0; c < 5; ++c) mshResult.setColWidth(c, widths[c]);
  forms::RunRead(*this, subject(), [this] { ScanPartner(key_.empty() ? 0 : 1, key_); });
  // The loaded() check is needed because ScanPartner may already have unloaded the window.
  if (copy_ == Copy::Supplier && loaded()) mshResult.setFocus();
}

std::string frmProviderQueryWindow::subject() const { return customers_ ? "客户信息" : "供应商信息"; }

void frmProviderQueryWindow::ScanPartner(int mode, const std::string& key) {
  mshResult.clear();
  listed_ = 0;
  if (mode != 0 && mode != 1) return;
  const std::string head = std::string(customers_ ? kCustomerSelect : kSupplierSelect) +
                           (customers_ ? "customer" : "provider");
  // The joining word is "where" because the select has no condition of its own.
  const data::Rows rows = ScanByKey(db(), head, "order by Id", {}, mode == 0 ? "" : key, "where", kPartnerColumns);
  if (forms::ShowList(mshResult, rows)) mshResult.setCurrent(1, 1);
  if (rows.empty()) {
    // An empty full list closes nothing and shows no help.
    if (mode == 0) return;
    const std::string word = customers_ ? "客户" : "供应商";
    MsgBox(customers_ ? ctx().CustomerScanHelp : ctx().ProviderScanHelp, ui::vbInformation, word + "信息检索");
    // A name search that found nothing gives up; a number search stays.
    if (!value::IsNumeric(CleanKey(key))) unload();
    return;
  }
  // listed_ stays 0 whenever no row was found, so choose refuses to act.
  listed_ = static_cast<int>(rows.size());
}

void frmProviderQueryWindow::choose() {
  const std::string word = customers_ ? "客户" : "供应商";
  const int r = mshResult.row();
  if (r <= 0 || listed_ == 0) {
    MsgBox("请选择" + word + "！", ui::vbInformation, word + "信息检索");
    return;
  }
  auto cell = [&](int c) { return mshResult.textMatrix(r, c); };
  app::LookupCaller* methods = CallerMethods(CallerForm(session(), caller_));
  if (methods) {
    // The write-off list reads the whole row again from the same table. If that row is gone,
    // nothing is handed back.
    if (caller_ == "frmReturnMoneyList") {
      const auto row = db().first(std::string("select * from ") + (customers_ ? "customer" : "provider") +
                                      " where providernumber=?",
                                  {cell(1)});
      if (row) methods->ProcResult(*row);
    } else {
      methods->PartnerChosen(cell(1), cell(2), cell(3));
      // Only these four kinds receive the price level (cell 4), the invoice choice (cell 5) and
      // TjCash with the name.
      if (kind_ == LM::kSale || kind_ == LM::kSaleModify || kind_ == LM::kTransfer || kind_ == LM::kTransferModify) {
        methods->PartnerTermsChosen(cell(4), cell(5));
        methods->TjCash(cell(3));
      }
    }
  }
  // The window unloads even when no caller implements the hand-back interface.
  unload();
}

}  // namespace lookup
