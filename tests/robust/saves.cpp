/*
 * Holds the registry of save cases, the one shared save mark and the script runner that calls the
 * mark around a save. SaveTable objects in the subsystem files append to AllSaves at start-up, and
 * the fault test reads it and sets the mark's begin and end before each RunSave. RunSave runs the
 * steps before ">>" as one batch, calls begin, then runs the rest and hands them to end. A step
 * "on FORM ..." holding ">>" becomes a nested RunSave stored in p.desk.modalActs under that name.
 */
#include "robust/saves.h"

#include <cctype>
#include <sstream>

namespace robust {

// A function-local static, so SaveTable objects in other files can append during their static
// initialisation whatever the file order.
std::vector<SaveCase>& AllSaves() {
  static std::vector<SaveCase> saves;
  return saves;
}

std::string SaveName(const SaveCase& c) { return std::string(c.kind) + " " + c.action; }

// For example "operator rights set" becomes "operator_rights_set"; the unsigned char cast keeps
// std::isalnum defined for bytes above 127.
std::string SaveTestName(const SaveCase& c) {
  std::string out;
  for (char ch : SaveName(c)) out += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return out;
}

// Shared by every run: the fault test sets begin and end before each run and clears them after.
SaveMark& TheSaveMark() {
  static SaveMark mark;
  return mark;
}

namespace {

std::string trim(const std::string& s) {
  std::size_t b = s.find_first_not_of(" \t\n"), e = s.find_last_not_of(" \t\n");
  return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

}  // namespace

void RunSave(Program& p, ui::Form& form, const std::string& script) {
  std::string pending, marked;
  bool saving = false;
  std::stringstream steps(script);
  for (std::string step; std::getline(steps, step, ';');) {
    step = trim(step);
    // The steps typed so far run first, so begin sees the typed document; from here on every step
    // is collected into marked.
    if (step.rfind(">>", 0) == 0) {
      p.run(form, std::exchange(pending, ""));
      if (TheSaveMark().begin) TheSaveMark().begin();
      step = trim(step.substr(2));
      saving = true;
    } else if (step.rfind("on ", 0) == 0 && step.find(">>") != std::string::npos) {
      // The save runs inside that modal window.
      p.run(form, std::exchange(pending, ""));
      // "on frmOperRightSet tick Check1(83), >> click Command1" yields the name frmOperRightSet
      // and the inner script " tick Check1(83); >> click Command1", whose own marker calls begin.
      // An on-step without ">>" falls through as an ordinary step.
      std::istringstream in(step.substr(3));
      std::string name, inner;
      in >> name;
      std::getline(in, inner);
      for (char& ch : inner)
        if (ch == ',') ch = ';';
      p.desk.modalActs[name] = [&p, inner](ui::Form& f) { RunSave(p, f, inner); };
      continue;
    }
    (saving ? marked : pending) += step + ";";
  }
  // A script without a marker runs whole here and never calls the mark.
  p.run(form, pending);
  if (!saving) return;
  p.run(form, marked);
  if (TheSaveMark().end) TheSaveMark().end(form, marked);
}


// "frmStoreUpListModify:2" gives "frmStoreUpListModify"; a name without a colon comes back whole.
std::string WindowName(const std::string& window) { return window.substr(0, window.find(':')); }

ui::Form& OpenWindow(Program& p, const std::string& window) {
  std::size_t colon = window.find(':');
  // ListMode is set before the window opens; a non-numeric suffix makes std::stoi throw.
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
