// The test desktop: message box scripts, the clock and timers, the record
// of what was shown.
#include "fixture.h"

namespace {

// Two timers with different intervals; each tick records its timer and the desk clock's time.
class frmClock : public ui::Form {
 public:
  explicit frmClock(ui::Session& s) : Form(s, "frmClock") {}
  ui::Timer Timer1{this, "Timer1"};
  ui::Timer Timer3{this, "Timer3"};
  std::vector<std::string> ticks;

 protected:
  void design() override {
    Timer1.setInterval(50);
    Timer3.setInterval(120);
    Timer1.onTimer = [this] { ticks.push_back("1@" + desktop().now().timeText() + "." + ms()); };
    Timer3.onTimer = [this] { ticks.push_back("3@" + desktop().now().timeText() + "." + ms()); };
  }

 private:
  // The millisecond is not padded, so 50 ms shows as ".50".
  std::string ms() { return std::to_string(desktop().now().millisecond); }
};

class DesktopTest : public UiTest {};

TEST_F(DesktopTest, TimersFireInTimeOrderAsTheClockPassesTheirIntervals) {
  // The clock starts one second before midnight at a month's end, so the date rollover can be
  // checked.
  desk.setNow({2009, 8, 31, 23, 59, 59});
  frmClock frm{session};
  frm.load();
  desk.advanceMs(49);
  EXPECT_TRUE(frm.ticks.empty());
  // 49+101 = 150 ms: Timer1 fires at 50, 100 and 150 and Timer3 at 120, and the ticks come in time
  // order.
  desk.advanceMs(101);
  EXPECT_EQ(frm.ticks, (std::vector<std::string>{"1@23:59:59.50", "1@23:59:59.100", "3@23:59:59.120",
                                                 "1@23:59:59.150"}));
  EXPECT_EQ(desk.today(), "2009-08-31");
  desk.advanceSeconds(1);
  EXPECT_EQ(desk.today(), "2009-09-01");
}

TEST_F(DesktopTest, TimersStopWhenDisabledOrUnloadedAndRestartOnANewInterval) {
  frmClock frm{session};
  frm.load();
  frm.Timer3.setEnabled(false);
  desk.advanceMs(30);
  // Timer1 has run for 30 ms; the new interval restarts it, so 40 more ms give nothing and the
  // tick comes 10 ms later, 50 from the reset.
  frm.Timer1.setInterval(50);  // the countdown starts again
  desk.advanceMs(40);
  EXPECT_TRUE(frm.ticks.empty());
  desk.advanceMs(10);
  EXPECT_EQ(frm.ticks.size(), 1u);
  frm.unload();
  desk.advanceMs(1000);
  EXPECT_EQ(frm.ticks.size(), 1u);
}

TEST_F(DesktopTest, MessageBoxScriptsAnswerInOrder) {
  // expectMsgBox takes text, title, flags and answer, while MsgBox takes text, flags and title;
  // the script with no answer gives vbOK.
  desk.expectMsgBox("确定删除吗?", "提示", ui::vbYesNo, ui::vbNo).expectMsgBox("删除完成！", "提示", ui::vbInformation);
  EXPECT_EQ(session.MsgBox("确定删除吗?", ui::vbYesNo, "提示"), ui::vbNo);
  EXPECT_EQ(session.MsgBox("删除完成！", ui::vbInformation, "提示"), ui::vbOK);
  EXPECT_EQ(desk.msgTexts(), (std::vector<std::string>{"确定删除吗?", "删除完成！"}));
  EXPECT_EQ(desk.lastMsgBox()->answer, ui::vbOK);
}

// With no title passed, the box carries the session's title, the one the fixture set.
TEST_F(DesktopTest, AnEmptyTitleIsTheApplicationsTitle) {
  desk.expectMsgBox("编号已经被使用", "测试", 0);
  session.MsgBox("编号已经被使用");
}

// An unscripted box does not throw: it answers vbOK and adds one failure naming its text, title,
// icon value and the boxes shown before it.
TEST_F(DesktopTest, AnUnexpectedMessageBoxFailsWithItsText) {
  desk.expectMsgBox("保存完成！", "提示", ui::vbInformation);
  session.MsgBox("保存完成！", ui::vbInformation, "提示");
  int answer = session.MsgBox("【商品编号】不能为空，请重新输入！", ui::vbCritical, "提示");
  EXPECT_EQ(answer, ui::vbOK);
  auto f = takeFailures();
  ASSERT_EQ(f.size(), 1u);
  EXPECT_NE(f[0].find("unexpected message box \"【商品编号】不能为空，请重新输入！\" (title \"提示\", icon 16"),
            std::string::npos);
  EXPECT_NE(f[0].find("保存完成！"), std::string::npos);  // what was shown before
}

// Each case differs from the script in one of text, title or icon, and each must give exactly one
// failure; taking the failures per case keeps the counts apart.
TEST_F(DesktopTest, ADifferentTextTitleOrIconFails) {
  struct Case {
    const char* text;
    const char* title;
    int flags;
  } cases[] = {{"其它", "提示", ui::vbCritical}, {"错误", "警告", ui::vbCritical}, {"错误", "提示", ui::vbInformation}};
  for (auto& c : cases) {
    desk.expectMsgBox("错误", "提示", ui::vbCritical);
    session.MsgBox(c.text, c.flags, c.title);
    EXPECT_EQ(takeFailures().size(), 1u) << c.text << c.title << c.flags;
  }
}

// vbYes is no button of an information box, so the script fails and MsgBox answers vbOK.
TEST_F(DesktopTest, AnAnswerThatIsNoButtonFails) {
  desk.expectMsgBox("完成", "提示", ui::vbInformation, ui::vbYes);
  EXPECT_EQ(session.MsgBox("完成", ui::vbInformation, "提示"), ui::vbOK);
  EXPECT_EQ(takeFailures().size(), 1u);
}

// Scripts never used, message boxes and modal handlers alike, are reported together in one
// failure.
TEST_F(DesktopTest, ScriptsNeverUsedAreReported) {
  desk.expectMsgBox("完成", "提示", ui::vbInformation);
  desk.onModal("frmLookup", [](ui::Form&) {});
  desk.verifyDone();
  auto f = takeFailures();
  ASSERT_EQ(f.size(), 1u);
  EXPECT_NE(f[0].find("message box \"完成\""), std::string::npos);
  EXPECT_NE(f[0].find("modal window frmLookup"), std::string::npos);
}

// Only one chooser answer is queued, so the save chooser gets none; the four shown entries are the
// program, the address and both choosers.
TEST_F(DesktopTest, ProgramsAddressesAndChoosersAreRecorded) {
  desk.answerChooser(std::string("d:\\backup"));
  EXPECT_TRUE(desk.startProgram("calc.exe", {}, ui::vbNormalFocus));
  EXPECT_TRUE(desk.openUrl("http://example.invalid/"));
  EXPECT_EQ(desk.chooseFolder("选择备份目录", "d:\\").value(), "d:\\backup");
  EXPECT_FALSE(desk.chooseSaveFile("保存", "Excel (*.xlsx)", "a.xlsx").has_value());
  EXPECT_EQ(takeFailures().size(), 1u);  // the second chooser had no answer
  ASSERT_EQ(desk.shown().size(), 4u);
  EXPECT_EQ(desk.shown()[0].kind, ui::testing::Shown::Program);
  EXPECT_EQ(desk.shown()[0].text, "calc.exe");
}

}  // namespace
