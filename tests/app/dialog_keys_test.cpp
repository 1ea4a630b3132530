// The dialogs' keyboard: Esc anywhere in a dialog presses its cancel button,
// Enter its default button where its boxes do not walk on by themselves.
#include <set>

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

// A shown command button that leaves the window ("退出", "取消", "关闭"), or null.
ui::Control* exitButton(ui::Form& f) {
  for (ui::Control* c : f.controls()) {
    if (c->kind() != ui::Kind::CommandButton || !c->isShown() || !c->isEnabled()) continue;
    std::string caption;
    for (char ch : static_cast<ui::CommandButton*>(c)->caption())
      if (ch != ' ') caption += ch;
    if (caption == "退出" || caption == "取消" || caption == "关闭") return c;
  }
  return nullptr;
}

// Every window with such a button, as it opens from the menu, whatever has
// the focus; windows whose opening needs their opener are passed over.
TEST_F(DialogKeysTest, EscLeavesEveryWindowThatHasAnExitOrCancelButton) {
  std::set<std::string> checked;
  for (const std::string& name : ctx.forms().names()) {
    SCOPED_TRACE(name);
    bool has = false;
    try {
      has = exitButton(ctx.forms().get(name)) != nullptr;
    } catch (const std::exception&) {
    }
    const bool asked = !takeFailures().empty();
    ctx.forms().unload(name);
    takeFailures();
    if (!has || asked) continue;
    bool open = false;
    desk.onModal(name, [&](ui::Form& w) {
      ui::Control* at = w.activeControl() ? w.activeControl() : exitButton(w);
      if (at) drv.press(*at, ui::Key::Escape);
      open = w.loaded() && w.visible();
      if (w.loaded()) w.unload();
    });
    ctx.forms().instance(name).show(ui::Modal);
    EXPECT_FALSE(open);
    checked.insert(name);
  }
  for (const char* name : {"frmInitData", "frmTreasurerPeriod", "frmFrugStockCheckWindow", "frmService",
                           "frmFirstFrugAdd", "frmFrugType", "frmCustomer"})
    EXPECT_TRUE(checked.count(name)) << name << " not checked";
}

// The focus shows where it stands: Tab never stops on the icon that lies on
// a button (nothing would show it, and Enter there would do nothing).
TEST_F(DialogKeysTest, NoButtonsIconIsATabStop) {
  for (const std::string& name : ctx.forms().names()) {
    ui::Form* f = nullptr;
    try {
      f = &ctx.forms().get(name);
    } catch (const std::exception&) {
    }
    takeFailures();
    if (!f || !f->loaded()) continue;
    for (ui::Control* icon : f->controls()) {
      if (icon->kind() != ui::Kind::PictureBox || !icon->tabStop() || !icon->isShown()) continue;
      const int x = icon->left() + icon->width() / 2, y = icon->top() + icon->height() / 2;
      for (ui::Control* b : f->controls())
        if (b->kind() == ui::Kind::CommandButton && b->container() == icon->container() && b->left() <= x &&
            x < b->left() + b->width() && b->top() <= y && y < b->top() + b->height())
          ADD_FAILURE() << icon->path() << " on " << b->name() << " is a tab stop";
    }
    ctx.forms().unload(name);
    takeFailures();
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
