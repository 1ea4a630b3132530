/*
 * Adds frmPassWordSet, frmLog and frmLogShow to the window registry, each under its own class
 * name.
 */
#include "admin/register_logs.h"

#include "admin/frmLog.h"
#include "admin/frmLogShow.h"
#include "admin/frmPassWordSet.h"
#include "ui/session.h"

namespace admin {

void RegisterLogsWindows(ui::WindowRegistry& registry) {
  registry.add<frmPassWordSet>("frmPassWordSet");
  registry.add<frmLog>("frmLog");
  registry.add<frmLogShow>("frmLogShow");
}

}  // namespace admin
