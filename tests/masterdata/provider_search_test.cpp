// The suppliers window's quick search, pinyin codes and printing.
#include "masterdata/frmProvider.h"
#include "masterdata_fixture.h"

namespace {

using masterdata::frmProvider;
using Numbers = std::vector<std::string>;

class ProviderSearch : public mdtest::MasterDataTest {
 protected:
  ProviderSearch() {
    addProvider("001", "广州医药", "gzyy");
    addProvider("09", "北京药材", "bjyc");
    addProvider("010", "天津制药", "tjzy");
    addProvider("0012", "上海医药", "shyy");
    addProvider("015", "广西药业", "gxyy");
    addProvider("020", "药01公司", "y01gs");
  }
  frmProvider& win() { return open<frmProvider>("frmProvider"); }

  // Types the key into the search box and presses Enter; the numbers listed.
  Numbers search(frmProvider& f, const std::string& key) {
    retype(f.txtLocation, key);
    drv.press(f.txtLocation, ui::Key::Enter);
    Numbers found;
    for (const auto& n : column(f.mshResult, 1))
      if (!n.empty()) found.push_back(n);
    return found;
  }
};

TEST_F(ProviderSearch, KeysFollowTheSearchRule) {
  struct Case {
    const char* key;
    Numbers numbers;
  };
  const Case cases[] = {
      {"01", {"010", "015"}},                                  // number prefix only, never the code y01gs
      {"0012", {"0012"}},                                      // zeros kept: 012 would be another key
      {"001", {"001", "0012"}},
      {"yy", {"001", "0012", "015"}},                          // pinyin code contains
      {"'y'y'", {"001", "0012", "015"}},                       // apostrophes removed
      {"医药", {"001", "0012"}},                               // no code matches: the names
      {"", {"001", "09", "010", "0012", "015", "020"}},        // all, 09 before 010
      {"   ", {"001", "09", "010", "0012", "015", "020"}},
      {"g_yy", {"001", "015"}},                                // "_" stays a wildcard
  };
  auto& f = win();
  for (const auto& c : cases) EXPECT_EQ(search(f, c.key), c.numbers) << "key [" << c.key << "]";
}

TEST_F(ProviderSearch, NothingFoundShowsTheHelpAndTheHeadingsAlone) {
  auto& f = win();
  for (const char* key : {"1", "zzz"}) {  // "1" occurs in a code, but numbers match numbers only
    desk.expectMsgBox(ctx.ProviderScanHelp, "供应商信息检索", ui::vbInformation);
    EXPECT_EQ(search(f, key), Numbers{}) << key;
  }
  EXPECT_EQ(f.mshResult.rows(), 1);
  drv.clickCell(f.mshResult, 0, 1);  // nothing to show
  EXPECT_FALSE(f.comModify.enabled());
}

TEST_F(ProviderSearch, ButtonsSearchAndHelpAndActivationFocusesTheBox) {
  auto& f = win();
  EXPECT_TRUE(f.txtLocation.hasFocus());
  drv.retype(f.txtLocation, "bj");
  drv.click(f.Command1);
  EXPECT_EQ(column(f.mshResult, 1), Numbers{"09"});
  desk.expectMsgBox(mdtest::kSearchWays, "供应商信息检索", ui::vbInformation);
  drv.click(f.Command6);
}

TEST_F(ProviderSearch, SearchLeavesTheFieldsAndStateAlone) {
  auto& f = win();
  drv.clickCell(f.mshResult, rowOf(f.mshResult, "010"), 1);
  search(f, "yy");
  EXPECT_EQ(f.txtProviderName.text(), "天津制药");
  EXPECT_TRUE(f.comModify.enabled());
}

TEST_F(ProviderSearch, ANewNameReplacesAHandTypedCodeButAShownRowKeepsItsOwn) {
  addProvider("030", "广州医药", "gz");  // a code unlike the name's
  auto& f = win();
  drv.clickCell(f.mshResult, rowOf(f.mshResult, "030"), 1);
  EXPECT_EQ(f.txtPyJm.text(), "gz");
  drv.click(f.comModify);
  drv.retype(f.txtPyJm, "abc");
  drv.type(f.txtProviderName, "药");  // typed at the start
  EXPECT_EQ(f.txtPyJm.text(), "ygzyy");
}

TEST_F(ProviderSearch, PrintSendsTheGridToThePrintout) {
  auto& f = win();
  ctx.GridPrintTime = "2009-01-01";
  drv.click(f.comPrint);
  EXPECT_EQ(ctx.GridPrintSource, 1);
  EXPECT_EQ(ctx.PrintTitle, "供应商基本信息");
  EXPECT_EQ(ctx.GridPrintTime, "");
  ASSERT_EQ(out.previewed.size(), 1u);
  bool listed = false;
  for (const auto& page : out.previewed[0].pages)
    for (const auto& item : page.items)
      if (item.text == "天津制药") listed = true;
  EXPECT_TRUE(listed);
}

}  // namespace
