/*
 * Finds the grid a list window prints and shows it in the generic printout. A print-source code
 * picks a window name from a fixed table, the window registry gives the form, and that form's
 * control "mshResult" must be a FlexGrid. PrintGrid writes the source, title and period into the
 * shared AppContext and then calls ShowGridPrintout, which reads GridPrintSource back, so those
 * fields must be set before the printout is shown.
 */
#include "app/gridprint.h"

#include <array>

#include "app/actMshResult.h"
#include "app/context.h"
#include "ui/flexgrid.h"
#include "ui/form.h"

namespace app {

namespace {

// Print-source code -> window; the code is the index + 1.
constexpr std::array<const char*, 48> kSourceWindows = {
    "frmProvider",          "frmFrug",              "frmCustomer",         "frmSeller",
    "frmService",           "frmFrugType",          "frmFrugJx",           "frmFrugComputation",
    "frmBatchNumberIndate", "frmChargeList",        "frmChargeListQuery",  "frmChargeStats",
    "frmGetMoneyQuery",     "frmFrugPurchaseStats", "frmFrugInitSet",      "frmGetMoneySet",
    "frmFrugPriceQuery",    "frmSingleStats",       "frmSellStats",        "frmProviderStats",
    "frmStoreUpListModify", "frmFrugLossList",      "frmFirstFactory",     "frmFirstFrug",
    "frmOperManSet",        "frmSell",              "frmOperRight",        "frmFrugStockUpCheck",
    "frmFrugStockLowAlarm", "frmFrugStoreList",     "frmClassStats",       "frmInOutStockList",
    "frmFeeList",           "frmLog",               "frmFrugProtectList",  "frmFrugProtectTable",
    "frmQuenzar",           "frmStoreUpListQuery",  "frmSingleFrugStockUp", "frmFrugStockQuery",
    "frmCustomerTj",        "frmTjSdScan",          "frmFrugList",         "frmZpTj",
    "frmZpList",            "frmSjList",            "frmModiSj",           "frmSjQuery",
};

constexpr const char* kGridName = "mshResult";

}  // namespace

const char* GridPrintWindow(int code) {
  // Codes are 1-based: code 1 gives index 0, "frmProvider", and code 48 gives "frmSjQuery"; 0,
  // negatives and 49 upward return null before any indexing.
  if (code < 1 || code > static_cast<int>(kSourceWindows.size())) return nullptr;
  return kSourceWindows[code - 1];
}

ui::FlexGrid* GridOfSource(AppContext& ctx, int code) {
  const char* window = GridPrintWindow(code);
  // The registry is asked with has() before get(), so an unregistered window yields null; a
  // missing control or one that is not a FlexGrid gives null through the dynamic_cast.
  if (!window || !ctx.forms().has(window)) return nullptr;
  ui::Form& form = ctx.forms().get(window);
  return dynamic_cast<ui::FlexGrid*>(form.control(kGridName));
}

void ShowGridPrintout(AppContext& ctx) {
  // The grid is looked up only to decide whether to go on, so no layout is built or shown for a
  // code that names no grid.
  if (!GridOfSource(ctx, ctx.GridPrintSource)) return;
  actMshResult layout(ctx);
  layout.show(ctx.reportOutput());
}

void PrintGrid(AppContext& ctx, int source, std::string title, std::string period) {
  ctx.GridPrintSource = source;
  ctx.PrintTitle = std::move(title);
  ctx.GridPrintTime = std::move(period);
  ShowGridPrintout(ctx);
}

}  // namespace app
