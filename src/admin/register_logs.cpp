#include "admin/register_logs.h"

#include "admin/logviewer.h"
#include "admin/logviewer_show.h"
#include "admin/password_change.h"
#include "ui/session.h"

namespace admin {

void RegisterLogsWindows(ui::WindowRegistry& registry) {
  registry.add<frmPassWordSet>("frmPassWordSet");
  registry.add<frmLog>("frmLog");
  registry.add<frmLogShow>("frmLogShow");
}

}  // namespace admin
