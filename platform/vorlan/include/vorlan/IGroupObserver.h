#pragma once
// The host's observer of a camera group. Called on the host's GUI thread.

#include <vorlan/Types.h>

#include <cstdint>

namespace vorlan {

class IGroupObserver {
 public:
  // One change of a group. Type 2 means a camera was deleted; CameraID then names it.
  struct Param {
    ID GroupID = 0;
    int32_t Type = 0;  // 0 added, 1 changed, 2 camera deleted, 3 group deleted
    ID AreaID = 0;
    ID DeviceID = 0;
    int32_t DeviceCategory = 0;
    int32_t ChannelNo = -1;
    int32_t Reserved1 = 0;
    int32_t Reserved2 = 0;
    ID CameraID = 0;  // the ninth 32-bit field
  };

  virtual void UpdateGroupState(const Param& struParam) = 0;  // slot 0

 protected:
  ~IGroupObserver() = default;
};

}  // namespace vorlan
