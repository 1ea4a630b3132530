#include "masterdata/register.h"

#include "masterdata/frm_provider.h"
#include "masterdata/frm_unit.h"
#include "ui/session.h"

namespace masterdata {

void RegisterWindows(ui::WindowRegistry& registry) {
  registry.add<frmProvider>("frmProvider");
  registry.add<frmUnit>("frmUnit");
}

}  // namespace masterdata
