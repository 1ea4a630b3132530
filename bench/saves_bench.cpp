// Waits of the document saves through the windows and the program's start-up.
#include "bench/ops.h"

namespace bench {

std::vector<Op> SaveOps() { return {}; }

}  // namespace bench
