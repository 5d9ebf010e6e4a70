#pragma once
// The host's observer of one alarm input. Called on the notify loop's thread only, one
// record at a time.

#include <vorlan/Types.h>

#include <cstdint>
#include <string>

namespace vorlan {

class IAbstractAlarmInputObserver {
 public:
  // Types: 0 state became true, 1 state became false, 2 name, number or type changed
  // (the other fields then carry the new values), 1000 the alarm input was removed.
  struct Param {
    ID AlarmInputID = 0;
    int32_t Type = 0;
    std::string Name;
    int32_t AlarmInputType = 0;
    int32_t AlarmInputNo = -1;
    int32_t RelatedChanNo = -1;
  };

  virtual void UpdateAlarmInputState(const Param& struParam) = 0;  // slot 0

 protected:
  ~IAbstractAlarmInputObserver() = default;
};

}  // namespace vorlan
