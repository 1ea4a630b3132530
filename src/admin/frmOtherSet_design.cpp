// The settings dialog as designed: five tabs of captioned groups, 确定 and 取消.
#include "admin/frmOtherSet.h"

namespace admin {

namespace {

// A control's rectangle in twips, relative to its container.
struct Placed {
  int left, top, width, height;
};

}  // namespace

// Builds the five tabs; each group frame belongs to one tab through kGroupTab, and Form_Load shows
// tab 1.
void frmOtherSet::design() {
  setCaption("其它设置");
  setBorderStyle(ui::bsFixedDialog);
  setMinButton(false);
  setMaxButton(false);
  setShowInTaskbar(false);
  setStartUpPosition(ui::spCenterScreen);
  move(0, 0, 8460, 6930);

  tabS.move(120, 120, 8100, 5640);
  // Tabs are numbered 1 to 5 in this order, which is the order kGroupTab uses.
  for (const char* caption : {"系统设置", "销售价格设置", "结算及开票方式", "打印设置", "报表选择"}) tabS.add(caption);

  // The index of each group is its Frame1 index; both kGroupTab and the Frame1[n] references below
  // depend on this order.
  const struct {
    const char* caption;
    Placed at;
  } groups[] = {
      {"系统选择", {300, 540, 3800, 1100}},
      {"操作流程设置", {4220, 540, 3800, 1100}},
      {"统计金额设置", {300, 1740, 3800, 900}},
      {"销售是否打印销售单据设置", {4220, 1740, 3800, 1400}},
      {"销售是否弹出找零窗口", {300, 2760, 3800, 1100}},
      {"采购入库时是否强制输入有效期", {4220, 3260, 3800, 1100}},
      {"销售预售价格设置", {300, 540, 7720, 5040}},
      {"采购结算方式设置", {300, 540, 3800, 1500}},
      {"销售结算方式设置", {4220, 540, 3800, 1500}},
      {"采购开票方式设置", {300, 2160, 3800, 1100}},
      {"销售开票方式设置", {4220, 2160, 3800, 1100}},
      {"打印机及纸张设置", {300, 540, 3800, 1900}},
      {"打印机及纸张设置", {4220, 540, 3800, 1900}},
      {"入库出库单打印格式选择", {300, 2520, 3880, 2100}},
      {"结尾备注", {4220, 2520, 3800, 1260}},
      {"字体大小", {4220, 3900, 3800, 720}},
      {"销售出库报表打印设置", {300, 540, 7720, 1500}},
  };
  int index = 0;
  for (const auto& g : groups) {
    auto& f = Frame1.add(index++);
    f.setCaption(g.caption);
    f.move(g.at.left, g.at.top, g.at.width, g.at.height);
  }

  int label = 0;
  // Each call adds the next Label1 index, so the label indexes follow the order of the calls.
  auto addLabel = [&](ui::Control& in, const char* caption, Placed at) {
    auto& l = Label1.add(label++);
    l.setContainer(&in);
    l.setCaption(caption);
    l.setTransparent(true);
    l.move(at.left, at.top, at.width, at.height);
  };
  // Stacks the buttons 330 apart from top 300, indexed from 0: the third one sits at 960.
  auto options = [](ui::ControlArray<ui::OptionButton>& array, ui::Frame& in,
                    std::initializer_list<const char*> captions, int width) {
    int i = 0;
    for (const char* caption : captions) {
      auto& o = array.add(i);
      o.setContainer(&in);
      o.setCaption(caption);
      o.move(240, 300 + 330 * i, width, 300);
      ++i;
    }
  };
  auto place = [](ui::Control& c, ui::Frame& in, Placed at) {
    c.setContainer(&in);
    c.move(at.left, at.top, at.width, at.height);
  };
  // A check box at row n sits at top 300 + 330 × n.
  auto check = [&](ui::CheckBox& c, ui::Frame& in, const char* caption, int row) {
    c.setCaption(caption);
    place(c, in, {240, 300 + 330 * row, 3300, 300});
  };

  // Tab 1.
  options(Option2, Frame1[0], {"药品进销存管理系统", "商品进销存管理系统"}, 3300);
  check(Check11, Frame1[1], "跳过数据初始化，设置会计帐期", 1);
  addLabel(Frame1[2], "金额", {240, 420, 600, 255});
  place(txtTjJe, Frame1[2], {840, 360, 1800, 330});
  addLabel(Frame1[2], "元", {2700, 420, 400, 255});
  options(Option6, Frame1[3], {"询问是否打印销售单", "保存销售单据后自动打印销售单", "不打印"}, 3300);
  options(Option5, Frame1[4], {"不弹出", "弹出"}, 3300);
  options(Option7, Frame1[5], {"强制输入", "不强制输入"}, 3300);

  // Tab 2.
  options(Option4, Frame1[6],
          {"按采购进价比率设置销售价格", "开单不显示销售价格，自己输入销售价格",
           "不按采购进价比率，自己根据情况事先预置每种药品的销售价格（在药品基本信息中输入）"},
          7300);
  // The third caption runs nearly the frame's width.
  Option4[2].move(120, Option4[2].top(), 7560, 300);
  // Form_Load and the Option4 click handlers enable this frame only when price mode 0 is chosen.
  fraRate.setContainer(&Frame1[6]);
  fraRate.move(240, 1380, 7240, 2700);
  ui::TextBox* rates[] = {&txtPrice1, &txtPrice2, &txtPrice3, &txtPrice4, &txtPrice5};
  const char* rateLabels[] = {"预售价一", "预售价二", "预售价三", "预售价四", "预售价五"};
  // The rows are 480 apart: the fifth box is at top 2160 and ends at 2490, inside the 2700-high
  // frame.
  for (int i = 0; i < 5; ++i) {
    int top = 240 + 480 * i;
    addLabel(fraRate, rateLabels[i], {360, top + 45, 960, 255});
    place(*rates[i], fraRate, {1380, top, 1200, 330});
    addLabel(fraRate, "%", {2640, top + 45, 300, 255});
  }
  addLabel(Frame1[6], "输入说明：预售价一（指批发价格），预售价二（指零售价格）", {240, 4260, 7240, 255});

  // Tab 3.
  check(Check1, Frame1[7], "全部现款结清", 0);
  check(Check2, Frame1[7], "结算部分金额", 1);
  check(Check3, Frame1[7], "全部欠款挂帐", 2);
  check(Check4, Frame1[8], "全部现款结清", 0);
  check(Check5, Frame1[8], "结算部分金额", 1);
  check(Check6, Frame1[8], "全部欠款挂帐", 2);
  check(Check7, Frame1[9], "开票", 0);
  check(Check8, Frame1[9], "不开票", 1);
  check(Check9, Frame1[10], "开票", 0);
  check(Check10, Frame1[10], "不开票", 1);

  // Tab 4: printer, margins, format, closing remarks, font size.
  addLabel(Frame1[11], "打印纸宽度", {180, 345, 1000, 255});
  place(txtWidth, Frame1[11], {1200, 300, 2400, 330});
  addLabel(Frame1[11], "打印纸高度", {180, 765, 1000, 255});
  place(txtHeight, Frame1[11], {1200, 720, 2400, 330});
  addLabel(Frame1[11], "打印机名称", {180, 1185, 1000, 255});
  place(txtPrinterName, Frame1[11], {1200, 1140, 2400, 330});
  Command3.setCaption("打印设置");
  place(Command3, Frame1[11], {1200, 1500, 1200, 330});

  addLabel(Frame1[12], "左页边距", {120, 345, 780, 255});
  place(txtLeft, Frame1[12], {900, 300, 600, 330});
  addLabel(Frame1[12], "CM  上页边距", {1530, 345, 1140, 255});
  place(txtTop, Frame1[12], {2700, 300, 600, 330});
  addLabel(Frame1[12], "CM", {3330, 345, 360, 255});
  addLabel(Frame1[12], "右页边距", {120, 765, 780, 255});
  place(txtRight, Frame1[12], {900, 720, 600, 330});
  addLabel(Frame1[12], "CM  下页边距", {1530, 765, 1140, 255});
  place(txtBottom, Frame1[12], {2700, 720, 600, 330});
  addLabel(Frame1[12], "CM", {3330, 765, 360, 255});
  addLabel(Frame1[12], "标题起始位置:", {120, 1185, 1260, 255});
  place(txtPosi, Frame1[12], {1380, 1140, 600, 330});
  addLabel(Frame1[12], "CM", {2010, 1185, 360, 255});
  addLabel(Frame1[12], "说明：可以为小数,精确到三位，如0.088CM", {120, 1560, 3600, 255});

  const char* formats[] = {"格式0(系统默认格式)", "格式1(22x9.31)",   "格式2(22x9.31)", "格式3(22x9.31)",
                           "格式4(5.8x11.6)",     "格式5(24.1x9.31)", "格式6(24.1x14)", "格式7(22x9.31)"};
  // The option index is the format number that Command4_Click passes on through SelectedOption.
  for (int i = 0; i < 8; ++i) {
    auto& o = Option3.add(i);
    o.setContainer(&Frame1[13]);
    o.setCaption(formats[i]);
    // The first column is wider: format 0 has the long caption.
    o.move(i < 4 ? 60 : 2085, 300 + 330 * (i % 4), i < 4 ? 2025 : 1770, 300);
  }
  Command4.setCaption("预览");
  place(Command4, Frame1[13], {1300, 1660, 1200, 330});

  addLabel(Frame1[14], "结尾备注1:", {120, 345, 1000, 255});
  place(txtBz1, Frame1[14], {1140, 300, 2520, 330});
  addLabel(Frame1[14], "结尾备注2:", {120, 765, 1000, 255});
  place(txtBz2, Frame1[14], {1140, 720, 2520, 330});

  // A drop-down list accepts only its own entries; Form_Load adds the four size names.
  comFontSize.setStyle(ui::cbDropDownList);
  place(comFontSize, Frame1[15], {240, 300, 1800, 300});

  // Tab 5.
  options(Option1, Frame1[16], {"只打印销售单--不含进货价格", "只打印出库单-含进货价格", "销售单出库单都可以打印"},
          5000);

  Command1.setCaption("确定");
  Command1.move(5040, 5940, 1300, 420);
  Command2.setCaption("取消");
  Command2.setCancel(true);
  Command2.move(6600, 5940, 1300, 420);

  // Each button's index is captured, so only option 0 enables the mark-up frame.
  Option4.each([this](ui::OptionButton& o, int i) {
    o.onClick = [this, i] { fraRate.setEnabled(i == 0); };
  });
}

}  // namespace admin
