// A month of one customer's account worked through the windows: a sale on
// credit, receipts written off, changed in the detail list and entered again,
// and the balance that the query then shows.
#include "document_fixture.h"
#include "finance/frmFeeList.h"
#include "finance/frmGetMoneyQuery.h"
#include "finance/frmReturnMoneyList.h"

namespace doctest {
namespace {

using finance::frmFeeList;
using finance::frmReturnMoneyList;

class WriteOffMonthTest : public DocumentTest {
 protected:
  WriteOffMonthTest() { ledger("RK200912010001", "1001", "B1", "10", "120", "001"); }

  // Six boxes at 10.00 to 中心药店, all on account.
  void sellOnCredit() {
    auto& f = saleOf("101", "amxl", "6");
    drv.retype(f.Text1, "10");
    drv.choose(f.comBalance, "全部欠款挂帐");
    drv.clickButton(f.Toolbar1, "Save");
    ASSERT_EQ(f.labListNumber.caption(), "XS200912150001");
    drv.close(f);
  }
  // New receipts from 中心药店 in one opening of the write-off window; returns their numbers.
  Strings receive(std::initializer_list<const char*> amounts) {
    ctx.ListMode = 22;
    auto& w = ctx.forms().instance<frmReturnMoneyList>("frmReturnMoneyList");
    w.show(ui::Modeless);
    Strings numbers;
    for (const char* amount : amounts) {
      if (!numbers.empty()) drv.clickButton(w.Toolbar1, "NewAdd");
      drv.retype(w.txtCustomerNumber, "101");
      drv.press(w.txtCustomerNumber, ui::Key::Enter);
      drv.retype(w.txtGetPrice, amount);
      w.comMan.setText("张三");
      desk.expectMsgBox("销售收款单保存完成！", "提示", ui::vbInformation);
      drv.clickButton(w.Toolbar1, "Save");
      numbers.push_back(w.labListNumber.caption());
    }
    drv.clickButton(w.Toolbar1, "Exit");
    return numbers;
  }
  // Changes the amount of the receipt on line `row` of the receipt detail list.
  void change(int row, const std::string& amount) {
    ctx.ListMode = 33;
    auto& list = ctx.forms().instance<frmFeeList>("frmFeeList");
    list.show(ui::Modeless);
    drv.clickCell(list.mshResult, row, 2);
    desk.onModal<frmReturnMoneyList>("frmReturnMoneyList", [&](frmReturnMoneyList& d) {
      drv.retype(d.txtGetPrice, amount);
      desk.expectMsgBox("销售收款单保存完成！", "提示", ui::vbInformation);
      drv.clickButton(d.Toolbar1, "Save");
      drv.clickButton(d.Toolbar1, "Exit");
    });
    drv.clickButton(list.Toolbar1, "Modify");
    drv.clickButton(list.Toolbar1, "Exit");
  }
  // Number and amount of each receipt row, newest first, as the detail list shows them.
  Strings listed() {
    ctx.ListMode = 33;
    auto& list = ctx.forms().instance<frmFeeList>("frmFeeList");
    list.show(ui::Modeless);
    Strings out;
    for (int r = 1; r < list.mshResult.rows(); ++r)
      out.push_back(list.mshResult.textMatrix(r, 2) + " " + list.mshResult.textMatrix(r, 7));
    drv.clickButton(list.Toolbar1, "Exit");
    return out;
  }
};

TEST_F(WriteOffMonthTest, ReceiptsChangedAndEnteredAgainAllCountInTheBalance) {
  sellOnCredit();
  EXPECT_EQ(receive({"20", "10"}), (Strings{"SK200912150001", "SK200912150002"}));
  change(2, "25");  // the first receipt, 20 -> 25: its row is now the newest
  // The next receipt passes over the numbers in use.
  EXPECT_EQ(receive({"5"}), (Strings{"SK200912150003"}));
  change(1, "6");
  EXPECT_EQ(listed(), (Strings{"SK200912150003 6", "SK200912150001 25", "SK200912150002 10"}));

  ctx.ListMode = 24;
  auto& query = ctx.forms().instance<finance::frmGetMoneyQuery>("frmGetMoneyQuery");
  query.show(ui::Modeless);
  Strings balance;
  for (int c = 1; c <= 6; ++c) balance.push_back(query.mshResult.textMatrix(1, c));
  EXPECT_EQ(balance, (Strings{"101", "中心药店", ".00", "60.00", "41.00", "19.00"}));
}

}  // namespace
}  // namespace doctest
