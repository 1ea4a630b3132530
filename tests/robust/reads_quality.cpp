// Reads of the quality windows: the approval lists and the entry that shows
// an approval, the expiry lists, the acceptance register and its entry, and
// the maintenance records.
#include "robust/reads.h"

namespace {

constexpr const char* kReceipts = "date dtpStart 2009-12-01; click Command1; cell mshResult 1 1;";

const robust::ReadTable reads{
    {"enterprise approvals search", "mnuFirstFactory", ">> retype txtFrugScan 乙\\r"},
    {"enterprise approval opened", "mnuFirstFactory", "cell mshResult 1 1; >> tool Toolbar1 Modi"},
    {"goods approvals search", "mnuFirstBreed", ">> retype txtFrugScan 丙\\r"},
    {"goods approval opened", "mnuFirstBreed", "cell mshResult 1 1; >> tool Toolbar1 Modi"},
    {"batches search", "mnuFrugBatchQuery", ">> retype txtFrugScan blg\\r"},
    {"expiring batches days", "mnuPromoteFrugList", "retype txtDays 600; >> click Command1"},
    {"acceptance register search", "mnuFrugInCheckManager", "date dtpStart 2009-12-01; >> retype txtFrugScan blg\\r"},
    {"acceptance entry opened", "mnuFrugInCheckManager", std::string(kReceipts) + ">> dblcell mshResult 1 1"},
    {"maintenance record opened", "mnuFrugProtectList", "cell mshResult 1 1; >> dblcell mshResult 1 1"},
};

}  // namespace
