/*
 * Declares FakeDeviceState, held jointly by the manager's map and by every device object made for
 * that ID, and CFakeTranscoderManager, whose working members cover device lookup, object creation
 * and release, and manager observers; each stream-ID and alarm-input query returns false or null.
 */
#pragma once
// A transcoder device manager and its device objects, as the plug-in would hand them to
// the host: objects share one state per device, are counted when made and handed back, and
// pass records to the device observers on whatever thread the test chooses.

#include <vorlan/IAbstractTranscoderDevice.h>
#include <vorlan/IAbstractTranscoderDeviceManager.h>
#include <vorlan/IAbstractTranscoderDeviceManagerObserver.h>
#include <vorlan/IAbstractTranscoderDeviceObserver.h>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace PanelModelTest {

struct FakeDeviceState {
  vorlan::ID ID = 0;
  std::string Name;
  std::string Address;
  // Minus one means offline; atomic so the test thread and a waiting worker can write and read it
  // without taking Mutex.
  std::atomic<int32_t> UserID{-1};
  // What Login returns; tests set it false to make the device refuse.
  bool LoginAccepted = true;
  // Plain counter of Login calls, read by tests after the calls are done.
  int Logins = 0;
  // Guards only Observers; the other fields are not under it.
  std::mutex Mutex;
  std::vector<vorlan::IAbstractTranscoderDeviceObserver*> Observers;

  // Calls every observer on the calling thread.
  void Notify(const vorlan::IAbstractTranscoderDeviceObserver::Param& struParam);
};

class CFakeTranscoderManager : public vorlan::IAbstractTranscoderDeviceManager {
 public:
  // Defaulted out of line; it does not release device objects that were never handed back.
  ~CFakeTranscoderManager();

  // Returns the stored state so a test can change the device's online state or send it records
  // later.
  FakeDeviceState& AddDevice(vorlan::ID idDevice, const std::string& strName,
                             const std::string& strAddress);
  void DeleteDevice(vorlan::ID idDevice);
  // Tests compare these two counts to check that every device object made was also released.
  int GetObjectsMade() const { return m_nMade; }
  int GetObjectsReleased() const { return m_nReleased; }

  // Returns 8, the same number the tests pass as the device category when asking the controller
  // for a transcoder.
  int32_t GetDeviceManagerType() const override { return 8; }
  std::string GetPluginName() const override { return "TranscoderDevicePlugin"; }
  bool GetDeviceInfos(std::vector<vorlan::TranscoderDeviceRecord>& vecOut) const override;
  bool GetDeviceInfo(vorlan::TranscoderDeviceRecord& struOut, vorlan::ID idDevice) const override;
  // Lookups by serial number or user ID always fail, even though each device reports a serial
  // number.
  bool GetDeviceInfoBySerialNo(vorlan::TranscoderDeviceRecord&, const std::string&) const override {
    return false;
  }
  bool GetDeviceInfoByUserID(vorlan::TranscoderDeviceRecord&, int32_t) const override {
    return false;
  }
  vorlan::IAbstractTranscoderDevice* CreateDeviceObject(vorlan::ID idDevice) override;
  // Always fails, so a host can only get device objects one ID at a time through
  // CreateDeviceObject.
  bool GetDeviceObjects(std::vector<vorlan::IAbstractTranscoderDevice*>&) override { return false; }
  bool ReleaseDeviceObject(vorlan::IAbstractTranscoderDevice* pDevice) override;
  bool GetStreamIDInfo(vorlan::TranscoderStreamIDInfoRecord&, vorlan::ID) const override {
    return false;
  }
  bool GetStreamIDInfoByStreamID(vorlan::TranscoderStreamIDInfoRecord&, const std::string&,
                                 int32_t) const override {
    return false;
  }
  bool GetStreamIDInfos(std::vector<vorlan::TranscoderStreamIDInfoRecord>&,
                        vorlan::ID) const override {
    return false;
  }
  bool GetStreamIDInfosByUserID(std::vector<vorlan::TranscoderStreamIDInfoRecord>&,
                                int32_t) const override {
    return false;
  }
  vorlan::IAbstractTranscoderStreamIDInfo* CreateStreamIDInfoObject(vorlan::ID) override {
    return nullptr;
  }
  bool GetStreamIDInfoObjects(std::vector<vorlan::IAbstractTranscoderStreamIDInfo*>&,
                              vorlan::ID) override {
    return false;
  }
  bool ReleaseStreamIDInfoObject(vorlan::IAbstractTranscoderStreamIDInfo*) override {
    return false;
  }
  bool GetAlarmInputInfo(vorlan::AlarmInputRecord&, vorlan::ID) const override { return false; }
  bool GetAlarmInputInfoByUserID(vorlan::AlarmInputRecord&, int32_t, int32_t) const override {
    return false;
  }
  bool GetAlarmInputInfos(std::vector<vorlan::AlarmInputRecord>&, vorlan::ID) const override {
    return false;
  }
  bool GetAlarmInputInfosByUserID(std::vector<vorlan::AlarmInputRecord>&, int32_t) const override {
    return false;
  }
  vorlan::IAbstractAlarmInput* CreateAlarmInputObject(vorlan::ID) override { return nullptr; }
  bool GetAlarmInputObjects(std::vector<vorlan::IAbstractAlarmInput*>&, vorlan::ID) override {
    return false;
  }
  bool ReleaseAlarmInputObject(vorlan::IAbstractAlarmInput*) override { return false; }
  bool AddObserver(vorlan::IAbstractTranscoderDeviceManagerObserver* pObserver) override;
  bool RemoveObserver(vorlan::IAbstractTranscoderDeviceManagerObserver* pObserver) override;
  // No notification can be running on another thread here unless a test starts one, so synchronous
  // removal is plain removal.
  bool RemoveObserverSync(vorlan::IAbstractTranscoderDeviceManagerObserver* pObserver) override {
    return RemoveObserver(pObserver);
  }
  // Calls the manager's observers on the calling thread.
  void NotifyManager(const vorlan::IAbstractTranscoderDeviceManagerObserver::Param& struParam);

 private:
  // Keyed by ID, so GetDeviceInfos lists devices in ascending ID order.
  std::map<vorlan::ID, std::shared_ptr<FakeDeviceState>> m_mapDevices;
  std::vector<vorlan::IAbstractTranscoderDeviceManagerObserver*> m_vecObservers;
  int m_nMade = 0;
  int m_nReleased = 0;
};

}  // namespace PanelModelTest
