// The stock-document layouts rendered offscreen: a PDF whose Chinese text
// reads back, and the preview with the layout's own tool.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QToolBar>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "printing/register.h"
#include "printing/stand_ins.h"
#include "qtui/report_preview.h"
#include "qtui/report_render.h"
#include "report_test_app.h"
#include "support/app_fixture.h"

namespace {

// Runs a shell command and returns everything it wrote to standard output. It reads in 4096-byte
// chunks until fread gives 0, and returns an empty string if popen fails.
std::string run(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) out.append(buf, n);
    pclose(pipe);
  }
  return out;
}

// The constructor prepares one stock window with a filled grid and the print settings the layouts
// read. Each test then creates layouts from ctx.layouts and renders them.
class DocumentPdfTest : public testsupport::AppTest {
 protected:
  DocumentPdfTest() {
    report_test::ensureApp();
    // Registered before the get<> below, which fetches the window by this same name.
    ctx.forms().add<printtest::StockWindow>("frmStoreUpListIn");
    printing::RegisterLayouts(ctx.layouts);
    ctx.CompanyName = "康宁药店";
    ctx.CompanyTele = "8123456";
    ctx.MarginLeft = ctx.MarginRight = "0.5";
    ctx.MarginTop = ctx.MarginBottom = "1";
    ctx.TitleLeft = "5";
    ctx.FontSize = "9";
    ctx.PrintSource = 0;
    ctx.PrintTitle = "采购入库单";
    // A fixed clock, so any time the layouts print is the same on every run.
    desk.setNow(ui::DateTime{2009, 12, 15, 10, 20, 30, 0});
    auto& f = ctx.forms().get<printtest::StockWindow>("frmStoreUpListIn");
    std::vector<std::vector<std::string>> lines;
    // Thirty equal lines, of which only the first has a different second cell. Each line is 2 at
    // 12.5 for an amount of 25, and 30 × 25 = 750 agrees with the total typed below and the
    // "￥750.00" the purchase card test expects. Thirty lines also give the layouts more than one
    // page, which the preview test asserts.
    for (int k = 1; k <= 30; ++k)
      lines.push_back({"", k == 1 ? "00123" : std::to_string(k), "阿莫西林胶囊", "0.25g*24粒", "华北制药", "盒",
                       "国药准字H13023964", "B0912", "2011-11-30", "2", "12.5", "25", "主库", "A1"});
    // The first header is empty, like the first cell of every line.
    printtest::FillGrid(f.mshResult,
                        {"", "商品检索", "商品名称", "规格含量", "生产厂家", "单位", "批准文号", "生产批号",
                         "有效期至", "数量", "单价", "金额", "仓库", "货位"},
                        lines);
    f.labListNumber.setCaption("CG200912150001");
    f.labMakeList.setCaption("管理员");
    f.comStockUpMan.setText("张三");
    f.txtProviderName.setText("华东医药");
    f.txtTotalPayMoney.setText("750");
  }

  // Writes the layout's pages as a PDF and reads its text back. With
  // QZ_PDF_DIR set the file is kept there for a look.
  std::string pdfText(const char* name, double width = 0, double height = 0) {
    // Each call creates a fresh layout. Width and height are in centimetres and are turned into
    // twips; a width of 0 keeps the layout's own paper.
    auto layout = ctx.layouts.create(name, ctx);
    if (width > 0) layout->printer().setCustomPaper(reports::cmToTwips(width), reports::cmToTwips(height));
    const reports::Document& doc = layout->run();
    QString path = dir.filePath(QString::fromUtf8(name) + ".pdf");
    EXPECT_TRUE(qtui::writeReportPdf(doc, path));
    // QFile::copy does not overwrite, so a file already kept in QZ_PDF_DIR under this name stays
    // as it was.
    if (const char* keep = std::getenv("QZ_PDF_DIR"))
      QFile::copy(path, QString::fromUtf8(keep) + "/" + QString::fromUtf8(name) + ".pdf");
    // The "-" sends pdftotext's text to standard output. "2>&1" folds its error messages into the
    // returned text, so a missing tool shows up in the failure message.
    return run("pdftotext -layout '" + path.toStdString() + "' - 2>&1");
  }

  // Removed with all its PDFs when the fixture is destroyed.
  QTemporaryDir dir;
};

