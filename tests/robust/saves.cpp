#include "robust/saves.h"

namespace robust {

std::vector<SaveCase>& AllSaves() {
  static std::vector<SaveCase> saves;
  return saves;
}

std::string WindowName(const std::string& window) { return window.substr(0, window.find(':')); }

ui::Form& OpenWindow(Program& p, const std::string& window) {
  std::size_t colon = window.find(':');
  if (colon != std::string::npos) p.ctx.ListMode = std::stoi(window.substr(colon + 1));
  return p.open(WindowName(window));
}

const std::vector<std::string>& WindowsWithoutSave() {
  static const std::vector<std::string> windows{
      // The program's frame and dialogs.
      "frmQuenzar", "frmLogin", "frmGlyMM", "frmAbout", "frmHelp", "frmCustomerName", "frmPrintSelect",
      "frmModiPrintTime", "frmPrinterSetup", "frmCopyData", "frmDataRepair", "frmLog", "frmLogShow", "frmCash",
      // Pickers.
      "frmCustomerQueryWindow", "frmProviderQueryWindow", "frmProviderScanWindow", "frmFrugQueryWindow",
      "frmFrugScanWindow", "frmFrugStoreWindow", "frmFrugStoreWindowOut",
      // Queries, lists and statistics (their scratch tables hold nobody's work).
      "frmBatchNumberIndate", "frmChargeStats", "frmClassStats", "frmFrugAdjustListQuery",
      "frmFrugList", "frmFrugLossList", "frmFrugPriceQuery", "frmFrugProtectList", "frmFrugProtectTable",
      "frmFrugPurchaseStats", "frmFrugStockLowAlarm", "frmFrugStockQuery", "frmFrugStoreList", "frmGetMoneyQuery",
      "frmInOutStockList", "frmProviderStats", "frmSell", "frmSellStats", "frmSingleFrugStockUp", "frmSingleStats",
      "frmTjSdScan", "frmTreasurerPeriodState", "frmSjQuery", "frmSjList", "frmZpList", "frmZpTj", "frmStoreUpListQuery", "frmKpScan",
      // The upgrade writes files, not rows.
      "frmUpdate",
  };
  return windows;
}

const std::vector<std::string>& EditorsOfListedSaves() {
  static const std::vector<std::string> windows{
      "frmOperRightSet", "frmFirstFactoryAdd", "frmFirstFrugAdd", "frmFrugStockCheckWindow",
      "frmFrugInitAddModi", "frmGetMoneyAddModi",
  };
  return windows;
}

}  // namespace robust
