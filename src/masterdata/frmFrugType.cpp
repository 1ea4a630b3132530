/*
 * Opens the goods-category code table window on the shared code-table form with the settings in
 * kCategories.
 */
#include "masterdata/frmFrugType.h"

namespace masterdata {

namespace {

const CodeTableWords kCategories = {
    "商品基本类别", "frugtype", "FrugType", "商品类别信息", "商品编号", "类别名称", "类别", "编号",
    "商品类别编号", "商品类别名称", "商品类别信息", true, 6, 60,
};

}  // namespace

frmFrugType::frmFrugType(ui::Session& session) : CodeTableForm(session, "frmFrugType", kCategories) {}

}  // namespace masterdata
