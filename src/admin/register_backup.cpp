#include "admin/register_backup.h"

#include "admin/backup.h"
#include "admin/frmUpdate.h"
#include "admin/reindex.h"

namespace admin {

void RegisterBackupWindows(ui::WindowRegistry& registry) {
  registry.add<frmCopyData>("frmCopyData");
  registry.add<frmDataRepair>("frmDataRepair");
  registry.add<frmUpdate>("frmUpdate");
}

}  // namespace admin
