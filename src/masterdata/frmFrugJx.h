#pragma once

#include "masterdata/codetables.h"

namespace masterdata {

// Dosage forms: table FrugJx, print code 7.
class frmFrugJx : public CodeTableForm {
 public:
  explicit frmFrugJx(ui::Session& session);
};

}  // namespace masterdata
