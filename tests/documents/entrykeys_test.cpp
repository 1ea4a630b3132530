// The Enter key of the line editor in every kind the multi-kind window
// serves: where it carries the editor from each column, in which state, and
// the checks and searches it runs on the way.
#include "document_fixture.h"

namespace doctest {
namespace {

constexpr ui::Colour kCyan = ui::rgb(0xC0, 0xFF, 0xFF);
constexpr int kReceiptKinds[] = {0, 2};
constexpr int kStockKinds[] = {1, 3, 4, 5, 6, 7, 60, 61};

class EntryKeysTest : public DocumentTest {
 protected:
  EntryKeysTest() {
    ctx.SystemMode = 0;
    ledger("RK200912010001", "1001", "B1", "10", "120", "001");
    ledger("RK200912010002", "1002", "C1", "8", "16", "001");
  }

  static bool returns(int k) { return k == 1 || k == 3 || k == 5 || k == 7; }
  static bool receipt(int k) { return k == 0 || k == 2; }

  // A line as the stock search fills it, quantity and price typed.
  static void fillLine(frmStoreUpList& f, int row, int k) {
    const Strings cells = {"1001", "阿莫西林", "10片", "本地药厂", "盒", "国药准字1001", "B1", "2011-06-30",
                           returns(k) ? "-1" : "1", "12.00", "12.00", "主仓", "A1"};
    for (int c = 1; c <= 13; ++c) f.mshResult.setTextMatrix(row, c, cells[c - 1]);
  }

