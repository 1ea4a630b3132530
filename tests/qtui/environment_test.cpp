// The data folder and Qt's own texts in Chinese.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QLocale>
#include <QPushButton>

#include "qtui/environment.h"
#include "report_test_app.h"

namespace {

TEST(EnvironmentTest, DataFolderIsGivenByTheEnvironmentElseTheUsersDataFolder) {
  report_test::ensureApp();
  // The variable is removed again so that the default folder is checked next and later tests do
  // not inherit it.
  qputenv("QZR_DATA_DIR", "/srv/shop/books");
  EXPECT_EQ(qtui::dataFolder(), "/srv/shop/books");
  qunsetenv("QZR_DATA_DIR");
  QString folder = qtui::dataFolder();
  EXPECT_TRUE(folder.endsWith("/" + QCoreApplication::applicationName())) << folder.toStdString();
  // Without the variable, the folder ends in the application name and lies under ~/.local/share or
  // under XDG_DATA_HOME.
  EXPECT_TRUE(folder.contains("/.local/share/") || folder.startsWith(qEnvironmentVariable("XDG_DATA_HOME")))
      << folder.toStdString();
}

TEST(EnvironmentTest, QtsOwnDialogsSpeakChineseWhateverTheLocale) {
  report_test::ensureApp();
  // An English default locale first, so the Chinese texts checked below can come only from
  // useChinese().
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  ASSERT_TRUE(qtui::useChinese()) << "Qt's Chinese translations are not installed";
  QDialogButtonBox buttons(QDialogButtonBox::Cancel | QDialogButtonBox::Open);
  EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), "取消");
  EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print"), "打印");
  // In QLocale, day 1 is Monday.
  EXPECT_EQ(QLocale().dayName(1), "星期一");  // the calendar's names
}

}  // namespace
