#include "DestroyEntityTask.h"

#include <Corelib/MessageLoop.h>
#include <Corelib/Singleton.h>

#include <utility>

namespace TranscoderDevicePlugin {

CDestroyEntityTask::CDestroyEntityTask(Corelib::CScopedRefptr<CEntity> srEntity)
    : m_srEntity(std::move(srEntity)) {
  if (m_srEntity) {
    m_srEntity->Invalidate();
  }
}

CDestroyEntityTask::~CDestroyEntityTask() = default;

void CDestroyEntityTask::Run() {
  // A count of 1 cannot grow again: only holders make new references.
  if (!m_srEntity || m_srEntity->GetRefCount() == 1) {
    SetStillDelay(false);
  }
}

bool PostDestroyEntity(Corelib::CScopedRefptr<CEntity> srEntity) {
  auto* pTask = new CDestroyEntityTask(std::move(srEntity));
  if (Corelib::CSingleton<Corelib::CMessageLoopForNotify>::Instance()->PostDelayTask(pTask)) {
    return true;
  }
  delete pTask;
  return false;
}

}  // namespace TranscoderDevicePlugin
