/*
 * Edits one opening-stock (QC) row of the ledger in the current period. The opening-stock list
 * window decides, at each call, whether this adds or modifies: its Flag 2 means modify the row
 * whose Id it holds. Goods are found by a key typed in the goods box. A single match fills the
 * read-only goods card through ProcResult; several matches open the goods query window, which
 * calls ProcResult back. Save runs a chain of checks, then in one transaction refuses a duplicate
 * goods-and-batch QC row, inserts or updates the row, and logs before and after images. Finally it
 * asks the list to reload.
 */
#include "periods/frmFrugInitAddModi.h"

#include <exception>

#include "app/listmode.h"
#include "app/sharedlog.h"
#include "data/value.h"
#include "forms/keysearch.h"
#include "forms/look.h"
#include "forms/trap.h"
#include "ledger/instorerow.h"
#include "ledger/numbering.h"
#include "periods/frmFrugInitSet.h"
#include "stock/linechecks.h"

namespace periods {

namespace {

// This module name is both the caption of read errors and the module written to the log.
constexpr const char* kModule = "商品期初库存设置";

}  // namespace

frmFrugInitAddModi::frmFrugInitAddModi(ui::Session& s) : AppForm(s, "frmFrugInitAddModi") {
  txtFrugNumber.onKeyPress = [this](int& key) {
    // Search only works in add mode, because in modify mode the goods number is locked.
    if (key == ui::Key::Enter && !modifying()) forms::RunRead(*this, "商品信息", [this] { searchGoods(); });
  };
  forms::ChainEnter({&txtBatchNumber, &txtIndate, &txtQuantity, &txtPrice, &Combo1}, &comSave);
  // An edit of either quantity or price recomputes the amount, so the amount box always follows
  // the latest change of either.
  txtQuantity.onChange = [this] { amountChanged(); };
  txtPrice.onChange = [this] { amountChanged(); };
  // Any failure of the save, its checks' reads and the list read again
  // afterwards included, is "数据录入错误！".
  comSave.onClick = [this] { forms::RunTrapped(*this, [this] { SaveOpeningStock(); }, forms::kEntryError); };
  comExit.onClick = [this] { unload(); };
  forms::OverlayButton(Picture4, comSave);
  forms::OverlayButton(Picture3, comExit);
}

// Modify mode holds only while the list window is loaded with Flag 2; with the list closed, the
// dialog adds.
bool frmFrugInitAddModi::modifying() const {
  return ctx().forms().has("frmFrugInitSet") && ctx().forms().instance<frmFrugInitSet>("frmFrugInitSet").Flag == 2;
}

void frmFrugInitAddModi::Form_Load() {
  data::Rows stores;
  std::optional<data::Row> row;
  const bool modify = modifying();
  // In modify mode the list's Id is read as a number. In add mode rowId_ stays 0 until an insert
  // sets it.
  rowId_ = modify ? static_cast<int>(value::Val(ctx().forms().instance<frmFrugInitSet>("frmFrugInitSet").Id)) : 0;
  // Both reads run in one guarded block: the warehouse names for the combo and, in modify mode,
  // the row being edited.
  forms::RunRead(*this, kModule, [&] {
    stores = db().query("select stockname from stockname order by id");
    if (modify) row = db().first("select * from instore where id=?", {rowId_});
  });
  Combo1.clear();
  for (const auto& store : stores) Combo1.addItem(value::Trim(store.at(0)));
  // Add mode clears every entry box and unlocks the typed ones. Modify mode fills the boxes from
  // the row and keeps the goods number locked, so a row's goods cannot be changed here.
  if (!modifying()) {
    for (ui::TextBox* box : {&txtFrugNumber, &txtBatchNumber, &txtIndate, &txtQuantity, &txtPrice, &txtTotalPrice})
      box->setText("");
    for (ui::TextBox* box : {&txtFrugNumber, &txtBatchNumber, &txtIndate, &txtQuantity, &txtPrice})
      forms::LockField(*box, false);
  } else {
    if (row) ProcResult(*row);
    forms::LockField(txtFrugNumber, true);
  }
  ListPre = "QC";
}

void frmFrugInitAddModi::Form_Activate() {
  // Focus goes to the first field the user may change: the goods search when adding, the batch
  // number when modifying.
  ui::TextBox& box = modifying() ? txtBatchNumber : txtFrugNumber;
  if (box.enabled() && box.visible()) box.setFocus();
}

void frmFrugInitAddModi::searchGoods() {
  ScanKey = value::Trim(txtFrugNumber.text());
  // An empty key uses mode 0, which only asks whether any goods exist; a result of 2 opens the
  // query window unfiltered.
  const int found = GetFrug(ScanKey.empty() ? 0 : 1, ScanKey);
  if (found == 0) {
    MsgBox(ctx().FrugScanHelp, ui::vbInformation, "商品信息检索");
  } else if (found == 2 && ctx().forms().has("frmFrugQueryWindow")) {
    // The goods lookup hands its choice back through ProcResult.
    ctx().FrugScanFrom = app::frugscan::kOpeningStock;
    ctx().forms().instance("frmFrugQueryWindow").show(ui::Modal, this);
  }
  // Focus moves on to the batch number whatever the search found, unless the window was closed
  // meanwhile.
  if (loaded()) txtBatchNumber.setFocus();
}

int frmFrugInitAddModi::GetFrug(int mode, std::string& key) {
  // The key is passed by reference, so the caller's ScanKey also loses its apostrophes.
  key = forms::DropApostrophes(key);
  if (mode == 0) return db().first("select id from frug") ? 2 : 0;
  if (mode != 1) return 0;
  // The key is matched against barcode, goods number, short code and name, following FindByKey's
  // rules.
  const data::Rows rows = forms::FindByKey(db(), "select * from frug", "order by id", {}, key, "where",
                                           forms::KeyColumns{"barcode", "frugnumber", "pyjm", "frugname"});
  if (rows.empty()) return 0;
  // Several matches are left for the caller to show in the goods query window; exactly one match
  // is filled in at once.
  if (rows.size() > 1) return 2;
  ProcResult(rows[0]);
  return 1;
}

void frmFrugInitAddModi::ProcResult(const data::Row& rst) {
  const std::pair<ui::TextBox*, const char*> goods[] = {
      {&txtFrugNumber, "frugnumber"},     {&txtPyJm, "pyjm"},
      {&txtFrugName, "frugname"},         {&txtSpecification, "specification"},
      {&txtFactory, "factory"},           {&txtFrugUnit, "frugunit"},
      {&txtFrugType, "frugtype"},         {&txtJx, "jx"},
      {&txtConfirmNumber, "confirmnumber"}, {&txtBigClass, "bigclass"},
      {&txtMedicalInsurance, "MedicalInsurance"}, {&txtPrescription, "Prescription"},
      {&txtBarcode, "barcode"},
  };
  // A column the row lacks gives empty text, so both a goods row and an instore row can be passed
  // in.
  auto field = [&rst](const char* column) { return rst.has(column) ? value::Trim(rst[column]) : std::string(); };
  for (const auto& [box, column] : goods) box->setText(field(column));
  // A ledger row (modify mode) brings its batch and figures; the stored
  // amount replaces the one computed from quantity and price.
  if (!modifying() || !rst.has("batchnumber")) return;
  // Setting quantity and price fires amountChanged. totalprice is written last, so the stored
  // amount is the one left showing.
  const std::pair<ui::TextBox*, const char*> line[] = {
      {&txtBatchNumber, "batchnumber"}, {&txtIndate, "indate"},         {&txtQuantity, "quantity"},
      {&txtPrice, "price"},             {&txtTotalPrice, "totalprice"},
  };
  for (const auto& [box, column] : line) box->setText(field(column));
  Combo1.setText(field("stockname"));
}

void frmFrugInitAddModi::amountChanged() {
  // The amount is price × quantity with two decimals; for example, price 12.5 and quantity 4 give
  // "50.00".
  txtTotalPrice.setText(
      value::Format(value::BoxNumber(value::Trim(txtPrice.text())) * value::BoxNumber(value::Trim(txtQuantity.text())),
                    "#.00"));
}

bool frmFrugInitAddModi::VerifyIndate(std::string& Indate) {
  // No text means the date failed before it could be rewritten. Otherwise the rewritten text goes
  // back into the variable and the box, even when the date is not valid.
  const stock::IndateCheck check = stock::CheckIndate(Indate);
  if (!check.text) return false;
  Indate = *check.text;
  txtIndate.setText(Indate);
  return check.valid;
}

bool frmFrugInitAddModi::VerifyQuantity(const std::string& CompareStr) {
  const std::string q = value::Trim(CompareStr);
  // The first failing rule wins: empty, then not a number, then negative. Zero passes.
  std::string refusal;
  if (q.empty())
    refusal = "【数量】不能为空！";
  else if (!value::ReadAmount(q))
    refusal = "【数量】应输入数字！";
  else if (*value::ReadAmount(q) < 0)
    refusal = "【数量】应大于零！";
  if (refusal.empty()) return true;
  MsgBox(refusal, ui::vbCritical, "提示");
  return false;
}

bool frmFrugInitAddModi::VerifyPrice(const std::string& CompareStr) {
  const std::string refusal = stock::PriceRefusal(CompareStr);
  if (refusal.empty()) return true;
  MsgBox(refusal, ui::vbCritical, "提示");
  return false;
}

// Always returns false so callers can return its result. The focus target is skipped when it is
// missing, disabled or hidden.
bool frmFrugInitAddModi::refuse(const std::string& text, ui::Control* focus) {
  MsgBox(text, ui::vbCritical, "提示");
  if (focus && focus->enabled() && focus->visible()) focus->setFocus();
  return false;
}

void frmFrugInitAddModi::SaveOpeningStock() {
  const std::string number = value::Trim(txtFrugNumber.text());
  // A goods number that is not numeric gets the same message as an empty one.
  if (number.empty() || !value::IsNumeric(number))
    return (void)refuse("【商品编码】不能为空,请重新输入！", &txtFrugNumber);
  const std::string batch = value::Trim(txtBatchNumber.text());
  if (batch.empty()) return (void)refuse("【生产批号】不能为空,请重新输入！", &txtBatchNumber);
  // Quantity and price are checked before the expiry date, so their messages come first.
  if (!VerifyQuantity(txtQuantity.text())) return (void)(txtQuantity.setFocus());
  if (!VerifyPrice(txtPrice.text())) return (void)(txtPrice.setFocus());
  // The row holds the numbers the checks read ("1,000" is stored as 1000).
  const std::string quantity = value::PlainNumber(txtQuantity.text());
  const std::string price = value::PlainNumber(txtPrice.text());
  std::string indate = txtIndate.text();
  // VerifyIndate may already have rewritten the box before this refusal.
  if (!VerifyIndate(indate)) return (void)refuse(ctx().IndateHelp, &txtIndate);
  if (Combo1.text().empty()) return (void)refuse("【仓库】不能为空,请重新输入！", &Combo1);
  // Apostrophes are dropped from the warehouse text, and the cleaned name must exist in stockname.
  Combo1.setText(forms::DropApostrophes(Combo1.text()));
  const std::string store = value::Trim(Combo1.text());
  if (!db().first("select id from stockname where stockname=?", {store}))
    return (void)refuse("仓库名称输入错误，请单击下拉框重新选择！", nullptr);
  const auto goods = db().first("select frugname from frug where frugnumber=?", {number});
  if (!goods) return (void)refuse("该商品编号不存在，请重新输入！", nullptr);
  // The name in the card must still match the goods table, so a number typed over without a new
  // search is refused.
  if (value::Trim(goods->at(0)) != value::Trim(txtFrugName.text()))
    return (void)refuse("商品编号与商品名称不符，请核对后重新输入！", nullptr);

  const bool modify = modifying();
  const std::string period = ctx().CurPeriod;
  auto t = [](const ui::TextBox& box) { return value::Trim(box.text()); };
  auto& conn = db();
  bool duplicate = false;
  // The duplicate check runs in the same transaction as the write it guards.
  try {
    data::Transaction tx(conn);
    // A duplicate is another Q-kind row in this period with the same goods number and batch. When
    // modifying, the row itself (id<>rowId_) does not count.
    std::string dupSql =
        "select 1 from instore where substr(listnumber,1,1)='Q' and frugnumber=? and batchnumber=? and "
        "TreasurerPeriod=?";
    data::Params dupParams{number, batch, period};
    if (modify) {
      dupSql += " and id<>?";
      dupParams.emplace_back(rowId_);
    }
    duplicate = conn.first(dupSql, dupParams).has_value();
    if (!duplicate) {
      std::string before, after;
      if (!modify) {
        ledger::InstoreRow row;
        // The list number comes from the opening-stock numbering rule for today's date. Running
        // out throws SequenceExhausted, which is shown with its own text.
        row.listnumber = ledger::NextListNumber(conn, ledger::OpeningStockRule(), session().desktop().today());
        row.pyjm = t(txtPyJm);
        row.frugnumber = number;
        row.frugname = t(txtFrugName);
        row.specification = t(txtSpecification);
        row.factory = t(txtFactory);
        row.frugunit = t(txtFrugUnit);
        row.batchnumber = batch;
        row.indate = txtIndate.text();
        row.quantity = quantity;
        row.price = price;
        row.totalprice = txtTotalPrice.text();
        row.frugtype = txtFrugType.text();
        row.jx = txtJx.text();
        row.treasurerperiod = period;
        row.confirmnumber = t(txtConfirmNumber);
        row.bigclass = t(txtBigClass);
        row.MedicalInsurance = t(txtMedicalInsurance);
        row.Prescription = t(txtPrescription);
        row.stockname = store;
        row.barcode = txtBarcode.text();
        // rowId_ takes the new row's id, so the after-image below reads the inserted row.
        rowId_ = static_cast<int>(ledger::WriteInstoreRow(conn, ledger::OpeningStockColumns(), row));
      } else {
        // The before-image is read only when modifying; for an add it stays empty in the log.
        before = app::GetRecordText(conn, "instore", "Id", rowId_);
        // Goods columns are not updated, so a modified row keeps its goods number and goods card.
        conn.exec(
            "update instore set batchnumber=?,indate=?,quantity=?,price=?,totalprice=?,confirmnumber=?,bigclass=?,"
            "medicalinsurance=?,prescription=?,stockname=? where id=?",
            {batch, txtIndate.text(), quantity, price, txtTotalPrice.text(),
             txtConfirmNumber.text(), t(txtBigClass), t(txtMedicalInsurance), t(txtPrescription), store, rowId_});
      }
      after = app::GetRecordText(conn, "instore", "Id", rowId_);
      app::WriteLog(conn, ctx().shared(), kModule, modify ? "修改" : "增加", before, after, "Instore");
      tx.commit();
    }
  } catch (const ledger::SequenceExhausted& e) {
    MsgBox(e.what(), ui::vbCritical, "提示");
    return;
  } catch (const std::exception&) {
    MsgBox(forms::kEntryError, ui::vbCritical, "提示");
    return;
  }
  // A duplicate is reported after the transaction, in which nothing was written.
  if (duplicate) {
    MsgBox("批号为【" + batch + "】的商品【" + txtFrugName.text() + "】期初余额已存在，请重新选择商品或更改生产批号！",
           ui::vbCritical, "提示");
    return;
  }
  MsgBox(modify ? "数据修改完成！" : "数据保存完成！", ui::vbInformation, "提示");
  // The list reloads so it shows the saved row; this is skipped when the list window is closed.
  if (ctx().forms().has("frmFrugInitSet")) ctx().forms().instance<frmFrugInitSet>("frmFrugInitSet").Command1_Click();
}

}  // namespace periods
