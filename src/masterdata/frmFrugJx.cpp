/*
 * Opens the dosage-form code table window on the shared code-table form with the settings in
 * kDosageForms.
 */
#include "masterdata/frmFrugJx.h"

namespace masterdata {

namespace {

const CodeTableWords kDosageForms = {
    "商品剂型信息", "frugjx", "FrugJx", "商品剂型信息", "剂型编号", "剂型名称", "剂型", "编号",
    "商品剂型编号", "商品剂型名称", "商品剂型信息", false, 7, 60,
};

}  // namespace

frmFrugJx::frmFrugJx(ui::Session& session) : CodeTableForm(session, "frmFrugJx", kDosageForms) {}

}  // namespace masterdata
