// The first-business approvals: a list window (search, add, modify, delete,
// print) and an entry window for one record, shared by the enterprise and
// the goods approvals, which differ only in the table and texts below.
#pragma once

#include <string>
#include <vector>

#include "app/context.h"
#include "forms/grid.h"
#include "ui/ui.h"

namespace quality {

// What sets one kind of approval apart.
struct ApprovalKind {
  const char* table;           // statement and log name
  const char* listWindow;      // registry name of the list window
  const char* entryWindow;     // registry name of the entry window
  const char* listCaption;
  const char* entryCaption;
  const char* numberColumn;    // searched by a numeric key, unique on add
  const char* nameColumn;      // searched by any other key
  const char* select;          // "select c as 标题, ..., id as Id from t" (no where, no order)
  std::vector<forms::Column> columns;  // from column 0 ("序号") to the id column
  std::string app::RunState::*scanHelp;
  const char* searchTitle;
  const char* blankNumber;
  const char* blankName;
  const char* numberTaken;
  const char* logModule;
  const char* deleteQuestionHead;  // before the number
  const char* deleteQuestionTail;  // after the name
  int printCode;
  ui::Colour headingColour;
  bool enterMovesOn;           // Enter in a box moves the focus to the next one
};

// The list window. Public values are read by the entry window it opens.
class ApprovalList : public app::AppForm {
 public:
  ApprovalList(ui::Session& s, const ApprovalKind& kind, std::string name);

  int Flag = 0;    // 1: the entry window adds, 2: it modifies the row Id
  std::string Id;  // id of the chosen row, "" when none is chosen

  // The search button: searches with the search box's present text (all
  // rows when it holds only blanks). The entry window calls it after a save.
  void Command1_Click();

  ui::Label Label1{this, "Label1"};
  ui::TextBox txtFrugScan{this, "txtFrugScan"};
  ui::CommandButton Command1{this, "Command1"};
  ui::PictureBox Picture2{this, "Picture2"};
  ui::FlexGrid mshResult{this, "mshResult"};
  ui::Toolbar Toolbar1{this, "Toolbar1"};

 protected:
  void design() override;
  void Form_Load() override;
  void Form_Activate() override;

 private:
  // Mode 0 lists every row, mode 1 searches by the key. Returns rows shown.
  int FirstQuery(int mode, std::string key);
  void SetFirstHeaders();
  void ShowFirstRows(const data::Rows& rows);
  void chooseRow();
  void openEntry(int flag);
  void deleteChosen();
  void toolbarClicked(ui::ToolButton& button);
  void command(const std::string& key);

  const ApprovalKind& kind_;
  std::string chosenNumber_, chosenName_;
};

// One box of the entry window: the column it stores and its label.
struct ApprovalField {
  ui::TextBox* box;
  const char* column;
  const char* label;
  bool wholeWidth;
};

// The entry window: one record in add mode (list Flag other than 2) or
// modify mode (the list's Id). Stays open after a save.
class ApprovalEntry : public app::AppForm {
 public:
  ApprovalEntry(ui::Session& s, const ApprovalKind& kind, std::string name);

  long CurrentId = 0;  // row loaded, then the row each save wrote

  ui::ControlArray<ui::Label> Label1{this, "Label1"};

 protected:
  // Called by the window's constructor: its boxes in reading order and buttons.
  void attach(std::vector<ApprovalField> fields, ui::CommandButton& save, ui::CommandButton& exit,
              ui::PictureBox& saveIcon, ui::PictureBox& exitIcon);
  void design() override;
  void Form_Load() override;
  void Form_Activate() override;

 private:
  ApprovalList& list() const;
  void save();
  bool refuse(const char* text);
  // Inserts the boxes as a new row; the new id becomes CurrentId.
  void insertRow();

  const ApprovalKind& kind_;
  std::vector<ApprovalField> fields_;
  ui::CommandButton* comSave_ = nullptr;
  ui::CommandButton* comExit_ = nullptr;
  ui::PictureBox* saveIcon_ = nullptr;
  ui::PictureBox* exitIcon_ = nullptr;
};

}  // namespace quality
