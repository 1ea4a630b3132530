/*
 * Checks a printer name against the installed device names by exact string comparison.
 */
#include "reports/output.h"

#include <algorithm>

namespace reports {

bool printerInstalled(const std::vector<std::string>& installed, std::string_view name) {
  return std::find(installed.begin(), installed.end(), name) != installed.end();
}

}  // namespace reports
