#pragma once
// The host's observer of the transcoder device manager. Called on the notify loop's thread
// only, one record at a time.

#include <vorlan/Types.h>

#include <cstdint>

namespace vorlan {

class IAbstractTranscoderDeviceManagerObserver {
 public:
  // Types: 0 device added, 1 device deleted.
  struct Param {
    int32_t Type = 0;
    ID DeviceID = 0;
  };

  virtual void UpdateTranscoderDeviceMgrState(const Param& struParam) = 0;  // slot 0

 protected:
  ~IAbstractTranscoderDeviceManagerObserver() = default;
};

}  // namespace vorlan
