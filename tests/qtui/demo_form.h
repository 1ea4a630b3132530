// A window with one control of each kind, Chinese texts and pictures: drawn
// by the render tests and by the all-windows test when the product has no
// window of its own yet.
#pragma once

#include "ui/ui.h"

// Each control is a member built with this form and its own name, so the tests reach it directly
// as f.cboKind, f.tvwKind and so on, and design() only sets captions, positions and contents.
class frmDemo : public ui::Form {
 public:
  explicit frmDemo(ui::Session& s) : Form(s, "frmDemo") {}

  ui::Menu mnuFile{this, "mnuFile"};
  ui::Menu mnuOpen{this, "mnuOpen"};
  ui::Menu mnuSep{this, "mnuSep"};
  ui::Menu mnuQuit{this, "mnuQuit"};
  ui::ImageList ImageList1{this, "ImageList1"};
  ui::Toolbar Toolbar1{this, "Toolbar1"};
  ui::Frame Frame1{this, "Frame1"};
  ui::Label Label1{this, "Label1"};
  ui::TextBox txtProvider{this, "txtProvider"};
  ui::ComboBox cboKind{this, "cboKind"};
  ui::CheckBox chkStop{this, "chkStop"};
  ui::OptionButton optIn{this, "optIn"};
  ui::OptionButton optOut{this, "optOut"};
  ui::DatePicker dtpFrom{this, "dtpFrom"};
  ui::CommandButton comSave{this, "comSave"};
  ui::FlexGrid mshResult{this, "mshResult"};
  ui::TreeView tvwKind{this, "tvwKind"};
  ui::TabStrip tabPage{this, "tabPage"};
  ui::ListBox lstName{this, "lstName"};
  ui::ProgressBar prgSave{this, "prgSave"};
  ui::Image imgLogo{this, "imgLogo"};
  ui::PictureBox picPhoto{this, "picPhoto"};
  ui::Shape Shape1{this, "Shape1"};
  ui::Line Line1{this, "Line1"};
  ui::StatusBar StatusBar1{this, "StatusBar1"};

 protected:
  void design() override {
    setCaption("界面示例");
    move(0, 0, 12000, 9000);
    mnuFile.setCaption("文件(&F)");
    mnuOpen.setCaption("打开");
    mnuOpen.setParent(mnuFile);
    mnuOpen.setPicture("menu:1");
    mnuSep.setCaption("-");
    mnuSep.setParent(mnuFile);
    mnuQuit.setCaption("退出");
    mnuQuit.setParent(mnuFile);
    ImageList1.add("RK", "tool:RK");
    Toolbar1.setImageList(&ImageList1);
    // The last argument names the image that ImageList1 holds under the same key. This button is
    // the toolbar's first action, which the controls test clicks, expecting ButtonClick(RK).
    Toolbar1.add("RK", "入库", ui::tbrDefault, "RK").setToolTipText("商品入库");
    // A separator with an empty key and caption. The third button is given no image key at all.
    Toolbar1.add("", "", ui::tbrSeparator);
    Toolbar1.add("CK", "出库");
    Frame1.move(120, 720, 5400, 2400);
    Frame1.setCaption("供货单位");
    // From here to the Save button, each control is put in Frame1. Their positions all fall inside
    // the frame's 5400 by 2400 extent.
    Label1.setContainer(&Frame1);
    Label1.move(120, 360, 1200, 255);
    Label1.setCaption("单位名称：");
    txtProvider.setContainer(&Frame1);
    txtProvider.move(1400, 300, 3600, 300);
    // The controls test inserts a typed character into this exact text at the caret and compares
    // the result, so changing it changes that expectation.
    txtProvider.setText("华康医药有限公司");
    cboKind.setContainer(&Frame1);
    cboKind.move(1400, 760, 2000, 300);
    cboKind.addItem("西药");
    cboKind.addItem("中药饮片");
    // Two items are listed here. The controls test expects a count of 3 once its DropDown handler
    // adds one more.
    cboKind.setListIndex(1);
    chkStop.setContainer(&Frame1);
    chkStop.move(120, 1260, 1600, 255);
    chkStop.setCaption("停止供货");
    chkStop.setValue(ui::vbChecked);
    optIn.setContainer(&Frame1);
    optIn.move(1800, 1260, 1000, 255);
    optIn.setCaption("进货");
    // optIn starts checked and optOut unchecked. The controls test expects a click on optOut to
    // clear optIn.
    optIn.setValue(true);
    optOut.setContainer(&Frame1);
    optOut.move(2900, 1260, 1000, 255);
    optOut.setCaption("退货");
    dtpFrom.setContainer(&Frame1);
    dtpFrom.move(120, 1700, 1800, 300);
    dtpFrom.setValue("2009-12-15");
    comSave.setContainer(&Frame1);
    comSave.move(3800, 1700, 1200, 375);
    comSave.setCaption("保存(&S)");
    mshResult.move(120, 3240, 7800, 3600);
    mshResult.setCols(4);
    mshResult.setRows(1);
    mshResult.setFixedCols(0);
    // Four header texts and two data rows, which match the four columns set just above.
    mshResult.bind({"编号", "品名", "规格", "数量"},
                   {{"0001", "阿莫西林胶囊", "0.25g*24粒", "120"}, {"0002", "板蓝根颗粒", "10g*20袋", "35"}});
    mshResult.setCellBackColorAt(2, 1, ui::rgb(255, 255, 192));
    tvwKind.move(8100, 720, 3600, 2400);
    // The root has no parent (0) and the key "all"; the two children are added under that key. The
    // controls test clicks the root's first child and expects NodeClick with its text.
    tvwKind.add(0, ui::tvwLast, "all", "全部商品");
    tvwKind.add("all", ui::tvwChild, "w", "西药");
    tvwKind.add("all", ui::tvwChild, "z", "中成药");
    // Expanded so the child nodes have visible rows that a click can hit.
    tvwKind.node("all").setExpanded(true);
    tabPage.move(5640, 720, 2340, 1200);
    // Two tabs. The controls test clicks the second tab bar index (1) and expects the model to
    // report Click(2).
    tabPage.add("基本");
    tabPage.add("价格");
    lstName.move(5640, 2040, 2340, 1080);
    lstName.addItem("张三");
    lstName.addItem("李四");
    // The first name starts chosen. The controls test clicks item 1 and expects the second name in
    // its Click.
    lstName.setListIndex(0);
    prgSave.move(8100, 3240, 3600, 255);
    prgSave.setValue(40);
    imgLogo.move(8100, 3600, 720, 720);
    imgLogo.setPicture("logo:0");
    picPhoto.move(9000, 3600, 1200, 1200);
    picPhoto.setPicture("no such picture");
    Shape1.move(10400, 3600, 1200, 700);
    Shape1.setShape(ui::shOval);
    Shape1.setBorderColor(ui::vbBlue);
    Line1.setPoints(8100, 5000, 11600, 5000);
    StatusBar1.add("user", "操作员：管理员");
    StatusBar1.add("date", "2009-12-15");
  }
};
