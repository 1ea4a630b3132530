// The default stock-document layout (A4): the grid's heading row and lines
// in framed columns under the title, partner and number lines, then the
// document total in capitals and figures and the signature line once.
#pragma once

#include "printing/docframe.h"
#include "reports/report.h"
#include "reports/sheet.h"

namespace printing {

class actPurchaseCard : public reports::Report {
 public:
  explicit actPurchaseCard(app::AppContext& ctx);

  // What "导出Excel表" writes.
  reports::Sheet exportSheet();

 protected:
  void activate() override;
  void reportStart() override;
  void fetchData(bool& eof) override;
  void toolbarClick(const std::string& tool) override;

 private:
  app::AppContext& ctx_;
  DocSource source_;
  int row_ = 0;
  double fontSize_ = 10.5;  // FontSize
};

}  // namespace printing
