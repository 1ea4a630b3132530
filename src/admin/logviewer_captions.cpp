/*
 * Turns a log record's image into readable text and into rows for a detail grid. Each translator
 * replaces field names with captions by plain substring replacement over its own table, and
 * TranslateByNote picks the table from the log row's note. The tables are applied entry by entry
 * in order, so a longer name must come before any name it contains, or the shorter one would
 * rewrite part of it first. PairImages splits both images with Pieces and pairs the pieces by
 * position, using Shown to decide how many rows each side makes.
 */
#include "admin/logviewer_captions.h"

#include <algorithm>
#include <utility>

#include "data/value.h"

namespace admin {

namespace {

using Captions = std::vector<std::pair<std::string_view, std::string_view>>;

// Moving the search position past the inserted caption stops a caption that contains its own name
// from matching again. Example with kInstore: "TotalPrice" becomes "总金额" before the Price entry is
// reached, so Price no longer matches inside it.
std::string Replaced(std::string text, const Captions& table) {
  for (const auto& [name, caption] : table) {
    std::size_t at = 0;
    while ((at = text.find(name, at)) != std::string::npos) {
      text.replace(at, name.size(), caption);
      at += caption.size();
    }
  }
  return text;
}

// Longer names come before the names they contain (ProviderPyJm before PyJm,
// TotalPrice and PriceSelect before Price).
const Captions kUnit = {
    {"UserName", "用户姓名"}, {"UnitName", "单位名称"}, {"LiaiAddr", "地址"},
    {"PostCode", "邮编"},     {"LiaiTele", "联系电话"},
};

const Captions kSeller = {
    {"WorkNumber", "工号"}, {"Name", "姓名"},         {"Tele", "联系电话"},     {"WorkLevel", "级别"},
    {"PassWord", "密码"},   {"OperRight", "操作权限"}, {"PyJm", "拼音简码"}, {"WorkNote", "备注"},
};

// The first six kSeller entries (WorkNumber through OperRight), which leaves out PyJm and
// WorkNote.
const Captions kOperMan(kSeller.begin(), kSeller.begin() + 6);

const Captions kCharge = {
    {"OperDate", "操作日期"},  {"ListNumber", "单据编号"},      {"Comments", "说明"},
    {"TotalPrice", "金额"},    {"ModiDate", "修改日期"},        {"TreasurerPeriod", "会计期间"},
    {"BusinessMan", "业务员"}, {"ChargeType", "费用项目"},      {"OperMan", "操作员"},
};

const Captions kInstore = {
    {"ListNumber", "单据编号"},     {"FrugNumber", "商品编号"},
    {"ProviderPyJm", "供应商或客户拼音简码"},
    {"PyJm", "商品拼音简码"},       {"FrugName", "商品名称"},
    {"Specification", "规格含量"},  {"Factory", "生产厂家"},
    {"FrugUnit", "计量单位"},       {"BatchNumber", "生产批号"},
    {"InDate", "有效期至"},         {"Quantity", "数量"},
    {"TotalPrice", "总金额"},       {"PriceSelect", "价格选择"},
    {"Price", "单价"},              {"BarCode", "商品条码"},
    {"CommonName", "通用名称"},     {"OperDate", "操作日期"},
    {"BalanceType", "结算类型"},    {"PayMoney", "应付金额"},
    {"BalanceMoney", "结算金额"},   {"OperMan", "操作员"},
    {"StoreUpMan", "业务员或采购员"}, {"ProviderName", "供应商或客户"},
    {"ProviderNumber", "供应商或客户编号"}, {"TreasurerPeriod", "会计期间"},
    {"PieceNumber", "件数"},        {"FrugType", "商品类别"},
    {"Costing", "成本"},            {"AddDesReason", "溢损原因"},
    {"CheckDate", "审核时间"},      {"QualityCondition", "质量情况"},
    {"CheckResult", "审核结果"},    {"CheckMan", "审核员"},
    {"Jx", "剂型"},                 {"ConfirmNumber", "批准文号"},
    {"BigClass", "国产/进口"},      {"MedicalInsurance", "是否医保"},
    {"Prescription", "处方药/非处方药"}, {"MakeBill", "是否开票"},
    {"StockName", "仓库"},          {"StockCard", "货位"},
};

// Always returns at least one piece: "" gives {""}, and "a|b|" gives {"a", "b", ""}.
std::vector<std::string> Pieces(std::string_view image) {
  std::vector<std::string> out;
  std::size_t from = 0;
  for (;;) {
    const std::size_t bar = image.find('|', from);
    if (bar == std::string_view::npos) {
      out.emplace_back(image.substr(from));
      return out;
    }
    out.emplace_back(image.substr(from, bar - from));
    from = bar + 1;
  }
}

// Pieces that make rows: all but a final empty one.
std::size_t Shown(const std::vector<std::string>& pieces) {
  // Relies on pieces being non-empty, which Pieces guarantees; for an empty image this gives 0.
  return pieces.back().empty() ? pieces.size() - 1 : pieces.size();
}

}  // namespace

std::string TranslateUnit(std::string image) { return Replaced(std::move(image), kUnit); }
std::string TranslateSeller(std::string image) { return Replaced(std::move(image), kSeller); }
std::string TranslateOperMan(std::string image) { return Replaced(std::move(image), kOperMan); }
std::string TranslateCharge(std::string image) { return Replaced(std::move(image), kCharge); }
std::string TranslateInstore(std::string image) { return Replaced(std::move(image), kInstore); }

std::string TranslateByNote(std::string_view note, std::string image) {
  const std::string key = value::UCase(note);
  if (key == "INSTORE") return TranslateInstore(std::move(image));
  if (key == "UNIT") return TranslateUnit(std::move(image));
  if (key == "OPERMAN") return TranslateOperMan(std::move(image));
  if (key == "CHARGE") return TranslateCharge(std::move(image));
  if (key == "SELLER") return TranslateSeller(std::move(image));
  return image;
}

std::vector<ImageRow> PairImages(std::string_view before, std::string_view after) {
  std::vector<ImageRow> rows;
  // Two empty images give no rows.
  if (before.empty() && after.empty()) return rows;
  const auto a = Pieces(before);
  const auto b = Pieces(after);
  if (after.empty()) {
    for (std::size_t i = 0; i < Shown(a); ++i) rows.push_back({a[i], {}, false});
    return rows;
  }
  if (before.empty()) {
    for (std::size_t i = 0; i < Shown(b); ++i) rows.push_back({{}, b[i], false});
    return rows;
  }
  // The row count ignores a trailing empty piece, but hasA and hasB test the full sizes. Example:
  // before "x|y|" and after "x|y|z" give a = {x, y, ""} and b = {x, y, z}, so there are 3 rows,
  // and row 2 pairs "" with "z" as changed.
  const std::size_t count = std::max(Shown(a), Shown(b));
  for (std::size_t i = 0; i < count; ++i) {
    ImageRow row;
    const bool hasA = i < a.size(), hasB = i < b.size();
    if (hasA) row.before = a[i];
    if (hasB) row.after = b[i];
    // A piece with nothing opposite it is never marked changed.
    row.changed = hasA && hasB && a[i] != b[i];
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace admin
