// The eight help texts shown when a search finds nothing or a date is badly
// formed, built once by the start-up.
#pragma once

#include "app/runstate.h"

namespace app {

// Fills FrugScanHelp ... CustomerSearchHint: lines joined by CR LF, none after the last.
void BuildHelpTexts(RunState& state);

}  // namespace app
