/*
 * Adds each statistics window class to the registry under its class name, which is the name used
 * to open it. frmCustomerTj must stay registered under exactly that string, because frmTjSdScan
 * opens it through ctx().forms().instance("frmCustomerTj").
 */
#include "stats/register.h"

#include "stats/frmCustomerTj.h"
#include "stats/frmTjSdScan.h"
#include "stats/frmSingleFrugStockUp.h"
#include "stats/frmFrugList.h"
#include "stats/frmFrugPurchaseStats.h"
#include "stats/frmSell.h"
#include "stats/frmClassStats.h"
#include "stats/frmProviderStats.h"
#include "stats/frmSingleStats.h"
#include "stats/frmSellStats.h"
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
