/*
 * Lists saved stock documents of one kind so they can be viewed, reopened for modification, voided
 * or printed. The kind comes from listKind(), and its row of kKinds supplies the caption, the log
 * word, the number prefix matched against DocumentTotals.Kind, and the column set. The search (a
 * date range, a partner key and, for some kinds, an invoice option) fills mshResult. A click
 * records the row's number, operator and period, which mayChange tests before Modify or Remove. A
 * double-click or Modify calls handOver and then opens the query or entry window modally.
 */
#include "documents/frmStoreUpListModify.h"

#include "app/gridprint.h"
#include "app/listmode.h"
#include "app/sharedlog.h"
#include "data/value.h"
#include "forms/grid.h"
#include "forms/keysearch.h"
#include "forms/look.h"
#include "forms/rangebar.h"
#include "forms/trap.h"

namespace documents {

namespace LM = app::listmode;

namespace {

// Message shown whenever no document row is chosen.
constexpr const char* kChoose = "请选择记录！";

// Print source number passed to app::PrintGrid.
constexpr int kPrintSource = 21;
constexpr const char* kWhat = "单据信息";

// Picks the column set a kind's list is read with.
enum class Family { Purchase, Sales, Gift };

// One listable kind: its window caption, the word used in the void's log row, the two-letter
// number prefix, the partner search label, whether the invoice options filter it, and its column
// set.
struct ListKind {
  int kind;
  const char* caption;
  const char* word;
  const char* prefix;
  const char* partnerLabel;
  bool invoiceFilter;
  Family family;
};

// FindListKind searches these rows in order. For a kind not listed here, Form_Load keeps the
// design caption, and mshRefresh shows only the heading row.
constexpr ListKind kKinds[] = {
    {LM::kPurchaseModify, " 采购入库单修改", "采购入库单", "RK", "供货单位检索：", true, Family::Purchase},
    {LM::kPurchaseReturnModify, " 采购退货单修改", "采购退货单", "RT", "供货单位检索：", false, Family::Purchase},
    {LM::kSaleModify, " 销售单修改", "商品销售单", "XS", "客户单位检索：", true, Family::Sales},
    {LM::kSaleReturnModify, " 销售退货单修改", "销售退货单", "XT", "客户单位检索：", false, Family::Sales},
    {LM::kTransferModify, " 商品调拨单修改", "商品调拨单", "DB", "客户单位检索：", true, Family::Sales},
    {LM::kGiftList, " 赠品单修改", "赠品单", "ZP", "客户单位检索：", false, Family::Gift},
};

const ListKind* FindListKind(int kind) {
  for (const auto& k : kKinds)
    if (k.kind == kind) return &k;
  return nullptr;
}

constexpr const char* kHeadings[] = {"序号",     "日期",     "单据编号", "采购员", "供应商名称", "品种数量",
                                     "单据金额", "结算金额", "结算类型", "操作员", "会计期间"};

// Twelve widths for columns 0 to 11; column 11 receives the highest row id used for ordering and
// is kept hidden at width 0.
constexpr int kWidths[] = {500, 1000, 1400, 600, 2200, 800, 810, 810, 1300, 800, 1000, 0};

// The documents are read from DocumentTotals, one row per document and
// partner as its lines repeat them, with its line count and highest row id:
// the same rows as grouping the ledger's lines, without reading them.
constexpr const char* kPurchaseColumns =
    "operdate as 日期,listnumber as 单据编号,storeupman as 采购员,providername as 供应商名称,sum(Lines) as 品种数量,"
    "vbformat(paymoney,'#.00') as 单据金额,vbformat(balancemoney,'#.00') as 结算金额,balancetype as 结算类型,"
    "operman as 操作员,treasurerperiod as 会计期间,max(MaxId) as \"max(id)\"";

// The sales side stores its amounts negated: they show with the sign
// changed, still as "#.00" (a stored -1010 shows 1010.00).
constexpr const char* kSalesColumns =
    "operdate as 日期,listnumber as 单据编号,storeupman as 销售员,providername as 客户名称,sum(Lines) as 品种数量,"
    "vbformat(-paymoney,'#.00') as 单据金额,vbformat(-balancemoney,'#.00') as 结算金额,balancetype as 结算类型,"
    "operman as 操作员,treasurerperiod as 会计期间,max(MaxId) as \"max(id)\"";

// Gift documents reuse the header fields for their tally: paymoney, balancemoney, balancetype and
// storeupman show as the carried amount, last balance, this carry and this balance. The customer
// name moves to column 3, which SetListHeaders widens. The operator and period still land in
// columns 9 and 10.
constexpr const char* kGiftColumns =
    "operdate as 日期,listnumber as 单据编号,providername as 客户名称,sum(Lines) as 品种数量,"
    "vbformat(paymoney,'#.00') as 结转金额,vbformat(balancemoney,'#.00') as 上次结余,balancetype as 本次接转,"
    "storeupman as 本次余额,operman as 操作员,treasurerperiod as 会计期间,max(MaxId) as \"max(id)\"";

// Grouping by every header field gives one row per document, and ordering by the highest row id
// puts the newest documents first.
constexpr const char* kGroup =
    " group by operdate,listnumber,storeupman,providername,paymoney,balancemoney,balancetype,operman,"
    "treasurerperiod order by max(MaxId) desc";

}  // namespace

// The search button, its icon and Enter in the search box all run the same query, with read
// failures reported under kWhat.
frmStoreUpListModify::frmStoreUpListModify(ui::Session& s, std::string name) : AppForm(s, std::move(name)) {
  Command1.onClick = [this] { forms::RunRead(*this, kWhat, [this] { mshRefresh(); }); };
  Picture2.onClick = [this] { Command1.onClick(); };
  txtName.onKeyPress = [this](int& key) {
    if (key == ui::Key::Enter) Command1.onClick();
  };
  mshResult.onClick = [this] { rowClicked(); };
  mshResult.onDblClick = [this] { rowDblClicked(); };
  Toolbar1.onButtonClick = [this](ui::ToolButton& b) { toolbarClicked(b); };
}

void frmStoreUpListModify::design() {
  setCaption("采购入库单修改");
  setBorderStyle(ui::bsFixedSingle);
  setMaxButton(false);
  setMinButton(false);
  setShowInTaskbar(false);
  setStartUpPosition(ui::spCenterScreen);
  move(0, 0, 11700, 7200);

  Toolbar1.move(0, 0, 11700, 600);
  Toolbar1.add("Modify", "修改");
  Toolbar1.add("Remove", "作废");
  Toolbar1.add("Print", "打印");
  Toolbar1.add("Exit", "退出");

  const std::pair<ui::Label*, const char*> labels[] = {
      {&Label1, "起始日期："}, {&Label2, "结束日期："}, {&Label3, "客户检索："}};
  const int lefts[] = {120, 2640, 5160};
  for (int i = 0; i < 3; ++i) {
    labels[i].first->setCaption(labels[i].second);
    labels[i].first->setTransparent(true);
    labels[i].first->move(lefts[i], 810, 1400, 255);
  }
  dtpStart.move(1080, 750, 1440, 330);
  dtpEnd.move(3600, 750, 1440, 330);
  txtName.move(6480, 750, 1300, 330);
  // Option1 0 shows all documents, 1 only invoiced ones and 2 only uninvoiced ones; mshRefresh
  // applies them only to kinds whose invoiceFilter is set.
  const char* options[] = {"全部", "已开票", "未开票"};
  for (int i = 0; i < 3; ++i) {
    auto& o = Option1.add(i);
    o.setCaption(options[i]);
    // Option 0 sits at 7860 and is 680 wide; options 1 and 2 are 860 wide, at 7860+680 = 8540 and
    // 8540+860 = 9400.
    o.move(7860 + (i > 0 ? 680 + (i - 1) * 860 : 0), 780, i == 0 ? 680 : 860, 255);
  }
  Command1.setCaption("   查询");
  Command1.move(10260, 720, 1320, 400);
  forms::PlaceIcon(Picture2, Command1);

  mshResult.move(120, 1260, 11460, 5520);
  mshResult.setCols(12);
  mshResult.setRows(2);
  mshResult.setFixedRows(1);
  mshResult.setFixedCols(1);
  mshResult.setSelectionMode(ui::flexSelectionByRow);
  // The row acted on is the one clicked: no other row shows as chosen.
  mshResult.setHighlightClickedRowOnly(true);
}

// Takes the kind chosen in the context; a subclass such as frmKpScan overrides this to fix the
// kind.
int frmStoreUpListModify::listKind() const { return ctx().ListMode; }

void frmStoreUpListModify::Form_Load() {
  const std::string today = session().desktop().today();
  forms::SetToday(dtpStart, dtpEnd, today);
  pListNumber.clear();
  Option1(0).setValue(true);
  // SetListHeaders, the kind lookup and mshRefresh all read ctx().ListMode, so a subclass's fixed
  // kind is written there first.
  if (listKind() != ctx().ListMode) ctx().ListMode = listKind();
  SetListHeaders();
  if (const ListKind* k = FindListKind(ctx().ListMode)) {
    setCaption(k->caption);
    kindWord_ = k->word;
    ListPrefix = k->prefix;
    Label3.setCaption(k->partnerLabel);
    // Gift documents can only be listed, viewed and printed here.
    if (k->family == Family::Gift) {
      Toolbar1.button("Modify").setEnabled(false);
      Toolbar1.button("Remove").setEnabled(false);
    }
  }
  forms::RunRead(*this, kWhat, [this] { mshRefresh(); });
}

// Rebuilds 11 headings and 12 widths, keeping at least one data row under the fixed heading row.
// For gifts it swaps the widths of columns 3 and 4 to fit the name in column 3.
void frmStoreUpListModify::SetListHeaders() {
  const bool gift = ctx().ListMode == LM::kGiftList;
  mshResult.setCols(12);
  if (mshResult.rows() < 2) mshResult.setRows(2);
  for (int c = 0; c < 12; ++c) {
    int w = kWidths[c];
    if (gift && c == 3) w = 2200;
    if (gift && c == 4) w = 600;
    mshResult.setColWidth(c, w);
    mshResult.setTextMatrix(0, c, c < 11 ? kHeadings[c] : "");
  }
  forms::PaintHeadingRow(mshResult);
  mshResult.setCurrent(1, 0);
}

// Starts from an empty grid, then chooses the search by the key: an empty key lists every document
// in range, a numeric key matches the partner number exactly, and any other key tries the
// partner's pyjm and then the name as a substring. For example, "zs" first runs providerpyjm like
// '%zs%' and tries providername only when that finds nothing.
void frmStoreUpListModify::mshRefresh() {
  mshResult.clear();
  mshResult.setRows(2);
  SetListHeaders();
  const std::string key = forms::DropApostrophes(value::Trim(txtName.text()));
  const ListKind* k = FindListKind(ctx().ListMode);
  if (!k) return;
  const char* columns =
      k->family == Family::Purchase ? kPurchaseColumns : k->family == Family::Sales ? kSalesColumns : kGiftColumns;
  std::string where;
  // The invoice options only narrow the list for kinds whose invoiceFilter is set; option 0 adds
  // no condition.
  if (k->invoiceFilter) {
    if (Option1(1).value()) where = "makebill='开票' and ";
    if (Option1(2).value()) where = "makebill='不开票' and ";
  }
  // The kind is the number's first two letters in capitals, as "like 'XS%'"
  // finds them.
  const std::string head = std::string("select ") + columns + " from DocumentTotals where " + where +
                           "Kind=? and OperDate>=? and OperDate<=?";
  // These values follow the placeholders in order (kind prefix, start date, end date), so the
  // key's value is appended last, as its condition comes after the dates.
  const data::Params params = {k->prefix, dtpStart.value(), dtpEnd.value()};
  if (key.empty()) {
    ShowListRows(head + kGroup, params);
  } else if (value::IsNumeric(key)) {
    data::Params p = params;
    p.emplace_back(key);
    ShowListRows(head + " and providernumber=?" + kGroup, p);
  } else {
    for (const char* column : {"providerpyjm", "providername"}) {
      data::Params p = params;
      p.emplace_back("%" + key + "%");
      // Stops at the first column that gives rows; when neither does, the second attempt's empty
      // result is what remains shown.
      if (ShowListRows(head + " and " + column + " like ?" + kGroup, p)) break;
    }
  }
}

// Shows at most forms::kMaxListRows rows and reports the result through NoteFirstRows. Returns
// false on no rows without touching widths or the current cell; otherwise it hides the id column
// again and makes row 1 current.
bool frmStoreUpListModify::ShowListRows(const std::string& sql, const data::Params& params) {
  const forms::Shown shown = forms::ShowNumberedQueryUpTo(mshResult, db(), sql, params, forms::kMaxListRows);
  forms::NoteFirstRows(*this, shown);
  if (shown.rows == 0) return false;
  mshResult.setColWidth(11, 0);
  mshResult.setCurrent(1, 1);
  return true;
}

// Keeps the number (column 2, trimmed), operator (column 9) and period (column 10) that mayChange
// tests. A click on the heading row clears all three and shows the choose message.
void frmStoreUpListModify::rowClicked() {
  const int r = mshResult.row();
  pListNumber = r < 1 ? std::string() : value::Trim(mshResult.textMatrix(r, 2));
  OperMan = r < 1 ? std::string() : mshResult.textMatrix(r, 9);
  period_ = r < 1 ? std::string() : mshResult.textMatrix(r, 10);
  if (r < 1 || pListNumber.empty()) MsgBox(kChoose, ui::vbCritical, "提示");
}

// Only the number is refreshed here; the operator and period keep the values of the last single
// click.
void frmStoreUpListModify::rowDblClicked() {
  const int r = mshResult.row();
  pListNumber = r < 1 ? std::string() : value::Trim(mshResult.textMatrix(r, 2));
  if (r < 1 || pListNumber.empty()) {
    MsgBox(kChoose, ui::vbCritical, "提示");
    return;
  }
  handOver();
  ctx().forms().get("frmStoreUpListQuery").show(ui::Modal);
}

// Tests run in order and the first failure shows its own message. A row must be chosen with a
// number. Another operator's document may never be voided, and may be modified only when OperName
// is "管理员". The document must belong to the current accounting period. No SK or FK write-off row
// may name it in paylistnumber.
bool frmStoreUpListModify::mayChange(bool voiding) {
  auto& c = ctx();
  auto refuse = [this](const std::string& message) {
    MsgBox(message, ui::vbCritical, "提示");
    return false;
  };
  if (mshResult.row() < 1 || value::Trim(pListNumber).empty()) return refuse(kChoose);
  if (!app::IsLoginOperator(c.shared(), OperMan) && (voiding || c.OperName != "管理员"))
    return refuse(voiding ? "抱歉,不能删除其他操作员单据！" : "对不起，您不是管理员，不能修改其他操作员单据！");
  if (period_ != c.CurPeriod)
    return refuse(std::string("该单据不属于当前月份（会计期间），不能") + (voiding ? "作废！" : "修改！"));
  // A receipt or payment write-off that settled the document.
  if (db().first("select 1 from pay where paylistnumber=? and (substr(listnumber,1,2)='SK' or "
                 "substr(listnumber,1,2)='FK')",
                 {value::Trim(pListNumber)}))
    return refuse(std::string("该单据已有冲帐记录，不能") + (voiding ? "删除！" : "修改！"));
  return true;
}

void frmStoreUpListModify::modify() {
  if (!mayChange(false)) return;
  handOver();
  ctx().forms().get("frmStoreUpListAdd").show(ui::Modal);
}

// Deletes the document's own pay rows and its instore rows inside one transaction, taking the
// document text first for the log row. When no instore row matched, the transaction is not
// committed and the user is told nothing was voided.
void frmStoreUpListModify::remove() {
  if (!mayChange(true)) return;
  const std::string number = value::Trim(pListNumber);
  const std::string what = LM::IsPurchaseSide(ctx().ListMode) ? "】的采购单吗[Y/N]?" : "】的销售单吗[Y/N]?";
  if (MsgBox("确实作废单据号为【" + pListNumber + what, ui::vbYesNo, "提示") == ui::vbYes) {
    // The document's rows, its own settlement row and the log row go together.
    bool gone = false, failed = false;
    try {
      data::Transaction tx(db());
      db().exec("delete from pay where listnumber=?", {number});
      std::string before = app::GetListText(db(), "instore", number);
      gone = db().exec("delete from instore where listnumber=?", {number}) == 0;
      if (!gone) {
        std::string after;
        app::WriteLog(db(), ctx().shared(), kindWord_, "作废", before, after, "Instore");
        tx.commit();
      }
    } catch (const data::DbError&) {
      failed = true;
    }
    if (failed)
      MsgBox(forms::kEntryError, ui::vbCritical, "提示");
    else if (gone)
      MsgBox("单据号为【" + number + "】的单据已不存在，未作废任何数据！", ui::vbCritical, "提示");
    else
      MsgBox("单据作废完成！", ui::vbInformation, "提示");
  }
  // Runs after both Yes and No, so the list always reflects the stored state.
  mshRefresh();
}

// Print sends the grid with the window caption and the date range text.
void frmStoreUpListModify::toolbarClicked(ui::ToolButton& button) {
  const std::string& key = button.key();
  // A failing read of the tests (or of the list after a void) says so; the
  // void's own writes say it after their rollback.
  if (key == "Modify")
    forms::RunRead(*this, kWhat, [this] { modify(); });
  else if (key == "Remove")
    forms::RunTrapped(*this, [this] { remove(); }, forms::kEntryError);
  else if (key == "Print")
    app::PrintGrid(ctx(), kPrintSource, caption(), forms::RangeText(dtpStart, dtpEnd));
  else if (key == "Exit")
    unload();
}

}  // namespace documents
