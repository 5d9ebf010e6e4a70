#pragma once
// Through this interface the host tells a plug-in that one of its cameras was deleted.
// May be called on any host thread.

namespace vorlan {

class IAbstractEventManager {
 public:
  virtual void OnCameraDeleted(int iCameraID) = 0;  // slot 0

 protected:
  ~IAbstractEventManager() = default;
};

}  // namespace vorlan
