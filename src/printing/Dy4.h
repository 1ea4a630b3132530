// Document layout of format 3: Dy2's header and footer with wider name and
// factory columns, no approval number, and the total captioned in full.
#pragma once

#include "printing/dyframe.h"

namespace printing {

class Dy4 : public DyLayout {
 public:
  explicit Dy4(app::AppContext& ctx);

 protected:
  void fillHeader() override;
  void fillLine(int row) override;
  void clearLine() override;
  double lineAmount() override;
  void writeTotal(double sum) override;
};

}  // namespace printing
