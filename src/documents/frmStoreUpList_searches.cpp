// Partner and goods searches: the partner box's Enter, the four public
// searches by the search-key rule, and filling a line from a goods or stock
// row. A single match fills the window; several open the instance's lookup.
#include "app/doclines.h"
#include "app/listmode.h"
#include "data/value.h"
#include "documents/frmStoreUpList.h"
#include "lookup/searchkey.h"
#include "forms/keysearch.h"

namespace documents {

namespace LM = app::listmode;

namespace L = app::doclines;

namespace {

// Each select is completed by search with a key condition and a tail. Column 0 is the number and
// column 2 is the name.
constexpr const char* kProviderSelect =
    "select providernumber as 供应商编号,pyjm as 拼音简码,providername as 供应商名称 ,id from provider";
constexpr const char* kCustomerSelect =
    "select providernumber as 客户编号,pyjm as 拼音简码,providername as 客户名称,priceselect,makebill,Id from customer";
constexpr const char* kFrugSelect =
    "select frugnumber as 商品编号,pyjm as 拼音简码,frugname as 商品名称 ,frugtype as 商品类别,jx as 剂型,"
    "factory as 生产厂家,specification as 规格含量,frugunit as 计量单位,confirmnumber as 批准文号,id from frug";
// One row per goods and batch in the period: quantities are summed and other fields take their
// maximum. The select already holds a where clause, so key conditions are joined with "and".
constexpr const char* kStoreSelect =
    "select frugnumber as 商品编号,frugname as 商品名称 ,vbformat(sum(val(quantity)),'0.00') as 库存数量,"
    "batchnumber as 生产批号,max(specification) as 规格含量,max(factory) as 生产厂家,max(frugunit) as 单位,"
    "max(indate) as 有效期至,max(confirmnumber) as 批准文号,max(stockname) as 仓库,max(stockcard) as 货位 "
    "from instore where TreasurerPeriod=?";
constexpr const char* kStoreTail = "group by frugnumber,frugname,batchnumber having sum(val(quantity))>0 order by frugnumber";
// Sale returns also list batches whose stock adds up to exactly 0.
constexpr const char* kStoreTailZeroToo =
    "group by frugnumber,frugname,batchnumber having sum(val(quantity))>=0 order by frugnumber";

// Mode 0 lists every row; mode 1 searches by the key; any other finds nothing.
data::Rows search(data::DbConn& db, int mode, const std::string& head, const std::string& tail,
                  const data::Params& params, const std::string& key, const char* joiner,
                  const forms::KeyColumns& columns) {
  // Mode 0 adds only the tail, so the stock select still keeps its period condition.
  if (mode == 0) return db.query(head + " " + tail, params);
  if (mode != 1 || key.empty()) return {};
  return forms::FindByKey(db, head, tail, params, key, joiner, columns);
}

}  // namespace

// Each instance has its own partner lookup window: In opens the customer query window and Out
// opens the provider scan window.
std::string frmStoreUpList::partnerWindow() const {
  switch (instance_) {
    case Instance::In: return "frmCustomerQueryWindow";
    case Instance::Out: return "frmProviderScanWindow";
    default: return "frmProviderQueryWindow";
  }
}

std::string frmStoreUpList::goodsWindow() const {
  return instance_ == Instance::In ? "frmFrugScanWindow" : "frmFrugQueryWindow";
}

std::string frmStoreUpList::stockWindow() const {
  return instance_ == Instance::Out ? "frmFrugStoreWindowOut" : "frmFrugStoreWindow";
}

void frmStoreUpList::txtProvider_KeyPress(int& keyAscii) {
  // Only Enter starts a search.
  if (keyAscii != ui::Key::Enter) return;
  ScanKey = value::Trim(txtProvider.text());
  // A reopened sales return searches no partner.
  if (FormListMode == LM::kSaleReturnModify) {
    comStockUpMan.setFocus();
    return;
  }
  const bool customers = kind_->customers;
  // An empty key lists every partner, which always counts as several matches.
  const int mode = ScanKey.empty() ? 0 : 1;
  const int found = customers ? GetCustomer(mode, ScanKey) : GetProvider(mode, ScanKey);
  if (found == 0) {
    MsgBox(customers ? ctx().CustomerScanHelp : ctx().ProviderScanHelp, ui::vbInformation,
           customers ? "客户信息检索" : "供应商信息检索");
    txtProvider.setFocus();
    return;
  }
  // Several matches open the instance's partner lookup, if it is registered. The focus moves on
  // only while the window is still loaded.
  if (found == 2 && ctx().forms().has(partnerWindow())) ctx().forms().instance(partnerWindow()).show(ui::Modal);
  if (loaded()) comStockUpMan.setFocus();
}

// Returns 0 when nothing matches, 1 when a single keyed match fills the number and name, and 2
// when there are several matches or the list is unkeyed.
int frmStoreUpList::GetProvider(int mode, std::string& key) {
  key = forms::DropApostrophes(key);
  const data::Rows rows =
      search(db(), mode, kProviderSelect, "order by Id", {}, value::Trim(key), "where", lookup::kPartnerColumns);
  if (rows.empty()) return 0;
  if (mode != 1 || rows.size() > 1) return 2;
  txtProvider.setText(rows[0].at(0));
  txtProviderName.setText(rows[0].at(2));
  return 1;
}

int frmStoreUpList::GetCustomer(int mode, std::string& key) {
  key = forms::DropApostrophes(key);
  const data::Rows rows =
      search(db(), mode, kCustomerSelect, "order by Id", {}, value::Trim(key), "where", lookup::kPartnerColumns);
  if (rows.empty()) return 0;
  if (mode != 1 || rows.size() > 1) return 2;
  const data::Row& row = rows[0];
  txtProvider.setText(row.at(0));
  txtProviderName.setText(row.at(2));
  // A single customer also brings its own price level and invoice choice, and its sales totals are
  // shown.
  comPrice.setText(row["priceselect"]);
  comMakeBill.setText(row["makebill"]);
  TjCash(txtProviderName.text());
  return 1;
}

int frmStoreUpList::GetFrug(int mode, std::string& key) {
  key = forms::DropApostrophes(key);
  const data::Rows rows =
      search(db(), mode, kFrugSelect, "order by Id", {}, value::Trim(key), "where", lookup::kGoodsColumns);
  if (rows.empty()) return 0;
  if (mode != 1 || rows.size() > 1) return 2;
  ProcResultFrug(rows[0]);
  return 1;
}

// Returns 2 whenever rows are found. A single keyed match fills the line first, and the stock
// window still opens.
int frmStoreUpList::GetFrugStore(int mode, std::string& key) {
  key = forms::DropApostrophes(key);
  const data::Rows rows = search(db(), mode, kStoreSelect,
                                 FormListMode == LM::kSaleReturn ? kStoreTailZeroToo : kStoreTail,
                                 {ctx().CurPeriod}, value::Trim(key), "and", lookup::kGoodsColumns);
  if (rows.empty()) return 0;
  if (mode == 1 && rows.size() == 1) ProcResultStore(rows[0]);
  return 2;
}

void frmStoreUpList::ProcResultFrug(const data::Row& rst) {
  const int row = mshResult.row();
  // Row 0 is the heading row; a goods choice there changes nothing.
  if (row < 1) return;
  // The goods' price reference is read before the line takes the goods.
  std::string number = rst["商品编号"];
  mshRefresh(number);
  mshResult.setTextMatrix(row, L::kGoods, rst["商品编号"]);
  mshResult.setTextMatrix(row, L::kName, rst["商品名称"]);
  mshResult.setTextMatrix(row, L::kSpec, rst["规格含量"]);
  mshResult.setTextMatrix(row, L::kFactory, rst["生产厂家"]);
  // The goods select names the unit column 计量单位, not 单位.
  mshResult.setTextMatrix(row, L::kUnit, rst["计量单位"]);
  mshResult.setTextMatrix(row, L::kConfirm, rst["批准文号"]);
}

void frmStoreUpList::ProcResultStore(const data::Row& rst) {
  const int row = mshResult.row();
  if (row < 1) return;
  // Pairs each grid column with the stock select's alias for it.
  const std::pair<int, const char*> map[] = {
      {L::kGoods, "商品编号"}, {L::kName, "商品名称"}, {L::kSpec, "规格含量"}, {L::kFactory, "生产厂家"},
      {L::kUnit, "单位"},      {L::kConfirm, "批准文号"}, {L::kBatch, "生产批号"}, {L::kIndate, "有效期至"},
      {L::kStock, "仓库"},     {L::kCard, "货位"}};
  // The price and the price reference are read before the line takes any
  // of the batch.
  std::optional<std::string> price;
  // Only sales and transfers take a filled price. When the goods are missing from the master, the
  // line keeps its price.
  if (FormListMode == LM::kSale || FormListMode == LM::kTransfer) price = filledLinePrice(rst["商品编号"]);
  std::string number = rst["商品编号"];
  mshRefresh(number);
  for (const auto& [col, column] : map) mshResult.setTextMatrix(row, col, rst[column]);
  if (price) mshResult.setTextMatrix(row, L::kPrice, *price);
}

bool frmStoreUpList::searchGoods() {
  auto refuse = [this](const std::string& message, ui::Control& focus) {
    MsgBox(message, ui::vbCritical, "提示");
    focus.setFocus();
    return false;
  };
  // The partner name, the price level and the invoice choice are checked in that order, because
  // the line price depends on all three.
  if (value::Trim(txtProviderName.text()).empty())
    return refuse("请先进行" + PartnerWord + "检索," + PartnerWord + "名称不能为空!", txtProvider);
  if (value::Trim(comPrice.text()).empty()) return refuse("请先进行价格选择！", comPrice);
  if (value::Trim(comMakeBill.text()).empty()) return refuse("请先选择是否开票！", comMakeBill);
  ScanKey = value::Trim(Text1.text());
  // Kinds that take a typed batch search the goods master; the rest search the stock held in the
  // period.
  const bool goods = kind_->typedBatch;
  const int mode = ScanKey.empty() ? 0 : 1;
  const int found = goods ? GetFrug(mode, ScanKey) : GetFrugStore(mode, ScanKey);
  if (found == 0) {
    MsgBox(ctx().FrugScanHelp, ui::vbInformation, goods ? "商品信息检索" : "商品库存信息检索");
  } else if (found == 2) {
    const std::string window = goods ? goodsWindow() : stockWindow();
    if (ctx().forms().has(window)) ctx().forms().instance(window).show(ui::Modal);
  }
  // Returns false only when a check refuses. Finding nothing still returns true, after the help
  // message.
  return true;
}

void frmStoreUpList::PartnerChosen(const std::string& number, const std::string& pyjm, const std::string& name) {
  (void)pyjm;
  // The number first: its change empties the name.
  txtProvider.setText(number);
  txtProviderName.setText(name);
}

void frmStoreUpList::PartnerTermsChosen(const std::string& priceLevel, const std::string& makeBill) {
  // Sets the price level and invoice choice from a partner picked in the lookup, with no check of
  // the texts.
  comPrice.setText(priceLevel);
  comMakeBill.setText(makeBill);
}

}  // namespace documents
