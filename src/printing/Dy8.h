// Document layout of format 7: six lines a page with the goods' dosage form
// and a quality mark, the buyer as confirmed in frmCustomerName, page number
// and count, and in every page footer the amount settled, the page subtotal,
// signatures, the closing remark and the shop's address and telephone.
#pragma once

#include "printing/docframe.h"
#include "reports/report.h"

namespace printing {

class Dy8 : public reports::Report {
 public:
  explicit Dy8(app::AppContext& ctx);

 protected:
  void activate() override;
  void reportStart() override;
  void fetchData(bool& eof) override;
  void pageStart() override { pageSum_ = 0; }

 private:
  app::AppContext& ctx_;
  DocSource source_;
  int row_ = 1;
  int filler_ = 0;
  double pageSum_ = 0;
  double fontSize_ = 10.5;
};

}  // namespace printing
