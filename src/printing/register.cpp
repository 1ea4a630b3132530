/*
 * Hooks the printing subsystem into the program's two registries: three dialog windows by class,
 * and twelve named report layouts. Each layout entry is a lambda that makes a new layout object
 * from the application context it is handed. Dy3, dy6 and Dy7 have no class of their own; each is
 * the shared BoxedLayout told which kind to draw, so a change to BoxedLayout reaches all three.
 */
#include "printing/register.h"

#include <memory>

#include "app/printdispatch.h"
#include "printing/Dy2.h"
#include "printing/Dy4.h"
#include "printing/Dy5.h"
#include "printing/Dy8.h"
#include "printing/SellOutList.h"
#include "printing/actChargeResult.h"
#include "printing/actPurchaseCard.h"
#include "printing/actReportLoss.h"
#include "printing/actSj.h"
#include "printing/dyboxed.h"
#include "printing/frmCustomerName.h"
#include "printing/frmModiPrintTime.h"
#include "printing/frmPrintSelect.h"
#include "ui/session.h"

namespace printing {

// Each window class is registered under a string spelled exactly like its class name.
void RegisterWindows(ui::WindowRegistry& registry) {
  registry.add<frmCustomerName>("frmCustomerName");
  registry.add<frmPrintSelect>("frmPrintSelect");
  registry.add<frmModiPrintTime>("frmModiPrintTime");
}

void RegisterLayouts(app::LayoutRegistry& layouts) {
  layouts.add("actChargeResult", [](app::AppContext& ctx) { return std::make_unique<actChargeResult>(ctx); });
  layouts.add("actPurchaseCard", [](app::AppContext& ctx) { return std::make_unique<actPurchaseCard>(ctx); });
  layouts.add("Dy2", [](app::AppContext& ctx) { return std::make_unique<Dy2>(ctx); });
  // Dy3, dy6 and Dy7 all build a BoxedLayout; only the BoxedKind passed with the context tells
  // them apart.
  layouts.add("Dy3", [](app::AppContext& ctx) { return std::make_unique<BoxedLayout>(ctx, BoxedKind::Dy3); });
  layouts.add("Dy4", [](app::AppContext& ctx) { return std::make_unique<Dy4>(ctx); });
  layouts.add("Dy5", [](app::AppContext& ctx) { return std::make_unique<Dy5>(ctx); });
  // The key is spelled "dy6" in lower case, unlike the Dy keys around it, so a lookup must use
  // that spelling unless the registry ignores case.
  layouts.add("dy6", [](app::AppContext& ctx) { return std::make_unique<BoxedLayout>(ctx, BoxedKind::dy6); });
  layouts.add("Dy7", [](app::AppContext& ctx) { return std::make_unique<BoxedLayout>(ctx, BoxedKind::Dy7); });
  layouts.add("Dy8", [](app::AppContext& ctx) { return std::make_unique<Dy8>(ctx); });
  layouts.add("SellOutList", [](app::AppContext& ctx) { return std::make_unique<SellOutList>(ctx); });
  layouts.add("actReportLoss", [](app::AppContext& ctx) { return std::make_unique<actReportLoss>(ctx); });
  layouts.add("actSj", [](app::AppContext& ctx) { return std::make_unique<actSj>(ctx); });
}

}  // namespace printing
