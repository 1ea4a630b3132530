/*
 * Maps each quality window class to the name used to find it. Calls to ctx().forms() elsewhere
 * reach the windows through these strings.
 */
#include "quality/register.h"

#include "quality/frmBatchNumberIndate.h"
#include "quality/frmFirstFactory.h"
#include "quality/frmFirstFactoryAdd.h"
#include "quality/frmFirstFrug.h"
#include "quality/frmFirstFrugAdd.h"
#include "quality/frmFrugStockCheckWindow.h"
#include "quality/frmFrugStockUpCheck.h"
#include "quality/frmFrugProtect.h"
#include "quality/frmFrugProtectList.h"
#include "quality/frmFrugProtectTable.h"
#include "ui/session.h"

namespace quality {

// Each name must match exactly the string other windows pass when looking it up, for example
// frmFrugStockUpCheck, read by the acceptance entry, and frmFrugProtectList, read by the detail.
void RegisterWindows(ui::WindowRegistry& registry) {
  registry.add<frmBatchNumberIndate>("frmBatchNumberIndate");
  registry.add<frmFirstFactory>("frmFirstFactory");
  registry.add<frmFirstFactoryAdd>("frmFirstFactoryAdd");
  registry.add<frmFirstFrug>("frmFirstFrug");
  registry.add<frmFirstFrugAdd>("frmFirstFrugAdd");
  registry.add<frmFrugProtect>("frmFrugProtect");
  registry.add<frmFrugStockUpCheck>("frmFrugStockUpCheck");
  registry.add<frmFrugStockCheckWindow>("frmFrugStockCheckWindow");
  registry.add<frmFrugProtectList>("frmFrugProtectList");
  registry.add<frmFrugProtectTable>("frmFrugProtectTable");
}

}  // namespace quality
