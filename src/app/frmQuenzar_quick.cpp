// The quick-report panel of the main window: the report tree and the panel's
// query, print and close buttons.
#include <cmath>
#include <initializer_list>

#include "app/frmQuenzar.h"
#include "app/gridprint.h"
#include "app/quickreport.h"
#include "data/value.h"

namespace app {
namespace {

constexpr int kQuickPrintSource = 37;
constexpr ui::Colour kHeadingBack = ui::rgb(0, 0xC0, 0);

const char* const kClasses[] = {"进口商品", "国产商品", "医保商品", "非医保商品", "处方药", "非处方药"};

struct ReportNode {
  const char* text;
  int picture;
};
// Each of the six goods classes gets these five reports as children, each with its picture index
// into MenuBmpList.
const ReportNode kReports[] = {{"基础资料", 18}, {"进货台帐", 28}, {"销货台帐", 29}, {"库存", 4}, {"进销存报表", 31}};

struct GridColumn {
  const char* heading;
  double width;  // share of the grid's width
};

const std::vector<GridColumn>& LayoutOf(int kind) {
  static const std::vector<GridColumn> none;
  // Layout i serves kind i + 1; widths are shares of the grid width, and each layout's shares sum
  // to just under 1 (0.99 or 0.995), leaving a sliver of the grid unused.
  static const std::vector<GridColumn> layouts[4] = {
      {{"序号", 0.06}, {"商品编号", 0.07}, {"拼音简码", 0.07}, {"商品名称", 0.14}, {"商品类别", 0.11},
       {"剂型", 0.05}, {"生产厂家", 0.19}, {"规格含量", 0.13}, {"单位", 0.04}, {"批准文号", 0.13}},
      {{"序号", 0.04}, {"日期", 0.08}, {"供应商名称", 0.155}, {"采购员", 0.05}, {"商品编号", 0.06},
       {"商品名称", 0.1}, {"规格含量", 0.1}, {"生产厂家", 0.15}, {"单位", 0.04}, {"生产批号", 0.08},
       {"有效期至", 0.08}, {"数量", 0.06}},
      {{"序号", 0.06}, {"商品编号", 0.09}, {"商品名称", 0.155}, {"生产批号", 0.1}, {"规格含量", 0.16},
       {"生产厂家", 0.19}, {"单位", 0.06}, {"有效期至", 0.11}, {"库存", 0.065}},
      {{"序号", 0.05}, {"商品编号", 0.08}, {"商品名称", 0.14}, {"生产批号", 0.08}, {"规格含量", 0.1},
       {"生产厂家", 0.1}, {"单位", 0.04}, {"期初库存", 0.08}, {"本期入库", 0.08}, {"本期出库", 0.08},
       {"本期溢损", 0.08}, {"期末结存", 0.08}},
  };
  // Kinds outside 1 to 4 get the empty layout, which leaves the grid's columns as they were.
  return kind >= 1 && kind <= 4 ? layouts[kind - 1] : none;
}

}  // namespace

// The caption label is styled here: the panel is set up with its tree.
void frmQuenzar::CreateTree() {
  // The caption follows the frame's visibility, which start-up sets hidden before calling this.
  labTitle.setVisible(Frame1.visible());
  tvwSelect.clear();
  // The tree holds one root, 6 class nodes and 6 × 5 = 30 report leaves, 37 nodes in all.
  const int root = tvwSelect.add(0, ui::tvwLast, "", "商品分类管理", MenuBmpList.picture(5)).index();
  for (const char* cls : kClasses) {
    const int classNode = tvwSelect.add(root, ui::tvwChild, "", cls, MenuBmpList.picture(37)).index();
    for (const auto& report : kReports)
      tvwSelect.add(classNode, ui::tvwChild, "", report.text, MenuBmpList.picture(report.picture));
  }
  tvwSelect.node(root).setExpanded(true);
}

void frmQuenzar::tvwSelect_NodeClick(ui::TreeNode& node) {
  // Only report leaves get through: class nodes and the root have children, and a childless root
  // has parent 0.
  if (!node.children().empty() || node.parent() == 0) return;
  const std::string goodsClass = tvwSelect.node(node.parent()).text();
  QuickQuery q = QuickReportQuery(goodsClass, node.text(), ctx().CurPeriod);
  if (q.kind == kQuickNone) return;
  labTitle.setCaption("[" + goodsClass + "]" + node.text());

  QuickKind = q.kind;
  // The undated base query is kept so the Query button can bind new dates without going back to
  // the tree.
  QuickBaseSql = q.baseSql;
  QuickBaseParams = q.baseParams;
  QuickOrder = q.order;
  // Ledger reports are bound to the current date pickers; other kinds run without dates.
  BoundSql full = q.kind == kQuickLedger ? DatedQuickQuery(q, dtpStart.value(), dtpEnd.value()) : PlainQuickQuery(q);
  QuickSql = full.sql;
  QuickParams = full.params;
  ShowDateRange(q.kind == kQuickLedger ? 1 : 0);

  RunQuickQuery();
  Frame1.setVisible(true);
  labTitle.setVisible(true);
}

void frmQuenzar::ShowDateRange(int flag) {
  if (flag != 0 && flag != 1) return;
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Label1, &Label2, &dtpStart, &dtpEnd, &Command3})
    c->setVisible(flag == 1);
}

