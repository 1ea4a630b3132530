// The revision list: its kinds, filters and refresh, the tests before a
// modification or a void, the void itself and a second void of a document
// already gone; the read-only view of a document by kind.
#include <sqlite3.h>

#include "app/listmode.h"
#include "document_fixture.h"
#include "documents/frmKpScan.h"
#include "documents/frmStoreUpListModify.h"
#include "documents/frmStoreUpListQuery.h"
#include "support/fault.h"
#include "support/grid_rows.h"

namespace doctest {
namespace {

using documents::frmKpScan;
using documents::frmStoreUpListModify;
using documents::frmStoreUpListQuery;

class RevisionTest : public DocumentTest {
 protected:
  RevisionTest() {
    // The last argument is the document amount the list shows: 150 on both lines of
    // RK200912010001, 130 for the second receipt, and the negated amounts for the return and the
    // sale.
    ledger("RK200912010001", "1001", "B1", "10", "120", "001", "2009年12月", "150");
    ledger("RK200912010001", "1002", "B2", "5", "30", "001", "2009年12月", "150");
    ledger("RK200912010002", "1001", "B1", "10", "130", "002", "2009年12月", "130");
    ledger("RT200912010001", "1001", "B1", "-2", "-24", "001", "2009年12月", "-24");
    ledger("XS200912010001", "1001", "B1", "-5", "-10", "101", "2009年12月", "-10");
    // Every ledger row gets operator 管理员, buyer 张三 and no settlement, so the operator test passes
    // by default.
    db().exec("update instore set operman='管理员',storeupman='张三',balancetype='全部欠款挂帐',balancemoney='0'");
  }

