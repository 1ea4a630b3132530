// The first-business goods approvals.
#pragma once

#include "quality/approval.h"

namespace quality {

// What the goods approvals' list and entry window share.
const ApprovalKind& FrugKind();

}  // namespace quality
