// Window life cycle: load, show, activation, modal runs, closing and the
// window registry.
#include "fixture.h"

namespace {

// A window that records its events into a log shared by the test.
class frmLogged : public ui::Form {
 public:
  // The log is held by reference and must outlive the form; in FormsTest it is a member of the
  // fixture.
  frmLogged(ui::Session& s, EventLog& log) : Form(s, "frmLogged"), log_(log) {}
  ui::TextBox txtName{this, "txtName"};
  ui::CommandButton comOK{this, "comOK"};
  int pCount = 0;        // a public value: outlives an unload
  // Read by Form_QueryUnload to cancel a close.
  bool refuseClose = false;

 protected:
  // Runs at each load, so a reloaded form gets its caption and text back, while the handlers set
  // here or later stay.
  void design() override {
    setCaption("记录");
    txtName.setText("design");
    // The button unloads its own form, which ends a modal run of it.
    comOK.onClick = [this] { unload(); };
  }
  void Form_Load() override { log_(name() + ".Load"); }
  void Form_Activate() override { log_(name() + ".Activate"); }
  void Form_Deactivate() override { log_(name() + ".Deactivate"); }
  // mode is 0 for a close by the driver and 1 for unload() called from code; setting cancel to 1
  // keeps the form.
  void Form_QueryUnload(int& cancel, int mode) override {
    log_(name() + ".QueryUnload:" + std::to_string(mode));
    if (refuseClose) cancel = 1;
  }
  void Form_Unload(int&) override { log_(name() + ".Unload"); }

