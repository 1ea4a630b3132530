/*
 * Binds the shared approval list to the goods kind.
 */
#include "quality/frmFirstFrug.h"

#include "quality/first_frug.h"

namespace quality {

frmFirstFrug::frmFirstFrug(ui::Session& s) : ApprovalList(s, FrugKind(), "frmFirstFrug") {}

}  // namespace quality
