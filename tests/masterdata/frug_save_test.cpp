// The goods window's add, modify, delete and clearing: what is stored, the
// duplicate tests, goods the ledger names, and the barcode copied to the ledger.
#include "app/frmGlyMM.h"
#include "app/password.h"
#include "forms/look.h"
#include "masterdata/frmFrug.h"
#include "masterdata/register_goods.h"
#include "masterdata_fixture.h"
#include "support/fault.h"
#include "support/ledger_rows.h"

namespace {

using masterdata::frmFrug;

// Fixture for saving goods through the window. It registers the goods windows and the
// administrator password window only when they are not yet registered. It also seeds one goods
// type, one dosage form and one unit, so the combo boxes that typeGoods fills have items to match.
class FrugSave : public mdtest::MasterDataTest {
 protected:
  FrugSave() {
    if (!ctx.forms().has("frmFrug")) masterdata::RegisterGoodsWindows(ctx.forms());
    if (!ctx.forms().has("frmGlyMM")) ctx.forms().add<app::frmGlyMM>("frmGlyMM");
    // The seeded names 西药, 片剂 and 盒 are the exact texts typeGoods types into comType, comJx and
    // comUnit.
    db().exec("insert into FrugType (typenumber,pyjm,typename) values('01','xy','西药')");
    db().exec("insert into FrugJx (typenumber,pyjm,typename) values('01','pj','片剂')");
    db().exec("insert into FrugComputation (typenumber,pyjm,typename) values('01','h','盒')");
  }

  frmFrug& win() { return open<frmFrug>("frmFrug"); }

