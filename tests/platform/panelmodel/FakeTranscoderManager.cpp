/*
 * Implements the fake manager: AddDevice stores one shared FakeDeviceState per ID,
 * CreateDeviceObject wraps that state in a new CFakeTranscoderDevice and counts it, and
 * ReleaseDeviceObject deletes the object and counts it. Device objects read and change the shared
 * state, so a test sees logins, online state and observers through the reference AddDevice
 * returned. Notify sends a record to the device observers under the state's mutex, while
 * NotifyManager sends to the manager observers without any lock.
 */
#include "FakeTranscoderManager.h"

#include <algorithm>

namespace PanelModelTest {

namespace {

// One device object over the shared state of its device.
class CFakeTranscoderDevice : public vorlan::IAbstractTranscoderDevice {
 public:
  // Shares ownership of the state, so an object made before DeleteDevice or before the ID was
  // re-added keeps answering with the old state, e.g. the old name.
  explicit CFakeTranscoderDevice(std::shared_ptr<FakeDeviceState> pState)
      : m_pState(std::move(pState)) {}

  std::string GetPluginName() const override { return "TranscoderDevicePlugin"; }
  bool IsLocalDevice() const override { return true; }
  vorlan::ID GetID() const override { return m_pState->ID; }
  std::string GetName() const override { return m_pState->Name; }
  vorlan::Device::DeviceCategory GetDeviceCategoty() const override {
    return vorlan::Device::Transcoder;
  }
  int32_t GetDeviceSubCategory() const override { return 1; }
  vorlan::DeviceLoginInfo GetLoginParam() const override {
    vorlan::DeviceLoginInfo struInfo;
    struInfo.LoginAddress = m_pState->Address;
    // Every device reports port 8000 next to its stored address.
    struInfo.LoginPort = 8000;
    return struInfo;
  }
  int32_t GetUserID() const override { return m_pState->UserID; }
  // The serial number is "SN" followed by the ID, e.g. "SN7" for device 7.
  std::string GetSerialNo() const override { return "SN" + std::to_string(m_pState->ID); }
  int32_t GetDeviceType() const override { return 0; }
  bool GetDeviceFlag() const override { return false; }
  int32_t GetDeviceValue() const override { return 0; }
  uint8_t GetCapabilityA() const override { return 0; }
  uint8_t GetCapabilityB() const override { return 0; }
  std::string GetRemark() const override { return std::string(); }
  // Counts every attempt, accepted or not, and never changes UserID; a test sets UserID itself to
  // make the device appear online.
  bool Login() override {
    ++m_pState->Logins;
    return m_pState->LoginAccepted;
  }
  // Setting -1 makes IsOnline answer false; any UserID of zero or more counts as online.
  void Logout() override { m_pState->UserID = -1; }
  bool IsOnline() const override { return m_pState->UserID >= 0; }
  bool IsSupported() const override { return true; }
  bool GetEventConfig(vorlan::EventSetting*, int) const override { return false; }
  bool SetEventConfig(int, const vorlan::EventSetting&) override { return false; }
  bool IsGuardEnabled() const override { return false; }
  bool SetGuard(bool) override { return false; }
  bool IsArmed() const override { return false; }
  int32_t GetLastGuardError() const override { return 0; }
  vorlan::TranscoderDeviceRecord GetDeviceInfo() const override {
    vorlan::TranscoderDeviceRecord struRecord;
    struRecord.DeviceID = m_pState->ID;
    struRecord.Name = m_pState->Name;
    return struRecord;
  }
  bool GetStreamIDInfos(std::vector<vorlan::TranscoderStreamIDInfoRecord>&) const override {
    return false;
  }
  bool GetStreamIDInfoByStreamID(vorlan::TranscoderStreamIDInfoRecord&,
                                 const std::string&) const override {
    return false;
  }
  bool GetAlarmInputInfos(std::vector<vorlan::AlarmInputRecord>&) const override { return false; }
  bool GetAlarmInputInfoByIndex(vorlan::AlarmInputRecord&, int32_t) const override { return false; }
  // Duplicates are not checked, so an observer added twice is called twice per record and needs
  // two removals, since removal erases only the first match.
  bool AddObserver(vorlan::IAbstractTranscoderDeviceObserver* pObserver) override {
    std::lock_guard<std::mutex> guard(m_pState->Mutex);
    m_pState->Observers.push_back(pObserver);
    return true;
  }
  bool RemoveObserver(vorlan::IAbstractTranscoderDeviceObserver* pObserver) override {
    std::lock_guard<std::mutex> guard(m_pState->Mutex);
    auto& vecObservers = m_pState->Observers;
    const auto it = std::find(vecObservers.begin(), vecObservers.end(), pObserver);
    if (it == vecObservers.end()) {
      return false;
    }
    vecObservers.erase(it);
    return true;
  }
  // Notify holds the lock while it calls, so removal waits for a running notification.
  bool RemoveObserverSync(vorlan::IAbstractTranscoderDeviceObserver* pObserver) override {
    // Takes the same mutex Notify holds while calling observers, which is what makes this wait for
    // a running notification.
    return RemoveObserver(pObserver);
  }

