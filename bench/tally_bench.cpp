// Waits of the customers' untallied sales and the acceptance and re-check registers.
#include "bench/ops.h"

namespace bench {

std::vector<Op> TallyOps() { return {}; }

}  // namespace bench
