// The search-key rule on the goods master: cleaning, numeric prefixes on
// barcode then number, pinyin then name, empty keys listing all.
#include "lookup/searchkey.h"

#include "lookup_fixture.h"

namespace lookuptest {
namespace {

class SearchKeyTest : public LookupTest {
 protected:
  SearchKeyTest() {
    frug("100", "amxl", "阿莫西林", "6900001");
    frug("690", "wssc", "维生素C", "");
    frug("200", "blg", "板蓝根", "1234");
  }
  Strings numbers(const std::string& key) {
    const auto rows = lookup::ScanByKey(db(), "select frugnumber from frug", "order by Id", {}, key, "where",
                                        lookup::kGoodsColumns);
    Strings out;
    for (const auto& r : rows) out.push_back(r.at(0));
    return out;
  }
};

TEST_F(SearchKeyTest, KeysFindTheRowsOfTheFirstMatchingStep) {
  const struct {
    const char* key;
    Strings found;
  } cases[] = {
      {"", {"100", "690", "200"}},           // empty: every row by id
      {"''", {"100", "690", "200"}},         // only apostrophes: empty
      {"69", {"100"}},                       // barcode prefix wins over the number 690
      {"20", {"200"}},                       // no barcode: number prefix
      {" 12 ", {"200"}},                     // trimmed, then barcode
      {"'a'm", {"100"}},                   // apostrophes removed, pinyin
      {"维生", {"690"}},                     // no pinyin: name
      {"a%l", {"100"}},                      // % is a wildcard
      {"1a", {}},                            // not numeric: pinyin and name only
      {"9", {}},                             // numeric: never pinyin or name
  };
  for (const auto& c : cases) EXPECT_EQ(numbers(c.key), c.found) << "key [" << c.key << "]";
}

TEST_F(SearchKeyTest, PartnerNumbersArePrefixesAndNamesAreSearchedAfterPinyin) {
  supplier("0101", "zsyy", "张三药业");
  supplier("0201", "lsyy", "李四药业");
  supplier("0102", "ww", "王五医药");
  auto numbers = [&](const std::string& key) {
    Strings out;
    for (const auto& r : lookup::ScanByKey(db(), "select providernumber from provider", "order by Id", {}, key,
                                           "where", lookup::kPartnerColumns))
      out.push_back(r.at(0));
    return out;
  };
  EXPECT_EQ(numbers("01"), (Strings{"0101", "0102"}));
  EXPECT_EQ(numbers("yy"), (Strings{"0101", "0201"}));
  EXPECT_EQ(numbers("医药"), (Strings{"0102"}));
  EXPECT_EQ(numbers("1"), Strings{});
}

}  // namespace
}  // namespace lookuptest
