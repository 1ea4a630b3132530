/*
 * Describes the main window's menu tree and toolbar as static tables and runs a chosen entry. Each
 * MenuDef carries its name, its parent's name (null at the top), a caption ("-" for a separator)
 * and a MenuCommand; an entry without a command, such as mnuSellDayReport, serves as a submenu
 * whose children name it as parent. RunMenuCommand takes a command through its guard,
 * confirmation, prepare step and action, then shows its window. Prepare steps write mode fields of
 * the shared AppContext such as ListMode, StoreScanFrom, StatsKind or DetailKind, often after
 * unloading a window, before the window is fetched and shown.
 */
#include "app/mainmenu.h"

#include <array>

#include "app/frmGlyMM.h"
#include "app/frmQuenzar.h"
#include "app/listmode.h"
#include "ui/form.h"
#include "ui/session.h"

namespace app {

namespace {

using C = AppContext;
namespace LM = listmode;
namespace SS = storescan;
namespace FS = frugscan;

// Refusal texts handed to ConfirmAdministratorPassword by the AdminPassword-guarded entries: the
// first by the two data-initialisation entries, the second by the two transfer entries.
constexpr const char* kInitRefusal = "管理员密码错误,不能进行数据初始化！！！";
constexpr const char* kMoveRefusal = "管理员密码错误,不能进行商品调拨！！！";

// Clears the document window's modified flag and unloads it, so frmStoreUpListAdd is not left
// loaded from an earlier use; freshWithList also unloads the modify list window.
void fresh(C& c) { RestartDocumentWindow(c, "frmStoreUpListAdd"); }
void freshWithList(C& c) {
  fresh(c);
  c.forms().unload("frmStoreUpListModify");
}

// A modeless command; RunMenuCommand shows such windows with the main window as owner. The
// designated initialisers have to follow MenuCommand's member order.
constexpr MenuCommand owned(const char* window, Guard guard = Guard::None, const char* refusal = nullptr) {
  return {.window = window, .show = ui::Modeless, .guard = guard, .refusal = refusal};
}
// A modal command. prepare comes before guard in the parameters, so a guarded entry with nothing
// to prepare passes nullptr, as frmTreasurerPeriod does.
constexpr MenuCommand modal(const char* window, void (*prepare)(C&) = nullptr, Guard guard = Guard::None,
                            const char* refusal = nullptr) {
  return {.window = window, .show = ui::Modal, .guard = guard, .refusal = refusal, .prepare = prepare};
}

// A label of the form 2009年12月 with a month 01..12.
bool periodLabelSet(const std::string& label) {
  const std::string year = "年", month = "月";
  // The markers are measured with size() rather than a fixed byte count; the label must be exactly
  // 4 year digits, the year marker, 2 month digits and the month marker.
  if (label.size() != 4 + year.size() + 2 + month.size()) return false;
  // True when the n characters starting at from are all ASCII digits; the size test above keeps
  // every index in range.
  auto digits = [&](std::size_t from, std::size_t n) {
    for (std::size_t i = from; i < from + n; ++i)
      if (label[i] < '0' || label[i] > '9') return false;
    return true;
  };
  // m is the offset of the month digits. For "2009年12月" the digits and markers match and mm below
  // is 1*10+2 = 12, accepted; "2009年13月" fails the range test and "2009年1月" already fails the
  // length test.
  const std::size_t m = 4 + year.size();
  if (!digits(0, 4) || label.compare(4, year.size(), year) != 0 || !digits(m, 2) ||
      label.compare(m + 2, month.size(), month) != 0)
    return false;
  const int mm = (label[m] - '0') * 10 + (label[m + 1] - '0');
  return mm >= 1 && mm <= 12;
}

// Refused before the question when no period is set: nothing to name in it.
bool askCarryOver(C& c) {
  // A label that is not a valid period is refused with a critical box before the Yes/No question,
  // since that question names the period.
  if (!periodLabelSet(c.CurPeriod)) {
    c.MsgBox("会计期间尚未设置，不能作此项操作！", ui::vbCritical, "提示");
    return false;
  }
  // Only an explicit Yes lets RunMenuCommand go on; any other answer stops it before
  // frmTreasurerPeriodConvert is shown.
  return c.MsgBox("结转后数据不能回转，确实要结转【" + c.CurPeriod + "】数据吗?[Y/N]", ui::vbYesNo, "重要提示") ==
         ui::vbYes;
}

// Used by mnuExit, which has an action and no window, so RunMenuCommand returns right after
// unloading the main window.
void exitProgram(frmQuenzar& main) { main.unload(); }

// Entries are listed in menu order, parents before their children. The lambdas chain steps with
// the comma operator, which runs left to right, so fresh or freshWithList unloads before the mode
// fields are set. The toolbar below repeats the second number of the entries it names.
const MenuDef kMenus[] = {
    {"mnuBasicMaterial", nullptr, "基本资料"},
    {"mnuUnitBasic", "mnuBasicMaterial", " 单位基本信息设置", 34, 1, owned("frmUnit")},
    {"mnuStockName", "mnuBasicMaterial", " 仓库信息设置", 34, 83, owned("frmStockName")},
    {"Line2", "mnuBasicMaterial", "-"},
    {"mnuProvider", "mnuBasicMaterial", " 供应商信息设置", 35, 2, owned("frmProvider")},
    {"mnuCustomer", "mnuBasicMaterial", " 客户信息设置", 36, 3, owned("frmCustomer")},
    {"Line4", "mnuBasicMaterial", "-"},
    {"mnuSellMan", "mnuBasicMaterial", " 业务员信息设置", 11, 4, owned("frmSeller")},
    {"mnuTestMan", "mnuBasicMaterial", " 验收养护员设置", 11, 5, owned("frmService")},
    {"Line5", "mnuBasicMaterial", "-"},
    {"mnuBasic", "mnuBasicMaterial", " 商品基本信息设置", 37, 6, owned("frmFrug")},
    {"Line6", "mnuBasicMaterial", "-"},
    {"mnuType", "mnuBasicMaterial", " 商品类别信息设置", 37, 7, owned("frmFrugType")},
    {"mnuJx", "mnuBasicMaterial", " 商品剂型信息设置", 37, 8, owned("frmFrugJx")},
    {"mnuMeasure", "mnuBasicMaterial", " 计量单位信息设置", 37, 9, owned("frmFrugComputation")},
    {"mnuExit", "mnuBasicMaterial", " 退出", 0, 0, {.action = exitProgram}},

    {"mnuBuyManager", nullptr, "采购管理"},
    {"mnuInList", "mnuBuyManager", " 采购入库单", 1, 10, owned("frmStoreUpListIn")},
    {"mnuInBack", "mnuBuyManager", " 采购退货单", 1, 11,
     modal("frmStoreUpListAdd",
           [](C& c) { fresh(c), c.ListMode = LM::kPurchaseReturn, c.StoreScanFrom = SS::kDocument; })},
    {"Line7", "mnuBuyManager", "-"},
    {"mnuInListModi", "mnuBuyManager", " 采购入库单查询修改", 3, 12,
     modal("frmStoreUpListModify", [](C& c) { freshWithList(c), c.ListMode = LM::kPurchaseModify; })},
    {"mnuInBackModi", "mnuBuyManager", " 采购退货单查询修改", 4, 13,
     modal("frmStoreUpListModify",
           [](C& c) { freshWithList(c), c.ListMode = LM::kPurchaseReturnModify, c.StoreScanFrom = SS::kDocument; })},
    {"Line8", "mnuBuyManager", "-"},
    {"mnuBreedList", "mnuBuyManager", " 单品入库明细表", 5, 14,
     modal("frmSingleFrugStockUp", [](C& c) { c.DetailKind = 0; })},
    {"mnuProviderInList", "mnuBuyManager", " 供货商入库明细表", 6, 15,
     modal("frmSingleFrugStockUp", [](C& c) { c.DetailKind = 1; })},
    {"Line9", "mnuBuyManager", "-"},
    {"mnuProviderInAccount", "mnuBuyManager", " 供货商入库统计汇总", 22, 16, modal("frmProviderStats")},
    {"mnuBreedInAccount", "mnuBuyManager", " 单品入库统计汇总", 22, 17, modal("frmSingleStats")},
    {"mnuClassInAccount", "mnuBuyManager", " 分类入库统计汇总", 22, 18, modal("frmClassStats")},

    {"mnuSellManager", nullptr, "销售管理"},
    {"mnuFrugSellList", "mnuSellManager", " 商品销售单", 7, 19, owned("frmStoreUpListOut")},
    {"mnuSellBackList", "mnuSellManager", " 销售退货单", 8, 20,
     modal("frmStoreUpListAdd", [](C& c) { fresh(c), c.ListMode = LM::kSaleReturn, c.StoreScanFrom = SS::kDocument; })},
    {"Line10", "mnuSellManager", "-"},
    {"mnuFrugSellListModi", "mnuSellManager", " 商品销售单查询修改", 3, 21,
     modal("frmStoreUpListModify",
           [](C& c) { freshWithList(c), c.ListMode = LM::kSaleModify, c.StoreScanFrom = SS::kDocument; })},
    {"mnuSellBackListModi", "mnuSellManager", " 销售退货单查询修改", 4, 22,
     modal("frmStoreUpListModify",
           [](C& c) { freshWithList(c), c.ListMode = LM::kSaleReturnModify, c.StoreScanFrom = SS::kDocument; })},
    {"Line11", "mnuSellManager", "-"},
    {"mnuSellDayReport", "mnuSellManager", " 销售统计日报", 10, 23},
    {"mnuClassSellDayReport", "mnuSellDayReport", "分类销售日报", 10, 0,
     modal("frmSellStats", [](C& c) { c.StatsKind = 7; })},
    {"mnuCustomerSellDayReport", "mnuSellDayReport", "客户销售日报", 10, 0,
     modal("frmSellStats", [](C& c) { c.StatsKind = 8; })},
    {"mnuOperManSellDayReport", "mnuSellDayReport", "业务员销售日报", 10, 0,
     modal("frmSellStats", [](C& c) { c.StatsKind = 9; })},
    {"mnuSellMonthReport", "mnuSellManager", " 销售统计月报", 10, 24},
    {"mnuClassSellMonthReport", "mnuSellMonthReport", "分类销售月报", 10, 0,
     modal("frmSellStats", [](C& c) { c.StatsKind = 10; })},
    {"mnuCustomerSellMonthReport", "mnuSellMonthReport", "客户销售月报", 10, 0,
     modal("frmSellStats", [](C& c) { c.StatsKind = 11; })},
    {"mnuOperManSellMonthReport", "mnuSellMonthReport", "业务员销售月报", 10, 0,
     modal("frmSellStats", [](C& c) { c.StatsKind = 12; })},
    {"mnuSellYearReport", "mnuSellManager", " 销售统计年报", 10, 25},
    {"mnuClassSellYearReport", "mnuSellYearReport", "分类销售年报", 10, 0,
     modal("frmSellStats", [](C& c) { c.StatsKind = 13; })},
    {"mnuCustomerSellYearReport", "mnuSellYearReport", "客户销售年报", 10, 0,
     modal("frmSellStats", [](C& c) { c.StatsKind = 14; })},
    {"mnuOperManSellYearReport", "mnuSellYearReport", "业务员销售年报", 10, 0,
     modal("frmSellStats", [](C& c) { c.StatsKind = 15; })},
    {"Line12", "mnuSellManager", "-"},
    {"mnuSellManSellList", "mnuSellManager", " 业务员销售明细表", 13, 26,
     modal("frmSingleFrugStockUp", [](C& c) { c.DetailKind = 4; })},
    {"mnuCustomerSellList", "mnuSellManager", " 客户销售明细表", 13, 27,
     modal("frmSingleFrugStockUp", [](C& c) { c.DetailKind = 3; })},
    {"mnuBreedSellList", "mnuSellManager", " 单品销售明细表", 13, 28,
     modal("frmSingleFrugStockUp", [](C& c) { c.DetailKind = 2; })},
    {"Line13", "mnuSellManager", "-"},
    {"mnuSellManSellAcount", "mnuSellManager", " 业务员销售统计汇总", 31, 29,
     modal("frmSellStats", [](C& c) { c.StatsKind = 0; })},
    {"mnuCustomerSellAcount", "mnuSellManager", " 客户销售统计汇总", 31, 30,
     modal("frmSellStats", [](C& c) { c.StatsKind = 1; })},
    {"mnuClassSellAcount", "mnuSellManager", " 分类销售统计汇总", 31, 31,
     modal("frmSellStats", [](C& c) { c.StatsKind = 2; })},
    {"mnuBreedSellAcount", "mnuSellManager", " 单品销售统计汇总", 31, 32,
     modal("frmSellStats", [](C& c) { c.StatsKind = 3; })},
    {"Line14", "mnuSellManager", "-"},
    {"mnuTjSd", "mnuSellManager", " 客户统计时段汇总", 14, 0, modal("frmTjSdScan", [](C& c) { c.StatsKind = 16; })},
    {"mnuPresentTable", "mnuSellManager", " 赠品单", 27, 33, modal("frmZpTj", [](C& c) {
       // The gift entry unloads frmZpTj and restarts the gift document window frmZpListAdd, then
       // sets the gift scan source and list mode; the window shown afterwards is frmZpTj, not the
       // document window.
       c.forms().unload("frmZpTj");
       RestartDocumentWindow(c, "frmZpListAdd");
       c.StoreScanFrom = SS::kGift, c.ListMode = LM::kGift;
     })},
    {"mnuPresentListQuery", "mnuSellManager", " 赠品单查询", 13, 33,
     modal("frmStoreUpListModify", [](C& c) { fresh(c), c.ListMode = LM::kGiftList; })},
    {"mnuPresentList", "mnuSellManager", " 赠品明细表", 0, 33,
     modal("frmZpList", [](C& c) { c.forms().unload("frmZpList"); })},

    {"mnuMoveManager", nullptr, "调拨管理"},
    {"mnuMove", "mnuMoveManager", " 商品调拨", 0, 0,
     modal("frmStoreUpListAdd", [](C& c) { fresh(c), c.StoreScanFrom = SS::kTransfer, c.ListMode = LM::kTransfer; },
           Guard::AdminPassword, kMoveRefusal)},
    {"mnuMoveScanModi", "mnuMoveManager", " 商品调拨单查询修改", 0, 0,
     modal("frmStoreUpListModify",
           [](C& c) { freshWithList(c), c.ListMode = LM::kTransferModify, c.StoreScanFrom = SS::kTransfer; },
           Guard::AdminPassword, kMoveRefusal)},
    {"mnuSingleMove", "mnuMoveManager", " 单品调拨明细", 0, 0,
     modal("frmSingleFrugStockUp", [](C& c) { c.DetailKind = 5; })},

    {"mnuStoreManager", nullptr, "仓库管理"},
    {"mnuFrugLossManager", "mnuStoreManager", " 商品报损管理", 20, 34, modal("frmFrugLoss", [](C& c) {
       // Loss and overflow share frmFrugLoss; both entries unload it first, and LossOrOver, 0 here
       // and 1 in the overflow entry below, is the only value that differs between them.
       c.forms().unload("frmFrugLoss");
       c.StoreScanFrom = SS::kLoss, c.LossOrOver = 0;
     })},
    {"mnuFrugOverManager", "mnuStoreManager", " 商品报溢管理", 0, 0, modal("frmFrugLoss", [](C& c) {
       c.forms().unload("frmFrugLoss");
       c.StoreScanFrom = SS::kLoss, c.LossOrOver = 1;
     })},
    {"mnuFrugLossListQuery", "mnuStoreManager", " 商品溢损明细查询", 21, 35, modal("frmFrugLossList")},
    {"Line15", "mnuStoreManager", "-"},
    {"mnuFrugStoreQuery", "mnuStoreManager", " 商品库存查询", 21, 36,
     modal("frmFrugStockQuery", [](C& c) { c.StoreScanFrom = SS::kStockQuery; })},
    {"mnuFrugStoreListQuery", "mnuStoreManager", " 商品库存明细查询", 21, 37, modal("frmFrugStoreList")},
    {"mnuFrugInOutStoreReport", "mnuStoreManager", " 商品进销存统计表", 22, 38, modal("frmInOutStockList")},
    {"Line16", "mnuStoreManager", "-"},
    {"mnuFrugStoreLowAlarm", "mnuStoreManager", " 商品库存下限报警", 23, 39,
     modal("frmFrugStockLowAlarm", [](C& c) { c.AlarmKind = 0; })},
    {"mnuFrugStoreHighAlarm", "mnuStoreManager", " 商品库存上限报警", 23, 40,
     modal("frmFrugStockLowAlarm", [](C& c) { c.AlarmKind = 1; })},
    {"Line17", "mnuStoreManager", "-"},
    {"mnuFrugInCheckManager", "mnuStoreManager", " 商品入库验收管理", 24, 41,
     modal("frmFrugStockUpCheck", [](C& c) { c.CheckKind = 0; })},
    {"mnuFrugInCheckRecord", "mnuStoreManager", " 商品入库验收记录", 25, 42,
     modal("frmFrugStockUpCheck", [](C& c) { c.CheckKind = 1; })},
    {"mnuInBackCheckRecord", "mnuStoreManager", " 采购退货出库复核记录", 25, 43,
     modal("frmFrugStockUpCheck", [](C& c) { c.CheckKind = 2; })},
    {"Line18", "mnuStoreManager", "-"},
    {"mnuSellOutCheckRecord", "mnuStoreManager", " 销售出库复核记录", 25, 44,
     modal("frmFrugStockUpCheck", [](C& c) { c.CheckKind = 3; })},
    {"mnuSellBackInCheckRecord", "mnuStoreManager", " 销售退货入库验收记录", 25, 45,
     modal("frmFrugStockUpCheck", [](C& c) { c.CheckKind = 4; })},
    {"Line19", "mnuStoreManager", "-"},
    {"mnuFrugProtectManager", "mnuStoreManager", " 商品养护管理", 0, 46, owned("frmFrugProtect")},
    {"mnuFrugProtectList", "mnuStoreManager", " 商品养护档案表", 0, 47, owned("frmFrugProtectList")},

    {"mnuAccountManager", nullptr, "财务管理"},
    {"mnuFrugPriceAdjustList", "mnuAccountManager", " 商品调价单", 26, 48, modal("frmPriceAdjust")},
    {"mnuFrugPriceAdjustListQuery", "mnuAccountManager", " 调价单查询", 27, 49, modal("frmFrugAdjustListQuery")},
    {"mnuFrugPriceQuery", "mnuAccountManager", " 商品价格查询", 27, 50, modal("frmFrugPriceQuery")},
    {"Line20", "mnuAccountManager", "-"},
    {"mnuSellReturnMoneyList", "mnuAccountManager", " 销售收款冲帐单", 28, 51,
     modal("frmReturnMoneyList", [](C& c) { c.ListMode = LM::kSalesWriteOff; })},
    {"mnuProcurementPayment", "mnuAccountManager", " 采购付款冲帐单", 29, 52,
     modal("frmReturnMoneyList", [](C& c) { c.ListMode = LM::kPurchaseWriteOff; })},
    {"mnuReturnMoneyListQuery", "mnuAccountManager", " 收款明细修改查询", 27, 53,
     modal("frmFeeList", [](C& c) { c.ListMode = LM::kReceiptDetails; })},
    {"mnuPaymentListQuery", "mnuAccountManager", " 付款明细修改查询", 27, 54,
     modal("frmFeeList", [](C& c) { c.ListMode = LM::kPaymentDetails; })},
    {"Line21", "mnuAccountManager", "-"},
    {"mnuChargesManager", "mnuAccountManager", " 费用管理", 0, 55},
    {"mnuChargesItemsSet", "mnuChargesManager", " 费用项目信息设置", 30, 0, modal("frmChargeList")},
    {"mnuChargesList", "mnuChargesManager", " 费用单", 30, 0,
     modal("frmChargeListAdd", [](C& c) { c.ListMode = LM::kChargeAdd; })},
    {"mnuChargesListQuery", "mnuChargesManager", " 费用明细改查", 27, 0,
     modal("frmChargeListQuery", [](C& c) { c.ListMode = LM::kChargeModify; })},
    {"mnuChargesClassStats", "mnuChargesManager", " 费用分类汇总", 31, 0,
     modal("frmChargeStats", [](C& c) { c.ListMode = LM::kChargesByItem; })},
    {"mnuSellManChargesStats", "mnuChargesManager", " 业务员费用统计汇总", 31, 0,
     modal("frmChargeStats", [](C& c) { c.ListMode = LM::kChargesBySalesman; })},
    {"Line22", "mnuAccountManager", "-"},
    {"mnuResumeMoneyQuery", "mnuAccountManager", " 应收帐款查询", 32, 56,
     modal("frmGetMoneyQuery", [](C& c) { c.ListMode = LM::kReceivableByCustomer; })},
    {"mnuSellManResumeMoneyQuery", "mnuAccountManager", " 业务员应收帐款查询", 32, 57,
     modal("frmGetMoneyQuery", [](C& c) { c.ListMode = LM::kReceivableBySalesman; })},
    {"mnuPaymentQuery", "mnuAccountManager", " 应付帐款查询", 32, 58,
     modal("frmGetMoneyQuery", [](C& c) { c.ListMode = LM::kPayableBySupplier; })},
    {"mnuBusinessManPaymentQuery", "mnuAccountManager", " 采购员应付帐款查询", 32, 81,
     modal("frmGetMoneyQuery", [](C& c) { c.ListMode = LM::kPayableByBuyer; })},
    {"Line23", "mnuAccountManager", "-"},
    {"mnuState", "mnuAccountManager", " 会计期间状态", 33, 59, modal("frmTreasurerPeriodState")},
    {"mnuOverCarrying", "mnuAccountManager", " 会计期间结转", 33, 60,
     {.window = "frmTreasurerPeriodConvert", .show = ui::Modal, .confirm = askCarryOver}},
    {"Line99", "mnuAccountManager", "-"},
    {"mnuKsj", "mnuAccountManager", " 开收据", 0, 85, modal("frmKsj", [](C& c) { c.ReceiptMode = 1; })},
    {"mnuModiSj", "mnuAccountManager", " 修改收据", 0, 85, modal("frmModiSj", [](C& c) { c.ReceiptMode = 2; })},
    {"mnuSjMx", "mnuAccountManager", " 收据明细", 0, 85, modal("frmSjList")},

    {"mnuQualityManager", nullptr, "质量管理"},
    {"mnuFrugBatchQuery", "mnuQualityManager", " 商品批号有效期查询", 32, 61,
     modal("frmBatchNumberIndate", [](C& c) { c.ListMode = LM::kBatchesInStock; })},
    {"mnuPromoteFrugList", "mnuQualityManager", " 近期催销商品明细表", 42, 62,
     modal("frmBatchNumberIndate", [](C& c) { c.ListMode = LM::kExpiring; })},
    {"mnuExpiratoinList", "mnuQualityManager", " 近期失效商品明细表", 41, 63,
     modal("frmBatchNumberIndate", [](C& c) { c.ListMode = LM::kExpired; })},
    {"Line24", "mnuQualityManager", "-"},
    {"mnuFirstFactory", "mnuQualityManager", " 首营企业审批表", 43, 64, modal("frmFirstFactory")},
    {"mnuFirstBreed", "mnuQualityManager", " 首营品种审批表", 43, 65, modal("frmFirstFrug")},

    {"mnuSupply", nullptr, "决策支持"},
    {"mnuFrugProcureStats", "mnuSupply", " 商品采购统计汇总", 31, 66, owned("frmFrugPurchaseStats")},
    {"mnuFrugSellStats", "mnuSupply", " 商品销售统计汇总", 31, 67, modal("frmSell")},
    {"Line25", "mnuSupply", "-"},
    {"mnuBreedSellSort", "mnuSupply", " 单品销售排行榜", 38, 68, modal("frmSellStats", [](C& c) {
       // Unlike the other frmSellStats entries, the ranking by item unloads that window before
       // setting StatsKind 4.
       c.forms().unload("frmSellStats");
       c.StatsKind = 4;
     })},
    {"mnuCustomerSellSort", "mnuSupply", " 客户销售排行榜", 39, 69,
     modal("frmSellStats", [](C& c) { c.StatsKind = 5; })},
    {"mnuSellManSellSort", "mnuSupply", " 业务员销售排行榜", 40, 70,
     modal("frmSellStats", [](C& c) { c.StatsKind = 6; })},

    {"mnuSetSystem", nullptr, "系统设置"},
    {"mnuDataInit", "mnuSetSystem", " 开始数据初始化", 0, 71, owned("frmInitData", Guard::AdminPassword, kInitRefusal)},
    {"mnuAccountPeriod", "mnuSetSystem", " 初始会计期间设置", 47, 72,
     modal("frmTreasurerPeriod", nullptr, Guard::Admin)},
    {"mnuFrugInitStore", "mnuSetSystem", " 商品期初库存设置", 47, 73,
     modal("frmFrugInitSet", [](C& c) { c.FrugScanFrom = FS::kOpeningStock; }, Guard::Admin)},
    {"mnuReturnMoney", "mnuSetSystem", " 应收帐款期初设置", 47, 74,
     modal("frmGetMoneySet", [](C& c) { c.ListMode = LM::kOpeningReceivable; })},
    {"mnuPayMoney", "mnuSetSystem", " 应付帐款期初设置", 47, 75,
     modal("frmGetMoneySet", [](C& c) { c.ListMode = LM::kOpeningPayable; })},
    {"mnuEndDataInit", "mnuSetSystem", " 结束数据初始化", 0, 76,
     modal("frmEndInitData", nullptr, Guard::AdminPassword, kInitRefusal)},
    {"Line1", "mnuSetSystem", "-"},
    {"mnuOperManMaterial", "mnuSetSystem", " 操作员信息设置", 45, 77, owned("frmOperManSet", Guard::Admin)},
    {"mnuOperManPassword", "mnuSetSystem", " 操作员密码修改", 46, 78, modal("frmPassWordSet")},
    {"mnuOperManRight", "mnuSetSystem", " 操作员权限设置", 44, 79, owned("frmOperRight", Guard::Admin)},
    {"Line26", "mnuSetSystem", "-"},
    {"mnuOperLog", "mnuSetSystem", " 操作日志", 27, 80, owned("frmLog")},
    {"mnuCopyData", "mnuSetSystem", " 数据备份", 49, 82, owned("frmCopyData")},
    {"mnuOtherSet", "mnuSetSystem", " 其它设置", 0, 0, modal("frmOtherSet", nullptr, Guard::Admin)},
    {"mnuDataRepair", "mnuSetSystem", " 数据库维护", 0, 0, owned("frmDataRepair", Guard::Admin)},

    {"mnuService", nullptr, "系统服务"},
    {"mnuAbout", "mnuService", " 关于", 48, 0, owned("frmAbout")},
    {"mnuReadOperManual", "mnuService", " 阅读操作手册", 48, 0, {}, true},
    {"mnuHelp", "mnuService", " 在线升级", 49, 0, modal("frmUpdate"), true},
    {"mnuOnLineBuy", "mnuService", " 公司网站", 51, 0, owned("frmHelp")},
};

// Separators have empty strings and no menu name. Each other button that names a menu entry
// carries that entry's second number: RK names mnuInList, 10 in both, and JXC names
// mnuFrugInOutStoreReport, 38 in both; Calc and Relaydock name no entry.
const ToolDef kTools[] = {
    {"RK", "采购入库", "RK", ui::tbrDefault, "mnuInList", 10},
    {"", "", "", ui::tbrSeparator, nullptr, 0},
    {"CK", "销售出库", "CK", ui::tbrDefault, "mnuFrugSellList", 19},
    {"", "", "", ui::tbrSeparator, nullptr, 0},
    {"KC", "库存管理", "KC", ui::tbrDefault, "mnuFrugStoreQuery", 36},
    {"", "", "", ui::tbrSeparator, nullptr, 0},
    {"JXC", "进销存管理", "JXC", ui::tbrDefault, "mnuFrugInOutStoreReport", 38},
    {"", "", "", ui::tbrSeparator, nullptr, 0},
    {"Calc", "计算器", "Calc1", ui::tbrDefault, nullptr, 0},
    {"", "", "", ui::tbrSeparator, nullptr, 0},
    {"Relaydock", "数据上传", "Relaydock", ui::tbrDefault, nullptr, 0},
};

}  // namespace

// Spans over the static tables, so they stay valid for the whole run.
std::span<const MenuDef> MainMenu() { return kMenus; }
std::span<const ToolDef> MainToolbar() { return kTools; }

// Linear scan in table order, returning the first entry whose name matches, or null when none
// does.
const MenuDef* FindMenuDef(std::string_view name) {
  for (const auto& d : kMenus)
    if (name == d.name) return &d;
  return nullptr;
}

// Hidden entries are never available. Entries with no window, such as submenu headers, separators
// and mnuExit, always are; the rest need their window registered.
bool CommandAvailable(AppContext& ctx, const MenuDef& def) {
  if (def.hidden) return false;
  return !def.cmd.window || ctx.forms().has(def.cmd.window);
}

// Does nothing when the window is not registered. A loaded instance that implements HasModifyFlag
// has its flag set to 0 before the unload; other windows are simply unloaded.
void RestartDocumentWindow(AppContext& ctx, const char* name) {
  if (!ctx.forms().has(name)) return;
  if (auto* doc = dynamic_cast<HasModifyFlag*>(&ctx.forms().instance(name))) doc->ModifyFlag = 0;
  ctx.forms().unload(name);
}

void RunMenuCommand(frmQuenzar& main, const MenuDef& def) {
  auto& c = main.ctx();
  const MenuCommand& cmd = def.cmd;
  // Any guard first needs the operator to be administrator; AdminPassword also asks for the
  // password and passes the entry's refusal text for a failed answer. Each failed step ends the
  // command with nothing prepared or shown.
  if (cmd.guard != Guard::None && !RequireAdministrator(c)) return;
  if (cmd.guard == Guard::AdminPassword && !ConfirmAdministratorPassword(c, cmd.refusal)) return;
  // Confirmation runs before prepare, so a refused carry-over leaves every context field as it
  // was.
  if (cmd.confirm && !cmd.confirm(c)) return;
  if (cmd.prepare) cmd.prepare(c);
  // The action runs before the window step; an entry with an action and no window, like mnuExit,
  // ends at the next line.
  if (cmd.action) cmd.action(main);
  if (!cmd.window) return;
  // The window is fetched only after prepare has run, so any unload or field change made there
  // comes first. Modal windows are shown without an owner, modeless ones with the main window as
  // owner.
  auto& window = c.forms().instance(cmd.window);
  if (cmd.show == ui::Modal)
    window.show(ui::Modal);
  else
    window.show(ui::Modeless, &main);
}

}  // namespace app