TEST_F(DocumentPdfTest, PurchaseCardReadsBackFromThePdf) {
  const std::string text = pdfText("actPurchaseCard");
  for (const char* expected : {"康宁药店入库单", "供货单位:华东医药()", "单据编号:CG200912150001", "商品检索",
                               "阿莫西林胶囊", "00123", "2011-11-30", "25.00", "本单合计:柒佰伍拾元(￥750.00)", "业务员:张三"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text.substr(0, 800);
}

TEST_F(DocumentPdfTest, Dy2ReadsBackFromThePdf) {
  ctx.PrintTitle = "商品销售单";
  const std::string text = pdfText("Dy2");
  for (const char* expected : {"康宁药店销售单", "客户单位:华东医药", "产品名称", "00123", "华北制药",
                               "国药准字H13023964", "本单合计(大写):", "陆佰柒拾伍元", "675.00", "送货:"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text.substr(0, 800);
}

// Each layout on the paper the settings window previews it on.
TEST_F(DocumentPdfTest, EveryDocumentLayoutReadsBackFromThePdf) {
  ctx.PrintTitle = "商品销售单";
  ctx.CompanyAddress = "城关镇中山路18号";
  ctx.FootNote1 = "药品售出概不退换";
  ctx.PrintPartner = "华东医药";
  ctx.MarginTop = ctx.MarginBottom = "0.089";  // the settings' default: the narrow forms hold their lines
  struct Case {
    const char* layout;
    double width, height;
    std::vector<const char*> expected;
  };
  // Width and height are the paper in centimetres. SellOutList's zeros keep its own paper.
  const std::vector<Case> cases = {
      {"Dy3", 22, 9.32, {"康宁药店销售单", "客户:华东医药()", "药品检索", "00123", "国药准字H13023964", "本单合计:", "业务员:张三"}},
      {"Dy4", 22, 9.32, {"康宁药店销售单", "客户单位:华东医药", "00123", "本单合计金额（大写）:", "壹佰伍拾元", "150.00"}},
      {"Dy5", 5.5, 11.6, {"康宁药店销售单", "单据编号:CG200912150001", "品名:阿莫西林胶囊", "小计(大写):壹佰元", "￥100.00", "实收金额(合计):￥"}},
      {"dy6", 23, 9.32, {"康宁药店销售单", "小号", "A1", "00123", "本单合计:"}},
      {"Dy7", 23, 14, {"康宁药店销售单", "出库人:管理员", "收货人:", "药品售出概不退换", "00123"}},
      {"Dy8", 22, 9.32, {"康宁药店销售单", "购买单位:华东医药", "00123", "合格", "本页小计:", "150.00", "地址：城关镇中山路18号"}},
      {"SellOutList", 0, 0, {"康宁药店出库单", "购买单位:华东医药", "进金额", "阿莫西林胶囊", "750.00", "本页合计:"}},
  };
  for (const Case& c : cases) {
    const std::string text = pdfText(c.layout, c.width, c.height);
    for (const char* expected : c.expected)
      EXPECT_NE(text.find(expected), std::string::npos) << c.layout << ": " << expected << "\n" << text.substr(0, 1500);
  }
}

TEST_F(DocumentPdfTest, PreviewOpensWithTheExportTool) {
  auto layout = ctx.layouts.create("actPurchaseCard", ctx);
  layout->run();
  qtui::ReportPreview preview(*layout);
  bool found = false;
  // Once a match is found, the || skips the remaining comparisons.
  for (QAction* a : preview.toolbar()->actions()) found = found || a->text() == QString::fromUtf8("导出Excel表");
  EXPECT_TRUE(found);
}

// Every stock-document layout opens in the preview, which turns to its last
// page and paints it.
TEST_F(DocumentPdfTest, EveryLayoutOpensInThePreview) {
  for (const char* name : {"Dy2", "Dy3", "Dy4", "Dy5", "dy6", "Dy7", "Dy8", "SellOutList"}) {
    SCOPED_TRACE(name);
    auto layout = ctx.layouts.create(name, ctx);
    const int pages = static_cast<int>(layout->run().pages.size());
    // An ASSERT inside the loop returns from the whole test, so the layouts after a failing one
    // are not checked.
    ASSERT_GT(pages, 1);
    qtui::ReportPreview preview(*layout);
    // showPage takes a page number counted from one, while page() counts from zero. With 3 pages,
    // showPage(3) leaves page() at 2.
    preview.showPage(pages);
    EXPECT_EQ(preview.page(), pages - 1);
    EXPECT_FALSE(preview.grab().isNull());
  }
}

}  // namespace
