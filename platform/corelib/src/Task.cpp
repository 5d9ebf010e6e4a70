/*
 * CTask's out-of-line destructor, and CDelayTask's still-delay flag, read and set atomically from
 * any thread.
 */
#include <Corelib/Task.h>

namespace Corelib {

CTask::~CTask() = default;

CDelayTask::CDelayTask() = default;

bool CDelayTask::IsStillDelay() const { return m_bStillDelay.load(); }

void CDelayTask::SetStillDelay(bool bStillDelay) { m_bStillDelay.store(bStillDelay); }

}  // namespace Corelib
