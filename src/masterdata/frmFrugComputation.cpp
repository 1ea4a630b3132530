/*
 * Opens the units-of-measure code table window on the shared code-table form, with the words,
 * names, flag and numbers in kUnits.
 */
#include "masterdata/frmFrugComputation.h"

namespace masterdata {

namespace {

const CodeTableWords kUnits = {
    "商品计量单位信息", "FrugComputation", "FrugComputation", "商品计量单位", "计量单位编号", "计量单位名称",
    "计量单位", "计量单位编号", "计量单位编号", "计量单位名称", "商品计量单位信息", false, 8, 420,
};

}  // namespace

frmFrugComputation::frmFrugComputation(ui::Session& session)
    : CodeTableForm(session, "frmFrugComputation", kUnits) {}

}  // namespace masterdata
