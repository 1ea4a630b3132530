/*
 * Adds the four code-table and warehouse window classes to the registry. Each goes under a string
 * equal to its class name, so it can be opened by that name.
 */
#include "masterdata/register_codes.h"

#include "masterdata/frmFrugComputation.h"
#include "masterdata/frmFrugJx.h"
#include "masterdata/frmFrugType.h"
#include "masterdata/frmStockName.h"
#include "ui/session.h"

namespace masterdata {

void RegisterCodeWindows(ui::WindowRegistry& registry) {
  registry.add<frmFrugType>("frmFrugType");
  registry.add<frmFrugJx>("frmFrugJx");
  registry.add<frmFrugComputation>("frmFrugComputation");
  registry.add<frmStockName>("frmStockName");
}

}  // namespace masterdata
