// The editing keys of text boxes and editable combo boxes: selecting with
// Shift, the clipboard and undo through Ctrl, Tab selecting a filled box,
// and Change coming after the edit, before KeyUp.
#include "fixture.h"
#include "ui/input.h"

namespace {

class frmEdit : public ui::Form {
 public:
  explicit frmEdit(ui::Session& s) : Form(s, "frmEdit") {}
  ui::TextBox txtA{this, "txtA"};
  ui::TextBox txtB{this, "txtB"};
  ui::TextBox txtSecret{this, "txtSecret"};
  ui::ComboBox comName{this, "comName"};
  EventLog log;

 protected:
  void design() override {
    txtSecret.setPasswordChar("*");
    comName.addItem("阿莫西林");
    txtB.onChange = [this] { log("txtB.Change:" + txtB.text()); };
    txtB.onKeyUp = [this](int& k, int) { log("txtB.KeyUp:" + std::to_string(k)); };
    comName.onChange = [this] { log("comName.Change:" + comName.text()); };
  }
};

constexpr int kShift = ui::vbShiftMask, kCtrl = ui::vbCtrlMask;

class EditingKeysTest : public UiTest {
 protected:
  EditingKeysTest() { frm.show(); }
  frmEdit frm{session};
};

TEST_F(EditingKeysTest, ShiftWithArrowsHomeAndEndSelects) {
  frm.txtA.setText("供应商编号");
  drv.press(frm.txtA, ui::Key::End);
  drv.press(frm.txtA, ui::Key::Left, kShift);
  drv.press(frm.txtA, ui::Key::Left, kShift);
  EXPECT_EQ(frm.txtA.selText(), "编号");
  drv.press(frm.txtA, ui::Key::Right, kShift);  // back towards the anchor
  EXPECT_EQ(frm.txtA.selText(), "号");
  drv.press(frm.txtA, ui::Key::Home, kShift);  // anchored at the end
  EXPECT_EQ(frm.txtA.selText(), "供应商编号");
  drv.press(frm.txtA, ui::Key::Right);  // a plain arrow drops the selection
  EXPECT_EQ(frm.txtA.selLength(), 0);
  drv.press(frm.txtA, ui::Key::Home);
  drv.press(frm.txtA, ui::Key::End, kShift);
  EXPECT_EQ(frm.txtA.selText(), "供应商编号");
}

TEST_F(EditingKeysTest, CtrlKeysCopyCutPasteSelectAllAndUndo) {
  frm.txtA.setText("板蓝根颗粒");
  drv.press(frm.txtA, 'A', kCtrl);
  EXPECT_EQ(frm.txtA.selText(), "板蓝根颗粒");
  drv.press(frm.txtA, 'C', kCtrl);
  EXPECT_EQ(desk.clipboardText(), "板蓝根颗粒");

  frm.log.clear();
  drv.press(frm.txtB, 'V', kCtrl);
  EXPECT_EQ(frm.txtB.text(), "板蓝根颗粒");
  // The paste is an edit like typing: Change before KeyUp.
  EXPECT_EQ(frm.log.joined(), "txtB.Change:板蓝根颗粒 txtB.KeyUp:86");

  drv.press(frm.txtB, ui::Key::Home);
  drv.press(frm.txtB, ui::Key::Right, kShift);
  drv.press(frm.txtB, ui::Key::Right, kShift);
  drv.press(frm.txtB, 'X', kCtrl);
  EXPECT_EQ(frm.txtB.text(), "根颗粒");
  EXPECT_EQ(desk.clipboardText(), "板蓝");
  drv.press(frm.txtB, 'Z', kCtrl);
  EXPECT_EQ(frm.txtB.text(), "板蓝根颗粒");
  drv.press(frm.txtB, 'Z', kCtrl);  // a second undo puts the edit back
  EXPECT_EQ(frm.txtB.text(), "根颗粒");

  // A paste into a one-line box takes the first line only.
  desk.setClipboardText("第一行\r\n第二行");
  frm.txtA.setText("");
  drv.press(frm.txtA, 'V', kCtrl);
  EXPECT_EQ(frm.txtA.text(), "第一行");
}

TEST_F(EditingKeysTest, PasswordAndLockedBoxesKeepTheirRules) {
  desk.setClipboardText("clip");
  drv.type(frm.txtSecret, "abc");
  drv.press(frm.txtSecret, 'A', kCtrl);
  drv.press(frm.txtSecret, 'C', kCtrl);
  drv.press(frm.txtSecret, 'X', kCtrl);
  EXPECT_EQ(desk.clipboardText(), "clip");  // nothing copied out of a password box
  EXPECT_EQ(frm.txtSecret.text(), "abc");
  frm.txtA.setText("12");
  frm.txtA.setLocked(true);
  drv.press(frm.txtA, 'V', kCtrl);
  drv.press(frm.txtA, 'A', kCtrl);
  drv.press(frm.txtA, 'C', kCtrl);
  EXPECT_EQ(frm.txtA.text(), "12");
  EXPECT_EQ(desk.clipboardText(), "12");  // a locked box still copies
}

TEST_F(EditingKeysTest, EditableComboPastesAndSelects) {
  desk.setClipboardText("阿莫西林");
  drv.press(frm.comName, 'V', kCtrl);
  EXPECT_EQ(frm.comName.text(), "阿莫西林");
  EXPECT_EQ(frm.comName.listIndex(), 0);
  EXPECT_EQ(frm.log.joined(), "comName.Change:阿莫西林");
  drv.press(frm.comName, ui::Key::Left, kShift);
  EXPECT_EQ(frm.comName.selText(), "林");
}

TEST_F(EditingKeysTest, TabIntoAFilledBoxSelectsItsText) {
  frm.txtB.setText("已有内容");
  drv.press(frm.txtA, ui::Key::Tab);
  ASSERT_TRUE(frm.txtB.hasFocus());
  EXPECT_EQ(frm.txtB.selText(), "已有内容");
  drv.type(frm.txtB, "新");
  EXPECT_EQ(frm.txtB.text(), "新");
}

}  // namespace
