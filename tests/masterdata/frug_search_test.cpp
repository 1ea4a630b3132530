// The goods window's search: barcode before number for numeric keys, pinyin
// code before name for others, apostrophes dropped, and what a miss leaves.
#include "masterdata/frmFrug.h"
#include "masterdata/register_goods.h"
#include "masterdata_fixture.h"

namespace {

using masterdata::frmFrug;

class FrugSearch : public mdtest::MasterDataTest {
 protected:
  FrugSearch() {
    if (!ctx.forms().has("frmFrug")) masterdata::RegisterGoodsWindows(ctx.forms());
    ctx.FrugScanHelp = "未检索到商品信息，请重新检索！";
    add("201001", "amxl", "阿莫西林", "6901234567892");
    add("691000", "vcp", "维C片", "");
    add("201002", "ab", "氨苄", "");
    add("201003", "gp", "钙片ab", "");
  }
  void add(const char* number, const char* pyjm, const char* name, const char* barcode) {
    db().exec("insert into frug (frugnumber,pyjm,frugname,barcode) values(?,?,?,?)", {number, pyjm, name, barcode});
  }
  std::vector<std::string> search(frmFrug& f, const std::string& key) {
    drv.retype(f.txtLocation, key);
    drv.press(f.txtLocation, ui::Key::Enter);
    EXPECT_TRUE(f.txtLocation.hasFocus());
    std::vector<std::string> numbers;
    for (const auto& n : column(f.mshResult, 1))
      if (!n.empty()) numbers.push_back(n);
    return numbers;
  }
};

TEST_F(FrugSearch, KeysFindByTheirRule) {
  using V = std::vector<std::string>;
  struct Case {
    const char* key;
    V found;
  };
  const Case cases[] = {
      {"69", {"201001"}},                // a barcode begins so: numbers are not tried
      {"6910", {"691000"}},              // no barcode: the numbers
      {"20100", {"201001", "201002", "201003"}},
      {"ab", {"201002"}},                // pinyin code first, the name only without one
      {"a'b", {"201002"}},               // apostrophes dropped
      {"维C", {"691000"}},
      {"  ", {"201001", "201002", "201003", "691000"}},  // blank: every goods item by number
  };
  auto& f = open<frmFrug>("frmFrug");
  for (const auto& c : cases) EXPECT_EQ(search(f, c.key), c.found) << c.key;
  EXPECT_EQ(f.labTotal.caption(), "4");
}

TEST_F(FrugSearch, AMissShowsTheHelpAndTheHeadingsAlone) {
  auto& f = open<frmFrug>("frmFrug");
  search(f, "20100");
  db().exec("insert into frug (frugnumber,frugname) values('201009','x')");
  desk.expectMsgBox(ctx.FrugScanHelp, "商品信息检索", ui::vbInformation);
  EXPECT_TRUE(search(f, "2099").empty());  // a number found nowhere: no pinyin or name search
  EXPECT_EQ(f.mshResult.rows(), 1);
  EXPECT_EQ(f.mshResult.textMatrix(0, 1), "商品编号");
  EXPECT_EQ(f.labTotal.caption(), "4");        // a key search never counts
  drv.clickCell(f.mshResult, 0, 1);
  EXPECT_FALSE(f.comModify.enabled());
  search(f, " ");
  EXPECT_EQ(f.labTotal.caption(), "5");
}

}  // namespace
