#pragma once
// One alarm input of a device, as the host reaches it. The host receives it from the
// device manager and hands it back there for deletion. Callable from any host thread;
// observers are called on the notify loop.

#include <vorlan/AlarmInputRecord.h>
#include <vorlan/EventSetting.h>
#include <vorlan/IAbstractAlarmInputObserver.h>
#include <vorlan/IAbstractDeviceElement.h>
#include <vorlan/Types.h>

#include <cstdint>
#include <string>

namespace vorlan {

class IAbstractAlarmInput : public IAbstractDeviceElement {
 public:
  virtual ID GetID() const = 0;                                                      // slot 18
  virtual int32_t GetAlarmInputNo() const = 0;                                       // slot 19
  virtual std::string GetName() const = 0;                                           // slot 20
  virtual int32_t GetAlarmInputType() const = 0;                                     // slot 21
  virtual bool GetState() const = 0;                                                 // slot 22
  virtual int32_t GetRelatedChanNo() const = 0;                                      // slot 23
  virtual AlarmInputRecord GetAlarmInputInfo() const = 0;                            // slot 24
  virtual bool RefreshName() = 0;                                                    // slot 25
  virtual bool GetEventConfig(EventSetting* pOut, int iEventType) const = 0;         // slot 26
  virtual bool SetEventConfig(int iEventType, const EventSetting& struSetting) = 0;  // slot 27
  virtual bool RemoveObserver(IAbstractAlarmInputObserver* pObserver) = 0;           // slot 28
  virtual bool AddObserver(IAbstractAlarmInputObserver* pObserver) = 0;              // slot 29
  virtual bool RemoveObserverSync(IAbstractAlarmInputObserver* pObserver) = 0;       // slot 30
};

}  // namespace vorlan
