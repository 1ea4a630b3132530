/*
 * Registers the stock-control windows with a window registry, each under a name string equal to
 * its class name, so the main window can open a window by that name.
 */
#include "stock/register.h"

#include "stock/frmFrugAdjustListQuery.h"
#include "stock/frmFrugLoss.h"
#include "stock/frmFrugLossList.h"
#include "stock/frmFrugPriceQuery.h"
#include "stock/frmFrugStockLowAlarm.h"
#include "stock/frmFrugStockQuery.h"
#include "stock/frmFrugStoreList.h"
#include "stock/frmInOutStockList.h"
#include "stock/frmPriceAdjust.h"
#include "ui/session.h"

namespace stock {

void RegisterWindows(ui::WindowRegistry& registry) {
  // Nine windows are registered here, including the price-adjustment document and the loss
  // windows.
  registry.add<frmFrugStockQuery>("frmFrugStockQuery");
  registry.add<frmFrugStoreList>("frmFrugStoreList");
  registry.add<frmFrugStockLowAlarm>("frmFrugStockLowAlarm");
  registry.add<frmInOutStockList>("frmInOutStockList");
  registry.add<frmFrugPriceQuery>("frmFrugPriceQuery");
  registry.add<frmPriceAdjust>("frmPriceAdjust");
  registry.add<frmFrugAdjustListQuery>("frmFrugAdjustListQuery");
  registry.add<frmFrugLossList>("frmFrugLossList");
  registry.add<frmFrugLoss>("frmFrugLoss");
}

}  // namespace stock
