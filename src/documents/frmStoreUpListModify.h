// The document revision list: the saved documents of one kind (ListMode) in a
// date range, optionally of one partner, one row per document, newest first.
// The chosen document is reopened in frmStoreUpListAdd, voided, or shown
// read-only in frmStoreUpListQuery.
#pragma once

#include <string>

#include "app/context.h"
#include "data/db.h"
#include "documents/revision.h"
#include "ui/ui.h"

namespace documents {

class frmStoreUpListModify : public app::AppForm, public RevisionList {
 public:
  explicit frmStoreUpListModify(ui::Session& s, std::string name = "frmStoreUpListModify");

  // The operator who saved the chosen document.
  std::string OperMan;
  // Rebuilds the list from ListMode, the dates, the key and the option.
  void mshRefresh() override;

  ui::Toolbar Toolbar1{this, "Toolbar1"};
  ui::Label Label1{this, "Label1"};
  ui::DatePicker dtpStart{this, "dtpStart"};
  ui::Label Label2{this, "Label2"};
  ui::DatePicker dtpEnd{this, "dtpEnd"};
  ui::Label Label3{this, "Label3"};
  ui::TextBox txtName{this, "txtName"};
  ui::ControlArray<ui::OptionButton> Option1{this, "Option1"};
  ui::CommandButton Command1{this, "Command1"};
  ui::PictureBox Picture2{this, "Picture2"};
  ui::FlexGrid mshResult{this, "mshResult"};

 protected:
  void design() override;
  void Form_Load() override;
  // The kind this list serves (frmKpScan: always sales).
  virtual int listKind() const;
  // Makes the chosen number the one the document window and the view read.
  virtual void handOver() {}

 private:
  void SetListHeaders();
  // Shows the documents the select finds; false (the grid as it was) when
  // there are none.
  bool ShowListRows(const std::string& sql, const data::Params& params);
  void rowClicked();
  void rowDblClicked();
  void modify();
  void remove();
  // The shared tests of modify and void; false after the refusal was shown.
  bool mayChange(bool voiding);
  void toolbarClicked(ui::ToolButton& button);

  std::string period_;
  std::string ListPrefix;
  std::string kindWord_;
};

}  // namespace documents
