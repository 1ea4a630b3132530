#include "documents/frmKpScan.h"

namespace documents {

frmKpScan::frmKpScan(ui::Session& s) : frmStoreUpListModify(s, "frmKpScan") {}

void frmKpScan::handOver() {
  // The document window and the view read the revision list's number.
  ctx().forms().instance<frmStoreUpListModify>("frmStoreUpListModify").pListNumber = pListNumber;
}

void frmKpScan::design() {
  frmStoreUpListModify::design();
  setCaption("开票查询");
  setControlBox(false);
  Label3.setCaption("单位检索：");
}

}  // namespace documents