  // ListMode must be set before show so the list takes its kind. A non-empty date picks the start
  // and refreshes with Command1; an empty one leaves the list as it opened, on today's date.
  frmStoreUpListModify& list(int mode, const std::string& from = "2009-12-01") {
    ctx.ListMode = mode;
    auto& l = ctx.forms().instance<frmStoreUpListModify>("frmStoreUpListModify");
    l.show(ui::Modeless);
    if (!from.empty()) {
      drv.pickDate(l.dtpStart, from);
      drv.click(l.Command1);
    }
    return l;
  }
  // Reads the data rows only, from row 1 down.
  static Strings column(const ui::FlexGrid& g, int col) {
    Strings out;
    for (int r = 1; r < g.rows(); ++r) out.push_back(g.textMatrix(r, col));
    return out;
  }
  std::string count(const std::string& sql) { return db().scalar(sql); }
  // Queues the critical box titled 提示 that a refused action shows.
  void expectStop(const std::string& text) { desk.expectMsgBox(text, "提示", ui::vbCritical); }
};

TEST_F(RevisionTest, TheListShowsOneRowPerDocumentOfItsKindNewestFirst) {
  auto& l = list(2, "");
  EXPECT_EQ(l.caption(), " 采购入库单修改");
  EXPECT_EQ(l.Label3.caption(), "供货单位检索：");
  // Opened on today's date: nothing, under the preset headings.
  EXPECT_EQ(column(l.mshResult, 2), (Strings{""}));
  EXPECT_EQ(headings(l.mshResult, 0, 10), (Strings{"序号", "日期", "单据编号", "采购员", "供应商名称", "品种数量",
                                                  "单据金额", "结算金额", "结算类型", "操作员", "会计期间"}));
  EXPECT_EQ(l.mshResult.cellBackColorAt(0, 3), ui::rgb(0xD0, 0, 0));
  drv.pickDate(l.dtpStart, "2009-12-01");
  drv.click(l.Command1);
  // Rows come newest first by max(id), so the later-written RK200912010002 heads the list. Column
  // 5 counts lines: 1 for it, 2 for RK200912010001.
  EXPECT_EQ(column(l.mshResult, 2), (Strings{"RK200912010002", "RK200912010001"}));
  EXPECT_EQ(column(l.mshResult, 5), (Strings{"1", "2"}));
  EXPECT_EQ(column(l.mshResult, 6), (Strings{"130.00", "150.00"}));
  EXPECT_EQ(l.mshResult.textMatrix(2, 0), "2");
  // Column 11 carries max(id) for the ordering and is hidden.
  EXPECT_EQ(l.mshResult.colWidth(11), 0);

  struct Case {
    const char* key;
    int option;
    Strings numbers;
  };
  // Only supplier 001's rows get the pinyin code and 不开票, so RK200912010002 keeps its own name and
  // invoice value.
  db().exec("update instore set providerpyjm='hyyy',makebill='不开票' where providernumber='001'");
  const Case cases[] = {
      {"001", 0, {"RK200912010001"}},  // a partner number, exactly
      {"00", 0, {""}},                 // a part of a number finds nothing
      {"hy", 0, {"RK200912010001"}},   // the pinyin code first
      {"华云", 0, {"RK200912010002"}},  // then the name
      {"华'云", 0, {"RK200912010002"}},
      {"", 1, {"RK200912010002"}},  // invoiced
      {"", 2, {"RK200912010001"}},  // not invoiced
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    // Each case picks its option, clears the key and types it with Enter, which refreshes the
    // list.
    drv.select(l.Option1(c.option));
    l.txtName.setText("");
    drv.type(l.txtName, std::string(c.key) + "\r");
    EXPECT_EQ(column(l.mshResult, 2), c.numbers);
  }
}

TEST_F(RevisionTest, EachKindListsItsOwnPrefixAndFamily) {
  db().exec("update instore set makebill='不开票' where listnumber like 'R%'");
  auto& r = list(3);
  EXPECT_EQ(r.caption(), " 采购退货单修改");
  EXPECT_EQ(column(r.mshResult, 2), (Strings{"RT200912010001"}));
  // The invoice filter does not apply to returns: the RT document, set to 不开票, stays listed under
  // option 1.
  drv.select(r.Option1(1));  // no invoice filter for returns
  drv.click(r.Command1);
  EXPECT_EQ(column(r.mshResult, 2), (Strings{"RT200912010001"}));
  drv.close(r);

  auto& s = list(6);
  EXPECT_EQ(s.caption(), " 销售单修改");
  EXPECT_EQ(s.Label3.caption(), "客户单位检索：");
  EXPECT_EQ(headings(s.mshResult, 3, 4), (Strings{"销售员", "客户名称"}));
  EXPECT_EQ(column(s.mshResult, 2), (Strings{"XS200912010001"}));
  // The sale's stored -10 is shown negated, as 10.00.
  EXPECT_EQ(column(s.mshResult, 6), (Strings{"10.00"}));  // shown positive
  drv.close(s);

  auto& g = list(50);
  // In mode 50 the list offers neither Modify nor Remove.
  EXPECT_FALSE(g.Toolbar1.button("Modify").enabled());
  EXPECT_FALSE(g.Toolbar1.button("Remove").enabled());
  drv.close(g);

  auto& k = ctx.forms().instance<frmKpScan>("frmKpScan");
  ctx.ListMode = app::listmode::kPurchaseModify;
  k.show(ui::Modeless);
  // Showing frmKpScan switches ListMode from the purchase kind to 6 and takes the sales caption.
  EXPECT_EQ(ctx.ListMode, 6);
  EXPECT_EQ(k.caption(), " 销售单修改");
}

// The list as the ledger's lines grouped per document give it: every kind,
// invoice option and key of the list, over documents whose lines differ in
// what the list filters by, a number in lower case, empty columns and a
// document whose lines were dated on two days.
TEST_F(RevisionTest, EveryListIsTheLedgerGroupedPerDocument) {
  // Writes one ledger line. A null man stores NULL as the salesman, and partner 101 is named 城南药店,
  // every other partner 华阳医药.
  const auto add = [&](const char* list, const char* date, const char* man, const char* partner,
                       const char* pyjm, const char* makebill, const char* pay) {
    testsupport::LedgerRow(list, "2009年12月")
        .set("OperDate", date)
        .set("StoreUpMan", man ? data::Param(man) : data::Param(nullptr))
        .partner(partner, std::string(partner) == "101" ? "城南药店" : "华阳医药")
        .set("ProviderPyJm", pyjm)
        .set("MakeBill", makebill)
        .set("PayMoney", pay)
        .set("BalanceMoney", pay)
        .set("BalanceType", "现金")
        .set("OperMan", "管理员")
        .write(db());
  };
  // The list starts from an empty ledger so only the lines below count.
  db().exec("delete from instore");
  add("XS200912020001", "2009-12-02", "张三", "101", "cnyd", "开票", "-12.5");
  // makebill is filtered per line but not grouped, so under option 1 this document shows only the
  // lines invoiced as 开票.
  add("XS200912020001", "2009-12-02", "张三", "101", "cnyd", "不开票", "-12.5");  // half invoiced
  // storeupman is part of the grouping, so with no option XS200912020001 shows two rows: 张三 with 2
  // lines and 李四 with 1.
  add("XS200912020001", "2009-12-02", "李四", "101", "cnyd", "开票", "-12.5");    // a second salesman
  add("xs200912020002", "2009-12-02", nullptr, "102", "hyyy", "开票", "-3");      // lower case, no salesman
  add("XS200912030001", "2009-12-03", "张三", "102", "hyyy", "不开票", "-7.125");
  // operdate is part of the grouping too, so XS200912030001 shows as two rows, one per day.
  add("XS200912030001", "2009-12-04", "张三", "102", "hyyy", "不开票", "-7.125");  // dated on two days
  add("XT200912030001", "2009-12-03", "张三", "101", "cnyd", "开票", "2");
  add("RK200912030001", "2009-12-03", "王五", "001", "hyyy", "开票", "150");
  add("RT200912030001", "2009-12-03", "王五", "001", "hyyy", "不开票", "-24");
  add("DB200912030001", "2009-12-03", "张三", "101", "cnyd", "开票", "-5");
  add("ZP200912030001", "2009-12-03", "20", "101", "cnyd", "", "30");
  // QC20091201 matches none of the prefixes and appears in no list.
  add("QC20091201", "2009-12-03", "张三", "101", "cnyd", "开票", "1");

  // The statement each list ran on the lines.
  const auto before = [&](int mode, int option, const std::string& key) {
    const bool purchase = mode == 2 || mode == 3, gift = mode == 50;
    // The gift list has its own column names. Sales lists negate both amounts inside vbformat;
    // purchase lists show them as stored.
    std::string sql = gift ? "select operdate as 日期,listnumber as 单据编号,providername as 客户名称,count(*) as 品种数量,"
                             "vbformat(paymoney,'#.00') as 结转金额,vbformat(balancemoney,'#.00') as 上次结余,"
                             "balancetype as 本次接转,storeupman as 本次余额,operman as 操作员,"
                             "treasurerperiod as 会计期间,max(id)"
                       : std::string("select operdate as 日期,listnumber as 单据编号,storeupman as ") +
                             (purchase ? "采购员,providername as 供应商名称" : "销售员,providername as 客户名称") +
                             ",count(*) as 品种数量,vbformat(" + (purchase ? "" : "-") + "paymoney,'#.00') as 单据金额," +
                             "vbformat(" + (purchase ? "" : "-") +
                             "balancemoney,'#.00') as 结算金额,balancetype as 结算类型,operman as 操作员,"
                             "treasurerperiod as 会计期间,max(id)";
    sql += " from instore where ";
    // The invoice option filters only modes 2, 6 and 61; option 0 adds no filter.
    if ((mode == 2 || mode == 6 || mode == 61) && option > 0) sql += option == 1 ? "makebill='开票' and " : "makebill='不开票' and ";
    sql += "operdate>=? and operdate<=? and listnumber like ?";
    // Modes other than 2, 3, 6, 7 and 61 fall through to the gift prefix ZP%.
    const char* prefix = mode == 2 ? "RK%" : mode == 3 ? "RT%" : mode == 6 ? "XS%" : mode == 7 ? "XT%" : mode == 61 ? "DB%" : "ZP%";
    data::Params params{"2009-12-01", "2009-12-31", prefix};
    const char* group = " group by operdate,listnumber,storeupman,providername,paymoney,balancemoney,balancetype,"
                        "operman,treasurerperiod order by max(id) desc";
    if (key.empty()) return db().query(sql + group, params);
    // Among the cases only 102 is a partner number, so it alone is matched exactly on
    // providernumber. Other keys are wrapped in % and tried on the pinyin code, then on the name
    // only if the pinyin finds no row.
    params.emplace_back(key == "102" ? key : "%" + key + "%");
    if (key == "102") return db().query(sql + " and providernumber=?" + group, params);
    data::Rows rows = db().query(sql + " and providerpyjm like ?" + group, params);
    return rows.empty() ? db().query(sql + " and providername like ?" + group, params) : rows;
  };
  struct Case {
    int mode, option;
    const char* key;
  };
  const Case cases[] = {{6, 0, ""},  {6, 1, ""},    {6, 2, ""},    {6, 0, "102"}, {6, 0, "cn"}, {6, 0, "华阳"},
                        {7, 2, ""},  {2, 1, ""},    {2, 1, "hy"},  {3, 1, ""},    {61, 0, ""},  {50, 0, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.option) + " " + c.key);
    auto& l = list(c.mode, "");
    drv.pickDate(l.dtpStart, "2009-12-01");
    drv.pickDate(l.dtpEnd, "2009-12-31");
    drv.select(l.Option1(c.option));
    drv.type(l.txtName, std::string(c.key) + "\r");
    const data::Rows rows = before(c.mode, c.option, c.key);
    // The grid must show exactly the rows the statement returns, and its headings 1 to 11 must
    // match the statement's column names.
    testsupport::ExpectGridShows(l.mshResult, rows);
    EXPECT_EQ(headings(l.mshResult, 1, 11), rows.columns->names());
    drv.close(l);
  }
}

TEST_F(RevisionTest, AVoidDeletesTheRowsAndTheirSettlementAndLogsItOnce) {
  db().exec("insert into pay (listnumber,paylistnumber,totalprice) values ('RK200912010001','RK200912010001','150')");
  auto& l = list(2);
  drv.clickCell(l.mshResult, 2, 1);
  desk.expectMsgBox("确实作废单据号为【RK200912010001】的采购单吗[Y/N]?", "提示", 0, ui::vbNo);
  drv.clickButton(l.Toolbar1, "Remove");
  // Answering No leaves both lines of RK200912010001 in place.
  EXPECT_EQ(count("select count(*) from instore where listnumber='RK200912010001'"), "2");

  desk.expectMsgBox("确实作废单据号为【RK200912010001】的采购单吗[Y/N]?", "提示", 0, ui::vbYes);
  desk.expectMsgBox("单据作废完成！", "提示", ui::vbInformation);
  drv.clickButton(l.Toolbar1, "Remove");
  EXPECT_EQ(count("select count(*) from instore where listnumber='RK200912010001'"), "0");
  EXPECT_EQ(count("select count(*) from pay"), "0");
  // The void writes one log row, carrying the module, the action, Instore and a non-empty copy of
  // the removed data.
  EXPECT_EQ(count("select OperModu||'/'||OperContent||'/'||xNote from Log"), "采购入库单/作废/Instore");
  EXPECT_NE(count("select OldData from Log"), "");
  EXPECT_EQ(column(l.mshResult, 2), (Strings{"RK200912010002"}));

  // The selection outlives the refresh: a second void finds nothing to do.
  desk.expectMsgBox("确实作废单据号为【RK200912010001】的采购单吗[Y/N]?", "提示", 0, ui::vbYes);
  // pListNumber still holds the voided number after the refresh. The second void stops with this
  // message and adds no second log row.
  expectStop("单据号为【RK200912010001】的单据已不存在，未作废任何数据！");
  drv.clickButton(l.Toolbar1, "Remove");
  EXPECT_EQ(count("select count(*) from Log"), "1");
}

TEST_F(RevisionTest, ModifyAndVoidAreRefusedByOperatorPeriodAndWriteOff) {
  auto& l = list(6);
  expectStop("请选择记录！");
  // With no row chosen yet, Remove is refused before anything else is checked.
  drv.clickButton(l.Toolbar1, "Remove");  // nothing chosen yet

  db().exec("update instore set operman='王五' where listnumber='XS200912010001'");
  drv.click(l.Command1);
  drv.clickCell(l.mshResult, 1, 1);
  // The rows belong to operator 王五, so the current operator may not void them, although Modify
  // still opens the document below.
  expectStop("抱歉,不能删除其他操作员单据！");
  drv.clickButton(l.Toolbar1, "Remove");
  // The administrator may modify it: the document opens on the chosen number.
  desk.onModal<frmStoreUpList>("frmStoreUpListAdd", [&](frmStoreUpList& m) {
    EXPECT_EQ(m.kind(), 6);
    EXPECT_EQ(m.labListNumber.caption(), "XS200912010001");
    EXPECT_EQ(m.txtProviderName.text(), "中心药店");
    m.ModifyFlag = 0;
    drv.close(m);
  });
  drv.clickButton(l.Toolbar1, "Modify");

  // Making 王五 the current operator passes the operator test, so the period test is the one that
  // refuses.
  ctx.OperName = "王五";
  db().exec("update instore set treasurerperiod='2009年11月' where listnumber='XS200912010001'");
  drv.click(l.Command1);
  drv.clickCell(l.mshResult, 1, 1);
  expectStop("该单据不属于当前月份（会计期间），不能修改！");
  drv.clickButton(l.Toolbar1, "Modify");
  expectStop("该单据不属于当前月份（会计期间），不能作废！");
  drv.clickButton(l.Toolbar1, "Remove");

  db().exec("update instore set treasurerperiod='2009年12月' where listnumber='XS200912010001'");
  // A pay row that names the document only as its paylistnumber counts as a write-off, and it
  // blocks both Modify and Remove.
  db().exec("insert into pay (listnumber,paylistnumber) values ('SK200912050001','XS200912010001')");
  drv.click(l.Command1);
  drv.clickCell(l.mshResult, 1, 1);
  expectStop("该单据已有冲帐记录，不能修改！");
  drv.clickButton(l.Toolbar1, "Modify");
  expectStop("该单据已有冲帐记录，不能删除！");
  drv.clickButton(l.Toolbar1, "Remove");
  EXPECT_EQ(count("select count(*) from instore where listnumber='XS200912010001'"), "1");
}

// The write-off test's read failing, refused or interrupted, in every kind:
// modify and void say "数据录入错误！", change nothing and work afterwards.
TEST_F(RevisionTest, AFailingWriteOffTestSaysSoAndLeavesTheListUsable) {
  // A sales return and a DB document are added so that every mode in the loop has a row to choose.
  ledger("XT200912010001", "1001", "B1", "1", "10", "101");
  ledger("DB200912010001", "1001", "B1", "-1", "-10", "101");
  db().exec("update instore set operman='管理员'");
  for (int mode : {2, 3, 6, 7, 61}) {
    SCOPED_TRACE(mode);
    ctx.forms().unload("frmStoreUpListModify");
    auto& l = list(mode);
    drv.clickCell(l.mshResult, 1, 1);
    const std::string number = l.pListNumber;
    const std::string rows = count("select count(*) from instore");
    {
      testsupport::StatementFault fault(db());
      for (const char* key : {"Modify", "Remove"}) {
        for (int code : {SQLITE_ABORT, SQLITE_INTERRUPT}) {
          // The first statement run after arming fails with the given code; statements() shows it
          // was the pay lookup.
          fault.failStatement(1, code);
          // Opening for modification is a read; a void's test is part of the void.
          expectStop(key == std::string("Modify") ? std::string("读取单据信息失败！\n") + sqlite3_errstr(code)
                                                  : std::string("数据录入错误！"));
          drv.clickButton(l.Toolbar1, key);
          EXPECT_NE(fault.statements().at(0).find("from pay"), std::string::npos);
        }
      }
    }
    // No failed attempt removed any row. Once the fault is out of scope, a normal void of the same
    // document succeeds.
    EXPECT_EQ(count("select count(*) from instore"), rows);
    desk.expectMsgBox("确实作废单据号为【" + number + (mode <= 3 ? "】的采购单吗[Y/N]?" : "】的销售单吗[Y/N]?"), "提示", 0,
                      ui::vbYes);
    desk.expectMsgBox("单据作废完成！", "提示", ui::vbInformation);
    drv.clickButton(l.Toolbar1, "Remove");
    EXPECT_EQ(count("select count(*) from instore where listnumber='" + number + "'"), "0");
  }
}

TEST_F(RevisionTest, TheViewShowsTheLinesWithTheKindsSigns) {
  ledger("XT200912010001", "1001", "B1", "3", "6", "101");
  ledger("ZP200912010001", "1002", "B2", "-2", "3", "101");
  struct Case {
    int mode;
    const char* number;
    const char* caption;
    const char* partnerLabel;
    Strings quantityAmount;
  };
  // The view shows sales quantities and amounts negated and purchase returns as stored. Mode 61 on
  // an XS number keeps the sales form, and the gift's -2 and 3 show as 2 and 3.
  const Case cases[] = {
      // Amounts with two decimals, as a document shows them; a gift keeps its own form.
      {6, "XS200912010001", "商品销售单查询窗口", "客  户：", {"销售数量", "5", "10.00"}},
      {7, "XT200912010001", "商品销售单查询窗口", "客  户：", {"销售数量", "-3", "-6.00"}},
      {61, "XS200912010001", "商品销售单查询窗口", "客  户：", {"销售数量", "5", "10.00"}},
      {3, "RT200912010001", "采购入库单查询窗口", "供应商：", {"购进数量", "-2", "-24.00"}},
      {50, "ZP200912010001", "赠品单查询窗口", "客  户：", {"销售数量", "2", "3"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    ctx.ListMode = c.mode;
    // The view reads its number from the list's pListNumber, so only that field is set, without
    // showing the list.
    ctx.forms().instance<frmStoreUpListModify>("frmStoreUpListModify").pListNumber = c.number;
    auto& v = ctx.forms().instance<frmStoreUpListQuery>("frmStoreUpListQuery");
    v.show(ui::Modeless);
    EXPECT_EQ(v.caption(), c.caption);
    EXPECT_EQ(v.Label2.caption(), c.partnerLabel);
    EXPECT_EQ(v.labListNumber.caption(), c.number);
    EXPECT_EQ((Strings{v.mshResult.textMatrix(0, 8), v.mshResult.textMatrix(1, 8), v.mshResult.textMatrix(1, 10)}),
              c.quantityAmount);
    // Column 12 is hidden in the view.
    EXPECT_EQ(v.mshResult.colWidth(12), 0);
    drv.click(v.Command2);
    // Command2 unloads the view.
    EXPECT_FALSE(ctx.forms().isLoaded("frmStoreUpListQuery"));
  }
}

TEST_F(RevisionTest, AReopenedSaleShowsItsAmountsAsTypedAndItsTotalsAsPlainNumbers) {
  // Stored as the sales save writes them: line amounts and totals negated, shortest.
  ledger("XS200912020001", "1001", "B1", "-3", "-750", "101", "2009年12月", "-1010.5");
  ledger("XS200912020001", "1002", "B2", "-2", "-260.5", "101", "2009年12月", "-1010.5");
  db().exec("update instore set price=abs(totalprice/quantity),balancemoney='-12.50',operman='管理员' "
            "where listnumber='XS200912020001'");
  auto& l = list(6);
  ASSERT_EQ(l.mshResult.textMatrix(1, 2), "XS200912020001");
  // The list shows both stored negatives positive, with two decimals.
  EXPECT_EQ((Strings{l.mshResult.textMatrix(1, 6), l.mshResult.textMatrix(1, 7)}), (Strings{"1010.50", "12.50"}));
  drv.clickCell(l.mshResult, 1, 1);
  desk.onModal<frmStoreUpList>("frmStoreUpListAdd", [&](frmStoreUpList& m) {
    // Each price is recomputed as amount over quantity: 750/3 = 250.00 and 260.5/2 = 130.25.
    EXPECT_EQ(line(m, 1, L::kQuantity, L::kAmount), (Strings{"3", "250.00", "750.00"}));
    EXPECT_EQ(line(m, 2, L::kQuantity, L::kAmount), (Strings{"2", "130.25", "260.50"}));
    // The totals drop the sign but keep the shortest form, 1010.5 and 12.5, without padding to two
    // decimals.
    EXPECT_EQ(m.txtTotalPayMoney.text(), "1010.5");
    EXPECT_EQ(m.txtBalanceMoney.text(), "12.5");
    m.ModifyFlag = 0;
    drv.close(m);
  });
  drv.clickButton(l.Toolbar1, "Modify");
  drv.close(l);

  // A receipt keeps its stored texts; its lines too show two decimals.
  auto& r = list(2);
  // Row 2 is RK200912010001, since the list runs newest first.
  drv.clickCell(r.mshResult, 2, 1);
  desk.onModal<frmStoreUpList>("frmStoreUpListAdd", [&](frmStoreUpList& m) {
    // No price was stored for the receipt, so the price cell stays empty while the amount shows
    // 120.00.
    EXPECT_EQ(line(m, 1, L::kQuantity, L::kAmount), (Strings{"10", "", "120.00"}));
    EXPECT_EQ(m.txtTotalPayMoney.text(), "150");
    m.ModifyFlag = 0;
    drv.close(m);
  });
  drv.clickButton(r.Toolbar1, "Modify");
}

TEST_F(RevisionTest, OnlyTheRowLastClickedShowsAsChosen) {
  auto& l = list(2);
  auto chosen = [&] {
    Strings rows;
    for (int r = 1; r < l.mshResult.rows(); ++r)
      if (l.mshResult.highlighted(r, 3)) rows.push_back(l.mshResult.textMatrix(r, 2));
    return rows;
  };
  ASSERT_EQ(l.mshResult.rows(), 3);
  EXPECT_EQ(chosen(), Strings{});  // the cursor stands on row 1, yet nothing is chosen
  expectStop("请选择记录！");
  drv.clickButton(l.Toolbar1, "Modify");

  drv.clickCell(l.mshResult, 2, 1);
  EXPECT_EQ(chosen(), (Strings{"RK200912010001"}));
  // Moving the cursor clears the highlight but keeps pListNumber.
  drv.press(l.mshResult, ui::Key::Up);  // the cursor moves, the choice does not
  EXPECT_EQ(chosen(), Strings{});
  EXPECT_EQ(l.pListNumber, "RK200912010001");
  drv.clickCell(l.mshResult, 2, 1);
  drv.click(l.Command1);  // a new fill
  // A refresh clears the highlight as well.
  EXPECT_EQ(chosen(), Strings{});
}

TEST_F(RevisionTest, ADoubleClickShowsTheDocumentReadOnly) {
  auto& l = list(2);
  desk.onModal<frmStoreUpListQuery>("frmStoreUpListQuery", [&](frmStoreUpListQuery& v) {
    EXPECT_EQ(v.labListNumber.caption(), "RK200912010001");
    EXPECT_EQ(v.labProvider.caption(), "华阳医药");
    // The view shows the heading row and the receipt's two lines.
    EXPECT_EQ(v.mshResult.rows(), 3);
    // Typing into the grid changes nothing: it has no editor.
    drv.type(v.mshResult, "9");
    EXPECT_EQ(v.mshResult.textMatrix(1, 8), "10");
    drv.click(v.Command2);
  });
  drv.clickCell(l.mshResult, 2, 1);
  // The view opens on the double-click that follows the click on the same row.
  drv.dblClickCell(l.mshResult, 2, 1);
  // An empty number is refused.
  drv.click(l.Command1);
  db().exec("delete from instore where listnumber like 'RK%'");
  drv.click(l.Command1);
  // After the RK rows are deleted and the list refreshed, only the empty row remains, and both the
  // click and the double-click of dblClickCell are refused.
  expectStop("请选择记录！");  // the click
  expectStop("请选择记录！");  // the double-click
  drv.dblClickCell(l.mshResult, 1, 1);
}

}  // namespace
}  // namespace doctest
