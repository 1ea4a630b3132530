/*
 * Adds frmOtherSet and frmPrinterSetup to the registry under their class names.
 */
#include "admin/register_settings.h"

#include "admin/frmOtherSet.h"
#include "admin/frmPrinterSetup.h"
#include "ui/session.h"

namespace admin {

void RegisterSettingsWindows(ui::WindowRegistry& registry) {
  registry.add<frmOtherSet>("frmOtherSet");
  registry.add<frmPrinterSetup>("frmPrinterSetup");
}

}  // namespace admin
