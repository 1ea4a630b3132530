/*
 * Gathers every subsystem's registration into the program-wide window and layout registries, so
 * one call of each function fills its registry. Windows come from many subsystems in a fixed
 * sequence; layouts come from the printing subsystem alone.
 */
#include "product/windows.h"

#include "admin/register_backup.h"
#include "admin/register_logs.h"
#include "admin/register_operators.h"
#include "admin/register_settings.h"
#include "app/startup.h"
#include "masterdata/register.h"
#include "masterdata/register_codes.h"
#include "masterdata/register_goods.h"
#include "masterdata/register_people.h"
#include "documents/register.h"
#include "finance/register.h"
#include "lookup/register.h"
#include "periods/register.h"
#include "printing/register.h"
#include "quality/register.h"
#include "stats/register.h"
#include "stock/register.h"
#include "ui/form.h"
#include "ui/session.h"

namespace product {

// The application's own windows go in first. Masterdata and admin each register four separate
// groups here, and a group whose function is not called is not registered by this call.
void RegisterWindows(ui::WindowRegistry& registry) {
  app::RegisterAppWindows(registry);
  masterdata::RegisterWindows(registry);
  masterdata::RegisterGoodsWindows(registry);
  masterdata::RegisterCodeWindows(registry);
  masterdata::RegisterPeopleWindows(registry);
  printing::RegisterWindows(registry);
  admin::RegisterOperatorWindows(registry);
  admin::RegisterLogsWindows(registry);
  admin::RegisterSettingsWindows(registry);
  admin::RegisterBackupWindows(registry);
  stock::RegisterWindows(registry);
  periods::RegisterWindows(registry);
  finance::RegisterWindows(registry);
  stats::RegisterWindows(registry);
  quality::RegisterWindows(registry);
  lookup::RegisterWindows(registry);
  documents::RegisterWindows(registry);
}

// Printing's layouts are the only ones this call registers.
void RegisterLayouts(app::LayoutRegistry& layouts) { printing::RegisterLayouts(layouts); }

}  // namespace product
