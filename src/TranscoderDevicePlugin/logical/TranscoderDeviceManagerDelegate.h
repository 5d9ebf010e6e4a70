/*
 * Declares a final, non-copyable implementation of the host's transcoder device manager interface.
 * It is split into device, stream-ID, alarm-input and observer groups. Each entity group has const
 * record lookups plus a non-const Create / Get...Objects / Release set whose returned pointers
 * must go back to the matching Release method.
 */
#pragma once
// The host's handle on the device manager (vorlan::IAbstractTranscoderDeviceManager): record
// lookups by value, and new device, stream-ID and alarm-input delegates that the host hands
// back through the release slots. No state of its own; every call goes to the manager.
// Thread rules: host calls on the GUI thread, lookups from any thread. Created by the
// plug-in's Init and deleted by its Uninit.

#include <vorlan/IAbstractTranscoderDeviceManager.h>

namespace TranscoderDevicePlugin {

class CTranscoderDeviceManagerDelegate final : public vorlan::IAbstractTranscoderDeviceManager {
 public:
  // The value GetDeviceManagerType returns.
  static constexpr int32_t kDeviceManagerType = 5;

  CTranscoderDeviceManagerDelegate() = default;
  ~CTranscoderDeviceManagerDelegate() = default;
  // Copying is deleted, so the host reaches an instance only by pointer or reference.
  CTranscoderDeviceManagerDelegate(const CTranscoderDeviceManagerDelegate&) = delete;
  CTranscoderDeviceManagerDelegate& operator=(const CTranscoderDeviceManagerDelegate&) = delete;

  int32_t GetDeviceManagerType() const override;
  std::string GetPluginName() const override;

  bool GetDeviceInfos(std::vector<vorlan::TranscoderDeviceRecord>& vecOut) const override;
  bool GetDeviceInfo(vorlan::TranscoderDeviceRecord& struOut, vorlan::ID idDevice) const override;
  bool GetDeviceInfoBySerialNo(vorlan::TranscoderDeviceRecord& struOut,
                               const std::string& strSerialNo) const override;
  bool GetDeviceInfoByUserID(vorlan::TranscoderDeviceRecord& struOut,
                             int32_t lUserID) const override;
  // Returns nullptr when idDevice is unknown.
  vorlan::IAbstractTranscoderDevice* CreateDeviceObject(vorlan::ID idDevice) override;
  // Replaces vecOut with one new delegate per device; the host releases each separately.
  bool GetDeviceObjects(std::vector<vorlan::IAbstractTranscoderDevice*>& vecOut) override;
  bool ReleaseDeviceObject(vorlan::IAbstractTranscoderDevice* pDevice) override;

  bool GetStreamIDInfo(vorlan::TranscoderStreamIDInfoRecord& struOut,
                       vorlan::ID idStreamIDInfo) const override;
  bool GetStreamIDInfoByStreamID(vorlan::TranscoderStreamIDInfoRecord& struOut,
                                 const std::string& strStreamID, int32_t lUserID) const override;
  bool GetStreamIDInfos(std::vector<vorlan::TranscoderStreamIDInfoRecord>& vecOut,
                        vorlan::ID idDevice) const override;
  // Resolves the user ID to a device, then lists that device's stream IDs.
  bool GetStreamIDInfosByUserID(std::vector<vorlan::TranscoderStreamIDInfoRecord>& vecOut,
                                int32_t lUserID) const override;
  vorlan::IAbstractTranscoderStreamIDInfo* CreateStreamIDInfoObject(
      vorlan::ID idStreamIDInfo) override;
  bool GetStreamIDInfoObjects(std::vector<vorlan::IAbstractTranscoderStreamIDInfo*>& vecOut,
                              vorlan::ID idDevice) override;
  bool ReleaseStreamIDInfoObject(vorlan::IAbstractTranscoderStreamIDInfo* pStreamIDInfo) override;

  bool GetAlarmInputInfo(vorlan::AlarmInputRecord& struOut, vorlan::ID idAlarmInput) const override;
  // The alarm input is picked by its index on the device logged in as lUserID.
  bool GetAlarmInputInfoByUserID(vorlan::AlarmInputRecord& struOut, int32_t iAlarmInputIndex,
                                 int32_t lUserID) const override;
  bool GetAlarmInputInfos(std::vector<vorlan::AlarmInputRecord>& vecOut,
                          vorlan::ID idDevice) const override;
  bool GetAlarmInputInfosByUserID(std::vector<vorlan::AlarmInputRecord>& vecOut,
                                  int32_t lUserID) const override;
  vorlan::IAbstractAlarmInput* CreateAlarmInputObject(vorlan::ID idAlarmInput) override;
  bool GetAlarmInputObjects(std::vector<vorlan::IAbstractAlarmInput*>& vecOut,
                            vorlan::ID idDevice) override;
  bool ReleaseAlarmInputObject(vorlan::IAbstractAlarmInput* pAlarmInput) override;

  bool AddObserver(vorlan::IAbstractTranscoderDeviceManagerObserver* pObserver) override;
  bool RemoveObserver(vorlan::IAbstractTranscoderDeviceManagerObserver* pObserver) override;
  bool RemoveObserverSync(vorlan::IAbstractTranscoderDeviceManagerObserver* pObserver) override;
};

}  // namespace TranscoderDevicePlugin
