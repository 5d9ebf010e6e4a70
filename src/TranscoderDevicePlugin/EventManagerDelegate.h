#pragma once
// Through this facade the host reports deleted cameras: the plug-in's camera-deletion
// observers hear of it, and the camera stops being the trigger camera of any alarm-input
// event. No state of its own. Thread rules: any host thread. Created by the plug-in's Init
// and deleted by its Uninit.

#include <vorlan/IAbstractEventManager.h>

namespace TranscoderDevicePlugin {

class CEventManagerDelegate final : public vorlan::IAbstractEventManager {
 public:
  CEventManagerDelegate() = default;
  ~CEventManagerDelegate() = default;
  CEventManagerDelegate(const CEventManagerDelegate&) = delete;
  CEventManagerDelegate& operator=(const CEventManagerDelegate&) = delete;

  void OnCameraDeleted(int iCameraID) override;
};

}  // namespace TranscoderDevicePlugin
