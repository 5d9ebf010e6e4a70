/*
 * Forwards message-loop calls to a CLoopCore held by the base class. A successful post hands the
 * task to the loop. The unique_ptr overloads release their pointer only after the post succeeded,
 * so a refused task is still freed by the caller's pointer. A delay task is posted as both the
 * task and its delay marker.
 */
#include <Corelib/MessageLoop.h>

#include "LoopCore.h"

namespace Corelib {

CMessageLoopBase::CMessageLoopBase() : m_pCore(new details::CLoopCore()) {}

CMessageLoopBase::~CMessageLoopBase() = default;

bool CMessageLoopBase::PostTask(CTask* pTask) { return m_pCore->Post(pTask, nullptr, false); }

bool CMessageLoopBase::PostPriorityTask(CTask* pTask) {
  return m_pCore->Post(pTask, nullptr, true);
}

bool CMessageLoopBase::PostDelayTask(CDelayTask* pTask) {
  // Passing the same pointer as the delay lets the loop keep the task while IsStillDelay holds.
  return m_pCore->Post(pTask, pTask, false);
}

bool CMessageLoopBase::PostTask(std::unique_ptr<CTask>&& pTask) {
  if (!PostTask(pTask.get())) {
    return false;
  }
  pTask.release();  // the loop owns it now
  return true;
}

bool CMessageLoopBase::PostPriorityTask(std::unique_ptr<CTask>&& pTask) {
  if (!PostPriorityTask(pTask.get())) {
    return false;
  }
  pTask.release();
  return true;
}

bool CMessageLoopBase::PostDelayTask(std::unique_ptr<CDelayTask>&& pTask) {
  if (!PostDelayTask(pTask.get())) {
    return false;
  }
  pTask.release();
  return true;
}

bool CMessageLoopBase::WaitIdle(int iTimeoutMs) { return m_pCore->WaitIdle(iTimeoutMs); }

bool CMessageLoopBase::StartLoop() { return m_pCore->Start(); }

void CMessageLoopBase::StopLoop() { m_pCore->Stop(); }

CMessageLoopWorkThread::CMessageLoopWorkThread() = default;

CMessageLoopWorkThread::~CMessageLoopWorkThread() { StopLoop(); }

bool CMessageLoopWorkThread::Start() { return StartLoop(); }

void CMessageLoopWorkThread::Stop() { StopLoop(); }

}  // namespace Corelib
