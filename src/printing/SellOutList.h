// The stock-out document of a sales-side document: each line with the
// batch's average purchase price of the current period, the purchase amount
// and the margin, and the document's three totals once at the end.
#pragma once

#include <string>

#include "printing/docframe.h"
#include "reports/report.h"

namespace printing {

class SellOutList : public reports::Report {
 public:
  explicit SellOutList(app::AppContext& ctx);

 protected:
  void activate() override;
  void reportStart() override;
  void fetchData(bool& eof) override;

 private:
  // The batch's average purchase price as printed: "#.00" text, 0 when its
  // rows sum to no quantity, "0.00" when it has none.
  std::string averagePrice(const std::string& goods, const std::string& batch);

  app::AppContext& ctx_;
  DocSource source_;
  int row_ = 1;
  std::string purchaseTotal_, salesTotal_, marginTotal_;
};

}  // namespace printing
