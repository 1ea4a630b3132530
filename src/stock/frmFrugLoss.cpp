/*
 * Runs the loss and overflow document window: a 24-column line grid edited through one floating
 * text box laid over the current cell. A click opens or shuts that editor by column. Each
 * keystroke copies the editor's text into the cell and keeps the amount at quantity times price.
 * Enter checks the cell and moves on; on the key column it searches the current period's stock
 * first, and a single match fills the line with an average purchase cost. ModifyFlag marks unsaved
 * work and is asked about on closing; the toolbar drives new, save, add and delete line, print and
 * exit.
 */
#include "stock/frmFrugLoss.h"

#include "app/gridprint.h"
#include "data/value.h"
#include "forms/grid.h"
#include "forms/keysearch.h"
#include "forms/look.h"
#include "forms/trap.h"
#include "ledger/batchstock.h"
#include "stock/linechecks.h"

namespace stock {

namespace {

// Back colour of the editor when its cell can be typed in.
constexpr ui::Colour kOpenCell = 0xFFFFC0;

// Headings and widths of grid columns 0 to 10 only; SetGridWidths gives columns 11 to 23 width 0,
// so the confirm number in column 11 is kept on the line but not shown.
const forms::Column kColumns[] = {
    {"序号", 500},     {"商品检索", 800}, {"商品名称", 1570}, {"规格含量", 1250}, {"生产厂家", 1900},
    {"单位", 500},     {"生产批号", 1000}, {"有效期至", 1000}, {"溢损数量", 800},  {"平均进价", 800},
    {"金额", 800},
};

// Batches of the current period whose stock is above 0; the search adds
// its condition on the rows before they are grouped.
constexpr const char* kStockHead =
    "select frugnumber as 商品编号,frugname as 商品名称,sum(val(quantity)) as 库存数量,batchnumber as 生产批号,"
    "max(specification) as 规格含量,max(factory) as 生产厂家,max(frugunit) as 单位,max(indate) as 有效期至,"
    "max(confirmnumber) as 批准文号 from instore where TreasurerPeriod=?";
// Grouping by number, name and batch makes each batch one row; the having clause drops batches
// whose summed stock is 0 or below.
constexpr const char* kStockTail =
    "group by frugnumber,frugname,batchnumber having sum(val(quantity))>0 order by frugnumber";

}  // namespace

frmFrugLoss::frmFrugLoss(ui::Session& s) : AppForm(s, "frmFrugLoss") {
  Toolbar1.onButtonClick = [this](ui::ToolButton& b) { toolbarClicked(b); };
  mshResult.onClick = [this] { cellClicked(); };
  // Scrolling moves other cells under the editor, so it is hidden rather than left over the wrong
  // cell.
  mshResult.onScroll = [this] { Text1.setVisible(false); };
  Text1.onChange = [this] { editorChanged(); };
  Text1.onKeyPress = [this](int& key) {
    if (key == ui::Key::Enter) editorEnter();
  };
  // The reason is the header's only box: Enter goes on to the first line.
  txtAddDesReason.onKeyPress = [this](int& key) {
    if (key == ui::Key::Enter) forms::EnterFirstCell(mshResult);
  };
}

// Only 1 means overflow; any other LossOrOver value reads as loss.
std::string frmFrugLoss::mode() const { return ctx().LossOrOver == 1 ? "商品报溢单" : "商品报损单"; }

void frmFrugLoss::Form_Load() {
  // The prefix the save's numbering rule gives this document, and the one the loss list selects
  // on.
  ListPrefix = "YS";
  ModifyFlag = 0;
  // The document date is today's text, later saved as each line's operdate.
  LabRq.setCaption(session().desktop().today());
  labMakeList.setCaption(ctx().OperName);
  SetGridWidths();
  for (int c = 0; c < static_cast<int>(std::size(kColumns)); ++c) mshResult.setTextMatrix(0, c, kColumns[c].heading);
  forms::PaintHeadingRow(mshResult, forms::kHeadingColour, 1);
  numberLines();
  const bool over = ctx().LossOrOver == 1;
  setCaption(mode());
  LabTitle.setCaption(mode());
  Label4.setCaption(over ? "说明：数量输入正数" : "说明：数量输入负数");
}

// New is turned off each time the window is activated; only a successful SaveList turns it on.
void frmFrugLoss::Form_Activate() { Toolbar1.button("NewAdd").setEnabled(false); }

void frmFrugLoss::Form_QueryUnload(int& cancel, int) {
  // Closing asks only while ModifyFlag is 1; answering No cancels the close.
  if (ModifyFlag != 1) return;
  if (MsgBox("修改的数据没有存盘，强制退出吗[Y/N]?", ui::vbYesNo, "提示") == ui::vbNo) cancel = 1;
}

void frmFrugLoss::SetGridWidths() {
  for (int c = 0; c < losscol::Count; ++c)
    mshResult.setColWidth(c, c < static_cast<int>(std::size(kColumns)) ? kColumns[c].width : 0);
}

void frmFrugLoss::numberLines() {
  forms::NumberRows(mshResult);
}

void frmFrugLoss::toolbarClicked(ui::ToolButton& button) {
  const std::string& key = button.key();
  if (key == "NewAdd") {
    // A fresh document in the same mode; the saved one stays in the ledger.
    if (!unload()) return;
    show(ui::Modal);
  } else if (key == "Save") {
    // A failing read of the checks says so as a failing write does.
    forms::RunTrapped(*this, [this] { SaveList(); }, forms::kEntryError);
  } else if (key == "Add") {
    ModifyFlag = 1;
    AddLine();
  } else if (key == "Del") {
    ModifyFlag = 1;
    DelLine();
  } else if (key == "Print") {
    // A document gets its number only when saved, so only a saved document prints.
    if (labListNumber.caption().empty())
      MsgBox("没有信息，不能打印！", ui::vbInformation, "提示");
    else
      PrintLossList();
  } else if (key == "Exit") {
    unload();
  }
}

void frmFrugLoss::placeEditor(bool open) {
  Text1.setLocked(!open);
  Text1.setBackColor(open ? kOpenCell : ui::vbButtonFace);
  // Form coordinates: the grid's own position plus the cell's offset inside it.
  Text1.move(mshResult.left() + mshResult.cellLeft(), mshResult.top() + mshResult.cellTop(), mshResult.cellWidth(),
             mshResult.cellHeight());
  // setText fires onChange, which runs editorChanged; placing_ is set around it to tell that call
  // apart from typing.
  placing_ = true;
  Text1.setText(mshResult.text());
  placing_ = false;
  Text1.setVisible(true);
  // Focus goes to the editor only when it is enabled; after a save the grid is disabled.
  if (Text1.enabled()) Text1.setFocus();
}

void frmFrugLoss::cellClicked() {
  const int c = mshResult.col();
  // The heading row, the number column and the hidden columns past Amount get no editor.
  if (mshResult.row() < 1 || c < 1 || c > losscol::Amount) return;
  // Key, Quantity and Price open; Name through Indate and Amount show shut. A click on Batch (6)
  // falls in 2 to 7, so its text shows locked.
  const bool shut = (c >= losscol::Name && c <= losscol::Indate) || c == losscol::Amount;
  placeEditor(!shut);
}

void frmFrugLoss::editorChanged() {
  const int r = mshResult.row(), c = mshResult.col();
  if (r < 1 || c < 1) return;
  const std::string text = value::Trim(Text1.text());
  // The amount uses the editor's text for this column, since the cell is written only afterwards;
  // typing 3 in Quantity with 2.5 in Price gives "7.50".
  if (c == losscol::Quantity || c == losscol::Price) {
    const int other = c == losscol::Quantity ? losscol::Price : losscol::Quantity;
    mshResult.setTextMatrix(r, losscol::Amount,
                            value::Format(value::BoxNumber(text) * value::BoxNumber(mshResult.textMatrix(r, other)),
                                          "#.00"));
  }
  mshResult.setTextMatrix(r, c, text);
  // Typed lines are unsaved work; laying the editor over a cell is not.
  if (!placing_) ModifyFlag = 1;
}

void frmFrugLoss::editorEnter() {
  const int r = mshResult.row();
  int c = mshResult.col();
  if (r < 1) return;
  std::string text = Text1.text();
  if (c == losscol::Quantity) {
    // VerifyQuantity trims text to its plain number or shows its own refusal; a refusal leaves the
    // editor in place.
    if (!VerifyQuantity(mshResult.textMatrix(r, losscol::Name), text)) return;
    // The line holds the number the check read ("-1,000" becomes -1000).
    mshResult.setTextMatrix(r, c, text);
  }
  if (c == losscol::Price) {
    if (!VerifyPrice(text)) return;
    mshResult.setTextMatrix(r, c, value::PlainNumber(text));
  }
  // An empty key asks for every batch (mode 0), any other key goes through the key search (mode
  // 1).
  if (c == losscol::Key) {
    ScanKey = value::Trim(text);
    int found = 0;
    // A failed read returns with the editor where it was.
    if (!forms::RunRead(*this, "商品库存", [&] { found = GetFrugStore(ScanKey.empty() ? 0 : 1, ScanKey); })) return;
    // 2 opens the stock window when the session has it; a single match has already filled the
    // line.
    if (found == 2) {
      if (ctx().forms().has("frmFrugStoreWindow")) ctx().forms().instance("frmFrugStoreWindow").show(ui::Modal, this);
    } else {
      MsgBox(ctx().FrugScanHelp, ui::vbInformation, "商品库存信息检索");
    }
    // The cursor goes to Quantity whether or not anything was found.
    mshResult.setCol(losscol::Quantity);
  } else if (c >= losscol::Batch && c <= losscol::Price) {
    if (c == losscol::Indate && !VerifyIndate(text, r, losscol::Indate)) {
      MsgBox(ctx().IndateHelp, ui::vbCritical, "提示");
      return;
    }
    // Enter steps one column right: Quantity (8) goes to Price (9), Price to Amount (10).
    mshResult.setCol(c + 1);
  }
  c = mshResult.col();
  // The editor is laid over whatever cell is now current; only Quantity and Price open, so after
  // Price it shows Amount shut.
  placeEditor(c == losscol::Quantity || c == losscol::Price);
}

int frmFrugLoss::GetFrugStore(int mode, std::string& key) {
  key = forms::DropApostrophes(key);
  const std::string head = kStockHead;
  // Mode 0 only reports whether any batch is in stock; it fills nothing.
  if (mode == 0) return db().query(head + " " + kStockTail, {ctx().CurPeriod}).empty() ? 0 : 2;
  // Any other mode counts as nothing found.
  if (mode != 1) return 0;
  const data::Rows rows = forms::FindByKey(db(), head, kStockTail, {ctx().CurPeriod}, key, "and",
                                    forms::KeyColumns{"barcode", "frugnumber", "pyjm", "frugname"});
  if (rows.empty()) return 0;
  // Several matches fill nothing but still return 2, so the caller opens the stock window to
  // choose.
  if (rows.size() == 1) FillLineFromStock(rows[0]);
  return 2;
}

void frmFrugLoss::FillLineFromStock(const data::Row& row) {
  const int r = mshResult.row();
  // No line to fill while the heading row is current.
  if (r < 1) return;
  // Read before the line shows any of it.
  const ledger::PurchaseSums sums =
      ledger::BatchPurchaseSums(db(), ctx().CurPeriod, row["商品编号"], ledger::NullableText(row, "生产批号"));
  // The Key column takes the goods number, not the key that was typed.
  const std::pair<int, const char*> cells[] = {
      {losscol::Key, "商品编号"}, {losscol::Name, "商品名称"},  {losscol::Spec, "规格含量"},
      {losscol::Factory, "生产厂家"}, {losscol::Unit, "单位"},  {losscol::Batch, "生产批号"},
      {losscol::Indate, "有效期至"}, {losscol::Confirm, "批准文号"},
  };
  for (const auto& [col, name] : cells) mshResult.setTextMatrix(r, col, row[name]);
  // The price is filled only when the batch's purchases sum to a positive quantity; otherwise the
  // Price cell keeps what it held.
  if (sums.quantity > 0) mshResult.setTextMatrix(r, losscol::Price, value::Format(ledger::AverageCost(sums), "#.00"));
}

bool frmFrugLoss::VerifyIndate(std::string& Indate, int xRow, int xCol) {
  Indate = value::Trim(Indate);
  const IndateCheck check = CheckIndate(Indate);
  // Without text from the check the cell is left as it was.
  if (!check.text) return false;
  Indate = *check.text;
  // The cell takes the check's text even when valid turns out false, so the user sees how the date
  // was read.
  mshResult.setTextMatrix(xRow, xCol, Indate);
  return check.valid;
}

bool frmFrugLoss::VerifyQuantity(const std::string& FrugName, std::string& CompareStr) {
  CompareStr = value::Trim(CompareStr);
  // Read whole ("-1,000" is minus a thousand); a value no books hold is no number.
  const auto q = value::ReadAmount(CompareStr);
  std::string refusal;
  if (CompareStr.empty())
    refusal = "[" + FrugName + "]数量不能为空！";
  else if (!q)
    refusal = "[" + FrugName + "]数量应输入数字！";
  else if (ctx().LossOrOver == 0 && *q > 0)
    refusal = "报损单，[" + FrugName + "]数量应输入负数！";
  else if (ctx().LossOrOver == 1 && *q < 0)
    refusal = "报溢单，[" + FrugName + "]数量应输入正数！";
  if (refusal.empty()) {
    CompareStr = value::PlainNumber(CompareStr);
    return true;
  }
  MsgBox(refusal, ui::vbCritical, "提示");
  return false;
}

bool frmFrugLoss::VerifyStoreNumber(double Quantity1, double Quantity2) {
  // Quantity1 is the negative sum the document takes from the batch: lines of -3 and -4 against a
  // stock of 5 give -2 and are refused.
  if (Quantity1 + Quantity2 >= 0) return true;
  MsgBox("【数量】大于库存数量，请重新输入！", ui::vbCritical, "提示");
  return false;
}

bool frmFrugLoss::VerifyPrice(const std::string& CompareStr) {
  // An empty refusal text means the price is accepted.
  const std::string refusal = PriceRefusal(CompareStr);
  if (refusal.empty()) return true;
  MsgBox(refusal, ui::vbCritical, "提示");
  return false;
}

void frmFrugLoss::AddLine() {
  mshResult.setRows(mshResult.rows() + 1);
  numberLines();
  // The new last row becomes current, numbered along with the rest.
  mshResult.setRow(mshResult.rows() - 1);
}

void frmFrugLoss::DelLine() {
  // Rows 0 and 1 are both turned away here, so the first line always stays.
  if (mshResult.row() <= 1) {
    MsgBox("请选择一条记录，再删除！", ui::vbInformation, "提示");
    return;
  }
  mshResult.removeItem(mshResult.row());
  numberLines();
  // The editor could be standing over the removed row, so it is hidden.
  Text1.setVisible(false);
}

void frmFrugLoss::FocusCell(int row, int col) {
  mshResult.setCurrent(row, col);
  placeEditor(true);
}

void frmFrugLoss::PrintLossList() {
  auto& c = ctx();
  c.GridPrintTime = "";
  c.PrintTitle = LabTitle.caption();
  // The report is shown only when the context can create the actReportLoss layout; its title is
  // this window's mode title.
  if (auto layout = c.layouts.create("actReportLoss", c)) layout->show(c.reportOutput());
}

}  // namespace stock
