// A session on the test desktop for ui tests; failures are collected so a
// test can also check that something fails.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/session.h"
#include "ui/testing/driver.h"
#include "ui/testing/test_desktop.h"
#include "ui/ui.h"

class UiTest : public ::testing::Test {
 protected:
  UiTest() {
    desk.onFailure = [this](const std::string& m) { failures.push_back(m); };
  }
  ~UiTest() override {
    desk.verifyDone();
    for (auto& f : failures) ADD_FAILURE() << f;
  }
  // Takes the failures so far (the test expected them).
  std::vector<std::string> takeFailures() { return std::exchange(failures, {}); }

  std::vector<std::string> failures;
  ui::testing::TestDesktop desk;
  ui::Session session{desk, "测试"};
  ui::testing::Driver drv{desk};
};

// Records events as "name.Event" lines.
struct EventLog {
  std::vector<std::string> lines;
  void operator()(const std::string& line) { lines.push_back(line); }
  std::string joined() const {
    std::string s;
    for (auto& l : lines) s += (s.empty() ? "" : " ") + l;
    return s;
  }
  void clear() { lines.clear(); }
};
