// The run-time context of one run of the program (and of each test): the
// run-time values, the connection, the desktop, the window registry and the
// report output. No globals: windows reach it through their session.
#pragma once

#include <memory>

#include "app/printdispatch.h"
#include "app/runstate.h"
#include "app/sharedlog.h"
#include "data/db.h"
#include "reports/output.h"
#include "ui/form.h"
#include "ui/session.h"

namespace app {

class AppContext : public ui::Session, public RunState {
 public:
  AppContext(ui::Desktop& desktop, reports::Output& output);

  // The shared connection; throws data::DbError when it is closed (the
  // backup closes and reopens it, so fetch it on each use).
  data::DbConn& db() const;
  bool dbOpen() const { return DbConn != nullptr; }
  std::unique_ptr<data::DbConn> DbConn;

  reports::Output& reportOutput() const { return output_; }
  // The document layouts PrintStockList chooses from, by name.
  LayoutRegistry layouts;

  // What the shared log and payment writers take from the run-time state.
  SharedContext shared() const;

 private:
  reports::Output& output_;
};

// The AppContext a window belongs to.
AppContext& Ctx(const ui::Form& form);

// A window of this program: ctx() is its run-time context.
class AppForm : public ui::Form {
 public:
  AppForm(ui::Session& session, std::string name) : ui::Form(session, std::move(name)) {}
  AppContext& ctx() const { return Ctx(*this); }
  data::DbConn& db() const { return ctx().db(); }
};

}  // namespace app
