/*
 * Runs its loop from construction until destruction.
 */
#include <Corelib/MessageLoop.h>

namespace Corelib {

CMessageLoopForNotify::CMessageLoopForNotify() { StartLoop(); }

CMessageLoopForNotify::~CMessageLoopForNotify() { StopLoop(); }

}  // namespace Corelib
