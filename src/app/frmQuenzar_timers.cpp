// The main window's timers: clock, period and logo; the companion program.
#include <filesystem>

#include "app/frmQuenzar.h"
#include "app/pictures.h"
#include "ui/desktop.h"

namespace app {

namespace {

constexpr int kUploadEvery = 240;  // minutes
constexpr const char* kCompanion = "Relaydock.exe";

}  // namespace

void frmQuenzar::Timer1_Timer() {
  auto now = desktop().now();
  StatusBar1.panel(2).setText("系统时间:" + now.dateText() + " " + now.timeText());
  StatusBar1.panel(3).setText("当前会计期间：" + ctx().CurPeriod);
  PictureBox1.paintPicture(Image1(LogoFrame).picture());
  if (++LogoFrame > kLogoFrameCount - 1) LogoFrame = 0;
}

void frmQuenzar::Timer3_Timer() {
  ++UploadMinutes;
  Label4.setCaption("上传倒计时:" + std::to_string(kUploadEvery - UploadMinutes));
  if (UploadMinutes < kUploadEvery) return;
  UploadMinutes = 0;
  Label4.setCaption("上传倒计时:" + std::to_string(kUploadEvery));
  // A fixed path beside the program; a copy still running from the last start is left alone.
  const std::string path = (std::filesystem::path(ctx().AppPath) / kCompanion).string();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return;
  if (companionRunning && companionRunning(path)) return;
  desktop().startProgram(path, {}, ui::vbNormalFocus);
}

}  // namespace app
