/*
 * Adds frmProvider and frmUnit to the window registry, each under its own class name.
 */
#include "masterdata/register.h"

#include "masterdata/frmProvider.h"
#include "masterdata/frmUnit.h"
#include "ui/session.h"

namespace masterdata {

void RegisterWindows(ui::WindowRegistry& registry) {
  registry.add<frmProvider>("frmProvider");
  registry.add<frmUnit>("frmUnit");
}

}  // namespace masterdata
