// The first-business enterprise approvals.
#pragma once

#include "quality/approval.h"

namespace quality {

// What the enterprise approvals' list and entry window share.
const ApprovalKind& FactoryKind();

}  // namespace quality
