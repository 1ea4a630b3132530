// The printing subsystem's windows and report layouts.
#pragma once

namespace ui {
class WindowRegistry;
}
namespace app {
class LayoutRegistry;
}

namespace printing {

// Registers frmCustomerName, frmPrintSelect and frmModiPrintTime.
void RegisterWindows(ui::WindowRegistry& registry);
// Adds the stock-document layouts (actPurchaseCard, Dy2), actChargeResult, actReportLoss (loss and gift documents) and actSj
// (receipt) to a layout registry (ctx.layouts).
void RegisterLayouts(app::LayoutRegistry& layouts);

}  // namespace printing
