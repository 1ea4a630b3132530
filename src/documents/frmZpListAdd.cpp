/*
 * Edits a gift document for one customer: the header boxes are filled from the context's Tally
 * values, and the line grid is edited through a single floating box, Text1, laid over the clicked
 * cell. A click places the editor, which is typed in only on the goods, quantity and price
 * columns. Enter checks the cell and moves on; on the goods column it asks GetFrugStore for
 * current-period stock and opens frmFrugStoreWindow. Text1_Change keeps each line's amount equal
 * to quantity times price while typing. Adding or deleting lines, or editing the customer name,
 * sets ModifyFlag, and unloading then asks before the changes are dropped.
 */
#include "documents/frmZpListAdd.h"

#include <cctype>

#include "app/listmode.h"
#include "data/value.h"
#include "forms/grid.h"
#include "forms/keysearch.h"
#include "forms/look.h"
#include "forms/trap.h"
#include "stock/linechecks.h"

namespace documents {

namespace LM = app::listmode;

namespace {

// kTyped backs boxes that accept typing; kLocked backs read-only ones.
constexpr ui::Colour kTyped = ui::rgb(0xC0, 0xFF, 0xFF);   // &HFFFFC0
constexpr ui::Colour kLocked = ui::rgb(0xFF, 0xC0, 0xC0);  // &HC0C0FF
constexpr ui::Colour kRed = ui::rgb(0xFF, 0, 0);

// Eleven headings cover columns 0 through kAmount (10), and kWidths holds their widths in the same
// order.
constexpr const char* kHeadings[] = {"序号",     "商品检索", "商品名称", "规格含量", "生产厂家", "单位",
                                     "生产批号", "有效期至", "赠品数量", "平均进价", "金额"};
constexpr int kWidths[] = {500, 800, 1570, 1250, 1900, 500, 1000, 1000, 800, 800, 800};
// Columns past kAmount, kConfirm (11) among them, get width 0 and stay hidden.
constexpr int kCols = 24;

// True only for a non-empty run of digits; an empty string gives false. The unsigned char keeps
// std::isdigit defined for bytes above 127.
bool AllDigits(const std::string& text) {
  for (unsigned char ch : text)
    if (!std::isdigit(ch)) return false;
  return !text.empty();
}

}  // namespace

frmZpListAdd::frmZpListAdd(ui::Session& s) : AppForm(s, "frmZpListAdd") {
  Toolbar1.onButtonClick = [this](ui::ToolButton& b) { Toolbar1_ButtonClick(b); };
  txtProviderName.onChange = [this] { ModifyFlag = 1; };
  txtJzJe.onChange = [this] { balance(); };
  mshResult.onClick = [this] { mshResult_Click(); };
  // The editor sits at fixed coordinates, so it is hidden once the cells scroll away from under
  // it.
  mshResult.onScroll = [this] { Text1.setVisible(false); };
  Text1.onChange = [this] { Text1_Change(); };
  Text1.onKeyPress = [this](int& keyAscii) {
    // Enter on the goods column reads stock, so the handler runs inside RunRead under the "商品库存"
    // title.
    forms::RunRead(*this, "商品库存", [&] { Text1_KeyPress(keyAscii); });
  };
  // The note is the header's last box: Enter goes on to the first line.
  txtAddDesReason.onKeyPress = [this](int& key) {
    if (key == ui::Key::Enter) forms::EnterFirstCell(mshResult);
  };
}

void frmZpListAdd::design() {
  setCaption("赠品单");
  setBorderStyle(ui::bsFixedSingle);
  setControlBox(false);
  setShowInTaskbar(false);
  setStartUpPosition(ui::spCenterScreen);
  move(0, 0, 11865, 7800);

  Toolbar1.move(0, 0, 11865, 600);
  Toolbar1.add("Save", "保存").setToolTipText("保存采购入库单");
  Toolbar1.add("", "", ui::tbrSeparator);
  Toolbar1.add("Add", "增明细").setToolTipText("添加药品明细");
  Toolbar1.add("Del", "删明细").setToolTipText("删除药品明细");
  Toolbar1.add("", "", ui::tbrSeparator);
  Toolbar1.add("Print", "打印").setToolTipText("打印采购入库单");
  Toolbar1.add("", "", ui::tbrSeparator);
  Toolbar1.add("Exit", "退出").setToolTipText("返回主菜单");

  LabTitle.setCaption("客户赠品单");
  LabTitle.setFontSize(18);
  LabTitle.setFontBold(true);
  LabTitle.move(4200, 660, 3000, 435);
  const std::pair<ui::Label*, const char*> top[] = {{&labDate, "日期："}, {&Label2, "制单："}, {&Label3, "单据号："}};
  ui::Label* values[] = {&LabRq, &labMakeList, &labListNumber};
  // Three caption/value pairs, 3840 apart; each value starts 900 to the right of its caption.
  for (int i = 0; i < 3; ++i) {
    top[i].first->setCaption(top[i].second);
    top[i].first->move(120 + i * 3840, 1200, 900, 255);
    values[i]->setCaption("");
    values[i]->move(1020 + i * 3840, 1200, 2700, 255);
  }
  // Header boxes: label, box, typed or locked.
  struct Field {
    ui::Label* label;
    const char* caption;
    ui::TextBox* box;
    bool typed;
  };
  const Field fields[] = {
      {&labProviderIndex, "*客户检索：", &txtProvider, false}, {&LabProviderName, "*客户名称：", &txtProviderName, false},
      {&Label11, "特约内容：", &txtTyNr, false},              {&Label12, "*本次待结金额:", &Text3, false},
      {&Label13, "*上次余额:", &Text2, false},                {&Label14, "*本次结转金额:", &txtJzJe, true},
      {&Label15, "*本次余额:", &Text4, true},                 {&Label16, "附加说明:", &txtAddDesReason, true},
  };
  for (int i = 0; i < 8; ++i) {
    const Field& f = fields[i];
    // Eight boxes flow three per row. For example, i = 4 gives x = 120 + 3840 = 3960 and y = 1560
    // + 420 = 1980, and the box starts 1320 to the right of its label.
    const int x = 120 + (i % 3) * 3840, y = 1560 + (i / 3) * 420;
    f.label->setCaption(f.caption);
    f.label->move(x, y + 40, 1300, 255);
    f.box->move(x + 1320, y, 2400, 330);
    f.box->setText("");
    // Boxes marked typed false are locked and coloured kLocked.
    f.box->setLocked(!f.typed);
    f.box->setBackColor(f.typed ? kTyped : kLocked);
  }
  mshResult.move(0, 2940, 11835, 4200);
  mshResult.setCols(kCols);
  mshResult.setRows(2);
  mshResult.setFixedRows(1);
  mshResult.setFixedCols(1);
  Text1.setVisible(false);
  Text1.setText("");
  Label17.setCaption("说明：");
  Label17.setForeColor(kRed);
  Label17.move(120, 7200, 900, 255);
}

void frmZpListAdd::Form_Load() {
  auto& c = ctx();
  // Later goods lookups read from the context that they come from a document window.
  c.FrugScanFrom = app::frugscan::kDocument;
  ModifyFlag = 0;
  LabRq.setCaption(desktop().today());
  labMakeList.setCaption(c.OperName);
  SetGiftGridWidths();
  // Only columns up to kAmount get headings; the hidden columns keep theirs empty.
  for (int col = 0; col <= kAmount; ++col) mshResult.setTextMatrix(0, col, kHeadings[col]);
  forms::PaintHeadingRow(mshResult, forms::kHeadingColour, 1);
  numberLines();
  // In kPurchaseReturn mode the Save and Print tooltips switch to the gift wording. Other modes
  // keep the wording set in design().
  if (c.ListMode == LM::kPurchaseReturn) {
    Toolbar1.button("Save").setToolTipText("保存赠品单");
    Toolbar1.button("Print").setToolTipText("打印赠品单");
  }
  txtProvider.setText(c.TallyCustomerNumber);
  txtProviderName.setText(c.TallyCustomerName);
  txtTyNr.setText(c.TallyTerms);
  Text3.setText(c.TallyUncounted);
  Text2.setText(c.TallyCarried);
  txtJzJe.setText(c.TallyLimit);
  // The new balance is computed from the handed-over values.
  balance();
}

void frmZpListAdd::SetGiftGridWidths() {
  for (int col = 0; col < kCols; ++col) mshResult.setColWidth(col, col <= kAmount ? kWidths[col] : 0);
}

void frmZpListAdd::numberLines() {
  forms::NumberRows(mshResult);
}

// 本次余额 = 上次余额 + 本次待结金额 - 本次结转金额.
void frmZpListAdd::balance() {
  // For example, last balance 100, pending 50 and carry-over 30 give "120.00".
  Text4.setText(
      value::Format(value::BoxNumber(Text2.text()) + value::BoxNumber(Text3.text()) - value::BoxNumber(txtJzJe.text()), "0.00"));
}

void frmZpListAdd::setEditorLocked(bool locked) {
  Text1.setLocked(locked);
  Text1.setBackColor(locked ? ui::vbButtonFace : kTyped);
}

void frmZpListAdd::placeEditor() {
  const int col = mshResult.col();
  // The 30 and 20 offsets place the editor inside the cell's borders, sized to the current cell.
  Text1.move(mshResult.left() + mshResult.colPos(col) + 30, mshResult.top() + mshResult.rowPos(mshResult.row()) + 20,
             mshResult.colWidth(col), mshResult.cellHeight());
  Text1.setText(cell(mshResult.row(), col));
  Text1.setVisible(true);
  Text1.setFocus();
}

void frmZpListAdd::mshResult_Click() {
  const int col = mshResult.col();
  // Clicks on hidden columns or on the heading row do nothing.
  if (col > kAmount || mshResult.row() == 0) return;
  // Goods, quantity and price can be typed in; other visible columns show their text locked.
  setEditorLocked(!(col == kGoods || col == kQuantity || col == kPrice));
  placeEditor();
}

void frmZpListAdd::Text1_Change() {
  const int row = mshResult.row();
  const int col = mshResult.col();
  if (row < 1) return;
  const std::string text = Text1.text();
  // The amount follows the edit. For example, typing quantity "3" against price "2.5" writes
  // "7.50". The edited cell itself then gets the trimmed text.
  if (col == kQuantity)
    mshResult.setTextMatrix(row, kAmount, value::Format(value::BoxNumber(value::Trim(text)) *
                                                            value::BoxNumber(value::Trim(cell(row, kPrice))), "#.00"));
  else if (col == kPrice)
    mshResult.setTextMatrix(row, kAmount, value::Format(value::BoxNumber(value::Trim(text)) *
                                                            value::BoxNumber(value::Trim(cell(row, kQuantity))), "#.00"));
  mshResult.setTextMatrix(row, col, value::Trim(text));
}

void frmZpListAdd::Text1_KeyPress(int& keyAscii) {
  if (keyAscii != ui::Key::Enter) return;
  const int row = mshResult.row();
  int col = mshResult.col();
  if (row == 0) return;
  std::string text = Text1.text();
  if (col == kQuantity) {
    // A refused quantity keeps the editor on the same cell.
    if (!VerifyQuantity(cell(row, kName), text)) return;
    mshResult.setTextMatrix(row, col, text);  // the number the check read ("1,000" is 1000)
  }
  if (col == kPrice) {
    if (!VerifyPrice(text)) return;
    mshResult.setTextMatrix(row, col, value::PlainNumber(text));
  }
  if (col == kGoods) {
    ScanKey = value::Trim(text);
    auto& c = ctx();
    // An empty key uses mode 0 (any stock); otherwise mode 1 matches the key, with apostrophes
    // stripped from ScanKey. Either way the cursor then goes to the quantity column.
    if (GetFrugStore(ScanKey.empty() ? 0 : 1, ScanKey) == 2) {
      if (c.forms().has("frmFrugStoreWindow")) c.forms().instance("frmFrugStoreWindow").show(ui::Modal);
    } else {
      MsgBox(c.FrugScanHelp, ui::vbInformation, "商品库存信息检索");
    }
    col = kQuantity;
  } else if (col >= kBatch && col <= kPrice) {
    if (col == kIndate) {
      std::string date = text;
      if (!VerifyIndate(date, row, kIndate)) {
        MsgBox(ctx().IndateHelp, ui::vbCritical, "提示");
        return;
      }
    }
    ++col;
  }
  mshResult.setCurrent(row, col);
  setEditorLocked(!(col == kQuantity || col == kPrice));
  placeEditor();
}

int frmZpListAdd::GetFrugStore(int mode, std::string& key) {
  key = forms::DropApostrophes(key);
  constexpr const char* head = "select frugnumber from instore where TreasurerPeriod=?";
  // Groups by goods, name and batch, and keeps the groups whose summed quantity is above zero.
  constexpr const char* tail = "group by frugnumber,frugname,batchnumber having sum(val(quantity))>0";
  const data::Params period = {ctx().CurPeriod};
  // Mode 0 only asks whether any such batch exists. Mode 1 narrows the batches by key through
  // FindByKey with "and". Any other mode gives 0.
  if (mode == 0) return db().first(std::string(head) + " " + tail, period) ? 2 : 0;
  if (mode != 1) return 0;
  const data::Rows rows =
      forms::FindByKey(db(), head, tail, period, key, "and", forms::KeyColumns{"barcode", "frugnumber", "pyjm", "frugname"});
  return rows.empty() ? 0 : 2;
}

bool frmZpListAdd::VerifyIndate(std::string& Indate, int xRow, int xCol) {
  // This window checks whatever the settings say.
  Indate = value::Trim(Indate);
  // Text shorter than 6 fails. Six digits are year and month, with the day set to the month's last
  // day (February always 28). Eight digits get dashes inserted as year, month and day. Seven
  // digits, and years outside 2007 to 2050, fail. Any other text goes to IsDate as trimmed.
  if (value::Len(Indate) < 6) return false;
  if (AllDigits(Indate)) {
    const std::size_t len = Indate.size();
    if (len == 7) return false;
    if (len == 6 || len == 8) {
      const int year = std::stoi(Indate.substr(0, 4));
      if (year < 2007 || year > 2050) return false;
      std::string day;
      if (len == 6) {
        const int m = std::stoi(Indate.substr(4, 2));
        if (m < 1 || m > 12) return false;
        day = m == 2 ? "28" : (m == 4 || m == 6 || m == 9 || m == 11) ? "30" : "31";
      } else {
        day = Indate.substr(6, 2);
      }
      Indate = Indate.substr(0, 4) + "-" + Indate.substr(4, 2) + "-" + day;
    }
  }
  // The cell receives the normalised text even when IsDate then rejects it.
  mshResult.setTextMatrix(xRow, xCol, Indate);
  return value::IsDate(Indate);
}

bool frmZpListAdd::VerifyQuantity(const std::string& FrugName, std::string& CompareStr) {
  CompareStr = value::Trim(CompareStr);
  const auto q = value::ReadAmount(CompareStr);  // read whole; a value no books hold is no number
  std::string refusal;
  // Checked in order: empty, unreadable, then not positive, so zero is refused along with
  // negatives.
  if (CompareStr.empty())
    refusal = "[" + FrugName + "]数量不能为空！";
  else if (!q)
    refusal = "[" + FrugName + "]数量应输入数字！";
  else if (*q <= 0)
    refusal = "赠品单，[" + FrugName + "]数量应输入正数！";
  if (refusal.empty()) {
    CompareStr = value::PlainNumber(CompareStr);
    return true;
  }
  MsgBox(refusal, ui::vbCritical, "提示");
  return false;
}

bool frmZpListAdd::VerifyStoreNumber(const std::string& Quantity1, const std::string& Quantity2) {
  // Passes when the stock (Quantity2) is at least the wanted quantity (Quantity1). For example, 5
  // wanted against 3 in stock is refused.
  if (value::Val(Quantity2) - value::Val(Quantity1) >= 0) return true;
  MsgBox("【数量】大于库存数量，库存数量为[" + Quantity2 + "],请重新输入！", ui::vbCritical, "提示");
  return false;
}

bool frmZpListAdd::VerifyPrice(const std::string& CompareStr) {
  // An empty refusal from stock::PriceRefusal means the price is accepted.
  const std::string refusal = stock::PriceRefusal(CompareStr);
  if (refusal.empty()) return true;
  MsgBox(refusal, ui::vbCritical, "提示");
  return false;
}

void frmZpListAdd::AddGiftLine() {
  const int line = mshResult.rows();
  mshResult.addItem(std::to_string(line));
  mshResult.setRowHeight(line, ui::FlexGrid::kDefaultRowHeight);
  numberLines();
  // The new line keeps the current column, or takes goods when the cursor is on column 0.
  mshResult.setCurrent(line, mshResult.col() < 1 ? kGoods : mshResult.col());
}

void frmZpListAdd::DelGiftLine() {
  const int row = mshResult.row();
  // Row 1 cannot be deleted, so the first line always stays.
  if (row <= 1) {
    MsgBox("请选择一条记录，再删除！", ui::vbInformation, "提示");
    return;
  }
  mshResult.removeItem(row);
  numberLines();
  Text1.setVisible(false);
}

void frmZpListAdd::PrintGiftList() {
  auto& c = ctx();
  c.GridPrintTime = "";
  c.PrintTitle = LabTitle.caption();
  // Prints through the actReportLoss layout under this window's title. Nothing prints when the
  // layout is not created.
  if (auto layout = c.layouts.create("actReportLoss", c)) layout->show(c.reportOutput());
}

void frmZpListAdd::FocusGiftCell(int row, int col) {
  mshResult.setCurrent(row, col);
  // The editor is unlocked whatever column it lands on.
  setEditorLocked(false);
  placeEditor();
  mshResult.setCurrent(row, col);
}

void frmZpListAdd::Toolbar1_ButtonClick(ui::ToolButton& button) {
  const std::string key = button.key();
  if (key == "Add") {
    ModifyFlag = 1;
    AddGiftLine();
  } else if (key == "Del") {
    ModifyFlag = 1;
    DelGiftLine();
  } else if (key == "Save") {
    SaveGiftList();
  } else if (key == "Print") {
    // Printing needs a document number.
    if (labListNumber.caption().empty())
      MsgBox("没有信息，不能打印！", ui::vbInformation, "提示");
    else
      PrintGiftList();
  } else if (key == "Exit") {
    unload();
  }
}

void frmZpListAdd::Form_Unload(int& cancel) {
  if (ModifyFlag != 1) return;
  // Only a modified document asks. Answering No cancels the unload.
  if (MsgBox("修改的数据没有存盘，强制退出吗[Y/N]?", ui::vbYesNo, "提示") == ui::vbNo) cancel = 1;
}

}  // namespace documents
