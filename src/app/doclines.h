// The columns of a stock document's line grid (mshResult): the window, the
// lookup windows that fill a line and the printouts that read it use these
// numbers. Row 0 holds the headings; lines are rows 1 on.
#pragma once

namespace app::doclines {

inline constexpr int kLineNo = 0;       // line number 1, 2, ...
inline constexpr int kGoods = 1;        // goods key as typed, then the goods number
inline constexpr int kName = 2;         // goods name
inline constexpr int kSpec = 3;         // pack size (规格含量)
inline constexpr int kFactory = 4;      // maker
inline constexpr int kUnit = 5;         // unit of measure
inline constexpr int kConfirm = 6;      // approval number
inline constexpr int kBatch = 7;        // batch number
inline constexpr int kIndate = 8;       // expiry date
inline constexpr int kQuantity = 9;     // quantity as typed (returns negative)
inline constexpr int kPrice = 10;       // unit price
inline constexpr int kAmount = 11;      // quantity x price
inline constexpr int kStock = 12;       // warehouse
inline constexpr int kCard = 13;        // shelf
inline constexpr int kLastShown = 13;   // columns past this one have width 0
inline constexpr int kColumns = 26;     // 14-25 hold a loaded document's stored values

// The hidden columns a loaded document fills, in the order of its query.
inline constexpr int kCosting = 14;
inline constexpr int kOperDate = 15;
inline constexpr int kOperMan = 16;
inline constexpr int kProviderName = 17;
inline constexpr int kProviderNumber = 18;
inline constexpr int kBalanceType = 19;
inline constexpr int kPayMoney = 20;
inline constexpr int kStoreUpMan = 21;
inline constexpr int kBalanceMoney = 22;
inline constexpr int kMakeBill = 23;
inline constexpr int kPriceSelect = 24;
inline constexpr int kReserve1 = 25;

}  // namespace app::doclines
