#pragma once
// The host's handle on one transcoder device (vorlan::IAbstractTranscoderDevice). Holds a
// reference to the device for its whole life, so a removed device keeps answering its last
// values. Thread rules: host calls on the GUI thread, getters from any thread, as
// CTranscoderDevice allows. Made by the manager delegate, deleted when the host hands it back.

#include <Corelib/RefCounted.h>
#include <vorlan/IAbstractTranscoderDevice.h>

#include "TranscoderDevice.h"

namespace TranscoderDevicePlugin {

class CTranscoderDeviceDelegate : public vorlan::IAbstractTranscoderDevice {
 public:
  explicit CTranscoderDeviceDelegate(const Corelib::CScopedRefptr<CTranscoderDevice>& srDevice);
  ~CTranscoderDeviceDelegate() override;
  CTranscoderDeviceDelegate(const CTranscoderDeviceDelegate&) = delete;
  CTranscoderDeviceDelegate& operator=(const CTranscoderDeviceDelegate&) = delete;

  // The record the host reads for |device|.
  static vorlan::TranscoderDeviceRecord MakeRecord(const CTranscoderDevice& device);

  std::string GetPluginName() const override;
  bool IsLocalDevice() const override;

  vorlan::ID GetID() const override;
  std::string GetName() const override;
  vorlan::Device::DeviceCategory GetDeviceCategoty() const override;
  int32_t GetDeviceSubCategory() const override;
  vorlan::DeviceLoginInfo GetLoginParam() const override;
  int32_t GetUserID() const override;
  std::string GetSerialNo() const override;
  int32_t GetDeviceType() const override;
  bool GetDeviceFlag() const override;
  int32_t GetDeviceValue() const override;
  uint8_t GetCapabilityA() const override;
  uint8_t GetCapabilityB() const override;
  std::string GetRemark() const override;
  // A priority login without group import.
  bool Login() override;
  void Logout() override;
  bool IsOnline() const override;
  bool IsSupported() const override;
  bool GetEventConfig(vorlan::EventSetting* pOut, int iEventType) const override;
  bool SetEventConfig(int iEventType, const vorlan::EventSetting& struSetting) override;
  bool IsGuardEnabled() const override;
  bool SetGuard(bool bEnable) override;
  bool IsArmed() const override;
  int32_t GetLastGuardError() const override;

  vorlan::TranscoderDeviceRecord GetDeviceInfo() const override;
  bool GetStreamIDInfos(std::vector<vorlan::TranscoderStreamIDInfoRecord>& vecOut) const override;
  bool GetStreamIDInfoByStreamID(vorlan::TranscoderStreamIDInfoRecord& struOut,
                                 const std::string& strStreamID) const override;
  bool GetAlarmInputInfos(std::vector<vorlan::AlarmInputRecord>& vecOut) const override;
  bool GetAlarmInputInfoByIndex(vorlan::AlarmInputRecord& struOut,
                                int32_t iAlarmInputIndex) const override;
  bool AddObserver(vorlan::IAbstractTranscoderDeviceObserver* pObserver) override;
  bool RemoveObserver(vorlan::IAbstractTranscoderDeviceObserver* pObserver) override;
  bool RemoveObserverSync(vorlan::IAbstractTranscoderDeviceObserver* pObserver) override;

 private:
  const Corelib::CScopedRefptr<CTranscoderDevice> m_srDevice;
};

}  // namespace TranscoderDevicePlugin
