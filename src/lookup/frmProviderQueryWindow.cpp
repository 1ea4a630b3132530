#include "lookup/frmProviderQueryWindow.h"

#include "data/value.h"
#include "forms/grid.h"
#include "lookup/caller.h"
#include "lookup/look.h"
#include "lookup/searchkey.h"

namespace lookup {

namespace {

// The supplier table has no price level or invoice columns: empty ones keep
// the customers' column layout.
constexpr const char* kSupplierSelect =
    "select providernumber as 供应商编号,pyjm as 拼音简码,providername as 供应商名称 ,'' as priceselect,"
    "'' as makebill,id from ";
constexpr const char* kCustomerSelect =
    "select providernumber as 客户编号,pyjm as 拼音简码,providername as 客户名称  ,priceselect,makebill,id from ";

bool IsSalesKind(int kind) { return kind == 4 || kind == 5 || kind == 6 || kind == 60 || kind == 61; }

}  // namespace

frmProviderQueryWindow::frmProviderQueryWindow(ui::Session& s, std::string name, Copy copy)
    : AppForm(s, std::move(name)), copy_(copy) {
  Command1.onClick = [this] { choose(); };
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
      kind_ = 0;
      caller_ = "frmStoreUpListIn";
      customers_ = false;
      break;
    case Copy::Customer:
      kind_ = 4;
      caller_ = "frmStoreUpListOut";
      customers_ = true;
      break;
    case Copy::Shared:
      kind_ = ctx().ListMode;
      if (kind_ == 20 || kind_ == 21) {
        caller_ = "frmGetMoneyAddModi";
        customers_ = kind_ == 20;
      } else if (kind_ == 22 || kind_ == 23) {
        caller_ = "frmReturnMoneyList";
        customers_ = kind_ == 22;
      } else {
        caller_ = "frmStoreUpListAdd";
        customers_ = IsSalesKind(kind_);
      }
      break;
  }
  setCaption(customers_ ? "客户查询窗口" : "供应商查询窗口");
  key_ = CallerKey(session(), caller_);
}

void frmProviderQueryWindow::Form_Activate() {
  const int widths[] = {0, 1000, 1500, 2700, 0};
  if (mshResult.cols() < 5) mshResult.setCols(5);
  for (int c = 0; c < 5; ++c) mshResult.setColWidth(c, widths[c]);
  ScanPartner(key_.empty() ? 0 : 1, key_);
  if (copy_ == Copy::Supplier && loaded()) mshResult.setFocus();
}

void frmProviderQueryWindow::ScanPartner(int mode, const std::string& key) {
  mshResult.clear();
  listed_ = 0;
  if (mode != 0 && mode != 1) return;
  const std::string head = std::string(customers_ ? kCustomerSelect : kSupplierSelect) +
                           (customers_ ? "customer" : "provider");
  const data::Rows rows = ScanByKey(db(), head, "order by Id", {}, mode == 0 ? "" : key, "where", kPartnerColumns);
  if (rows.empty()) {
    if (mode == 0) return;
    const std::string word = customers_ ? "客户" : "供应商";
    MsgBox(customers_ ? ctx().CustomerScanHelp : ctx().ProviderScanHelp, ui::vbInformation, word + "信息检索");
    // A name search that found nothing gives up; a number search stays.
    if (!value::IsNumeric(CleanKey(key))) unload();
    return;
  }
  if (forms::ShowList(mshResult, rows)) mshResult.setCurrent(1, 1);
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
  if (ui::Form* form = CallerForm(session(), caller_)) {
    if (caller_ == "frmGetMoneyAddModi") {
      // The number first: its change empties the other two boxes.
      SetCallerText(*form, "txtCustomerNumber", cell(1));
      SetCallerText(*form, "txtPyJm", cell(2));
      SetCallerText(*form, "txtCustomerName", cell(3));
    } else if (caller_ == "frmReturnMoneyList") {
      const auto row = db().first(std::string("select * from ") + (customers_ ? "customer" : "provider") +
                                      " where providernumber=?",
                                  {cell(1)});
      if (row) {
        if (LookupCaller* methods = CallerMethods(form)) methods->ProcResult(*row);
      }
    } else {
      // The number first: the document empties the name when it changes.
      SetCallerText(*form, "txtProvider", cell(1));
      SetCallerText(*form, "txtProviderName", cell(3));
      if (kind_ == 4 || kind_ == 6 || kind_ == 60 || kind_ == 61) {
        SetCallerText(*form, "comPrice", cell(4));
        SetCallerText(*form, "comMakeBill", cell(5));
        if (LookupCaller* methods = CallerMethods(form)) methods->TjCash(CallerText(*form, "txtProviderName"));
      }
    }
  }
  unload();
}

}  // namespace lookup
