// How the process's allocator keeps memory: set once at the start.
#pragma once

namespace app {

// Keeps memory freed by a closed list for the next one: blocks up to 32 MB
// come from the heap (not mapped and unmapped each time) and the heap's free
// top is returned to the system only beyond 128 MB. Filling a list of 100k
// rows into fresh memory costs a page fault per 4 KB; into kept memory none.
// Huge pages are not asked for: glibc takes that only from GLIBC_TUNABLES
// before the program starts, and a huge-page fault can stall the program in
// the kernel's compaction of memory, an unpredictable wait on a busy desktop.
// These are glibc's settings (mallopt): with another C library the build
// leaves them out and this does nothing.
void KeepFreedMemory();

// Whether KeepFreedMemory sets anything in this build.
bool KeepsFreedMemory();

}  // namespace app
