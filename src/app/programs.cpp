/*
 * Finds helper programs on Linux: a fixed list of calculator paths, the first path in a list that
 * exists as a regular file, whether a program is running as seen through /proc, and the folder of
 * the running executable.
 */
#include "app/programs.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace app {

namespace fs = std::filesystem;

const std::vector<std::string>& KnownCalculators() {
  static const std::vector<std::string> list = {"/usr/bin/gnome-calculator", "/usr/bin/kcalc",
                                                "/usr/bin/galculator",       "/usr/bin/mate-calc",
                                                "/usr/bin/qalculate-gtk",    "/usr/bin/xcalc"};
  return list;
}

std::optional<std::string> FirstExisting(const std::vector<std::string>& paths) {
  for (const auto& p : paths) {
    std::error_code ec;
    // Any error, such as no permission or a missing directory, counts as absent, and the search
    // moves to the next path.
    if (fs::is_regular_file(p, ec)) return p;
  }
  return std::nullopt;
}

bool ProgramRunning(const std::string& path) {
  std::error_code ec;
  fs::path target = fs::weakly_canonical(path, ec);
  // When the path cannot be resolved, it is compared exactly as given.
  if (ec) target = path;
  // Only entries with all-digit names are processes; if /proc cannot be opened or read, the loop
  // ends and the result is false.
  for (fs::directory_iterator it("/proc", ec), end; !ec && it != end; it.increment(ec)) {
    const auto name = it->path().filename().string();
    if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::error_code exeEc;
    // A process matches when its exe link resolves to the target. An unreadable link gives an
    // empty path, and the check falls back to the command line, whose NUL-separated words are
    // compared with both the given and the resolved path.
    if (fs::read_symlink(it->path() / "exe", exeEc) == target) return true;
    std::ifstream in(it->path() / "cmdline", std::ios::binary);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::size_t start = 0;
    while (start < all.size()) {
      std::size_t end0 = all.find('\0', start);
      if (end0 == std::string::npos) end0 = all.size();
      std::string word = all.substr(start, end0 - start);
      if (word == path || word == target.string()) return true;
      start = end0 + 1;
    }
  }
  return false;
}

std::string ProgramFolder() {
  std::error_code ec;
  auto self = fs::read_symlink("/proc/self/exe", ec);
  // If /proc/self/exe cannot be read, the current working directory is returned instead.
  return (ec ? fs::current_path() : self.parent_path()).string();
}

}  // namespace app
