/*
 * Adds the goods window class to the registry under a string equal to its class name.
 */
#include "masterdata/register_goods.h"

#include "masterdata/frmFrug.h"
#include "ui/session.h"

namespace masterdata {

void RegisterGoodsWindows(ui::WindowRegistry& registry) { registry.add<frmFrug>("frmFrug"); }

}  // namespace masterdata