  // Writes a goods row straight into frug without going through the window. Code 'yp', type, unit,
  // quantity 10, price 1 and percent 0 are fixed. reserve1 is set to 'r' so the modify test can
  // see it emptied. The barcode is empty unless one is given.
  void addGoods(const std::string& number, const std::string& name, const std::string& factory,
                const std::string& specText, const std::string& confirm, const std::string& barcode = "") {
    db().exec(
        "insert into frug (frugnumber,pyjm,frugname,frugtype,factory,specification,confirmnumber,barcode,"
        "frugunit,quantity,newinprice,frugpercent,reserve1) values(?,'yp',?,'西药',?,?,?,?,'盒','10','1','0','r')",
        {number, name, factory, specText, confirm, barcode});
  }
  // Writes one stock-ledger row under list JH001 for the given period. The tests read these rows
  // back from instore, where FrugNumber and BarCode tie them to a goods item.
  void addLedgerRow(const std::string& frugNumber, const std::string& period, const std::string& barcode) {
    testsupport::LedgerRow("JH001", period).set("FrugNumber", frugNumber).set("BarCode", barcode).write(db());
  }
  // Clicking column 1 of the row loads that record into the fields. rowOf gives -1 for a number
  // not in the grid, so the assertion stops the test before a click on a row that does not exist.
  void showGoods(frmFrug& f, const std::string& number) {
    const int r = rowOf(f.mshResult, number);
    ASSERT_GT(r, 0) << number;
    drv.clickCell(f.mshResult, r, 1);
  }
  // Types a record that passes the checks of either edition.
  void typeGoods(frmFrug& f, const std::string& name, const std::string& factory, const std::string& specText,
                 const std::string& confirm) {
    drv.retype(f.txtName, name);
    drv.retype(f.comType, "西药");
    drv.retype(f.txtFactory, factory);
    drv.retype(f.txtSpecification, specText);
    drv.retype(f.comUnit, "盒");
    drv.retype(f.txtComfirmNumber, confirm);
    drv.retype(f.txtQuantity, "10");
    drv.retype(f.txtNewInPrice, "2.5");
    drv.retype(f.txtPercent, "0");
    // Only edition 0 checks the dosage form, barcode, prescription, insurance and class fields, so
    // they are filled only then. In the other edition these boxes stay as the window left them.
    if (ctx.SystemMode == 0) {
      drv.retype(f.comJx, "片剂");
      drv.retype(f.txtBarcode, "无");
      drv.retype(f.comPrescription, "处方药");
      drv.retype(f.comMedicalInsurance, "是");
      drv.retype(f.comBigClass, "国产商品");
    }
  }
  // The expected box is queued before the click because it appears during the click. The notice
  // text tells an add from a modify.
  void save(frmFrug& f, const char* notice) {
    desk.expectMsgBox(notice, "提示", ui::vbInformation);
    drv.click(f.comSave);
  }
  // Returns the first cell of the result as text, so counts are compared with strings such as "1".
  std::string count(const char* sql) { return db().scalar(sql); }
};

// With an empty frug table the suggested number is 201000. Surrounding spaces are trimmed from the
// name and the specification. The typed code "WSSC " is stored lower-cased as "wssc". The
// specification " 100mg*100 " is stored upper-cased as "100MG*100".
TEST_F(FrugSave, AddStoresCodeLowerAndSpecificationUpperAndLogsTheRow) {
  auto& f = win();
  drv.click(f.comAdd);
  typeGoods(f, " 维生素C片 ", "华北制药", " 100mg*100 ", "");
  drv.retype(f.txtPyJm, "WSSC ");
  save(f, "商品信息增加完成！！！");

  auto row = db().first("select * from frug");
  ASSERT_TRUE(row);
  EXPECT_EQ((*row)["frugnumber"], "201000");
  EXPECT_EQ((*row)["frugname"], "维生素C片");
  EXPECT_EQ((*row)["pyjm"], "wssc");
  EXPECT_EQ((*row)["specification"], "100MG*100");
  EXPECT_EQ((*row)["barcode"], "");  // hidden in the goods edition
  // After an add, CurrentId points at the row just inserted.
  EXPECT_EQ(f.CurrentId, std::stoi((*row)["id"]));
  // The log row names the module and the action. NewData holds the stored fields as "name:value|"
  // pairs, and xNote names the table.
  auto log = db().first("select * from Log");
  ASSERT_TRUE(log);
  EXPECT_EQ((*log)["OperModu"], "商品基本信息设置");
  EXPECT_EQ((*log)["OperContent"], "增加");
  EXPECT_NE((*log)["NewData"].find("frugnumber:201000|"), std::string::npos);
  EXPECT_EQ((*log)["xNote"], "Frug");
  // A successful save returns the window to state 0 with the change flag cleared and the fields
  // locked. The total is recounted, here to 1.
  EXPECT_EQ(f.EditState, 0);
  EXPECT_EQ(f.ChangeFlag, 0);
  EXPECT_EQ(f.labTotal.caption(), "1");
  EXPECT_TRUE(f.txtName.locked());
}

// Numbers typed with thousands commas or an exponent pass their checks as
// whole numbers and are stored as those numbers, so every later read agrees.
TEST_F(FrugSave, NumberBoxesStoreTheNumberTheirCheckRead) {
  // Price mode 2 shows the trade and retail price boxes, so they are typed too. Traced values:
  // "1,000" becomes 1000, " 1,234.5 " becomes 1234.5 and "1e3" becomes 1000. "+12.50" keeps its
  // trailing zero, and "1,5" becomes 15 because the comma is taken as a thousands separator.
  ctx.PriceMode = 2;
  auto& f = win();
  drv.click(f.comAdd);
  typeGoods(f, "维生素C片", "华北制药", "100mg", "");
  drv.retype(f.txtQuantity, "1,000");
  drv.retype(f.txtNewInPrice, " 1,234.5 ");
  drv.retype(f.txtTradePrice, "1e3");
  drv.retype(f.txtRetailPrice, "+12.50");
  drv.retype(f.txtPercent, "1,5");
  save(f, "商品信息增加完成！！！");
  EXPECT_EQ(db().scalar("select quantity||' '||newinprice||' '||tradeprice||' '||retailprice||' '||frugpercent "
                        "from frug"),
            "1000 1234.5 1000 12.50 15");
}

// Each case stores Vc片/10MG/华北制药/H001 and then types vc片 with " 10mg ". The letter case and the
// surrounding spaces of name, specification and maker never make a difference. In edition 1 the
// maker decides and the approval number is ignored. In edition 0 the approval number decides,
// whatever the maker.
TEST_F(FrugSave, DuplicateGoodsTestFollowsTheEditionAndIgnoresLetterCase) {
  struct Case {
    int mode;
    const char* factory;
    const char* confirm;
    bool refused;
  };
  const Case cases[] = {
      {1, "华北制药", "", true},          // goods edition: same maker
      {1, "华北制药 ", "H999", true},     // the approval number does not count there
      {1, "太极制药", "", false},         // another maker
      {0, "太极制药", "h001", true},      // drug edition: same approval number, any case
      {0, "华北制药", "H002", false},     // another approval number
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + c.factory + c.confirm);
    // The table is emptied each round so every case starts from the single stored row.
    db().exec("delete from frug");
    addGoods("201000", "Vc片", "华北制药", "10MG", "H001");
    ctx.SystemMode = c.mode;  // read when the window loads
    auto& f = win();
    drv.click(f.comAdd);
    typeGoods(f, "vc片", c.factory, " 10mg ", c.confirm);
    // A refused save leaves one row and keeps the window in add state. Closing therefore asks
    // about unsaved data, and Yes is queued so the close succeeds.
    if (c.refused) {
      desk.expectMsgBox("该商品资料已经存在！！！", "提示", ui::vbCritical);
      drv.click(f.comSave);
      EXPECT_EQ(count("select count(*) from frug"), "1");
      EXPECT_EQ(f.EditState, 1);
      desk.expectMsgBox("修改的数据没有存盘，确认退出吗?", "提示", 0, ui::vbYes);
    } else {
      save(f, "商品信息增加完成！！！");
      EXPECT_EQ(count("select count(*) from frug"), "2");
    }
    // The close must succeed so the next case reloads the window and reads the new edition.
    EXPECT_TRUE(drv.close(f));
  }
}

