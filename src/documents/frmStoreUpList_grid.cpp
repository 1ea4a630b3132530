// The line grid's cell editor: the text box Text1 laid over the current
// cell (the drop-down Combo1 over a typed warehouse), the Enter walk through
// a line's columns, the arrows, amounts and the document total.
#include "app/doclines.h"
#include "data/value.h"
#include "documents/frmStoreUpList.h"
#include "forms/trap.h"

namespace documents {

namespace L = app::doclines;

namespace {

// The editable colour; setEditorReadOnly swaps it for button face on locked columns.
constexpr ui::Colour kCyan = ui::rgb(0xC0, 0xFF, 0xFF);

}  // namespace

void frmStoreUpList::wireGrid() {
  mshResult.onClick = [this] { mshResult_Click(); };
  // The editors are placed by cell position, so scrolling hides them rather than leaving them over
  // the wrong cell.
  mshResult.onScroll = [this] {
    Text1.setVisible(false);
    Combo1.setVisible(false);
  };
  Text1.onChange = [this] { Text1_Change(); };
  Text1.onKeyDown = [this](int& keyCode, int) { Text1_KeyDown(keyCode); };
  // Each key press, Enter included, runs inside forms::RunRead, so a goods lookup error is handled
  // there.
  Text1.onKeyPress = [this](int& keyAscii) {
    forms::RunRead(*this, "商品信息", [&] { Text1_KeyPress(keyAscii); });
  };
  // Clicking a warehouse entry writes it into the current line cell. It sets ModifyFlag only when
  // the text differs from the cell.
  Combo1.onClick = [this] {
    if (mshResult.row() < 1) return;
    if (cell(mshResult.row(), mshResult.col()) != Combo1.text()) ModifyFlag = 1;
    mshResult.setText(Combo1.text());
  };
  Combo1.onKeyPress = [this](int& keyAscii) { Combo1_KeyPress(keyAscii); };
}

bool frmStoreUpList::readOnlyColumn(int col) const {
  // The amount column and the columns from kName through kConfirm are never typed into.
  if (col == L::kAmount || (col >= L::kName && col <= L::kConfirm)) return true;
  if (kind_->typedBatch) return false;
  // Batch, expiry date, stock and card are editable only for kinds that type their batch.
  return col == L::kBatch || col == L::kIndate || col == L::kStock || col == L::kCard;
}

void frmStoreUpList::setEditorReadOnly(bool readOnly) {
  Text1.setLocked(readOnly);
  Text1.setBackColor(readOnly ? ui::vbButtonFace : kCyan);
}

// byCell uses the grid's current cell box. Otherwise it uses column and row positions, with
// drawRow standing in for a line scrolled out of the ten visible rows.
void frmStoreUpList::placeText(bool byCell, int drawRow) {
  const int col = mshResult.col();
  if (byCell) {
    Text1.move(mshResult.left() + mshResult.cellLeft() - 20, mshResult.top() + mshResult.cellTop() - 30,
               mshResult.cellWidth(), mshResult.cellHeight());
  } else {
    if (drawRow < 0) drawRow = mshResult.row();
    Text1.move(mshResult.left() + mshResult.colPos(col) + 30, mshResult.top() + mshResult.rowPos(drawRow) + 20,
               mshResult.colWidth(col), mshResult.cellHeight());
  }
  // placing_ tells Text1_Change that the text comes from the cell, not from typing, so ModifyFlag
  // stays unset.
  placing_ = true;
  Text1.setText(cell(mshResult.row(), col));
  placing_ = false;
}

void frmStoreUpList::placeCombo(bool byCell, int drawRow) {
  const int col = mshResult.col();
  if (byCell) {
    Combo1.move(mshResult.left() + mshResult.cellLeft() - 20, mshResult.top() + mshResult.cellTop() - 30,
                mshResult.cellWidth());
  } else {
    if (drawRow < 0) drawRow = mshResult.row();
    Combo1.move(mshResult.left() + mshResult.colPos(col) + 30, mshResult.top() + mshResult.rowPos(drawRow) + 20,
                mshResult.colWidth(col));
  }
  // The combo has no change handler, so filling it needs no placing_ guard.
  Combo1.setText(cell(mshResult.row(), col));
}

void frmStoreUpList::mshResult_Click() {
  try {
    const int row = mshResult.row();
    const int col = mshResult.col();
    // The heading row and the columns past kLastShown open no editor.
    if (col > L::kLastShown || row == 0) return;
    setEditorReadOnly(readOnlyColumn(col));
    if (col == L::kStock && kind_->typedBatch) {
      placeCombo(true);
      Combo1.setVisible(true);
      Combo1.setFocus();
      Text1.setVisible(false);
    } else {
      placeText(true);
      Text1.setVisible(true);
      Text1.setFocus();
      Combo1.setVisible(false);
    }
    std::string goods = cell(row, L::kGoods);
    // The cell's goods number is passed to the mshRefresh overload, even when it is empty.
    mshRefresh(goods);
  } catch (const std::exception&) {
    // A click ends quietly on any error.
  }
}

void frmStoreUpList::computeAmount(int row, const std::string& quantity, const std::string& price) {
  // Each operand is rounded to two decimals first: quantity 3 with price 2.456 gives 3.00 × 2.46 =
  // 7.38.
  const double q = value::Val(value::Format(std::string_view(quantity), "0.00"));
  const double p = value::Val(value::Format(std::string_view(price), "0.00"));
  mshResult.setTextMatrix(row, L::kAmount, value::Format(q * p, "0.00"));
}

void frmStoreUpList::Text1_Change() {
  const int row = mshResult.row();
  const int col = mshResult.col();
  if (row < 1) return;
  const std::string text = Text1.text();
  // Any edit of a line is an unsaved change; the editor arriving on a cell is not.
  if (!placing_ && text != cell(row, col)) ModifyFlag = 1;
  // Typing over the stock column is never copied into the cell; a typed-batch kind edits that
  // column through Combo1.
  if (col != L::kStock) mshResult.setTextMatrix(row, col, text);
  if (col == L::kQuantity) {
    computeAmount(row, text, cell(row, L::kPrice));
    SumPayMoney();
  } else if (col == L::kPrice) {
    // The cell gets the price formatted to two decimals, while Text1 keeps what was typed.
    mshResult.setTextMatrix(row, col, value::Format(std::string_view(text), "0.00"));
    computeAmount(row, cell(row, L::kQuantity), text);
    SumPayMoney();
  }
}

// The running total is kept in the text box itself and read back on each line, reformatted to two
// decimals each time. Lines with an empty amount add 0.
void frmStoreUpList::SumPayMoney() {
  txtTotalPayMoney.setText("");
  for (int r = 1; r < mshResult.rows(); ++r) {
    const double total = value::Val(txtTotalPayMoney.text()) + value::Val(cell(r, L::kAmount));
    txtTotalPayMoney.setText(value::Format(total, "0.00"));
  }
  // When comBalance reads 全部现款结清, the settlement amount follows the total.
  if (value::Trim(comBalance.text()) == "全部现款结清") txtBalanceMoney.setText(txtTotalPayMoney.text());
}

void frmStoreUpList::moveTo(int row, int col) {
  mshResult.setCurrent(row, col);
  placeText(false);
}

void frmStoreUpList::arrive(int col) {
  // On arrival only the amount is locked, and for kinds without a typed batch the stock and card
  // columns as well.
  setEditorReadOnly(col == L::kAmount || (!kind_->typedBatch && (col == L::kStock || col == L::kCard)));
  if (col == L::kStock && kind_->typedBatch) {
    placeCombo(true);
    Text1.setVisible(false);
    Combo1.setVisible(true);
    Combo1.setFocus();
  } else {
    Combo1.setVisible(false);
    Text1.setVisible(true);
    Text1.setFocus();
  }
}

void frmStoreUpList::Text1_KeyDown(int& keyCode) {
  const int row = mshResult.row();
  const int col = mshResult.col();
  if (keyCode == ui::Key::Down && row >= 1 && row < mshResult.rows() - 1) {
    moveTo(row + 1, col);
  } else if (keyCode == ui::Key::Up && row >= 2) {
    moveTo(row - 1, col);
  }
}

void frmStoreUpList::Text1_KeyPress(int& keyAscii) {
  if (keyAscii != ui::Key::Enter) return;
  const int row = mshResult.row();
  const int col = mshResult.col();
  if (row < 1) return;
  const bool typed = kind_->typedBatch;
  // Quantity, price and goods are checked before moving. A refusal returns with the editor still
  // on the cell.
  if (col == L::kQuantity) {
    std::string quantity = Text1.text();
    if (!VerifyQuantity(cell(row, L::kName), quantity)) return;
    // The line holds the number the check read ("1,000" becomes 1000).
    if (quantity != value::Trim(Text1.text())) mshResult.setTextMatrix(row, col, quantity);
  } else if (col == L::kPrice) {
    if (!VerifyPrice(Text1.text())) return;
  } else if (col == L::kGoods) {
    if (!searchGoods()) return;
  }
  switch (col) {
    case L::kGoods:
      // A typed-batch kind goes from goods to batch, and the others skip straight to quantity.
      moveTo(row, typed ? L::kBatch : L::kQuantity);
      arrive(mshResult.col());
      break;
    case L::kName:
    case L::kSpec:
    case L::kFactory:
    case L::kUnit:
      moveTo(row, col + 1);
      break;
    case L::kConfirm:
    case L::kBatch:
      moveTo(row, col + 1);
      if (typed) arrive(col + 1);
      break;
    case L::kIndate: {
      std::string date = Text1.text();
      if (!VerifyIndate(date, row, L::kIndate)) {
        // VerifyIndate shows no message of its own, so the help text is shown here.
        MsgBox(ctx().IndateHelp, ui::vbCritical, "提示");
        return;
      }
      moveTo(row, L::kQuantity);
      arrive(L::kQuantity);
      break;
    }
    case L::kQuantity:
    case L::kPrice:
    case L::kAmount:
      moveTo(row, col + 1);
      arrive(col + 1);
      break;
    case L::kStock:
      moveTo(row, L::kCard);
      break;
    case L::kCard: {
      // Enter on the card column of the last line adds a new line, and on any other line it goes
      // to the next line's goods column.
      if (row == mshResult.rows() - 1)
        AddLine();
      else
        mshResult.setCurrent(row + 1, L::kGoods);
      const int line = mshResult.row();
      // A line below the tenth visible one is drawn at the place of the line above it.
      placeText(false, line > mshResult.topRow() + 9 ? line - 1 : line);
      setEditorReadOnly(false);
      Combo1.setVisible(false);
      Text1.setVisible(true);
      Text1.setFocus();
      break;
    }
    default:
      break;
  }
}

void frmStoreUpList::Combo1_KeyPress(int& keyAscii) {
  if (keyAscii != ui::Key::Enter || mshResult.row() < 1) return;
  // Enter on the warehouse drop-down moves to the card column on the same line.
  mshResult.setCol(L::kCard);
  placeText(true);
  Text1.setVisible(true);
  Text1.setFocus();
  Combo1.setVisible(false);
}

void frmStoreUpList::FocusCell(int line, int col) {
  mshResult.setCurrent(line, col);
  const int top = mshResult.topRow();
  int drawRow = line;
  if (line > top + 9)
    drawRow = top + 9;
  else if (mshResult.rowPos(line) < mshResult.rowPos(top))
    drawRow = top;
  if (col == L::kStock) {
    placeCombo(false, drawRow);
    Combo1.setVisible(true);
    Combo1.setFocus();
    Text1.setVisible(false);
  } else {
    placeText(false, drawRow);
    Text1.setVisible(true);
    setEditorReadOnly(false);
    Text1.setFocus();
    Combo1.setVisible(false);
  }
  mshResult.setCurrent(line, col);
}

}  // namespace documents
