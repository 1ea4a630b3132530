// A document window for the stock-document layouts to read, with the
// headings of the real one, and the layouts shown on a chosen paper.
#pragma once

#include <string>
#include <vector>

#include "app/printdispatch.h"
#include "printing/register.h"
#include "stand_ins.h"
#include "support/app_fixture.h"

namespace doctest_print {

using printtest::StockWindow;

// Column 0 is blank, so the goods number sits in column 1, the approval number in 6, the amount in
// 11 and the shelf in 13; `line` fills rows in this same order.
inline const std::vector<std::string> kHeadings{"",         "商品检索", "商品名称", "规格含量", "生产厂家",
                                         "单位",     "批准文号", "生产批号", "有效期至", "数量",
                                         "单价",     "金额",     "仓库",     "货位"};

// Only goods, quantity, price and amount vary. The name is derived from goods, so goods "2" gets a
// name of its own column, and tests can tell rows apart by Field2.
inline std::vector<std::string> line(const std::string& goods, const std::string& quantity, const std::string& price,
                              const std::string& amount) {
  return {"", goods, "药" + goods, "10片", "制药厂", "盒", "国药准字H1", "B1", "2011-01-01",
          quantity, price, amount, "主库", "A1"};
}

class DocumentPrintoutTest : public testsupport::AppTest {
 protected:
  // The three windows are added under the names `window` indexes by print source, so each source
  // prints from its own grid.
  DocumentPrintoutTest() {
    ctx.forms().add<StockWindow>("frmStoreUpListIn");
    ctx.forms().add<StockWindow>("frmStoreUpListOut");
    ctx.forms().add<StockWindow>("frmStoreUpListAdd");
    printing::RegisterLayouts(ctx.layouts);
    ctx.CompanyName = "康宁药店";
    ctx.CompanyTele = "8123456";
    ctx.MarginLeft = "0.5";
    ctx.MarginRight = "0.5";
    ctx.MarginTop = "1";
    ctx.MarginBottom = "1";
    ctx.TitleLeft = "5";
    ctx.FontSize = "9";
    // A fixed clock makes the default print date predictable; the tests expect 2009-12-15 10:20:30
    // from it.
    desk.setNow(ui::DateTime{2009, 12, 15, 10, 20, 30, 0});
    // The supplier telephone and the customer fields carry spaces. The tests expect the supplier
    // telephone to print untrimmed and the customer telephone and remark to print trimmed.
    db().exec("insert into provider(providername, liaitele) values ('华东医药', ' 0571-1 ')");
    db().exec("insert into customer(providername, liaitele, reserve1) values ('城东诊所', ' 8765 ', ' 月结 ')");
  }

  // printSource must be 0, 1 or 2 because it indexes names unchecked. PrintSource and PrintTitle
  // are set in the context as well, so the layout reads the same window the grid was filled in.
  StockWindow& window(int printSource, const std::string& title, const std::string& partner,
                      const std::vector<std::vector<std::string>>& lines, const std::string& total) {
    static const char* const names[] = {"frmStoreUpListIn", "frmStoreUpListOut", "frmStoreUpListAdd"};
    ctx.PrintSource = printSource;
    ctx.PrintTitle = title;
    auto& f = ctx.forms().get<StockWindow>(names[printSource]);
    printtest::FillGrid(f.mshResult, kHeadings, lines);
    f.labListNumber.setCaption("CG200912150001");
    f.labMakeList.setCaption("管理员");
    f.comStockUpMan.setText("张三");
    f.txtProviderName.setText(partner);
    f.txtTotalPayMoney.setText(total);
    return f;
  }

  // Shows the layout on A4, or on custom paper of width x height cm.
  const reports::Document& print(const char* layout, double width = 0, double height = 0) {
    // A new layout is created on every call. Width 0 leaves the printer's default paper, which the
    // tests treat as A4. The result is the document just added to out.previewed.
    auto report = ctx.layouts.create(layout, ctx);
    if (width > 0) report->printer().setCustomPaper(reports::cmToTwips(width), reports::cmToTwips(height));
    report->show(out);
    return out.previewed.back();
  }

  // Rows are numbered 1..count, with quantity 1 and price equal to amount. A page's total is
  // therefore amount times its lines, e.g. 27 lines of 2.5 total 67.5.
  static std::vector<std::vector<std::string>> lines(int count, const std::string& amount) {
    std::vector<std::vector<std::string>> out;
    for (int k = 1; k <= count; ++k) out.push_back(line(std::to_string(k), "1", amount, amount));
    return out;
  }

  // Texts are gathered page by page in print order, so for a layout with a heading row the first
  // entry is that heading.
  static std::vector<std::string> column(const reports::Document& doc, const std::string& field) {
    std::vector<std::string> out;
    for (const auto& page : doc.pages)
      for (const reports::Item* item : page.findAll(field)) out.push_back(item->text);
    return out;
  }
};

}  // namespace doctest_print
