#include "periods/register.h"

#include "periods/frmTreasurerPeriodConvert.h"
#include "periods/initdata.h"
#include "periods/frmTreasurerPeriod.h"
#include "periods/frmTreasurerPeriodState.h"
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
