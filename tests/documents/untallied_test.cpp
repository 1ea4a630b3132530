// The customers' untallied sales, read from their own index, come out as the
// reads they replaced gave them: the same documents, in the same order, with
// the same rounding, for the sales window's tally and for the tally list.
#include "data/value.h"
#include "document_fixture.h"
#include "documents/frmZpTj.h"
#include "documents/tally.h"

namespace doctest {
namespace {

using documents::frmZpTj;

class UntalliedTest : public DocumentTest {
 protected:
  UntalliedTest() {
    customer("103", "lkh", "老客户", "预售价一", "开票", "100", "300");
    customer("C9", "cjzs", "城郊诊所", "预售价一", "开票");
    // A sale of two lines, amounts with a third decimal (the order of the
    // running "0.00" matters), an untallied return, a sale under the
    // customer's new name and code, and one numbered in small letters.
    doc("XS200912010001", "103", "老客户", "lkh", "-300", nullptr, 2);
    doc("XS200912020001", "103", "老客户", "lkh", "-10.005", "");
    doc("XS200912020002", "103", "老客户", "lkh", "-20.004", nullptr);
    doc("XS200912020003", "103", "老客户", "lkh", "-0.004", nullptr);
    doc("XT200912030001", "103", "老客户", "lkh", "50", "");
    doc("XS200912040001", "103", "老客户新", "lkhx", "-40", nullptr);
    doc("xs200912050001", "103", "老客户", "lkh", "-20", nullptr);
    // Counted by a gift document, a mark of blanks, a receipt of a supplier
    // of the same number: none of them untallied sales.
    doc("XS200911010001", "103", "老客户", "lkh", "-80", "ZP200911300001");
    doc("XS200911020001", "103", "老客户", "lkh", "-7", " ");
    doc("RK200912010001", "103", "华阳医药", "hyyy", "999", nullptr);
    // A customer number stored in small letters, a sale with no customer
    // number and one with an empty one.
    doc("XS200912060001", "c9", "城郊诊所", "cjzs", "-60", nullptr);
    doc("XS200912070001", nullptr, "散客", "sk", "-5", nullptr);
    doc("XS200912070002", "", "散客", "sk", "-6", nullptr);
  }

  void doc(const std::string& list, const char* number, const std::string& name, const std::string& pyjm,
           const std::string& paymoney, const char* mark, int lines = 1) {
    for (int i = 0; i < lines; ++i)
      testsupport::LedgerRow(list, "2009年12月")
          .goods("1001", "阿莫西林")
          .moves("-1", paymoney)
          .set("ProviderNumber", number ? data::Param(number) : data::Param(nullptr))
          .set("ProviderName", name)
          .set("ProviderPyJm", pyjm)
          .set("PayMoney", paymoney)
          .set("reserve2", mark ? data::Param(mark) : data::Param(nullptr))
          .write(db());
  }

  // The sales window's tally as it was read before: its own statement, the
  // running "0.00" over the rows in the order they came.
  std::string formerTally(const std::string& number) {
    std::string running = "0.00";
    for (const auto& row : db().query(
             "select providername,-val(paymoney),providerpyjm,providernumber from instore where listnumber like 'X%' "
             "and providernumber=? and (reserve2='' or reserve2 is null) "
             "group by providername,paymoney,listnumber,providerpyjm,providernumber",
             {number}))
      running = value::Format(value::Val(running) + value::Val(row.at(1)), "0.00");
    return running;
  }

  // The tally list's number, name and untallied sales as the former scratch
  // table of one row per document gave them, under the search condition.
  std::vector<Strings> formerList(const std::string& where, const std::string& pattern) {
    db().exec("delete from sellerstatstmp");
    db().exec(
        "insert into sellerstatstmp (storeupman,paymoney,pyjm,providernumber) "
        "select providername,-val(paymoney),providerpyjm,providernumber from instore "
        "where listnumber like 'X%' and (reserve2='' or reserve2 is null) "
        "group by providername,paymoney,listnumber,providerpyjm,providernumber");
    for (const auto& c : db().query("select providernumber,providername,pyjm from customer order by rowid"))
      if (!db().first("select 1 from sellerstatstmp where providernumber=?", {c.at(0)}))
        db().exec("insert into sellerstatstmp (storeupman,pyjm,providernumber) values (?,?,?)",
                  {c.at(1), c.at(2), c.at(0)});
    std::vector<Strings> out;
    const data::Params params = pattern.empty() ? data::Params{} : data::Params{pattern};
    for (const auto& r : db().query("select providernumber,storeupman,vbformat(sum(paymoney),'#.00') from sellerstatstmp " +
                                        where + " group by providernumber,storeupman order by val(providernumber)",
                                    params))
      out.push_back({r.at(0), r.at(1), r.at(2)});
    db().exec("delete from sellerstatstmp");
    return out;
  }

