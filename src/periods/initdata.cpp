#include "periods/initdata.h"

#include <array>
#include <utility>

#include "app/frmQuenzar.h"
#include "app/rights.h"
#include "app/sharedlog.h"
#include "app/wait.h"
#include "data/value.h"
#include "forms/look.h"

namespace periods {

namespace {

constexpr ui::Colour kNoteColour = ui::rgb(128, 0, 0);

void placeNote(std::array<ui::Label*, 5> labels, std::array<const char*, 5> captions, int left, int top, int width) {
  for (std::size_t i = 0; i < labels.size(); ++i) {
    labels[i]->move(left, top + static_cast<int>(i) * 300, width, 255);
    labels[i]->setCaption(captions[i]);
    labels[i]->setForeColor(kNoteColour);
    labels[i]->setTransparent(true);
  }
}

void placeButton(ui::CommandButton& button, ui::PictureBox& icon, const char* caption, const char* picture, int left,
                 int top) {
  button.move(left, top, 1455, 435);
  button.setCaption(caption);
  icon.move(left + 120, top + 90, 240, 240);
  icon.setBorderStyle(0);
  icon.setPicture(picture);
}

// The business tables the start empties, with the progress value after each.
constexpr std::pair<const char*, int> kClearSteps[] = {
    {"Charge", 2},     {"ProtectFrug", 3}, {"log", 5},  {"PriceAdjust", 7}, {"FirstFactory", 9},
    {"FirstFrug", 11}, {"instore", 13},    {"pay", 16}, {"initcash", 19},
};

}  // namespace

bool TableExists(data::DbConn& db, std::string_view table) {
  return db.first("select 1 from sqlite_master where type='table' and name=? collate nocase", {table}).has_value();
}

void WriteInitState(data::DbConn& db, int state) {
  if (db.exec("update initflag set flag=?", {state}) == 0) db.exec("insert into initflag (flag) values(?)", {state});
}

frmInitData::frmInitData(ui::Session& s) : AppForm(s, "frmInitData") {
  Command1.onClick = [this] { run(); };
  Command2.onClick = [this] { unload(); };
  forms::OverlayButton(Picture5, Command1);
  forms::OverlayButton(Picture3, Command2);
}

void frmInitData::design() {
  setCaption("数据初始化窗口");
  setBorderStyle(ui::bsFixedSingle);
  setMinButton(false);
  setMaxButton(false);
  setStartUpPosition(ui::spCenterScreen);
  move(0, 0, 7200, 3900);
  proBar.move(120, 120, 6855, 300);
  placeNote({&Label1, &Label2, &Label3, &Label4, &Label5},
            {"1.系统初始化工作完成数据库的清理工作，将清除系统所有的采购入库",
             "单、采购退货单、药品销售单、销售退货单、药品溢损单、销售收款",
             "单、采购付款单以及所有产生的业务流水记录等演示数据，主要用于第",
             "一次使用本系统，需要清理一下系统中的演示数据。",
             "2.系统初始化完成后，方可进行会计期间设置，各种期初数据设置等。"},
            240, 600, 6600);
  placeButton(Command1, Picture5, "  初始化", "icon:ok", 1800, 2640);
  placeButton(Command2, Picture3, "  取消", "icon:cancel", 3960, 2640);
}

void frmInitData::run() {
  app::OperationGuard guard(running_);
  if (!guard) return;
  if (MsgBox("初始化将清除所有数据，确认初始化吗？[Y/N]", ui::vbYesNo, "提示") != ui::vbYes) return;
  proBar.setMax(25);
  proBar.setValue(1);
  auto& c = ctx();
  try {
    data::Transaction tx(db());
    for (const auto& [table, progress] : kClearSteps) {
      if (TableExists(db(), table)) db().exec(std::string("delete from ") + table);
      proBar.setValue(progress);
    }
    db().exec("update TreasurerPeriod set flag=0");
    proBar.setValue(22);
    WriteInitState(db(), 1);
    proBar.setValue(25);
    app::WriteLog(db(), c.shared(), "开始数据初始化", "", std::string_view{}, std::string_view{}, "");
    tx.commit();
  } catch (const data::DbError&) {
    proBar.setValue(0);
    MsgBox("数据初始化失败,数据未作任何改动！", ui::vbCritical, "提示");
    return;
  }
  Command1.setEnabled(false);
  app::ApplyInitState(c);
  MsgBox("系统初始化完成！", ui::vbInformation, "提示");
}

frmEndInitData::frmEndInitData(ui::Session& s) : AppForm(s, "frmEndInitData") {
  Command1.onClick = [this] { run(); };
  Command2.onClick = [this] { unload(); };
  forms::OverlayButton(Picture4, Command1);
  forms::OverlayButton(Picture3, Command2);
}

void frmEndInitData::design() {
  setCaption("结束数据初始化 ");
  setBorderStyle(ui::bsFixedSingle);
  setMinButton(false);
  setMaxButton(false);
  setStartUpPosition(ui::spCenterScreen);
  move(0, 0, 6000, 3300);
  placeNote({&Label1, &Label2, &Label3, &Label4, &Label5},
            {"当所有期初值设置完成，核对无误后，应用此项", "功能，结束数据初始化后，所有期初值只能查看，",
             "不能做增加，修改或删除操作。", "期初值是指：1-药品期初值，2-应收帐款期初值", "3-应付帐款期初值"},
            360, 240, 5280);
  placeButton(Command1, Picture4, "    结束初始化", "icon:ok", 1200, 2160);
  placeButton(Command2, Picture3, "  取消", "icon:cancel", 3240, 2160);
}

void frmEndInitData::run() {
  if (auto row = db().first("select flag from TreasurerPeriod")) PeriodFlag = static_cast<int>(value::Val(row->at(0)));
  if (PeriodFlag == 0) {
    MsgBox("会计期间尚未设置，不能作此项操作！", ui::vbCritical, "提示");
    return;
  }
  if (MsgBox("确认结束数据初期化吗?[Y/N]", ui::vbYesNo, "提示") != ui::vbYes) return;
  auto& c = ctx();
  try {
    data::Transaction tx(db());
    WriteInitState(db(), 2);
    app::WriteLog(db(), c.shared(), "结束数据初始化", "", std::string_view{}, std::string_view{}, "");
    tx.commit();
  } catch (const data::DbError&) {
    MsgBox("结束数据初始化失败,数据未作任何改动！", ui::vbCritical, "提示");
    return;
  }
  app::ApplyInitState(c);
  MsgBox("结束数据初始化完成！", ui::vbInformation, "提示");
  if (auto* item = app::MainMenuItem(c, "mnuEndDataInit")) item->setEnabled(false);
  Command1.setEnabled(false);
}

}  // namespace periods