 private:
  EventLog& log_;
};

class FormsTest : public UiTest {
 protected:
  FormsTest() {
    // Each name gets its own factory; the form reports the registered name rather than the one
    // passed to Form.
    session.forms().add("frmMain", [this](ui::Session& s) { return std::make_unique<frmLogged>(s, log); });
    session.forms().add("frmDialog", [this](ui::Session& s) { return std::make_unique<frmLogged>(s, log); });
    session.forms().add("frmOther", [this](ui::Session& s) { return std::make_unique<frmLogged>(s, log); });
  }
  // instance() creates the form without loading it; get() loads it.
  frmLogged& form(const char* name) { return session.forms().instance<frmLogged>(name); }
  EventLog log;
};

// There is one object per name: get returns the same form that instance gave and loads it once,
// and an unknown name throws.
TEST_F(FormsTest, RegistryLoadsOnFirstUseAndKeepsOneInstancePerName) {
  auto& a = form("frmDialog");
  EXPECT_FALSE(a.loaded());
  auto& b = session.forms().get<frmLogged>("frmDialog");
  EXPECT_EQ(&a, &b);
  EXPECT_TRUE(a.loaded());
  EXPECT_FALSE(a.visible());
  EXPECT_NE(&form("frmOther"), &a);
  EXPECT_EQ(form("frmOther").name(), "frmOther");
  EXPECT_EQ(log.joined(), "frmDialog.Load");
  EXPECT_THROW(session.forms().get("frmNone"), ui::Error);
}

// Unload leaves the object and its fields in place; the next load runs design again, so control
// values and colours return to the design's.
TEST_F(FormsTest, UnloadKeepsPublicValuesAndTheNextLoadStartsFromTheDesign) {
  auto& f = session.forms().get<frmLogged>("frmDialog");
  f.pCount = 7;
  f.txtName.setText("typed");
  f.txtName.setBackColor(ui::vbRed);
  EXPECT_TRUE(session.forms().unload("frmDialog"));
  EXPECT_FALSE(f.loaded());
  EXPECT_EQ(f.pCount, 7);
  session.forms().get("frmDialog");
  EXPECT_EQ(f.txtName.text(), "design");
  EXPECT_EQ(f.txtName.backColor(), ui::vbWindowBackground);
  EXPECT_EQ(f.caption(), "记录");
  EXPECT_TRUE(static_cast<bool>(f.comOK.onClick));  // handlers stay
}

// The refused close still logs QueryUnload; only the second close reaches Unload.
TEST_F(FormsTest, CancelledQueryUnloadKeepsTheWindow) {
  auto& f = form("frmMain");
  f.show();
  f.refuseClose = true;
  EXPECT_FALSE(drv.close(f));
  EXPECT_TRUE(f.loaded());
  EXPECT_TRUE(f.visible());
  f.refuseClose = false;
  EXPECT_TRUE(drv.close(f));
  EXPECT_FALSE(f.loaded());
  EXPECT_EQ(log.joined(), "frmMain.Load frmMain.Activate frmMain.QueryUnload:0 frmMain.QueryUnload:0 frmMain.Unload");
}

// The modal show runs the script and returns only after the dialog unloads; the owner is then
// activated again with its focus back.
TEST_F(FormsTest, ModalShowReturnsOnUnloadAndTheCallerGoesOnAfterIt) {
  auto& main = form("frmMain");
  main.show();
  desk.onModal("frmDialog", [&](ui::Form& f) {
    auto& d = static_cast<frmLogged&>(f);
    log("handler");
    drv.type(d.txtName, "x");
    drv.click(d.comOK);
  });
  log.clear();
  form("frmDialog").show(ui::Modal, &main);
  log("after show");
  EXPECT_EQ(log.joined(),
            "frmDialog.Load frmMain.Deactivate frmDialog.Activate handler frmDialog.QueryUnload:1 frmDialog.Unload "
            "frmMain.Activate after show");
  EXPECT_TRUE(main.isActive());
  EXPECT_TRUE(main.txtName.hasFocus());
}

// The driver's click fails rather than throws, and hide alone ends the modal run.
TEST_F(FormsTest, WindowUnderAModalWindowTakesNoInput) {
  auto& main = form("frmMain");
  main.show();
  desk.onModal("frmDialog", [&](ui::Form& f) {
    EXPECT_FALSE(drv.click(main.comOK));
    f.hide();
  });
  form("frmDialog").show(ui::Modal);
  auto f = takeFailures();
  ASSERT_EQ(f.size(), 1u);
  EXPECT_EQ(f[0], "cannot click frmMain.comOK: its window is under the modal window frmDialog");
  EXPECT_TRUE(main.isActive());
}

// An unscripted modal form fails with its name and caption; a handler that leaves its form open
// fails, and the form is hidden.
TEST_F(FormsTest, UnexpectedModalWindowFailsAndAHandlerLeavingItOpenFails) {
  form("frmDialog").show(ui::Modal);
  desk.onModal("frmOther", [](ui::Form&) {});
  form("frmOther").show(ui::Modal);
  auto f = takeFailures();
  ASSERT_EQ(f.size(), 2u);
  EXPECT_NE(f[0].find("unexpected modal window frmDialog \"记录\""), std::string::npos);
  EXPECT_EQ(f[1], "modal window frmOther is still open after its handler");
  EXPECT_FALSE(form("frmOther").visible());
}

// A form already shown modeless cannot be shown modal, and no modeless form can be shown while a
// modal one is up.
TEST_F(FormsTest, ShowingAModalWindowTwiceOrAModelessOneUnderItIsAnError) {
  auto& main = form("frmMain");
  main.show();
  EXPECT_THROW(main.show(ui::Modal), ui::Error);
  desk.onModal("frmDialog", [&](ui::Form& f) {
    EXPECT_THROW(form("frmOther").show(), ui::Error);
    f.unload();
  });
  form("frmDialog").show(ui::Modal);
}

// Showing main again while other is active deactivates other.
TEST_F(FormsTest, SwitchingWindowsDeactivatesTheOldOneAndActivatesTheNew) {
  auto& main = form("frmMain");
  auto& other = form("frmOther");
  main.show();
  other.show(ui::Modeless, &main);
  main.show();
  EXPECT_EQ(log.joined(),
            "frmMain.Load frmMain.Activate frmOther.Load frmMain.Deactivate frmOther.Activate "
            "frmOther.Deactivate frmMain.Activate");
}

// Unloading the owner first unloads the forms it owns; a refusal among them fails the owner's
// unload and keeps the owner loaded.
TEST_F(FormsTest, UnloadingTheOwnerUnloadsTheWindowsItOwns) {
  auto& main = form("frmMain");
  auto& other = form("frmOther");
  main.show();
  other.show(ui::Modeless, &main);
  other.refuseClose = true;
  EXPECT_FALSE(main.unload());
  EXPECT_TRUE(main.loaded());
  other.refuseClose = false;
  EXPECT_TRUE(main.unload());
  EXPECT_FALSE(other.loaded());
}

// Hide keeps the form loaded with its text, and activation goes back to the form that was active
// before it.
TEST_F(FormsTest, HideKeepsTheWindowLoadedAndReturnsToTheOneBefore) {
  auto& main = form("frmMain");
  auto& other = form("frmOther");
  main.show();
  other.show();
  other.txtName.setText("kept");
  other.hide();
  EXPECT_TRUE(main.isActive());
  other.show();
  EXPECT_EQ(other.txtName.text(), "kept");
}

}  // namespace
