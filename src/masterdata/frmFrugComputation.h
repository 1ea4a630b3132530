#pragma once

#include "masterdata/codetables.h"

namespace masterdata {

// Units of measure: table FrugComputation, print code 8.
class frmFrugComputation : public CodeTableForm {
 public:
  explicit frmFrugComputation(ui::Session& session);
};

}  // namespace masterdata
