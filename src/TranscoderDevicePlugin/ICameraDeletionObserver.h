#pragma once
// Told that the host deleted a camera. Called on whichever host thread reported the
// deletion; the observer's owner registers and removes it (CCameraDeletionList).

namespace TranscoderDevicePlugin {

class ICameraDeletionObserver {
 public:
  virtual void OnCameraDeleted(int iCameraID) = 0;  // slot 0

 protected:
  ~ICameraDeletionObserver() = default;
};

}  // namespace TranscoderDevicePlugin
