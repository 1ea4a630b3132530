// The till receipt (format 4), 5.5 cm wide: each line as a block of four
// short rows, every four lines closed by a subtotal block and a page break,
// and at the end the amount settled, the cash tendered and the change of
// this sale, and the closing remarks.
#pragma once

#include <string>

#include "printing/docframe.h"
#include "reports/report.h"

namespace printing {

class Dy5 : public reports::Report {
 public:
  explicit Dy5(app::AppContext& ctx);

 protected:
  void activate() override;
  void reportStart() override;
  void fetchData(bool& eof) override;
  void pageStart() override { pageSum_ = 0; }

 private:
  void fillLine(int row);
  void showSummary(bool summary);

  app::AppContext& ctx_;
  DocSource source_;
  int row_ = 1;
  bool summary_ = false;
  bool final_ = false;
  double amount_ = 0;  // amount of the line in the goods block
  double pageSum_ = 0;
};

}  // namespace printing
