// The document window as designed: toolbar on top, the title and the
// header band, the line grid in a white frame, the price reference below.
#include "app/doclines.h"
#include "documents/frmStoreUpList.h"

namespace documents {

namespace {

constexpr ui::Colour kRed = ui::rgb(0xC0, 0x00, 0x00);
constexpr ui::Colour kBlue = ui::rgb(0x00, 0x00, 0xFF);
constexpr ui::Colour kCyan = ui::rgb(0xC0, 0xFF, 0xFF);
constexpr ui::Colour kGrey = ui::rgb(0xE0, 0xE0, 0xE0);

// Every caption label is transparent and 255 high, so only its text, position and width vary.
void label(ui::Label& l, const char* caption, int left, int top, int width) {
  l.setCaption(caption);
  l.setTransparent(true);
  l.move(left, top, width, 255);
}

void redBold(ui::Label& l) {
  l.setForeColor(kRed);
  l.setFont(ui::Font{"宋体", 10.5, true});
}

}  // namespace

void frmStoreUpList::design() {
  setCaption("采购入库单");
  setBorderStyle(ui::bsFixedSingle);
  setMaxButton(false);
  setShowInTaskbar(false);
  setStartUpPosition(ui::spCenterScreen);
  move(0, 0, 11865, 7500);

  Toolbar1.move(0, 0, 11865, 600);
  // The first argument is the button key and the second its caption; separators have an empty key.
  Toolbar1.add("NewAdd", "新增").setToolTipText("新增采购入库单");
  Toolbar1.add("Save", "保存").setToolTipText("保存采购入库单");
  Toolbar1.add("", "", ui::tbrSeparator);
  Toolbar1.add("Add", "增明细").setToolTipText("添加药品明细");
  Toolbar1.add("Del", "删明细").setToolTipText("删除药品明细");
  Toolbar1.add("", "", ui::tbrSeparator);
  Toolbar1.add("Print", "打印").setToolTipText("打印采购入库单");
  Toolbar1.add("", "", ui::tbrSeparator);
  Toolbar1.add("AddFrug", "增商品");
  Toolbar1.add("", "", ui::tbrSeparator);
  Toolbar1.add("Count", "统计");
  Toolbar1.add("", "", ui::tbrSeparator);
  Toolbar1.add("Exit", "退出").setToolTipText("返回主菜单");

  // Picture2 and Picture3 share one spot. Timer1_Timer swaps which of the two is visible, so the
  // icon blinks while the gift alarm is on.
  Picture2.move(7680, 20, 495, 495);
  Picture3.move(7680, 20, 495, 495);
  Picture2.setPicture("icon:ok");
  Picture3.setPicture("icon:close");
  Picture3.setVisible(false);  // the gift alarm at rest
  for (auto* p : {&Picture1, &Picture2, &Picture3}) {
    p->setBorderStyle(0);
    p->setTabStop(false);
  }
  Picture1.move(10800, 360, 960, 960);
  Picture1.setPicture("logo:0");
  // Every 500 ms; CheckGiftDue turns it on only when the held amount reaches the limit.
  Timer1.setInterval(500);
  Timer1.setEnabled(false);

  LabTitle.setCaption("采购入库单");
  LabTitle.setForeColor(kBlue);
  LabTitle.setFont(ui::Font{"楷体_GB2312", 14.25, true});
  LabTitle.setTransparent(true);
  LabTitle.move(5040, 600, 2400, 375);

  // Each caption label sits just left of its value label: 日期 at 360 and its value at 960.
  label(labDate, "日期：", 360, 1020, 600);
  label(LabRq, "", 960, 1020, 1500);
  label(Label2, "制单：", 4800, 1020, 720);
  label(labMakeList, "", 5520, 1020, 1500);
  label(Label3, "单据号：", 8040, 1020, 840);
  label(labListNumber, "", 8880, 1020, 1900);
  for (auto* l : {&LabRq, &labMakeList, &labListNumber}) redBold(*l);

  // A white filled rectangle from top 1320 to 5175 sits behind the header fields and the line
  // grid, which ends at 5055.
  Shape1.setFillStyle(0);
  Shape1.setFillColor(ui::vbWhite);
  Shape1.setBorderColor(ui::vbWhite);
  Shape1.move(60, 1320, 11745, 3855);

  label(labProviderIndex, "供应商检索：", 240, 1480, 1200);
  txtProvider.move(1440, 1440, 1455, 300);
  // Cyan marks the fields the operator types into. The grey, locked 应付金额 box is filled by
  // SumPayMoney.
  txtProvider.setBackColor(kCyan);
  label(LabProviderName, "供应商名称：", 3120, 1480, 1200);
  txtProviderName.move(4320, 1440, 2775, 300);
  txtProviderName.setBackColor(ui::vbWhite);
  txtProviderName.setLocked(true);
  label(labCgy, "采购员：", 7215, 1480, 750);
  comStockUpMan.move(7965, 1440, 1020, 300);  // a three-character name shows whole
  label(Label9, "对方销售单号：", 9000, 1480, 1320);
  txtDfDh.move(10320, 1440, 1455, 300);
  txtDfDh.setBackColor(kCyan);

  label(labPrice, "销售价格选择：", 60, 1840, 1260);
  comPrice.move(1320, 1800, 1215, 300);
  label(Label7, "是否开票：", 2700, 1840, 900);
  comMakeBill.move(3600, 1800, 975, 300);
  label(Label1, "结算类型：", 4800, 1840, 960);
  comBalance.move(5760, 1800, 1575, 300);
  label(Label5, "应付金额：", 7560, 1840, 960);
  txtTotalPayMoney.move(8520, 1800, 855, 300);
  txtTotalPayMoney.setBackColor(kGrey);
  txtTotalPayMoney.setLocked(true);
  label(Label6, "结算金额：", 9600, 1840, 960);
  txtBalanceMoney.move(10560, 1800, 1215, 300);
  txtBalanceMoney.setBackColor(kCyan);

  mshResult.move(75, 2160, 11680, 2895);
  // The column count comes from app::doclines, the same constants the cell editor uses for its
  // column indices.
  mshResult.setCols(app::doclines::kColumns);
  mshResult.setRows(2);
  // One heading row and a fixed first column, so line rows start at 1.
  mshResult.setFixedRows(1);
  mshResult.setFixedCols(1);
  // Both editors stay hidden until a click or the Enter walk lays one over a cell.
  Text1.setBackColor(kCyan);
  Text1.setVisible(false);
  Combo1.setVisible(false);

  Label4.setForeColor(kBlue);
  Label4.setFont(ui::Font{"宋体", 9, true});
  Label4.setTransparent(true);
  Label4.move(1320, 5280, 4300, 255);
  label(Label10, "当前客户", 5760, 5280, 1000);
  Label10.setForeColor(kRed);
  Label10.setFont(ui::Font{"宋体", 9, true});
  mshResult1.move(120, 5520, 11655, 1575);
  // The lower grid has its own fixed 13 columns, unrelated to the line grid's layout.
  mshResult1.setCols(13);
  mshResult1.setRows(2);
  label(Label8, "", 120, 7200, 9800);
  Label8.setForeColor(kRed);
  Label8.setFont(ui::Font{"宋体", 9, true});
  Label8.setVisible(false);
  Command1.setCaption("当前客户");
  Command1.move(10080, 7080, 855, 375);
  Command2.setCaption("所有客户");
  Command2.move(10920, 7080, 855, 375);
  for (auto* b : {&Command1, &Command2}) b->setBackColor(kCyan);
}

}  // namespace documents
