// The charge document printout: one charge row as a one-page voucher (number,
// payment note, charge item, salesman, amount) read by the Id the charge
// window holds, under the company name and PrintTitle.
#pragma once

#include "reports/report.h"

namespace app {
class AppContext;
}

namespace printing {

class actChargeResult : public reports::Report {
 public:
  explicit actChargeResult(app::AppContext& ctx);

 protected:
  void initialize() override;
  void reportStart() override;

 private:
  app::AppContext& ctx_;
};

}  // namespace printing
