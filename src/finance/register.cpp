#include "finance/register.h"

#include "finance/frmChargeList.h"
#include "finance/frmChargeListAdd.h"
#include "finance/frmChargeListQuery.h"
#include "finance/frmChargeStats.h"
#include "ui/session.h"

namespace finance {

void RegisterWindows(ui::WindowRegistry& registry) {
  registry.add<frmChargeList>("frmChargeList");
  registry.add<frmChargeListAdd>("frmChargeListAdd");
  registry.add<frmChargeListQuery>("frmChargeListQuery");
  registry.add<frmChargeStats>("frmChargeStats");
}

}  // namespace finance
