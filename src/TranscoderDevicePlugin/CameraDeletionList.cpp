#include "CameraDeletionList.h"

#include <algorithm>
#include <mutex>

#include "logical/LazyInstance.h"

namespace TranscoderDevicePlugin {

CCameraDeletionList* CCameraDeletionList::Instance() {
  return details::CLazyInstance<CCameraDeletionList>::Instance();
}

bool CCameraDeletionList::AddObserver(ICameraDeletionObserver* pObserver) {
  if (pObserver == nullptr) {
    return false;
  }
  std::unique_lock<std::shared_mutex> lock(m_lock);
  m_lstObservers.push_back(pObserver);
  return true;
}

bool CCameraDeletionList::RemoveObserver(ICameraDeletionObserver* pObserver) {
  if (pObserver == nullptr) {
    return false;
  }
  std::unique_lock<std::shared_mutex> lock(m_lock);
  auto it = std::find(m_lstObservers.begin(), m_lstObservers.end(), pObserver);
  if (it != m_lstObservers.end()) {
    m_lstObservers.erase(it);
  }
  return true;
}

void CCameraDeletionList::NotifyCameraDeleted(int iCameraID) {
  std::shared_lock<std::shared_mutex> lock(m_lock);
  for (ICameraDeletionObserver* pObserver : m_lstObservers) {
    pObserver->OnCameraDeleted(iCameraID);
  }
}

}  // namespace TranscoderDevicePlugin
