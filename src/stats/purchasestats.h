// Purchase statistics over a date range: what the windows by supplier, by
// goods item and by goods category share.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/context.h"
#include "ui/ui.h"

namespace stats {

// What the three windows share: dates, query button, grid and toolbar.
class PurchaseStatsForm : public app::AppForm {
 public:
  PurchaseStatsForm(ui::Session& s, std::string name);

  ui::Toolbar Toolbar1{this, "Toolbar1"};
  ui::Label Label1{this, "Label1"};
  ui::Label Label2{this, "Label2"};
  ui::DatePicker dtpStart{this, "dtpStart"};
  ui::DatePicker dtpEnd{this, "dtpEnd"};
  ui::Label Label3{this, "Label3"};
  ui::CommandButton Command1{this, "Command1"};
  ui::PictureBox Picture2{this, "Picture2"};
  ui::FlexGrid mshResult{this, "mshResult"};

 protected:
  // Purchase-side rows (receipts and returns) of the date range; "+" keeps the
  // planner on the dates, the kind alone spanning every year.
  static constexpr const char* kRangeCondition = "+ListNumber like ? and OperDate >= ? and OperDate <= ?";

  static void SetHeadings(ui::FlexGrid& grid, const std::vector<std::string>& headings, const std::vector<int>& widths);

  // The window's query rule (button, icon, Enter in the search box).
  virtual void runQuery() = 0;
  // Runs a read of the window (its load's, runQuery) under the read's error trap.
  void read(const std::function<void()>& work);
  // Print source code and whether the printout shows the date range.
  virtual int printSource() const = 0;
  virtual bool printsRange() const { return true; }
  void designCommon(const char* caption, const char* buttonCaption, const char* scanCaption);
  void setToday();

 private:
  void toolbarClicked(ui::ToolButton& button);
};

}  // namespace stats
