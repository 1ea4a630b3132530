// The maintenance window: a grid of a master table's rows over the fields
// of one record, with 新增/修改/删除/保存/打印/退出. A window derives from
// MaintenanceForm, declares its controls, registers its fields with
// addField and its table, texts and buttons with setup(), and gives its
// checks (validate) and delete question. States, button enabling, locked
// colours, change tracking, the close question, reference checks against
// the ledger, log rows, the grid and its search and printing come from here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/context.h"
#include "ui/ui.h"

namespace masterdata {

// The form states of SetEditState.
enum EditStates { kCleared = 0, kAdding = 1, kModifying = 2, kDeleted = 3, kShown = 4, kModifyingFree = 5 };

// How a field takes part (flags add up).
enum FieldFlags : unsigned {
  kPlain = 0,
  kKeyField = 1,       // number, name or code: stays locked in state 5
  kLowerCase = 2,      // stored lower-cased (pinyin codes)
  kFixedInModify = 4,  // stays locked in state 2 too
  kUntracked = 8,      // its changes do not set DataChanged
};

// What a window tells the pattern about its table, grid, buttons and texts.
struct MaintenanceSetup {
  // Table: the name in statements and images, in the log (addLogTable, when
  // set, on the add row only), the log's module word, and the column kept
  // unique with its field.
  std::string table;
  // What the window's reads name when they fail ("供应商信息").
  std::string subject;
  std::string logTable;
  std::string addLogTable;
  std::string module;
  std::string keyColumn;
  ui::Control* keyField = nullptr;

  // Grid: a select of the shown columns aliased by their headings with id
  // last ("select providernumber as 供应商编号,...,id from provider"), the
  // ordering put after any condition, and the widths from column 0 (their
  // count is the grid's column count).
  // Columns no field shows, written with fixed values on insert and update.
  struct FixedColumn {
    std::string column;
    std::string onInsert;
    std::string onUpdate;
  };
  std::vector<FixedColumn> fixedColumns;

  ui::FlexGrid* grid = nullptr;
  std::string select;
  std::string orderBy;
  std::vector<int> colWidths;

  // Buttons (print may be null for a window that prints nothing).
  ui::CommandButton* add = nullptr;
  ui::CommandButton* modify = nullptr;
  ui::CommandButton* remove = nullptr;
  ui::CommandButton* save = nullptr;
  ui::CommandButton* print = nullptr;
  ui::CommandButton* exit = nullptr;

  // Focus after 新增/修改, and after 修改 into state 5.
  ui::Control* firstField = nullptr;
  ui::Control* firstFreeField = nullptr;

  // Texts: delete with an empty key, duplicate key on adding, completion notices.
  std::string keyEmptyText;
  std::string duplicateText;
  std::string addedText;
  std::string modifiedText;
  std::string deletedText;

  // Reference check: a select with one parameter (the trimmed text of
  // referenceField, default keyField); empty for none. When it finds a row,
  // 修改 asks modifyQuestion (Yes: state 5) or, with modifyRefusal set,
  // refuses; 删除 is refused with deleteRefusal.
  std::string referenceSql;
  ui::Control* referenceField = nullptr;
  std::string modifyQuestion;
  std::string modifyRefusal;
  std::string deleteRefusal;

  // States: whether state 5 exists; whether state 3 leaves the emptied
  // fields editable (though grey).
  bool hasFreeState = true;
  bool state3Editable = false;

  // Search box (windows with one): Enter and searchButton search, helpButton
  // shows searchHelp. Numeric keys match the beginning of numberColumns in
  // turn; others the pinyin column, then the name column. notFoundHelp names
  // the run-time help text shown when nothing is found.
  ui::TextBox* searchBox = nullptr;
  ui::CommandButton* searchButton = nullptr;
  ui::CommandButton* helpButton = nullptr;
  bool focusSearchOnActivate = true;
  std::vector<std::string> numberColumns;
  std::string pyColumn;
  std::string nameColumn;
  std::string searchTitle;
  std::string searchHelp;
  std::string app::RunState::*notFoundHelp = nullptr;

  // Printing through the grid printout: code and title (0: no printing).
  int printCode = 0;
  std::string printTitle;
};

class MaintenanceForm : public app::AppForm {
 public:
  int EditState = 0;        // 1 adding, 2 modifying (also state 5), 3 after a deletion
  int DataChanged = 0;      // 1 = typed changes not saved
  std::int32_t CurrentId = 0;  // id of the record shown

  // Sets the fields and buttons for state 0 to 5; other values (and 5 in a
  // window without it) do nothing.
  void SetEditState(int state);
  // Fills the grid: mode 0 every row, 1 the rows matching the key by the
  // search-key rule (apostrophes removed, blanks trimmed). Shows the
  // not-found help when nothing is found. Returns the number of rows.
  // A window with a search of its own overrides it; the search box and
  // button call it.
  virtual int SearchRecords(int mode, std::string key);
  // Fills the grid with every row, quietly. Returns the number of rows.
  int FillAll();

 protected:
  MaintenanceForm(ui::Session& session, std::string name) : app::AppForm(session, std::move(name)) {}

  struct Field {
    ui::Control* control;
    std::string column;
    int gridCol;
    unsigned flags;
  };
  // Registers a field, in the order a grid row is shown into the fields
  // (a name before its pinyin code); gridCol -1 for a field the grid does
  // not show (showRow leaves it alone). Call from the window's constructor.
  void addField(ui::TextBox& box, std::string column, int gridCol, unsigned flags = kPlain);
  void addField(ui::ComboBox& box, std::string column, int gridCol, unsigned flags = kPlain);
  // Takes the window's description and wires the buttons, grid, fields and
  // search box; call at the end of the window's constructor.
  void setup(MaintenanceSetup s);
  const MaintenanceSetup& conf() const { return conf_; }
  const std::vector<Field>& fields() const { return fields_; }

  // The window's checks on saving, in its order; shows the first failure
  // (refuse) and returns false.
  virtual bool validate() = 0;
  // The delete confirmation naming the record.
  virtual std::string deleteQuestion() const = 0;
  // The value stored for a field: trimmed, lower-cased with kLowerCase.
  virtual std::string storedValue(const Field& f) const;
  // A field's Change: sets DataChanged while adding or modifying.
  virtual void fieldChanged(ui::Control& field);
  // After each filling of the grid (records found).
  virtual void gridFilled(int records) {}
  // After SetEditState has set a state.
  virtual void stateSet(int state) {}
  // Whether a ledger row refers to the record in the fields.
  virtual bool referenced();
  // Whether another row holds the key; shows the refusal. Adding: any row;
  // modifying: a row other than CurrentId.
  virtual bool keyTaken(bool adding);

  // The buttons and the grid.
  virtual void addRecord();
  virtual void modifyRecord();
  virtual void deleteRecord();
  virtual void saveRecord();
  virtual void printList();
  virtual void showRow();
  // The search box's search and the help button.
  void runSearch();
  void showSearchHelp();

  // Stop icon, title "提示"; returns false.
  bool refuse(std::string_view text);

  void Form_Load() override;
  void Form_Activate() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  int fillWhere(const std::string& where, const data::Params& params);
  void setButtons(bool add, bool modify, bool remove, bool save);
  void writeRecord(bool adding);

  MaintenanceSetup conf_;
  std::vector<Field> fields_;
};

}  // namespace masterdata
