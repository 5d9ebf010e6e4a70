#pragma once
// The process-wide list of camera-deletion observers, in registration order.
// Thread rules: any thread. No lock is held while an observer runs (CObserverList): an
// observer may add observers from inside its call; it must not remove one there, since
// RemoveObserver waits until no call runs. Lives until the library unloads.

#include "ICameraDeletionObserver.h"
#include "logical/ObserverList.h"

namespace TranscoderDevicePlugin {

class CCameraDeletionList {
 public:
  // The one list of the process, created on first use.
  static CCameraDeletionList* Instance();

  CCameraDeletionList() = default;
  CCameraDeletionList(const CCameraDeletionList&) = delete;
  CCameraDeletionList& operator=(const CCameraDeletionList&) = delete;

  // Appends |pObserver|; false for null. One added during a call is told of the next deletion.
  bool AddObserver(ICameraDeletionObserver* pObserver);
  // Erases the first registration of |pObserver| and returns once no call runs: the observer
  // may go then. false for null.
  bool RemoveObserver(ICameraDeletionObserver* pObserver);
  // Calls every observer, in order.
  void NotifyCameraDeleted(int iCameraID);

 private:
  CObserverList<ICameraDeletionObserver> m_observers;
};

}  // namespace TranscoderDevicePlugin
