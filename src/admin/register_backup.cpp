/*
 * Adds frmCopyData, frmDataRepair and frmUpdate to the window registry, each under its own class
 * name.
 */
#include "admin/register_backup.h"

#include "admin/frmCopyData.h"
#include "admin/frmUpdate.h"
#include "admin/frmDataRepair.h"

namespace admin {

void RegisterBackupWindows(ui::WindowRegistry& registry) {
  registry.add<frmCopyData>("frmCopyData");
  registry.add<frmDataRepair>("frmDataRepair");
  registry.add<frmUpdate>("frmUpdate");
}

}  // namespace admin
