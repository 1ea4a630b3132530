/*
 * Shows how many documents of six kinds a chosen accounting period holds: inbound, sales and loss
 * documents in instore, payments and receipts in pay, and price adjustments. Load appends the
 * current and system periods to their labels and fills the combo with the distinct periods. It
 * puts the current period first when the first listed one differs, then counts the selected item.
 * Later combo clicks recount inside their own RunRead.
 */
#include "periods/frmTreasurerPeriodState.h"

#include <vector>

#include "data/distinct.h"
#include "forms/look.h"
#include "forms/trap.h"
#include "periods/initdata.h"

namespace periods {

namespace {

// Count label, and the statement counting rows of a period (one parameter).
struct Count {
  // A member pointer lets the table name labels before any form exists, and count applies it to
  // this.
  ui::Label frmTreasurerPeriodState::*label;
  const char* sql;
};

// Each statement takes the period as its only parameter, and count pairs each result with its
// label by position in this array.
const Count kCounts[] = {
    {&frmTreasurerPeriodState::Label4,
     "select count(*) from instore where substr(ListNumber,1,1)='R' and TreasurerPeriod=?"},
    {&frmTreasurerPeriodState::Label6,
     "select count(*) from instore where substr(ListNumber,1,1)='X' and TreasurerPeriod=?"},
    {&frmTreasurerPeriodState::Label8,
     "select count(*) from instore where substr(ListNumber,1,2)='YS' and TreasurerPeriod=?"},
    {&frmTreasurerPeriodState::Label5,
     "select count(*) from pay where (substr(ListNumber,1,2)='FK' or substr(ListNumber,1,1)='R') and "
     "TreasurerPeriod=?"},
    {&frmTreasurerPeriodState::Label7,
     "select count(*) from pay where (substr(ListNumber,1,2)='SK' or substr(ListNumber,1,1)='X') and "
     "TreasurerPeriod=?"},
    {&frmTreasurerPeriodState::Label9, "select count(*) from PriceAdjust where TreasurerPeriod=?"},
};

constexpr const char* kWhat = "会计期间状态";

}  // namespace

frmTreasurerPeriodState::frmTreasurerPeriodState(ui::Session& s) : AppForm(s, "frmTreasurerPeriodState") {
  // The load's own choice of the first period counts inside the load's read.
  Combo1.onClick = [this] {
    // While loading_ is set, the count already runs inside Form_Load's RunRead, so no second read
    // is started.
    if (loading_)
      count(Combo1.text());
    else
      forms::RunRead(*this, kWhat, [this] { count(Combo1.text()); });
  };
  Command1.onClick = [this] { unload(); };
  Picture3.onClick = [this] { unload(); };
}

void frmTreasurerPeriodState::design() {
  setCaption("会计期间状态");
  setBorderStyle(ui::bsFixedSingle);
  setMinButton(false);
  setMaxButton(false);
  setStartUpPosition(ui::spCenterScreen);
  move(0, 0, 6300, 5400);
  Picture1.move(120, 120, 720, 720);
  Picture1.setBorderStyle(0);
  Picture1.setPicture("logo:0");
  forms::PlaceLabel(Label1, "会计期间状态", 1080, 300, 2400, nullptr);
  Label1.setFontSize(14);
  Label1.setFontBold(true);
  Label1.setHeight(375);
  Line1.setPoints(1080, 720, 6000, 720);
  Line1.setBorderColor(ui::rgb(0, 0, 255));
  Line2.setPoints(1080, 750, 6000, 750);
  Line2.setBorderColor(ui::rgb(0, 0, 255));
  forms::PlaceLabel(Label2, "当前会计期间：", 360, 1020, 2880, nullptr);
  forms::PlaceLabel(Label3, "当前系统期间：", 3240, 1020, 2880, nullptr);
  forms::PlaceLabel(Label10, "选择会计日期：", 360, 1500, 1440, nullptr);
  Combo1.move(1800, 1440, 1800, 300);
  Combo1.setStyle(ui::cbDropDownList);
  Frame1.move(360, 1920, 5520, 2280);
  Frame1.setCaption("");
  struct {
    ui::Label* caption;
    ui::Label* count;
    const char* text;
    int left, top;
  } pairs[] = {{&Label11, &Label4, "入库单(张)：", 240, 360},  {&Label12, &Label6, "销售单(张)：", 240, 960},
               {&Label13, &Label8, "溢损单(张)：", 240, 1560}, {&Label14, &Label5, "付款单(张)：", 2880, 360},
               {&Label15, &Label7, "收款单(张)：", 2880, 960}, {&Label16, &Label9, "调价单(张)：", 2880, 1560}};
  for (auto& p : pairs) {
    forms::PlaceLabel(*p.caption, p.text, p.left, p.top, 1320, &Frame1);
    forms::PlaceLabel(*p.count, "", p.left + 1320, p.top, 1080, &Frame1);
  }
  Command1.move(2280, 4440, 1455, 435);
  Command1.setCaption("  取消");
  Command1.setCancel(true);  // Esc
  Picture3.move(2400, 4530, 240, 240);
  Picture3.setBorderStyle(0);
  Picture3.setTabStop(false);
  Picture3.setPicture("icon:cancel");
}

void frmTreasurerPeriodState::Form_Load() {
  auto& c = ctx();
  Label2.setCaption(Label2.caption() + c.CurPeriod);
  Label3.setCaption(Label3.caption() + c.TodayText);
  // Set around the read so that a click fired by setListIndex(0) counts without opening a nested
  // read.
  loading_ = true;
  forms::RunRead(*this, kWhat, [&] {
    const auto periods = data::DistinctValues(db(), data::DistinctList::Periods);
    if (!periods.empty()) {
      // When the current period is not the first listed one, it is added ahead of the others and
      // becomes item 0.
      if (periods[0] != c.CurPeriod) Combo1.addItem(c.CurPeriod);
      for (const auto& period : periods) Combo1.addItem(period);
      Combo1.setListIndex(0);
    }
    // Runs even when no periods were found, using whatever text the combo holds.
    count(Combo1.text());
  });
  loading_ = false;
}

void frmTreasurerPeriodState::count(const std::string& period) {
  // Every count is read before any is shown.
  const bool adjustments = TableExists(db(), "PriceAdjust");
  std::vector<std::string> counts;
  for (const auto& k : kCounts) {
    bool counted = adjustments || k.label != &frmTreasurerPeriodState::Label9;
    counts.push_back(counted ? db().scalar(k.sql, {period}) : "0");
  }
  // If any query throws partway through, none of the six labels change.
  for (std::size_t i = 0; i < counts.size(); ++i) (this->*kCounts[i].label).setCaption(counts[i]);
}

}  // namespace periods
