// OK in the stock-batch lookup: the chosen batch into the caller's current
// line, priced for sales and transfers, then the caller's price reference.
#include "data/value.h"
#include "lookup/caller.h"
#include "lookup/frmFrugStoreWindow.h"

namespace lookup {

namespace {

// Line cell <- list cell, for a stock document line.
constexpr int kDocumentMap[][2] = {{1, 1}, {2, 2}, {3, 5}, {4, 6}, {5, 7}, {6, 10}, {7, 4}, {8, 8}, {12, 11}, {13, 12}};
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
  ui::Form* form = f == 2 ? nullptr : CallerForm(session(), caller());
  ui::FlexGrid* line = form ? CallerGrid(*form) : nullptr;
  if (line && line->row() >= line->fixedRows()) {
    const int at = line->row();
    if (f == 1 || f == 3) {
      for (const auto& [to, from] : kLineMap) line->setTextMatrix(at, to, mshResult.textMatrix(r, from));
    } else {
      for (const auto& [to, from] : kDocumentMap) line->setTextMatrix(at, to, mshResult.textMatrix(r, from));
      // The sale copy's kind is 4; the shared one reads ListMode at OK.
      const int kind = copy_ == Copy::Sale ? kind_ : ctx().ListMode;
      if (kind == 4 || kind == 6 || kind == 60) priceLine(*form, *line, number);
    }
  }
  if (form && (f == 0 || f == 60)) {
    if (LookupCaller* methods = CallerMethods(form)) methods->mshRefresh(number);
  }
  unload();
}

void frmFrugStoreWindow::priceLine(ui::Form& form, ui::FlexGrid& line, const std::string& number) {
  const std::string level = CallerText(form, "comPrice");
  const bool second = level == "预售价二";
  const auto goods = db().first(second ? "select NewInprice,RetailPrice,frugpercent from frug where frugnumber=?"
                                       : "select NewInprice,TradePrice,frugpercent from frug where frugnumber=?",
                                {number});
  if (!goods) return;
  const double mode = ctx().PriceMode;
  if (mode != 0 && mode != 2) return;
  const double p = value::Val(goods->at(0));
  auto marked = [&](double rate) { return value::Format((1 + rate) * p, "#.00"); };
  std::string levelPrice;
  if (level == "预售价一")
    levelPrice = mode == 0 ? marked(ctx().PriceRate1) : value::NumText(value::Val(goods->at(1)));
  else if (second)
    levelPrice = mode == 0 ? marked(ctx().PriceRate2) : value::NumText(value::Val(goods->at(1)));
  else if (level == "预售价三")
    levelPrice = marked(ctx().PriceRate3);
  else if (level == "预售价四")
    levelPrice = marked(ctx().PriceRate4);
  else if (level == "预售价五")
    levelPrice = marked(ctx().PriceRate5);
  std::string price;
  if (CallerText(form, "comMakeBill") != "不开票")
    price = value::Format(value::Val(levelPrice) * (1 + value::Val(goods->at(2)) / 100), "#.00");
  else
    price = value::Format(std::string_view(levelPrice), "#.00");
  line.setTextMatrix(line.row(), 10, price);
}

}  // namespace lookup
