/*
 * Makes a uniquely named folder under the system temp directory, removes it with everything in it
 * on destruction, and opens a fresh database for each DbTest.
 */
#include "support/temp_db.h"

#include <cstdlib>
#include <string>

namespace testsupport {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "qzr-test-XXXXXX").string();
  // mkdtemp replaces XXXXXX in place, which is why pattern then holds the path.
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error code keeps a failed removal from throwing in the destructor.
  std::filesystem::remove_all(path_, ec);
}

void DbTest::SetUp() { db_ = data::DbConn::create(dbFile()); }

}  // namespace testsupport
