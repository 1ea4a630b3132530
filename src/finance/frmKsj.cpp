/*
 * Builds a receipt from free-text lines in grid mshResult and stores them in table ksj under one
 * list number. Form_Load fills the header and customer list and, when ReceiptMode is 2, loads the
 * lines of the number frmModiSj holds. AddReceiptLine validates the line fields and appends a row.
 * showTotal renumbers rows and rewrites the total after each add, delete and load. SaveReceipt
 * takes a new number from the ledger's receipt rule or reuses the loaded one, writes every line in
 * one transaction and locks the inputs. changed_ records unsaved additions for the exit prompt.
 */
#include "finance/frmKsj.h"

#include <initializer_list>

#include "app/capital.h"
#include "app/printdispatch.h"
#include "data/value.h"
#include "finance/frmChargeListAdd.h"
#include "finance/frmModiSj.h"
#include "finance/receipts.h"
#include "forms/grid.h"
#include "forms/look.h"
#include "forms/trap.h"
#include "ledger/numbering.h"

namespace finance {

namespace {

// ReceiptMode value that loads and replaces an existing receipt.
constexpr int kModify = 2;
// Layout name handed to layouts.create when printing.
constexpr const char* kPrintout = "actSj";

}  // namespace

frmKsj::frmKsj(ui::Session& s) : AppForm(s, "frmKsj") {
  forms::ChainEnter({&txtTitle, &txtPm, &txtSl, &txtDj}, &txtZy);
  // The amount field is recomputed on every change to quantity or price.
  txtSl.onChange = [this] { refreshAmount(); };
  txtDj.onChange = [this] { refreshAmount(); };
  Command3.onClick = [this] { AddReceiptLine(); };
  Command4.onClick = [this] { deleteLine(); };
  Command1.onClick = [this] { SaveReceipt(); };
  Command5.onClick = [this] { PrintReceipt(); };
  Command2.onClick = [this] { leave(); };
}

void frmKsj::Form_Load() {
  auto& c = ctx();
  prefix_ = "SJ";
  changed_ = false;
  txtTitle.setText(c.CompanyName + "收据");
  labRq.setCaption("开单日期：" + desktop().today());
  labBh.setCaption("单据编号：");
  labZdr.setCaption("制单人：" + c.OperName);
  setGridHeadings();
  forms::RunRead(*this, "收据", [&] {
    const data::Rows customers = db().query("select providername from customer order by val(providernumber)");
    Combo1.clear();
    for (const auto& row : customers) Combo1.addItem(row.at(0));
    EnsureReceiptTable(db());
    // Mode 2 loads the number chosen in frmModiSj, read inside the same guarded read as the
    // customer list.
    if (c.ReceiptMode == kModify) loadReceipt(c.forms().instance<frmModiSj>("frmModiSj").pListNumber);
  });
}

void frmKsj::setGridHeadings() {
  mshResult.clear();
  mshResult.setCols(6);
  mshResult.setRows(1);
  const forms::Column columns[] = {{"序号", 800}, {"品名", 2500}, {"摘要", 2500},
                                {"数量", 1100}, {"单价", 1100}, {"金额", 1200}};
  for (int col = 0; col < 6; ++col) {
    mshResult.setTextMatrix(0, col, columns[col].heading);
    mshResult.setColWidth(col, columns[col].width);
  }
}

void frmKsj::loadReceipt(const std::string& number) {
  const data::Rows rows = db().query("select * from ksj where listnumber=? order by id", {number});
  // An unknown number leaves the form blank apart from its default header.
  if (rows.empty()) return;
  const data::Row& first = rows[0];
  txtTitle.setText(first["PrintTitle"]);
  Combo1.setText(first["ProviderName"]);
  labZdr.setCaption("制单人:" + first["OperMan"]);
  labBh.setCaption("单据编号：" + first["ListNumber"]);
  for (const auto& row : rows)
    mshResult.addItem("\t" + row["FrugName"] + "\t" + row["Zy"] + "\t" + row["Sl"] + "\t" + row["Dj"] + "\t" +
                      row["Je"]);
  showTotal();
}

void frmKsj::showTotal() {
  std::string sum = "0.00";
  for (int r = 1; r < mshResult.rows(); ++r) {
    mshResult.setTextMatrix(r, 0, std::to_string(r));
    sum = value::Format(value::Val(sum) + value::Val(mshResult.textMatrix(r, 5)), "0.00");
  }
  txtHj.setText(app::MoneyToChinese(value::Val(sum)) + "     ￥" + sum);
}

void frmKsj::refreshAmount() {
  txtJe.setText(value::Format(AmountValue(txtSl.text()) * AmountValue(txtDj.text()), "0.00"));
}

void frmKsj::AddReceiptLine() {
  const std::string name = value::Trim(txtPm.text());
  const std::string quantity = value::Trim(txtSl.text());
  const std::string price = value::Trim(txtDj.text());
  auto refuse = [this](const char* message, ui::TextBox& field) {
    MsgBox(message, ui::vbCritical, "提示");
    field.setFocus();
  };
  // Checks run in order: name, quantity, price, then duplicates. The first failure reports and
  // focuses its field.
  if (name.empty()) return refuse("品名输入错误,不能为空！！！", txtPm);
  if (!value::IsNumeric(quantity) || AmountValue(quantity) <= 0) return refuse("数量输入错误！！！", txtSl);
  if (!value::IsNumeric(price) || AmountValue(price) <= 0) return refuse("单价输入错误！！！", txtDj);
  for (int r = 1; r < mshResult.rows(); ++r)
    if (mshResult.textMatrix(r, 1) == name) return refuse("该品种已经添加，不能重复添加！！！", txtPm);

  const double amount = AmountValue(quantity) * AmountValue(price);
  // The line holds the quantity the check read: "1,000" as 1000.
  mshResult.addItem("\t" + name + "\t" + value::Trim(txtZy.text()) + "\t" + value::PlainNumber(quantity) + "\t" +
                    value::Format(AmountValue(price), "0.00") + "\t" + value::Format(amount, "0.00"));
  // The new line becomes the current row.
  mshResult.setRow(mshResult.rows() - 1);
  showTotal();
  changed_ = true;
}

void frmKsj::deleteLine() {
  const int r = mshResult.row();
  // Row 0 is the heading, so only rows 1 and up can be deleted.
  if (r < 1 || r >= mshResult.rows()) {
    MsgBox("请选择要删除的记录！！！", ui::vbCritical, "提示");
    return;
  }
  if (MsgBox("确实删除品名为[" + mshResult.textMatrix(r, 1) + "] 的信息吗?", ui::vbYesNo, "提示") != ui::vbYes) return;
  // Deleting the only line shrinks the grid to its heading row instead of calling removeItem.
  if (mshResult.rows() == 2)
    mshResult.setRows(1);
  else
    mshResult.removeItem(r);
  showTotal();
}

void frmKsj::SaveReceipt() {
  // Fewer than two rows means only the heading.
  if (mshResult.rows() < 2) {
    MsgBox("没有数据，不能保存！！！", ui::vbCritical, "提示");
    return;
  }
  if (value::Trim(Combo1.text()).empty()) {
    MsgBox("客户名称不能为空！！！", ui::vbCritical, "提示");
    Combo1.setFocus();
    return;
  }
  const bool modify = ctx().ReceiptMode == kModify;
  std::string number;
  try {
    data::Transaction tx(db());
    // The number is taken inside the same transaction as the line writes.
    number = modify ? ctx().forms().instance<frmModiSj>("frmModiSj").pListNumber
                    : ledger::NextListNumber(db(), ledger::ReceiptRule(), desktop().today());
    writeLines(number, modify);
    tx.commit();
  } catch (const ledger::SequenceExhausted& e) {
    MsgBox(e.what(), ui::vbCritical, "提示");
    return;
  } catch (const data::DbError&) {
    MsgBox("收据保存失败,数据未作任何改动！", ui::vbCritical, "提示");
    return;
  }
  labBh.setCaption("单据编号：" + number);
  closeInputs();
  changed_ = false;
  if (MsgBox("当期入库单据已成功保存，是否打印[Y/N]", ui::vbYesNo, "提示") == ui::vbYes) PrintReceipt();
}

void frmKsj::writeLines(const std::string& number, bool replace) {
  auto& conn = db();
  // On replace, every old line of the number is deleted first, so lines removed in the grid vanish
  // from ksj.
  if (replace) conn.exec("delete from ksj where listnumber=?", {number});
  const std::string today = desktop().today();
  for (int r = 1; r < mshResult.rows(); ++r)
    conn.exec(
        "insert into Ksj (listnumber,zy,frugname,frugnumber,sl,dj,je,operman,operdate,providername,providerpyjm,"
        "printTitle) values(?,?,?,'',?,?,?,?,?,?,'',?)",
        {number, mshResult.textMatrix(r, 2), mshResult.textMatrix(r, 1), mshResult.textMatrix(r, 3),
         mshResult.textMatrix(r, 4), mshResult.textMatrix(r, 5), ctx().OperName, today, Combo1.text(),
         txtTitle.text()});
}

void frmKsj::closeInputs() {
  Command3.setEnabled(false);
  Command4.setEnabled(false);
  Command1.setEnabled(false);
  txtTitle.setLocked(true);
  // The four line fields take the locked look in txtJe's background colour, matching the other
  // locked field.
  for (ui::TextBox* box : {&txtPm, &txtSl, &txtDj, &txtZy}) forms::SetFieldLook(*box, true, txtJe.backColor());
}

void frmKsj::PrintReceipt() {
  auto& c = ctx();
  auto layout = c.layouts.create(kPrintout, c);
  // If no layout is created, nothing is printed and no message is shown.
  if (!layout) return;
  app::ApplyDocumentPrinter(c, *layout);
  layout->show(c.reportOutput());
}

void frmKsj::leave() {
  if (changed_) {
    // Answering no keeps the window open with its unsaved lines.
    if (MsgBox("修改的数据没有存盘，强制退出吗[Y/N]?", ui::vbYesNo, "提示") != ui::vbYes) return;
    changed_ = false;
  }
  unload();
}

}  // namespace finance
