/*
 * Makes a price-adjustment document for one goods: find the goods, enter new trade and retail
 * prices, then save. A search with one match fills the boxes through DisplayData and sets frugId_.
 * Several matches, or an empty key, open the goods lookup modally instead. Saving checks both
 * prices and that a goods was chosen. Then, in one transaction, it numbers the document, inserts
 * it into PriceAdjust, updates the Frug prices and logs the record before and after. After a save
 * the search and save buttons are disabled, so one window makes at most one document.
 */
#include "stock/frmPriceAdjust.h"

#include <algorithm>

#include "app/listmode.h"
#include "app/sharedlog.h"
#include "data/value.h"
#include "forms/keysearch.h"
#include "forms/look.h"
#include "forms/trap.h"
#include "ledger/numbering.h"

namespace stock {

namespace {

constexpr const char* kSearchTitle = "商品信息检索";
constexpr const char* kSearchWhat = "商品信息";

}  // namespace

frmPriceAdjust::frmPriceAdjust(ui::Session& s) : AppForm(s, "frmPriceAdjust") {
  Command1.onClick = [this] { forms::RunRead(*this, kSearchWhat, [this] { search(); }); };
  Command2.onClick = [this] { save(); };
  Command3.onClick = [this] { unload(); };
  // A locked box still hears keys: after the save the search stays shut.
  txtScanKey.onKeyPress = [this](int& keyAscii) {
    if (keyAscii == ui::Key::Enter && Command1.enabled()) forms::RunRead(*this, kSearchWhat, [this] { search(); });
  };
  forms::ChainEnter({&txtNewTradePrice}, &txtNewRetailPrice);
}

void frmPriceAdjust::Form_Load() {
  ctx().FrugScanFrom = app::frugscan::kPriceAdjust;
  LabRq.setCaption(session().desktop().today());
  labMakeList.setCaption(ctx().OperName);
  // A frugId_ of 0 means no goods has been chosen yet, and save refuses it.
  prefix_ = "TJ";
  frugId_ = 0;
}

bool frmPriceAdjust::VerifyPrice(const std::string& Price) const {
  // A price must read as an amount and not be zero, so 0.00 is refused along with unreadable text.
  const auto price = value::ReadAmount(Price);
  return price && *price != 0;
}

int frmPriceAdjust::GetFrug(int mode, std::string& key) {
  key = forms::DropApostrophes(key);
  // Mode 0 only checks that some goods exists: it returns 2 to send the caller to the lookup with
  // the full list, or 0 when Frug is empty.
  if (mode == 0) return db().query("select * from Frug order by Id").empty() ? 0 : 2;
  // Returns 0 for none found, 1 for one goods shown and 2 for several left to the lookup; any
  // other mode returns 0.
  if (mode != 1) return 0;
  const data::Rows rows = forms::FindByKey(db(), "select * from Frug", "order by Id", {}, key, "where",
                                    forms::KeyColumns{"barcode", "frugnumber", "pyjm", "frugname"});
  if (rows.empty()) return 0;
  // Several matches are not shown here; the lookup lets the user pick one.
  if (rows.size() > 1) return 2;
  DisplayData(rows[0]);
  return 1;
}

void frmPriceAdjust::DisplayData(const data::Row& rst) {
  // The id is the key for the before and after log snapshots, while the price update itself
  // matches on the shown goods number.
  frugId_ = static_cast<std::int32_t>(rst.num("id"));
  const std::pair<ui::TextBox*, const char*> fields[] = {
      {&txtFrugNumber, "FrugNumber"},       {&txtFrugName, "FrugName"},     {&txtPyJm, "pyjm"},
      {&txtSpecification, "Specification"}, {&txtJx, "Jx"},                 {&txtFactory, "Factory"},
      {&txtConfirmNumber, "ConfirmNumber"}, {&txtFrugType, "FrugType"},     {&txtFrugPercent, "FrugPercent"},
      {&txtNewInPrice, "NewInPrice"},       {&txtFrugUnit, "FrugUnit"},     {&txtOldTradePrice, "TradePrice"},
      {&txtOldRetailPrice, "RetailPrice"},  {&txtBarcode, "barcode"},
  };
  // Each box takes its record column by name; the current prices fill the Old boxes, and the
  // new-price boxes keep what was typed.
  for (const auto& [box, column] : fields) box->setText(rst[column]);
}

void frmPriceAdjust::search() {
  ScanKey = value::Trim(txtScanKey.text());
  const int found = GetFrug(ScanKey.empty() ? 0 : 1, ScanKey);
  if (found == 0) {
    MsgBox(ctx().FrugScanHelp, ui::vbInformation, kSearchTitle);
    return;
  }
  // A single match is already shown; without the lookup window in this session nothing more
  // happens.
  if (found != 2 || !ctx().forms().has("frmFrugQueryWindow")) return;
  // Several goods (or every goods for an empty key): the lookup hands the
  // choice back through DisplayData.
  ctx().FrugScanFrom = app::frugscan::kPriceAdjust;
  ctx().forms().instance("frmFrugQueryWindow").show(ui::Modal, this);
}

void frmPriceAdjust::save() {
  // The document and the goods row hold the same number: "1,234.5" is
  // stored as 1234.5 in the one and 1234.50 in the other.
  const std::string trade = value::PlainNumber(txtNewTradePrice.text());
  const std::string retail = value::PlainNumber(txtNewRetailPrice.text());
  // The trade price, the retail price and the chosen goods are checked in that order, and the
  // first failure stops the save before any write.
  if (!VerifyPrice(trade)) {
    MsgBox("批发价输入错误，请重新录入！", ui::vbCritical, "提示");
    return;
  }
  if (!VerifyPrice(retail)) {
    MsgBox("零售价输入错误，请重新录入！", ui::vbCritical, "提示“");
    return;
  }
  if (frugId_ == 0) {
    MsgBox("请先检索要调价的商品！", ui::vbCritical, "提示");
    return;
  }
  auto& conn = db();
  std::string number;
  try {
    // The number, the document, the price update and the log entry all share this transaction,
    // which commits only at the end.
    data::Transaction tx(conn);
    // The number is drawn inside the transaction, by the price-adjust rule and today's date.
    number = ledger::NextListNumber(conn, ledger::PriceAdjustRule(), session().desktop().today());
    conn.exec(
        "insert into PriceAdjust (listnumber,operdate,operman,frugnumber,frugname,pyjm,specification,jx,factory,"
        "confirmnumber,frugtype,frugpercent,newinprice,frugunit,oldtradeprice,oldretailprice,newtradeprice,"
        "newretailprice,TreasurerPeriod,reserve1) values(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
        {number, LabRq.caption(), labMakeList.caption(), txtFrugNumber.text(), txtFrugName.text(), txtPyJm.text(),
         txtSpecification.text(), txtJx.text(), txtFactory.text(), txtConfirmNumber.text(), txtFrugType.text(),
         txtFrugPercent.text(), txtNewInPrice.text(), txtFrugUnit.text(), txtOldTradePrice.text(),
         txtOldRetailPrice.text(), trade, retail, ctx().CurPeriod, txtBarcode.text()});
    // Snapshots of the Frug row before and after the update feed the change log.
    std::string before = app::GetRecordText(conn, "Frug", "id", frugId_);
    conn.exec("update Frug set TradePrice=?,RetailPrice=? where frugnumber=?",
              {value::Format(*value::ReadAmount(trade), "#.00"), value::Format(*value::ReadAmount(retail), "#.00"),
               txtFrugNumber.text()});
    std::string after = app::GetRecordText(conn, "Frug", "id", frugId_);
    app::WriteLog(conn, ctx().shared(), "商品调价单", "增加", before, after, "Frug");
    tx.commit();
  } catch (const ledger::SequenceExhausted& e) {
    MsgBox(e.what(), ui::vbCritical, "提示");
    return;
  } catch (const data::DbError&) {
    MsgBox(forms::kEntryError, ui::vbCritical, "提示");
    return;
  }
  MsgBox("数据修改完成！", ui::vbInformation, "提示");
  // The new number is shown only after a committed save.
  labListNumber.setCaption(number);
  // The price and search boxes get the locked look and both buttons are disabled, while Command3
  // still closes the window.
  for (ui::TextBox* box : {&txtNewTradePrice, &txtNewRetailPrice, &txtScanKey})
    forms::SetFieldLook(*box, true, ui::vbInactiveBorder);
  Command1.setEnabled(false);
  Command2.setEnabled(false);
}

}  // namespace stock
