/*
 * Adds each data-initialisation and period window class to the registry, keyed by a string equal
 * to its class name. These strings are the names that code such as an OpeningList's entryWindow
 * uses to look up a window through forms().has and instance.
 */
#include "periods/register.h"

#include "periods/frmFrugInitAddModi.h"
#include "periods/frmFrugInitSet.h"
#include "periods/frmGetMoneyAddModi.h"
#include "periods/frmGetMoneySet.h"
#include "periods/frmTreasurerPeriod.h"
#include "periods/frmTreasurerPeriodConvert.h"
#include "periods/frmTreasurerPeriodState.h"
#include "periods/frmEndInitData.h"
#include "periods/frmInitData.h"
#include "ui/session.h"

namespace periods {

void RegisterWindows(ui::WindowRegistry& registry) {
  registry.add<frmInitData>("frmInitData");
  registry.add<frmEndInitData>("frmEndInitData");
  registry.add<frmTreasurerPeriod>("frmTreasurerPeriod");
  registry.add<frmTreasurerPeriodConvert>("frmTreasurerPeriodConvert");
  registry.add<frmTreasurerPeriodState>("frmTreasurerPeriodState");
  registry.add<frmFrugInitSet>("frmFrugInitSet");
  registry.add<frmFrugInitAddModi>("frmFrugInitAddModi");
  registry.add<frmGetMoneySet>("frmGetMoneySet");
  registry.add<frmGetMoneyAddModi>("frmGetMoneyAddModi");
}

}  // namespace periods
