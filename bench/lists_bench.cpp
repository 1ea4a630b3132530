// Waits of the list windows and all-history statistics.
#include "bench/ops.h"

namespace bench {

std::vector<Op> ListOps() { return {}; }

}  // namespace bench
