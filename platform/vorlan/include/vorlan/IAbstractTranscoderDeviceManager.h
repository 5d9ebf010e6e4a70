#pragma once
// The host's view of a plug-in's transcoder device manager: records by value, and device,
// stream-ID and alarm-input objects that the host hands back through the matching release
// slot. The plug-in owns the manager. Called on the host's GUI thread and, for lookups,
// from its worker threads; observers are called on the notify loop.

#include <vorlan/AlarmInputRecord.h>
#include <vorlan/IBaseAbstractDeviceManager.h>
#include <vorlan/TranscoderDeviceRecord.h>
#include <vorlan/TranscoderStreamIDInfoRecord.h>
#include <vorlan/Types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vorlan {

class IAbstractTranscoderDevice;
class IAbstractTranscoderStreamIDInfo;
class IAbstractAlarmInput;
class IAbstractTranscoderDeviceManagerObserver;

// Record lookups answer false and leave the output untouched when nothing is found.
class IAbstractTranscoderDeviceManager : public IBaseAbstractDeviceManager {
 public:
  virtual bool GetDeviceInfos(std::vector<TranscoderDeviceRecord>& vecOut) const = 0;  // 2
  virtual bool GetDeviceInfo(TranscoderDeviceRecord& struOut, ID idDevice) const = 0;  // 3
  virtual bool GetDeviceInfoBySerialNo(TranscoderDeviceRecord& struOut,
                                       const std::string& strSerialNo) const = 0;  // 4
  virtual bool GetDeviceInfoByUserID(TranscoderDeviceRecord& struOut,
                                     int32_t lUserID) const = 0;                       // 5
  virtual IAbstractTranscoderDevice* CreateDeviceObject(ID idDevice) = 0;              // 6
  virtual bool GetDeviceObjects(std::vector<IAbstractTranscoderDevice*>& vecOut) = 0;  // 7
  virtual bool ReleaseDeviceObject(IAbstractTranscoderDevice* pDevice) = 0;            // 8
  virtual bool GetStreamIDInfo(TranscoderStreamIDInfoRecord& struOut,
                               ID idStreamIDInfo) const = 0;  // 9
  virtual bool GetStreamIDInfoByStreamID(TranscoderStreamIDInfoRecord& struOut,
                                         const std::string& strStreamID,
                                         int32_t lUserID) const = 0;  // 10
  virtual bool GetStreamIDInfos(std::vector<TranscoderStreamIDInfoRecord>& vecOut,
                                ID idDevice) const = 0;  // 11
  virtual bool GetStreamIDInfosByUserID(std::vector<TranscoderStreamIDInfoRecord>& vecOut,
                                        int32_t lUserID) const = 0;                          // 12
  virtual IAbstractTranscoderStreamIDInfo* CreateStreamIDInfoObject(ID idStreamIDInfo) = 0;  // 13
  virtual bool GetStreamIDInfoObjects(std::vector<IAbstractTranscoderStreamIDInfo*>& vecOut,
                                      ID idDevice) = 0;                                        // 14
  virtual bool ReleaseStreamIDInfoObject(IAbstractTranscoderStreamIDInfo* pStreamIDInfo) = 0;  // 15
  virtual bool GetAlarmInputInfo(AlarmInputRecord& struOut, ID idAlarmInput) const = 0;        // 16
  virtual bool GetAlarmInputInfoByUserID(AlarmInputRecord& struOut, int32_t iAlarmInputIndex,
                                         int32_t lUserID) const = 0;  // 17
  virtual bool GetAlarmInputInfos(std::vector<AlarmInputRecord>& vecOut,
                                  ID idDevice) const = 0;  // 18
  virtual bool GetAlarmInputInfosByUserID(std::vector<AlarmInputRecord>& vecOut,
                                          int32_t lUserID) const = 0;        // 19
  virtual IAbstractAlarmInput* CreateAlarmInputObject(ID idAlarmInput) = 0;  // 20
  virtual bool GetAlarmInputObjects(std::vector<IAbstractAlarmInput*>& vecOut,
                                    ID idDevice) = 0;                                    // 21
  virtual bool ReleaseAlarmInputObject(IAbstractAlarmInput* pAlarmInput) = 0;            // 22
  virtual bool AddObserver(IAbstractTranscoderDeviceManagerObserver* pObserver) = 0;     // 23
  virtual bool RemoveObserver(IAbstractTranscoderDeviceManagerObserver* pObserver) = 0;  // 24
  // Returns once the observer is out of the list and no notification runs; never call it
  // from inside a notification of the same manager.
  virtual bool RemoveObserverSync(IAbstractTranscoderDeviceManagerObserver* pObserver) = 0;  // 25

 protected:
  ~IAbstractTranscoderDeviceManager() = default;
};

}  // namespace vorlan
