// The program: one executable; its books live in the data folder.
#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <filesystem>

#include "app/context.h"
#include "app/memory.h"
#include "app/pictures.h"
#include "app/startup.h"
#include "product/windows.h"
#include "qtui/environment.h"
#include "qtui/qt_desktop.h"
#include "qtui/report_output.h"

namespace {

std::filesystem::path programFolder() {
  std::error_code ec;
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::current_path() : self.parent_path();
}

// The program's pictures, drawn in code, by resource name.
QImage programPicture(const std::string& name) {
  auto p = app::RenderPicture(name);
  return p ? qtui::imageFromRgba(p->width, p->height, p->rgba.data()) : QImage();
}

}  // namespace

int main(int argc, char** argv) {
  app::KeepFreedMemory();
  QApplication qapp(argc, argv);
  QCoreApplication::setApplicationName("qzr");
  // The desktop's menu entry (qzr.desktop) and the windows' icon: the logo.
  QGuiApplication::setDesktopFileName("qzr");
  QApplication::setWindowIcon(QIcon(QPixmap::fromImage(programPicture(app::LogoPicture(0)))));
  qtui::useChinese();
  qtui::QtDesktop desktop;
  desktop.pictures().setSource(programPicture);
  qtui::ReportOutput output;
  int rc = 0;
  {
    app::AppContext ctx(desktop, output);
    ctx.AppPath = programFolder().string();
    ctx.DataPath = qtui::dataFolder().toStdString();
    product::RegisterWindows(ctx.forms());
    product::RegisterLayouts(ctx.layouts);
    bool running = false;
    desktop.dispatch([&] { running = app::Main(ctx); });
    if (running) rc = desktop.exec();
    desktop.discardWindows();
  }
  return rc;
}
