// Saving a loss or overflow document: the reason and every line checked
// (stock per batch over the whole document), then the YS number, one ledger
// row per line and the log row in one transaction.
#include <exception>
#include <map>

#include "app/sharedlog.h"
#include "data/value.h"
#include "forms/trap.h"
#include "ledger/batchstock.h"
#include "ledger/instorerow.h"
#include "ledger/numbering.h"
#include "stock/frmFrugLoss.h"

namespace stock {

// Always returns false, so callers write return (void)refuseAt(...); a row of 0 focuses no cell.
bool frmFrugLoss::refuseAt(const std::string& text, int row, int col) {
  MsgBox(text, ui::vbCritical, "提示");
  if (row > 0) FocusCell(row, col);
  return false;
}

double frmFrugLoss::batchStock(const std::string& number, const std::string& name, const std::string& batch) {
  const double stock = ledger::BatchStock(db(), ctx().CurPeriod, ledger::BatchKey{number, name, batch});
  // Stock above 0 is rounded to a whole number; zero or negative stock counts as 0.
  return stock > 0 ? value::RoundEven(stock) : 0;
}

void frmFrugLoss::SaveList() {
  const std::string reason = value::Trim(txtAddDesReason.text());
  if (reason.empty()) {
    MsgBox("【溢损原因】不能为空，请重新输入！", ui::vbCritical, "提示");
    txtAddDesReason.setFocus();
    return;
  }
  auto cell = [this](int r, int c) { return value::Trim(mshResult.textMatrix(r, c)); };
  const int last = mshResult.rows() - 1;

  // What the document takes from each batch, all its lines together.
  std::map<std::pair<std::string, std::string>, double> perBatch;
  // Every line adds in, later ones too, so each line's stock check sees the whole document's take
  // from its batch: two lines of one batch with -3 and -4 both check -7.
  for (int r = 1; r <= last; ++r)
    perBatch[{cell(r, losscol::Key), cell(r, losscol::Batch)}] +=
        value::BoxNumber(value::Trim(mshResult.textMatrix(r, losscol::Quantity)));

  // Checks stop at the first refusal, and nothing is written until every line passes.
  for (int r = 1; r <= last; ++r) {
    const std::string number = cell(r, losscol::Key);
    if (number.empty()) return (void)refuseAt("【商品编号】不能为空，请重新输入！", r, losscol::Key);
    // Name, unit, indate and amount refusals focus no cell.
    if (cell(r, losscol::Name).empty()) return (void)refuseAt("【商品名称】不能为空，请重新输入！", 0, 0);
    const auto goods = db().first("select frugname from frug where frugnumber=?", {number});
    if (!goods) return (void)refuseAt("【商品编号】错误，商品信息中无该商品编号，请重新输入！", r, losscol::Key);
    // The trimmed name in the goods table must equal the line's name exactly.
    if (value::Trim(goods->at(0)) != cell(r, losscol::Name))
      return (void)refuseAt("【商品编号】错误，商品编号与商品名称不符，请重新输入！", r, losscol::Key);
    if (cell(r, losscol::Unit).empty()) return (void)refuseAt("【计量单位】不能为空，请重新输入！", 0, 0);
    const std::string batch = cell(r, losscol::Batch);
    if (batch.empty()) return (void)refuseAt("【生产批号】不能为空，请重新输入！", r, losscol::Batch);
    std::string indate = mshResult.textMatrix(r, losscol::Indate);
    if (!VerifyIndate(indate, r, losscol::Indate)) return (void)refuseAt(ctx().IndateHelp, 0, 0);
    std::string quantity = mshResult.textMatrix(r, losscol::Quantity);
    if (!VerifyQuantity(mshResult.textMatrix(r, losscol::Name), quantity)) return FocusCell(r, losscol::Quantity);
    // Only negative quantities, the loss lines, are checked against the batch's stock in the
    // period.
    if (value::Val(quantity) < 0 && !VerifyStoreNumber(perBatch[{number, batch}], batchStock(number, cell(r, losscol::Name), batch)))
      return FocusCell(r, losscol::Quantity);
    if (!VerifyPrice(mshResult.textMatrix(r, losscol::Price))) return FocusCell(r, losscol::Price);
    // Typed without Enter, "1,234.5" reaches the save as typed: the line takes the number.
    mshResult.setTextMatrix(r, losscol::Quantity, quantity);
    mshResult.setTextMatrix(r, losscol::Price, value::PlainNumber(mshResult.textMatrix(r, losscol::Price)));
    if (cell(r, losscol::Amount).empty()) return (void)refuseAt("【金额】不能为空，请重新输入！", 0, 0);
  }

  auto& conn = db();
  std::string listNumber;
  try {
    // Commit is the last step inside the try, so any exception before it skips the commit.
    data::Transaction tx(conn);
    // The YS number is drawn from the prefix rule and today's date inside the same transaction as
    // the rows.
    listNumber = ledger::NextListNumber(conn, ledger::InstoreRule(ListPrefix), session().desktop().today());
    for (int r = 1; r <= last; ++r) {
      const auto g = conn.first(
          "select pyjm,barcode,frugtype,jx,bigclass,medicalinsurance,prescription from frug where frugnumber=?",
          {cell(r, losscol::Key)});
      // Goods missing from the frug table give empty attribute texts rather than a failure.
      auto attr = [&](int i) { return g ? value::Trim(g->at(i)) : std::string(); };
      ledger::InstoreRow row;
      row.listnumber = listNumber;
      row.frugnumber = cell(r, losscol::Key);
      row.pyjm = attr(0);
      row.frugname = cell(r, losscol::Name);
      row.specification = cell(r, losscol::Spec);
      row.factory = cell(r, losscol::Factory);
      row.frugunit = cell(r, losscol::Unit);
      row.batchnumber = cell(r, losscol::Batch);
      row.indate = cell(r, losscol::Indate);
      row.quantity = cell(r, losscol::Quantity);
      row.price = cell(r, losscol::Price);
      row.totalprice = cell(r, losscol::Amount);
      row.barcode = attr(1);
      row.operdate = LabRq.caption();
      row.operman = value::Trim(labMakeList.caption());
      row.treasurerperiod = ctx().CurPeriod;
      row.frugtype = attr(2);
      row.AddDesReason = reason;
      row.jx = attr(3);
      row.bigclass = attr(4);
      row.MedicalInsurance = attr(5);
      row.Prescription = attr(6);
      row.confirmnumber = cell(r, losscol::Confirm);
      ledger::WriteInstoreRow(conn, ledger::LossGiftColumns(), row);
    }
    // The log records an addition, so the text before is empty and the text after holds the saved
    // document's rows.
    std::string before;
    std::string after = app::GetListText(conn, "instore", listNumber);
    app::WriteLog(conn, ctx().shared(), "商品溢损单", "增加", before, after, "Instore");
    tx.commit();
  } catch (const ledger::SequenceExhausted& e) {
    MsgBox(e.what(), ui::vbCritical, "提示");
    return;
  } catch (const std::exception&) {
    MsgBox(forms::kEntryError, ui::vbCritical, "提示");
    return;
  }

  MsgBox("当期入库单据已成功保存!", ui::vbInformation, "提示");
  ModifyFlag = 0;
  Toolbar1.button("NewAdd").setEnabled(true);
  // After a save the document is read-only: only New, Print and Exit stay useful.
  for (const char* key : {"Save", "Add", "Del"}) Toolbar1.button(key).setEnabled(false);
  labListNumber.setCaption(listNumber);
  Text1.setLocked(true);
  Text1.setBackColor(ui::vbButtonFace);
  mshResult.setEnabled(false);
  txtAddDesReason.setEnabled(false);
}

}  // namespace stock
