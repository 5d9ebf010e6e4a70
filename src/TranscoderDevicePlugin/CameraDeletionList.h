#pragma once
// The process-wide list of camera-deletion observers, in registration order.
// Thread rules: any thread; observers are called under the shared lock, so an observer
// must not add or remove observers from inside its call. Lives until the library unloads.

#include <list>
#include <shared_mutex>

#include "ICameraDeletionObserver.h"

namespace TranscoderDevicePlugin {

class CCameraDeletionList {
 public:
  // The one list of the process, created on first use.
  static CCameraDeletionList* Instance();

  CCameraDeletionList() = default;
  CCameraDeletionList(const CCameraDeletionList&) = delete;
  CCameraDeletionList& operator=(const CCameraDeletionList&) = delete;

  // Appends |pObserver|; false for null.
  bool AddObserver(ICameraDeletionObserver* pObserver);
  // Erases the first registration of |pObserver|; false for null.
  bool RemoveObserver(ICameraDeletionObserver* pObserver);
  // Calls every observer, in order.
  void NotifyCameraDeleted(int iCameraID);

 private:
  std::list<ICameraDeletionObserver*> m_lstObservers;
  std::shared_mutex m_lock;
};

}  // namespace TranscoderDevicePlugin
