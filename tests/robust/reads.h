// The table of every read a person starts outside a save: each window's
// opening from the main menu (listed by the menu itself), and, listed by each
// subsystem in its reads_<subsystem>.cpp, the query and refresh buttons, the
// search boxes, the lookups, the master-data 修改 check and the log viewer.
// The read fault test fails each statement of each of them in turn.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "robust/program.h"
#include "robust/seed.h"

namespace ui {
class Form;
}

namespace robust {

struct ReadCase {
  std::string act;      // what is read: "sales day report query", "open mnuOperLog"
  std::string opener;   // the main menu item that opens the window acted on
  // The steps on the opened window: those before the step marked ">>" get it
  // ready, the marked step and those after it are the read. No mark: the
  // opening itself is the read.
  std::string script;
  // The steps that read again after a failure; empty: the read steps again
  // (an opening: the window closed and opened again).
  std::string again = {};
  const Seed* seed = nullptr;  // the rows it starts from; null: TheBooks()
};

// Every read: the openings of the menu's windows, then the listed acts.
const std::vector<ReadCase>& AllReads();

// A subsystem's table of reads, added at start-up.
struct ReadTable {
  ReadTable(std::initializer_list<ReadCase> cases);
};

// A little of everything: goods, partners, staff, a document of each kind,
// payments, charges, receipts, approvals, log rows.
const Seed& TheBooks();

// Writes the case's rows (TheBooks() unless it names its own) and reads the
// settings row into the run-time state, as a started program holds it.
void SeedBooks(Program& p, const ReadCase& c);

// Runs the menu item's command as a click does, the administrator's guard
// and password prompt and the carry-over question taken as passed; a modal
// window runs `inside` while it is shown, a modeless one after it is shown.
// Returns the window's name.
std::string OpenFromMenu(Program& p, const std::string& item, const std::function<void(ui::Form&)>& inside);

// Windows that no act of the table loads, each for a reason given beside it.
const std::vector<std::string>& WindowsNotRead();

}  // namespace robust
