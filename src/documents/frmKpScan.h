#pragma once

#include "documents/frmStoreUpListModify.h"

namespace documents {

// "开票查询": the revision list fixed to sales documents.
class frmKpScan : public frmStoreUpListModify {
 public:
  explicit frmKpScan(ui::Session& s);

 protected:
  void design() override;
  int listKind() const override { return 6; }
  void handOver() override;
};

}  // namespace documents
