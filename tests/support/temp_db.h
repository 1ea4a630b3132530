// A fresh database in a temporary folder for each test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "data/db.h"

namespace testsupport {

// A folder removed with everything in it when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Each test gets its own database/qzrdata.db, made with every table.
class DbTest : public ::testing::Test {
 protected:
  void SetUp() override;
  std::filesystem::path dbFile() const { return dir_.path() / "database" / "qzrdata.db"; }

  TempDir dir_;
  std::unique_ptr<data::DbConn> db_;
};

}  // namespace testsupport
