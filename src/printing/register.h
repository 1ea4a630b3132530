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
// Adds the stock-document layouts (actPurchaseCard, Dy2 to Dy5, dy6, Dy7,
// Dy8), the stock-out document SellOutList, actChargeResult, actReportLoss
// (loss and gift documents) and actSj (receipt) to a layout registry.
void RegisterLayouts(app::LayoutRegistry& layouts);

}  // namespace printing
