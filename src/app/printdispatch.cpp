/*
 * Keeps layout factories by name and prints a stock document. PrintStockList maps PrintFormat and
 * SystemMode to a layout name and builds that layout from the registry. Format 7 first asks for
 * the customer name. It then applies the configured printer and paper and shows the layout on the
 * context's report output.
 */
#include "app/printdispatch.h"

#include "app/context.h"
#include "ui/constants.h"
#include "ui/form.h"

namespace app {

// Assignment replaces any factory already registered under that name.
void LayoutRegistry::add(const std::string& name, Factory factory) { factories_[name] = std::move(factory); }

bool LayoutRegistry::has(std::string_view name) const { return factories_.find(name) != factories_.end(); }

std::unique_ptr<reports::Report> LayoutRegistry::create(std::string_view name, AppContext& ctx) const {
  auto it = factories_.find(name);
  // An empty registered factory counts as none: create returns null even though has reports true.
  if (it == factories_.end() || !it->second) return nullptr;
  return it->second(ctx);
}

std::vector<std::string> LayoutRegistry::names() const {
  std::vector<std::string> out;
  // Names come out in the map's order, sorted byte by byte.
  for (const auto& [name, factory] : factories_) out.push_back(name);
  return out;
}

std::string StockListLayoutName(int printFormat, int systemMode) {
  switch (printFormat) {
    // Only format 0 depends on the mode; with a non-zero mode, formats 0 and 1 choose the same
    // layout, Dy2.
    case 0: return systemMode != 0 ? "Dy2" : "actPurchaseCard";
    case 1: return "Dy2";
    case 2: return "Dy3";
    case 3: return "Dy4";
    case 4: return "Dy5";
    // The lookup is case-sensitive, so "dy6" only finds a layout registered under exactly that
    // spelling.
    case 5: return "dy6";
    case 6: return "Dy7";
    case 7: return "Dy8";
    default: return {};
  }
}

bool PrinterExists(AppContext& ctx, std::string_view name) {
  try {
    return reports::printerInstalled(ctx.reportOutput().printers(), name);
  } catch (...) {
    // Any exception from listing printers is swallowed, and ApplyDocumentPrinter then shows its
    // warning.
    return false;  // a printer list that cannot be read: not installed
  }
}

void ApplyDocumentPrinter(AppContext& ctx, reports::Report& layout) {
  if (!ctx.PrinterName.empty()) {
    if (PrinterExists(ctx, ctx.PrinterName))
      layout.printer().deviceName = ctx.PrinterName;
    else
      ctx.MsgBox("打印机设置不正确！", ui::vbCritical, "提示");
  }
  // Applied in every case, including after the warning for an unknown printer.
  layout.printer().setPaperSize(ctx.PaperSize);
}

void PrintStockList(AppContext& ctx, const LayoutRegistry& layouts) {
  std::string name = StockListLayoutName(ctx.PrintFormat, ctx.SystemMode);
  if (name.empty()) return;
  std::unique_ptr<reports::Report> layout = layouts.create(name, ctx);
  if (!layout) return;
  // The modal question returns before the printer is applied and the preview opens.
  if (ctx.PrintFormat == 7) ctx.forms().get("frmCustomerName").show(ui::Modal);
  ApplyDocumentPrinter(ctx, *layout);
  layout->show(ctx.reportOutput());
}

}  // namespace app

namespace app {

// Forwards to the overload with the registry held by the context.
void PrintStockList(AppContext& ctx) { PrintStockList(ctx, ctx.layouts); }

}  // namespace app
