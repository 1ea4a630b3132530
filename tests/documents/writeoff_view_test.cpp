// The read-only document view opened from the write-off windows: a double
// click on an outstanding document of the partner shows it with the signs
// of its side, new or modified write-off alike, and takes no typing.
#include "document_fixture.h"
#include "documents/frmStoreUpListQuery.h"
#include "finance/frmFeeList.h"
#include "finance/frmReturnMoneyList.h"

namespace doctest {
namespace {

using documents::frmStoreUpListQuery;
using finance::frmReturnMoneyList;

// Builds a ledger with one purchase document of two lines and one sales document of one line,
// then, for each write-off mode, opens the write-off list, double clicks its first outstanding
// document and checks the modal view from an onModal handler. New write-offs (22, 23) reach the
// document by typing the partner number and pressing Enter. Modified ones (33, 34) first store a
// pay row and put its id on the fee list form before the write-off window is shown, so that order
// of steps matters. The view must show the heading, partner, number, date and lines of the
// document's side, and must ignore typing.
class WriteOffViewTest : public DocumentTest {
 protected:
  // Both RK lines share one document number, so the purchase cases expect two grid lines and the
  // sales cases one. The update gives every instore row the same operdate, which is why every case
  // expects the date label 2009-12-02.
  WriteOffViewTest() {
    ledger("RK200912010001", "1001", "B1", "10", "120", "001", "2009年12月", "120");
    ledger("RK200912010001", "1002", "C1", "5", "20", "001", "2009年12月", "120");
    // The sales line is held negative (-3, -30), yet the sales cases expect the view to show 3 and
    // 30.00, so the view shows a sales document with its sign turned.
    ledger("XS200912020001", "1001", "B1", "-3", "-30", "101", "2009年12月", "-30");
    db().exec("update instore set storeupman='张三',operdate='2009-12-02'");
  }
  // Binds number, partner, name and amount to listnumber, providernumber, providername and
  // totalprice, and document to paylistnumber, which ties the stored write-off to the outstanding
  // document; returns the new row's id.
  int storedWriteOff(const std::string& number, const std::string& partner, const std::string& name,
                     const std::string& amount, const std::string& document) {
    db().exec(
        "insert into pay (operdate,listnumber,comments,providernumber,providername,totalprice,modidate,"
        "TreasurerPeriod,pyjm,xnote,paylistnumber,operman) values('2009-12-15',?,'',?,?,?,'2009-12-15',"
        "'2009年12月','',?,?,'管理员')",
        {number, partner, name, amount, "张三", document});
    return static_cast<int>(db().lastInsertId());
  }
};

TEST_F(WriteOffViewTest, ADoubleClickedDocumentShowsReadOnlyWithTheSignsOfItsSide) {
  struct Case {
    int mode;
    const char* partner;  // typed for a new write-off
    const char* stored;   // the write-off modified, for 33 and 34
    const char* number;
    const char* caption;
    const char* partnerLabel;
    const char* partnerName;
    int lines;
    Strings quantityAmount;  // heading of the quantity, first line's quantity and amount
  };
  const Case cases[] = {
      {22, "101", "", "XS200912020001", "商品销售单查询窗口", "客  户：", "中心药店", 1, {"销售数量", "3", "30.00"}},
      {33, "", "SK200912150001", "XS200912020001", "商品销售单查询窗口", "客  户：", "中心药店", 1, {"销售数量", "3", "30.00"}},
      {23, "001", "", "RK200912010001", "采购入库单查询窗口", "供应商：", "华阳医药", 2, {"购进数量", "10", "120.00"}},
      {34, "", "FK200912150001", "RK200912010001", "采购入库单查询窗口", "供应商：", "华阳医药", 2, {"购进数量", "10", "120.00"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    // Clears the previous iteration's write-off, so a modify case sees only its own pay row and a
    // new case sees none.
    db().exec("delete from pay");
    if (*c.stored) {
      // The stored amount follows the side's sign: -10 for the sales partner 101 and 10 for the
      // purchase partner 001, matching the signs of their ledger rows.
      const bool sales = c.mode == 33;
      // Set before the write-off window opens, so that window, shown next in modify mode, has the
      // stored row's id at hand.
      ctx.forms().instance<finance::frmFeeList>("frmFeeList").Id =
          storedWriteOff(c.stored, sales ? "101" : "001", c.partnerName, sales ? "-10" : "10", c.number);
    }
    ctx.ListMode = c.mode;
    auto& w = ctx.forms().instance<frmReturnMoneyList>("frmReturnMoneyList");
    w.show(ui::Modeless);
    // Only the new write-off cases type a partner; the modify cases list the documents of the
    // stored write-off without typing.
    if (*c.partner) {
      drv.retype(w.txtCustomerNumber, c.partner);
      drv.press(w.txtCustomerNumber, ui::Key::Enter);
    }
    // The double click below opens the document in row 1, so a wrong first row would make every
    // later check test another document.
    ASSERT_EQ(w.mshResult.textMatrix(1, 1), c.number);
    bool shown = false;
    // The handler runs while the double click at the end of the loop is in progress; shown proves
    // the view was opened at all.
    desk.onModal<frmStoreUpListQuery>("frmStoreUpListQuery", [&](frmStoreUpListQuery& v) {
      shown = true;
      EXPECT_EQ(v.caption(), c.caption);
      EXPECT_EQ(v.Label2.caption(), c.partnerLabel);
      EXPECT_EQ(v.labProvider.caption(), c.partnerName);
      EXPECT_EQ(v.labListNumber.caption(), c.number);
      EXPECT_EQ(v.labDate.caption(), "2009-12-02");
      // Row 0 holds the headings, so the two purchase lines give 3 rows and the one sales line
      // gives 2.
      EXPECT_EQ(v.mshResult.rows(), c.lines + 1);
      EXPECT_EQ((Strings{v.mshResult.textMatrix(0, 8), v.mshResult.textMatrix(1, 8), v.mshResult.textMatrix(1, 10)}),
                c.quantityAmount);
      // No editor: typing into the lines changes nothing.
      drv.clickCell(v.mshResult, 1, 8);
      drv.type(v.mshResult, "9");
      EXPECT_EQ(v.mshResult.textMatrix(1, 8), c.quantityAmount[1]);
      // Command2 is clicked to leave the modal view so the double click can return.
      drv.click(v.Command2);
    });
    drv.dblClickCell(w.mshResult, 1, 1);
    EXPECT_TRUE(shown);
    // The three ledger rows are still there, so opening and typing in the view wrote nothing to
    // instore.
    EXPECT_EQ(db().scalar("select count(*) from instore"), "3");
    drv.close(w);
  }
}

}  // namespace
}  // namespace doctest
