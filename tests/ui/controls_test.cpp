// Text boxes, combo boxes, check and option buttons: the events code and
// typing raise.
#include "fixture.h"
#include "ui/input.h"

namespace {

// One control of each kind, with each handler writing "name.Event:value" to the log so tests can
// compare the exact events and their order.
class frmFields : public ui::Form {
 public:
  explicit frmFields(ui::Session& s) : Form(s, "frmFields") {}
  ui::TextBox txtA{this, "txtA"};
  ui::TextBox txtLocked{this, "txtLocked"};
  ui::ComboBox comKind{this, "comKind"};
  ui::ComboBox comList{this, "comList"};
  ui::CheckBox Check1{this, "Check1"};
  ui::Frame Frame1{this, "Frame1"};
  ui::OptionButton Option1{this, "Option1"};
  ui::OptionButton Option2{this, "Option2"};
  ui::OptionButton Option3{this, "Option3"};  // in Frame1: a group of its own
  EventLog log;

 protected:
  void design() override {
    // A locked box still raises key events, but its text never changes.
    txtLocked.setLocked(true);
    // The drop-down list style accepts as text only one of its items.
    comList.setStyle(ui::cbDropDownList);
    Option3.setContainer(&Frame1);
    // Both combos get the same three items, with index 0 empty, so the valid indexes are 0 to 2.
    for (auto* c : {&comKind, &comList}) {
      c->addItem("");
      c->addItem("开票");
      c->addItem("不开票");
    }
    txtA.onChange = [this] { log("txtA.Change:" + txtA.text()); };
    txtA.onKeyDown = [this](int& k, int) { log("txtA.KeyDown:" + std::to_string(k)); };
    // The key arrives by reference: setting it to 0 drops the character and another value replaces
    // it, so typing "bax" leaves "bA".
    txtA.onKeyPress = [this](int& k) {
      log("txtA.KeyPress:" + std::to_string(k));
      if (k == 'x') k = 0;        // refused
      if (k == 'a') k = 'A';      // changed
    };
    txtA.onKeyUp = [this](int& k, int) { log("txtA.KeyUp:" + std::to_string(k)); };
    txtLocked.onChange = [this] { log("txtLocked.Change"); };
    txtLocked.onKeyPress = [this](int& k) { log("txtLocked.KeyPress:" + std::to_string(k)); };
    comKind.onClick = [this] { log("comKind.Click:" + comKind.text()); };
    comKind.onChange = [this] { log("comKind.Change:" + comKind.text()); };
    comList.onClick = [this] { log("comList.Click:" + comList.text()); };
    Check1.onClick = [this] { log("Check1.Click:" + std::to_string(Check1.value())); };
    Option1.onClick = [this] { log("Option1.Click"); };
    Option2.onClick = [this] { log("Option2.Click"); };
  }
};

class ControlsTest : public UiTest {
 protected:
  ControlsTest() { frm.show(); }
  frmFields frm{session};
};

// Setting the same text twice raises Change once. End (35) is no character, so it gives only
// KeyDown and KeyUp; "3" (51) gives KeyDown, KeyPress, Change and KeyUp.
TEST_F(ControlsTest, ChangeFiresOnTypingAndOnCodeButNotForTheSameText) {
  frm.txtA.setText("12");
  frm.txtA.setText("12");
  EXPECT_EQ(frm.log.joined(), "txtA.Change:12");
  frm.log.clear();
  drv.press(frm.txtA, ui::Key::End);
  drv.type(frm.txtA, "3");
  EXPECT_EQ(frm.txtA.text(), "123");
  EXPECT_EQ(frm.log.joined(), "txtA.KeyDown:35 txtA.KeyUp:35 txtA.KeyDown:51 txtA.KeyPress:51 txtA.Change:123 txtA.KeyUp:51");
}

TEST_F(ControlsTest, KeyPressMayChangeOrCancelTheCharacter) {
  drv.type(frm.txtA, "bax");
  EXPECT_EQ(frm.txtA.text(), "bA");
}

// Positions count characters: start 3 and length 2 select the last two of five.
TEST_F(ControlsTest, TypingReplacesTheSelectionAndCountsChineseCharactersAsOne) {
  frm.txtA.setText("供应商编号");
  frm.txtA.setSelStart(3);
  frm.txtA.setSelLength(2);
  EXPECT_EQ(frm.txtA.selText(), "编号");
  drv.type(frm.txtA, "名称");
  EXPECT_EQ(frm.txtA.text(), "供应商名称");
  drv.press(frm.txtA, ui::Key::Back);
  EXPECT_EQ(frm.txtA.text(), "供应商名");
  drv.retype(frm.txtA, "新");
  EXPECT_EQ(frm.txtA.text(), "新");
}

// "9" and Enter still raise KeyPress (57, 13), Delete raises none, and no key changes the text.
TEST_F(ControlsTest, LockedTextBoxGetsKeyEventsButNoText) {
  frm.txtLocked.setText("2.50");
  frm.log.clear();
  drv.type(frm.txtLocked, "9");
  drv.press(frm.txtLocked, ui::Key::Enter);
  drv.press(frm.txtLocked, ui::Key::Delete);
  EXPECT_EQ(frm.txtLocked.text(), "2.50");
  EXPECT_EQ(frm.log.joined(), "txtLocked.KeyPress:57 txtLocked.KeyPress:13");
}

TEST_F(ControlsTest, MaxLengthLimitsTypingButNotCode) {
  frm.txtA.setMaxLength(3);
  drv.type(frm.txtA, "12345");
  EXPECT_EQ(frm.txtA.text(), "123");
  frm.txtA.setText("12345");
  EXPECT_EQ(frm.txtA.text(), "12345");
}

// The KeyPress handler still turns "a" into "A"; only displayText is masked.
TEST_F(ControlsTest, PasswordCharacterHidesOnlyTheShownText) {
  frm.txtA.setPasswordChar("*");
  drv.type(frm.txtA, "ab1");
  EXPECT_EQ(frm.txtA.text(), "Ab1");
  EXPECT_EQ(frm.txtA.displayText(), "***");
}

// An index set by code raises Click; text set by code raises only Change and moves listIndex to
// the matching item, or to -1 when no item matches.
TEST_F(ControlsTest, ComboIndexByCodeFiresClickAndTextByCodeFiresChangeOnly) {
  frm.comKind.setListIndex(1);
  EXPECT_EQ(frm.log.joined(), "comKind.Click:开票");
  frm.log.clear();
  frm.comKind.setText("不开票");
  EXPECT_EQ(frm.log.joined(), "comKind.Change:不开票");
  EXPECT_EQ(frm.comKind.listIndex(), 2);
  frm.comKind.setText("别的");
  EXPECT_EQ(frm.comKind.listIndex(), -1);
  frm.log.clear();
  drv.choose(frm.comKind, "开票");
  EXPECT_EQ(frm.log.joined(), "comKind.Click:开票");
}

// A refused setText returns false and keeps the old text; one that succeeds raises Click in this
// style.
TEST_F(ControlsTest, DropDownListRefusesTextThatIsNoItem) {
  frm.comList.setListIndex(1);
  EXPECT_FALSE(frm.comList.setText("预售价九"));
  EXPECT_EQ(frm.comList.text(), "开票");
  EXPECT_TRUE(frm.comList.setText("不开票"));
  EXPECT_EQ(frm.comList.listIndex(), 2);
  EXPECT_EQ(frm.log.joined(), "comList.Click:开票 comList.Click:不开票");
  EXPECT_THROW(frm.comList.setListIndex(3), ui::Error);
}

// Setting a value already held raises nothing, so only one Click:1 is logged. Tick unchecks the
// box and raises Click:0, and selecting Option2 clears Option1 without another Click.
TEST_F(ControlsTest, CheckAndOptionValuesSetByCodeFireClick) {
  frm.Check1.setValue(ui::vbChecked);
  frm.Check1.setValue(ui::vbChecked);
  drv.tick(frm.Check1);
  EXPECT_EQ(frm.Check1.value(), ui::vbUnchecked);
  frm.Option1.setValue(true);
  drv.select(frm.Option2);
  EXPECT_EQ(frm.log.joined(), "Check1.Click:1 Check1.Click:0 Option1.Click Option2.Click");
  EXPECT_FALSE(frm.Option1.value());
}

// Option3 sits in Frame1, so setting it leaves Option1 alone, while Option2 shares the form with
// Option1 and clears it.
TEST_F(ControlsTest, OptionButtonsAreGroupedByContainer) {
  frm.Option1.setValue(true);
  frm.Option3.setValue(true);
  EXPECT_TRUE(frm.Option1.value());
  frm.Option2.setValue(true);
  EXPECT_FALSE(frm.Option1.value());
  EXPECT_TRUE(frm.Option3.value());
}

// The input calls return false, and raise no events, for a disabled control or for one hidden
// through its frame.
TEST_F(ControlsTest, DisabledOrHiddenControlGetsNothing) {
  frm.txtA.setEnabled(false);
  EXPECT_FALSE(ui::input::type(frm.txtA, "1"));
  EXPECT_FALSE(frm.txtA.setFocus());
  frm.Frame1.setVisible(false);
  EXPECT_FALSE(ui::input::click(frm.Option3));
  EXPECT_EQ(frm.txtA.text(), "");
  EXPECT_FALSE(frm.Option3.value());
  EXPECT_TRUE(frm.log.lines.empty());
}

// The driver reports such an act through the failure hook, so takeFailures can check it instead of
// the test failing.
TEST_F(ControlsTest, DriverFailsOnAnActNoPersonCouldDo) {
  frm.Check1.setEnabled(false);
  EXPECT_FALSE(drv.tick(frm.Check1));
  auto f = takeFailures();
  ASSERT_EQ(f.size(), 1u);
  EXPECT_EQ(f[0], "cannot click frmFields.Check1: it is disabled");
}

}  // namespace
