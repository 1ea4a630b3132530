/*
 * When the window loads it opens the company help site in the desktop browser. Its label then
 * shows the address and whether the browser opened it or the user must type it by hand; Close or
 * Esc unloads the window.
 */
#include "app/frmHelp.h"

#include "app/brand.h"
#include "ui/desktop.h"

namespace app {

frmHelp::frmHelp(ui::Session& s) : AppForm(s, "frmHelp") {
  Command1.onClick = [this] { unload(); };
}

void frmHelp::design() {
  setCaption("帮助");
  setMinButton(false);
  setMaxButton(false);
  setStartUpPosition(ui::spCenterScreen);
  move(0, 0, 6000, 2200);
  Label1.move(240, 240, 5400, 900);
  Label1.setWordWrap(true);
  Command1.move(4440, 1260, 1095, 375);
  Command1.setCaption("关闭");
  Command1.setCancel(true);
}

void frmHelp::Form_Load() {
  const std::string url = HelpSiteUrl();
  if (desktop().openUrl(url))
    Label1.setCaption("已在浏览器中打开公司网站：" + url);
  else
    Label1.setCaption("无法打开浏览器，请访问公司网站：" + url);
}

}  // namespace app
