/*
 * Lists the ZP-numbered lines of the instore table between two picked dates, latest date first,
 * and totals their quantity and amount under the grid. Each search button, its icon and Enter in
 * its key box run one query through forms::RunRead. The goods search matches barcode, goods
 * number, pinyin and name; the customer search matches customer number, pinyin and name. query
 * resets the grid, reads through ShowListByKey with a totalling callback, and only when rows come
 * back restores the headings and writes the totals. Form_Load sets both dates to today and runs
 * one goods query straight away.
 */
#include "documents/frmZpList.h"

#include "app/gridprint.h"
#include "data/value.h"
#include "forms/grid.h"
#include "forms/keysearch.h"
#include "forms/look.h"
#include "forms/rangebar.h"
#include "forms/trap.h"

namespace documents {

namespace {

// Passed to app::PrintGrid together with the caption and the date range text.
constexpr int kPrintSource = 45;
// The quantity and amount of a record (grid columns 11 and 13).
constexpr int kQuantityField = 10;
// Indexes count from 0 in the select's fields. Field 10 is the negated stored quantity and field
// 12 is totalprice.
constexpr int kAmountField = 12;

// The gift lines of the dates are one range of the index by the number's
// two letters and the date.
constexpr const char* kSelect =
    "select operdate as 日期,operman as 操作员,adddesreason as 附加说明,providername as 客户名称,"
    "frugname as 赠品名称,specification as 规格含量,factory as 生产厂家,frugunit as 单位,batchnumber as 生产批号,"
    "indate as 有效期至,-quantity as 数量,price as 进价,totalprice as 金额 from instore "
    "where substr(listnumber,1,2)='ZP' and operdate>=? and operdate<=?";
// Lines of one day keep the order they were written in.
constexpr const char* kOrder = "order by operdate desc,id";

// Fourteen columns: the fixed numbering column 0 plus the 13 selected fields, in order.
const std::vector<forms::Column> kColumns = {
    {"序号", 450},     {"日期", 1000},     {"操作员", 600}, {"附加说明", 1300}, {"客户名称", 1400},
    {"赠品名称", 1200}, {"规格含量", 800},   {"生产厂家", 1500}, {"单位", 450},    {"生产批号", 800},
    {"有效期至", 800},  {"数量", 450},      {"平均进价", 800}, {"金额", 800},
};

// The title under which RunRead performs each search.
constexpr const char* kWhat = "赠品明细";

}  // namespace

frmZpList::frmZpList(ui::Session& s) : AppForm(s, "frmZpList") {
  // onEnter turns an action into a key handler that runs it only on Enter and leaves other keys as
  // they are.
  auto onEnter = [](auto run) {
    return [run](int& keyAscii) {
      if (keyAscii == ui::Key::Enter) run();
    };
  };
  Command1.onClick = [this] { forms::RunRead(*this, kWhat, [this] { QueryGiftsByGoods(); }); };
  // The icon delegates to the button, so both run the same guarded read.
  Picture2.onClick = [this] { Command1.onClick(); };
  txtFrugScan.onKeyPress = onEnter([this] { Command1.onClick(); });
  Command2.onClick = [this] { forms::RunRead(*this, kWhat, [this] { QueryGiftsByCustomer(); }); };
  Picture1.onClick = [this] { Command2.onClick(); };
  Text1.onKeyPress = onEnter([this] { Command2.onClick(); });
  // Only Print and Exit act; other keys are ignored.
  Toolbar1.onButtonClick = [this](ui::ToolButton& b) {
    if (b.key() == "Print")
      print();
    else if (b.key() == "Exit")
      unload();
  };
}

void frmZpList::design() {
  setCaption("赠品明细表");
  setBorderStyle(ui::bsFixedSingle);
  setMinButton(false);
  setMaxButton(false);
  setShowInTaskbar(false);
  setStartUpPosition(ui::spCenterScreen);
  move(0, 0, 11700, 7305);

  forms::AddPrintExitButtons(Toolbar1, 11700);
  const std::pair<ui::Label*, const char*> labels[] = {
      {&Label1, "起始："}, {&Label2, "结束："}, {&Label3, "赠品检索："}, {&Label6, "客户检索："}};
  const int lefts[] = {120, 2280, 4440, 8040};
  // The four labels share one row at the given left positions.
  for (int i = 0; i < 4; ++i) {
    labels[i].first->setCaption(labels[i].second);
    labels[i].first->setTransparent(true);
    labels[i].first->move(lefts[i], 750, 1000, 255);
  }
  dtpStart.move(660, 690, 1500, 330);
  dtpEnd.move(2820, 690, 1500, 330);
  txtFrugScan.move(5400, 690, 1000, 330);
  Command1.setCaption("    赠品查询");
  Command1.move(6480, 660, 1440, 400);
  forms::PlaceIcon(Picture2, Command1);
  Text1.move(9000, 690, 1000, 330);
  Command2.setCaption("    客户查询");
  Command2.move(10080, 660, 1440, 400);
  forms::PlaceIcon(Picture1, Command2);

  mshResult.move(0, 1100, 11655, 5775);
  mshResult.setFixedRows(1);
  mshResult.setFixedCols(1);

  const std::pair<ui::Label*, const char*> totals[] = {{&Label5, "赠品数量："}, {&Label4, "赠品金额："}};
  for (int i = 0; i < 2; ++i) {
    ui::Label& l = *totals[i].first;
    l.setCaption(totals[i].second);
    l.setTransparent(true);
    l.setFontName("新宋体");
    l.setFontSize(10.5);
    l.setFontBold(true);
    l.setForeColor(ui::rgb(0xC0, 0, 0));
    // The two totals sit side by side: Label5 at 120 and Label4 at 3120.
    l.move(120 + i * 3000, 6960, 2800, 255);
  }
}

void frmZpList::Form_Load() {
  const std::string today = session().desktop().today();
  forms::SetToday(dtpStart, dtpEnd, today);
  // The grid is set up before the first query so that the first list has its headings and widths.
  SetZpListGrid();
  forms::RunRead(*this, kWhat, [this] { QueryGiftsByGoods(); });
}

void frmZpList::Form_Activate() { txtFrugScan.setFocus(); }

void frmZpList::SetZpListGrid() {
  // A heading row and one blank line, so an empty result still shows a line under the headings.
  mshResult.setRows(2);
  forms::SetColumns(mshResult, kColumns, true);
  forms::PaintHeadingRow(mshResult);
  mshResult.setCurrent(1, 0);
}

void frmZpList::QueryGiftsByGoods() {
  // The goods key is searched as typed, a leading blank included.
  const std::string typed = txtFrugScan.text();
  // A key of only blanks counts as no key at all. Any other key keeps its blanks.
  query(value::Trim(typed).empty() ? std::string() : typed,
        forms::KeyColumns{"barcode", "frugnumber", "pyjm", "frugname"}, ctx().FrugScanHelp, "商品信息检索");
}

void frmZpList::QueryGiftsByCustomer() {
  // A numeric key is a customer number: there is no second try.
  query(value::Trim(Text1.text()), forms::KeyColumns{"providernumber", "providernumber", "providerpyjm", "providername"},
        ctx().CustomerScanHelp, "客户信息检索");
}

void frmZpList::query(const std::string& typed, const forms::KeyColumns& columns, const std::string& help,
                      const char* title) {
  // Apostrophes are stripped from the key before the lookup uses it.
  const std::string key = forms::DropApostrophes(typed);
  mshResult.clear();
  SetZpListGrid();
  const data::Params range = {dtpStart.value(), dtpEnd.value()};
  double quantity = 0, amount = 0;
  std::string field;
  // Runs once for each row read, reusing field as a buffer. Each amount is formatted to two
  // decimals and read back before it is added, so the total is a sum of two-decimal amounts.
  const auto total = [&](const data::Reader& r) {
    r.text(kQuantityField, field);
    quantity += value::Val(field);
    r.text(kAmountField, field);
    amount += value::Val(value::Format(value::Val(field), "#.00"));
  };
  const forms::Shown shown = forms::ShowListByKey(mshResult, db(), kSelect, kOrder, range,
                                                  key.empty() ? std::nullopt : std::optional(key), columns, total);
  forms::NoteFirstRows(*this, shown);
  const bool found = shown.rows > 0;
  // With no rows, a given key brings up the help text, and no key stays silent. In both cases the
  // totals labels keep their previous captions.
  if (!found && !key.empty()) MsgBox(help, ui::vbInformation, title);
  if (!found) return;
  // The grid keeps its own headings ("平均进价", not the select's "进价").
  forms::SetColumns(mshResult, kColumns, true);
  showTotals(quantity, amount);
  mshResult.setCurrent(1, 0);
}

void frmZpList::showTotals(double quantity, double amount) {
  Label5.setCaption("赠品数量：" + value::NumText(quantity));
  Label4.setCaption("赠品金额：" + value::Format(amount, "0.00"));
}

void frmZpList::print() {
  // Prints the grid under the window caption, with the picked date range as its text.
  app::PrintGrid(ctx(), kPrintSource, caption(), forms::RangeText(dtpStart, dtpEnd));
}

}  // namespace documents
