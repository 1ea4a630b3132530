// The main window's clock, logo and companion-program timers.
#include <filesystem>
#include <fstream>

#include "app/pictures.h"
#include "start_fixture.h"

namespace apptest {
namespace {

// Helpers over the fixture's simulated desk: programs are counted from what the desk recorded as
// shown, and time moves only when a test advances it.
class TimersTest : public StartTest {
 protected:
  int programsStarted() {
    int n = 0;
    // Each comparison adds 0 or 1, so n counts only entries of kind Program.
    for (const auto& s : desk.shown()) n += s.kind == ui::testing::Shown::Program;
    return n;
  }
  // Widening to 64 bits before the multiply keeps large minute counts from overflowing int; 240
  // minutes is 14,400,000 ms.
  void advanceMinutes(int m) { desk.advanceMs(std::int64_t(m) * 60000); }
  std::string companion() { return (std::filesystem::path(ctx.AppPath) / "Relaydock.exe").string(); }
};

TEST_F(TimersTest, StatusBarShowsClockAndPeriod) {
  // The period written with flag 1 appears after login as year and month: 200912 becomes 2009年12月,
  // while before login panel 3 holds the label alone.
  withDb([](data::DbConn& db) { db.exec("insert into TreasurerPeriod(treasurerperiod, flag) values('200912', 1)"); });
  desk.onModal<app::frmLogin>("frmLogin", [&](app::frmLogin& f) {
    desk.advanceMs(50);  // the timers already run while the login is open
    EXPECT_EQ(main().StatusBar1.panel(3).text(), "当前会计期间：");
    typeLogin(f, "1111", "407253");
  });
  ASSERT_TRUE(app::Main(ctx));
  desk.advanceSeconds(2);
  EXPECT_EQ(main().StatusBar1.panel(2).text(), "系统时间:2009-12-15 09:00:02");
  EXPECT_EQ(main().StatusBar1.panel(3).text(), "当前会计期间：2009年12月");
}

TEST_F(TimersTest, LogoRunsThroughItsFramesAndStartsAgain) {
  ASSERT_TRUE(start());
  for (int tick = 1; tick <= 36; ++tick) {
    desk.advanceMs(50);
    // Tick t shows frame (t - 1) % 34, so ticks 35 and 36 show frames 0 and 1 again: the 34 frames
    // loop.
    EXPECT_EQ(main().PictureBox1.picture(), app::LogoPicture((tick - 1) % 34)) << tick;
  }
}

TEST_F(TimersTest, CompanionStartsAtTheMinute240WhenItIsThere) {
  ASSERT_TRUE(start());
  advanceMinutes(1);
  EXPECT_EQ(main().Label4.caption(), "上传倒计时:239");
  EXPECT_FALSE(main().Frame2.visible());
  advanceMinutes(239);
  // The countdown runs down from 240 and shows 240 again once the 240th minute passes.
  EXPECT_EQ(main().Label4.caption(), "上传倒计时:240");
  EXPECT_EQ(programsStarted(), 0);  // not there: nothing started, nothing shown
  EXPECT_TRUE(desk.msgTexts().empty());

  // Only once this file exists does the next 240-minute mark start the companion, at minute 480 of
  // the run.
  std::ofstream(companion()) << "#!/bin/sh\n";
  advanceMinutes(239);
  EXPECT_EQ(programsStarted(), 0);
  advanceMinutes(1);
  ASSERT_EQ(programsStarted(), 1);
  EXPECT_EQ(desk.shown().back().text, companion());
}

TEST_F(TimersTest, CompanionStillRunningIsNotStartedAgain) {
  ASSERT_TRUE(start());
  std::ofstream(companion()) << "#!/bin/sh\n";
  bool running = false;
  // The hook replaces the running check: the start is skipped at minute 480 while it reports true
  // and happens again at 720.
  main().companionRunning = [&](const std::string& path) {
    EXPECT_EQ(path, companion());
    return running;
  };
  advanceMinutes(240);
  EXPECT_EQ(programsStarted(), 1);
  running = true;
  advanceMinutes(240);
  EXPECT_EQ(programsStarted(), 1);
  running = false;
  advanceMinutes(240);
  EXPECT_EQ(programsStarted(), 2);
}

}  // namespace
}  // namespace apptest
