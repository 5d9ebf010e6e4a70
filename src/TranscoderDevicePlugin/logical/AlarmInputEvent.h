#pragma once
// The linkage settings of one alarm input: event type 0 only, with an optional trigger
// camera. Changes are written to AlarmInputEvent and AlarmInputEventTriggerCamera.
// Thread rules: used by its alarm input on one thread at a time; no lock of its own.

#include <Corelib/NonThreadSafe.h>
#include <vorlan/EventSetting.h>

#include <cstdint>
#include <map>

#include "BaseEvent.h"
#include "StoredEventSetting.h"

namespace TranscoderDevicePlugin {

class CAlarmInputEvent : public CBaseEvent, private Corelib::CNonThreadSafe {
 public:
  // The one event type of an alarm input.
  static constexpr int32_t kEventType = 0;

  // |iAlarmInputID| owns the rows; |mapEvents| maps event type to setting.
  CAlarmInputEvent(int32_t iAlarmInputID, const std::map<int32_t, StoredEventSetting>& mapEvents);
  ~CAlarmInputEvent() override;

  // false for another event type or when the setting is missing.
  bool GetEventConfig(vorlan::EventSetting& struOut, int iEventType) const;
  // Stores and writes the changed parts (trigger flags and sound, trigger camera); false for
  // another event type or when the setting is missing.
  bool SetEventConfig(int iEventType, const vorlan::EventSetting& struSetting);

 private:
  const int32_t m_iAlarmInputID;
  std::map<int32_t, StoredEventSetting> m_mapEvents;
};

}  // namespace TranscoderDevicePlugin
