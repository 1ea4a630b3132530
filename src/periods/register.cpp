#include "periods/register.h"

#include "periods/convert.h"
#include "periods/initdata.h"
#include "periods/period.h"
#include "periods/periodstate.h"
#include "ui/session.h"

namespace periods {

void RegisterWindows(ui::WindowRegistry& registry) {
  registry.add<frmInitData>("frmInitData");
  registry.add<frmEndInitData>("frmEndInitData");
  registry.add<frmTreasurerPeriod>("frmTreasurerPeriod");
  registry.add<frmTreasurerPeriodConvert>("frmTreasurerPeriodConvert");
  registry.add<frmTreasurerPeriodState>("frmTreasurerPeriodState");
}

}  // namespace periods
