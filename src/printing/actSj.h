// The receipt printout: reads the receipt window frmKsj when the preview
// opens (title, customer, number, maker, total line and the grid's lines in
// the window's order) and offers "导出Excel表".
#pragma once

#include "reports/report.h"
#include "reports/sheet.h"

namespace app {
class AppContext;
}
namespace ui {
class FlexGrid;
}

namespace printing {

class actSj : public reports::Report {
 public:
  explicit actSj(app::AppContext& ctx);

  // The worksheet the export writes: title, print date and number in rows 1
  // and 2, grid cell (r, c) at (r + 3, c + 1), then the total and sign-off
  // lines. Valid once the layout has run.
  reports::Sheet exportSheet();

 protected:
  void activate() override;
  void reportStart() override;
  void fetchData(bool& eof) override;
  void toolbarClick(const std::string& tool) override;

 private:
  app::AppContext& ctx_;
  ui::FlexGrid* grid_ = nullptr;
  int row_ = 1;
};

}  // namespace printing
