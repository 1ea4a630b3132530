// The loss/overflow and gift document printout: reads the loss window
// frmFrugLoss when StoreScanFrom is 1, else the gift window frmZpListAdd;
// prints the grid's heading row and lines (sorted by goods number) in columns
// as wide as the grid's, under the company title and the document number.
#pragma once

#include "reports/report.h"

namespace app {
class AppContext;
}
namespace ui {
class FlexGrid;
}

namespace printing {

class actReportLoss : public reports::Report {
 public:
  explicit actReportLoss(app::AppContext& ctx);

 protected:
  void initialize() override;
  void reportStart() override;
  void fetchData(bool& eof) override;

 private:
  void placeColumns();

  app::AppContext& ctx_;
  ui::FlexGrid* grid_ = nullptr;
  int row_ = 0;
};

}  // namespace printing
