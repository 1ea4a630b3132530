/*
 * Lists goods master rows for a goods lookup and hands the chosen row back to the window that
 * opened it. Form_Activate reads the caller's key and runs ScanFrug, which fills mshResult and
 * counts the rows in listed_; choose refuses to act while listed_ is 0. The caller is fixed for
 * the receipt copy and taken from ctx().FrugScanFrom for the shared one. The price adjustment and
 * opening stock windows get the whole goods row; a document window gets cells copied into its
 * current line and then mshRefresh. The window always unloads after a choice, whether or not a
 * caller was found.
 */
#include "lookup/frmFrugQueryWindow.h"

#include "app/doclines.h"
#include "app/listmode.h"
#include "forms/grid.h"
#include "forms/trap.h"
#include "lookup/caller.h"
#include "lookup/look.h"
#include "lookup/searchkey.h"

namespace lookup {

namespace L = app::doclines;
namespace FS = app::frugscan;

namespace {

// The fields fill grid columns 1 to 13 in this order behind the fixed column 0, so frugnumber is
// cell 1 and id is cell 13; kLineMap and the hidden column 13 depend on this order.
constexpr const char* kSelect =
    "select frugnumber as 商品编号,pyjm as 拼音简码,frugname as 商品名称 ,frugtype as 商品类别,jx as 剂型,"
    "factory as 生产厂家,specification as 规格含量,frugunit as 计量单位,confirmnumber as 批准文号,"
    "frugpercent as 加价率,tradeprice as 批发价,retailprice as 零售价, id from frug";

constexpr const char* kHelp =
    "未检索到商品信息，请重新检索！\r\n"
    "请使用以下任何一种方法进行检索：\r\n"
    "1.输入商品编号的前几位，按回车键；\r\n"
    "2.输入拼音码(只要拼音码包含即可),按回车键；\r\n"
    "3.输入汉字(只要商品名称包含即可),按回车键；\r\n"
    "4.直接按回车键(显示所有商品)。";
constexpr const char* kTitle = "商品信息检索";
constexpr const char* kWhat = "商品信息";

// Line cell <- list cell for a document line.
constexpr int kLineMap[][2] = {{L::kGoods, 1}, {L::kName, 3},    {L::kSpec, 7},
                               {L::kFactory, 6}, {L::kUnit, 8}, {L::kConfirm, 9}};

}  // namespace

frmFrugQueryWindow::frmFrugQueryWindow(ui::Session& s, std::string name, Copy copy)
    : AppForm(s, std::move(name)), copy_(copy) {
  Command1.onClick = [this] { forms::RunRead(*this, kWhat, [this] { choose(); }); };
  Command2.onClick = [this] { unload(); };
  WireList(mshResult, Command1);
  mshResult.onDblClick = [this] {
    // This handler does nothing in the receipt copy; in the shared copy it acts only when both the
    // current row and the clicked row are data rows below the heading.
    if (copy_ != Copy::Shared || mshResult.row() < 1 || mshResult.mouseRow() < 1) return;
    forms::RunRead(*this, kWhat, [this] { choose(); });
  };
}

void frmFrugQueryWindow::design() {
  setCaption("商品资料查询窗口");
  setShowInTaskbar(false);
  setStartUpPosition(ui::spCenterScreen);
  mshResult.setFixedRows(1);
  mshResult.setFixedCols(1);
  Command2.setCancel(true);  // Esc cancels
  // The shared copy's grid starts 120 lower (top 120 rather than 0), so its buttons sit at 5520 +
  // 120 = 5640.
  const int top = copy_ == Copy::Shared ? 5640 : 5520;
  if (copy_ == Copy::Shared) {
    setBorderStyle(ui::bsFixedDialog);
    setControlBox(false);
    move(0, 0, 10380, 6195);
    mshResult.move(0, 120, 10335, 5415);
  } else {
    setBorderStyle(ui::bsFixedSingle);
    setControlBox(true);
    setMinButton(false);
    setMaxButton(false);
    move(0, 0, 10410, 6045);
    mshResult.move(0, 0, 10335, 5415);
  }
  PlaceButton(Command1, Picture5, "  确定", "icon:ok", 4200, top);
  PlaceButton(Command2, Picture3, "  取消", "icon:cancel", 5520, top);
}

// An unknown FrugScanFrom gives "", so CallerKey returns "" and CallerForm returns null.
std::string frmFrugQueryWindow::caller() const {
  if (copy_ == Copy::Receipt) return "frmStoreUpListIn";
  switch (ctx().FrugScanFrom) {
    case FS::kDocument: return "frmStoreUpListAdd";
    case FS::kPriceAdjust: return "frmPriceAdjust";
    case FS::kOpeningStock: return "frmFrugInitAddModi";
    default: return {};
  }
}

void frmFrugQueryWindow::Form_Activate() {
  // An empty key lists every goods item (mode 0). The list is rebuilt on each activation, not only
  // once.
  const std::string key = CallerKey(session(), caller());
  forms::RunRead(*this, kWhat, [&] { ScanFrug(key.empty() ? 0 : 1, key); });
}

void frmFrugQueryWindow::ScanFrug(int mode, const std::string& key) {
  // These widths cover columns 0 to 9 only: column 0 gets width 0, so the fixed column is hidden,
  // and columns 10 to 12 keep their widths.
  const int widths[] = {0, 800, 1000, 1500, 1500, 1000, 1500, 1000, 800, 1500};
  // The grid needs 14 columns before setColWidth(13, 0) can hide the id column.
  if (mshResult.cols() < 14) mshResult.setCols(14);
  for (int c = 0; c < 10; ++c) mshResult.setColWidth(c, widths[c]);
  mshResult.setColWidth(13, 0);
  mshResult.clear();
  listed_ = 0;
  if (mode == 0 || mode == 1) {
    // Mode 0 passes "" as the key, so the rows are not filtered. The joining word is "where"
    // because kSelect has no condition of its own.
    const data::Rows rows = ScanByKey(db(), kSelect, "order by Id", {}, mode == 0 ? "" : key, "where", kGoodsColumns);
    if (forms::ShowList(mshResult, rows)) mshResult.setCurrent(1, 1);
    listed_ = static_cast<int>(rows.size());
    // The help text appears only when a search found nothing, never when the full list is empty.
    if (rows.empty() && mode == 1) MsgBox(kHelp, ui::vbInformation, kTitle);
  }
  if (mshResult.rows() > 1 && mshResult.cols() > 1) mshResult.setCurrent(1, 1);
}

void frmFrugQueryWindow::choose() {
  const int r = mshResult.row();
  // Row 0 is the heading. listed_ is 0 after a scan that returned no rows.
  if (r <= 0 || listed_ == 0) {
    MsgBox("请选择商品信息！", ui::vbInformation, kTitle);
    return;
  }
  const std::string number = mshResult.textMatrix(r, 1);
  const std::string name = caller();
  if (app::LookupCaller* methods = CallerMethods(CallerForm(session(), name))) {
    // These two windows get the full frug row: the price adjustment through DisplayData, the
    // opening stock through ProcResult. When the goods row is gone, nothing is handed back.
    if (name == "frmPriceAdjust" || name == "frmFrugInitAddModi") {
      const auto row = db().first("select * from frug where frugnumber=?", {number});
      if (row) {
        if (name == "frmPriceAdjust")
          methods->DisplayData(*row);
        else
          methods->ProcResult(*row);
      }
    } else {
      ui::FlexGrid* line = methods->LineGrid();
      // Cells are copied only when the caller's current line is a data row. Through kLineMap, for
      // example, list cell 3 (frugname) goes to the line's kName cell.
      if (line && line->row() >= line->fixedRows()) {
        for (const auto& [to, from] : kLineMap) line->setTextMatrix(line->row(), to, mshResult.textMatrix(r, from));
      }
      // mshRefresh is called even when no line cell was filled.
      methods->mshRefresh(number);
    }
  }
  unload();
}

}  // namespace lookup
