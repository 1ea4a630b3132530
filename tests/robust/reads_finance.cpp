// Reads of the finance windows: their queries and searches, the partner
// search and lookup of the write-off document, and the documents the lists
// open for modification or viewing.
#include "robust/reads.h"

namespace {

// The same December preparation as the document reads: start date, query, then row 1 selected. It
// ends in ';' so the marked step can follow it directly.
constexpr const char* kDecember = "date dtpStart 2009-12-01; click Command1; cell mshResult 1 1;";

// No case names its own seed, so all start from TheBooks. In the write-off lookup, the "on
// frmProviderQueryWindow" step comes before the mark, so that pick is part of getting ready and
// only the enter that follows is the read.
const robust::ReadTable reads{
    {"charge list search", "mnuChargesListQuery", "date dtpStart 2009-12-01; >> retype txtFrugScan 房租\\r"},
    {"charge opened for modification", "mnuChargesListQuery", std::string(kDecember) + ">> tool Toolbar1 Modify"},
    {"charge statistics query", "mnuSellManChargesStats", "date dtpStart 2009-12-01; >> click Command1"},
    {"receipts list search", "mnuReturnMoneyListQuery", "date dtpStart 2009-12-01; >> retype txtFrugScan 甲店\\r"},
    {"write-off opened for modification", "mnuReturnMoneyListQuery", std::string(kDecember) + ">> tool Toolbar1 Modify"},
    {"receivables search", "mnuResumeMoneyQuery", ">> retype txtCustomerScan jd\\r"},
    {"payables by buyer query", "mnuBusinessManPaymentQuery", "choose comFrugScan 张三; >> click Command1"},
    {"write-off partner", "mnuSellReturnMoneyList", "type txtCustomerNumber 101; >> enter txtCustomerNumber"},
    {"write-off document chosen", "mnuProcurementPayment",
     "type txtCustomerNumber 010; enter txtCustomerNumber; >> choose comPayListNumber 0"},
    {"write-off partner lookup", "mnuProcurementPayment",
     "on frmProviderQueryWindow pick mshResult; >> enter txtCustomerNumber"},
    {"receipt list search", "mnuModiSj", "date dtpStart 2009-12-01; >> retype txtName 甲\\r"},
    {"receipt viewed", "mnuModiSj", std::string(kDecember) + ">> dblcell mshResult 1 1"},
    {"receipt opened for modification", "mnuModiSj", std::string(kDecember) + ">> tool Toolbar1 Modify"},
    {"receipt lines by goods", "mnuSjMx", "date dtpStart 2009-12-01; >> retype txtFrugScan 板蓝根\\r"},
    {"receipt lines by customer", "mnuSjMx", "date dtpStart 2009-12-01; >> retype Text1 甲店\\r"},
};

}  // namespace
