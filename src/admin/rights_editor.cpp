/*
 * Finds the caption of a rights position. The fixed table is checked first, so its captions
 * override the menu's. Otherwise the caption comes from the first main-menu entry whose right
 * equals the position, with one leading blank removed. Positions outside the range, or with no
 * match, give "".
 */
#include "admin/rights_editor.h"

#include <string_view>
#include <utility>

#include "app/mainmenu.h"

namespace admin {

namespace {

// Positions whose caption is not their menu item's (84 governs no item).
constexpr std::pair<int, const char*> kOwnCaptions[] = {
    {5, "验收养护员信息设置"}, {12, "采购入库单修改"},     {13, "采购退货单修改"}, {21, "商品销售单修改"},
    {22, "销售退货单修改"},    {33, "赠品管理"},           {34, "商品溢损管理"},   {38, "商品进销存报表"},
    {51, "销售收款单"},        {52, "采购付款单"},         {63, "近期失效药品明细表"}, {73, "药品期初库存设置"},
    {80, "操作日志查询"},      {84, "低于进价销售"},       {85, "收据管理"},
};

}  // namespace

std::string RightCaption(int pos) {
  if (pos < 1 || pos > kRightPositions) return {};
  for (const auto& [p, caption] : kOwnCaptions)
    if (p == pos) return caption;
  for (const auto& def : app::MainMenu())
    if (def.right == pos) {
      std::string_view caption = def.caption;
      if (!caption.empty() && caption.front() == ' ') caption.remove_prefix(1);
      return std::string(caption);
    }
  return {};
}

}  // namespace admin
