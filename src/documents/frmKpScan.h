#pragma once

#include "app/listmode.h"
#include "documents/frmStoreUpListModify.h"

namespace documents {

// "开票查询": the revision list fixed to sales documents.
class frmKpScan : public frmStoreUpListModify {
 public:
  explicit frmKpScan(ui::Session& s);

 protected:
  void design() override;
  int listKind() const override { return app::listmode::kSaleModify; }
  void handOver() override;
};

}  // namespace documents
