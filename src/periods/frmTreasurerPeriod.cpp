/*
 * Sets the month the books start in as a six-character year-month code. Load fills the locked year
 * and month boxes from treasurerperiod and reads the initialisation state from initflag. comSet
 * unlocks the boxes and enables comSave, and it stays disabled when the read fails or the state is
 * 2. save checks both boxes, then in one transaction replaces the period row with flag 1, logs the
 * record before and after, and updates the initialisation state. Only after the commit does it set
 * the session's current period and refresh the menus.
 */
#include "periods/frmTreasurerPeriod.h"

#include <cctype>

#include "app/rights.h"
#include "app/sharedlog.h"
#include "data/value.h"
#include "forms/look.h"
#include "forms/trap.h"
#include "periods/initdata.h"
#include "periods/period_label.h"

namespace periods {

namespace {

// An empty string is rejected, so a blank month fails here instead of reading as 0. The unsigned
// char cast keeps isdigit defined for bytes above 127.
bool allDigits(const std::string& s) {
  if (s.empty()) return false;
  for (char ch : s)
    if (!std::isdigit(static_cast<unsigned char>(ch))) return false;
  return true;
}

}  // namespace

frmTreasurerPeriod::frmTreasurerPeriod(ui::Session& s) : AppForm(s, "frmTreasurerPeriod") {
  comSet.onClick = [this] { unlock(); };
  comSave.onClick = [this] { save(); };
  comExit.onClick = [this] { unload(); };
  forms::OverlayButton(Picture2, comSet);
  forms::OverlayButton(Picture4, comSave);
  forms::OverlayButton(Picture3, comExit);
  forms::ChainEnter({&txtYear}, &txtMonth);
}

void frmTreasurerPeriod::design() {
  setCaption("初始会计期间设置");
  setBorderStyle(ui::bsFixedSingle);
  setMinButton(false);
  setMaxButton(false);
  setStartUpPosition(ui::spCenterScreen);
  move(0, 0, 6240, 4200);
  forms::PlaceLabel(Label6, "会计年份：", 480, 360, 1080, nullptr);
  txtYear.move(1560, 300, 1200, 330);
  forms::PlaceLabel(Label7, "会计月份：", 3120, 360, 1080, nullptr);
  txtMonth.move(4200, 300, 840, 330);
  const char* notes[] = {"注意：", "1.本功能窗口是在设置您帐务开始使用的会计年份", "  及会计月份",
                         "2.初始会计期间设置后，请进行基本信息的建立和", "  药品库存，应收帐款，应付帐款等期初设置"};
  ui::Label* labels[] = {&Label1, &Label2, &Label3, &Label4, &Label5};
  for (int i = 0; i < 5; ++i) {
    forms::PlaceLabel(*labels[i], notes[i], 480, 960 + i * 300, 5400, nullptr);
    labels[i]->setForeColor(ui::rgb(128, 0, 0));
  }
  struct {
    ui::CommandButton* button;
    ui::PictureBox* icon;
    const char* caption;
    const char* picture;
    int left;
  } buttons[] = {{&comSet, &Picture2, "    设置", "icon:set", 480},
                 {&comSave, &Picture4, "    保存", "icon:save", 2280},
                 {&comExit, &Picture3, "    退出 ", "icon:close", 4080}};
  for (auto& b : buttons) {
    b.button->move(b.left, 2880, 1455, 435);
    b.button->setCaption(b.caption);
    b.icon->move(b.left + 120, 2970, 240, 240);
    b.icon->setBorderStyle(0);
    b.icon->setTabStop(false);
    b.icon->setPicture(b.picture);
  }
  comExit.setCancel(true);  // Esc
}

void frmTreasurerPeriod::Form_Load() {
  forms::LockField(txtYear, true);
  forms::LockField(txtMonth, true);
  comSave.setEnabled(false);
  // The state is reset before reading, so a missing initflag row leaves it at 0.
  InitState = 0;
  std::optional<data::Row> period, flag;
  const bool read = forms::RunRead(*this, "会计期间", [&] {
    period = db().first("select * from treasurerperiod");
    flag = db().first("select * from initflag");
  });
  if (period) {
    std::string code = value::Trim(period->at(0));
    // Only a six-character code is split, for example "202403" into year "2024" and month "03".
    // Any other length leaves both boxes untouched.
    if (value::Len(code) == 6) {
      txtYear.setText(value::Left(code, 4));
      txtMonth.setText(value::Right(code, 2));
    }
  }
  if (flag) InitState = static_cast<int>(value::Val(flag->at(0)));
  // Whether the period may still be set is not known without the flag.
  if (!read || InitState == 2) comSet.setEnabled(false);
}

void frmTreasurerPeriod::Form_Activate() { txtYear.setFocus(); }

bool frmTreasurerPeriod::verifyYear(std::string& mYear) {
  mYear = value::Trim(mYear);
  // For example, " 2024 " trims to "2024" and passes, while "1999" and "20a4" fail.
  return mYear.size() == 4 && allDigits(mYear) && mYear.starts_with("20");
}

bool frmTreasurerPeriod::verifyMonth(std::string& mMonth) {
  mMonth = value::Trim(mMonth);
  // Requiring digits only makes "3.5" and "-1" fail before Val runs, and "00" passes this test but
  // fails the range check as 0.
  if (!allDigits(mMonth)) return false;
  double month = value::Val(mMonth);
  return month > 0 && month <= 12;
}

void frmTreasurerPeriod::unlock() {
  forms::LockField(txtYear, false);
  forms::LockField(txtMonth, false);
  txtYear.setFocus();
  // Unlocking works once per load, since comSet stays disabled after it, and save becomes
  // reachable only through it.
  comSet.setEnabled(false);
  comSave.setEnabled(true);
}

void frmTreasurerPeriod::save() {
  std::string year = txtYear.text();
  if (!verifyYear(year)) {
    MsgBox("会计年份输入错误!!!", ui::vbCritical, "提示");
    return;
  }
  std::string month = txtMonth.text();
  if (!verifyMonth(month)) {
    MsgBox("会计月份输入错误!!!", ui::vbCritical, "提示");
    return;
  }
  // The month is re-padded from its numeric value, so "3" gives "03" and "012" gives "12". For
  // example, year 2024 and month 3 make "202403".
  const std::string code = year + value::Right("0" + std::to_string(static_cast<int>(value::Val(month))), 2);
  auto& c = ctx();
  try {
    data::Transaction tx(db());
    std::string before = app::GetRecordText(db(), "treasurerperiod", "", 0);
    // Deleting every row before one insert leaves exactly one period row.
    db().exec("delete from treasurerperiod");
    db().exec("insert into treasurerperiod (treasurerperiod,flag) values(?,1)", {code});
    std::string after = app::GetRecordText(db(), "treasurerperiod", "", 0);
    app::WriteLog(db(), c.shared(), "会计初始期间设置", "设置", before, after, "Treasurerperiod");
    app::InitState(db());  // its row stands or falls with the period
    tx.commit();
  } catch (const data::DbError&) {
    MsgBox("会计初始期间设置失败,数据未作任何改动！", ui::vbCritical, "提示");
    return;
  }
  // Committed: nothing after this may report the save as failed. The period
  // is the one just written; a menu refresh that cannot read the books is
  // said in its own words and waits for the next one.
  c.CurPeriod = LabelFromCode(code);
  forms::RunTrapped(*this, [&c] { app::ApplyInitState(c); });
  MsgBox("会计初始期间设置完成！！！", ui::vbInformation, "提示");
}

}  // namespace periods
