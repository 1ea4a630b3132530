/*
 * Shows one of five ledger registers, chosen by the context's CheckKind, as a grid of ledger lines
 * with one list-number prefix in a date range. Each register is a fixed list of select
 * expressions, headings and widths, built once. SetCheckHeaders lays out the grid from it before a
 * query. showRows builds and runs the query, then re-applies the widths and heading colours.
 * Searches try a numeric key as barcode, then goods number; other text is tried as pinyin code,
 * then name. Only register 0 opens the acceptance window, passing the chosen row's id through the
 * public Id.
 */
#include "quality/frmFrugStockUpCheck.h"

#include <algorithm>
#include <array>
#include <vector>

#include "app/gridprint.h"
#include "data/value.h"
#include "forms/grid.h"
#include "forms/look.h"
#include "forms/rangebar.h"
#include "forms/trap.h"

namespace quality {

namespace {

constexpr int kPrintSource = 28;
constexpr const char* kWhat = "验收复核记录";

// Colour of the heading cells that are not red; it is also handed to the query display.
constexpr ui::Colour kGreenHeading = ui::rgb(0, 192, 0);

// One register: caption, ledger prefix, columns (select expression and
// heading after a query; the heading the layout sets; width).
struct Column {
  // The alias after "as" becomes the heading once a query has filled the grid.
  const char* expr;
  // This can differ from the alias: the goods registers show 验收情况 before a query and 验收结论 after
  // one.
  const char* layoutHeading;
  int width;
};

struct Register {
  const char* caption;
  const char* prefix;
  std::vector<Column> columns;  // from column 1
  // Number of trailing heading cells painted red after a query. Before a query, SetCheckHeaders
  // always paints three.
  int redAfterQuery;
};

// Built on the first call and kept. It is indexed by kind_. Every column list except register 0's
// refers to the joined goods master f, which showRows adds for those registers only.
const std::array<Register, 5>& Registers() {
  static const std::array<Register, 5> registers = [] {
    // The goods master's present dosage form and approval number where the
    // goods is found there (its first row of the number), the row's own
    // otherwise.
    const std::vector<Column> goods1 = {{"i.operdate as 日期", "日期", 1000},
                                        {"i.providername as 供货单位", "供货单位", 900},
                                        {"i.frugnumber as 商品编号", "商品编号", 800},
                                        {"i.frugname as 商品名称", "商品名称", 800},
                                        {"i.specification as 规格含量", "规格含量", 800},
                                        {"case when f.id is null then i.jx else f.jx end as 剂型", "剂型", 500},
                                        {"i.factory as 生产厂家", "生产厂家", 900},
                                        {"case when f.id is null then i.confirmnumber else f.confirmnumber end "
                                         "as 批准文号",
                                         "批准文号", 800},
                                        {"i.frugunit as 单位", "单位", 450},
                                        {"i.batchnumber as 生产批号", "生产批号", 800},
                                        {"i.indate as 有效期至", "有效期至", 1000},
                                        {"i.quantity as 数量", "数量", 450},
                                        {"i.price as 单价", "单价", 600},
                                        {"i.totalprice as 金额", "金额", 600},
                                        {"i.qualitycondition as 质量情况", "质量情况", 800},
                                        {"i.checkresult as 验收结论", "验收情况", 800},
                                        {"i.checkman as 验收员", "验收员", 600}};
    // Purchase returns take the first 14 columns, 日期 through 金额, with widths of their own.
    std::vector<Column> goods2(goods1.begin(), goods1.begin() + 14);
    const int widths2[] = {1000, 1200, 800, 1200, 1200, 500, 1000, 800, 450, 800, 1000, 450, 600, 660};
    for (std::size_t i = 0; i < goods2.size(); ++i) goods2[i].width = widths2[i];
    // Sales take the first 12 columns, through 数量. The partner heading becomes the buyer, and the
    // quantity is negated, so a stored -5 shows as 5.
    std::vector<Column> sales(goods1.begin(), goods1.begin() + 12);
    const int widths3[] = {1000, 1300, 800, 1300, 1300, 600, 1200, 1000, 500, 800, 1000, 660};
    for (std::size_t i = 0; i < sales.size(); ++i) sales[i].width = widths3[i];
    sales[1] = {"i.providername as 购货单位", "购货单位", 1300};
    sales[11] = {"-val(i.quantity) as 数量", "数量", 660};
    // The working register ends with the row id at width 0. Its 16 columns fill grid columns 1 to
    // 16, so OpenCheckWindow reads the id from column 16.
    const std::vector<Column> working = {{"i.operdate as 日期", "日期", 1000},
                                         {"i.listnumber as 单据编号", "单据编号", 1100},
                                         {"i.providername as 供货单位", "供货单位", 800},
                                         {"i.storeupman as 采购员", "采购员", 600},
                                         {"i.frugnumber as 商品编号", "商品编号", 800},
                                         {"i.frugname as 商品名称", "商品名称", 800},
                                         {"i.specification as 规格含量", "规格含量", 900},
                                         {"i.factory as 生产厂家", "生产厂家", 800},
                                         {"i.frugunit as 单位", "单位", 450},
                                         {"i.batchnumber as 生产批号", "生产批号", 800},
                                         {"i.indate as 有效期至", "有效期至", 1000},
                                         {"i.quantity as 数量", "数量", 450},
                                         {"i.qualitycondition as 质量情况", "质量情况", 800},
                                         {"i.checkresult as 验收结论", "验收结论", 800},
                                         {"i.checkman as 验收员", "验收员", 700},
                                         {"i.id as id", "ID", 0}};
    // Registers 0 and 1 read RK lines, 2 reads RT, 3 XS and 4 XT. The prefix is compared with the
    // first two characters of the list number. Register 0 marks four headings red after a query,
    // the others three.
    return std::array<Register, 5>{{{"商品入库验收", "RK", working, 4},
                                    {"采购入库验收记录", "RK", goods1, 3},
                                    {"采购退货出库复核记录", "RT", goods2, 3},
                                    {"销售出库复核记录", "XS", sales, 3},
                                    {"销售退货入库验收记录", "XT", sales, 3}}};
  }();
  return registers;
}

}  // namespace

frmFrugStockUpCheck::frmFrugStockUpCheck(ui::Session& s) : AppForm(s, "frmFrugStockUpCheck") {
  // The query button, its icon and Enter in the search box all run the same search inside RunRead.
  Command1.onClick = [this] { forms::RunRead(*this, kWhat, [this] { runQuery(); }); };
  Picture2.onClick = [this] { Command1.onClick(); };
  txtFrugScan.onKeyPress = [this](int& key) {
    if (key == ui::Key::Enter) Command1.onClick();
  };
  // Double-click and the Check button both go to OpenCheckWindow, which does nothing outside
  // register 0.
  mshResult.onDblClick = [this] { OpenCheckWindow(); };
  Toolbar1.onButtonClick = [this](ui::ToolButton& b) {
    if (b.key() == "Check")
      OpenCheckWindow();
    else if (b.key() == "Print")
      app::PrintGrid(ctx(), kPrintSource, caption(), forms::RangeText(dtpStart, dtpEnd));
    else if (b.key() == "Exit")
      unload();
  };
}

void frmFrugStockUpCheck::Form_Load() {
  // kind_ is fixed here for the window's life. An out-of-range kind is clamped: 7 shows register
  // 4, and -1 shows register 0.
  kind_ = std::clamp(ctx().CheckKind, 0, 4);
  setCaption(Registers()[kind_].caption);
  if (kind_ != 0) Toolbar1.button("Check").setVisible(false);
  forms::SetToday(dtpStart, dtpEnd, desktop().today());
  Label3.setCaption("商品检索:");
  txtFrugScan.setVisible(true);
  notFoundText_ = ctx().FrugScanHelp;
  notFoundTitle_ = "商品信息检索";
  forms::RunRead(*this, kWhat, [this] { RunCheckQuery(0, ""); });
  // This runs after the first query, so the layout headings, widths and three red cells are set
  // again over whatever the query showed.
  SetCheckHeaders();
}

// Focus returns to the search box on every activation, so typing goes straight into it.
void frmFrugStockUpCheck::Form_Activate() { txtFrugScan.setFocus(); }

void frmFrugStockUpCheck::runQuery() {
  const std::string key = txtFrugScan.text();
  // A key of only blanks lists the whole range. Otherwise the untrimmed key is searched.
  if (value::Trim(key).empty())
    RunCheckQuery(0, "");
  else
    RunCheckQuery(1, key);
  txtFrugScan.setFocus();
}

void frmFrugStockUpCheck::paintHeadings(int red) {
  // With 18 columns and red 3, cells 15 to 17 are red and 0 to 14 green. With red 0, none are red.
  for (int c = 0; c < mshResult.cols(); ++c) {
    mshResult.setCellBackColorAt(0, c, c >= mshResult.cols() - red ? forms::kHeadingColour : kGreenHeading);
    mshResult.setCellForeColorAt(0, c, ui::vbWindowBackground);
  }
}

void frmFrugStockUpCheck::SetCheckHeaders() {
  const Register& reg = Registers()[kind_];
  // The register's columns plus the number column, e.g. 18 for register 1. The count is reset only
  // when it differs.
  const int cols = static_cast<int>(reg.columns.size()) + 1;
  if (mshResult.cols() != cols) mshResult.setCols(cols);
  mshResult.setTextMatrix(0, 0, "序号");
  mshResult.setColWidth(0, 450);
  for (int c = 1; c < cols; ++c) {
    mshResult.setTextMatrix(0, c, reg.columns[c - 1].layoutHeading);
    mshResult.setColWidth(c, reg.columns[c - 1].width);
  }
  paintHeadings(3);
}

bool frmFrugStockUpCheck::showRows(const std::string& extra, const std::string& pattern) {
  const Register& reg = Registers()[kind_];
  std::string sql = "select ";
  // The expressions are joined with commas in register order, so grid column c shows columns[c-1].
  for (std::size_t i = 0; i < reg.columns.size(); ++i) sql += (i ? "," : "") + std::string(reg.columns[i].expr);
  sql += " from instore i";
  // The goods master row is the one with the lowest id among rows with the same goods number.
  // Lines with no match keep their own values through the CASE expressions.
  if (kind_ != 0)
    sql += " left join frug f on f.id=(select g.id from frug g where g.frugnumber=ifnull(i.frugnumber,'') "
           "order by g.id limit 1)";
  // The lines' ids from the index of their kind and days; then, newest
  // first, the rows of one more than the grid takes, to tell whether it
  // stops short.
  sql += " where i.id in (select id from instore where substr(listnumber,1,2)=? and operdate>=? and operdate<=?";
  data::Params params{reg.prefix, dtpStart.value(), dtpEnd.value()};
  if (!extra.empty()) {
    // extra is a column name pasted into the text. The pattern is bound as a parameter, and its
    // placeholder comes before the limit, so it must be added before the limit too.
    sql += " and " + extra + " like ?";
    params.emplace_back(pattern);
  }
  sql += ") order by i.id desc limit ?";
  params.emplace_back(forms::kMaxListRows + 1);
  const forms::Shown shown =
      forms::ShowNumberedQueryUpTo(mshResult, db(), sql, params, forms::kMaxListRows, kGreenHeading);
  if (shown.rows == 0) return false;
  mshResult.setCurrent(1, 0);
  // Widths are applied again after the rows are shown, with column c taking columns[c-1].width.
  for (int c = 1; c < mshResult.cols(); ++c) mshResult.setColWidth(c, reg.columns[c - 1].width);
  paintHeadings(reg.redAfterQuery);
  if (shown.more) setCaption(std::string(reg.caption) + forms::OnlyFirstRowsNote(shown.rows));
  return true;
}

void frmFrugStockUpCheck::RunCheckQuery(int mode, std::string key) {
  // Single quotes are removed from this copy of the key, so "a'b" is searched as "ab".
  std::erase(key, '\'');
  // Resetting the caption drops any earlier note about showing only the first rows.
  setCaption(Registers()[kind_].caption);
  mshResult.clear();
  mshResult.setRows(2);
  SetCheckHeaders();
  if (mode == 0) {
    // A plain listing shows no message when it finds nothing.
    showRows("", "");
  } else if (value::IsNumeric(key)) {
    // A numeric key like 6901 tries barcode LIKE '6901%', and then goods number. The message
    // appears only if both find nothing.
    if (!showRows("barcode", key + "%") && !showRows("frugnumber", key + "%"))
      MsgBox(notFoundText_, ui::vbInformation, notFoundTitle_);
  } else {
    // Text keys match anywhere within the pinyin code, and then within the name.
    if (!showRows("pyjm", "%" + key + "%") && !showRows("frugname", "%" + key + "%"))
      MsgBox(notFoundText_, ui::vbInformation, notFoundTitle_);
  }
}

void frmFrugStockUpCheck::OpenCheckWindow() {
  // Only the working register carries the id column this reads.
  if (kind_ != 0) return;
  const int r = mshResult.row();
  Id = static_cast<std::int32_t>(value::Val(mshResult.textMatrix(r, 16)));
  // An Id of 0 means no ledger row is under the cursor, so the entry window is not opened.
  if (Id == 0) {
    MsgBox("请选择验收单据！", ui::vbCritical, "提示");
    return;
  }
  // The window is shown modally; its Form_Load reads Id, which was set just above.
  ctx().forms().get("frmFrugStockCheckWindow").show(ui::Modal);
}

}  // namespace quality
