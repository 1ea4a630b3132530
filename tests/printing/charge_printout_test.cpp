// The charge voucher: the stored charge row in its boxed table under the
// company title, reached through the charge window's print button.
#include <gtest/gtest.h>

#include <string>

#include "finance/frmChargeListAdd.h"
#include "finance/frmChargeListQuery.h"
#include "finance/register.h"
#include "printing/register.h"
#include "support/app_fixture.h"

namespace {

using finance::frmChargeListAdd;

// Fixture that registers the finance and printing windows and layouts and seeds one seller and one
// charge type, so a charge row can name both.
class ChargePrintoutTest : public testsupport::AppTest {
 protected:
  ChargePrintoutTest() {
    finance::RegisterWindows(ctx.forms());
    printing::RegisterWindows(ctx.forms());
    printing::RegisterLayouts(ctx.layouts);
    ctx.CompanyName = "康宁药店";
    db().exec("insert into seller (WorkNumber, Name) values(?,?)", {"01", "张三"});
    db().exec("insert into chargetype (typenumber,typename,worknote) values(?,?,?)", {"1", "房租", ""});
  }

  // Inserts a charge with a fixed type, salesman, date, period and operator, and returns the new
  // rowid that printFromWindow then uses as Id.
  int addCharge(const std::string& number, double amount, const std::string& comments) {
    db().exec(
        "insert into charge (ListNumber,Comments,ChargeType,BusinessMan,TotalPrice,OperDate,TreasurerPeriod,OperMan) "
        "values(?,?,?,?,?,?,?,?)",
        {number, comments, "房租", "张三", amount, "2009-12-10", "2009年12月", "管理员"});
    return static_cast<int>(db().lastInsertId());
  }

  // Opens the stored charge as the detail list's 修改 does and prints it.
  const reports::Document& printFromWindow(int id) {
    // The query window's Id names the stored row, and list mode 36 is the mode the add window is
    // opened in.
    ctx.forms().instance<finance::frmChargeListQuery>("frmChargeListQuery").Id = id;
    ctx.ListMode = 36;
    auto& f = ctx.forms().get<frmChargeListAdd>("frmChargeListAdd");
    f.show();
    // For a stored charge the Print button is enabled; a click yields exactly one preview, and the
    // last one is returned.
    EXPECT_TRUE(f.Toolbar1.button("Print").enabled());
    drv.clickButton(f.Toolbar1, "Print");
    EXPECT_EQ(out.previewed.size(), 1u);
    return out.previewed.back();
  }

