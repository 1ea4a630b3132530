/*
 * Shows the lines of one saved document read-only, with its date, partner and number in red above
 * the grid. prepare reads ListMode to pick the purchase or sales side, the gift case, the captions
 * and the list window whose pListNumber names the document; for a mode it does not know it sets
 * known_ false, and mshRefresh then leaves only an empty two-row grid. Form_Activate runs prepare
 * again and refreshes inside forms::RunRead each time the window is activated. mshRefresh selects
 * the instore lines of that number in id order. Printing and closing each answer to a button and
 * to a picture.
 */
#include "documents/frmStoreUpListQuery.h"

#include "app/gridprint.h"
#include "app/listmode.h"
#include "data/value.h"
#include "documents/frmStoreUpListModify.h"
#include "finance/frmReturnMoneyList.h"
#include "forms/grid.h"
#include "forms/trap.h"

namespace documents {

namespace LM = app::listmode;

namespace {

constexpr int kPrintSource = 38;
// Column 0 is the fixed numbering column, so the select's price and amount fields land in columns
// 9 and 10.
constexpr int kPriceColumn = 9;
constexpr int kAmountColumn = 10;
constexpr ui::Colour kDarkRed = ui::rgb(0xC0, 0x00, 0x00);
// Kept alongside kWidths: its last three zero widths hide operdate, listnumber and providername,
// which are selected only to fill the labels.
constexpr ui::Colour kButtons = ui::rgb(0xC0, 0xFF, 0xFF);
// Column widths; -1 keeps the grid's default.
constexpr int kWidths[] = {500, 800, 1300, 1300, 2700, 500, -1, -1, 800, 600, 900, 0, 0, 0};

}  // namespace

frmStoreUpListQuery::frmStoreUpListQuery(ui::Session& s) : AppForm(s, "frmStoreUpListQuery") {
  Command1.onClick = [this] { app::PrintGrid(ctx(), kPrintSource, caption()); };
  // The picture calls Command1's handler, so both print the same grid.
  Picture1.onClick = [this] { Command1.onClick(); };
  Command2.onClick = [this] { unload(); };
  Picture3.onClick = [this] { unload(); };
}

void frmStoreUpListQuery::design() {
  setCaption("采购入库单查询窗口");
  setBorderStyle(ui::bsFixedSingle);
  setControlBox(false);
  setShowInTaskbar(false);
  setStartUpPosition(ui::spCenterScreen);
  move(0, 0, 11760, 5700);
  const std::tuple<ui::Label*, const char*, int> labels[] = {
      {&Label1, "日期：", 240},        {&labDate, "", 840},  {&Label2, "供应商：", 2400}, {&labProvider, "", 3120},
      {&Label3, "单据号：", 6240}, {&labListNumber, "", 6960}};
  // Every label gets the same bold 9-point font and a 1500 by 255 box at top 240; only the caption
  // and left edge differ.
  for (const auto& [l, text, left] : labels) {
    l->setCaption(text);
    l->setAutoSize(true);
    l->setTransparent(true);
    l->setFont(ui::Font{"宋体", 9, true});
    l->move(left, 240, 1500, 255);
  }
  for (ui::Label* l : {&labDate, &labProvider, &labListNumber}) l->setForeColor(kDarkRed);
  mshResult.move(120, 600, 11535, 4455);
  mshResult.setFixedRows(1);
  mshResult.setFixedCols(1);
  Command1.setCaption("   打 印");
  Command1.move(4800, 5160, 1215, 495);
  Command2.setCaption("   取 消");
  Command2.setCancel(true);  // Esc
  Command2.move(6120, 5160, 1215, 495);
  Picture1.setPicture("icon:print");
  Picture1.move(4920, 5280, 300, 300);
  Picture3.setPicture("icon:cancel");
  Picture3.move(6240, 5280, 300, 300);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Command1, &Command2, &Picture1, &Picture3})
    c->setBackColor(kButtons);
  for (ui::PictureBox* p : {&Picture1, &Picture3}) {
    p->setBorderStyle(0);
    p->setTabStop(false);
  }
}

