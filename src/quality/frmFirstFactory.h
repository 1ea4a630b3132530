#pragma once

#include "quality/approval.h"

namespace quality {

// The list of enterprise approvals.
class frmFirstFactory : public ApprovalList {
 public:
  explicit frmFirstFactory(ui::Session& s);
};

}  // namespace quality
