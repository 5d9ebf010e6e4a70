#pragma once
// The C library's heap of a long-running client with many device threads.
// Thread rules: BoundThreadHeaps at the start of main(), before other threads run;
// ReleaseFreeMemory from any thread.

#include <Corelib/CorelibExport.h>

namespace Corelib {
namespace ProcessHeap {

// A client logs in up to 64 devices at once, each on a worker thread of its own. By
// default every such thread may get a heap arena of its own, which keeps what the thread
// freed (a login's list answers are megabytes) resident for good, and a freed large block
// raises the size from which blocks are mapped on their own, so that later large blocks
// stay in the arenas too. This bounds the arenas and keeps large blocks mapped on their
// own, so that they go back to the system when freed. false where the library refused or
// has no such settings.
CORELIB_EXPORT bool BoundThreadHeaps();

// Hands the heap's free pages back to the system (after a burst of work that freed much
// memory across threads). false where nothing could be given back or there is no such call.
CORELIB_EXPORT bool ReleaseFreeMemory();

}  // namespace ProcessHeap
}  // namespace Corelib
