#pragma once

#include "masterdata/codetables.h"

namespace masterdata {

// Goods categories: table FrugType, print code 6.
class frmFrugType : public CodeTableForm {
 public:
  explicit frmFrugType(ui::Session& session);
};

}  // namespace masterdata