// The typed name, maker and specification match the stored row. The message that appears is the
// number check, so that check runs first. Nothing is written to the log.
TEST_F(FrugSave, ExistingNumberIsRefusedBeforeTheDuplicateGoodsTest) {
  addGoods("201000", "Vc片", "华北制药", "10MG", "H001");
  auto& f = win();
  drv.click(f.comAdd);
  typeGoods(f, "Vc片", "华北制药", "10MG", "");
  drv.retype(f.txtFrugNumber, "201000");
  desk.expectMsgBox("【商品编号】不能重复，请重新输入！！！", "提示", ui::vbCritical);
  drv.click(f.comSave);
  EXPECT_EQ(logRows(), 0);
}

// The goods duplicate test does not run on modify. The typed code "VCP" keeps its capitals, and
// the specification "10mg " is trimmed but not upper-cased. reserve1, stored as 'r', is emptied.
// OldData carries the previous name.
TEST_F(FrugSave, ModifyKeepsCaseSkipsTheGoodsTestAndEmptiesReserve1) {
  addGoods("201000", "Vc片", "华北制药", "10MG", "H001");
  addGoods("201001", "钙片", "太极制药", "5MG", "H002");
  auto& f = win();
  showGoods(f, "201001");
  drv.click(f.comModify);
  EXPECT_EQ(f.EditState, 2);
  EXPECT_TRUE(f.txtFrugNumber.locked());
  EXPECT_TRUE(f.txtName.hasFocus());
  typeGoods(f, "Vc片", "华北制药", "10mg ", "");  // the same goods as 201000 is allowed here
  drv.retype(f.txtPyJm, "VCP");
  save(f, "商品信息修改完成！！！");
  auto row = db().first("select * from frug where frugnumber='201001'");
  EXPECT_EQ((*row)["pyjm"], "VCP");
  EXPECT_EQ((*row)["specification"], "10mg");
  EXPECT_EQ((*row)["reserve1"], "");
  auto log = db().first("select * from Log");
  EXPECT_EQ((*log)["OperContent"], "修改");
  EXPECT_NE((*log)["OldData"].find("frugname:钙片|"), std::string::npos);
}

