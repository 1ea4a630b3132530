// The rights editor: one check box per position, saved as 85 characters.
#include "admin/rights_editor.h"

#include <algorithm>
#include <exception>
#include <string_view>
#include <utility>

#include "app/mainmenu.h"
#include "app/sharedlog.h"
#include "data/value.h"
#include "masterdata/look.h"

namespace admin {

namespace {

constexpr const char* kAdministrator = "管理员";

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

frmOperRightSet::frmOperRightSet(ui::Session& session) : app::AppForm(session, "frmOperRightSet") {
  Command1.onClick = [this] { saveRights(); };
  Command2.onClick = [this] { unload(); };
  masterdata::OverlayButton(Picture6, Command1);
  masterdata::OverlayButton(Picture3, Command2);
}

void frmOperRightSet::Form_Load() {
  auto& list = ctx().forms().instance<frmOperRight>("frmOperRight");
  operId_ = static_cast<std::int32_t>(value::RoundEven(value::Val(list.Id)));
  rights_.clear();
  name_.clear();
  if (auto row = db().first("select WorkNumber, Name, OperRight from OperMan where id = ?", {operId_})) {
    Label1.setCaption(Label1.caption() + value::Trim((*row)["WorkNumber"]));
    Label2.setCaption(Label2.caption() + value::Trim((*row)["Name"]));
    rights_ = value::Trim((*row)["OperRight"]);
    name_ = value::Trim((*row)["Name"]);
  }
  if (rights_.empty()) {
    for (int i = 0; i < kRightPositions; ++i) Check1[i].setValue(ui::vbChecked);
  } else {
    int n = std::min<int>(static_cast<int>(rights_.size()), kRightPositions);
    for (int i = 0; i < n; ++i) Check1[i].setValue(rights_[i] == '1' ? ui::vbChecked : ui::vbUnchecked);
  }
  if (name_ == kAdministrator)
    for (int i = 0; i < kRightPositions; ++i) {
      Check1[i].setValue(ui::vbChecked);
      Check1[i].setEnabled(false);
    }
}

void frmOperRightSet::saveRights() {
  std::string rights;
  for (int i = 0; i < kRightPositions; ++i) rights += Check1[i].checked() ? '1' : '0';
  auto& db = this->db();
  try {
    data::Transaction tx(db);
    std::string before = app::GetRecordText(db, "OperMan", "Id", operId_);
    db.exec("update OperMan set OperRight = ? where id = ?", {rights, operId_});
    std::string after = app::GetRecordText(db, "OperMan", "Id", operId_);
    app::WriteLog(db, ctx().shared(), "操作员权限设置", "设置", before, after, "OperMan");
    tx.commit();
  } catch (const std::exception&) {
    MsgBox("数据录入错误！", ui::vbCritical, "提示");  // after the rollback
    return;
  }
  MsgBox("权限修改完成,重新启动系统后生效！", ui::vbInformation, "提示");
}

}  // namespace admin
