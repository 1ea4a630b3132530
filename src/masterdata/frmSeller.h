// The salesmen window: maintains the salesman and buyer table Seller. The
// rest of the system names a salesman by name, so a salesman named on the
// ledger or on settled money keeps number, name and code.
#pragma once

#include "masterdata/people.h"

namespace masterdata {

class frmSeller : public PeopleForm {
 public:
  explicit frmSeller(ui::Session& session);

 protected:
  void design() override;
  bool validate() override;
  void fieldChanged(ui::Control& field) override;
  bool referenced() override;
};

}  // namespace masterdata
