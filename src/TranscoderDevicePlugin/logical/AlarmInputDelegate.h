#pragma once
// The host's handle on one alarm input (vorlan::IAbstractAlarmInput). Holds a reference to
// the input for its whole life, so a removed input keeps answering its last values.
// Thread rules: called from any host thread, as CAlarmInput allows; made by the manager
// delegate and deleted when the host hands it back.

#include <Corelib/RefCounted.h>
#include <vorlan/IAbstractAlarmInput.h>

#include "AlarmInput.h"

namespace TranscoderDevicePlugin {

class CAlarmInputDelegate : public vorlan::IAbstractAlarmInput {
 public:
  explicit CAlarmInputDelegate(const Corelib::CScopedRefptr<CAlarmInput>& srAlarmInput);
  ~CAlarmInputDelegate() override;
  CAlarmInputDelegate(const CAlarmInputDelegate&) = delete;
  CAlarmInputDelegate& operator=(const CAlarmInputDelegate&) = delete;

  std::string GetPluginName() const override;
  bool IsLocalDevice() const override;

  int32_t GetDeviceID() const override;
  int32_t GetDeviceUserID() const override;
  std::string GetDeviceName() const override;
  int32_t GetDeviceCategory() const override;
  int32_t GetDeviceSubCategory() const override;
  vorlan::DeviceLoginInfo GetDeviceLoginParam() const override;
  int32_t GetDeviceType() const override;
  bool GetDeviceFlag() const override;
  std::string GetDeviceSerialNo() const override;
  std::string GetDeviceLoginIP() const override;
  uint16_t GetDeviceLoginPort() const override;
  int32_t GetChannelNo() const override;
  uint8_t GetDeviceCapabilityA() const override;
  uint8_t GetDeviceCapabilityB() const override;
  std::string GetDeviceRemark() const override;

  vorlan::ID GetID() const override;
  int32_t GetAlarmInputNo() const override;
  std::string GetName() const override;
  int32_t GetAlarmInputType() const override;
  bool GetState() const override;
  int32_t GetRelatedChanNo() const override;
  vorlan::AlarmInputRecord GetAlarmInputInfo() const override;
  bool RefreshName() override;
  bool GetEventConfig(vorlan::EventSetting* pOut, int iEventType) const override;
  bool SetEventConfig(int iEventType, const vorlan::EventSetting& struSetting) override;
  bool RemoveObserver(vorlan::IAbstractAlarmInputObserver* pObserver) override;
  bool AddObserver(vorlan::IAbstractAlarmInputObserver* pObserver) override;
  bool RemoveObserverSync(vorlan::IAbstractAlarmInputObserver* pObserver) override;

 private:
  const Corelib::CScopedRefptr<CAlarmInput> m_srAlarmInput;
};

}  // namespace TranscoderDevicePlugin
