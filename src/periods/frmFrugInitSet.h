// The opening stock list: QC rows of the ledger in a chosen period, searched,
// deleted and printed; the entry dialog adds and modifies them.
#pragma once

#include "periods/openinglist.h"

namespace periods {

class frmFrugInitSet : public OpeningList {
 public:
  explicit frmFrugInitSet(ui::Session& s);

  ui::Label& Label5 = CurrentLabel;

 protected:
  const Config& config() const override;
  std::vector<std::string> periods() override;
  data::Params queryParams() const override;
  void notFound() override;
  std::string deleteQuestion() const override;
  const char* logModule() const override { return "商品期初库存设置"; }
  void applyMode() override;
};

}  // namespace periods
