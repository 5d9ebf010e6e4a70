#pragma once
// The base of the event settings an alarm input or a device carries.

namespace TranscoderDevicePlugin {

class CBaseEvent {
 public:
  CBaseEvent() = default;
  virtual ~CBaseEvent() = default;
  CBaseEvent(const CBaseEvent&) = delete;
  CBaseEvent& operator=(const CBaseEvent&) = delete;
};

}  // namespace TranscoderDevicePlugin
