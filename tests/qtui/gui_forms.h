// Small windows for the front end's tests: an entry window whose handlers
// record their events, a caller with a modal dialog, and a list window.
#pragma once

#include <functional>
#include <string>

#include "gui_fixture.h"
#include "ui/ui.h"

// Two text boxes; Enter in the first shows a message box and moves on.
class frmEntry : public ui::Form {
 public:
  // Keeps a reference to the log, so the log must outlive the form.
  explicit frmEntry(ui::Session& s, Log& log) : Form(s, "frmEntry"), log_(log) {
    txtA.onKeyDown = [this](int& k, int) { log_("txtA.KeyDown(" + std::to_string(k) + ")"); };
    txtA.onKeyPress = [this](int& k) {
      log_("txtA.KeyPress(" + std::to_string(k) + ")");
      // Only Enter (13) goes on. Setting k to 0 through the reference hands back 0 in place of 13.
      if (k != 13) return;
      k = 0;
      // The answer is logged before focus moves on, so the log shows the answer ahead of
      // txtA.LostFocus and txtB.GotFocus.
      int answer = MsgBox("已输入：" + txtA.text(), ui::vbYesNo + ui::vbQuestion, "提示");
      log_(answer == ui::vbYes ? "answer.Yes" : "answer.No");
      txtB.setFocus();
    };
    txtA.onKeyUp = [this](int& k, int) { log_("txtA.KeyUp(" + std::to_string(k) + ")"); };
    txtA.onChange = [this] { log_("txtA.Change(" + txtA.text() + ")"); };
    txtA.onLostFocus = [this] { log_("txtA.LostFocus"); };
    txtB.onGotFocus = [this] { log_("txtB.GotFocus"); };
    txtB.onKeyUp = [this](int& k, int) { log_("txtB.KeyUp(" + std::to_string(k) + ")"); };
  }
  ui::Label Label1{this, "Label1"};
  ui::TextBox txtA{this, "txtA"};
  ui::TextBox txtB{this, "txtB"};

 protected:
  void design() override {
    setCaption("录入");
    move(0, 0, 4800, 2400);
    Label1.move(120, 120, 1200, 255);
    Label1.setCaption("商品编号：");
    txtA.move(1400, 120, 2400, 300);
    txtB.move(1400, 600, 2400, 300);
  }

 private:
  Log& log_;
};

// A dialog closed by its title bar or its button.
class frmDialog : public ui::Form {
 public:
  explicit frmDialog(ui::Session& s) : Form(s, "frmDialog") {
    // Unloading the form is how the button closes the dialog.
    comClose.onClick = [this] { unload(); };
  }
  ui::CommandButton comClose{this, "comClose"};

 protected:
  void design() override {
    setCaption("对话框");
    setBorderStyle(ui::bsFixedDialog);
    move(0, 0, 3600, 1800);
    comClose.move(1200, 600, 1200, 375);
    comClose.setCaption("关闭");
  }
};

// A button that shows the dialog modally, and a few other controls.
class frmCaller : public ui::Form {
 public:
  frmCaller(ui::Session& s, Log& log, frmDialog& dialog) : Form(s, "frmCaller"), log_(log), dialog_(dialog) {
    comOpen.onClick = [this] {
      log_("before");
      // The entries on either side of the modal show let a test see whether show returned before
      // or after the dialog closed.
      dialog_.show(ui::Modal);
      log_("after");
    };
  }
  ui::CommandButton comOpen{this, "comOpen"};
  ui::Label labState{this, "labState"};
  ui::CheckBox chkAll{this, "chkAll"};
  ui::ComboBox cboKind{this, "cboKind"};
  ui::FlexGrid mshList{this, "mshList"};
  ui::Menu mnuFile{this, "mnuFile"};
  ui::Menu mnuShow{this, "mnuShow"};
  ui::Menu mnuQuit{this, "mnuQuit"};
  ui::Timer Timer1{this, "Timer1"};
  // Left empty unless a test sets it. Form_QueryUnload hands it the cancel flag, so a test can
  // keep the window open by setting that flag.
  std::function<void(int&)> onQueryUnload;

 protected:
  void design() override {
    setCaption("调用窗口");
    move(0, 0, 9000, 6000);
    comOpen.move(120, 120, 1500, 375);
    comOpen.setCaption("打开");
    labState.move(1800, 120, 3000, 255);
    labState.setCaption("就绪");
    chkAll.move(120, 600, 1500, 255);
    chkAll.setCaption("全部");
    cboKind.move(1800, 600, 2000, 300);
    cboKind.setStyle(ui::cbDropDownList);
    mshList.move(120, 1100, 8500, 4000);
    // The grid tests fill columns 0 to 3.
    mshList.setCols(4);
    mnuFile.setCaption("文件(&F)");
    mnuShow.setCaption("显示");
    mnuShow.setParent(mnuFile);
    mnuQuit.setCaption("退出");
    mnuQuit.setParent(mnuFile);
  }
  void Form_QueryUnload(int& cancel, int) override {
    if (onQueryUnload) onQueryUnload(cancel);
  }

 private:
  Log& log_;
  frmDialog& dialog_;
};
