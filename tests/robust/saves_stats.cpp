// Saves of the statistics windows.
#include "robust/saves.h"
#include "stats/frmSellStats.h"

namespace {

// The customer summary hands its range over to the period record.
ui::Form& customerPeriods(robust::Program& p) {
  // The frmSellStats fields are filled in first, and only then is frmCustomerTj unloaded and made
  // again as a new instance. The values are customer 甲店, 5.00 and a 1–15 December range.
  p.ctx.StatsKind = 1;
  auto& sell = p.ctx.forms().instance<stats::frmSellStats>("frmSellStats");
  sell.pCustomer = "甲店", sell.pCash = "5.00", sell.pTjJd = "2009-12-01 --> 2009-12-15";
  p.ctx.forms().unload("frmCustomerTj");
  ui::Form& f = p.ctx.forms().instance("frmCustomerTj");
  f.show(ui::Modeless);
  return f;
}
void recordCustomerPeriod(robust::Program& p, ui::Form&) {
  // A note 已对账 is typed and the record is saved with Command1.
  robust::RunSave(p, customerPeriods(p), "retype txtFjSm 已对账; >> click Command1");
}
void deleteCustomerPeriod(robust::Program& p, ui::Form&) {
  // Row 1 is the November CustomerCount row the delete entry seeds; Command4 removes it.
  robust::RunSave(p, customerPeriods(p), "cell mshResult 1 1; >> click Command4");
}

// Customer 101 甲店, the customer whose name customerPeriods hands to frmSellStats.
constexpr const char* kCustomer = "insert into Customer(providernumber, pyjm, providername) values('101', 'jd', '甲店')";

const robust::SaveTable saves{
    {"customer period", "new", "frmCustomerTj", kCustomer, "", recordCustomerPeriod},
    {"customer period", "delete", "frmCustomerTj",
     std::string(kCustomer) + ";insert into CustomerCount(CustomerNumber, CustomerName, Jd, FjSm, OperDate, OperMan, "
     "xNote) values('101', '甲店', '2009-11-01 --> 2009-11-30', '已对账', '2009-12-01', '管理员', '3.00')",
     "", deleteCustomerPeriod},
};

}  // namespace
