// Sales pricing from the price level, the price mode and the invoice
// choice; the price reference of the current goods; the customer's sales
// totals of this year and month.
#include "app/doclines.h"
#include "data/value.h"
#include "documents/frmStoreUpList.h"
#include "forms/grid.h"
#include "forms/keysearch.h"
#include "ledger/lineprice.h"

namespace documents {

namespace L = app::doclines;

namespace {

// The heading colour of the reference grid. Its 13 widths match the 13 columns that InitRefGrid
// sets up.
constexpr ui::Colour kRefHeading = ui::rgb(0x00, 0xC0, 0x00);
constexpr int kRefWidths[] = {450, 1000, 1300, 1280, 1200, 1250, 500, 800, 800, 940, 800, 800, 600};

// Rounds half up to two decimals. ProcBalance applies it to each amount and to every running
// total.
double Round2(double v) { return value::RoundHalfUp(v, 2); }

}  // namespace

ledger::PriceSettings frmStoreUpList::priceSettings() const { return ledger::CurrentPriceSettings(ctx()); }

// Returns no price when the goods are missing from the master data. Otherwise it prices the goods
// at the chosen level and invoice choice, using the default price options.
std::optional<std::string> frmStoreUpList::filledLinePrice(const std::string& number) {
  const auto goods = ledger::ReadGoodsPrices(db(), number);
  if (!goods) return std::nullopt;
  return ledger::LinePrice(*goods, comPrice.text(), comMakeBill.text(), priceSettings());
}

// Only priced kinds reprice. Lines with an empty goods cell are skipped. Each amount is price
// times quantity, rounded, so a price of 12.5 and a quantity of 3 give 37.50. The total is rounded
// again after every line.
void frmStoreUpList::ProcBalance() {
  if (!kind_ || !kind_->priced) return;
  const ledger::PriceSettings settings = priceSettings();
  const ledger::PriceOptions options{ledger::PriceUse::Reprice};
  const std::string level = value::Trim(comPrice.text());
  // Every line's goods prices are read before any line is priced anew.
  std::vector<std::optional<ledger::GoodsPrices>> read(mshResult.rows());
  for (int r = 1; r < mshResult.rows(); ++r)
    if (!value::Trim(cell(r, L::kGoods)).empty()) read[r] = ledger::ReadGoodsPrices(db(), cell(r, L::kGoods));
  double total = 0;
  for (int r = 1; r < mshResult.rows(); ++r) {
    const std::string number = cell(r, L::kGoods);
    if (value::Trim(number).empty()) continue;
    // Goods no longer in the master data count every price as 0.
    const ledger::GoodsPrices goods = read[r].value_or(ledger::GoodsPrices{"0", "0", "0", "0"});
    // When LinePrice gives no price, the line keeps its current price, and its amount is still
    // worked out again from that price.
    if (const auto price = ledger::LinePrice(goods, level, comMakeBill.text(), settings, options))
      mshResult.setTextMatrix(r, L::kPrice, *price);
    const double amount = Round2(value::Val(cell(r, L::kPrice)) * value::Val(cell(r, L::kQuantity)));
    mshResult.setTextMatrix(r, L::kAmount, value::Format(amount, "0.00"));
    total = Round2(total + amount);
    // The total and the settled amount are rewritten after each line. A partial settlement keeps
    // its typed amount. If no line has goods, the total box is left untouched.
    txtTotalPayMoney.setText(value::Format(total, "0.00"));
    const std::string type = value::Trim(comBalance.text());
    if (type == "全部现款结清")
      txtBalanceMoney.setText(txtTotalPayMoney.text());
    else if (type == "全部欠款挂帐")
      txtBalanceMoney.setText("0.00");
  }
}

void frmStoreUpList::InitRefGrid() {
  if (mshResult1.cols() < 13) mshResult1.setCols(13);
  for (int col = 0; col < 13; ++col) mshResult1.setColWidth(col, kRefWidths[col]);
}

// Copies the key, so the overload below can rewrite it without touching the caller's string.
void frmStoreUpList::mshRefresh(const std::string& xKey) {
  std::string key = xKey;
  mshRefresh(key);
}

void frmStoreUpList::mshRefresh(std::string& xKey) {
  xKey = forms::DropApostrophes(xKey);
  const bool sales = kind_ && kind_->customers;
  data::Rows rows;
  std::vector<std::string> headings;
  // An empty key runs no query and shows only fixed headings. These headings always name the
  // supplier.
  if (xKey.empty()) {
    headings = {"日期", "供应商名称", "商品名称", "规格含量", "生产厂家", "单位", "批准文号", "生产批号", "有效期至", "数量", "是否开票", "单价"};
  } else {
    std::string sql = std::string("select operdate as 日期,providername as ") + (sales ? "客户名称" : "供应商名称") +
                      ",frugname as 商品名称,specification as 规格含量,factory as 生产厂家,frugunit as 单位,"
                      "confirmnumber as 批准文号,batchnumber as 生产批号,indate as 有效期至," +
                      (sales ? "-quantity as 销售数量" : "quantity as 购进数量") +
                      ",makebill as 是否开票,price as 单价 from instore where frugnumber=?";
    data::Params params{xKey};
    // Any scope other than 0 narrows the reference to the partner number currently in the header
    // box.
    if (RefScope != 0) {
      sql += " and providernumber=?";
      params.emplace_back(value::Trim(txtProvider.text()));
    }
    // The kind's numbers as a range of the goods' index.
    sql += sales ? " and listnumber>='XS' and listnumber<'XT' order by id desc"
                 : " and listnumber>='RK' and listnumber<'RL' order by id desc";
    // The goods' reference goes before the read: a failed one shows none.
    mshResult1.clear();
    rows = db().query(sql, params);
    // The headings are the select's aliases, so the reference grid names the customer or the
    // supplier as the kind requires.
    headings = rows.columns ? rows.columns->names() : std::vector<std::string>{};
  }
  std::vector<std::vector<std::string>> data;
  for (const auto& row : rows) {
    std::vector<std::string> values;
    for (std::size_t i = 0; i < row.size(); ++i) values.push_back(row.at(i));
    data.push_back(std::move(values));
  }
  mshResult1.clear();
  InitRefGrid();
  mshResult1.bind(headings, data);
  forms::PaintHeadingRow(mshResult1, kRefHeading);
  mshResult1.setTextMatrix(0, 0, forms::kNumberHeading);
  // Column 0 gets the number heading and a number in each row, after binding has filled the other
  // columns.
  forms::NumberRows(mshResult1);
}

void frmStoreUpList::setScope(int scope) {
  RefScope = scope;
  Command1.setEnabled(scope != 1);
  Command2.setEnabled(scope == 1);
  Label10.setCaption(scope == 1 ? "当前客户" : "所有客户");
  // The reference follows the current line's goods. On the heading row the key is empty, so only
  // headings show.
  std::string goods = mshResult.row() >= 1 ? cell(mshResult.row(), L::kGoods) : std::string();
  mshRefresh(goods);
}

// Sales rows store negated totals, so each sum is negated again. Only rows whose list number lies
// from 'X' up to 'Y' are summed.
void frmStoreUpList::TjCash(const std::string& prName) {
  const ui::DateTime now = desktop().now();
  const std::string day = now.dateText();  // YYYY-MM-DD
  // The dates that start with a prefix, as a range of the partner's dates:
  // from the prefix up to it with its last character raised ("2024-0:").
  auto total = [&](const std::string& prefix) {
    // The bound just above the prefix: the year prefix ends one digit higher. A month prefix
    // ending in 9 ends in ':', which still sorts above every day of that month.
    std::string past = prefix;
    ++past.back();
    const std::string sum = db().scalar(
        "select total(-val(totalprice)) from instore where providername=? and listnumber>='X' and listnumber<'Y' "
        "and operdate>=? and operdate<?",
        {prName, prefix, past});
    return value::Format(value::Val(sum), "0.00");
  };
  Label8.setVisible(true);
  Label8.setCaption("客户名称：" + prName + " 本年总金额：" + total(day.substr(0, 4)) + "元" + " 本月总金额：" +
                    total(day.substr(0, 7)) + "元");
  // The gift test runs whenever the totals are refreshed, including after a partner is found.
  CheckGiftDue();
}

}  // namespace documents
