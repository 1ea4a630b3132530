/*
 * Prints a sales-side document as a stock-out list priced at purchase cost. The constructor lays
 * out three bands: a header with thirteen headings over fixed rules, a thirteen-field framed line,
 * and a footer with three totals and signature labels. activate binds the document through
 * BindDocument, resets the row cursor and the three totals, and fills the header and footer text.
 * fetchData walks the document's rows from 1. For each row it prices the line with averagePrice,
 * derives the purchase amount and the margin, and adds them and the sales amount to the totals.
 */
#include "printing/SellOutList.h"

#include "app/context.h"
#include "data/value.h"
#include "ui/desktop.h"

namespace printing {

namespace {

constexpr reports::Twips kWidth = 11200;
// Divider x positions shared by the header and line bands, so each heading sits over its figures.
constexpr reports::Twips kRules[] = {1340, 2360, 2900, 3400, 3980, 4700, 5360, 6080, 6780, 8310, 9780, 10400};

std::string fieldName(int k) { return "Field" + std::to_string(k); }

// Adds a "#.00" amount to a running "#.00" total.
std::string added(const std::string& total, const std::string& amount) {
  // Both sides go through value::Val and the sum is formatted again, so the totals stay text
  // between calls.
  return value::Format(value::Val(total) + value::Val(amount), "#.00");
}

}  // namespace

SellOutList::SellOutList(app::AppContext& ctx) : Report("SellOutList"), ctx_(ctx) {
  reportHeader().height = 360;  // a blank band at the top of the first page

  reports::Section& header = pageHeader();
  header.height = 1260;
  header.label("labTitle", 2693, 0, 6520, 425).font = {"宋体", 15, true};
  header.line("Line45", 2551, 425, 9496, 425);
  header.label("LabProvider", 0, 567, 4252, 283);
  header.label("labPrint", 4394, 567, 4110, 283);
  header.label("labListNumber", 8362, 567, 2551, 283);
  header.box("Shape4", 0, 850, kWidth, 426);
  const struct {
    reports::Twips left, width;
    const char* text;
  } headings[] = {{142, 1275, "商品名称"}, {1417, 992, "规格"},   {2390, 567, "单位"},     {2920, 709, "数量"},
                  {3445, 460, "进价"},      {4000, 992, "进金额"}, {4700, 709, "销价"},     {5400, 850, "金额"},
                  {6120, 708, "差价"},      {6800, 1134, "生产厂家"}, {8450, 993, "批准文号"}, {9780, 708, "批次"},
                  {10400, 709, "有效期"}};
  int k = 1;
  for (const auto& h : headings) header.label("Label" + std::to_string(k++), h.left, 992, h.width, 284, h.text);
  k = 1;
  // Draws one header rule per kRules entry, named Line1 to Line12, each ending at the heading
  // frame's bottom at 1276. The rule at 2360 starts at 855, the rest at 850.
  for (reports::Twips x : kRules) header.line("Line" + std::to_string(k++), x, x == 2360 ? 855 : 850, x, 1276);

  reports::Section& line = detail();
  line.height = 510;
  line.box("Shape5", 0, 0, kWidth, 510);  // frames share their borders
  const reports::Twips left[] = {20, 1350, 2390, 2900, 3425, 4000, 4700, 5400, 6100, 6800, 8360, 9780, 10400};
  const reports::Twips width[] = {1310, 1000, 500, 500, 540, 700, 690, 680, 690, 1540, 1380, 608, 790};
  for (int f = 1; f <= 13; ++f) line.field(fieldName(f), left[f - 1], 40, width[f - 1], 283);
  // Right-aligns the quantity, purchase price, purchase amount, sales price, sales amount and
  // margin columns.
  for (int f = 4; f <= 9; ++f) control(fieldName(f)).align = reports::Align::Right;
  k = 20;
  // Line rules are numbered from 20, apart from the header's Line1 to Line12.
  for (reports::Twips x : kRules) line.line("Line" + std::to_string(k++), x, 0, x, 510);
  FitFieldsToRules(line, kRules);

  reports::Section& footer = reportFooter();
  footer.height = 855;
  footer.box("Shape6", 0, 0, kWidth, 425);
  footer.label("Label21", 142, 0, 2551, 283);
  footer.field("Field14", 4000, 0, 700, 283).align = reports::Align::Right;
  footer.field("Field15", 5400, 0, 680, 283).align = reports::Align::Right;
  footer.field("Field16", 6100, 0, 680, 283).align = reports::Align::Right;
  k = 40;
  // The dividers at 3980, 4700, 5360, 6080 and 6780 enclose the columns of Field14, Field15 and
  // Field16, in step with the line's rules.
  for (reports::Twips x : {3980.0, 4700.0, 5360.0, 6080.0, 6780.0}) footer.line("Line" + std::to_string(k++), x, 0, x, 425);
  footer.label("Label15", 283, 425, 1560, 284);
  footer.label("Label16", 2268, 425, 1417, 284);
  footer.label("Label17", 4394, 425, 1559, 284, "保管(盖章):");
  footer.label("Label18", 6945, 425, 2126, 284);
  footer.label("Label19", 9213, 425, 1417, 284, "记帐(盖章):");
}

void SellOutList::activate() {
  source_ = BindDocument(ctx_);
  control("labTitle").text = ctx_.CompanyName + "出库单";
  row_ = 1;
  purchaseTotal_.clear();
  salesTotal_.clear();
  marginTotal_.clear();
  // The totals are emptied on each activation, so a repeated activation starts from no sums.
  for (const char* total : {"Field14", "Field15", "Field16"}) control(total).text.clear();
  control("LabProvider").text = "购买单位:" + source_.text("txtProviderName");
  control("labListNumber").text = "单据编号:" + source_.text("labListNumber");
  const ui::DateTime now = ctx_.desktop().now();
  control("labPrint").text = "打印日期:" + now.dateText() + " " + now.timeText();
  control("Label15").text = "制单:" + source_.text("labMakeList");
  control("Label18").text = "电话:" + ctx_.CompanyTele;
  control("Label16").text = "业务员:" + source_.text("comStockUpMan");
  control("Label21").text = "本页合计:";
}

void SellOutList::reportStart() { margins = {350, 250, 1200, 500}; }

std::string SellOutList::averagePrice(const std::string& goods, const std::string& batch) {
  // Purchase-side (R) and opening (Q) rows of the period, one group per
  // goods name; the first group's average counts.
  auto row = ctx_.db().first(
      "select case when total(val(quantity))<>0 "
      "then vbformat(total(val(totalprice))/total(val(quantity)),'#.00') else 0 end "
      "from instore where TreasurerPeriod=? and (substr(listnumber,1,1)='R' or substr(listnumber,1,1)='Q') "
      "and frugnumber=? and batchnumber=? group by frugnumber,frugname,batchnumber order by frugnumber,frugname",
      {ctx_.CurPeriod, goods, batch});
  // A goods and batch with no instore row gives "0.00"; a group whose quantities sum to zero gives
  // the query's 0.
  return row ? row->at(0) : "0.00";
}

void SellOutList::fetchData(bool& eof) {
  // row_ starts at 1, so the source's row 0 is never printed; rows() - 1 is the last line printed.
  if (row_ > source_.rows() - 1) {
    eof = true;
    return;
  }
  auto cell = [&](int col) { return source_.cell(row_, col); };
  control("Field1").text = cell(2);
  control("Field2").text = cell(3);
  control("Field3").text = cell(5);
  control("Field4").text = cell(9);
  // cell(1) is the goods number and cell(7) the batch; the query matches both against instore.
  const std::string price = averagePrice(cell(1), cell(7));
  control("Field5").text = price;
  // The purchase amount is quantity times average price: 3 at "12.50" gives "37.50". The margin
  // below is the sales amount less this, so "45.00" sold gives "7.50".
  const std::string purchase = value::Format(value::Val(cell(9)) * value::Val(price), "#.00");
  control("Field6").text = purchase;
  control("Field7").text = cell(10);
  control("Field8").text = cell(11);
  const std::string margin = value::Format(value::Val(cell(11)) - value::Val(purchase), "#.00");
  control("Field9").text = margin;
  // The 生产厂家 text is cut to 14 characters.
  control("Field10").text = value::Left(cell(4), 14);
  control("Field11").text = cell(6);
  control("Field12").text = cell(7);
  control("Field13").text = cell(8);
  // The totals cover every line fetched so far, so after the last line the footer fields hold the
  // document's sums.
  purchaseTotal_ = added(purchaseTotal_, purchase);
  salesTotal_ = added(salesTotal_, cell(11));
  marginTotal_ = added(marginTotal_, margin);
  control("Field14").text = purchaseTotal_;
  control("Field15").text = salesTotal_;
  control("Field16").text = marginTotal_;
  for (int f = 1; f <= 13; ++f) {
    reports::Control& field = control(fieldName(f));
    // Each of the thirteen fields gets the size FittingSize returns for its text and width,
    // starting from 10.5.
    field.font.size = FittingSize(field.text, field.width, 10.5);
  }
  ++row_;
}

}  // namespace printing
