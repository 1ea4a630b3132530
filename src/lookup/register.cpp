/*
 * Builds the registry entries of the lookup windows. Each name gets a factory that creates a new
 * window bound to that name and to one Copy value. Three frmProviderQueryWindow entries are
 * registered, plus two each of frmFrugQueryWindow and frmFrugStoreWindow.
 */
#include "lookup/register.h"

#include <memory>

#include "lookup/frmFrugQueryWindow.h"
#include "lookup/frmFrugStoreWindow.h"
#include "lookup/frmProviderQueryWindow.h"

namespace lookup {

namespace {

template <class T, class Copy>
void AddCopy(ui::WindowRegistry& registry, const std::string& name, Copy copy) {
  // The factory captures name and copy by value, so it still works after the caller's string is
  // gone. Each call makes a separate window.
  registry.add(name, [name, copy](ui::Session& s) { return std::make_unique<T>(s, name, copy); });
}

}  // namespace

void RegisterWindows(ui::WindowRegistry& registry) {
  using Partner = frmProviderQueryWindow;
  AddCopy<Partner>(registry, "frmProviderQueryWindow", Partner::Copy::Shared);
  AddCopy<Partner>(registry, "frmCustomerQueryWindow", Partner::Copy::Supplier);
  AddCopy<Partner>(registry, "frmProviderScanWindow", Partner::Copy::Customer);
  AddCopy<frmFrugQueryWindow>(registry, "frmFrugQueryWindow", frmFrugQueryWindow::Copy::Shared);
  AddCopy<frmFrugQueryWindow>(registry, "frmFrugScanWindow", frmFrugQueryWindow::Copy::Receipt);
  AddCopy<frmFrugStoreWindow>(registry, "frmFrugStoreWindow", frmFrugStoreWindow::Copy::Shared);
  AddCopy<frmFrugStoreWindow>(registry, "frmFrugStoreWindowOut", frmFrugStoreWindow::Copy::Sale);
}

}  // namespace lookup
