// Document layout of format 3: Dy2's header and footer with wider name and
// factory columns, no approval number, and the total captioned in full.
#pragma once

#include "printing/formb.h"

namespace printing {

class Dy4 : public FormBLayout {
 public:
  explicit Dy4(app::AppContext& ctx);
};

}  // namespace printing
