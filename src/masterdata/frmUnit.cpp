/*
 * Shows and saves the single company row of the unit table. Form_Load locks all eight fields and
 * fills them from the first row; 设置 unlocks them and enables saving. save checks three required
 * fields, replaces the row and writes its log in one transaction, then copies the values into the
 * run-time context. DataChanged is set by typing while Editing is 1, and it makes closing ask
 * before unsaved changes are lost.
 */
#include "masterdata/frmUnit.h"

#include <stdexcept>

#include "app/sharedlog.h"
#include "data/value.h"
#include "forms/look.h"
#include "forms/trap.h"

namespace masterdata {

frmUnit::frmUnit(ui::Session& session) : app::AppForm(session, "frmUnit") {
  // Only these five fields mark a change; edits to fax, mobile or title alone do not trigger the
  // unsaved prompt.
  for (ui::TextBox* t : {&txtUserName, &txtUnitName, &txtLiaiAddr, &txtPostCode, &txtLiaiTele})
    t->onChange = [this] {
      // Texts set by Form_Load while Editing is still 0 do not count as changes.
      if (Editing == 1) DataChanged = 1;
    };
  forms::ChainEnter({&txtUserName, &txtUnitName, &txtLiaiAddr, &txtPostCode, &txtLiaiTele, &txtFax, &txtMobile, &txtTitle},
             &comSave);
  comSet.onClick = [this] { startEditing(); };
  comSave.onClick = [this] { save(); };
  comExit.onClick = [this] { unload(); };
  forms::OverlayButton(Picture2, comSet);
  forms::OverlayButton(Picture4, comSave);
  forms::OverlayButton(Picture3, comExit);
}

std::vector<ui::TextBox*> frmUnit::fields() {
  return {&txtUserName, &txtUnitName, &txtLiaiAddr, &txtPostCode, &txtLiaiTele, &txtFax, &txtMobile, &txtTitle};
}

void frmUnit::Form_Load() {
  DataChanged = 0;
  Editing = 0;
  for (ui::TextBox* t : fields()) forms::LockField(*t, true);
  comSave.setEnabled(false);
  Picture4.setEnabled(false);
  std::optional<data::Row> row;
  // If the read fails, the fields stay empty and locked; with no row they also stay empty.
  if (!forms::RunRead(*this, "单位基本信息", [&] { row = db().first("select * from unit order by rowid"); })) return;
  if (row) {
    const auto& r = *row;
    txtUserName.setText(value::Trim(r["username"]));
    txtUnitName.setText(value::Trim(r["unitname"]));
    txtLiaiAddr.setText(value::Trim(r["liaiaddr"]));
    txtPostCode.setText(value::Trim(r["postcode"]));
    txtLiaiTele.setText(value::Trim(r["liaitele"]));
    // The title, fax and mobile are kept in reserve1, reserve2 and reserve3.
    txtTitle.setText(value::Trim(r["reserve1"]));
    txtFax.setText(value::Trim(r["reserve2"]));
    txtMobile.setText(value::Trim(r["reserve3"]));
  }
}

void frmUnit::Form_Activate() { txtUserName.setFocus(); }

void frmUnit::Form_QueryUnload(int& cancel, int) {
  // Only a No keeps the window open; with no unsaved change it closes without asking.
  if (DataChanged == 1 && MsgBox("修改的数据没有存盘，确认退出吗?", ui::vbYesNo, "提示") == ui::vbNo) cancel = 1;
}

void frmUnit::startEditing() {
  for (ui::TextBox* t : fields()) forms::LockField(*t, false);
  txtUserName.setFocus();
  Editing = 1;
  // comSet stays disabled from here on, while Editing stays 1 and saving stays enabled, so several
  // saves may follow.
  comSet.setEnabled(false);
  Picture2.setEnabled(false);
  comSave.setEnabled(true);
  Picture4.setEnabled(true);
}

void frmUnit::save() {
  // Tested as typed: blanks only pass and are stored empty.
  if (txtUserName.text().empty()) {
    MsgBox("用户名称为空，不能保存信息!!!", ui::vbCritical, "提示");
    return;
  }
  if (txtUnitName.text().empty()) {
    MsgBox("单位名称为空，不能保存信息!!!", ui::vbCritical, "提示");
    return;
  }
  if (txtLiaiAddr.text().empty()) {
    MsgBox("联系地址为空，不能保存信息!!!", ui::vbCritical, "提示");
    return;
  }
  const auto v = [](const ui::TextBox& t) { return value::Trim(t.text()); };
  try {
    // The row is replaced whole; a failure leaves the old row in place.
    auto& conn = db();
    data::Transaction tx(conn);
    // Read before the delete, so the log holds the replaced row.
    std::string before = app::GetRecordText(conn, "unit", "", 0);
    conn.exec("delete from unit");
    conn.exec(
        "insert into unit (username,unitname,liaiaddr,postcode,liaitele,reserve1,reserve2,reserve3) "
        "values(?,?,?,?,?,?,?,?)",
        {v(txtUserName), v(txtUnitName), v(txtLiaiAddr), v(txtPostCode), v(txtLiaiTele), v(txtTitle), v(txtFax),
         v(txtMobile)});
    std::string after = app::GetRecordText(conn, "unit", "", 0);
    app::WriteLog(conn, ctx().shared(), "单位基本信息设置", "设置", before, after, "Unit");
    tx.commit();
  } catch (const data::DbError&) {
    MsgBox(forms::kEntryError, ui::vbCritical, "提示");
    return;
  } catch (const std::invalid_argument&) {
    MsgBox(forms::kEntryError, ui::vbCritical, "提示");
    return;
  }
  // Reached only after a commit; on a failure, DataChanged and the run-time company values stay as
  // they were. The user name and post code are not copied to the context.
  DataChanged = 0;
  auto& c = ctx();
  c.CompanyName = v(txtUnitName);
  c.SalesReportTitle = v(txtTitle);
  c.CompanyTele = v(txtLiaiTele);
  c.CompanyFax = v(txtFax);
  c.CompanyMobile = v(txtMobile);
  c.CompanyAddress = v(txtLiaiAddr);
  MsgBox("单位基本信息设置完成！！！", ui::vbInformation, "提示");
}

}  // namespace masterdata
