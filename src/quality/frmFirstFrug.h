#pragma once

#include "quality/approval.h"

namespace quality {

// The list of goods approvals.
class frmFirstFrug : public ApprovalList {
 public:
  explicit frmFirstFrug(ui::Session& s);
};

}  // namespace quality
