/*
 * Adapts one CTranscoderDevice to the host's device interface by holding a counted reference to it
 * and forwarding each query and operation. Constant answers (plug-in name, category, sub-category,
 * remark, local and supported flags) come from here rather than from the device. MakeRecord
 * flattens a device into a TranscoderDeviceRecord, and the list methods turn the device's stream
 * IDs and alarm inputs into host records. Observers register directly on the device's notifier, so
 * records it posts reach them without passing through the delegate.
 */
#include "TranscoderDeviceDelegate.h"

#include "AlarmInput.h"
#include "PluginName.h"
#include "TranscoderStreamIDInfo.h"
#include "TranscoderStreamIDInfoDelegate.h"

namespace TranscoderDevicePlugin {

// The counted reference keeps the device alive as long as this delegate exists. Every method
// dereferences m_srDevice without a check, so |srDevice| must not be null.
CTranscoderDeviceDelegate::CTranscoderDeviceDelegate(
    const Corelib::CScopedRefptr<CTranscoderDevice>& srDevice)
    : m_srDevice(srDevice) {}

CTranscoderDeviceDelegate::~CTranscoderDeviceDelegate() = default;

// Each field comes from its own getter call rather than from one locked snapshot. A login that
// ends between two reads can therefore leave UserID and DeviceType reflecting different moments.
// DeviceValue is always 0, because the device never sets it.
vorlan::TranscoderDeviceRecord CTranscoderDeviceDelegate::MakeRecord(
    const CTranscoderDevice& device) {
  vorlan::TranscoderDeviceRecord struRecord;
  struRecord.PluginName = kPluginName;
  struRecord.DeviceID = device.GetID();
  struRecord.Name = device.GetName();
  struRecord.DeviceCategory = vorlan::Device::Transcoder;
  struRecord.DeviceSubCategory = kTranscoderSubCategory;
  struRecord.LoginParam = device.GetLoginParam();
  struRecord.UserID = device.GetUserID();
  struRecord.SerialNo = device.GetSerialNo();
  struRecord.DeviceType = device.GetDeviceType();
  struRecord.DeviceFlag = device.GetDeviceFlag();
  struRecord.DeviceValue = device.GetDeviceValue();
  struRecord.Reserved = 0;
  return struRecord;
}

std::string CTranscoderDeviceDelegate::GetPluginName() const { return kPluginName; }

bool CTranscoderDeviceDelegate::IsLocalDevice() const { return false; }

vorlan::ID CTranscoderDeviceDelegate::GetID() const { return m_srDevice->GetID(); }

std::string CTranscoderDeviceDelegate::GetName() const { return m_srDevice->GetName(); }

vorlan::Device::DeviceCategory CTranscoderDeviceDelegate::GetDeviceCategoty() const {
  return vorlan::Device::Transcoder;
}

int32_t CTranscoderDeviceDelegate::GetDeviceSubCategory() const { return kTranscoderSubCategory; }

vorlan::DeviceLoginInfo CTranscoderDeviceDelegate::GetLoginParam() const {
  return m_srDevice->GetLoginParam();
}

int32_t CTranscoderDeviceDelegate::GetUserID() const { return m_srDevice->GetUserID(); }

std::string CTranscoderDeviceDelegate::GetSerialNo() const { return m_srDevice->GetSerialNo(); }

int32_t CTranscoderDeviceDelegate::GetDeviceType() const { return m_srDevice->GetDeviceType(); }

// Any nonzero flag byte answers true; for example, 2 becomes true.
bool CTranscoderDeviceDelegate::GetDeviceFlag() const { return m_srDevice->GetDeviceFlag() != 0; }

int32_t CTranscoderDeviceDelegate::GetDeviceValue() const { return m_srDevice->GetDeviceValue(); }

uint8_t CTranscoderDeviceDelegate::GetCapabilityA() const { return m_srDevice->GetCapabilityA(); }

uint8_t CTranscoderDeviceDelegate::GetCapabilityB() const { return m_srDevice->GetCapabilityB(); }

std::string CTranscoderDeviceDelegate::GetRemark() const { return std::string(); }

// Always a priority login that does not import into a group. The limit of two waiting non-priority
// logins does not apply to it. It still answers false when the device is already logged in.
bool CTranscoderDeviceDelegate::Login() { return m_srDevice->Login(false, true); }

void CTranscoderDeviceDelegate::Logout() { m_srDevice->Logout(); }

bool CTranscoderDeviceDelegate::IsOnline() const { return m_srDevice->IsOnline(); }

bool CTranscoderDeviceDelegate::IsSupported() const { return true; }

// A null |pOut| answers false without reading the device's settings.
bool CTranscoderDeviceDelegate::GetEventConfig(vorlan::EventSetting* pOut, int iEventType) const {
  return pOut != nullptr && m_srDevice->GetEventConfig(*pOut, iEventType);
}

bool CTranscoderDeviceDelegate::SetEventConfig(int iEventType,
                                               const vorlan::EventSetting& struSetting) {
  return m_srDevice->SetEventConfig(iEventType, struSetting);
}

bool CTranscoderDeviceDelegate::IsGuardEnabled() const { return m_srDevice->IsGuardEnabled(); }

bool CTranscoderDeviceDelegate::SetGuard(bool bEnable) { return m_srDevice->SetGuard(bEnable); }

bool CTranscoderDeviceDelegate::IsArmed() const { return m_srDevice->IsArmed(); }

int32_t CTranscoderDeviceDelegate::GetLastGuardError() const {
  return m_srDevice->GetLastGuardError();
}

vorlan::TranscoderDeviceRecord CTranscoderDeviceDelegate::GetDeviceInfo() const {
  return MakeRecord(*m_srDevice);
}

// |vecOut| is cleared only after the device hands over its list, so on failure it keeps its
// earlier contents.
bool CTranscoderDeviceDelegate::GetStreamIDInfos(
    std::vector<vorlan::TranscoderStreamIDInfoRecord>& vecOut) const {
  std::vector<CTranscoderDevice::StreamIDRef> vecStreamIDs;
  if (!m_srDevice->GetStreamIDInfos(vecStreamIDs)) {
    return false;
  }
  vecOut.clear();
  vecOut.reserve(vecStreamIDs.size());
  // The records are built from the copied references, outside the device's lock. A stream ID
  // removed meanwhile can still appear in the answer.
  for (const CTranscoderDevice::StreamIDRef& srStreamID : vecStreamIDs) {
    vecOut.push_back(CTranscoderStreamIDInfoDelegate::MakeRecord(*srStreamID));
  }
  return true;
}

// Answers false when no held stream ID has that string, leaving |struOut| unchanged.
bool CTranscoderDeviceDelegate::GetStreamIDInfoByStreamID(
    vorlan::TranscoderStreamIDInfoRecord& struOut, const std::string& strStreamID) const {
  const CTranscoderDevice::StreamIDRef srStreamID =
      m_srDevice->GetStreamIDInfoByStreamID(strStreamID);
  if (!srStreamID) {
    return false;
  }
  struOut = CTranscoderStreamIDInfoDelegate::MakeRecord(*srStreamID);
  return true;
}

bool CTranscoderDeviceDelegate::GetAlarmInputInfos(
    std::vector<vorlan::AlarmInputRecord>& vecOut) const {
  std::vector<CTranscoderDevice::AlarmInputRef> vecAlarmInputs;
  if (!m_srDevice->GetAlarmInputs(vecAlarmInputs)) {
    return false;
  }
  vecOut.clear();
  vecOut.reserve(vecAlarmInputs.size());
  for (const CTranscoderDevice::AlarmInputRef& srAlarmInput : vecAlarmInputs) {
    // The record is created empty in place, then filled directly by the alarm input.
    vecOut.emplace_back();
    srAlarmInput->GetAlarmInputInfo(vecOut.back());
  }
  return true;
}

// A null answer means no alarm input has that index; |struOut| is then left as it was.
bool CTranscoderDeviceDelegate::GetAlarmInputInfoByIndex(vorlan::AlarmInputRecord& struOut,
                                                         int32_t iAlarmInputIndex) const {
  const CTranscoderDevice::AlarmInputRef srAlarmInput =
      m_srDevice->GetAlarmInputByIndex(iAlarmInputIndex);
  if (!srAlarmInput) {
    return false;
  }
  srAlarmInput->GetAlarmInputInfo(struOut);
  return true;
}

// The observer joins the device's own notifier, so it stays registered even if this delegate is
// destroyed.
bool CTranscoderDeviceDelegate::AddObserver(vorlan::IAbstractTranscoderDeviceObserver* pObserver) {
  return m_srDevice->AddObserver(pObserver);
}

bool CTranscoderDeviceDelegate::RemoveObserver(
    vorlan::IAbstractTranscoderDeviceObserver* pObserver) {
  return m_srDevice->RemoveObserver(pObserver);
}

bool CTranscoderDeviceDelegate::RemoveObserverSync(
    vorlan::IAbstractTranscoderDeviceObserver* pObserver) {
  return m_srDevice->RemoveObserverSync(pObserver);
}

}  // namespace TranscoderDevicePlugin
