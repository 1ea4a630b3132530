// Load, activation and closing of the document window; the header's small
// handlers and the choice lists the settings decide; loading a saved
// document for modification.
#include "app/doclines.h"
#include "app/frmQuenzar.h"
#include "app/listmode.h"
#include "data/value.h"
#include "documents/frmStoreUpList.h"
#include "documents/revision.h"
#include "forms/grid.h"
#include "forms/look.h"
#include "forms/trap.h"

namespace documents {

namespace LM = app::listmode;

namespace L = app::doclines;

namespace {

// kCyan marks the settled amount as open to typing and kGrey marks it locked; comBalance_Click
// switches between them.
constexpr ui::Colour kCyan = ui::rgb(0xC0, 0xFF, 0xFF);
constexpr ui::Colour kGrey = ui::rgb(0xE0, 0xE0, 0xE0);
constexpr ui::Colour kHeading = ui::rgb(0xD0, 0x00, 0x00);

// One heading per shown grid column, indexed from 0 up to L::kLastShown, so the list must hold at
// least kLastShown + 1 entries. LoadList writes the same headings and then overwrites some of
// them.
constexpr const char* kHeadings[] = {"序号", "商品检索", "商品名称", "规格含量", "生产厂家", "单位", "批准文号",
                                     "生产批号", "有效期至", "数量",     "单价",     "金额", "仓库",     "货位"};
// One width per shown column, in the same order as kHeadings. SetGridWidths gives each column past
// L::kLastShown a width of 0, so those columns hold data the user never sees.
constexpr int kWidths[] = {450, 800, 1100, 950, 1200, 450, 1300, 800, 1000, 800, 800, 700, 820, 500};
// The price level names. Form_Load offers the first five or the first two, and checkHeader accepts
// the same texts, so both lists must stay equal.
constexpr const char* kLevels[] = {"预售价一", "预售价二", "预售价三", "预售价四", "预售价五"};

// The three settlement types, in the order that fillBalance reads its flag positions. ProcBalance,
// comBalance_Click and the save file compare the combo text against these exact strings.
constexpr const char* kAllCash = "全部现款结清";
constexpr const char* kPart = "结算部分金额";
constexpr const char* kOnAccount = "全部欠款挂帐";

}  // namespace

// The handlers are wired here, but Form_Load reads instance_ later to choose the document kind.
frmStoreUpList::frmStoreUpList(ui::Session& s, std::string name, Instance instance)
    : AppForm(s, std::move(name)), instance_(instance) {
  wireHeader();
  wireGrid();
}

void frmStoreUpList::wireHeader() {
  Toolbar1.onButtonClick = [this](ui::ToolButton& b) { Toolbar1_ButtonClick(b); };
  comBalance.onClick = [this] { comBalance_Click(); };
  comMakeBill.onClick = [this] {
    // Picking an invoice choice reprices every line. An empty text means nothing was picked, so no
    // repricing happens.
    if (!comMakeBill.text().empty()) forms::RunRead(*this, "商品信息", [this] { ProcBalance(); });
  };
  comPrice.onClick = [this] {
    // An empty level cannot price anything, so the click does nothing.
    if (comPrice.text().empty()) return;
    Text1.setVisible(false);
    forms::RunRead(*this, "商品信息", [this] { ProcBalance(); });
  };
  // Any change to the buyer marks the document as changed, so Form_Unload asks before closing.
  comStockUpMan.onChange = [this] { ModifyFlag = 1; };
  comStockUpMan.onClick = [this] { ModifyFlag = 1; };
  comStockUpMan.onKeyPress = [this](int& key) {
    // Enter jumps to txtDfDh only when it is shown. Form_Load shows it only for kinds that do not
    // deal with customers.
    if (key == ui::Key::Enter && txtDfDh.visible()) txtDfDh.setFocus();
  };
  // The header's last box: Enter goes on to the first line's goods cell.
  txtDfDh.onKeyPress = [this](int& key) {
    if (key == ui::Key::Enter) forms::EnterFirstCell(mshResult);
  };
  // A new partner number empties the name and the sales-totals line, so a name from an earlier
  // partner cannot stay beside the new number.
  txtProvider.onChange = [this] {
    txtProviderName.setText("");
    Label8.setCaption("");
    ModifyFlag = 1;
  };
  txtProvider.onKeyPress = [this](int& key) {
    // The key is captured by reference, so txtProvider_KeyPress works on the handler's own key
    // value.
    forms::RunRead(*this, kind_ && kind_->customers ? "客户信息" : "供应商信息", [&] { txtProvider_KeyPress(key); });
  };
  txtProviderName.onChange = [this] { ModifyFlag = 1; };
  // Command1 limits the price reference to the current partner (scope 1). Command2 widens it to
  // every partner (scope 0).
  Command1.onClick = [this] { forms::RunRead(*this, "商品信息", [this] { setScope(1); }); };
  Command2.onClick = [this] { forms::RunRead(*this, "商品信息", [this] { setScope(0); }); };
  Timer1.onTimer = [this] { Timer1_Timer(); };
}

void frmStoreUpList::Form_Load() {
  auto& c = ctx();
  c.FrugScanFrom = app::frugscan::kDocument;
  ModifyFlag = 0;
  // The In window is always a purchase and the Out window is always a sale. Any other instance
  // takes the list mode held in the context.
  FormListMode = instance_ == Instance::In ? LM::kPurchase : instance_ == Instance::Out ? LM::kSale : c.ListMode;
  kind_ = FindKind(FormListMode);
  // A kind this window does not serve yet (transfers) shows as a receipt and
  // cannot be saved.
  const bool served = kind_ != nullptr;
  // The fallback to the purchase kind keeps every later kind_-> access valid.
  if (!kind_) kind_ = FindKind(LM::kPurchase);
  // The price reference starts limited to the current partner. Form_Activate sets the buttons to
  // match.
  RefScope = 1;

  Toolbar1.button("AddFrug").setEnabled(app::MainMenuVisible(c, "mnuBasic"));
  Toolbar1.button("NewAdd").setEnabled(false);
  // Count is enabled only for modes that rank at or above kSale in the list-mode order.
  Toolbar1.button("Count").setEnabled(FormListMode >= LM::kSale);
  Toolbar1.button("Save").setEnabled(served);

  comPrice.clear();
  // Price modes 0 and 1 offer five levels, mode 2 offers the first two, and any other mode offers
  // none. For example, mode 2 adds only 预售价一 and 预售价二.
  const int levels = c.PriceMode == 0 || c.PriceMode == 1 ? 5 : c.PriceMode == 2 ? 2 : 0;
  for (int i = 0; i < levels; ++i) comPrice.addItem(kLevels[i]);

  // Both are hidden first; the kind then shows them only for kinds that do not deal with
  // customers.
  Label9.setVisible(false);
  txtDfDh.setVisible(false);

  // The kind's captions, shown controls and presets.
  const KindInfo& k = *kind_;
  // The sales window prints and logs its sales under a title of its own.
  const std::string title = instance_ == Instance::Out ? "销售出库单" : k.title;
  LabTitle.setCaption(title);
  LogTitle = instance_ == Instance::Out ? title : k.logTitle;
  FormLogAction = k.logAction;
  setCaption(title);
  PartnerWord = k.customers ? "客户" : "供应商";
  labProviderIndex.setCaption(PartnerWord + "检索：");
  LabProviderName.setCaption(PartnerWord + "名称：");
  labCgy.setCaption(k.customers ? "业务员：" : "采购员：");
  FormListPre = k.prefix;
  Label4.setCaption(k.customers ? "商品销售价格参考：当前选定商品最近销售情况"
                                : "采购入库价格参考：当前选定商品最近购进情况");
  labPrice.setVisible(k.priceShown);
  comPrice.setVisible(k.priceShown);
  // A hidden level is still filled in, because searchGoods and checkHeader refuse an empty one.
  if (!k.priceShown) comPrice.setText("预售价一");
  Label7.setVisible(k.billShown);
  comMakeBill.setVisible(k.billShown);
  Label9.setVisible(!k.customers);
  txtDfDh.setVisible(!k.customers);
  Toolbar1.button("NewAdd").setToolTipText(k.newTip);
  Toolbar1.button("Save").setToolTipText(k.saveTip);
  if (k.printTip) Toolbar1.button("Print").setToolTipText(k.printTip);
  // The settlement and invoice choices come from the settings, one set for the customer side and
  // one for the supplier side.
  if (k.customers) {
    FillBalanceOut();
    FillMakeBillOut();
  } else {
    FillBalanceIn();
    FillMakeBillIn();
  }
  // Returns never invoice, whatever the settings offer first.
  if (!k.billShown) comMakeBill.setText("不开票");

  LabRq.setCaption(desktop().today());
  labMakeList.setCaption(c.OperName);

  // The widths must be set before the headings, because SetGridWidths can add the hidden columns.
  SetGridWidths();
  for (int col = 0; col <= L::kLastShown; ++col) mshResult.setTextMatrix(0, col, kHeadings[col]);
  paintLineHeadings();
  numberLines();

  // RunRead reports whether the whole block ran. Combo lists, the saved document (LoadList) and
  // the first price reference are all read inside it.
  const bool read = forms::RunRead(*this, "单据信息", [this] {
    const data::Rows stores = db().query("select stockname from stockname order by id");
    const data::Rows men = db().query("select name as 姓名 from seller order by id");
    Combo1.clear();
    for (const auto& row : stores) Combo1.addItem(value::Trim(row.at(0)));
    comStockUpMan.clear();
    for (const auto& row : men) comStockUpMan.addItem(value::Trim(row.at(0)));
    LoadList();
    // The first line's goods number keys the price reference. A grid with no lines passes an empty
    // key, which shows only the reference headings.
    std::string first = mshResult.rows() > 1 ? cell(1, L::kGoods) : std::string();
    mshRefresh(first);
  });
  // A document not read whole is never saved over the stored one.
  if (!read && k.modify) Toolbar1.button("Save").setEnabled(false);
  // Nothing typed yet: the load's own writes are no change.
  if (!k.modify) ModifyFlag = 0;
}

// Columns are only ever added, never removed. Every column from L::kColumns - 1 down to past
// kLastShown stays hidden at width 0.
void frmStoreUpList::SetGridWidths() {
  if (mshResult.cols() < L::kColumns) mshResult.setCols(L::kColumns);
  for (int col = 0; col < L::kColumns; ++col) mshResult.setColWidth(col, col <= L::kLastShown ? kWidths[col] : 0);
}

void frmStoreUpList::paintLineHeadings() {
  forms::PaintHeadingRow(mshResult, kHeading);
}

// The line-number column gets 1, 2, 3 and so on, down the grid. It must run again whenever rows
// are added or the column is overwritten.
void frmStoreUpList::numberLines() {
  for (int r = 1; r < mshResult.rows(); ++r) mshResult.setTextMatrix(r, L::kLineNo, std::to_string(r));
}

// Each position of the flag string switches on one entry: index 0 is all cash, 1 is partial and 2
// is on account. A missing position counts as off. For example, "101" offers all-cash and
// on-account and selects all-cash. An empty list leaves nothing selected.
void frmStoreUpList::fillBalance(const std::string& flags) {
  comBalance.clear();
  const char* entries[] = {kAllCash, kPart, kOnAccount};
  for (int i = 0; i < 3; ++i)
    if (flags.size() > static_cast<std::size_t>(i) && flags[i] == '1') comBalance.addItem(entries[i]);
  if (comBalance.listCount() > 0) comBalance.setListIndex(0);
}

// Each character is read as a number, so any digit other than 0 switches its entry on. For
// example, "01" offers only 不开票.
void frmStoreUpList::fillMakeBill(const std::string& flags) {
  comMakeBill.clear();
  const char* entries[] = {"开票", "不开票"};
  for (int i = 0; i < 2; ++i)
    if (flags.size() > static_cast<std::size_t>(i) && value::Val(flags.substr(i, 1)) != 0) comMakeBill.addItem(entries[i]);
  if (comMakeBill.listCount() > 0) comMakeBill.setListIndex(0);
}

// All-cash copies the current total and locks the box, and on-account writes 0.00 and locks it.
// Partial unlocks the box for typing and keeps whatever it holds. Any other text leaves the box as
// it is.
void frmStoreUpList::comBalance_Click() {
  const std::string type = value::Trim(comBalance.text());
  if (type == kAllCash) {
    txtBalanceMoney.setLocked(true);
    txtBalanceMoney.setBackColor(kGrey);
    txtBalanceMoney.setText(txtTotalPayMoney.text());
  } else if (type == kOnAccount) {
    txtBalanceMoney.setLocked(true);
    txtBalanceMoney.setBackColor(kGrey);
    txtBalanceMoney.setText("0.00");
  } else if (type == kPart) {
    txtBalanceMoney.setLocked(false);
    txtBalanceMoney.setBackColor(kCyan);
  }
}

// The buttons and label follow RefScope the same way setScope sets them, so they stay consistent
// after the window regains focus.
void frmStoreUpList::Form_Activate() {
  Command1.setEnabled(RefScope != 1);
  Command2.setEnabled(RefScope == 1);
  Label10.setCaption(RefScope == 1 ? "当前客户" : "所有客户");
}

// A close asks only when ModifyFlag is 1. Answering No cancels the close. Answering Yes clears the
// flag and refreshes an open revision list.
void frmStoreUpList::Form_Unload(int& cancel) {
  if (ModifyFlag != 1) return;
  if (MsgBox("修改的数据没有存盘，强制退出吗[Y/N]?", ui::vbYesNo, "提示") == ui::vbNo) {
    cancel = 1;
    return;
  }
  ModifyFlag = 0;
  auto& forms = ctx().forms();
  if (forms.has("frmStoreUpListModify")) {
    if (auto* list = dynamic_cast<RevisionList*>(&forms.get("frmStoreUpListModify"))) list->mshRefresh();
  }
}

void frmStoreUpList::LoadList() {
  // Only kinds that modify a saved document read one. Other kinds keep the blank grid that
  // Form_Load set up.
  if (!kind_->modify) return;
  SetGridWidths();
  for (int col = 0; col <= L::kLastShown; ++col) mshResult.setTextMatrix(0, col, kHeadings[col]);
  mshResult.setTextMatrix(0, L::kQuantity, "购进数量");
  mshResult.setTextMatrix(0, L::kPrice, "购进单价");
  auto& forms = ctx().forms();
  std::string number;
  // The document number comes from the revision list's pListNumber. Without that window the number
  // stays empty.
  if (forms.has("frmStoreUpListModify")) {
    if (auto* list = dynamic_cast<RevisionList*>(&forms.instance("frmStoreUpListModify")))
      number = value::Trim(list->pListNumber);
  }
  labListNumber.setCaption(number);
  // Sales-side rows store quantity and amount negated, so the select negates them again to show
  // positive numbers.
  const bool negate = kind_->salesSide;
  const std::string q = std::string(negate ? "-quantity" : "quantity") + " as " + kind_->quantityHeading;
  const std::string p = std::string("price as ") + kind_->priceHeading;
  const std::string t = negate ? "-totalprice as 金额" : "totalprice as 金额";
  const data::Rows rows = db().query(
      "select frugnumber as 商品编号,frugname as 商品名称,specification as 规格含量,factory as 生产厂家,"
      "frugunit as 单位,confirmnumber as 批准文号,batchnumber as 生产批号,indate as 有效期至," +
          q + "," + p + "," + t +
          ",stockname as 仓库,stockcard as 货位,costing,operdate,operman,providername,providernumber,"
          "balancetype,paymoney,storeupman,balancemoney,makebill,priceselect,reserve1,id from instore "
          "where listnumber=? order by id",
      {number});
  // With no stored rows, the grid and header keep what Form_Load set.
  if (rows.empty()) return;
  // The lines' approval numbers are read before the document shows.
  std::vector<std::string> confirms;
  for (const auto& row : rows) {
    std::string confirm = row["批准文号"];
    // A line saved without an approval number takes the one from the goods master. If the goods
    // are gone, the line keeps the blank value.
    if (value::Trim(confirm).empty())
      if (const auto goods = db().first("select confirmnumber from frug where frugnumber=?", {row["商品编号"]}))
        confirm = goods->at(0);
    confirms.push_back(confirm);
  }
  const data::Row& head = rows[0];
  LabRq.setCaption(value::Trim(head["operdate"]));
  labMakeList.setCaption(value::Trim(head["operman"]));
  labListNumber.setCaption(number);
  txtProvider.setText(value::Trim(head["providernumber"]));
  txtProviderName.setText(value::Trim(head["providername"]));
  comBalance.setText(head["balancetype"]);
  comStockUpMan.setText(head["storeupman"]);
  comMakeBill.setText(head["makebill"]);
  comPrice.setText(head["priceselect"]);
  txtDfDh.setText(head["reserve1"]);
  // A sales-side total and settled amount are stored negated; they show as
  // the plain number with the sign changed (-12.50 shows 12.5).
  auto money = [&](const char* column) { return negate ? value::NumText(-head.num(column)) : head[column]; };
  txtTotalPayMoney.setText(money("paymoney"));
  txtBalanceMoney.setText(money("balancemoney"));

  // The grid gets one row per stored line, plus the heading row.
  mshResult.setRows(static_cast<int>(rows.size()) + 1);
  const auto& names = rows.columns->names();
  // The query's columns are copied in order into grid columns 1 onward, capped below L::kColumns,
  // and their aliases become the headings. The select's column order must therefore follow the
  // grid layout, and column 0 stays free for the line number.
  for (std::size_t c = 0; c < names.size() && c + 1 < static_cast<std::size_t>(L::kColumns); ++c)
    mshResult.setTextMatrix(0, static_cast<int>(c) + 1, names[c]);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t c = 0; c < names.size() && c + 1 < static_cast<std::size_t>(L::kColumns); ++c)
      mshResult.setTextMatrix(static_cast<int>(r) + 1, static_cast<int>(c) + 1, rows[r].at(c));
    // The stored row each line comes from travels with the line (deleted
    // with it, none on a line added): what the save keeps per line.
    mshResult.setRowData(static_cast<int>(r) + 1, std::stol(rows[r]["id"]));
  }
  // Prices and amounts show as they were typed, with two decimals (a sale's
  // amount comes back from its stored -750 as 750).
  for (int r = 1; r < mshResult.rows(); ++r)
    for (int col : {L::kPrice, L::kAmount}) mshResult.setTextMatrix(r, col, value::Format(std::string_view(cell(r, col)), "0.00"));
  // The column copy left heading 0 untouched, so it is set again here along with the numbers. The
  // approval numbers then replace the raw stored ones.
  mshResult.setTextMatrix(0, L::kLineNo, "序号");
  numberLines();
  for (int r = 1; r < mshResult.rows(); ++r) mshResult.setTextMatrix(r, L::kConfirm, confirms[r - 1]);
  paintLineHeadings();
  mshResult.setCurrent(1, 0);
  // The partner's sales totals for the year and month are shown from the name just loaded.
  TjCash(txtProviderName.text());
}

}  // namespace documents