 private:
  std::shared_ptr<FakeDeviceState> m_pState;
};

}  // namespace

// Holds the mutex for the whole loop, so an observer must not add or remove observers of the same
// device from inside its callback; the std::mutex is not recursive.
void FakeDeviceState::Notify(const vorlan::IAbstractTranscoderDeviceObserver::Param& struParam) {
  std::lock_guard<std::mutex> guard(Mutex);
  for (vorlan::IAbstractTranscoderDeviceObserver* pObserver : Observers) {
    pObserver->UpdateTranscoderDeviceState(struParam);
  }
}

CFakeTranscoderManager::~CFakeTranscoderManager() = default;

// Re-adding an existing ID replaces the map entry with a fresh state, while objects made earlier
// keep the old one; the returned reference stays usable while the map or any device object still
// holds that state.
FakeDeviceState& CFakeTranscoderManager::AddDevice(vorlan::ID idDevice, const std::string& strName,
                                                   const std::string& strAddress) {
  auto pState = std::make_shared<FakeDeviceState>();
  pState->ID = idDevice;
  pState->Name = strName;
  pState->Address = strAddress;
  m_mapDevices[idDevice] = pState;
  return *pState;
}

// Only drops the manager's share of the state and tells no observer; tests send the removal record
// themselves through NotifyManager.
void CFakeTranscoderManager::DeleteDevice(vorlan::ID idDevice) { m_mapDevices.erase(idDevice); }

// No lock guards this list, so adding, removing and NotifyManager must not run at the same time on
// different threads.
bool CFakeTranscoderManager::AddObserver(
    vorlan::IAbstractTranscoderDeviceManagerObserver* pObserver) {
  m_vecObservers.push_back(pObserver);
  return true;
}

bool CFakeTranscoderManager::RemoveObserver(
    vorlan::IAbstractTranscoderDeviceManagerObserver* pObserver) {
  const auto it = std::find(m_vecObservers.begin(), m_vecObservers.end(), pObserver);
  if (it == m_vecObservers.end()) {
    return false;
  }
  m_vecObservers.erase(it);
  return true;
}

// Calls each observer on the calling thread in the order they were added.
void CFakeTranscoderManager::NotifyManager(
    const vorlan::IAbstractTranscoderDeviceManagerObserver::Param& struParam) {
  for (vorlan::IAbstractTranscoderDeviceManagerObserver* pObserver : m_vecObservers) {
    pObserver->UpdateTranscoderDeviceMgrState(struParam);
  }
}

// Appends to vecOut without clearing it, in ascending ID order because the map is ordered.
bool CFakeTranscoderManager::GetDeviceInfos(
    std::vector<vorlan::TranscoderDeviceRecord>& vecOut) const {
  for (const auto& entry : m_mapDevices) {
    vorlan::TranscoderDeviceRecord struRecord;
    GetDeviceInfo(struRecord, entry.first);
    vecOut.push_back(struRecord);
  }
  return true;
}

// Fills only the ID, name and user ID; other fields of struOut are left as they were.
bool CFakeTranscoderManager::GetDeviceInfo(vorlan::TranscoderDeviceRecord& struOut,
                                           vorlan::ID idDevice) const {
  const auto it = m_mapDevices.find(idDevice);
  if (it == m_mapDevices.end()) {
    return false;
  }
  struOut.DeviceID = idDevice;
  struOut.Name = it->second->Name;
  struOut.UserID = it->second->UserID;
  return true;
}

// An unknown ID returns null and is not counted as made.
vorlan::IAbstractTranscoderDevice* CFakeTranscoderManager::CreateDeviceObject(vorlan::ID idDevice) {
  const auto it = m_mapDevices.find(idDevice);
  if (it == m_mapDevices.end()) {
    return nullptr;
  }
  ++m_nMade;
  return new CFakeTranscoderDevice(it->second);
}

// Counts every call, so the made and released counters balance only when each object is handed
// back exactly once.
bool CFakeTranscoderManager::ReleaseDeviceObject(vorlan::IAbstractTranscoderDevice* pDevice) {
  ++m_nReleased;
  delete pDevice;
  return true;
}

}  // namespace PanelModelTest
