/*
 * Each method forwards to the CObserverList of the one lazily created list: it adds, removes
 * synchronously, or passes the camera ID to each observer's OnCameraDeleted.
 */
#include "CameraDeletionList.h"

#include "logical/LazyInstance.h"

namespace TranscoderDevicePlugin {

CCameraDeletionList* CCameraDeletionList::Instance() {
  return details::CLazyInstance<CCameraDeletionList>::Instance();
}

bool CCameraDeletionList::AddObserver(ICameraDeletionObserver* pObserver) {
  return m_observers.Add(pObserver);
}

bool CCameraDeletionList::RemoveObserver(ICameraDeletionObserver* pObserver) {
  return m_observers.RemoveSync(pObserver);
}

void CCameraDeletionList::NotifyCameraDeleted(int iCameraID) {
  m_observers.Notify(&ICameraDeletionObserver::OnCameraDeleted, iCameraID);
}

}  // namespace TranscoderDevicePlugin
