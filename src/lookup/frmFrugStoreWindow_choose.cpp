// OK in the stock-batch lookup: the chosen batch into the caller's current
// line, priced for sales and transfers, then the caller's price reference.
#include "app/doclines.h"
#include "app/listmode.h"
#include "ledger/lineprice.h"
#include "lookup/caller.h"
#include "lookup/frmFrugStoreWindow.h"

namespace lookup {

namespace L = app::doclines;
namespace LM = app::listmode;
namespace SS = app::storescan;

namespace {

// Line cell <- list cell, for a stock document line.
constexpr int kDocumentMap[][2] = {{L::kGoods, 1}, {L::kName, 2},    {L::kSpec, 5},   {L::kFactory, 6},
                                   {L::kUnit, 7},  {L::kConfirm, 10}, {L::kBatch, 4},  {L::kIndate, 8},
                                   {L::kStock, 11}, {L::kCard, 12}};
// Line cell <- list cell, for a loss or gift line.
constexpr int kLineMap[][2] = {{1, 1}, {2, 2}, {3, 5}, {4, 6}, {5, 7}, {6, 4}, {7, 8}, {9, 9}, {11, 10}};

}  // namespace

void frmFrugStoreWindow::choose() {
  const int r = mshResult.row();
  if (r <= 0 || listed_ == 0) {
    if (copy_ == Copy::Sale)
      MsgBox("请选择药品信息！", ui::vbInformation, "药品库存信息检索");
    else
      MsgBox("请选择商品信息！", ui::vbInformation, "商品库存信息检索");
    return;
  }
  const int f = from();
  const std::string number = mshResult.textMatrix(r, 1);
  app::LookupCaller* caller = f == SS::kStockQuery ? nullptr : CallerMethods(CallerForm(session(), this->caller()));
  ui::FlexGrid* line = caller ? caller->LineGrid() : nullptr;
  if (line && line->row() >= line->fixedRows()) {
    const int at = line->row();
    if (f == SS::kLoss || f == SS::kGift) {
      for (const auto& [to, from] : kLineMap) line->setTextMatrix(at, to, mshResult.textMatrix(r, from));
    } else {
      // The sale copy's kind is a sale; the shared one reads ListMode at OK.
      // The price is read before the line takes any of the batch.
      const int kind = copy_ == Copy::Sale ? kind_ : ctx().ListMode;
      std::optional<std::string> price;
      if (kind == LM::kSale || kind == LM::kSaleModify || kind == LM::kTransfer) price = linePrice(*caller, number);
      for (const auto& [to, from] : kDocumentMap) line->setTextMatrix(at, to, mshResult.textMatrix(r, from));
      if (price) line->setTextMatrix(at, L::kPrice, *price);
    }
  }
  if (caller && (f == SS::kDocument || f == SS::kTransfer)) caller->mshRefresh(number);
  unload();
}

std::optional<std::string> frmFrugStoreWindow::linePrice(const app::LookupCaller& caller, const std::string& number) {
  const auto goods = ledger::ReadGoodsPrices(db(), number);
  if (!goods) return std::nullopt;
  const ledger::PriceOptions options{ledger::PriceUse::FillLine, "#.00"};
  return ledger::LinePrice(*goods, caller.LinePriceLevel(), caller.LineInvoice(), ledger::CurrentPriceSettings(ctx()),
                           options);
}

}  // namespace lookup