  void done(frmStoreUpList& f) {
    f.ModifyFlag = 0;
    closeQuietly(f);
  }
};

// Each column of a filled line: the column Enter leads to, whether the
// editor is then read-only, and whether the warehouse drop-down replaces it.
TEST_F(EntryKeysTest, EnterCarriesTheEditorThroughTheLineInTheOrderOfTheKind) {
  struct Step {
    int from, to;
    bool readOnly, combo;
  };
  const Step receiptRoad[] = {
      {2, 3, true, false},   {3, 4, true, false},   {4, 5, true, false},    {5, 6, true, false},
      {6, 7, false, false},  {7, 8, false, false},  {8, 9, false, false},   {9, 10, false, false},
      {10, 11, true, false}, {11, 12, false, true}, {13, 1, false, false},
  };
  // The stock cells a click makes read-only stay so where Enter stops short
  // of the arrival rule (6 to 7, 7 to 8, 12 to 13).
  const Step stockRoad[] = {
      {2, 3, true, false},   {3, 4, true, false},   {4, 5, true, false},   {5, 6, true, false},
      {6, 7, true, false},   {7, 8, true, false},   {8, 9, false, false},  {9, 10, false, false},
      {10, 11, true, false}, {11, 12, true, false}, {12, 13, true, false}, {13, 1, false, false},
  };
  auto walk = [&](int k, const Step* steps, std::size_t count) {
    SCOPED_TRACE("kind " + std::to_string(k));
    auto& f = kind(k);
    f.mshResult.setRows(3);
    fillLine(f, 1, k);
    fillLine(f, 2, k);
    for (std::size_t i = 0; i < count; ++i) {
      const Step& s = steps[i];
      SCOPED_TRACE("from " + std::to_string(s.from));
      drv.clickCell(f.mshResult, 1, s.from);
      enter(f);
      EXPECT_EQ(f.mshResult.col(), s.to);
      EXPECT_EQ(f.mshResult.row(), s.to == 1 ? 2 : 1);
      EXPECT_EQ(f.mshResult.rows(), 3);  // an earlier line: no line appended
      EXPECT_EQ(f.Combo1.visible(), s.combo);
      EXPECT_EQ(f.Text1.visible(), !s.combo);
      if (s.combo) {
        EXPECT_EQ(f.Combo1.text(), "主仓");
        continue;
      }
      EXPECT_EQ(f.Text1.locked(), s.readOnly);
      EXPECT_EQ(f.Text1.backColor(), s.readOnly ? ui::vbButtonFace : kCyan);
      EXPECT_EQ(f.Text1.text(), f.mshResult.textMatrix(f.mshResult.row(), s.to));
      // Placed by the grid's offsets, not by the clicked cell.
      EXPECT_EQ(f.Text1.left(), f.mshResult.left() + f.mshResult.colPos(s.to) + 30);
    }
    done(f);
  };
  for (int k : kReceiptKinds) walk(k, receiptRoad, std::size(receiptRoad));
  for (int k : kStockKinds) walk(k, stockRoad, std::size(stockRoad));
}

TEST_F(EntryKeysTest, EnterOnTheLastShelfAppendsALineAndOnTheHeadingDoesNothing) {
  for (int k : {2, 7, 60}) {
    SCOPED_TRACE(k);
    auto& f = kind(k);
    fillLine(f, 1, k);
    drv.clickCell(f.mshResult, 1, 13);
    enter(f);
    EXPECT_EQ(f.mshResult.rows(), 3);
    EXPECT_EQ(f.mshResult.row(), 2);
    EXPECT_EQ(f.mshResult.col(), 1);
    EXPECT_EQ(f.mshResult.textMatrix(2, 0), "2");
    EXPECT_FALSE(f.Text1.locked());
    EXPECT_TRUE(f.Text1.hasFocus());

    f.mshResult.setCurrent(0, 9);
    enter(f);
    EXPECT_EQ(f.mshResult.row(), 0);
    EXPECT_EQ(f.mshResult.col(), 9);
    done(f);
  }
}

// A line more than nine below the first one shown takes the editor at the
// place of the line above it.
TEST_F(EntryKeysTest, ALineFarBelowTheTopTakesTheEditorAtTheLineAbove) {
  auto& f = kind(1);
  f.mshResult.setRows(11);
  for (int r = 1; r <= 10; ++r) fillLine(f, r, 1);
  ASSERT_EQ(f.mshResult.topRow(), 1);
  drv.clickCell(f.mshResult, 9, 13);
  enter(f);  // row 10 = top + 9: its own place
  EXPECT_EQ(f.Text1.top(), f.mshResult.top() + f.mshResult.rowPos(10) + 20);
  drv.clickCell(f.mshResult, 10, 13);
  enter(f);  // row 11, appended
  EXPECT_EQ(f.mshResult.row(), 11);
  EXPECT_EQ(f.Text1.top(), f.mshResult.top() + f.mshResult.rowPos(10) + 20);
  done(f);
}

// The quantity's sign follows the kind: returns take negative numbers or
// zero, the others positive ones; a fraction is refused before anything.
TEST_F(EntryKeysTest, TheQuantityIsCheckedBySignOfTheKindBeforeMovingOn) {
  struct Case {
    int kind;
    const char* typed;
    const char* refusal;  // null: passes on to the price
  };
  const Case cases[] = {
      {1, "-3", nullptr},           {60, "-3", "]数量应大于零！"}, {7, "3", "]数量应为负数！"},
      {1, "0", nullptr},            {3, "0", nullptr},            {5, "0", nullptr},
      {7, "0", nullptr},            {2, "0", "]数量应大于零！"},   {6, "0", "]数量应大于零！"},
      {60, "0", "]数量应大于零！"},  {61, "0", "]数量应大于零！"},  {61, "4", nullptr},
      {3, "-2.5", "]数量不能有小数！"}, {60, "abc", "]数量应输入数字！"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + ":" + c.typed);
    auto& f = kind(c.kind);
    fillLine(f, 1, c.kind);
    typeCell(f, 1, L::kQuantity, c.typed);
    if (c.refusal) desk.expectMsgBox(std::string("[阿莫西林") + c.refusal, "提示", ui::vbCritical);
    enter(f);
    EXPECT_EQ(f.mshResult.col(), c.refusal ? L::kQuantity : L::kPrice);
    if (c.refusal) {
      EXPECT_EQ(f.Text1.text(), c.typed);
    }
    done(f);
  }
}

TEST_F(EntryKeysTest, TheReadOnlyExpiryOfAStockLineIsStillChecked) {
  auto& f = kind(5);
  fillLine(f, 1, 5);
  f.mshResult.setTextMatrix(1, L::kIndate, "200713");
  drv.clickCell(f.mshResult, 1, L::kIndate);
  EXPECT_TRUE(f.Text1.locked());
  desk.expectMsgBox("有效期帮助", "提示", ui::vbCritical);
  enter(f);
  EXPECT_EQ(f.mshResult.col(), L::kIndate);
  f.mshResult.setTextMatrix(1, L::kIndate, "20110630");
  drv.clickCell(f.mshResult, 1, L::kIndate);
  enter(f);
  EXPECT_EQ(f.mshResult.col(), L::kQuantity);
  EXPECT_EQ(f.mshResult.textMatrix(1, L::kIndate), "2011-06-30");
  done(f);
}

TEST_F(EntryKeysTest, TheGoodsKeyWantsThePartnerOfTheKindAndThePriceLevel) {
  struct Case {
    int kind;
    const char* message;
  };
  const Case cases[] = {{60, "请先进行客户检索,客户名称不能为空!"},
                        {61, "请先进行客户检索,客户名称不能为空!"},
                        {1, "请先进行供应商检索,供应商名称不能为空!"},
                        {2, "请先进行供应商检索,供应商名称不能为空!"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    auto& f = kind(c.kind);
    typeCell(f, 1, L::kGoods, "amxl");
    desk.expectMsgBox(c.message, "提示", ui::vbCritical);
    enter(f);
    EXPECT_EQ(f.mshResult.col(), L::kGoods);
    EXPECT_EQ(f.Text1.text(), "amxl");
    EXPECT_TRUE(f.txtProvider.hasFocus());
    done(f);
  }
  // A modified sale whose price level is empty.
  auto& s = kind(6);
  s.txtProviderName.setText("中心药店");
  s.comPrice.setText("");
  typeCell(s, 1, L::kGoods, "amxl");
  desk.expectMsgBox("请先进行价格选择！", "提示", ui::vbCritical);
  enter(s);
  EXPECT_TRUE(s.comPrice.hasFocus());
  done(s);
}

TEST_F(EntryKeysTest, TheSearchOfTheKindRunsAndTheEditorMovesOnWhateverItFound) {
  // One goods item in a receipt kind: filled, no lookup, on to the batch.
  auto& r = kind(2);
  partner(r, "001");
  typeCell(r, 1, L::kGoods, "wssc");
  enter(r);
  EXPECT_EQ(line(r, 1, 1, 6), (Strings{"1002", "维生素C", "10片", "本地药厂", "盒", "国药准字1002"}));
  EXPECT_EQ(r.mshResult.col(), L::kBatch);
  done(r);

  // One batch in a sales return: filled, and the lookup still opens on it.
  auto& s = kind(5);
  partner(s, "101");
  int listed = -1;
  desk.onModal("frmFrugStoreWindow", [&](ui::Form& w) {
    listed = dynamic_cast<ui::FlexGrid*>(w.control("mshResult"))->rows() - 1;
    drv.click(*w.control("Command2"));  // cancelled
  });
  typeCell(s, 1, L::kGoods, "wssc");
  enter(s);
  EXPECT_EQ(listed, 1);
  EXPECT_EQ(line(s, 1, 1, 8), (Strings{"1002", "维生素C", "10片", "本地药厂", "盒", "", "C1", "2011-06-30"}));
  EXPECT_EQ(s.mshResult.col(), L::kQuantity);
  done(s);

  // An empty key in a purchase return lists every batch in stock.
  auto& p = kind(1);
  partner(p, "001");
  listed = -1;
  desk.onModal("frmFrugStoreWindow", [&](ui::Form& w) {
    listed = dynamic_cast<ui::FlexGrid*>(w.control("mshResult"))->rows() - 1;
    drv.click(*w.control("Command2"));  // cancelled
  });
  drv.clickCell(p.mshResult, 1, L::kGoods);
  enter(p);
  EXPECT_EQ(listed, 2);
  EXPECT_EQ(p.mshResult.col(), L::kQuantity);
  done(p);

  // No stock at all: the help, and on to the quantity.
  db().exec("delete from instore");
  auto& e = kind(1);
  partner(e, "001");
  drv.clickCell(e.mshResult, 1, L::kGoods);
  desk.expectMsgBox("商品检索帮助", "商品库存信息检索", ui::vbInformation);
  enter(e);
  EXPECT_EQ(e.mshResult.col(), L::kQuantity);
  done(e);
}

}  // namespace
}  // namespace doctest
