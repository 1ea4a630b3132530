#include "app/wait.h"

#include <cmath>

#include "ui/desktop.h"

namespace app {

void WaitSeconds(const EventPump& pump, float seconds) {
  constexpr double kDay = 24 * 60 * 60;
  const double start = pump.Seconds();
  pump.DoEvents();
  for (;;) {
    double elapsed = pump.Seconds() - start;
    if (elapsed < 0) elapsed += kDay;  // the time of day wrapped past midnight
    if (elapsed > seconds) return;
    pump.DoEvents();
  }
}

void WaitSeconds(ui::Desktop& desk, float seconds) {
  desk.doEvents();
  // The desktop counts in milliseconds since 1970, so midnight is no edge.
  if (seconds > 0) desk.wait(static_cast<int>(std::lround(static_cast<double>(seconds) * 1000)));
}

BusyPointer::BusyPointer(ui::Desktop& desk) : desk_(desk) { desk_.setBusy(true); }

BusyPointer::~BusyPointer() { desk_.setBusy(false); }

}  // namespace app
