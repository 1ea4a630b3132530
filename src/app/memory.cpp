/*
 * Sets glibc allocator thresholds when mallopt is built in; otherwise both functions do nothing or
 * report false.
 */
#include "app/memory.h"

#ifdef QZR_HAVE_MALLOPT
#include <malloc.h>
#endif

namespace app {

void KeepFreedMemory() {
#ifdef QZR_HAVE_MALLOPT
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 128 << 20);
#endif
}

bool KeepsFreedMemory() {
#ifdef QZR_HAVE_MALLOPT
  return true;
#else
  return false;
#endif
}

}  // namespace app