// Goods 201000 has ledger rows in two periods, and another item 201009 has one. Answering No
// leaves the record shown with Save disabled. Answering Yes enters state 2 with number, name and
// code locked grey, and focus skips to the type box. The new barcode then replaces the ledger
// barcode of both 201000 rows, while the 201009 row keeps its own.
TEST_F(FrugSave, ReferencedGoodsModifyLocksKeysAndCopiesTheBarcodeToEveryPeriod) {
  ctx.SystemMode = 0;
  addGoods("201000", "Vc片", "华北制药", "10MG", "H001", "无");
  db().exec("update frug set jx='片剂',prescription='处方药',medicalinsurance='是',bigclass='国产商品'");
  addLedgerRow("201000", "2009年11月", "无");
  addLedgerRow("201000", "2009年12月", "无");
  addLedgerRow("201009", "2009年12月", "无");
  auto& f = win();
  showGoods(f, "201000");

  const char* question = "已有该商品的进销存信息，该商品名称及编号不能修改，继续修改其它信息吗？【Y/N】";
  desk.expectMsgBox(question, "提示", 0, ui::vbNo);
  drv.click(f.comModify);
  // After No, Save stays disabled and Modify stays enabled.
  EXPECT_FALSE(f.comSave.enabled());
  EXPECT_TRUE(f.comModify.enabled());

  desk.expectMsgBox(question, "提示", 0, ui::vbYes);
  drv.click(f.comModify);
  EXPECT_EQ(f.EditState, 2);
  EXPECT_TRUE(f.comType.hasFocus());
  for (ui::TextBox* key : {&f.txtFrugNumber, &f.txtName, &f.txtPyJm}) {
    EXPECT_TRUE(key->locked()) << key->name();
    EXPECT_EQ(key->backColor(), forms::kLockedColour);
  }
  EXPECT_FALSE(f.txtBarcode.locked());
  drv.retype(f.txtBarcode, "6901234567892");
  drv.retype(f.txtFactory, "太极制药");
  save(f, "商品信息修改完成！！！");

  EXPECT_EQ(count("select factory from frug"), "太极制药");
  EXPECT_EQ(count("select count(*) from instore where BarCode='6901234567892'"), "2");
  EXPECT_EQ(count("select BarCode from instore where FrugNumber='201009'"), "无");
}

// No goods row exists, but a ledger row already uses 201000, the number suggested for an empty
// table. Add asks nothing about ledger rows. The save still copies the stored barcode, here empty,
// over that ledger row's barcode.
TEST_F(FrugSave, AddingUnderAnOldNumberTakesOverItsLedgerRows) {
  addLedgerRow("201000", "2009年11月", "6901234567892");
  auto& f = win();
  drv.click(f.comAdd);
  typeGoods(f, "Vc片", "华北制药", "", "");
  save(f, "商品信息增加完成！！！");
  // The goods edition stores an empty barcode, and the ledger follows it.
  EXPECT_EQ(count("select BarCode from instore"), "");
}

TEST_F(FrugSave, AFailingLedgerUpdateLeavesNothingBehind) {
  // Updates to instore fail from here on. The ledger barcode copy that is part of the add
  // therefore fails.
  testsupport::RefuseWrites(db(), "update", "instore");
  addLedgerRow("201000", "2009年12月", "无");
  auto& f = win();
  drv.click(f.comAdd);
  typeGoods(f, "Vc片", "华北制药", "", "");
  desk.expectMsgBox("数据录入错误！", "提示", ui::vbCritical);
  drv.click(f.comSave);
  // After the failure no goods row and no log row remain. The window stays in add state with the
  // typed name kept.
  EXPECT_EQ(count("select count(*) from frug"), "0");
  EXPECT_EQ(logRows(), 0);
  EXPECT_EQ(f.EditState, 1);
  EXPECT_EQ(f.txtName.text(), "Vc片");
}

// A goods item named in the ledger is refused before any question, yet EditState still becomes 3
// and Modify stays enabled. For the other item, No deletes nothing and leaves Save disabled. Yes
// removes the row and logs 删除. It also recounts the total to 1, clears the fields and disables
// Modify.
TEST_F(FrugSave, ReferencedGoodsCannotBeDeletedOthersAreDeletedWithALogRow) {
  addGoods("201000", "Vc片", "华北制药", "10MG", "H001");
  addGoods("201001", "钙片", "太极制药", "5MG", "H002");
  addLedgerRow("201000", "2009年11月", "");
  auto& f = win();
  showGoods(f, "201000");
  desk.expectMsgBox("已有该商品的进销存信息，该商品不能被删除！", "提示", ui::vbCritical);
  drv.click(f.comDelete);
  EXPECT_EQ(f.EditState, 3);
  EXPECT_TRUE(f.comModify.enabled());  // still the shown record

  showGoods(f, "201001");
  desk.expectMsgBox("确定删除:商品编号[201001],名称:[钙片]商品信息吗?", "提示", 0, ui::vbNo);
  drv.click(f.comDelete);
  EXPECT_EQ(f.EditState, 3);
  EXPECT_FALSE(f.comSave.enabled());
  desk.expectMsgBox("确定删除:商品编号[201001],名称:[钙片]商品信息吗?", "提示", 0, ui::vbYes);
  desk.expectMsgBox("商品信息删除完成！！！", "提示", ui::vbInformation);
  drv.click(f.comDelete);
  EXPECT_EQ(count("select count(*) from frug"), "1");
  EXPECT_EQ(count("select OperContent from Log"), "删除");
  EXPECT_EQ(f.labTotal.caption(), "1");
  EXPECT_EQ(f.txtName.text(), "");
  EXPECT_FALSE(f.comModify.enabled());
}

