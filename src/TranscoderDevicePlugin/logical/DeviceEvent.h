#pragma once
// The linkage settings of one device: event types 20 to 29 and 36, each with alarm sound,
// sound ID and e-mail. Changes are written to DeviceEvent.
// Thread rules: used by its device on one thread at a time; no lock of its own.

#include <Corelib/NonThreadSafe.h>
#include <vorlan/EventSetting.h>

#include <cstdint>
#include <map>

#include "BaseEvent.h"
#include "StoredEventSetting.h"

namespace TranscoderDevicePlugin {

class CDeviceEvent : public CBaseEvent, private Corelib::CNonThreadSafe {
 public:
  // |iDeviceID| owns the rows; |mapEvents| maps event type to setting.
  CDeviceEvent(int32_t iDeviceID, const std::map<int32_t, StoredEventSetting>& mapEvents);
  ~CDeviceEvent() override;

  // Event types 20 to 29 and 36.
  static bool IsDeviceEventType(int iEventType);

  // false for another event type or when the setting is missing.
  bool GetEventConfig(vorlan::EventSetting& struOut, int iEventType) const;
  // Stores and writes a changed sound, sound ID or e-mail flag; false for another event
  // type or when the setting is missing.
  bool SetEventConfig(int iEventType, const vorlan::EventSetting& struSetting);

 private:
  const int32_t m_iDeviceID;
  std::map<int32_t, StoredEventSetting> m_mapEvents;
};

}  // namespace TranscoderDevicePlugin
