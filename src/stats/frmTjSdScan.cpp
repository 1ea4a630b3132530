/*
 * Lists customers with the period and note of each one's most recent CustomerCount row, found by
 * customer name. An empty key lists all customers by id. A numeric key matches customer numbers
 * that begin with it. Any other key matches pinyin codes containing it, and if none do, names
 * containing it; every match ignores case. Clicking a row stores its customer name in pCustomer
 * and then opens frmCustomerTj modally, which reads that field.
 */
#include "stats/frmTjSdScan.h"

#include <tuple>

#include "app/gridprint.h"
#include "data/value.h"
#include "forms/grid.h"
#include "forms/keysearch.h"
#include "forms/look.h"
#include "forms/trap.h"

namespace stats {

namespace {
constexpr int kPrintSource = 42;
constexpr const char* kSearchTitle = "客户信息检索";
constexpr const char* kColumns =
    "select providernumber as 客户编号, pyjm as 拼音简码, providername as 客户名称, "
    "'' as 最近一次统计时段, '' as 最近一次附加说明, id from Customer ";
constexpr const char* kNotFound =
    "未检索到客户，请重新检索！\r\n请使用以下任何一种方法进行检索：\r\n1.输入客户编号的前几位，按回车键；\r\n"
    "2.输入拼音码(只要拼音码包含即可),按回车键；\r\n3.输入汉字(只要客户名称包含即可),按回车键；\r\n"
    "4.直接按回车键(显示所有客户)。";
constexpr const char* kWhat = "客户统计时段";
}  // namespace

frmTjSdScan::frmTjSdScan(ui::Session& s) : AppForm(s, "frmTjSdScan") {
  Command1.onClick = [this] { forms::RunRead(*this, kWhat, [this] { search(); }); };
  txtLocation.onKeyPress = [this](int& keyAscii) {
    if (keyAscii != 13) return;
    // Setting the code to 0 consumes the Enter before the search runs.
    keyAscii = 0;
    forms::RunRead(*this, kWhat, [this] { search(); });
  };
  Command6.onClick = [this] { MsgBox(ctx().CustomerSearchHint, ui::vbInformation, kSearchTitle); };
  comPrint.onClick = [this] { app::PrintGrid(ctx(), kPrintSource, "客户统计时段汇总表", ""); };
  comExit.onClick = [this] { unload(); };
  mshResult.onClick = [this] { gridClicked(); };
}

void frmTjSdScan::Form_Load() {
  mshResult.setCols(7);
  // Column 0 holds the row number; the id column, the last one, gets width 0, so it is fetched but
  // never visible.
  const int widths[] = {500, 800, 1000, 2200, 2600, 2600, 0};
  for (int c = 0; c < 7; ++c) mshResult.setColWidth(c, widths[c]);
  forms::RunRead(*this, kWhat, [this] { ScanPeriodCustomers("", true); });
}

// Focus returns to the search box on every activation, including after the modal frmCustomerTj
// closes.
void frmTjSdScan::Form_Activate() { txtLocation.setFocus(); }

void frmTjSdScan::search() {
  const std::string key = txtLocation.text();
  // A key of only spaces lists everyone; any other key is searched untrimmed.
  ScanPeriodCustomers(key, value::Trim(key).empty());
}

void frmTjSdScan::ScanPeriodCustomers(const std::string& typed, bool all) {
  const std::string key = forms::DropApostrophes(typed);
  forms::EmptyGrid(mshResult);
  const std::string sql = kColumns;
  data::Rows rows;
  if (all) {
    rows = db().query(sql + "order by id");
  } else if (value::IsNumeric(key)) {
    // instr(...) = 1 means the customer number begins with the key; the pyjm and providername
    // searches accept a match at any position (> 0).
    rows = db().query(sql + "where instr(lower(providernumber), lower(?)) = 1 order by id", {key});
  } else {
    rows = db().query(sql + "where instr(lower(pyjm), lower(?)) > 0 order by id", {key});
    // The name search runs only when no pinyin code matched.
    if (rows.empty()) rows = db().query(sql + "where instr(lower(providername), lower(?)) > 0 order by id", {key});
  }
  FillPeriodCustomers(rows);
  // The full list never warns when it is empty; only a failed search shows how to search.
  if (rows.empty() && !all) MsgBox(kNotFound, ui::vbInformation, kSearchTitle);
}

void frmTjSdScan::FillPeriodCustomers(const data::Rows& rows) {
  // Each customer's latest period, read before anything is shown.
  std::vector<std::optional<data::Row>> latest;
  for (const auto& row : rows)
    latest.push_back(db().first("select Jd, FjSm from CustomerCount where CustomerName = ? order by Id desc",
                                {value::Trim(row.at(2))}));
  forms::ShowNumberedRows(mshResult, rows);
  for (int r = 1; r < mshResult.rows(); ++r) {
    // latest[r - 1] belongs to grid row r, because grid row 1 shows rows[0]; customers without any
    // period keep the blank columns from the select.
    if (!latest[r - 1]) continue;
    mshResult.setTextMatrix(r, 4, latest[r - 1]->at(0));
    mshResult.setTextMatrix(r, 5, latest[r - 1]->at(1));
  }
}

void frmTjSdScan::gridClicked() {
  // Focus goes back to the search box before anything else, even when the click is then ignored.
  txtLocation.setFocus();
  const int r = mshResult.row();
  // A click on the heading row, or outside the data rows, does nothing.
  if (r < 1 || r >= mshResult.rows()) return;
  // Grid column 3 is the customer name, shifted one column right of row index 2 by the number
  // column.
  const std::string name = value::Trim(mshResult.textMatrix(r, 3));
  if (name.empty()) return;
  // pCustomer must be set before show, because frmCustomerTj reads it from this window.
  pCustomer = name;
  try {
    ctx().forms().instance("frmCustomerTj").show(ui::Modal, this);
  } catch (const ui::Error&) {
  }
}

void frmTjSdScan::design() {
  setCaption("客户统计时段");
  setBorderStyle(ui::bsFixedSingle);
  setMaxButton(false);
  setMinButton(false);
  setShowInTaskbar(false);
  setStartUpPosition(ui::spCenterScreen);
  move(0, 0, 10400, 7400);
  Label1.setCaption("快速定位");
  Label1.setTransparent(true);
  Label1.move(120, 200, 900, 255);
  txtLocation.move(1050, 150, 3000, 330);
  Command1.setCaption("  执行");
  Command1.move(4200, 120, 1100, 400);
  Picture1.move(4260, 180, 280, 280);
  Picture1.setPicture("icon:search");
  Picture1.setBorderStyle(0);
  Picture1.setTabStop(false);
  Command6.setCaption("   帮助");
  Command6.move(5450, 120, 1100, 400);
  Picture6.move(5510, 180, 280, 280);
  Picture6.setPicture("icon:help");
  Picture6.setBorderStyle(0);
  Picture6.setTabStop(false);
  forms::OverlayButton(Picture1, Command1);
  forms::OverlayButton(Picture6, Command6);
  mshResult.move(120, 660, 10000, 5500);
  mshResult.setFixedRows(1);
  mshResult.setFixedCols(1);
  Frame1.move(120, 6250, 10000, 700);
  for (auto [button, icon, text, left, picture] : {std::tuple{&comPrint, &Picture2, "  打印", 6800, "icon:print"},
                                                   {&comExit, &Picture3, "  退出", 8300, "icon:close"}}) {
    button->setContainer(&Frame1);
    button->setCaption(text);
    button->move(left, 200, 1200, 400);
    icon->setContainer(&Frame1);
    // Each icon sits 60 twips right of and 60 twips below its button's corner, inside Frame1 just
    // like the button.
    icon->move(left + 60, 260, 280, 280);
    icon->setPicture(picture);
    icon->setBorderStyle(0);
    icon->setTabStop(false);
    forms::OverlayButton(*icon, *button);
  }
  comExit.setCancel(true);  // Esc
}

}  // namespace stats
