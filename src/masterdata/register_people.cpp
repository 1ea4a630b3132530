/*
 * Adds three window classes to the registry, each under a string equal to its class name, so each
 * can be opened by that name.
 */
#include "masterdata/register_people.h"

#include "masterdata/frmCustomer.h"
#include "masterdata/frmSeller.h"
#include "masterdata/frmService.h"
#include "ui/session.h"

namespace masterdata {

void RegisterPeopleWindows(ui::WindowRegistry& registry) {
  registry.add<frmCustomer>("frmCustomer");
  registry.add<frmSeller>("frmSeller");
  registry.add<frmService>("frmService");
}

}  // namespace masterdata
