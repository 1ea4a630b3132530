// Reads of the stock windows: their query buttons and searches, the batches
// of a goods item, and the goods searches of the loss and price documents.
#include "robust/reads.h"

namespace {

// Each entry names a read, the menu item of its window and a step script. The two loss entries
// carry a second script as a fourth string, which uses retype where the first uses type. The goods
// entries come in pairs: one enters the code 7001, while its lookup twin enters the word blg and
// begins with an on-step that picks mshResult in a named picker window. The dated lists set
// dtpStart to 2009-12-01 before their marked step.
const robust::ReadTable reads{
    {"stock query search", "mnuFrugStoreQuery", ">> retype txtFrugScan blg\\r"},
    {"stock query button", "mnuFrugStoreQuery", ">> click Command1"},
    {"stock query batches", "mnuFrugStoreQuery", "cell mshResult 1 1; >> dblcell mshResult 1 1"},
    {"stock detail search", "mnuFrugStoreListQuery", ">> retype txtFrugScan blg\\r"},
    {"stock report search", "mnuFrugInOutStoreReport", ">> retype txtFrugScan blg\\r"},
    {"low stock alarm search", "mnuFrugStoreLowAlarm", ">> retype txtFrugScan blg\\r"},
    {"high stock alarm query", "mnuFrugStoreHighAlarm", ">> click Command1"},
    {"loss lines search", "mnuFrugLossListQuery", "date dtpStart 2009-12-01; >> retype txtFrugScan blg\\r"},
    {"price query search", "mnuFrugPriceQuery", ">> retype txtLocation blg\\r"},
    {"price adjustment list search", "mnuFrugPriceAdjustListQuery",
     "date dtpStart 2009-12-01; >> retype txtFrugScan blg\\r"},
    {"price adjustment goods", "mnuFrugPriceAdjustList", ">> retype txtScanKey 7001\\r"},
    {"price adjustment goods lookup", "mnuFrugPriceAdjustList",
     "on frmFrugQueryWindow pick mshResult; >> retype txtScanKey blg\\r"},
    {"loss goods", "mnuFrugLossManager", "cell mshResult 1 1; type Text1 7001; >> enter Text1",
     "cell mshResult 1 1; retype Text1 7001; enter Text1"},
    {"loss goods lookup", "mnuFrugLossManager",
     "on frmFrugStoreWindow pick mshResult; cell mshResult 1 1; type Text1 blg; >> enter Text1",
     "cell mshResult 1 1; retype Text1 blg; enter Text1"},
};

}  // namespace
