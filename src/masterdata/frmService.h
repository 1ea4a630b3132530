// The acceptance and maintenance staff window: maintains the staff table
// Service. The quality records copy staff names by value, so any row may be
// changed or deleted.
#pragma once

#include "masterdata/people.h"

namespace masterdata {

class frmService : public PeopleForm {
 public:
  explicit frmService(ui::Session& session);

 protected:
  void design() override;
  bool validate() override;
};

}  // namespace masterdata
