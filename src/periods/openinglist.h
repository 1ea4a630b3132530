// What the two opening-value lists share: the period choice, the key search,
// the chosen row, the add/modify/delete buttons (only in the current period
// and until initialisation has ended), the delete with its log row and the
// grid printout. The opening stock list and the opening receivables and
// payables list fill in the rest.
#pragma once

#include <string>
#include <vector>

#include "app/context.h"
#include "data/db.h"
#include "forms/grid.h"
#include "forms/keysearch.h"
#include "ui/ui.h"

namespace periods {

class OpeningList : public app::AppForm {
 public:
  // 1 when the entry dialog opens to add, 2 to modify; read by the dialog.
  int Flag = 0;
  // The id of the row last clicked, as the grid shows it; "" until then.
  std::string Id;

  // Runs the search with the key box and the chosen period (the entry
  // dialog calls it after each save).
  void Command1_Click();

  ui::Toolbar Toolbar1{this, "Toolbar1"};
  ui::Label Label1{this, "Label1"};  // 会计期间：
  ui::ComboBox Combo1{this, "Combo1"};
  ui::Label Label2{this, "Label2"};  // 当前会计期间：
  ui::Label Label3{this, "Label3"};  // the key label
  ui::TextBox txtFrugScan{this, "txtFrugScan"};
  ui::CommandButton Command1{this, "Command1"};
  ui::PictureBox Picture2{this, "Picture2"};
  ui::FlexGrid mshResult{this, "mshResult"};

 protected:
  // What differs between the two lists.
  struct Config {
    const char* caption;
    const char* entryWindow;       // the entry dialog
    const char* select;            // the rows of a period and kind, without their order
    const char* order;             // " order by ..."
    forms::KeyColumns keyColumns;  // what a key is searched in
    std::vector<forms::Column> columns;  // column 0 first; the id last
    int numberCol, nameCol, batchCol;       // remembered for the delete question (batchCol 0: none)
    int printCode;
    const char* table;             // deleted from by id
    const char* logTable;          // the log row's table word
    bool headingRowRefused;        // modify/delete refuse the heading row too
  };

  OpeningList(ui::Session& s, std::string name, const char* currentLabelName);

  // The label showing CurPeriod (Label5 or Label4).
  ui::Label CurrentLabel;

  virtual const Config& config() const = 0;
  // The periods holding rows, newest first.
  virtual std::vector<std::string> periods() = 0;
  // The values of the select: the chosen period and the kind.
  virtual data::Params queryParams() const = 0;
  // Tells that a key found nothing.
  virtual void notFound() = 0;
  virtual std::string deleteQuestion() const = 0;
  virtual const char* logModule() const = 0;
  // Applies the mode of the window (key label and anything else).
  virtual void applyMode() {}

  void design() override;
  void Form_Load() override;
  void Form_Activate() override;

  std::string chosenPeriod() const { return Combo1.text(); }
  std::string chosenNumber_, chosenName_, chosenBatch_;

 private:
  void periodChosen();
  void search(int mode, std::string key);
  void rowClicked();
  bool periodSet();
  void toolbarClicked(ui::ToolButton& button);
  void command(const std::string& key);
  void deleteChosen();
  void showHeadings();
  void setWidths();

  int initState_ = 0;
  bool loading_ = false;  // the load chooses the first period
};

}  // namespace periods
