/*
 * Holds a removed entity's reference in a delay task and invalidates the entity at construction.
 * Run clears the still-delay flag once the task holds the only reference, or none.
 */
#include "DestroyEntityTask.h"

#include <memory>
#include <utility>

#include "NotifyBatch.h"

namespace TranscoderDevicePlugin {

CDestroyEntityTask::CDestroyEntityTask(Corelib::CScopedRefptr<CEntity> srEntity)
    : m_srEntity(std::move(srEntity)) {
  // A null reference is kept as it is, and Run then stops delaying at its first call.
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
  return CNotifyBatch::PostDelayTask(std::make_unique<CDestroyEntityTask>(std::move(srEntity)));
}

}  // namespace TranscoderDevicePlugin