void frmQuenzar::RunQuickQuery() {
  mshResult.clear();
  // A previous report's rows would stay behind as blank lines.
  mshResult.setRows(2);
  // Headings are set before the SQL and row checks, so an empty result still shows its column
  // titles.
  SetQuickGrid(QuickKind);
  if (QuickSql.empty()) return;
  data::Rows rs = db().query(QuickSql, QuickParams);
  if (rs.empty()) return;
  if (QuickKind == kQuickInOut)
    FillInOutGrid(rs);
  else
    FillQuickGrid(rs);
}

void frmQuenzar::SetQuickGrid(int kind) {
  const auto& layout = LayoutOf(kind);
  if (!layout.empty()) {
    mshResult.setCols(static_cast<int>(layout.size()));
    const int width = mshResult.width();
    for (int c = 0; c < mshResult.cols(); ++c) {
      // Example: a share of 0.155 on a grid 10000 wide gives a column of 1550.
      mshResult.setColWidth(c, static_cast<int>(value::RoundEven(layout[c].width * width)));
      mshResult.setTextMatrix(0, c, layout[c].heading);
    }
  }
  mshResult.paintHeadingRow(kHeadingBack);
  // With no layout, the grid keeps its old columns and the current cell is not moved.
  if (!layout.empty()) mshResult.setCurrent(1, 0);
}

void frmQuenzar::FillQuickGrid(const data::Rows& rs) {
  mshResult.bindResult(rs);
  // Column 0 is titled 序号 again after binding and takes the row numbers.
  mshResult.setTextMatrix(0, 0, "序号");
  mshResult.numberRows();
  mshResult.paintHeadingRow(kHeadingBack);
  mshResult.setCurrent(1, 0);
}

void frmQuenzar::FillInOutGrid(const data::Rows& rs) {
  FillQuickGrid(rs);
  const PeriodMovements movements(db(), ctx().CurPeriod);
  for (int r = 1; r < mshResult.rows(); ++r) {
    // Goods number and batch are read from columns 1 and 3, where the fourth layout puts 商品编号 and
    // 生产批号.
    const std::string goods = value::Trim(mshResult.textMatrix(r, 1));
    const std::string batch = value::Trim(mshResult.textMatrix(r, 3));
    const auto sums = movements.of(goods, batch);
    // The four sums go to columns 7 to 10, 期初库存 to 本期溢损 in that layout; column 11, 期末结存, is not
    // touched here.
    for (int i = 0; i < 4; ++i) mshResult.setTextMatrix(r, 7 + i, sums[i]);
  }
  mshResult.setCurrent(1, 1);
}

void frmQuenzar::Command1_Click() {
  Frame1.setVisible(false);
  labTitle.setVisible(false);
}

void frmQuenzar::Command2_Click() {
  const std::string period =
      QuickKind == kQuickLedger ? dtpStart.value() + "-->" + dtpEnd.value() : std::string();
  PrintGrid(ctx(), kQuickPrintSource, labTitle.caption(), period);
}

void frmQuenzar::Command3_Click() {
  // Non-ledger reports have no dates to bind, so the Query button does nothing for them.
  if (QuickKind != kQuickLedger) return;
  QuickQuery q{QuickKind, QuickBaseSql, QuickBaseParams, QuickOrder};
  BoundSql full = DatedQuickQuery(q, dtpStart.value(), dtpEnd.value());
  QuickSql = full.sql;
  QuickParams = full.params;
  RunQuickQuery();
}

}  // namespace app
