#include "printing/register.h"

#include <memory>

#include "app/printdispatch.h"
#include "printing/Dy2.h"
#include "printing/actChargeResult.h"
#include "printing/actPurchaseCard.h"
#include "printing/actReportLoss.h"
#include "printing/actSj.h"
#include "printing/frmCustomerName.h"
#include "printing/frmModiPrintTime.h"
#include "printing/frmPrintSelect.h"
#include "ui/session.h"

namespace printing {

void RegisterWindows(ui::WindowRegistry& registry) {
  registry.add<frmCustomerName>("frmCustomerName");
  registry.add<frmPrintSelect>("frmPrintSelect");
  registry.add<frmModiPrintTime>("frmModiPrintTime");
}

void RegisterLayouts(app::LayoutRegistry& layouts) {
  layouts.add("actChargeResult", [](app::AppContext& ctx) { return std::make_unique<actChargeResult>(ctx); });
  layouts.add("actPurchaseCard", [](app::AppContext& ctx) { return std::make_unique<actPurchaseCard>(ctx); });
  layouts.add("Dy2", [](app::AppContext& ctx) { return std::make_unique<Dy2>(ctx); });
  layouts.add("actReportLoss", [](app::AppContext& ctx) { return std::make_unique<actReportLoss>(ctx); });
  layouts.add("actSj", [](app::AppContext& ctx) { return std::make_unique<actSj>(ctx); });
}

}  // namespace printing
