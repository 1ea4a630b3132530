// The values of ListMode: what a window opened from the menu (or from another
// window) serves. The stock documents' values are also their kinds.
#pragma once

namespace app::listmode {

// Stock documents.
inline constexpr int kPurchase = 0;              // 采购入库单 (RK)
inline constexpr int kPurchaseReturn = 1;        // 采购退货单 (RT)
inline constexpr int kPurchaseModify = 2;        // 采购入库单 modified
inline constexpr int kPurchaseReturnModify = 3;  // 采购退货单 modified
inline constexpr int kSale = 4;                  // 商品销售单 (XS)
inline constexpr int kSaleReturn = 5;            // 销售退货单 (XT)
inline constexpr int kSaleModify = 6;            // 商品销售单 modified
inline constexpr int kSaleReturnModify = 7;      // 销售退货单 modified
inline constexpr int kGiftList = 50;             // the gift documents' revision list
inline constexpr int kGift = 51;                 // 赠品单
inline constexpr int kTransfer = 60;             // 商品调拨单 (DB)
inline constexpr int kTransferModify = 61;       // 商品调拨单 modified

// Opening balances.
inline constexpr int kOpeningReceivable = 20;  // 应收帐款期初 (SK rows)
inline constexpr int kOpeningPayable = 21;     // 应付帐款期初 (FK rows)

// Write-offs: new, and their receipt or payment rows modified.
inline constexpr int kSalesWriteOff = 22;     // 销售收款冲帐单
inline constexpr int kPurchaseWriteOff = 23;  // 采购付款冲帐单
inline constexpr int kReceiptDetails = 33;    // 收款明细修改查询
inline constexpr int kPaymentDetails = 34;    // 付款明细修改查询

// Balances.
inline constexpr int kReceivableByCustomer = 24;  // 应收帐款查询
inline constexpr int kPayableBySupplier = 25;     // 应付帐款查询
inline constexpr int kReceivableBySalesman = 26;  // 业务员应收帐款查询
inline constexpr int kPayableByBuyer = 32;        // 采购员应付帐款查询

// Batches and expiry dates.
inline constexpr int kBatchesInStock = 27;  // 商品批号有效期查询
inline constexpr int kExpired = 28;         // 近期失效商品明细表
inline constexpr int kExpiring = 31;        // 近期催销商品明细表

// Charges.
inline constexpr int kChargesByItem = 29;      // 费用分类汇总
inline constexpr int kChargesBySalesman = 30;  // 业务员费用统计汇总
inline constexpr int kChargeAdd = 35;          // 费用单
inline constexpr int kChargeModify = 36;       // 费用明细改查

// A stock document kind of the purchase side (receipts and returns, new or modified).
inline constexpr bool IsPurchaseSide(int mode) { return mode >= kPurchase && mode <= kPurchaseReturnModify; }

}  // namespace app::listmode

// The values of StoreScanFrom: the window the stock-batch lookup serves.
namespace app::storescan {

inline constexpr int kDocument = 0;    // frmStoreUpListAdd
inline constexpr int kLoss = 1;        // frmFrugLoss
inline constexpr int kStockQuery = 2;  // frmFrugStockQuery (fills no line)
inline constexpr int kGift = 3;        // frmZpListAdd
inline constexpr int kTransfer = 60;   // frmStoreUpListAdd as a transfer

}  // namespace app::storescan

// The values of FrugScanFrom: the window the goods lookup serves.
namespace app::frugscan {

inline constexpr int kDocument = 0;      // frmStoreUpListAdd
inline constexpr int kPriceAdjust = 1;   // frmPriceAdjust
inline constexpr int kOpeningStock = 2;  // frmFrugInitAddModi

}  // namespace app::frugscan
