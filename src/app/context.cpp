/*
 * Holds the run's connection and report output on the session. db() throws instead of returning a
 * closed connection. shared() copies the operator, date and period for the shared writers. Ctx
 * recovers the context from a window by a static cast, which is valid only when the window's
 * session is an AppContext.
 */
#include "app/context.h"

#include <sqlite3.h>

#include "ui/desktop.h"

namespace app {

AppContext::AppContext(ui::Desktop& desktop, reports::Output& output)
    : ui::Session(desktop), output_(output) {}

data::DbConn& AppContext::db() const {
  if (!DbConn) throw data::DbError("the database connection is closed", SQLITE_MISUSE);
  return *DbConn;
}

SharedContext AppContext::shared() const {
  SharedContext s;
  s.OperName = OperName;
  s.TodayText = TodayText;
  s.CurPeriod = CurPeriod;
  ui::Desktop* desk = &desktop();
  // The lambda keeps a pointer to the desktop and reads the clock on each call, so it must not be
  // called after the desktop is gone.
  s.Now = [desk] { return desk->now().text(); };
  return s;
}

AppContext& Ctx(const ui::Form& form) { return static_cast<AppContext&>(form.session()); }

}  // namespace app
