// Saves of the statistics windows.
#include "robust/saves.h"
#include "stats/frmSellStats.h"

namespace {

// The customer summary hands its range over to the period record.
void recordCustomerPeriod(robust::Program& p, ui::Form&) {
  p.ctx.StatsKind = 1;
  auto& sell = p.ctx.forms().instance<stats::frmSellStats>("frmSellStats");
  sell.pCustomer = "甲店", sell.pCash = "5.00", sell.pTjJd = "2009-12-01 --> 2009-12-15";
  p.ctx.forms().unload("frmCustomerTj");
  ui::Form& f = p.ctx.forms().instance("frmCustomerTj");
  f.show(ui::Modeless);
  p.run(f, "retype txtFjSm 已对账; click Command1");
}

const robust::SaveTable saves{
    {"frmCustomerTj", "customer period record", "insert into Customer(providernumber, pyjm, providername) "
     "values('101', 'jd', '甲店')", "", recordCustomerPeriod},
};

}  // namespace
