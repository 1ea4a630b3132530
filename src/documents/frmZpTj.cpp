#include "documents/frmZpTj.h"

#include "app/gridprint.h"
#include "data/value.h"
#include "documents/tally.h"
#include "forms/grid.h"
#include "forms/keysearch.h"
#include "forms/look.h"

namespace documents {

namespace {

constexpr int kPrintSource = 44;
constexpr ui::Colour kDue = ui::rgb(0xFF, 0, 0);

constexpr const char* kSelect =
    "select providernumber as 客户编号,storeupman as 客户名称,vbformat(sum(paymoney),'#.00') as 待结金额,"
    "'' as 上次余额,'' as 共结金额,'' as 每次统计金额,'' as 特约内容 from sellerstatstmp";
constexpr const char* kGroup = "group by providernumber,storeupman order by val(providernumber)";

const std::vector<forms::Column> kColumns = {
    {"序号", 600},     {"客户编号", 800},     {"客户名称", 3200}, {"待结金额", 1000},
    {"上次余额", 1000}, {"共结金额", 1000}, {"每次统计金额", 1200}, {"特约内容", 2000},
};

}  // namespace

frmZpTj::frmZpTj(ui::Session& s) : AppForm(s, "frmZpTj") {
  Command1.onClick = [this] { search(); };
  Picture2.onClick = [this] { search(); };
  txtCustomerScan.onKeyPress = [this](int& keyAscii) {
    if (keyAscii == ui::Key::Enter) search();
  };
  Command3.onClick = [this] { showDue(); };
  mshResult.onDblClick = [this] { mshResult_DblClick(); };
  Toolbar1.onButtonClick = [this](ui::ToolButton& b) {
    if (b.key() == "Print")
      app::PrintGrid(ctx(), kPrintSource, caption(), "");
    else if (b.key() == "Exit")
      unload();
  };
}

void frmZpTj::design() {
  setCaption("客户销售汇总统计表");
  setBorderStyle(ui::bsFixedSingle);
  setControlBox(false);
  setShowInTaskbar(false);
  setStartUpPosition(ui::spCenterScreen);
  move(0, 0, 10920, 7605);
  forms::AddPrintExitButtons(Toolbar1, 10920);
  Label3.setCaption("客户检索：");
  Label3.setTransparent(true);
  Label3.move(120, 750, 1000, 255);
  txtCustomerScan.move(1120, 690, 2000, 330);
  Command1.setCaption("    执行查询");
  Command1.move(3240, 660, 1440, 400);
  forms::PlaceIcon(Picture2, Command1);
  Command3.setCaption("显示所有待结账客户");
  Command3.move(4800, 660, 2000, 400);
  mshResult.move(0, 1100, 10890, 5700);
  mshResult.setFixedRows(1);
  mshResult.setFixedCols(1);
  Label1.setCaption("说明：红色的表示需要统计的客户");
  Label1.setTransparent(true);
  Label1.setFontName("仿宋_GB2312");
  Label1.setFontSize(12);
  Label1.setFontBold(true);
  Label1.setForeColor(ui::rgb(0xC0, 0, 0));
  Label1.move(120, 6900, 5000, 300);
}

void frmZpTj::Form_Activate() {
  setCaption("客户销售汇总统计表");
  Label3.setCaption("客户检索：");
  setGrid();
  if (pFlag == 1)
    showDue();
  else
    search();
  txtCustomerScan.setFocus();
}

void frmZpTj::setGrid() {
  forms::SetColumns(mshResult, kColumns, true);
  forms::PaintHeadingRow(mshResult);
}

void frmZpTj::BuildTjTemp() {
  data::Transaction tx(db());
  db().exec("delete from sellerstatstmp");
  AddUntalliedSales(db());
  for (const data::Row& c : db().query("select providernumber,providername,pyjm from customer order by rowid")) {
    if (db().first("select 1 from sellerstatstmp where providernumber=?", {c.at(0)})) continue;
    db().exec("insert into sellerstatstmp (storeupman,pyjm,providernumber) values (?,?,?)", {c.at(1), c.at(2), c.at(0)});
  }
  tx.commit();
}

frmZpTj::Terms frmZpTj::customerTerms(const std::string& number) {
  Terms t{"0.00", "0.00", ""};
  if (const auto row = db().first("select reserve2,reserve3,reserve4 from customer where providernumber=?", {number})) {
    t.carried = value::Format(value::Val(row->at(0)), "0.00");
    t.limit = value::Format(value::Val(row->at(1)), "0.00");
    t.terms = value::Trim(row->at(2));
  }
  if (value::Val(t.limit) == 0) t.limit = value::Format(std::string_view(ctx().StatMoneyLimit), "0.00");
  return t;
}

void frmZpTj::paintDue(int row) {
  for (int c = 1; c <= 7; ++c) mshResult.setCellForeColorAt(row, c, kDue);
}

void frmZpTj::search() {
  const std::string text = value::Trim(txtCustomerScan.text());
  if (text.empty() || text == "全部")
    mshRefresh(0, "");
  else
    mshRefresh(1, text);
}

void frmZpTj::mshRefresh(int mode, std::string ScanKey) {
  if (mode != 0 && mode != 1) return;
  Command3.setEnabled(false);
  pFlag = 0;
  BuildTjTemp();
  mshResult.clear();
  mshResult.setRows(2);
  setGrid();
  ScanKey = forms::DropApostrophes(ScanKey);
  data::Rows rows;
  if (mode == 0) {
    rows = db().query(std::string(kSelect) + " " + kGroup);
  } else {
    rows = forms::FindByKey(db(), kSelect, kGroup, {}, ScanKey, "where",
                            forms::KeyColumns{"providernumber", "providernumber", "pyjm", "storeupman"});
    if (rows.empty()) MsgBox(ctx().CustomerScanHelp, ui::vbInformation, "客户信息检索");
  }
  if (rows.empty()) return;
  forms::ShowNumberedRows(mshResult, rows);
  setGrid();
  for (int r = 1; r < mshResult.rows(); ++r) {
    mshResult.setTextMatrix(r, 0, std::to_string(r));
    const Terms t = customerTerms(value::Trim(mshResult.textMatrix(r, 1)));
    const double sum = value::Val(mshResult.textMatrix(r, 3)) + value::Val(t.carried);
    mshResult.setTextMatrix(r, 4, t.carried);
    mshResult.setTextMatrix(r, 5, value::Format(sum, "0.00"));
    mshResult.setTextMatrix(r, 6, t.limit);
    mshResult.setTextMatrix(r, 7, t.terms);
    if (value::Val(t.limit) <= value::Val(mshResult.textMatrix(r, 5))) paintDue(r);
  }
  mshResult.setCurrent(1, 0);
  Command3.setEnabled(true);
}

void frmZpTj::showDue() { mshRefresh1(); }

void frmZpTj::mshRefresh1() {
  Command3.setEnabled(false);
  Command1.setEnabled(false);
  pFlag = 1;
  BuildTjTemp();
  mshResult.clear();
  mshResult.setRows(2);
  setGrid();
  const data::Rows rows = db().query(std::string(kSelect) + " " + kGroup);
  if (rows.empty()) return;
  int line = 0;
  for (const data::Row& row : rows) {
    const Terms t = customerTerms(value::Trim(row.at(0)));
    const double uncounted = value::Val(row.at(2));
    if (value::Val(t.limit) > value::Val(t.carried) + uncounted) continue;
    ++line;
    if (line >= mshResult.rows()) mshResult.setRows(line + 1);
    const std::string cells[] = {std::to_string(line),
                                 row.at(0),
                                 row.at(1),
                                 value::Format(uncounted, "0.00"),
                                 t.carried,
                                 value::Format(uncounted + value::Val(t.carried), "0.00"),
                                 t.limit,
                                 t.terms};
    for (int c = 0; c < 8; ++c) mshResult.setTextMatrix(line, c, cells[c]);
    paintDue(line);
  }
  mshResult.setCurrent(1, 0);
  Command1.setEnabled(true);
}

void frmZpTj::mshResult_DblClick() {
  const int r = mshResult.row();
  // The heading row hands over nothing (the current row stays where it was).
  if (r <= 0 || mshResult.mouseRow() < mshResult.fixedRows()) return;
  auto& c = ctx();
  auto col = [&](int k) { return value::Trim(mshResult.textMatrix(r, k)); };
  c.TallyCustomerNumber = col(1);
  c.TallyCustomerName = col(2);
  c.TallyUncounted = col(3);
  c.TallyCarried = col(4);
  c.TallyLimit = col(6);
  c.TallyTerms = col(7);
  if (c.forms().has("frmZpListAdd")) c.forms().instance("frmZpListAdd").show(ui::Modal);
}

}  // namespace documents
