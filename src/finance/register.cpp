/*
 * Adds the eleven finance windows to the registry, each under its own class name. The windows are
 * the four charge windows, the three balance windows and the four receipt windows. Each add binds
 * a name to the form class that is built for it.
 */
#include "finance/register.h"

#include "finance/frmChargeList.h"
#include "finance/frmChargeListAdd.h"
#include "finance/frmChargeListQuery.h"
#include "finance/frmChargeStats.h"
#include "finance/frmFeeList.h"
#include "finance/frmGetMoneyQuery.h"
#include "finance/frmKsj.h"
#include "finance/frmModiSj.h"
#include "finance/frmSjQuery.h"
#include "finance/frmSjList.h"
#include "finance/frmReturnMoneyList.h"
#include "ui/session.h"

namespace finance {

void RegisterWindows(ui::WindowRegistry& registry) {
  registry.add<frmChargeList>("frmChargeList");
  registry.add<frmChargeListAdd>("frmChargeListAdd");
  registry.add<frmChargeListQuery>("frmChargeListQuery");
  registry.add<frmChargeStats>("frmChargeStats");
  registry.add<frmGetMoneyQuery>("frmGetMoneyQuery");
  registry.add<frmReturnMoneyList>("frmReturnMoneyList");
  registry.add<frmFeeList>("frmFeeList");
  registry.add<frmKsj>("frmKsj");
  registry.add<frmModiSj>("frmModiSj");
  registry.add<frmSjQuery>("frmSjQuery");
  registry.add<frmSjList>("frmSjList");
}

}  // namespace finance