  // Returns a placeholder naming the item, so a missing item shows in the failure message instead
  // of a null dereference.
  static std::string text(const reports::Page& page, const std::string& name) {
    const reports::Item* item = page.find(name);
    return item ? item->text : "<missing " + name + ">";
  }
};

TEST_F(ChargePrintoutTest, PrintsTheStoredRowUnformattedUnderTheCompanyTitle) {
  // A second charge is stored first, so the print must pick its row by id rather than take the
  // first row.
  addCharge("FY200912010001", 8, "other");
  const int id = addCharge("FY200912100001", 120.5, "十二月房租");
  const reports::Document& doc = printFromWindow(id);
  ASSERT_EQ(doc.pages.size(), 1u);
  const reports::Page& page = doc.pages[0];
  // The title is the company name followed by 费用单; the print date has no time part.
  EXPECT_EQ(text(page, "labTitle"), "康宁药店费用单");
  EXPECT_EQ(text(page, "labPrint"), "打印日期:2009-12-15");
  EXPECT_EQ(text(page, "Field1"), "FY200912100001");
  EXPECT_EQ(text(page, "Field2"), "十二月房租");
  EXPECT_EQ(text(page, "Field3"), "房租");
  EXPECT_EQ(text(page, "Field4"), "张三");
  // The amount prints as stored, 120.5, not padded to two decimals.
  EXPECT_EQ(text(page, "Field5"), "120.5");
  const char* headings[] = {"单据编号", "支付说明", "费用项目", "业务员", "支付金额"};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(text(page, "Label" + std::to_string(k + 1)), headings[k]);
  EXPECT_EQ(text(page, "Label15"), "制单:");
  EXPECT_EQ(text(page, "Label19"), "记帐(盖章):");
}

// Each item's left and top are its layout offset plus the margin, e.g. labTitle at 300 + 2551 =
// 2851 and 1200 + 0 = 1200.
TEST_F(ChargePrintoutTest, TableSitsAtItsPositionsInsideTheMargins) {
  const reports::Document& doc = printFromWindow(addCharge("FY200912100001", 50, ""));
  EXPECT_EQ(doc.margins.left, 300);
  EXPECT_EQ(doc.margins.right, 300);
  EXPECT_EQ(doc.margins.top, 1200);
  EXPECT_EQ(doc.margins.bottom, 500);
  const reports::Page& page = doc.pages.at(0);
  struct Place {
    const char* name;
    double left, top, width, height;
  };
  const Place places[] = {{"labTitle", 2551, 0, 5386, 425},  {"labPrint", 1417, 567, 2693, 283},
                          {"Shape1", 1417, 992, 7937, 2835}, {"Label1", 1559, 1134, 1276, 283},
                          {"Field1", 3118, 1134, 4677, 283}, {"Field5", 3118, 3402, 4677, 283},
                          {"Label5", 1559, 3402, 1276, 283}, {"Label17", 4677, 3827, 1559, 283}};
  for (const Place& p : places) {
    const reports::Item* item = page.find(p.name);
    ASSERT_NE(item, nullptr) << p.name;
    EXPECT_EQ(item->left, 300 + p.left) << p.name;
    EXPECT_EQ(item->top, 1200 + p.top) << p.name;
    EXPECT_EQ(item->width, p.width) << p.name;
    EXPECT_EQ(item->height, p.height) << p.name;
  }
  // The rule Line4 sits at 1200 + 3260 and reaches across to 300 + 9354 = 9654.
  const reports::Item* rule = page.find("Line4");
  ASSERT_NE(rule, nullptr);
  EXPECT_EQ(rule->y1, 1200 + 3260);
  EXPECT_EQ(rule->x2, 300 + 9354);
  EXPECT_EQ(page.find("labTitle")->font.name, "楷体_GB2312");
  EXPECT_TRUE(page.find("labTitle")->font.bold);
  EXPECT_EQ(page.find("Field2")->font.size, 10.5);
  EXPECT_EQ(page.find("Label16")->font.size, 9);
}

// The digest is edited but not saved; the printout still shows the stored 水费, because the print
// reads the row by its Id.
TEST_F(ChargePrintoutTest, ShowsTheRowAsStoredNotTheWindowsUnsavedEdits) {
  const int id = addCharge("FY200912100001", 30, "水费");
  ctx.forms().instance<finance::frmChargeListQuery>("frmChargeListQuery").Id = id;
  ctx.ListMode = 36;
  auto& f = ctx.forms().get<frmChargeListAdd>("frmChargeListAdd");
  f.show();
  drv.retype(f.txtDigest, "电费");
  drv.clickButton(f.Toolbar1, "Print");
  ASSERT_EQ(out.previewed.size(), 1u);
  EXPECT_EQ(out.previewed[0].pages.at(0).find("Field2")->text, "水费");
}

// The layout is run directly, taking the id from the add window's Id; 99 names no row, so the
// fields print as empty strings.
TEST_F(ChargePrintoutTest, AChargeNoLongerStoredPrintsEmptyFields) {
  ctx.forms().instance<frmChargeListAdd>("frmChargeListAdd").Id = 99;
  auto layout = ctx.layouts.create("actChargeResult", ctx);
  ASSERT_TRUE(layout);
  const reports::Document& doc = layout->run();
  EXPECT_EQ(doc.pages.at(0).find("Field1")->text, "");
  EXPECT_EQ(doc.pages.at(0).find("Field5")->text, "");
}

}  // namespace