  static std::vector<Strings> listed(const frmZpTj& l) {
    std::vector<Strings> out;
    for (int r = 1; r < l.mshResult.rows(); ++r)
      out.push_back({l.mshResult.textMatrix(r, 1), l.mshResult.textMatrix(r, 2), l.mshResult.textMatrix(r, 3)});
    return out;
  }
};

TEST_F(UntalliedTest, ACustomersTallyIsTheSameAsTheReadItReplaced) {
  // Letter case, blanks and empty numbers are matched as before; a customer
  // without untallied sales, or no customer at all, has 0.00.
  for (const char* number : {"103", "c9", "C9", "", " 103", "101", "nobody"}) {
    SCOPED_TRACE(number);
    EXPECT_EQ(documents::UntalliedSales(db(), number), formerTally(number));
  }
  EXPECT_EQ(documents::UntalliedSales(db(), "103"), "340.01");  // 300 + 10.005 + 20.004 + 0.004 - 50 + 40 + 20
  EXPECT_EQ(documents::UntalliedSales(db(), "101"), "0.00");

  // The sales window shows that tally for the customer it finds.
  auto& f = kind(4);
  partner(f, "lkh");
  EXPECT_EQ(f.txtProvider.text(), "103");
  EXPECT_EQ(ctx.TallyUncounted, formerTally("103"));
}

TEST_F(UntalliedTest, TheTallyListShowsTheSameCustomersAndSumsAsTheListOfDocumentsDid) {
  const auto every = formerList("", "");
  const auto newCode = formerList("where pyjm like ?", "%lkhx%");
  const auto byNumber = formerList("where providernumber like ?", "10%");
  ASSERT_EQ(every.size(), 7u);  // 103 under two names, C9, no number, empty, 101, 102

  auto& l = ctx.forms().instance<frmZpTj>("frmZpTj");
  l.show(ui::Modeless);
  EXPECT_EQ(listed(l), every);
  drv.retype(l.txtCustomerScan, "lkhx\r");
  EXPECT_EQ(listed(l), newCode);
  drv.retype(l.txtCustomerScan, "10\r");
  EXPECT_EQ(listed(l), byNumber);
}

TEST_F(UntalliedTest, TheStagedSumsAreTheFormerOnesToTheLastDigit) {
  // Under one name a second pinyin code, and amounts whose sum depends on
  // the order they are added in: each number, name and code's sum as the
  // grouping of the documents' amounts gave it, row by row.
  const char* const amounts[][2] = {{"-0.1", "lkh2"}, {"-0.7", "lkh2"}, {"-0.2", "lkh"},
                                    {"-0.3", "lkh2"}, {"-0.05", "lkh"}, {"-1e-16", "lkh2"}};
  int n = 0;
  for (const auto& a : amounts) doc("XS20091208000" + std::to_string(++n), "103", "老客户", a[1], a[0], nullptr);
  auto staged = [&] {
    std::vector<Strings> out;
    for (const auto& r : db().query("select storeupman,printf('%.17g',paymoney),pyjm,providernumber from "
                                    "sellerstatstmp order by rowid"))
      out.push_back({r.at(0), r.at(1), r.at(2), r.at(3)});
    db().exec("delete from sellerstatstmp");
    return out;
  };
  db().exec(
      "insert into sellerstatstmp (storeupman,paymoney,pyjm,providernumber) "
      "select providername,sum(amount),providerpyjm,providernumber from (select providername,-val(paymoney) as amount,"
      "providerpyjm,providernumber from instore where listnumber like 'X%' and (reserve2='' or reserve2 is null) "
      "group by providername,paymoney,listnumber,providerpyjm,providernumber) "
      "group by providernumber,providername,providerpyjm");
  const auto former = staged();
  ASSERT_EQ(former.size(), 6u);  // 103 under three names and codes, c9, no number, an empty one
  documents::AddUntalliedSales(db());
  EXPECT_EQ(staged(), former);
}

}  // namespace
}  // namespace doctest
