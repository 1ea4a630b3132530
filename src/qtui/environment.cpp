/*
 * Sets up two things before any window opens. The data folder comes from QZR_DATA_DIR when it is
 * non-empty, and otherwise from Qt's per-user application data location. Qt's Chinese translations
 * are installed, with a Chinese default locale.
 */
#include "qtui/environment.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTranslator>

namespace qtui {

QString dataFolder() {
  const QString given = qEnvironmentVariable("QZR_DATA_DIR");
  if (!given.isEmpty()) return given;
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

bool useChinese() {
  const QLocale chinese(QLocale::Chinese, QLocale::China);
  QLocale::setDefault(chinese);
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  bool any = false;
  // qtbase is tried before qt, and the first one that loads is installed. A translator that fails
  // to load is deleted. The locale stays Chinese even when both fail and false is returned.
  for (const char* name : {"qtbase", "qt"}) {
    auto* t = new QTranslator(QCoreApplication::instance());
    if (t->load(chinese, name, "_", folder)) {
      QCoreApplication::installTranslator(t);
      any = true;
      break;  // qt_zh_CN only gathers qtbase_zh_CN and the others
    }
    delete t;
  }
  return any;
}

}  // namespace qtui
