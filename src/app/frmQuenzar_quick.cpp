// The quick-report panel of the main window: the report tree and the panel's
// query, print and close buttons.
#include "app/frmQuenzar.h"

namespace app {

void frmQuenzar::CreateTree() {}

void frmQuenzar::tvwSelect_NodeClick(ui::TreeNode& node) {}

void frmQuenzar::Command1_Click() {}

void frmQuenzar::Command2_Click() {}

void frmQuenzar::Command3_Click() {}

}  // namespace app
