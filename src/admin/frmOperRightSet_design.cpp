// The rights editor as designed.
#include "admin/frmOperRightSet.h"

#include <tuple>
#include <vector>

namespace admin {

namespace {

struct RightsFrame {
  const char* caption;
  std::vector<int> positions;  // top to bottom
};

// Inclusive on both ends; when from is greater than to, the result is empty.
std::vector<int> range(int from, int to) {
  std::vector<int> v;
  for (int p = from; p <= to; ++p) v.push_back(p);
  return v;
}

// Nine frames; between them, each position from 1 to 85 appears exactly once, and the order in
// each list is the order of the boxes from top to bottom.
std::vector<RightsFrame> rightsFrames() {
  auto basic = range(2, 9);
  // Position 83 is inserted second, so this frame lists 1, 83, 2, …, 9.
  basic.insert(basic.begin(), {1, 83});
  auto finance = range(48, 57);
  finance.push_back(81);
  for (int p : range(58, 60)) finance.push_back(p);
  finance.push_back(85);
  auto system = range(71, 80);
  system.push_back(82);
  return {{"基本资料", basic},        {"采购管理", range(10, 18)}, {"销售管理", range(19, 33)},
          {"仓库管理", range(34, 47)}, {"财务管理", finance},       {"质量管理", range(61, 65)},
          {"决策支持", range(66, 70)}, {"系统设置", system},        {"其他权限", {84}}};
}

}  // namespace

void frmOperRightSet::design() {
  setCaption("操作权限设置");
  setBorderStyle(ui::bsFixedDialog);
  setMaxButton(false);
  setMinButton(false);
  setStartUpPosition(ui::spCenterOwner);
  move(0, 0, 12870, 9450);

  Label1.setCaption("操作员工号：");
  Label1.move(240, 150, 4200, 255);
  Label2.setCaption("操作员姓名：");
  Label2.move(4800, 150, 4200, 255);

  constexpr int kFrameWidth = 2460, kStep = 270;
  const auto frames = rightsFrames();
  for (int f = 0; f < static_cast<int>(frames.size()); ++f) {
    auto& frame = Frame1.add(f);
    frame.setCaption(frames[f].caption);
    const bool firstRow = f < 5;
    // The first five frames form the top row and the other four the bottom row, each placed 2520
    // apart: frame 7 is the third in the bottom row, at 120 + 2 × 2520 = 5160.
    const int left = 120 + (firstRow ? f : f - 5) * (kFrameWidth + 60);
    // Heights fit the longest list in each row: 15 boxes (销售管理) gives 15 × 270 + 330 = 4380, and
    // 11 boxes (系统设置) gives 3300. The top row ends at 4860, before the bottom row starts at 4950.
    frame.move(left, firstRow ? 480 : 4950, kFrameWidth, firstRow ? 15 * kStep + 330 : 11 * kStep + 330);
    int k = 0;
    for (int pos : frames[f].positions) {
      // The box index is the position minus 1, which is the index Form_Load and saveRights use
      // when they read or write the rights string.
      auto& box = Check1.add(pos - 1);
      box.setCaption(RightCaption(pos));
      box.setContainer(&frame);
      // The k-th box in a frame sits at top 270 + k × 270.
      box.move(120, 270 + k++ * kStep, kFrameWidth - 180, 255);
    }
  }

  Command1.setCaption("  确定");
  Command1.move(8400, 8400, 1500, 540);
  Command2.setCaption("  取消");
  Command2.setCancel(true);  // Esc
  Command2.move(10440, 8400, 1500, 540);
  // Each icon sits 120 in from its button's left and 90 below its top.
  for (auto [icon, picture, x] : {std::tuple{&Picture6, "icon:ok", 8520}, std::tuple{&Picture3, "icon:cancel", 10560}}) {
    icon->setPicture(picture);
    icon->setBorderStyle(0);
    icon->move(x, 8490, 360, 360);
    icon->setTabStop(false);
  }
}

}  // namespace admin
