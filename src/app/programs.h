// Outside programs the main window starts: the calculator (the first one
// found from a fixed list) and the companion program beside the executable.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

// The calculators looked for, in order.
const std::vector<std::string>& KnownCalculators();

// The first path of the list that is an existing regular file, or nullopt.
std::optional<std::string> FirstExisting(const std::vector<std::string>& paths);

// True when a running process was started from this program file (its
// executable or one of its command-line words is that path).
bool ProgramRunning(const std::string& path);

// The folder of the running executable.
std::string ProgramFolder();

}  // namespace app
