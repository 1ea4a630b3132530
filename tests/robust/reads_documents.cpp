// Reads of the stock documents: the partner and goods searches with their
// lookups, a price level chosen, the revision lists with the documents they
// open, and the gift windows.
#include "robust/reads.h"

namespace {

// A customer chosen and a line of batch B1 taken through the sale's lookup.
constexpr const char* kSaleLine =
    "type txtProvider 101; enter txtProvider; on frmFrugStoreWindowOut pick mshResult; cell mshResult 1 1;"
    "type Text1 blg; enter Text1;";
// Sets the start date to 2009-12-01, runs the query and selects row 1, so the marked step that
// follows acts on a December document. The trailing ';' lets a ">>" step be appended directly
// after it.
constexpr const char* kDecember = "date dtpStart 2009-12-01; click Command1; cell mshResult 1 1;";

// Each case gives the act, the menu item and the script, and optionally the again steps. For the
// goods lookups, the again steps reselect row 1 and retype the field before pressing enter,
// instead of repeating the enter alone. The price level's again chooses 预售价三 and then 预售价二, so the
// second choice is a real change. In "gift document goods" the mark sits inside an "on
// frmZpListAdd" step: its comma-separated steps run in that modal window, and "dblcell mshResult 1
// 1" outside it opens that window. Its empty again means the read steps are repeated.
const robust::ReadTable reads{
    {"purchase receipt supplier", "mnuInList", "type txtProvider 010; >> enter txtProvider"},
    {"purchase receipt supplier lookup", "mnuInList", "on frmCustomerQueryWindow pick mshResult; >> enter txtProvider"},
    {"purchase receipt goods", "mnuInList",
     "type txtProvider 010; enter txtProvider; cell mshResult 1 1; type Text1 7001; >> enter Text1",
     "cell mshResult 1 1; retype Text1 7001; enter Text1"},
    {"purchase receipt goods lookup", "mnuInList",
     "type txtProvider 010; enter txtProvider; on frmFrugScanWindow pick mshResult; cell mshResult 1 1;"
     "type Text1 blg; >> enter Text1",
     "cell mshResult 1 1; retype Text1 blg; enter Text1"},
    {"sale customer", "mnuFrugSellList", "type txtProvider 101; >> enter txtProvider"},
    {"sale customer lookup", "mnuFrugSellList", "on frmProviderScanWindow pick mshResult; >> enter txtProvider"},
    {"sale goods lookup", "mnuFrugSellList",
     "type txtProvider 101; enter txtProvider; on frmFrugStoreWindowOut pick mshResult; cell mshResult 1 1;"
     "type Text1 blg; >> enter Text1",
     "cell mshResult 1 1; retype Text1 blg; enter Text1"},
    {"sale price level", "mnuFrugSellList", std::string(kSaleLine) + ">> choose comPrice 预售价二",
     "choose comPrice 预售价三; choose comPrice 预售价二"},
    {"sales return goods lookup", "mnuSellBackList",
     "type txtProvider 101; enter txtProvider; on frmFrugStoreWindow pick mshResult; cell mshResult 1 1;"
     "type Text1 blg; >> enter Text1",
     "cell mshResult 1 1; retype Text1 blg; enter Text1"},
    {"sales list search", "mnuFrugSellListModi", "date dtpStart 2009-12-01; >> retype txtName jd\\r"},
    {"sale viewed", "mnuFrugSellListModi", std::string(kDecember) + ">> dblcell mshResult 1 1"},
    {"purchase return opened for modification", "mnuInBackModi", std::string(kDecember) + ">> tool Toolbar1 Modify"},
    {"sales return opened for modification", "mnuSellBackListModi",
     std::string(kDecember) + ">> tool Toolbar1 Modify"},
    {"gift tally search", "mnuPresentTable", ">> retype txtCustomerScan jd\\r"},
    {"gift tally due", "mnuPresentTable", ">> click Command3"},
    {"gift document goods", "mnuPresentTable",
     "retype txtCustomerScan jd\\r; on frmZpListAdd cell mshResult 1 1, type Text1 blg, >> enter Text1;"
     "dblcell mshResult 1 1", ""},
    {"gift lines by goods", "mnuPresentList", "date dtpStart 2009-12-01; >> retype txtFrugScan blg\\r"},
    {"gift lines by customer", "mnuPresentList", "date dtpStart 2009-12-01; >> retype Text1 甲店\\r"},
    {"gift documents query", "mnuPresentListQuery", "date dtpStart 2009-12-01; >> click Command1"},
};

}  // namespace