void frmStoreUpListQuery::setWidths() {
  // kWidths has 14 entries, so the grid is widened first so that every index is a real column.
  if (mshResult.cols() < 14) mshResult.setCols(14);
  for (int c = 0; c < 14; ++c)
    if (kWidths[c] >= 0) mshResult.setColWidth(c, kWidths[c]);
}

void frmStoreUpListQuery::prepare() {
  setWidths();
  const int mode = ctx().ListMode;
  known_ = true;
  const char* opener = "frmStoreUpListModify";
  // The purchase test runs first, so any mode it accepts is never taken as sales.
  if (LM::IsPurchaseSide(mode)) {
    sales_ = false;
  } else if ((mode >= LM::kSale && mode <= LM::kSaleReturnModify) || mode == LM::kTransferModify) {
    sales_ = true;
  } else if (mode == LM::kSalesWriteOff || mode == LM::kReceiptDetails) {
    sales_ = true;
    opener = "frmReturnMoneyList";
  } else if (mode == LM::kPurchaseWriteOff || mode == LM::kPaymentDetails) {
    sales_ = false;
    opener = "frmReturnMoneyList";
  } else if (mode == LM::kGiftList) {
    sales_ = true;
  } else {
    // An unknown mode leaves the caption, the labels and number_ as they were.
    known_ = false;
    return;
  }
  gift_ = mode == LM::kGiftList;
  setCaption(gift_ ? "赠品单查询窗口" : sales_ ? "商品销售单查询窗口" : "采购入库单查询窗口");
  Label2.setCaption(sales_ ? "客  户：" : "供应商：");
  number_.clear();
  auto& forms = ctx().forms();
  // frmReturnMoneyList is read only if it is open; otherwise number_ stays empty and the select
  // finds no lines.
  if (opener == std::string("frmReturnMoneyList")) {
    if (forms.has(opener)) number_ = forms.instance<finance::frmReturnMoneyList>(opener).pListNumber;
  } else {
    number_ = forms.instance<frmStoreUpListModify>(opener).pListNumber;
  }
}

void frmStoreUpListQuery::Form_Load() { prepare(); }

void frmStoreUpListQuery::Form_Activate() {
  prepare();
  forms::RunRead(*this, "单据信息", [this] { mshRefresh(); });
}

void frmStoreUpListQuery::mshRefresh() {
  // This retries prepare when ListMode was unknown at the last load or activation.
  if (!known_) prepare();
  mshResult.clear();
  // Two rows: the heading row and one blank line.
  mshResult.setRows(2);
  if (!known_) return;
  // Sales lines are stored with negative quantities, so one stored as -5 shows as 销售数量 5. A gift
  // document negates its quantity but not its amount.
  const std::string quantity = sales_ ? "-quantity as 销售数量" : "quantity as 购进数量";
  const std::string amount = sales_ && !gift_ ? "-totalprice as 金额" : "totalprice as 金额";
  const data::Rows rows = db().query(
      "select frugnumber as 商品编号,frugname as 商品名称,specification as 规格含量,factory as 生产厂家,"
      "frugunit as 单位,batchnumber as 生产批号,indate as 有效期至," +
          quantity + ",price as 单价," + amount +
          ",operdate,listnumber,providername from instore where listnumber=? order by id",
      {number_});
  // With no lines found, the three red labels keep the captions of the document shown before.
  if (rows.empty()) {
    forms::ShowNumberedRows(mshResult, rows);  // the headings alone
    setWidths();
    return;
  }
  // The header labels come from the first line only.
  labDate.setCaption(value::Trim(rows[0]["operdate"]));
  labProvider.setCaption(value::Trim(rows[0]["providername"]));
  labListNumber.setCaption(value::Trim(rows[0]["listnumber"]));
  forms::ShowNumberedRows(mshResult, rows);
  // A stock document's prices and amounts show with two decimals, as typed
  // (a sale's amount comes back from its stored -750 as 750); a gift
  // document keeps the form it stores.
  if (!gift_)
    for (int r = 1; r < mshResult.rows(); ++r)
      for (int col : {kPriceColumn, kAmountColumn})
        mshResult.setTextMatrix(r, col, value::Format(std::string_view(mshResult.textMatrix(r, col)), "0.00"));
  // The widths are applied again because the fill above replaced the grid's columns.
  setWidths();
}

}  // namespace documents
