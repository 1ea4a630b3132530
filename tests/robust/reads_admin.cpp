// Reads of the administration windows: the log viewer's query and entry,
// an operator's rights, and the upgrade window's stamps.
#include "robust/reads.h"

namespace {

const robust::ReadTable reads{
    {"log query", "mnuOperLog", "date dtpStart 2009-12-01; >> click Command1"},
    {"log entry", "mnuOperLog", "date dtpStart 2009-12-01; click Command1; cell mshResult 1 1; >> dblcell mshResult 1 1"},
    {"operator rights opened", "mnuOperManRight", "cell mshResult 1 1; >> dblcell mshResult 1 1"},
    {"upgrade window opening", "mnuHelp", ""},
};

}  // namespace
