/*
 * Keeps one customer's recorded statistics periods in CustomerCount. Form_Load takes the customer
 * from whichever window opened this one, the period list or the sales statistics. It then reads
 * the customer's number and period rows and fills the entry fields from frmSellStats' summed range
 * and cash. SetPeriodState switches between 0 new, 1 viewing a clicked row, 2 modifying it and 3
 * just saved. Before saving, every recorded period of the customer is checked for overlap. Save
 * and delete each run in a transaction that also writes a log entry, and then reload the grid.
 */
#include "stats/frmCustomerTj.h"

#include <utility>

#include "app/gridprint.h"
#include "app/sharedlog.h"
#include "data/value.h"
#include "forms/look.h"
#include "forms/trap.h"
#include "stats/frmSellStats.h"
#include "stats/frmTjSdScan.h"

namespace stats {

namespace {

constexpr int kPrintSource = 41;

// When StatsKind equals this value, the window was opened from the period list.
constexpr int kPeriodListKind = 16;

constexpr const char* kModule = "客户统计时段";

constexpr const char* kDone = "统计完毕！";

constexpr const char* kTitle = "提示";

// The start is the first ten characters of the period text and the end is the ten characters
// starting at the sixteenth, so five characters separate the two.
std::string PeriodStart(const std::string& period) { return value::Mid(period, 1, 10); }

std::string PeriodEnd(const std::string& period) { return value::Mid(period, 16, 10); }

}  // namespace

frmCustomerTj::frmCustomerTj(ui::Session& s) : AppForm(s, "frmCustomerTj") {
  // New resets the fields to the summed range and cash and clears the note.
  Command5.onClick = [this] {
    SetPeriodState(0);
    txtFjSm.setFocus();
  };
  // A failing read (of the overlap check, of the list again afterwards) says
  // so as a failing write does.
  Command1.onClick = [this] { forms::RunTrapped(*this, [this] { save(); }, forms::kEntryError); };
  Command3.onClick = [this] { SetPeriodState(2); };
  Command4.onClick = [this] { forms::RunTrapped(*this, [this] { remove(); }, forms::kEntryError); };
  Command6.onClick = [this] { print(); };
  Command7.onClick = [this] { print(); };
  Command2.onClick = [this] { unload(); };
  Command8.onClick = [this] { unload(); };
  mshResult.onClick = [this] { gridClicked(); };
}

bool frmCustomerTj::fromPeriodList() const { return ctx().StatsKind == kPeriodListKind; }

void frmCustomerTj::Form_Load() {
  auto& c = ctx();
  customer_ = value::Trim(fromPeriodList() ? c.forms().instance<frmTjSdScan>("frmTjSdScan").pCustomer
                                           : c.forms().instance<frmSellStats>("frmSellStats").pCustomer);
  if (fromPeriodList()) {
    // Opened from the list, the entry frame is hidden and only Command7 and Command8 are left to
    // print and exit. Otherwise those two are hidden and the frame's own buttons serve instead.
    Frame1.setVisible(false);
    mshResult.setHeight(5415);
  } else {
    Command7.setVisible(false);
    Command8.setVisible(false);
  }
  customerNumber_.clear();
  chosenId_ = 0;
  SetPeriodColumns();
  forms::RunRead(*this, kModule, [this] {
    // If several customers share the name, the lowest id wins. If none matches, the number stays
    // empty.
    if (auto row = db().first("select pyjm from Customer where providername = ? order by id", {customer_}))
      customerNumber_ = value::Trim(row->at(0));
    LoadPeriods();
  });
  ShowPeriodHeader();
  SetPeriodState(0);
}

void frmCustomerTj::Form_Activate() {
  if (!fromPeriodList()) txtFjSm.setFocus();
}

void frmCustomerTj::SetPeriodColumns() {
  mshResult.setCols(8);
  // Columns 0 and 7 have zero width. Column 7 holds the Id that gridClicked reads back.
  const int widths[] = {0, 1500, 3200, 800, 3000, 1600, 800, 0};
  for (int c = 0; c < 8; ++c) mshResult.setColWidth(c, widths[c]);
}

void frmCustomerTj::LoadPeriods() {
  const data::Rows rows = db().query(
      "select CustomerName, Jd, xNote, FjSm, OperDate, OperMan, Id from CustomerCount "
      "where CustomerName = ? order by substr(Jd, 1, 10) desc, Id desc",
      {customer_});
  mshResult.clear();
  mshResult.setRows(static_cast<int>(rows.size()) + 1);
  const char* headings[] = {"", "客户名称", "统计阶段", "汇总金额", "附加说明", "操作日期", "操作员", ""};
  for (int c = 0; c < 8; ++c) mshResult.setTextMatrix(0, c, headings[c]);
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (int c = 0; c < 7; ++c) mshResult.setTextMatrix(static_cast<int>(r) + 1, c + 1, rows[r].at(c));
  forms::PaintHeadingRow(mshResult);
  mshResult.setCurrent(0, 0);
}

void frmCustomerTj::ShowPeriodHeader() {
  auto& sell = ctx().forms().instance<frmSellStats>("frmSellStats");
  txtCustomerName.setText(customer_);
  txtTjCash.setText(value::Trim(sell.pCash));
  txtTjJd.setText(value::Trim(sell.pTjJd) + kDone);
}

void frmCustomerTj::SetPeriodState(int state) {
  state_ = state;
  // The note can be edited only when adding a new period or modifying one. Viewing and saved lock
  // it.
  const bool editing = state == 0 || state == 2;
  if (state == 0) {
    ShowPeriodHeader();
    txtFjSm.setText("");
  }
  txtFjSm.setLocked(!editing);
  txtFjSm.setBackColor(editing ? ui::vbWindowBackground : ui::vbButtonFace);
  Command1.setEnabled(editing);
  // Modify, delete and new are enabled only while a clicked row is being viewed.
  for (ui::CommandButton* b : {&Command3, &Command4, &Command5}) b->setEnabled(state == 1);
  if (state == 2 || state == 3) txtFjSm.setFocus();
}

const char* frmCustomerTj::overlap(const std::string& period, long long except) {
  const std::string s = PeriodStart(period), e = PeriodEnd(period);
  const data::Rows rows =
      db().query("select Jd, Id from CustomerCount where CustomerName = ? order by Id desc", {customer_});
  for (const auto& row : rows) {
    if (std::stoll(row.at(1)) == except) continue;
    const std::string s1 = PeriodStart(row.at(0)), e1 = PeriodEnd(row.at(0));
    // The dates are compared as text. A new start inside a recorded period fails the first test, a
    // new end inside one fails the second, and a new period that encloses a recorded one fails the
    // third.
    if (s1 <= s && s <= e1) return "统计开始时间输入错误，该时间已统计过！";
    if (s1 <= e && e <= e1) return "统计结束时间输入错误，该时间已统计过！";
    if (s <= s1 && e >= e1) return "统计时间段输入错误，在已统计过的时间段中有与该时间段冲突的统计时段！";
  }
  return nullptr;
}

void frmCustomerTj::save() {
  const std::string note = value::Trim(txtFjSm.text());
  if (note.empty()) {
    MsgBox("附加说明不能为空！！！", ui::vbCritical, kTitle);
    txtFjSm.setFocus();
    return;
  }
  const std::string period = value::Trim(txtTjJd.text());
  // Modifying stores the edited period and note on the chosen row, which is
  // then left out of the overlap test.
  const bool modify = state_ == 2 && chosenId_ != 0;
  if (const char* message = overlap(period, modify ? chosenId_ : 0)) {
    MsgBox(message, ui::vbCritical, kTitle);
    return;
  }
  auto& conn = db();
  const auto shared = ctx().shared();
  try {
    // The write and its log entry share one transaction, so a failure leaves neither in place.
    data::Transaction tx(conn);
    if (modify) {
      const auto id = static_cast<std::int32_t>(chosenId_);
      std::string before = app::GetRecordText(conn, "CustomerCount", "Id", id);
      conn.exec("update CustomerCount set Jd = ?, FjSm = ? where Id = ?", {period, note, std::to_string(chosenId_)});
      std::string after = app::GetRecordText(conn, "CustomerCount", "Id", id);
      app::WriteLog(conn, shared, kModule, "修改", before, after, "CustomerCount");
    } else {
      conn.exec(
          "insert into CustomerCount(CustomerNumber, CustomerName, Jd, FjSm, OperDate, OperMan, xNote) "
          "values(?, ?, ?, ?, ?, ?, ?)",
          {customerNumber_, value::Trim(txtCustomerName.text()), period, note, app::NowText(shared), ctx().OperName,
           txtTjCash.text()});
      // The new row's id is read straight after the insert, inside the same transaction, to fetch
      // its text for the log.
      const auto id = static_cast<std::int32_t>(conn.lastInsertId());
      std::string after = app::GetRecordText(conn, "customercount", "Id", id);
      std::string before;
      app::WriteLog(conn, shared, kModule, "增加", before, after, "Customercount");
    }
    tx.commit();
  } catch (const data::DbError&) {
    MsgBox(forms::kEntryError, ui::vbCritical, kTitle);  // after the rollback
    return;
  }
  MsgBox("数据统计完成！", ui::vbInformation, kTitle);
  LoadPeriods();
  // State 3 locks the note after the list has been reloaded.
  SetPeriodState(3);
}

void frmCustomerTj::remove() {
  const std::string question = "确定删除客户名称为[" + txtCustomerName.text() + "],统计时段为[" + txtTjJd.text() +
                               "],附加说明为[" + txtFjSm.text() + "]的记录吗?[Y/N]";
  if (MsgBox(question, ui::vbYesNo, kTitle) != ui::vbYes) return;
  auto& conn = db();
  try {
    data::Transaction tx(conn);
    // The record text is captured before the delete so the log holds what was removed.
    std::string before = app::GetRecordText(conn, "CustomerCount", "Id", static_cast<std::int32_t>(chosenId_));
    conn.exec("delete from CustomerCount where Id = ?", {std::to_string(chosenId_)});
    std::string after;
    app::WriteLog(conn, ctx().shared(), kModule, "删除", before, after, "CustomerCount");
    tx.commit();
  } catch (const data::DbError&) {
    MsgBox(forms::kEntryError, ui::vbCritical, kTitle);  // after the rollback; the record stays
    return;
  }
  MsgBox("记录删除完毕!", ui::vbInformation, kTitle);
  LoadPeriods();
}

void frmCustomerTj::gridClicked() {
  const int r = mshResult.row();
  // A click on the heading row or outside the data rows selects nothing.
  if (r < 1 || r >= mshResult.rows()) {
    if (Frame1.visible()) txtFjSm.setFocus();
    return;
  }
  // The "0" prefix turns an empty Id cell into 0, so std::stoll does not throw.
  chosenId_ = std::stoll("0" + value::Trim(mshResult.textMatrix(r, 7)));
  txtCustomerName.setText(mshResult.textMatrix(r, 1));
  txtTjJd.setText(mshResult.textMatrix(r, 2));
  txtTjCash.setText(mshResult.textMatrix(r, 3));
  txtFjSm.setText(mshResult.textMatrix(r, 4));
  SetPeriodState(1);
  if (!fromPeriodList()) txtFjSm.setFocus();
}

void frmCustomerTj::print() { app::PrintGrid(ctx(), kPrintSource, caption(), ""); }

void frmCustomerTj::design() {
  setCaption("客户销售统计及附加说明明细表");
  setBorderStyle(ui::bsFixedSingle);
  setControlBox(false);
  setShowInTaskbar(false);
  setStartUpPosition(ui::spCenterScreen);
  move(0, 0, 11200, 6600);
  Label5.setCaption("客户统计时段明细");
  Label5.setTransparent(true);
  Label5.setFontBold(true);
  Label5.move(120, 120, 3000, 255);
  mshResult.move(120, 420, 10900, 3300);
  mshResult.setFixedRows(1);
  mshResult.setFixedCols(1);

  Frame1.move(120, 3800, 10900, 2300);
  forms::PlaceLabel(Label1, "客户名称", 200, 300, 900, &Frame1);
  txtCustomerName.setContainer(&Frame1);
  txtCustomerName.move(1100, 250, 3000, 300);
  forms::LockField(txtCustomerName, true);
  forms::PlaceLabel(Label2, "统计时段", 4400, 300, 900, &Frame1);
  txtTjJd.setContainer(&Frame1);
  txtTjJd.move(5300, 250, 5400, 300);
  forms::SetFieldLook(txtTjJd, false, forms::kLockedColour);
  forms::PlaceLabel(Label3, "统计金额", 200, 700, 900, &Frame1);
  txtTjCash.setContainer(&Frame1);
  txtTjCash.move(1100, 650, 3000, 300);
  forms::LockField(txtTjCash, true);
  forms::PlaceLabel(Label4, "附加说明", 4400, 700, 900, &Frame1);
  txtFjSm.setContainer(&Frame1);
  txtFjSm.move(5300, 650, 5400, 300);

  int left = 1100;
  for (auto [button, text] : {std::pair{&Command5, "新增"}, {&Command1, "保存"}, {&Command3, "修改"},
                              {&Command4, "删除"}, {&Command6, "打印"}, {&Command2, "退出"}}) {
    button->setContainer(&Frame1);
    button->setCaption(text);
    button->move(left, 1500, 1100, 400);
    left += 1500;
  }
  Command7.setCaption("打印");
  Command7.move(7800, 5950, 1100, 400);
  Command8.setCaption("退出");
  Command8.move(9300, 5950, 1100, 400);
  // Both exit buttons take Esc, and only one of them shows in each mode.
  Command2.setCancel(true);  // Esc, whichever of the two shows
  Command8.setCancel(true);
}

}  // namespace stats
