/*
 * Tests four pieces of the app: amounts written out in Chinese capitals, single digits in
 * capitals, EAN-13 check digits, and the wait that keeps events running. The table-driven tests
 * wrap each case in SCOPED_TRACE so that a failure names its input. The wait tests drive
 * app::WaitSeconds through two fakes. FakeDesk builds an EventPump from a "run one round" callback
 * and a "read the clock" callback, and its seconds clock wraps at 86400. WaitDesk is a ui::Desktop
 * that counts doEvents calls and sums the milliseconds passed to wait. Both fakes start near
 * midnight in some tests so that a wait crosses into the next day.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/capital.h"
#include "app/wait.h"
#include "ui/desktop.h"

namespace {

using app::DigitToChinese;
using app::MoneyToChinese;
using app::VerifyBarcode;

// The cases set the rules. Zero gives a single blank. A negative amount gets a 负 prefix. A zero
// between nonzero places gives 零. Sums such as 0.1 + 0.2 are read as their rounded value. Amounts
// of 10^16 or more give an empty string.
TEST(CapitalTest, AmountsInCapitals) {
  struct Case {
    double amount;
    const char* text;
  } cases[] = {
      {0, " "},
      {-3, "负叁元"},
      {0.5, "伍角"},
      {0.05, "伍分"},
      {1.05, "壹元伍分"},
      {20.07, "贰拾元柒分"},
      {100, "壹佰元"},
      {1005.3, "壹仟零伍元叁角"},
      {10000, "壹万元"},
      {10001, "壹万零壹元"},
      {10010, "壹万零壹拾元"},
      {100200.5, "壹拾万零贰佰元伍角"},
      {105000, "壹拾万伍仟元"},
      {1001000, "壹佰万壹仟元"},
      {20000000, "贰仟万元"},
      {98765432.1, "玖仟捌佰柒拾陆万伍仟肆佰叁拾贰元壹角"},
      {12.305, "壹拾贰元叁角零分"},
      {0.1 + 0.2, "叁角"},            // read at 15 digits, not 0.30000000000000004
      {1.1 + 2.2, "叁元叁角"},
      {0.7 + 0.1, "捌角"},
      {-0.1 - 0.2, "负叁角"},
      {100000000, "壹亿元"},          // from here on the groups above 万
      {100000005, "壹亿零伍元"},
      {100050000, "壹亿零伍万元"},
      {123456789.12, "壹亿贰仟叁佰肆拾伍万陆仟柒佰捌拾玖元壹角贰分"},
      {1000000000000, "壹万亿元"},
      {1234500000000, "壹万贰仟叁佰肆拾伍亿元"},
      {1000500000000, "壹万零伍亿元"},
      {9999999999999999.0, ""},        // 10^16: past 万亿, refused
      {1e20, ""},
  };
  for (const Case& c : cases) {
    // The trace makes a failed expectation print the amount that caused it.
    SCOPED_TRACE(c.amount);
    EXPECT_EQ(MoneyToChinese(c.amount), c.text);
  }
}

// Text input is trimmed of blanks first. "-0.00" gives the same single blank as zero. Empty text,
// or text with non-numeric characters such as 元, gives an empty string.
TEST(CapitalTest, AmountsHandedAsText) {
  EXPECT_EQ(MoneyToChinese("12.50"), "壹拾贰元伍角");
  EXPECT_EQ(MoneyToChinese(" 100.00 "), "壹佰元");
  EXPECT_EQ(MoneyToChinese("-0.00"), " ");
  EXPECT_EQ(MoneyToChinese(""), "");
  EXPECT_EQ(MoneyToChinese("12元"), "");
}

// Only whole numbers 0 to 9 map to a capital. Anything outside that range, or with a fraction such
// as 2.5, gives an empty string.
TEST(CapitalTest, DigitsOnlyForWholeNumbersZeroToNine) {
  const char* capitals[] = {"零", "壹", "贰", "叁", "肆", "伍", "陆", "柒", "捌", "玖"};
  for (int d = 0; d <= 9; ++d) EXPECT_EQ(DigitToChinese(d), capitals[d]);
  EXPECT_EQ(DigitToChinese(10), "");
  EXPECT_EQ(DigitToChinese(-1), "");
  EXPECT_EQ(DigitToChinese(2.5), "");
}

// A code is valid only if it has exactly thirteen ASCII digits and the last digit brings the
// weighted total of the first twelve to a multiple of ten. The weights run 1,3,1,3 and so on. For
// 690123456789 the total is 128, so only 2 is accepted as the last digit.
TEST(CapitalTest, Ean13CheckDigit) {
  struct Case {
    const char* code;
    bool valid;
  } cases[] = {
      {"6901234567892", true},    // weighted total 128
      {"6901234567893", false},   // last digit changed
      {"6901234567898", false},
      {"4006381333931", true},
      {"0000000000000", true},    // total 0: valid only with 0
      {"0000000000001", false},
      {"1000000000009", true},
      {"690123456789", false},    // 12 characters
      {"69012345678920", false},  // 14 characters
      {"69012345678a2", false},   // a non-digit is simply not valid
      {"6901234567 92", false},
      {"690123456789２", false},   // twelve digits and a full-width one
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(VerifyBarcode(c.code), c.valid);
  }
}

// A clock advanced by hand, a little on every round of events.
struct FakeDesk {
  // Seconds since midnight, set by each test.
  double now;
  double step = 0.01;
  int rounds = 0;
  // The first callable runs one round: it counts the round and advances the clock by step. The
  // second callable reads the clock. Both capture this, so the FakeDesk must outlive the pump.
  app::EventPump pump() {
    return {[this] {
              ++rounds;
              now += step;
              // The clock wraps at a day's end, so a wait started just before midnight sees a
              // smaller reading afterwards.
              if (now >= 86400) now -= 86400;
            },
            [this] { return now; }};
  }
};

// At 0.01 s per round, 0.1 s takes at least 10 rounds. The upper bound of 0.13 leaves room for
// 0.1f lying slightly above 0.1 and for the final step overshooting.
TEST(WaitTest, WaitsTheGivenTimeAndRunsEvents) {
  FakeDesk desk{1000};
  app::WaitSeconds(desk.pump(), 0.1f);
  EXPECT_GT(desk.now - 1000, 0.1);
  EXPECT_LT(desk.now - 1000, 0.13);
  EXPECT_GE(desk.rounds, 10);
}

// A zero wait still runs the events once.
TEST(WaitTest, ZeroWaitRunsEventsOnce) {
  FakeDesk desk{1000};
  app::WaitSeconds(desk.pump(), 0);
  EXPECT_EQ(desk.rounds, 1);
}

// The wait starts at 86399.95, so 0.1 s later the clock should read about 0.05. Fewer than 20
// rounds shows the wait did not keep running until the wrapped clock climbed back past its start.
TEST(WaitTest, WaitAcrossMidnightLastsTheSameTime) {
  FakeDesk desk{86399.95};
  app::WaitSeconds(desk.pump(), 0.1f);
  EXPECT_GT(desk.now, 0.04);
  EXPECT_LT(desk.now, 0.08);
  EXPECT_LT(desk.rounds, 20);
}

// A second click delivered while the operation waits must not run it again.
TEST(WaitTest, SecondClickDuringWaitDoesNotReenter) {
  // running is the flag the guard claims and releases. started counts only the operations that got
  // past the guard.
  bool running = false;
  int started = 0;
  int clicksSeen = 0;
  double clock = 0;
  std::function<void()> click;
  app::EventPump pump{[&] {
                        clock += 0.01;
                        // The third round of events clicks again while the first operation is
                        // still waiting. The guard finds running set and returns, so started stays
                        // at 1. The counter keeps rising, so this nested click fires only once.
                        if (clicksSeen++ == 2) click();  // the user clicks again meanwhile
                      },
                      [&] { return clock; }};
  click = [&] {
    app::OperationGuard guard(running);
    if (!guard) return;
    ++started;
    app::WaitSeconds(pump, 0.1f);
  };
  click();
  EXPECT_EQ(started, 1);
  EXPECT_FALSE(running);  // released when the operation ended
  // The first guard released running when its operation ended, so a later click starts a second
  // operation.
  click();
  EXPECT_EQ(started, 2);
}

// Just enough desktop to see what a wait asks of it.
class WaitDesk : public ui::Desktop {
 public:
  // The clock starts 50 ms before midnight, so a 100 ms wait ends on the next day.
  std::int64_t ms = ui::DateTime{2024, 3, 1, 23, 59, 59, 950}.toMs();
  int events = 0;
  int waitedMs = 0;

  ui::DateTime now() override { return ui::DateTime::fromMs(ms); }
  void doEvents() override { ++events; }
  // Waiting moves the fake clock by exactly the time asked for. waitedMs therefore holds the total
  // time slept.
  void wait(int t) override {
    waitedMs += t;
    ms += t;
  }
  int msgBox(const std::string&, int, const std::string&) override { return 0; }
  void runModal(ui::Form&) override {}
  void timerChanged(ui::Timer&) override {}
  int screenWidth() override { return 0; }
  int screenHeight() override { return 0; }
  std::vector<std::string> printers() override { return {}; }
  std::string defaultPrinter() override { return ""; }
  bool startProgram(const std::string&, const std::vector<std::string>&, ui::WindowStyle) override {
    return false;
  }
  bool openUrl(const std::string&) override { return false; }
  bool openFile(const std::string&) override { return false; }
  std::optional<std::string> chooseOpenFile(const std::string&, const std::string&,
                                            const std::string&) override {
    return {};
  }
  std::optional<std::string> chooseSaveFile(const std::string&, const std::string&,
                                            const std::string&) override {
    return {};
  }
  std::optional<std::string> chooseFolder(const std::string&, const std::string&) override { return {}; }
};

// With a Desktop, a 0.1 s wait runs events once and then sleeps 100 ms through wait(). That moves
// 23:59:59.950 to 00:00:00.050 on the next day, shown to the second. A zero wait afterwards runs
// events once more and sleeps nothing.
TEST(WaitTest, DesktopWaitRunsEventsThenKeepsThemFlowingPastMidnight) {
  WaitDesk desk;
  app::WaitSeconds(desk, 0.1f);
  EXPECT_EQ(desk.events, 1);
  EXPECT_EQ(desk.waitedMs, 100);
  EXPECT_EQ(desk.now().text(), "2024-03-02 00:00:00");

  app::WaitSeconds(desk, 0);
  EXPECT_EQ(desk.events, 2);
  EXPECT_EQ(desk.waitedMs, 100);
}

}  // namespace
