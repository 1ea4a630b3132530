// The dialogs' keyboard: Esc anywhere in a dialog presses its cancel button,
// Enter its default button where its boxes do not walk on by themselves.
#include "app/frmGlyMM.h"
#include "product/windows.h"
#include "support/app_fixture.h"

namespace {

class DialogKeysTest : public testsupport::AppTest {
 protected:
  DialogKeysTest() { product::RegisterWindows(ctx.forms()); }

  // Shows the window modally and presses the key in the control that has the
  // focus; returns whether the window is still loaded after it.
  bool stillOpenAfter(const std::string& name, int key) {
    bool open = false;
    desk.onModal(name, [&](ui::Form& w) {
      ui::Control* c = w.activeControl();
      EXPECT_NE(c, nullptr);
      if (c) drv.press(*c, key);
      open = w.loaded();
      if (open) w.unload();
    });
    ctx.forms().instance(name).show(ui::Modal);
    return open;
  }
};

TEST_F(DialogKeysTest, EscCancelsEveryDialogThatHasACancelButton) {
  for (const char* name : {"frmLogin", "frmGlyMM", "frmPassWordSet", "frmModiPrintTime", "frmPrintSelect",
                           "frmStoreUpListQuery", "frmSjQuery", "frmLogShow", "frmTreasurerPeriodState",
                           "frmTreasurerPeriodConvert", "frmCopyData"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(stillOpenAfter(name, ui::Key::Escape));
  }
}

TEST_F(DialogKeysTest, TheAdministratorPromptCancelledByEscHandsBackNothing) {
  auto& g = ctx.forms().instance<app::frmGlyMM>("frmGlyMM");
  desk.onModal<app::frmGlyMM>("frmGlyMM", [&](app::frmGlyMM& w) {
    drv.type(w.Text1, "407253");
    drv.press(w.Text1, ui::Key::Escape);
  });
  g.show(ui::Modal);
  EXPECT_FALSE(g.loaded());
  EXPECT_EQ(g.Pass, "");
}

TEST_F(DialogKeysTest, EnterConfirmsThePrintDateAndThePrintChoice) {
  desk.onModal("frmModiPrintTime", [&](ui::Form& w) {
    auto& box = *dynamic_cast<ui::TextBox*>(w.control("Text1"));
    drv.retype(box, "2009-12-31\r");
  });
  ctx.forms().instance("frmModiPrintTime").show(ui::Modal);
  EXPECT_EQ(ctx.PrintDate, "打印日期:2009-12-31");

  desk.onModal("frmPrintSelect", [&](ui::Form& w) {
    auto& stockOut = *dynamic_cast<ui::CheckBox*>(w.control("Check2"));
    desk.expectMsgBox("请选择打印报表!", "提示", ui::vbInformation);
    drv.press(stockOut, ui::Key::Enter);  // nothing ticked yet
    drv.tick(stockOut);
    drv.press(stockOut, ui::Key::Enter);
  });
  ctx.forms().instance("frmPrintSelect").show(ui::Modal);
  EXPECT_EQ(ctx.PrintChoice, 2);
}

}  // namespace
