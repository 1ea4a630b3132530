// The QApplication the report rendering tests paint with (offscreen in ctest).
#pragma once

#include <QApplication>

namespace report_test {

// Creates the application once for the whole test program.
inline void ensureApp() {
  static int argc = 1;
  static char name[] = "test_qtui";
  static char* argv[] = {name, nullptr};
  if (QApplication::instance() == nullptr) new QApplication(argc, argv);
}

}  // namespace report_test
