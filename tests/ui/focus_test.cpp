// Focus moves, tab order, default and cancel buttons.
#include "fixture.h"

namespace {

// Two text boxes with a label between them, a default button and a cancel button; focus and key
// events are logged.
class frmFocus : public ui::Form {
 public:
  explicit frmFocus(ui::Session& s) : Form(s, "frmFocus") {}
  ui::TextBox txtFirst{this, "txtFirst"};
  ui::Label Label1{this, "Label1"};
  ui::TextBox txtSecond{this, "txtSecond"};
  ui::CommandButton comSave{this, "comSave"};
  ui::CommandButton comExit{this, "comExit"};
  EventLog log;

 protected:
  void design() override {
    comSave.setDefault(true);
    comExit.setCancel(true);
    for (auto* t : {&txtFirst, &txtSecond}) {
      // t is captured by value, so each handler logs its own box's name.
      t->onGotFocus = [this, t] { log(t->name() + ".GotFocus"); };
      t->onLostFocus = [this, t] { log(t->name() + ".LostFocus"); };
      t->onKeyPress = [this, t](int& k) { log(t->name() + ".KeyPress:" + std::to_string(k)); };
    }
    comSave.onClick = [this] { log("comSave.Click"); };
    comExit.onClick = [this] { log("comExit.Click"); };
  }
};

// A window that sees keys first and swallows F2.
class frmPreview : public frmFocus {
 public:
  using frmFocus::frmFocus;

 protected:
  void design() override {
    frmFocus::design();
    // With key preview on, the form's key handlers run before the focused control's.
    setKeyPreview(true);
  }
  void Form_KeyDown(int& keyCode, int) override { log("Form.KeyDown:" + std::to_string(keyCode)); }
  void Form_KeyPress(int& keyAscii) override {
    // Zeroing the key cancels it before the control's KeyPress, so no character is typed.
    if (keyAscii == '0') keyAscii = 0;
  }
};

class FocusTest : public UiTest {
 protected:
  frmFocus frm{session};
};

TEST_F(FocusTest, ShowingGivesTheFocusToTheFirstControlInTabOrder) {
  frm.show();
  EXPECT_TRUE(frm.txtFirst.hasFocus());
  EXPECT_EQ(frm.log.joined(), "txtFirst.GotFocus");
}

// Focus set on a form that is loaded but hidden is held back and given only when the form shows.
TEST_F(FocusTest, FocusSetBeforeShowingWaitsForActivation) {
  frm.load();
  frm.txtSecond.setFocus();
  EXPECT_TRUE(frm.log.lines.empty());
  frm.show();
  EXPECT_EQ(frm.log.joined(), "txtSecond.GotFocus");
}

// Typing into another box moves the focus first: LostFocus, then GotFocus, then KeyPress 49.
TEST_F(FocusTest, LostFocusComesBeforeGotFocus) {
  frm.show();
  frm.log.clear();
  drv.type(frm.txtSecond, "1");
  EXPECT_EQ(frm.log.joined(), "txtFirst.LostFocus txtSecond.GotFocus txtSecond.KeyPress:49");
}

TEST_F(FocusTest, TabFollowsTabOrderAndSkipsWhatCannotTakeTheFocus) {
  frm.show();
  // Tab from txtSecond, now first, must pass over whatever cannot take the focus, including the
  // disabled comSave, to reach comExit; from txtFirst, now last, Tab wraps to the first, and
  // Shift+Tab wraps back.
  frm.txtSecond.setTabIndex(0);
  frm.txtFirst.setTabIndex(5);
  frm.comSave.setEnabled(false);
  drv.press(frm.txtSecond, ui::Key::Tab);
  EXPECT_TRUE(frm.comExit.hasFocus());
  drv.press(frm.comExit, ui::Key::Tab);
  EXPECT_TRUE(frm.txtFirst.hasFocus());
  drv.press(frm.txtFirst, ui::Key::Tab);
  EXPECT_TRUE(frm.txtSecond.hasFocus());
  drv.press(frm.txtSecond, ui::Key::Tab, ui::vbShiftMask);
  EXPECT_TRUE(frm.txtFirst.hasFocus());
}

TEST_F(FocusTest, HidingTheFocusedControlMovesTheFocusOn) {
  frm.show();
  frm.log.clear();
  frm.txtFirst.setVisible(false);
  EXPECT_TRUE(frm.txtSecond.hasFocus());
  EXPECT_EQ(frm.log.joined(), "txtFirst.LostFocus txtSecond.GotFocus");
}

// With a default button, Enter clicks it instead of reaching the box; once there is none, Enter
// arrives as KeyPress 13.
TEST_F(FocusTest, EnterClicksTheDefaultButtonAndEscTheCancelButton) {
  frm.show();
  frm.log.clear();
  drv.press(frm.txtFirst, ui::Key::Enter);
  drv.press(frm.txtFirst, ui::Key::Escape);
  EXPECT_EQ(frm.log.joined(), "comSave.Click comExit.Click");
  frm.comSave.setDefault(false);
  frm.log.clear();
  drv.press(frm.txtFirst, ui::Key::Enter);
  EXPECT_EQ(frm.log.joined(), "txtFirst.KeyPress:13");
}

// Enter in the first box moves on to the second, as the windows' Enter walks do.
class frmWalk : public ui::Form {
 public:
  explicit frmWalk(ui::Session& s) : Form(s, "frmWalk") {}
  ui::TextBox txtFirst{this, "txtFirst"};
  ui::TextBox txtSecond{this, "txtSecond"};
  ui::TextBox txtNote{this, "txtNote"};
  ui::CommandButton comNext{this, "comNext"};
  ui::CommandButton comSave{this, "comSave"};

