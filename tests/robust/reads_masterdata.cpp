// Reads of the master-data windows: the searches and the 修改 check, which
// asks whether the ledger holds the record.
#include "robust/reads.h"

namespace {

const robust::ReadTable reads{
    {"supplier search", "mnuProvider", ">> retype txtLocation tjzy\\r"},
    {"supplier modify check", "mnuProvider", "cell mshResult 1 1; >> click comModify"},
    {"customer search", "mnuCustomer", ">> retype txtLocation jd\\r"},
    {"customer modify check", "mnuCustomer", "cell mshResult 1 1; >> click comModify"},
    {"salesman modify check", "mnuSellMan", "cell mshResult 1 1; >> click comModify"},
    {"warehouse modify check", "mnuStockName", "cell mshResult 1 1; >> click comModify"},
    {"goods search", "mnuBasic", ">> retype txtLocation blg\\r"},
    {"goods modify check", "mnuBasic", "cell mshResult 1 1; >> click comModify"},
};

}  // namespace
