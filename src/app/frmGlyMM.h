// The administrator password prompt, and the two checks that administrator-only
// actions make before they go on.
#pragma once

#include <string>
#include <string_view>

#include "app/context.h"
#include "ui/ui.h"

namespace app {

class frmGlyMM : public AppForm {
 public:
  explicit frmGlyMM(ui::Session& s);

  // The trimmed password typed, or "" when cancelled; kept after the prompt closed.
  std::string Pass;

  ui::Label Label1{this, "Label1"};
  ui::TextBox Text1{this, "Text1"};
  ui::CommandButton Command1{this, "Command1"};
  ui::CommandButton Command2{this, "Command2"};

 protected:
  void design() override;
};

// True when the logged-in operator is "管理员"; otherwise shows
// "很抱歉,只有管理员有此权限！" (stop icon, title "提示") and returns false.
bool RequireAdministrator(AppContext& ctx);

// Shows frmGlyMM modally. An empty answer returns false silently; an answer
// that does not verify against OperPassword (the stored hash) shows `refusal`
// (information icon, title "提示") and returns false; a right one returns true.
bool ConfirmAdministratorPassword(AppContext& ctx, std::string_view refusal);

}  // namespace app