 protected:
  void design() override {
    txtNote.setMultiLine(true);
    comSave.setDefault(true);
    txtFirst.onKeyPress = [this](int& k) {
      // Focus moved by code from an Enter key counts as entry by keyboard, as the test below
      // expects.
      if (k == ui::Key::Enter) txtSecond.setFocus();
    };
    comNext.onClick = [this] { txtSecond.setFocus(); };
  }
};

TEST_F(UiTest, ABoxEnteredByEnterOrTabHasItsWholeTextSelectedAndOneEnteredByClickNot) {
  frmWalk frm{session};
  frm.show();
  // With no default button, Enter reaches txtFirst's KeyPress, whose setFocus selects all of
  // txtSecond's text, so typing replaces "201000".
  frm.comSave.setDefault(false);
  frm.txtSecond.setText("201000");
  drv.press(frm.txtFirst, ui::Key::Enter);
  ASSERT_TRUE(frm.txtSecond.hasFocus());
  drv.type(frm.txtSecond, "1001");
  EXPECT_EQ(frm.txtSecond.text(), "1001");

  frm.txtSecond.setText("201000");
  // Shift+Tab and then Tab bring the focus back by keyboard, which selects the text again.
  drv.press(frm.txtSecond, ui::Key::Tab, ui::vbShiftMask);
  drv.press(frm.txtFirst, ui::Key::Tab);
  drv.type(frm.txtSecond, "7");
  EXPECT_EQ(frm.txtSecond.text(), "7");

  // A click puts the caret where it falls (the start here); so does code run by a click.
  frm.txtSecond.setText("201000");
  drv.click(frm.txtFirst);
  drv.click(frm.txtSecond);
  drv.type(frm.txtSecond, "1");
  EXPECT_EQ(frm.txtSecond.text(), "1201000");
  frm.txtSecond.setText("201000");
  // comNext moves the focus by code during a click, and the caret goes to the start just as for a
  // click.
  drv.click(frm.comNext);
  drv.type(frm.txtSecond, "1");
  EXPECT_EQ(frm.txtSecond.text(), "1201000");
}

TEST_F(UiTest, AMultiLineBoxTakesEnterAsALineBreakBeforeTheDefaultButton) {
  frmWalk frm{session};
  int saved = 0;
  frm.comSave.onClick = [&] { ++saved; };
  frm.show();
  // In a multi-line box "\r" becomes "\r\n" and the default button is not clicked; Enter in a
  // one-line box does click it.
  drv.type(frm.txtNote, "a\rb");
  EXPECT_EQ(frm.txtNote.text(), "a\r\nb");
  EXPECT_EQ(saved, 0);
  drv.press(frm.txtSecond, ui::Key::Enter);
  EXPECT_EQ(saved, 1);
}

TEST_F(UiTest, KeyPreviewLetsTheWindowSeeKeysFirst) {
  frmPreview frm{session};
  frm.show();
  // "1" passes through Form.KeyDown and then txtFirst's KeyPress; "0" reaches Form.KeyDown but is
  // zeroed in Form_KeyPress, so txtFirst neither logs it nor gets it.
  drv.type(frm.txtFirst, "10");
  EXPECT_EQ(frm.txtFirst.text(), "1");
  EXPECT_EQ(frm.log.joined(), "txtFirst.GotFocus Form.KeyDown:49 txtFirst.KeyPress:49 Form.KeyDown:48");
}

}  // namespace
