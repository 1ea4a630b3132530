// The partner balance rule: opening rows + documents - settlements of the
// period, per side, and the outstanding documents kept in PayTmp.
#include <string>
#include <vector>

#include "finance/balance.h"
#include "ledger_fixture.h"

namespace {

using finance::Side;
using Texts = std::vector<std::string>;

// Each test starts with customer 101, whose opening rows, documents and settlements are set so
// that the opening, period, settled and closing figures differ from each other.
class PartnerBalanceTest : public fintest::LedgerTest {
 protected:
  PartnerBalanceTest() {
    addOpening("SK200912010001", "101", "甲店", "60", "张三");
    addOpening("SK200912010001", "101", "甲店", "40", "李四");
    addOpening("FK200912010001", "101", "甲店", "999", "张三");  // other side
    addLine("XS200912100001", "101", "甲店", "-500");
    addLine("XS200912100001", "101", "甲店", "-500");  // second line, counted once
    addPay("XS200912100001", "101", "甲店", "-200", "XS200912100001");
    addLine("XT200912110001", "101", "甲店", "100");
    addLine("DB200912110001", "101", "甲店", "-700");  // transfers change no receivable
    // Same partner and kind of document, but in the November period, so it falls outside every
    // December figure.
    addLine("XS200911100001", "101", "甲店", "-900", "张三", "2009年11月");
    addPay("SK200912150001", "101", "甲店", "-50", "");  // names no document
  }
  // Reads the outstanding-document table that ComputePartnerFigures fills, in the order of
  // insertion.
  std::vector<Texts> payTmp() {
    std::vector<Texts> out;
    for (const auto& r : db().query("select listnumber,kind,paymoney,balancemoney,leftmoney from paytmp order by id"))
      out.push_back({r.at(0), r.at(1), r.at(2), r.at(3), r.at(4)});
    return out;
  }
  // excluded names a pay list number whose rows are left out.
  finance::PartnerFigures figures(Side side, const std::string& number, const std::string& excluded = "") {
    return finance::ComputePartnerFigures(db(), side, number, kPeriod, excluded);
  }
};

TEST_F(PartnerBalanceTest, CustomerFiguresAddOpeningAndDocumentsLessSettled) {
  const auto f = figures(Side::Customer, "101");
  // Opening is 60 + 40 from the two SK rows; the FK row of 999 is not counted on the customer
  // side.
  EXPECT_EQ(f.opening, "100.00");
  // The sale counts 500 once despite its two lines, and the return takes 100 off; stored negatives
  // count as positive on this side, and the transfer and the November sale add nothing.
  EXPECT_EQ(f.period, "400.00");
  // Settled is 200 + 50, both stored as negatives.
  EXPECT_EQ(f.settled, "250.00");
  // Closing is 100 + 400 - 250 = 250.
  EXPECT_EQ(f.closing, "250.00");
  // The sale keeps 300 outstanding; the return stands at -100; the write-off
  // without a document settles no document.
  EXPECT_EQ(payTmp(), (std::vector<Texts>{{"XS200912100001", "2", "500", "200", "300"},
                                          {"XT200912110001", "1", "-100", "", "-100"}}));
}

TEST_F(PartnerBalanceTest, APartnerWithoutRowsGetsZeroFigures) {
  const auto f = figures(Side::Customer, "199");
  EXPECT_EQ(f.opening, "0.00");
  EXPECT_EQ(f.period, "0.00");
  EXPECT_EQ(f.settled, "0.00");
  // With no rows at all the closing figure comes out as ".00", while the other three read "0.00".
  EXPECT_EQ(f.closing, ".00");
  EXPECT_TRUE(payTmp().empty());
}

TEST_F(PartnerBalanceTest, TheWriteOffUnderModificationIsLeftOut) {
  addPay("SK200912150002", "101", "甲店", "-300", "XS200912100001");
  // The extra 300 against the sale raises settled to 550, so closing is 100 + 400 - 550 = -50.
  EXPECT_EQ(figures(Side::Customer, "101").closing, "-50.00");
  const auto f = figures(Side::Customer, "101", "SK200912150002");
  EXPECT_EQ(f.settled, "250.00");
  EXPECT_EQ(f.closing, "250.00");
  // Leaving it out brings back the sale's settled 200 and outstanding 300.
  EXPECT_EQ(payTmp()[0], (Texts{"XS200912100001", "2", "500", "200", "300"}));
}

TEST_F(PartnerBalanceTest, SupplierSideKeepsStoredSigns) {
  addProvider("001", "乙厂", "yc");
  addLine("RK200912100001", "001", "乙厂", "800");
  addPay("FK200912150001", "001", "乙厂", "300", "RK200912100001");
  const auto f = figures(Side::Supplier, "001");
  EXPECT_EQ(f.opening, "0.00");
  // Supplier amounts keep their stored positive sign: 800 in, 300 paid, 500 left.
  EXPECT_EQ(f.period, "800.00");
  EXPECT_EQ(f.settled, "300.00");
  EXPECT_EQ(f.closing, "500.00");
  EXPECT_EQ(payTmp(), (std::vector<Texts>{{"RK200912100001", "1", "800", "300", "500"}}));
}

}  // namespace
