#include "AlarmInputDelegate.h"

#include "PluginName.h"

namespace TranscoderDevicePlugin {

CAlarmInputDelegate::CAlarmInputDelegate(const Corelib::CScopedRefptr<CAlarmInput>& srAlarmInput)
    : m_srAlarmInput(srAlarmInput) {}

CAlarmInputDelegate::~CAlarmInputDelegate() = default;

std::string CAlarmInputDelegate::GetPluginName() const { return kPluginName; }

bool CAlarmInputDelegate::IsLocalDevice() const { return false; }

int32_t CAlarmInputDelegate::GetDeviceID() const { return m_srAlarmInput->GetDeviceID(); }

int32_t CAlarmInputDelegate::GetDeviceUserID() const { return m_srAlarmInput->GetDeviceUserID(); }

std::string CAlarmInputDelegate::GetDeviceName() const { return m_srAlarmInput->GetDeviceName(); }

int32_t CAlarmInputDelegate::GetDeviceCategory() const {
  return m_srAlarmInput->GetDeviceCategory();
}

int32_t CAlarmInputDelegate::GetDeviceSubCategory() const {
  return m_srAlarmInput->GetDeviceSubCategory();
}

vorlan::DeviceLoginInfo CAlarmInputDelegate::GetDeviceLoginParam() const {
  return m_srAlarmInput->GetDeviceLoginParam();
}

int32_t CAlarmInputDelegate::GetDeviceType() const { return m_srAlarmInput->GetDeviceType(); }

bool CAlarmInputDelegate::GetDeviceFlag() const { return m_srAlarmInput->GetDeviceFlag() != 0; }

std::string CAlarmInputDelegate::GetDeviceSerialNo() const {
  return m_srAlarmInput->GetDeviceSerialNo();
}

std::string CAlarmInputDelegate::GetDeviceLoginIP() const {
  return m_srAlarmInput->GetDeviceLoginIP();
}

uint16_t CAlarmInputDelegate::GetDeviceLoginPort() const {
  return m_srAlarmInput->GetDeviceLoginPort();
}

int32_t CAlarmInputDelegate::GetChannelNo() const { return -1; }

uint8_t CAlarmInputDelegate::GetDeviceCapabilityA() const {
  return m_srAlarmInput->GetDeviceCapabilityA();
}

uint8_t CAlarmInputDelegate::GetDeviceCapabilityB() const {
  return m_srAlarmInput->GetDeviceCapabilityB();
}

std::string CAlarmInputDelegate::GetDeviceRemark() const { return std::string(); }

vorlan::ID CAlarmInputDelegate::GetID() const { return m_srAlarmInput->GetID(); }

int32_t CAlarmInputDelegate::GetAlarmInputNo() const { return m_srAlarmInput->GetAlarmInputNo(); }

std::string CAlarmInputDelegate::GetName() const { return m_srAlarmInput->GetName(); }

int32_t CAlarmInputDelegate::GetAlarmInputType() const {
  return m_srAlarmInput->GetAlarmInputType();
}

bool CAlarmInputDelegate::GetState() const { return m_srAlarmInput->GetState(); }

int32_t CAlarmInputDelegate::GetRelatedChanNo() const { return m_srAlarmInput->GetRelatedChanNo(); }

vorlan::AlarmInputRecord CAlarmInputDelegate::GetAlarmInputInfo() const {
  vorlan::AlarmInputRecord struRecord;
  m_srAlarmInput->GetAlarmInputInfo(struRecord);
  return struRecord;
}

bool CAlarmInputDelegate::RefreshName() { return m_srAlarmInput->RefreshName(); }

bool CAlarmInputDelegate::GetEventConfig(vorlan::EventSetting* pOut, int iEventType) const {
  return pOut != nullptr && m_srAlarmInput->GetEventConfig(*pOut, iEventType);
}

bool CAlarmInputDelegate::SetEventConfig(int iEventType, const vorlan::EventSetting& struSetting) {
  return m_srAlarmInput->SetEventConfig(iEventType, struSetting);
}

bool CAlarmInputDelegate::RemoveObserver(vorlan::IAbstractAlarmInputObserver* pObserver) {
  return m_srAlarmInput->RemoveObserver(pObserver);
}

bool CAlarmInputDelegate::AddObserver(vorlan::IAbstractAlarmInputObserver* pObserver) {
  return m_srAlarmInput->AddObserver(pObserver);
}

bool CAlarmInputDelegate::RemoveObserverSync(vorlan::IAbstractAlarmInputObserver* pObserver) {
  return m_srAlarmInput->RemoveObserverSync(pObserver);
}

}  // namespace TranscoderDevicePlugin
