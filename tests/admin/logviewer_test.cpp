// The operation-log list (dates, filters, order, printing) and the detail
// window (captions by table, rows paired by place, changes in red).
#include <gtest/gtest.h>

#include <vector>

#include "admin/frmLog.h"
#include "admin/logviewer_captions.h"
#include "admin/frmLogShow.h"
#include "admin/register_logs.h"
#include "app/sharedlog.h"
#include "support/app_fixture.h"

namespace {

using admin::frmLog;
using admin::frmLogShow;
using Texts = std::vector<std::string>;

// Cells are compared with this value to tell the changed pieces.
constexpr ui::Colour kRed = 255;

class LogViewerTest : public testsupport::AppTest {
 protected:
  // Registration lets frmLog and frmLogShow be created by name.
  LogViewerTest() { admin::RegisterLogsWindows(ctx.forms()); }

  int addLog(const std::string& man, const std::string& time, const std::string& modu, const std::string& content,
             const std::string& oldData, const std::string& newData, const std::string& note) {
    db().exec("insert into Log(OperMan, OperTime, OperModu, OperContent, OldData, NewData, xNote) "
              "values(?, ?, ?, ?, ?, ?, ?)",
              {man, time, modu, content, oldData, newData, note});
    // The returned id is what showDetail needs and what the list's hidden last column shows.
    return static_cast<int>(db().lastInsertId());
  }

  frmLog& open() {
    auto& f = ctx.forms().instance<frmLog>("frmLog");
    f.show(ui::Modeless);
    return f;
  }

  static Texts column(const ui::FlexGrid& g, int c) {
    Texts out;
    for (int r = 0; r < g.rows(); ++r) out.push_back(g.textMatrix(r, c));
    return out;
  }
  static Texts items(const ui::ComboBox& combo) {
    Texts out;
    for (int i = 0; i < combo.listCount(); ++i) out.push_back(combo.list(i));
    return out;
  }

  // Opens the detail of the list's grid row `r` and hands it to `check`.
  void openDetail(frmLog& f, int r, std::function<void(frmLogShow&)> check) {
    // The handler is installed before the double-click because the detail window is modal and can
    // be inspected only while shown; Command1 closes it.
    desk.onModal<frmLogShow>("frmLogShow", [&](frmLogShow& s) {
      check(s);
      drv.click(s.Command1);
    });
    // Row 0 holds the headings, so r counts data rows from 1.
    drv.dblClickCell(f.mshResult, r, 2);
  }

