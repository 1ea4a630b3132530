// The goods window's search, save, delete and clearing of all goods. Every
// write goes in one transaction with its log row and the barcode copied to
// the ledger; messages come after it is closed.
#include <algorithm>
#include <stdexcept>

#include "app/frmGlyMM.h"
#include "app/sharedlog.h"
#include "data/value.h"
#include "forms/grid.h"
#include "forms/look.h"
#include "forms/trap.h"
#include "masterdata/frmFrug.h"

namespace masterdata {

namespace {

// Twenty-one columns in the same order as saveAdd's values list and its 21 placeholders, so a
// column added here must be added to all three together.
constexpr const char* kColumns =
    "frugnumber,pyjm,frugname,frugtype,jx,specification,factory,confirmnumber,frugunit,quantity,frugpercent,"
    "newinprice,tradeprice,retailprice,lowlimit,highlimit,barcode,commonname,bigclass,medicalinsurance,prescription";

// Any control's text with outer blanks removed; most stored and compared values pass through it.
std::string trimmed(const ui::Control& field) { return value::Trim(forms::FieldText(field)); }
// A number box stores the number its check read: "1,234.5" as 1234.5.
std::string plain(const ui::TextBox& box) { return value::PlainNumber(box.text()); }

}  // namespace

// Mode 0 lists every goods row and shows the count in labTotal. Mode 1 searches by key and leaves
// labTotal as it was. Any other mode only empties the grid and returns 0. The result is the number
// of rows shown.
int frmFrug::SearchRecords(int mode, std::string key) {
  // Apostrophes are dropped from the key before matching, so o'ne is searched as one.
  std::erase(key, '\'');
  mshResult.clear();
  // Column headings for the grid; the specification heading comes from specHeading(), and id is
  // the last column.
  const std::string head =
      "select frugnumber as 商品编号,pyjm as 拼音简码,frugname as 商品名称,frugtype as 商品类别,jx as 剂型,"
      "factory as 生产厂家,specification as " +
      specHeading() + ",frugunit as 单位,confirmnumber as 批准文号,id from frug ";
  // Each search adds one where clause with a single bound pattern and keeps the goods-number
  // order.
  auto run = [&](const char* where, const std::string& pattern) {
    return db().query(head + where + " order by frugnumber", {pattern});
  };
  data::Rows rows;
  // Mode 0 ignores the key and never shows the not-found help, even when the table is empty.
  if (mode == 0) {
    rows = db().query(head + "order by frugnumber");
    fillFrugGrid(rows);
    labTotal.setCaption(std::to_string(rows.size()));
    return static_cast<int>(rows.size());
  }
  if (mode != 1) return 0;
  // Digits match from the start and text matches anywhere. Key 690 tries barcode like 690% and
  // then frugnumber like 690%; key ab tries pyjm like %ab% and then frugname like %ab%.
  if (value::IsNumeric(key)) {
    // A number is a barcode first; only when no barcode begins so, a goods number.
    rows = run("where barcode like ?", key + "%");
    if (rows.empty()) rows = run("where frugnumber like ?", key + "%");
  } else {
    rows = run("where pyjm like ?", "%" + key + "%");
    if (rows.empty()) rows = run("where frugname like ?", "%" + key + "%");
  }
  fillFrugGrid(rows);
  // The grid is filled first, so a failed search leaves it empty when the help appears.
  if (rows.empty()) {
    MsgBox(ctx().FrugScanHelp, ui::vbInformation, "商品信息检索");
    return 0;
  }
  return static_cast<int>(rows.size());
}

void frmFrug::fillFrugGrid(const data::Rows& rows) {
  // The first data row becomes current only when ShowList returns true.
  if (forms::ShowList(mshResult, rows)) mshResult.setCurrent(1, 1);
}

void frmFrug::searchClicked() {
  const std::string key = value::Trim(txtLocation.text());
  // A blank search box lists all goods; the search runs through RunRead under this window's
  // subject.
  forms::RunRead(*this, conf().subject, [&] { SearchRecords(key.empty() ? 0 : 1, key); });
  txtLocation.setFocus();
}

void frmFrug::helpClicked() { MsgBox(ctx().FrugSearchHint, ui::vbInformation, "商品信息检索"); }

// The steps run in order: key check, reference check, confirmation, then the delete and its log in
// one transaction. The list is reloaded only after a delete that committed.
void frmFrug::deleteRecord() {
  EditState = kDeleted;  // also when the delete is then refused or answered No
  if (trimmed(txtFrugNumber).empty()) {
    refuse(conf().keyEmptyText);
    return;
  }
  if (referenced()) {
    refuse(conf().deleteRefusal);
    return;
  }
  if (MsgBox(deleteQuestion(), ui::vbYesNo, "提示") != ui::vbYes) return;
  try {
    auto& conn = db();
    data::Transaction tx(conn);
    // Read inside the transaction and before the delete, so the log keeps the removed row with an
    // empty after text.
    std::string before = app::GetRecordText(conn, "frug", "Id", CurrentId);
    std::string after;
    conn.exec("delete from frug where id=?", {CurrentId});
    app::WriteLog(conn, ctx().shared(), conf().module, "删除", before, after, "Frug");
    tx.commit();
  } catch (const data::DbError&) {
    refuse(forms::kEntryError);  // the goods stay
    return;
  }
  MsgBox(conf().deletedText, ui::vbInformation, "提示");
  SearchRecords(0, "");
  SetEditState(kDeleted);
}

// Returns false after a refused check. Database and invalid_argument errors are not caught here;
// they reach saveRecord with the transaction uncommitted.
bool frmFrug::saveAdd() {
  if (!VerifyInput()) return false;
  auto& conn = db();
  const std::string number = trimmed(txtFrugNumber);
  // Both duplicate checks run before the transaction opens.
  if (conn.first("select 1 from frug where frugnumber=? limit 1", {number}))
    return refuse("【商品编号】不能重复，请重新输入！！！");
  // The same goods: name, specification and, by edition, approval number or maker.
  const bool drug = ctx().SystemMode == 0;
  // Mode 0 compares approval numbers and other modes compare makers, each together with name and
  // specification. All are trimmed and compared without case, so a specification of 10mg matches
  // 10MG.
  const std::string sameGoods =
      std::string("select 1 from frug where ") + (drug ? "trim(confirmnumber)" : "trim(factory)") +
      "=? collate nocase and trim(frugname)=? collate nocase"
      " and ucase(trim(specification))=? collate nocase limit 1";
  if (conn.first(sameGoods, {drug ? trimmed(txtComfirmNumber) : trimmed(txtFactory), trimmed(txtName),
                             value::UCase(trimmed(txtSpecification))}))
    return refuse("该商品资料已经存在！！！");

  data::Transaction tx(conn);
  // The pinyin code is stored in lower case and the specification in upper case. Quantity, percent
  // and the three prices go through plain; the two limits are stored as trimmed text.
  conn.exec(std::string("insert into frug (") + kColumns + ") values(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
            {number, value::LCase(trimmed(txtPyJm)), trimmed(txtName), trimmed(comType), trimmed(comJx),
             value::UCase(trimmed(txtSpecification)), trimmed(txtFactory), trimmed(txtComfirmNumber),
             trimmed(comUnit), plain(txtQuantity), plain(txtPercent), plain(txtNewInPrice),
             plain(txtTradePrice), plain(txtRetailPrice), trimmed(txtLowLimit), trimmed(txtHighLimit),
             trimmed(txtBarcode), trimmed(txtCommonName), comBigClass.text(), comMedicalInsurance.text(),
             comPrescription.text()});
  // Taken before the instore update, so lastInsertId still names the new frug row.
  CurrentId = static_cast<std::int32_t>(conn.lastInsertId());
  // Ledger rows that already carry this goods number get the new barcode too.
  conn.exec("update instore set barcode=? where frugnumber=?", {trimmed(txtBarcode), number});
  std::string before;
  std::string after = app::GetRecordText(conn, "frug", "Id", CurrentId);
  app::WriteLog(conn, ctx().shared(), conf().module, "增加", before, after, "Frug");
  tx.commit();
  return true;
}

// Unlike saveAdd, there is no same-goods check, the pinyin code and specification keep their typed
// case, and reserve1 is set empty.
bool frmFrug::saveModify() {
  if (!VerifyInput()) return false;
  auto& conn = db();
  const std::string number = trimmed(txtFrugNumber);
  // A number counts as taken only when another id holds it, so keeping a record's own number
  // passes.
  if (conn.first("select 1 from frug where frugnumber=? and id<>? limit 1", {number, CurrentId}))
    return refuse("编号为[" + number + "]已经被使用，请重新输入！！！");

  data::Transaction tx(conn);
  std::string before = app::GetRecordText(conn, "frug", "Id", CurrentId);
  conn.exec(
      "update frug set frugnumber=?,pyjm=?,frugname=?,frugtype=?,jx=?,specification=?,factory=?,"
      "confirmnumber=?,frugunit=?,quantity=?,frugpercent=?,newinprice=?,tradeprice=?,retailprice=?,"
      "lowlimit=?,highlimit=?,barcode=?,commonname=?,bigclass=?,medicalinsurance=?,prescription=?,"
      "reserve1=? where id=?",
      {number, trimmed(txtPyJm), trimmed(txtName), trimmed(comType), trimmed(comJx), trimmed(txtSpecification),
       trimmed(txtFactory), trimmed(txtComfirmNumber), trimmed(comUnit), plain(txtQuantity),
       plain(txtPercent), plain(txtNewInPrice), plain(txtTradePrice), plain(txtRetailPrice),
       trimmed(txtLowLimit), trimmed(txtHighLimit), trimmed(txtBarcode), trimmed(txtCommonName),
       comBigClass.text(), comMedicalInsurance.text(), comPrescription.text(), "", CurrentId});
  // Ledger rows are matched by the number as now saved.
  conn.exec("update instore set barcode=? where frugnumber=?", {trimmed(txtBarcode), number});
  std::string after = app::GetRecordText(conn, "frug", "Id", CurrentId);
  app::WriteLog(conn, ctx().shared(), conf().module, "修改", before, after, "Frug");
  tx.commit();
  return true;
}

// Saves only while adding or modifying. A false result or a caught error returns with the edit
// state kept, so the user can correct the entry and save again. Any other state, or a successful
// save, clears the form and resets EditState and ChangeFlag.
void frmFrug::saveRecord() {
  if (EditState == kAdding || EditState == kModifying) {
    const bool adding = EditState == kAdding;
    try {
      if (!(adding ? saveAdd() : saveModify())) return;
    } catch (const data::DbError&) {
      refuse(forms::kEntryError);
      return;
    } catch (const std::invalid_argument&) {
      refuse(forms::kEntryError);
      return;
    }
    MsgBox(adding ? conf().addedText : conf().modifiedText, ui::vbInformation, "提示");
    SearchRecords(0, "");
  }
  SetEditState(kCleared);
  EditState = 0;
  ChangeFlag = 0;
}

// Four gates in order: administrator check, first confirmation, administrator password, second
// confirmation. A failure or a No at any gate stops before anything is deleted.
void frmFrug::ClearAllFrug() {
  auto& c = ctx();
  if (!app::RequireAdministrator(c)) return;
  if (MsgBox("此操作非常危险，将清空商品基本信息，继续吗?[Y/N]", ui::vbYesNo, "提示") != ui::vbYes) return;
  if (!app::ConfirmAdministratorPassword(c, "管理员密码错误,不能进行数据初始化！！！")) return;
  if (MsgBox("确实清空商品基本信息吗?[Y/N]", ui::vbYesNo, "提示") != ui::vbYes) return;
  // Every goods row, referenced or not; the ledger keeps its rows.
  db().exec("delete from frug");
  SearchRecords(0, "");
  MsgBox("商品基本资料已清空！", ui::vbInformation, "提示");
}

}  // namespace masterdata
