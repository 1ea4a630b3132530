// The run-time values every window and shared routine reads and writes by
// name: operator, run values, company, settings, mode, print, tally and help
// values. One per AppContext; all start empty or 0.
#pragma once

#include <string>

namespace app {

struct RunState {
  bool operator==(const RunState&) const = default;

  // Operator (set by the login).
  std::string OperNumber;
  std::string OperName;
  std::string OperPassword;  // the stored salted hash, never the password
  std::string OperRight;
  int OperId = 0;
  std::string RightBelowCost;

  // Run values.
  std::string AppPath;   // the program's folder
  std::string DataPath;  // the data folder: database, lock file, backups
  std::string TodayText;
  std::string CurPeriod;
  std::string QuietExit;

  // Built-in values.
  std::string DeveloperName;
  std::string DeveloperTele;
  std::string ProductVersion;
  std::string ProductTitle;
  double VatFactor = 0;

  // Company, from Unit.
  std::string CompanyName;
  std::string CompanyTele;
  std::string CompanyAddress;
  std::string SalesReportTitle;
  std::string CompanyFax;
  std::string CompanyMobile;

  // Settings, from the settings row.
  int SalesPrintMode = 0;
  double PriceRate1 = 0;
  double PriceRate2 = 0;
  double PriceRate3 = 0;
  double PriceRate4 = 0;
  double PriceRate5 = 0;
  double PriceMode = 0;
  std::string BuySettleFlags;
  std::string SellSettleFlags;
  std::string BuyMakeBillFlags;
  std::string SellMakeBillFlags;
  int SystemMode = 0;
  int PaperSize = 0;
  std::string PrinterName;
  int PrintFormat = 0;
  std::string StatMoneyLimit;
  std::string FootNote1;
  std::string FootNote2;
  std::string TitleLeft;
  std::string ShowChange;
  std::string SalesSlipPrompt;
  std::string MarginLeft;
  std::string MarginRight;
  std::string MarginTop;
  std::string MarginBottom;
  std::string IndateOptional;
  std::string FontSize;

  // Mode values: set by an opener just before it shows the reader; they stay set.
  int ListMode = 0;
  int DetailKind = 0;
  int StatsKind = 0;
  int FrugScanFrom = 0;
  int StoreScanFrom = 0;
  int AlarmKind = 0;
  int CheckKind = 0;
  int LossOrOver = 0;
  int ReceiptMode = 0;

  // Print values.
  int GridPrintSource = 0;
  std::string PrintTitle;
  std::string GridPrintTime;
  int PrintSource = 0;
  std::string PrintPartner;
  int PrintChoice = 0;
  std::string PrintDate;

  // Gift-tally and cash values.
  std::string TallyCustomerNumber;
  std::string TallyCustomerName;
  std::string TallyUncounted;
  std::string TallyCarried;
  std::string TallyLimit;
  std::string TallyTerms;
  double CashAmount = 0;

  // Help texts (built by the start-up).
  std::string FrugScanHelp;
  std::string ProviderScanHelp;
  std::string CustomerScanHelp;
  std::string FactoryScanHelp;
  std::string ChargeScanHelp;
  std::string IndateHelp;
  std::string FrugSearchHint;
  std::string CustomerSearchHint;
};

}  // namespace app
