// The shared printout of a list window's grid: columns 1 to 12 of every row
// under a page header with company, title, print date, statistics period and
// accounting period; its preview tool "导出Excel表" copies the whole grid.
#pragma once

#include "reports/report.h"
#include "reports/sheet.h"

namespace ui {
class FlexGrid;
}

namespace app {

class AppContext;

class actMshResult : public reports::Report {
 public:
  explicit actMshResult(AppContext& ctx);

  // The worksheet the export writes: the header texts as the page shows
  // them (row 1 and 2), then every grid cell (r, c) at (r + 3, c + 1).
  // Valid once the layout has run.
  reports::Sheet exportSheet();

 protected:
  void activate() override;
  void reportStart() override;
  void fetchData(bool& eof) override;
  void toolbarClick(const std::string& tool) override;

 private:
  void placeFields();

  AppContext& ctx_;
  ui::FlexGrid* grid_ = nullptr;
  int row_ = 0;
};

}  // namespace app
