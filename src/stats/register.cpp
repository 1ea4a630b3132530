#include "stats/register.h"

#include "stats/customerperiods.h"
#include "stats/detaillist.h"
#include "stats/goodscustomers.h"
#include "stats/periodtotals.h"
#include "stats/purchasestats.h"
#include "stats/sellstats.h"
#include "ui/session.h"

namespace stats {

void RegisterWindows(ui::WindowRegistry& registry) {
  registry.add<frmSingleFrugStockUp>("frmSingleFrugStockUp");
  registry.add<frmSell>("frmSell");
  registry.add<frmFrugPurchaseStats>("frmFrugPurchaseStats");
  registry.add<frmProviderStats>("frmProviderStats");
  registry.add<frmSingleStats>("frmSingleStats");
  registry.add<frmClassStats>("frmClassStats");
  registry.add<frmSellStats>("frmSellStats");
  registry.add<frmFrugList>("frmFrugList");
  registry.add<frmCustomerTj>("frmCustomerTj");
  registry.add<frmTjSdScan>("frmTjSdScan");
}

}  // namespace stats
