// Printing a saved stock document: the layout chosen by PrintFormat, on the
// configured printer and paper, in a modal preview. The layouts come from a
// registry of factories by name that the printing subsystem fills.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "reports/report.h"

namespace app {

class AppContext;

class LayoutRegistry {
 public:
  using Factory = std::function<std::unique_ptr<reports::Report>(AppContext&)>;

  // Registers (or replaces) the layout of that name: actPurchaseCard, Dy2 to
  // Dy5, dy6, Dy7, Dy8, SellOutList.
  void add(const std::string& name, Factory factory);
  bool has(std::string_view name) const;
  // A new layout object of that name; null when none is registered.
  std::unique_ptr<reports::Report> create(std::string_view name, AppContext& ctx) const;
  std::vector<std::string> names() const;

 private:
  std::map<std::string, Factory, std::less<>> factories_;
};

// Name of the document layout for a print format (0 to 7) and system mode
// (0 drug edition: format 0 is actPurchaseCard; otherwise Dy2); empty for a
// format outside 0 to 7.
std::string StockListLayoutName(int printFormat, int systemMode);

// True when name is, letter for letter and in the same case, the device name
// of an installed printer; false otherwise and when none can be listed.
bool PrinterExists(AppContext& ctx, std::string_view name);

// The configured document printer for a layout: when PrinterName is set and
// installed it becomes the layout's device; when set but not installed the
// message "打印机设置不正确！" is shown and the device is left as it is; the
// paper size becomes PaperSize in every case.
void ApplyDocumentPrinter(AppContext& ctx, reports::Report& layout);

// Prints the document on screen in the layout PrintFormat chooses (format 7
// first asks the customer name in frmCustomerName, which edits PrintPartner),
// as a modal preview; returns when it is closed. A format outside 0 to 7, or
// a layout not registered, prints nothing and says nothing.
void PrintStockList(AppContext& ctx, const LayoutRegistry& layouts);
// The same with the context's own layouts.
void PrintStockList(AppContext& ctx);

}  // namespace app
