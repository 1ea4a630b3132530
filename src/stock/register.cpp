#include "stock/register.h"

#include "stock/frmFrugPriceQuery.h"
#include "stock/frmFrugStockLowAlarm.h"
#include "stock/frmFrugStockQuery.h"
#include "stock/frmFrugStoreList.h"
#include "stock/frmInOutStockList.h"
#include "ui/session.h"

namespace stock {

void RegisterWindows(ui::WindowRegistry& registry) {
  registry.add<frmFrugStockQuery>("frmFrugStockQuery");
  registry.add<frmFrugStoreList>("frmFrugStoreList");
  registry.add<frmFrugStockLowAlarm>("frmFrugStockLowAlarm");
  registry.add<frmInOutStockList>("frmInOutStockList");
  registry.add<frmFrugPriceQuery>("frmFrugPriceQuery");
}

}  // namespace stock
