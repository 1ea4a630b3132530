// The upgrade window as designed: the notice, progress, counter and last
// upgrade lines over the two buttons; the watchdog and transfer timers.
#include "admin/frmUpdate.h"

namespace admin {

void frmUpdate::design() {
  setCaption("系统在线升级");
  setBorderStyle(ui::bsFixedSingle);
  setControlBox(false);
  setStartUpPosition(ui::spCenterScreen);
  move(0, 0, 6000, 3300);

  Label1.setCaption("正在下载升级文件....");
  Label1.setForeColor(ui::rgb(255, 0, 0));
  Label1.setVisible(false);
  Label1.move(240, 240, 5400, 255);
  ProgressBar1.move(240, 600, 5400, 300);
  Label3.setCaption("超时计数器：");
  Label3.move(240, 1080, 5400, 255);
  Label2.setCaption("系统最后一次升级时间：");
  Label2.move(240, 1440, 5400, 255);
  cmdGet.setCaption("在线升级");
  cmdGet.move(2400, 2160, 1500, 450);
  Command1.setCaption("退出");
  Command1.setCancel(true);  // Esc
  Command1.move(4140, 2160, 1500, 450);
  Timer1.setInterval(1000);
  Timer1.setEnabled(false);
  Inet1.setInterval(20);
  Inet1.setEnabled(false);
}

}  // namespace admin
