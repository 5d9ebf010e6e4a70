#pragma once
// The host's observer of one transcoder device. Called on the notify loop's thread only,
// one record at a time; the observer must not add itself to the same device from there.

#include <vorlan/Types.h>

#include <cstdint>
#include <string>

namespace vorlan {

class IAbstractTranscoderDeviceObserver {
 public:
  // What happened to the device. Types: 0 logged in, 1 login failed, 2 logged out,
  // 7 name or login settings modified, 9 stream ID removed, 10 alarm input created,
  // 11 alarm input removed, 12 armed, 13 arming failed.
  struct Param {
    ID DeviceID = 0;
    int32_t Type = 0;
    std::string Name;             // type 7 only
    DeviceLoginInfo LoginInfo;    // type 7 only
    int32_t AlarmInputID = -1;    // types 10 and 11
    int32_t StreamIDInfoID = -1;  // type 9
    int32_t ErrorModule = 0;      // types 1 and 13: 0 plug-in, 1 device SDK, 6 name resolution
    int32_t ErrorCode = 0;        // types 1 and 13
  };

  virtual void UpdateTranscoderDeviceState(const Param& struParam) = 0;  // slot 0

 protected:
  ~IAbstractTranscoderDeviceObserver() = default;
};

}  // namespace vorlan
