/*
 * Adds frmOperManSet, frmOperRight and frmOperRightSet to the window registry, each registered
 * under exactly its class name.
 */
#include "admin/register_operators.h"

#include "admin/frmOperManSet.h"
#include "admin/frmOperRight.h"
#include "admin/frmOperRightSet.h"
#include "ui/form.h"

namespace admin {

void RegisterOperatorWindows(ui::WindowRegistry& registry) {
  registry.add<frmOperManSet>("frmOperManSet");
  registry.add<frmOperRight>("frmOperRight");
  registry.add<frmOperRightSet>("frmOperRightSet");
}

}  // namespace admin
