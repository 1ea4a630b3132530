// The acceptance and re-check registers: rows and columns of each kind, the
// goods master's present dosage form and approval number, key searches, and
// the acceptance entry written onto the ledger row by its id.
#include <string>
#include <vector>

#include "forms/grid.h"
#include "quality/frmFrugStockCheckWindow.h"
#include "quality/frmFrugStockUpCheck.h"
#include "quality_fixture.h"
#include "support/ledger_rows.h"

namespace {

using quality::frmFrugStockCheckWindow;
using quality::frmFrugStockUpCheck;

// What varies between the ledger lines of these tests.
struct Line {
  // The list number's first two letters choose the register a line belongs to, and the date
  // decides whether it is today's. Each test overrides only the fields it needs with designated
  // initializers. jx and confirm differ on purpose from goods 1001 in the goods master (片剂,
  // 国药准字H2), so an expectation shows which source a register read.
  std::string list = "RK200912150001";
  std::string date = "2009-12-15";
  std::string number = "1001";
  std::string name = "阿莫西林";
  std::string quantity = "10";
  std::string barcode = "6901234567892";
  std::string pyjm = "amxl";
  std::string partner = "华东医药";
  std::string jx = "胶囊";
  std::string confirm = "国药准字H1";
};

class AcceptanceTest : public qtest::QualityTest {
 protected:
  AcceptanceTest() {
    // These two names are the only service rows, so the acceptance window's checker list is
    // expected to hold exactly 2 entries.
    db().exec("insert into service (name) values('王五'), ('赵六')");
    // The master row for goods 1001 carries dosage form and approval number values other than
    // Line's defaults. Any register cell showing 片剂 or 国药准字H2 therefore came from the master, not
    // from the ledger row.
    db().exec("insert into frug (frugnumber, frugname, jx, confirmnumber) values('1001','阿莫西林','片剂','国药准字H2')");
  }
  // Writes one ledger row for the current period and returns its id as an int. The quantity is
  // passed as both moves arguments. The price 2.5, receiver 张三, specification, factory, unit and
  // expiry are fixed, which is why they appear verbatim in the expected rows.
  int add(const Line& l) {
    return static_cast<int>(testsupport::LedgerRow(l.list, "2009年12月")
                                .goods(l.number, l.name)
                                .batch("B01")
                                .moves(l.quantity, l.quantity)
                                .partner("001", l.partner)
                                .set("OperDate", l.date)
                                .set("PyJm", l.pyjm)
                                .set("BarCode", l.barcode)
                                .set("Price", "2.5")
                                .set("StoreUpMan", "张三")
                                .set("Specification", "0.25g*24")
                                .set("Factory", "华北制药")
                                .set("FrugUnit", "盒")
                                .set("InDate", "2011-06-30")
                                .set("Jx", l.jx)
                                .set("ConfirmNumber", l.confirm)
                                .write(db()));
  }
  // CheckKind lives in the shared ctx and must be set before opening. The tests then expect the
  // caption, headings and column count to follow the kind.
  frmFrugStockUpCheck& open(int kind) {
    ctx.CheckKind = kind;
    return qtest::QualityTest::open<frmFrugStockUpCheck>("frmFrugStockUpCheck");
  }
  // The table name is concatenated into the statement, so only fixed names are passed. The count
  // comes back as text and is converted with stoi.
  int count(const std::string& table) { return std::stoi(db().scalar("select count(*) from " + table)); }
  // Copies every cell of grid row r, from column 0 through cols()-1, for whole-row comparisons.
  static qtest::Texts row(const ui::FlexGrid& g, int r) {
    qtest::Texts out;
    for (int c = 0; c < g.cols(); ++c) out.push_back(g.textMatrix(r, c));
    return out;
  }
};

// Six lines are written: two RK lines of today (rk and the later rk2), one RK line of yesterday,
// and one line each of RT, XS and XT. Kind 0 must list only rk2 and rk, in that order, because the
// newer id comes first.
TEST_F(AcceptanceTest, EachKindListsTodaysLinesOfItsPrefixNewestFirst) {
  const int rk = add({});
  add({.list = "RK200912140001", .date = "2009-12-14"});
  add({.list = "RT200912150001", .quantity = "-5"});
  add({.list = "XS200912150001", .quantity = "-5", .partner = "城东诊所"});
  add({.list = "XT200912150001", .quantity = "5", .partner = "城东诊所"});
  const int rk2 = add({.list = "RK200912150002", .number = "2002", .name = "维生素C"});

  auto& w = open(0);
  EXPECT_EQ(w.caption(), "商品入库验收");
  EXPECT_EQ(column(w.mshResult, 16), (qtest::Texts{"ID", std::to_string(rk2), std::to_string(rk)}));
  EXPECT_EQ(row(w.mshResult, 2),
            (qtest::Texts{"2", "2009-12-15", "RK200912150001", "华东医药", "张三", "1001", "阿莫西林", "0.25g*24",
                          "华北制药", "盒", "B01", "2011-06-30", "10", "", "", "", std::to_string(rk)}));
  // The id column is kept in the grid but hidden with a zero width.
  EXPECT_EQ(w.mshResult.colWidth(16), 0);
  // Before any query the headings carry mixed colours. After Command1 re-runs the query, the id
  // heading reads "id" and column 13 turns red, so the headings are rebuilt by the query.
  EXPECT_EQ(w.mshResult.cellBackColorAt(0, 12), ui::rgb(0, 192, 0));
  EXPECT_EQ(w.mshResult.cellBackColorAt(0, 14), ui::rgb(208, 0, 0));
  drv.click(w.Command1);
  EXPECT_EQ(w.mshResult.textMatrix(0, 16), "id");
  EXPECT_EQ(w.mshResult.cellBackColorAt(0, 13), ui::rgb(208, 0, 0));
  // The end date stays today, so moving the start to the day after leaves an empty range.
  drv.pickDate(w.dtpStart, "2009-12-16");
  drv.click(w.Picture2);
  EXPECT_EQ(w.mshResult.textMatrix(1, 1), "");  // a start after the end lists nothing
  drv.clickButton(w.Toolbar1, "Exit");

  // Kind 1 is a record view: its Check button is hidden, and its column 16 holds the acceptance
  // status rather than an id.
  auto& record = open(1);
  EXPECT_EQ(record.caption(), "采购入库验收记录");
  EXPECT_FALSE(record.Toolbar1.button("Check").visible());
  EXPECT_EQ(record.mshResult.textMatrix(0, 16), "验收情况");
  // The goods master's present dosage form and approval number; a goods gone
  // from the master keeps the row's own.
  EXPECT_EQ(row(record.mshResult, 2),
            (qtest::Texts{"2", "2009-12-15", "华东医药", "1001", "阿莫西林", "0.25g*24", "片剂", "华北制药",
                          "国药准字H2", "盒", "B01", "2011-06-30", "10", "2.5", "10", "", "", ""}));
  // Row 1 is goods 2002, which has no master row, so it keeps the 胶囊 written on the ledger line.
  EXPECT_EQ(record.mshResult.textMatrix(1, 6), "胶囊");
  drv.click(record.Command1);
  EXPECT_EQ(record.mshResult.textMatrix(0, 16), "验收结论");
  drv.dblClickCell(record.mshResult, 1, 1);  // no entry in the records
  drv.clickButton(record.Toolbar1, "Exit");

  struct Case {
    int kind;
    const char* caption;
    const char* partnerHeading;
    const char* quantity;
    int cols;
  };
  // Each of kinds 2 to 4 lists the single line of its own prefix (RT, XS, XT). Stored quantities
  // show differently per kind: RT's -5 shows as -5, XS's -5 shows as 5, and XT's 5 shows as -5.
  // Column 8 shows the master's approval number in every case.
  for (const Case& c : {Case{2, "采购退货出库复核记录", "供货单位", "-5", 15}, Case{3, "销售出库复核记录", "购货单位", "5", 13},
                        Case{4, "销售退货入库验收记录", "购货单位", "-5", 13}}) {
    auto& f = open(c.kind);
    EXPECT_EQ(f.caption(), c.caption);
    EXPECT_EQ(f.mshResult.rows(), 2) << c.caption;
    EXPECT_EQ(f.mshResult.cols(), c.cols) << c.caption;
    EXPECT_EQ(f.mshResult.textMatrix(0, 2), c.partnerHeading);
    EXPECT_EQ(f.mshResult.textMatrix(1, 12), c.quantity) << c.caption;
    EXPECT_EQ(f.mshResult.textMatrix(1, 8), "国药准字H2");
    drv.clickButton(f.Toolbar1, "Exit");
  }
}

TEST_F(AcceptanceTest, KeysSearchBarcodeThenNumberOrCodeThenName) {
  add({});
  add({.number = "6902", .name = "板蓝根", .barcode = "", .pyjm = "blg"});
  add({.number = "3003", .name = "ab胶囊", .barcode = "", .pyjm = "xyz"});
  auto& w = open(0);
  struct Case {
    const char* key;
    qtest::Texts names;
  };
  const Case cases[] = {{"6901", {"阿莫西林"}},  // barcode
                        {"690", {"阿莫西林"}},   // the barcode wins over the number 6902
                        {"69021", {}},
                        {"6902", {"板蓝根"}},    // no barcode: the goods number
                        {"am'x", {"阿莫西林"}},  // pinyin code, apostrophe dropped
                        {"ab", {"ab胶囊"}}};     // no code: the name
  // An empty result must be preceded by the help message box, registered before the Enter that
  // raises it. After every search, focus is expected back in the search box.
  for (const Case& c : cases) {
    if (c.names.empty()) desk.expectMsgBox(ctx.FrugScanHelp, "商品信息检索", ui::vbInformation);
    drv.retype(w.txtFrugScan, c.key);
    drv.press(w.txtFrugScan, ui::Key::Enter);
    qtest::Texts names;
    // Column 6 holds the goods name in kind 0. Blank names are skipped so that a search finding
    // nothing yields an empty list.
    for (int r = 1; r < w.mshResult.rows(); ++r)
      if (!w.mshResult.textMatrix(r, 6).empty()) names.push_back(w.mshResult.textMatrix(r, 6));
    EXPECT_EQ(names, c.names) << c.key;
    EXPECT_EQ(w.activeControl(), &w.txtFrugScan);
  }
}

TEST_F(AcceptanceTest, AnEntryWritesTheFourValuesOnItsRowAndTheLastEntryStays) {
  // other is written first and gets the lower id. Because the newest id is listed first, grid row
  // 1 is id, and the click chooses it.
  const int other = add({.list = "RK200912150002"});
  const int id = add({});
  auto& w = open(0);
  drv.clickCell(w.mshResult, 1, 1);
  // The handler is registered before the Check click that opens the dialog. It checks the defaults
  // (合格/合格, two checkers), then makes one save refused for a missing checker. Two saves follow,
  // through Picture4 and then Command1. The second save changes only the result and the checker.
  desk.onModal<frmFrugStockCheckWindow>("frmFrugStockCheckWindow", [&](frmFrugStockCheckWindow& e) {
    EXPECT_FALSE(e.controlBox());
    EXPECT_EQ(e.labListNumber.caption(), "RK200912150001");
    EXPECT_EQ(e.labQuantity.caption(), "10");
    EXPECT_EQ(e.labIndate.caption(), "2011-06-30");
    EXPECT_EQ(e.comQuality.text(), "合格");
    EXPECT_EQ(e.comCheckResult.text(), "合格");
    EXPECT_EQ(e.comCheckMan.listCount(), 2);
    desk.expectMsgBox("【验收员】不能为空，请重新选择！", "提示", ui::vbCritical);
    drv.click(e.Command1);
    drv.choose(e.comQuality, "不合格");
    drv.choose(e.comCheckMan, "王五");
    desk.expectMsgBox("数据保存完成！", "提示", ui::vbInformation);
    drv.click(e.Picture4);
    drv.choose(e.comCheckResult, "不合格");
    drv.choose(e.comCheckMan, "赵六");
    desk.expectMsgBox("数据保存完成！", "提示", ui::vbInformation);
    drv.click(e.Command1);
    drv.click(e.Command2);
  });
  drv.clickButton(w.Toolbar1, "Check");
  // The database row must hold the first save's quality, the second save's result and checker, and
  // today's date. The four values are compared as one concatenated string.
  const auto row = db().first("select qualitycondition,checkresult,checkdate,checkman from instore where id=?", {id});
  EXPECT_EQ(row->at(0) + row->at(1) + row->at(2) + row->at(3), "不合格不合格2009-12-15赵六");
  // coalesce turns a null checker into "", showing the other line was never written.
  EXPECT_EQ(db().scalar("select coalesce(checkman,'') from instore where id=?", {other}), "");
  EXPECT_EQ(w.mshResult.textMatrix(1, 15), "");  // shown after the next query
  drv.click(w.Command1);
  EXPECT_EQ(w.mshResult.textMatrix(1, 15), "赵六");
  // Acceptance entries are expected to write no Log rows.
  EXPECT_EQ(count("Log"), 0);
}

TEST_F(AcceptanceTest, AnEntryForALineGoneMeanwhileSaysNothingWasSaved) {
  const int id = add({});
  auto& w = open(0);
  desk.onModal<frmFrugStockCheckWindow>("frmFrugStockCheckWindow", [&](frmFrugStockCheckWindow& e) {
    // The line is deleted while the dialog is already open, so the save that follows must report
    // that nothing was stored.
    db().exec("delete from instore where id=?", {id});
    drv.choose(e.comCheckMan, "王五");
    desk.expectMsgBox("该入库记录已不存在，验收结果未保存！", "提示", ui::vbCritical);
    drv.click(e.Command1);
    drv.click(e.Picture3);
  });
  // Double-clicking a listed line opens the entry dialog, unlike the empty register, which answers
  // with a message.
  drv.dblClickCell(w.mshResult, 1, 2);
}

TEST_F(AcceptanceTest, TheGoodsMasterComesWithTheLinesAsALookUpPerLineGaveIt) {
  // Goods found by a number in other letters, found twice (the first row
  // wins), found with no values, not found, and a line without a number
  // (looked up as the empty number it shows).
  db().exec("insert into frug (frugnumber, jx, confirmnumber) values('AB1','颗粒剂','国药准字H3'), "
            "('3003','丸剂','国药准字H4'), ('3003','散剂','国药准字H5'), ('4004',null,null), ('','空号','国药准字H0')");
  // Five XS lines, each with quantity -2, for numbers that are found, found by other letters,
  // found twice, found with nulls, and not found.
  for (const char* number : {"1001", "ab1", "3003", "4004", "9999"})
    add({.list = "XS200912150001", .number = number, .quantity = "-2"});
  // A line with no goods number and its own Jx 胶囊, to show what the empty-number lookup does.
  testsupport::LedgerRow("XS200912150002", "2009年12月").set("OperDate", "2009-12-15").set("Jx", "胶囊").write(db());
  add({.list = "RT200912150001", .number = "3003", .quantity = "-1"});

  // Each register's rows as its statement gave them, with columns 6 and 8
  // then read goods by goods, row by row.
  auto former = [&](const char* prefix, const char* quantity) {
    // Builds the expected rows newest first, in the grid's column order 1 to 12. The last column
    // is the quantity expression each register uses.
    std::vector<qtest::Texts> rows;
    for (const auto& r : db().query(std::string("select operdate,providername,frugnumber,frugname,specification,jx,"
                                                "factory,confirmnumber,frugunit,batchnumber,indate,") +
                                        quantity + " from instore where substr(listnumber,1,2)=? order by id desc",
                                    {prefix})) {
      qtest::Texts row;
      for (std::size_t i = 0; i < r.size(); ++i) row.push_back(r.at(i));
      // first returns the first matching master row or nothing. When a row is found, both fields
      // are replaced even if they are empty (as for 4004's nulls). When nothing is found, the
      // ledger's own values stay.
      if (const auto goods = db().first("select jx, confirmnumber from frug where frugnumber=?", {row[2]})) {
        row[5] = goods->at(0);
        row[7] = goods->at(1);
      }
      rows.push_back(row);
    }
    return rows;
  };
  struct Case {
    int kind;
    const char* prefix;
    const char* quantity;
  };
  // XS lines are checked in kind 3, with the stored quantity negated. RT lines are checked in kind
  // 2, with the quantity as stored.
  for (const Case& c : {Case{3, "XS", "-val(quantity)"}, Case{2, "RT", "quantity"}}) {
    auto& w = open(c.kind);
    std::vector<qtest::Texts> shown;
    for (int r = 1; r < w.mshResult.rows(); ++r) {
      qtest::Texts cells;
      // Column 0 holds the sequence number, so the comparison starts at column 1.
      for (int col = 1; col <= 12; ++col) cells.push_back(w.mshResult.textMatrix(r, col));
      shown.push_back(cells);
    }
    EXPECT_EQ(shown, former(c.prefix, c.quantity)) << c.prefix;
    drv.clickButton(w.Toolbar1, "Exit");
  }
}

TEST_F(AcceptanceTest, ARegisterOfMoreLinesThanTheGridTakesShowsTheNewestAndSaysHowMany) {
  // One line more than the grid takes, all today; goods numbered by their order.
  db().exec(
      "with recursive n(i) as (select 1 union all select i+1 from n where i<?) "
      "insert into instore (ListNumber, OperDate, FrugNumber, FrugName, Quantity) "
      "select 'XS200912150001', '2009-12-15', printf('%06d', i), '阿莫西林', '-1' from n",
      {forms::kMaxListRows + 1});
  auto& w = open(3);
  EXPECT_EQ(w.caption(), "销售出库复核记录（仅显示前100000条）");
  // One heading row plus kMaxListRows data rows means exactly one line is left out. The caption
  // and cells below imply kMaxListRows is 100000.
  ASSERT_EQ(w.mshResult.rows(), forms::kMaxListRows + 1);
  // Newest first: row 1 is the last inserted, 100001. The last grid row, sequence 100000, holds
  // 000002, so only 000001 is left out.
  EXPECT_EQ(w.mshResult.textMatrix(1, 3), "100001");
  EXPECT_EQ(w.mshResult.textMatrix(forms::kMaxListRows, 0), "100000");
  EXPECT_EQ(w.mshResult.textMatrix(forms::kMaxListRows, 3), "000002");
  // A search that finds fewer shows them all under the plain caption.
  drv.retype(w.txtFrugScan, "000001\r");
  EXPECT_EQ(w.caption(), "销售出库复核记录");
  EXPECT_EQ(w.mshResult.rows(), 2);
  EXPECT_EQ(w.mshResult.textMatrix(1, 3), "000001");
}

TEST_F(AcceptanceTest, AnEmptyRegisterRefusesTheEntryAndPrintsItsRange) {
  auto& w = open(0);
  // With no lines, double-clicking row 1 refuses the entry instead of opening the dialog.
  desk.expectMsgBox("请选择验收单据！", "提示", ui::vbCritical);
  drv.dblClickCell(w.mshResult, 1, 1);
  drv.clickButton(w.Toolbar1, "Print");
  EXPECT_EQ(ctx.GridPrintSource, 28);
  EXPECT_EQ(ctx.PrintTitle, "商品入库验收");
  // The default range starts and ends today, and both dates are joined with "--->".
  EXPECT_EQ(ctx.GridPrintTime, "2009-12-15--->2009-12-15");
  EXPECT_EQ(out.previewed.size(), 1u);
}

}  // namespace
