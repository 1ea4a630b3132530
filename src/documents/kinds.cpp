/*
 * Holds the fixed table of ten document kinds. FindKind scans it linearly and returns the first
 * row whose kind matches, or null for any other kind. The rows live in static storage, so the
 * returned pointer stays valid for the whole run and callers must not free it.
 */
#include "documents/kinds.h"

#include "app/listmode.h"
namespace documents {

namespace LM = app::listmode;

namespace {

// Shared by each base kind and its modify kind as the log title, so adding and modifying are both
// logged under the same module word.
constexpr const char* kIn = "采购入库单";
constexpr const char* kBack = "采购退货单";
constexpr const char* kSell = "商品销售单";
constexpr const char* kSellBack = "销售退货单";

// kind, title, log title, action, prefix, pay comment, customers, modify, price shown, bill shown,
// returns, sales side, typed batch, stock check, priced, tooltips, loaded headings
constexpr KindInfo kKinds[] = {
    {LM::kPurchase, kIn, kIn, "增加", "RK", "采购付款",
     false, false, false, true, false, false, true, false, false,
     "新增采购入库单", "保存采购入库单", nullptr, "购进数量", "购进单价"},
    {LM::kPurchaseReturn, kBack, kBack, "增加", "RT", "采购退货",
     false, false, false, false, true, false, false, true, false,
     "新增采购退货单", "保存采购退货单", "打印采购退货单", "退货数量", "退货单价"},
    {LM::kPurchaseModify, "修改采购入库单", kIn, "修改", "RK", "采购付款",
     false, true, false, true, false, false, true, false, false,
     "新增采购入库单", "保存采购入库单", nullptr, "购进数量", "购进单价"},
    {LM::kPurchaseReturnModify, "修改采购退货单", kBack, "修改", "RT", "采购退货",
     false, true, false, false, true, false, false, true, false,
     "新增采购退货单", "保存采购退货单", nullptr, "退货数量", "退货单价"},
    {LM::kSale, kSell, kSell, "增加", "XS", "销售收款",
     true, false, true, true, false, true, false, true, true,
     "新增商品销售单", "保存商品销售单", nullptr, "销售数量", "销售单价"},
    {LM::kSaleReturn, kSellBack, kSellBack, "增加", "XT", "销售退款",
     true, false, false, false, true, true, false, false, false,
     "新增商品退货单", "保存商品退货单", nullptr, "退货数量", "退货单价"},
    {LM::kSaleModify, "修改销售单", kSell, "修改", "XS", "销售收款",
     true, true, true, true, false, true, false, true, true,
     "新增商品销售单", "保存商品销售单", nullptr, "销售数量", "销售单价"},
    {LM::kSaleReturnModify, "修改销售退货单", kSellBack, "修改", "XT", "销售退款",
     true, true, false, false, true, true, false, false, false,
     "新增商品退货单", "保存商品退货单", nullptr, "退货数量", "退货单价"},
    // Transfers: stock out to a customer, priced like a sale, with no settlement row.
    {LM::kTransfer, "商品调拨单", "商品调拨单", "增加", "DB", "",
     true, false, true, true, false, true, false, true, true,
     "新增商品调拨单", "保存商品调拨单", nullptr, "销售数量", "销售单价"},
    {LM::kTransferModify, "调拨单修改", "调拨单修改", "修改", "DB", "",
     true, true, true, true, false, true, false, true, true,
     "新增商品调拨单", "保存商品调拨单", nullptr, "销售数量", "销售单价"},
};

}  // namespace

// If two rows had the same kind, only the earlier row would ever be found.
const KindInfo* FindKind(int kind) {
  for (const auto& k : kKinds)
    if (k.kind == kind) return &k;
  return nullptr;
}

}  // namespace documents
