// The opening receivables (ListMode 20, SK rows) or payables (21, FK rows)
// of a chosen period in InitCash: searched, deleted and printed; the entry
// dialog adds and modifies them.
#pragma once

#include "app/listmode.h"
#include "periods/openinglist.h"

namespace periods {

class frmGetMoneySet : public OpeningList {
 public:
  explicit frmGetMoneySet(ui::Session& s);

  ui::Label& Label4 = CurrentLabel;

 protected:
  const Config& config() const override;
  std::vector<std::string> periods() override;
  data::Params queryParams() const override;
  void notFound() override;
  std::string deleteQuestion() const override;
  const char* logModule() const override;
  void applyMode() override;

 private:
  bool payables() const { return mode_ == app::listmode::kOpeningPayable; }
  int mode_ = app::listmode::kOpeningReceivable;
};

}  // namespace periods
