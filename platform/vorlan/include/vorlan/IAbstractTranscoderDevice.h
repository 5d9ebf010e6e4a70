#pragma once
// One transcoder device as the host reaches it (slots 26 to 33 after those of
// IAbstractDevice). Records by value; observers are called on the notify loop.

#include <vorlan/AlarmInputRecord.h>
#include <vorlan/IAbstractDevice.h>
#include <vorlan/TranscoderDeviceRecord.h>
#include <vorlan/TranscoderStreamIDInfoRecord.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vorlan {

class IAbstractTranscoderDeviceObserver;

class IAbstractTranscoderDevice : public IAbstractDevice {
 public:
  virtual TranscoderDeviceRecord GetDeviceInfo() const = 0;                                    // 26
  virtual bool GetStreamIDInfos(std::vector<TranscoderStreamIDInfoRecord>& vecOut) const = 0;  // 27
  virtual bool GetStreamIDInfoByStreamID(TranscoderStreamIDInfoRecord& struOut,
                                         const std::string& strStreamID) const = 0;  // 28
  virtual bool GetAlarmInputInfos(std::vector<AlarmInputRecord>& vecOut) const = 0;  // 29
  virtual bool GetAlarmInputInfoByIndex(AlarmInputRecord& struOut,
                                        int32_t iAlarmInputIndex) const = 0;      // 30
  virtual bool AddObserver(IAbstractTranscoderDeviceObserver* pObserver) = 0;     // 31
  virtual bool RemoveObserver(IAbstractTranscoderDeviceObserver* pObserver) = 0;  // 32
  // Returns once the observer is out of the list and no notification runs; never call it
  // from inside a notification of the same device.
  virtual bool RemoveObserverSync(IAbstractTranscoderDeviceObserver* pObserver) = 0;  // 33
};

}  // namespace vorlan
