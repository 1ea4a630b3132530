/*
 * Builds the fixed help messages shown by the lookups and the expiry-date entry, storing each in a
 * RunState field, and gives the help-site address. Messages are lines joined with CR LF; two of
 * them reuse a search hint built earlier in the same call as their tail.
 */
#include "app/helptexts.h"

#include <cstdlib>
#include <initializer_list>
#include <string_view>

#include "app/brand.h"

namespace app {

namespace {

// A separator goes before every line but the first, so {"a","b"} gives "a\r\nb" with nothing
// trailing, and an empty list gives an empty string.
std::string joinLines(std::initializer_list<std::string_view> lines) {
  std::string out;
  for (auto line : lines) {
    if (!out.empty()) out += "\r\n";
    out += line;
  }
  return out;
}

// Shared lead line of every numbered list of search methods below.
constexpr std::string_view kSearchWays = "请使用以下任何一种方法进行检索：";

}  // namespace

// The environment value is used only when it is set and non-empty; otherwise the built-in address
// is returned.
std::string HelpSiteUrl() {
  const char* set = std::getenv("QZR_HELP_URL");
  return set && *set ? std::string(set) : std::string("https://www.example.com/");
}

void BuildHelpTexts(RunState& s) {
  s.FrugSearchHint = joinLines({kSearchWays, "1.输入商品编号的前几位，按回车键；", "2.输入商品条码的前几位，按回车键；",
                                "3.输入拼音码(只要拼音码包含即可),按回车键；",
                                "4.输入汉字(只要商品名称包含即可),按回车键；", "5.直接按回车键(显示所有商品)。"});
  // FrugSearchHint has to be filled first, as this message is the not-found line, CR LF, then that
  // hint; CustomerScanHelp below relies on the same order.
  s.FrugScanHelp = "未检索到商品信息，请重新检索！\r\n" + s.FrugSearchHint;

  s.ProviderScanHelp =
      joinLines({"未检索到供应商信息，请重新检索！", kSearchWays, "1.输入供应商编号的前几位，按回车键；",
                 "2.输入拼音码(只要拼音码包含即可),按回车键；", "3.输入汉字(只要供应商名称包含即可),按回车键；",
                 "4.直接按回车键(显示所有供应商)。"});

  s.CustomerSearchHint = joinLines({kSearchWays, "1.输入客户编号的前几位，按回车键；",
                                    "2.输入拼音码(只要拼音码包含即可),按回车键；",
                                    "3.输入汉字(只要客户名称包含即可),按回车键；", "4.直接按回车键(显示所有客户)。"});
  s.CustomerScanHelp = "未检索到客户信息，请重新检索！\r\n" + s.CustomerSearchHint;

  s.FactoryScanHelp = joinLines({"未检索到企业信息，请重新检索！", kSearchWays, "1.输入企业编号的前几位，按回车键；",
                                 "2.输入汉字(只要企业名称包含即可),按回车键；", "3.直接按回车键(显示所有企业)。"});

  s.IndateHelp = joinLines({"【有效期至】输入格式不正确，请重新输入！",
                            "说明:1.格式为yyyy-mm-dd,yyyymmdd,yyyymm,最后一种格式系统默认当前月的",
                            "       最后一天。", "     2.例如2008年8月9日，您可以输成2008-08-09"});

  s.ChargeScanHelp = joinLines({"未检索符合条件的记录，请重新检索！", kSearchWays, "1.输入汉字(只要包含费用项目即可)；",
                                "2.输入汉字(只要包含业务员名称即可),按回车键；",
                                "3.直接按回车键(显示所有符合条件的记录)。"});
}

}  // namespace app
