// Document layout of format 1 (and of format 0 in the goods edition): lines
// under a heading row, the supplier's document number or the customer in
// the header, each page closed by its total, signatures, and on the sales
// side the shop's telephone line and the copy legend.
#pragma once

#include "printing/formb.h"

namespace printing {

class Dy2 : public FormBLayout {
 public:
  explicit Dy2(app::AppContext& ctx);

 protected:
  void fillHeader() override;
  void fillLine(int row) override;
  void clearLine() override;
};

}  // namespace printing