  // The detail window of one log id, opened as the list would open it.
  void showDetail(int id, std::function<void(frmLogShow&)> check) {
    // frmLogShow takes the log id from frmLog's Id, so setting it here does what a double-click in
    // the list does.
    ctx.forms().instance<frmLog>("frmLog").Id = std::to_string(id);
    desk.onModal<frmLogShow>("frmLogShow", [&](frmLogShow& s) {
      check(s);
      drv.click(s.Picture3);
    });
    // The modal show returns once the handler has clicked Picture3.
    ctx.forms().instance<frmLogShow>("frmLogShow").show(ui::Modal);
  }
};

TEST_F(LogViewerTest, LoadListsTodaysRowsNewestFirstWithTheFilterChoices) {
  addLog("管理员", "2009-12-15 08:00:00", "进入系统", "", "", "", "");
  addLog("管理员", "2009-12-15 08:30:00", "商品信息设置", "修改", "FrugNumber:1|", "FrugNumber:2|", "Frug");
  addLog("张三", "2009-12-14 10:00:00", "采购入库", "增加", "", "ListNumber:R1|", "Instore");
  addLog("张三", "2009-12-16 00:00:01", "商品信息设置", "删除", "FrugNumber:3|", "", "Frug");
  auto& f = open();
  const auto& g = f.mshResult;

  EXPECT_EQ(f.dtpStart.value(), "2009-12-15");
  EXPECT_EQ(f.dtpEnd.value(), "2009-12-15");
  // Both filter lists start with 全部, followed by the distinct values from every log row whatever
  // its date. The empty action is one of those values.
  EXPECT_EQ(items(f.Combo1), (Texts{"全部", "商品信息设置", "进入系统", "采购入库"}));
  EXPECT_EQ(items(f.comContent), (Texts{"全部", "", "修改", "删除", "增加"}));
  EXPECT_EQ(f.Combo1.text(), "全部");
  EXPECT_EQ(f.comContent.text(), "全部");

  // The headings plus today's two rows; the row from the day before and the one just past midnight
  // of the next day are left out.
  ASSERT_EQ(g.rows(), 3);
  ASSERT_EQ(g.cols(), 9);
  EXPECT_EQ(column(g, 0), (Texts{"序号", "1", "2"}));
  EXPECT_EQ(column(g, 2), (Texts{"操作时间", "2009-12-15 08:30:00", "2009-12-15 08:00:00"}));
  Texts headings;
  for (int c = 1; c < 8; ++c) headings.push_back(g.textMatrix(0, c));
  EXPECT_EQ(headings, (Texts{"操作员", "操作时间", "操作模块", "操作内容", "旧数据", "新数据", "备注"}));
  EXPECT_EQ(g.textMatrix(2, 3), "进入系统");
  // The hidden column 8 (width 0) holds the log id; the newest row is the second log inserted, so
  // its id is 2.
  EXPECT_EQ(g.textMatrix(1, 8), "2");
  const int widths[] = {500, 800, 1800, 1800, 800, 2300, 2300, 600, 0};
  for (int c = 0; c < 9; ++c) EXPECT_EQ(g.colWidth(c), widths[c]) << c;
  for (int c = 0; c < 9; ++c) {
    EXPECT_EQ(g.cellBackColorAt(0, c), ui::rgb(208, 0, 0)) << c;
    EXPECT_EQ(g.cellForeColorAt(0, c), ui::vbWindowBackground) << c;
  }
  // After loading, the current cell is the first data row's number column.
  EXPECT_EQ(g.row(), 1);
  EXPECT_EQ(g.col(), 0);
}

TEST_F(LogViewerTest, DateRangeIncludesBothWholeDays) {
  addLog("管理员", "2009-12-13 23:59:59", "A", "x", "", "", "");
  addLog("管理员", "2009-12-14 00:00:00", "A", "x", "", "", "");
  addLog("管理员", "2009-12-16 23:59:59", "A", "x", "", "", "");
  addLog("管理员", "2009-12-17 00:00:00", "A", "x", "", "", "");
  auto& f = open();
  EXPECT_EQ(f.mshResult.rows(), 1);  // nothing today: headings only
  EXPECT_EQ(f.mshResult.textMatrix(0, 1), "操作员");

  drv.pickDate(f.dtpStart, "2009-12-14");
  drv.pickDate(f.dtpEnd, "2009-12-16");
  drv.click(f.Command1);
  // Both bounds cover whole days: the last second before the start day and the first second after
  // the end day are both excluded.
  EXPECT_EQ(column(f.mshResult, 2), (Texts{"操作时间", "2009-12-16 23:59:59", "2009-12-14 00:00:00"}));

  // A start after the end selects nothing.
  drv.pickDate(f.dtpStart, "2009-12-17");
  // Picture2 runs the same query as Command1.
  drv.click(f.Picture2);
  EXPECT_EQ(f.mshResult.rows(), 1);
  EXPECT_EQ(f.mshResult.textMatrix(0, 2), "操作时间");
}

TEST_F(LogViewerTest, ModuleAndActionFiltersCombine) {
  addLog("管理员", "2009-12-15 08:00:00", "商品信息设置", "修改", "", "", "Frug");
  addLog("管理员", "2009-12-15 08:01:00", "商品信息设置", "删除", "", "", "Frug");
  addLog("管理员", "2009-12-15 08:02:00", "客户信息设置", "修改", "", "", "Customer");
  auto& f = open();
  ASSERT_EQ(f.mshResult.rows(), 4);

  drv.choose(f.Combo1, "商品信息设置");
  drv.click(f.Command1);
  // Rows within one module still come newest first.
  EXPECT_EQ(column(f.mshResult, 4), (Texts{"操作内容", "删除", "修改"}));
  drv.choose(f.comContent, "修改");
  drv.click(f.Command1);
  EXPECT_EQ(column(f.mshResult, 2), (Texts{"操作时间", "2009-12-15 08:00:00"}));
  drv.choose(f.Combo1, "全部");
  drv.click(f.Command1);
  // With the module back to 全部, the action filter alone keeps both 修改 rows, the newer one first.
  EXPECT_EQ(column(f.mshResult, 3), (Texts{"操作模块", "客户信息设置", "商品信息设置"}));
}

TEST_F(LogViewerTest, FilterTextWithApostropheIsBound) {
  // Apostrophes and SQL text in the filter values must match literally; two rows means the
  // headings plus the match.
  addLog("管理员", "2009-12-15 08:00:00", "O'Brien", "x'; drop table Log; --", "", "", "");
  auto& f = open();
  drv.choose(f.Combo1, "O'Brien");
  drv.choose(f.comContent, "x'; drop table Log; --");
  drv.click(f.Command1);
  EXPECT_EQ(f.mshResult.rows(), 2);
}

TEST_F(LogViewerTest, PrintsTheGridWithTitleAndPeriodAndExitCloses) {
  addLog("管理员", "2009-12-15 08:00:00", "进入系统", "", "", "", "");
  auto& f = open();
  drv.clickButton(f.Toolbar1, "Print");
  ASSERT_EQ(out.previewed.size(), 1u);
  EXPECT_EQ(ctx.GridPrintSource, 34);
  EXPECT_EQ(ctx.PrintTitle, "操作日志查询");
  // The period joins the two picked dates with "--->".
  EXPECT_EQ(ctx.GridPrintTime, "2009-12-15--->2009-12-15");
  std::vector<std::string> men;
  // The Field1 items are the operator column, heading first.
  for (const auto* item : out.previewed.back().pages.at(0).findAll("Field1")) men.push_back(item->text);
  EXPECT_EQ(men, (Texts{"操作员", "管理员"}));

  drv.clickButton(f.Toolbar1, "Exit");
  EXPECT_FALSE(f.loaded());
}

TEST_F(LogViewerTest, DoubleClickOpensTheRowButNotTheHeadings) {
  addLog("管理员", "2009-12-15 08:00:00", "进入系统", "", "", "", "");
  const int id = addLog("张三", "2009-12-15 09:00:00", "商品信息设置", "修改", "FrugNumber:1|", "FrugNumber:2|",
                        "Frug");
  auto& f = open();
  drv.dblClickCell(f.mshResult, 0, 2);  // no window expected
  // A double-click on the headings leaves Id untouched.
  EXPECT_EQ(f.Id, "");

  openDetail(f, 1, [&](frmLogShow& s) {
    EXPECT_EQ(s.labModu.caption(), "商品信息设置");
    EXPECT_EQ(s.labType.caption(), "修改");
    EXPECT_EQ(s.labOperMan.caption(), "张三");
    EXPECT_EQ(column(s.mshResult, 1), (Texts{"旧数据", "FrugNumber:1"}));
  });
  // Opening a row's detail leaves that row's hidden id in Id.
  EXPECT_EQ(f.Id, std::to_string(id));
  // Each double-click loads the window afresh.
  openDetail(f, 2, [&](frmLogShow& s) {
    EXPECT_EQ(s.labModu.caption(), "进入系统");
    EXPECT_EQ(s.mshResult.rows(), 2);
    // A log with empty images still shows one blank data row.
    EXPECT_EQ(column(s.mshResult, 0), (Texts{"序号", ""}));
  });
}

TEST_F(LogViewerTest, ModifiedDocumentShowsCaptionsAndOnlyTheChangedRowInRed) {
  const int id = addLog("管理员", "2009-12-15 08:00:00", "采购入库", "修改",
                        "FrugNumber:0001|FrugName:Price片|Price:1.5|TotalPrice:15|",
                        "FrugNumber:0001|FrugName:Price片|Price:1.6|TotalPrice:15|", "Instore");
  showDetail(id, [&](frmLogShow& s) {
    const auto& g = s.mshResult;
    EXPECT_EQ(column(g, 0), (Texts{"序号", "1", "2", "3", "4"}));
    // Captions replace text anywhere in the image, values included, so the Price inside the
    // product name changes too. TotalPrice is replaced before Price, so it gets its own caption.
    EXPECT_EQ(column(g, 1), (Texts{"旧数据", "商品编号:0001", "商品名称:单价片", "单价:1.5", "总金额:15"}));
    EXPECT_EQ(column(g, 2), (Texts{"新数据", "商品编号:0001", "商品名称:单价片", "单价:1.6", "总金额:15"}));
    for (int r = 1; r < g.rows(); ++r) {
      // Only row 3, where the price went from 1.5 to 1.6, differs, so only its two data cells are
      // red; the number column never is.
      const bool red = r == 3;
      EXPECT_EQ(g.cellForeColorAt(r, 1) == kRed, red) << r;
      EXPECT_EQ(g.cellForeColorAt(r, 2) == kRed, red) << r;
      EXPECT_NE(g.cellForeColorAt(r, 0), kRed);
    }
    EXPECT_EQ(g.cellBackColorAt(0, 1), ui::rgb(0, 192, 0));
    EXPECT_EQ(g.colWidth(1), 4400);
    EXPECT_EQ(g.row(), 1);
    EXPECT_EQ(g.col(), 0);
  });
}

TEST_F(LogViewerTest, OtherTablesKeepTheirFieldNames) {
  const int id = addLog("管理员", "2009-12-15 08:00:00", "商品信息设置", "修改", "FrugNumber:1|Price:2|",
                        "FrugNumber:1|Price:3|", "Frug");
  showDetail(id, [&](frmLogShow& s) {
    // The note Frug has no caption table, so the field names stay as stored.
    EXPECT_EQ(column(s.mshResult, 1), (Texts{"旧数据", "FrugNumber:1", "Price:2"}));
  });
}

TEST_F(LogViewerTest, AddedRowFillsOnlyTheNewSideAndDeletedOnlyTheOld) {
  const int added = addLog("管理员", "2009-12-15 08:00:00", "操作员设置", "增加", "",
                           "WorkNumber:2001|Name:张三|WorkNote:PyJm|", "operman");
  const int deleted = addLog("管理员", "2009-12-15 08:00:00", "业务员设置", "删除",
                             "WorkNumber:01|Name:李四|PyJm:ls|WorkNote:无|", "", "Seller");
  showDetail(added, [&](frmLogShow& s) {
    EXPECT_EQ(column(s.mshResult, 1), (Texts{"旧数据", "", "", ""}));
    // The note is matched without regard to case, so operman picks OperMan's captions; that table
    // has no caption for WorkNote.
    EXPECT_EQ(column(s.mshResult, 2), (Texts{"新数据", "工号:2001", "姓名:张三", "WorkNote:PyJm"}));
    // No cell on the new side of an added row is red, even though every piece differs from the
    // empty old side.
    for (int r = 1; r < 4; ++r) EXPECT_NE(s.mshResult.cellForeColorAt(r, 2), kRed);
  });
  showDetail(deleted, [&](frmLogShow& s) {
    EXPECT_EQ(column(s.mshResult, 1), (Texts{"旧数据", "工号:01", "姓名:李四", "拼音简码:ls", "备注:无"}));
    EXPECT_EQ(column(s.mshResult, 2), (Texts{"新数据", "", "", "", ""}));
  });
}

TEST_F(LogViewerTest, PiecesArePairedByPlaceWhenADocumentGainsALine) {
  const int id = addLog("管理员", "2009-12-15 08:00:00", "费用", "修改", "OperMan:a|",
                        "OperMan:a|TotalPrice:5|", "CHARGE");
  showDetail(id, [&](frmLogShow& s) {
    const auto& g = s.mshResult;
    EXPECT_EQ(column(g, 1), (Texts{"旧数据", "操作员:a", ""}));
    EXPECT_EQ(column(g, 2), (Texts{"新数据", "操作员:a", "金额:5"}));
    // The empty piece after the last "|" is compared with the new line.
    EXPECT_EQ(g.cellForeColorAt(2, 1), kRed);
    EXPECT_NE(g.cellForeColorAt(1, 1), kRed);
  });
}

TEST_F(LogViewerTest, UnknownIdShowsNothing) {
  showDetail(999, [&](frmLogShow& s) {
    EXPECT_EQ(s.labModu.caption(), "");
    EXPECT_EQ(s.labOperMan.caption(), "");
    EXPECT_EQ(column(s.mshResult, 1), (Texts{"旧数据", ""}));
  });
}

TEST_F(LogViewerTest, RealOperatorImageHasCaptionsAndNoPassword) {
  // GetRecordText gives the row's field:value| image before and after the update, as the windows
  // log it.
  std::string before = app::GetRecordText(db(), "OperMan", "id", 1);
  db().exec("update OperMan set Tele = '123' where id = 1");
  std::string after = app::GetRecordText(db(), "OperMan", "id", 1);
  app::WriteLog(db(), ctx.shared(), "操作员设置", "修改", before, after, "OperMan");
  const int id = static_cast<int>(db().lastInsertId());
  showDetail(id, [&](frmLogShow& s) {
    const Texts old = column(s.mshResult, 1);
    EXPECT_EQ(old.at(1), "工号:1111");
    EXPECT_EQ(old.at(2), "姓名:管理员");
    for (const auto& piece : old) EXPECT_EQ(piece.find("密码"), std::string::npos) << piece;
    // Row 3 is the phone field, the only one changed, so its new side is red.
    EXPECT_EQ(s.mshResult.cellForeColorAt(3, 2), kRed);
    EXPECT_EQ(s.mshResult.textMatrix(3, 2), "联系电话:123");
  });
}

TEST(LogCaptions, MatchExactlyWithLetterCaseInTableOrder) {
  struct Case {
    std::string note, image, expected;
  };
  const Case cases[] = {
      {"Instore", "ProviderPyJm:a|PyJm:b|", "供应商或客户拼音简码:a|商品拼音简码:b|"},
      {"INSTORE", "TotalPrice:1|PriceSelect:2|Price:3|", "总金额:1|价格选择:2|单价:3|"},
      {"instore", "price:1|PRICE:2|", "price:1|PRICE:2|"},
      {"Charge", "TotalPrice:1|ChargeType:房租|", "金额:1|费用项目:房租|"},
      {"Unit", "UserName:a|UnitName:b|LiaiAddr:c|PostCode:d|LiaiTele:e|reserve1:f|",
       "用户姓名:a|单位名称:b|地址:c|邮编:d|联系电话:e|reserve1:f|"},
      {"Seller", "WorkNote:x|PyJm:y|OperRight:1|", "备注:x|拼音简码:y|操作权限:1|"},
      {"OperMan", "WorkNote:x|PyJm:y|OperRight:1|WorkLevel:2|", "WorkNote:x|PyJm:y|操作权限:1|级别:2|"},
      {"Frug", "FrugNumber:1|", "FrugNumber:1|"},
      {"", "Name:a|", "Name:a|"},
  };
  // Notes match in any letter case, but field names only in exact case, which is why price and
  // PRICE stay. An unknown or empty note leaves the image as it is. In the first case ProviderPyJm
  // is replaced before PyJm, as TotalPrice and PriceSelect are before Price.
  for (const auto& c : cases) EXPECT_EQ(admin::TranslateByNote(c.note, c.image), c.expected) << c.note;
}

}  // namespace