TEST_F(FrugSave, AFailingDeleteSaysSoInTheProgramsWordsAndKeepsTheGoods) {
  addGoods("201001", "钙片", "太极制药", "5MG", "H002");
  // Log inserts fail, so the delete reports the input error. The goods row and the shown fields
  // both remain.
  testsupport::RefuseWrites(db(), "insert", "Log");
  auto& f = win();
  showGoods(f, "201001");
  desk.expectMsgBox("确定删除:商品编号[201001],名称:[钙片]商品信息吗?", "提示", 0, ui::vbYes);
  desk.expectMsgBox("数据录入错误！", "提示", ui::vbCritical);
  drv.click(f.comDelete);
  EXPECT_EQ(count("select count(*) from frug"), "1");
  EXPECT_EQ(f.txtName.text(), "钙片");
}

// Command2 is visible for the fixture's login. No to the first question ends at once. An empty
// password then ends without a message, and a wrong one gives an information box while the goods
// stay. The right password leads to a second question and then clears frug only. The ledger rows
// stay, no log row is written, and the grid keeps only its headings.
TEST_F(FrugSave, ClearAllAsksTwiceAndTheAdministratorPassword) {
  addGoods("201000", "Vc片", "华北制药", "10MG", "H001");
  addLedgerRow("201000", "2009年11月", "");
  auto& f = win();
  ASSERT_TRUE(f.Command2.visible());
  const char* first = "此操作非常危险，将清空商品基本信息，继续吗?[Y/N]";
  // Queues a handler for the modal password window that types the password and presses Command1.
  // It is queued before the click that opens the window.
  auto typePassword = [this](const std::string& pass) {
    desk.onModal<app::frmGlyMM>("frmGlyMM", [this, pass](app::frmGlyMM& g) {
      drv.type(g.Text1, pass);
      drv.click(g.Command1);
    });
  };

  desk.expectMsgBox(first, "提示", 0, ui::vbNo);
  drv.click(f.Command2);
  typePassword("");
  desk.expectMsgBox(first, "提示", 0, ui::vbYes);
  drv.click(f.Command2);  // no password: ends silently
  typePassword("WRONG");
  desk.expectMsgBox(first, "提示", 0, ui::vbYes)
      .expectMsgBox("管理员密码错误,不能进行数据初始化！！！", "提示", ui::vbInformation);
  drv.click(f.Command2);
  EXPECT_EQ(count("select count(*) from frug"), "1");

  typePassword(app::InitialPassword());
  desk.expectMsgBox(first, "提示", 0, ui::vbYes)
      .expectMsgBox("确实清空商品基本信息吗?[Y/N]", "提示", 0, ui::vbYes)
      .expectMsgBox("商品基本资料已清空！", "提示", ui::vbInformation);
  drv.click(f.Command2);
  EXPECT_EQ(count("select count(*) from frug"), "0");
  EXPECT_EQ(count("select count(*) from instore"), "1");
  EXPECT_EQ(logRows(), 0);
  EXPECT_EQ(f.labTotal.caption(), "0");
  EXPECT_EQ(f.mshResult.rows(), 1);  // the headings alone
}

TEST_F(FrugSave, ClearAllIsTheAdministratorsOnly) {
  // Logs in as a non-administrator. Command2 is hidden, and calling ClearAllFrug directly still
  // gives the permission message.
  loginAs("张三", std::string(85, '1'));
  auto& f = win();
  EXPECT_FALSE(f.Command2.visible());
  desk.expectMsgBox("很抱歉,只有管理员有此权限！", "提示", ui::vbCritical);
  f.ClearAllFrug();
}

}  // namespace
