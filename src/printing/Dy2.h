// Document layout of format 1 (and of format 0 in the goods edition): lines
// under a heading row, the supplier's document number or the customer in
// the header, each page closed by its total, signatures, and on the sales
// side the shop's telephone line and the copy legend.
#pragma once

#include "printing/dyframe.h"

namespace printing {

class Dy2 : public DyLayout {
 public:
  explicit Dy2(app::AppContext& ctx);

 protected:
  void fillHeader() override;
  void fillLine(int row) override;
  void clearLine() override;
  double lineAmount() override;
  void writeTotal(double sum) override;
};

}  // namespace printing
