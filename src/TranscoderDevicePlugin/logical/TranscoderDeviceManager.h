#pragma once
// The process-wide owner of all transcoder devices: loads the stored ones, creates and
// deletes devices (rows and entities together), keeps the limit of 64 devices and unique
// login settings, answers lookups, and tells its observers about added and deleted devices.
// Thread rules: load, create, delete and shutdown on the GUI thread; lookups from any
// thread (reader/writer lock); records reach observers on the notify loop.

#include <Corelib/NonThreadSafe.h>
#include <Corelib/RefCounted.h>
#include <vorlan/IAbstractTranscoderDeviceManagerObserver.h>

#include <map>
#include <shared_mutex>
#include <string>
#include <vector>

#include "DeviceLoginRecords.h"
#include "ObserverNotifier.h"

namespace TranscoderDevicePlugin {

class CTranscoderDevice;
class CTranscoderStreamIDInfo;
class CAlarmInput;

using CDeviceManagerNotifier = CObserverNotifier<
    vorlan::IAbstractTranscoderDeviceManagerObserver,
    &vorlan::IAbstractTranscoderDeviceManagerObserver::UpdateTranscoderDeviceMgrState>;

class CTranscoderDeviceManager : public CDeviceManagerNotifier, private Corelib::CNonThreadSafe {
 public:
  using DeviceRef = Corelib::CScopedRefptr<CTranscoderDevice>;
  using StreamIDRef = Corelib::CScopedRefptr<CTranscoderStreamIDInfo>;
  using AlarmInputRef = Corelib::CScopedRefptr<CAlarmInput>;

  static constexpr size_t kMaxDeviceCount = 64;
  enum : int32_t { kRecordDeviceAdded = 0, kRecordDeviceDeleted = 1 };

  CTranscoderDeviceManager();
  ~CTranscoderDeviceManager();

  // Reads every stored device once; logs none in. Rows that belong to no device are
  // removed first. false when the rows could not be read whole: then no device is loaded
  // and GetLoadError() tells SQLite's reason.
  bool Load();
  const std::string& GetLoadError() const { return m_strLoadError; }
  // Drops every device without writing the database; every login and alarm channel ends,
  // all at once (with the logouts the stopped work thread left), before it returns.
  void Shutdown();
  bool IsLoaded() const { return m_bLoaded; }

  // Null with the last error (0, 118) at 64 devices or (0, 108) for settings in use.
  DeviceRef CreateDevice(DeviceRef& srOut, const std::string& strName,
                         const TranscoderDeviceLoginInfo& struLoginParam);
  // Deletes the device with every row that belongs to it; false when it is unknown or its
  // rows could not be deleted (the device then stays as it was).
  bool DeleteDevice(vorlan::ID idDevice);
  // Whether a device other than |iExcludeID| already uses these login settings, or, in the
  // IP-server modes, is known by the serial number they name (ExistsSerialNo).
  bool ExistsLoginParam(const TranscoderDeviceLoginInfo& struLoginParam, int64_t iExcludeID) const;
  // Whether a device other than |iExcludeID| is known by serial number |strSerialNo|: the one
  // its last login stored, or, with |bWithServerIDs|, the device name or serial number an IP
  // server finds it by. One device stored twice (through the IP server and by address) is
  // told apart by nothing else. An empty number matches nothing.
  bool ExistsSerialNo(const std::string& strSerialNo, bool bWithServerIDs,
                      int64_t iExcludeID) const;

  size_t GetDeviceCount() const;
  DeviceRef GetDevice(DeviceRef& srOut, vorlan::ID idDevice) const;
  void GetDevices(std::vector<DeviceRef>& vecOut) const;
  DeviceRef GetDeviceByUserID(DeviceRef& srOut, int32_t lUserID) const;
  DeviceRef GetDeviceBySerialNo(DeviceRef& srOut, const std::string& strSerialNo) const;
  AlarmInputRef GetAlarmInputByUserID(AlarmInputRef& srOut, int32_t lUserID, int32_t iIndex) const;
  AlarmInputRef GetAlarmInput(AlarmInputRef& srOut, vorlan::ID idAlarmInput) const;
  bool GetAlarmInputs(std::vector<AlarmInputRef>& vecOut, vorlan::ID idDevice) const;
  StreamIDRef GetStreamIDInfo(StreamIDRef& srOut, vorlan::ID idStreamIDInfo) const;
  StreamIDRef GetStreamIDInfoByStreamID(StreamIDRef& srOut, int32_t lUserID,
                                        const std::string& strStreamID) const;
  bool GetStreamIDInfos(std::vector<StreamIDRef>& vecOut, vorlan::ID idDevice) const;

 private:
  std::map<vorlan::ID, DeviceRef> m_mapDevices;
  mutable std::shared_mutex m_devicesLock;
  bool m_bLoaded = false;
  std::string m_strLoadError;
};

// The one manager of the process, created on first use. Any thread.
CTranscoderDeviceManager* GetDeviceManagerInstance();

}  // namespace TranscoderDevicePlugin
