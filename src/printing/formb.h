// What Dy2 and Dy4 share: header form B, the lines' columns (figures in
// Field5 to Field7, the amount as "0.00"), the page total in capitals and
// figures (Field11, Field12) and the signature rows of the page footer.
#pragma once

#include <string>

#include "printing/dyframe.h"

namespace printing {

class FormBLayout : public DyLayout {
 public:
  static constexpr int kLineFields = 10;  // Field1 to Field10

 protected:
  using DyLayout::DyLayout;

  // Label15 to Label20 of the page footer below the total row.
  void addSignatures(reports::Section& footer);
  // Header form B and the edition's caption of Label7.
  void fillHeader() override;
  void fillLine(int row) override;
  void clearLine() override;
  double lineAmount() override;
  void writeTotal(double sum) override;

  static std::string fieldName(int k) { return "Field" + std::to_string(k); }
};

}  // namespace printing
