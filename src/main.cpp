// The program: one executable beside its database folder.
#include <unistd.h>

#include <filesystem>
#include <iostream>

#include "data/db.h"

namespace {

std::filesystem::path programFolder() {
  std::error_code ec;
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::current_path() : self.parent_path();
}

}  // namespace

int main() {
  auto file = programFolder() / "database" / "qzrdata.db";
  try {
    auto db = std::filesystem::exists(file) ? data::DbConn::open(file) : data::DbConn::create(file);
    std::cout << "database: " << file.string() << "\n";
  } catch (const data::DbError& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  return 0;
}
