#include "TranscoderStreamIDInfoDelegate.h"

#include "PluginName.h"

namespace TranscoderDevicePlugin {

CTranscoderStreamIDInfoDelegate::CTranscoderStreamIDInfoDelegate(
    const Corelib::CScopedRefptr<CTranscoderStreamIDInfo>& srStreamIDInfo)
    : m_srStreamIDInfo(srStreamIDInfo) {}

CTranscoderStreamIDInfoDelegate::~CTranscoderStreamIDInfoDelegate() = default;

vorlan::TranscoderStreamIDInfoRecord CTranscoderStreamIDInfoDelegate::MakeRecord(
    const CTranscoderStreamIDInfo& streamIDInfo) {
  CTranscoderDeviceElement::DeviceValues struDevice;
  streamIDInfo.GetDeviceValues(struDevice);  // the "no device" values when detached
  vorlan::TranscoderStreamIDInfoRecord struRecord;
  struRecord.PluginName = kPluginName;
  struRecord.DeviceLoginIP = struDevice.LoginIP;
  struRecord.DeviceSerialNo = struDevice.SerialNo;
  struRecord.DeviceLoginParam = struDevice.LoginParam;
  struRecord.DeviceName = struDevice.Name;
  struRecord.DeviceLoginPort = struDevice.LoginPort;
  struRecord.DeviceFlag = struDevice.Flag;
  struRecord.DeviceType = struDevice.DeviceType;
  struRecord.DeviceSubCategory = struDevice.SubCategory;
  struRecord.DeviceCategory = struDevice.Category;
  struRecord.DeviceUserID = struDevice.UserID;
  struRecord.StreamIDInfoID = streamIDInfo.GetID();
  struRecord.StreamIDName = streamIDInfo.GetStreamIDName();
  struRecord.StreamID = streamIDInfo.GetStreamID();
  struRecord.CameraID = streamIDInfo.GetCameraID();
  struRecord.StreamIDIndex = streamIDInfo.GetStreamIDIndex();
  struRecord.Present = streamIDInfo.IsPresent();
  return struRecord;
}

std::string CTranscoderStreamIDInfoDelegate::GetPluginName() const { return kPluginName; }

bool CTranscoderStreamIDInfoDelegate::IsLocalDevice() const { return false; }

int32_t CTranscoderStreamIDInfoDelegate::GetDeviceID() const {
  return m_srStreamIDInfo->GetDeviceID();
}

int32_t CTranscoderStreamIDInfoDelegate::GetDeviceUserID() const {
  return m_srStreamIDInfo->GetDeviceUserID();
}

std::string CTranscoderStreamIDInfoDelegate::GetDeviceName() const {
  return m_srStreamIDInfo->GetDeviceName();
}

int32_t CTranscoderStreamIDInfoDelegate::GetDeviceCategory() const {
  return m_srStreamIDInfo->GetDeviceCategory();
}

int32_t CTranscoderStreamIDInfoDelegate::GetDeviceSubCategory() const {
  return m_srStreamIDInfo->GetDeviceSubCategory();
}

vorlan::DeviceLoginInfo CTranscoderStreamIDInfoDelegate::GetDeviceLoginParam() const {
  return m_srStreamIDInfo->GetDeviceLoginParam();
}

int32_t CTranscoderStreamIDInfoDelegate::GetDeviceType() const {
  return m_srStreamIDInfo->GetDeviceType();
}

bool CTranscoderStreamIDInfoDelegate::GetDeviceFlag() const {
  return m_srStreamIDInfo->GetDeviceFlag() != 0;
}

std::string CTranscoderStreamIDInfoDelegate::GetDeviceSerialNo() const {
  return m_srStreamIDInfo->GetDeviceSerialNo();
}

std::string CTranscoderStreamIDInfoDelegate::GetDeviceLoginIP() const {
  return m_srStreamIDInfo->GetDeviceLoginIP();
}

uint16_t CTranscoderStreamIDInfoDelegate::GetDeviceLoginPort() const {
  return m_srStreamIDInfo->GetDeviceLoginPort();
}

int32_t CTranscoderStreamIDInfoDelegate::GetChannelNo() const { return -1; }

uint8_t CTranscoderStreamIDInfoDelegate::GetDeviceCapabilityA() const {
  return m_srStreamIDInfo->GetDeviceCapabilityA();
}

uint8_t CTranscoderStreamIDInfoDelegate::GetDeviceCapabilityB() const {
  return m_srStreamIDInfo->GetDeviceCapabilityB();
}

std::string CTranscoderStreamIDInfoDelegate::GetDeviceRemark() const { return std::string(); }

vorlan::ID CTranscoderStreamIDInfoDelegate::GetID() const { return m_srStreamIDInfo->GetID(); }

std::string CTranscoderStreamIDInfoDelegate::GetStreamIDName() const {
  return m_srStreamIDInfo->GetStreamIDName();
}

std::string CTranscoderStreamIDInfoDelegate::GetStreamID() const {
  return m_srStreamIDInfo->GetStreamID();
}

int32_t CTranscoderStreamIDInfoDelegate::GetCameraID() const {
  return m_srStreamIDInfo->GetCameraID();
}

int32_t CTranscoderStreamIDInfoDelegate::GetStreamIDIndex() const {
  return m_srStreamIDInfo->GetStreamIDIndex();
}

bool CTranscoderStreamIDInfoDelegate::IsPresent() const { return m_srStreamIDInfo->IsPresent(); }

vorlan::TranscoderStreamIDInfoRecord CTranscoderStreamIDInfoDelegate::GetStreamIDInfo() const {
  return MakeRecord(*m_srStreamIDInfo);
}

bool CTranscoderStreamIDInfoDelegate::AddObserver(
    vorlan::IAbstractTranscoderStreamIDInfoObserver* pObserver) {
  return m_srStreamIDInfo->AddObserver(pObserver);
}

bool CTranscoderStreamIDInfoDelegate::RemoveObserver(
    vorlan::IAbstractTranscoderStreamIDInfoObserver* pObserver) {
  return m_srStreamIDInfo->RemoveObserver(pObserver);
}

bool CTranscoderStreamIDInfoDelegate::RemoveObserverSync(
    vorlan::IAbstractTranscoderStreamIDInfoObserver* pObserver) {
  return m_srStreamIDInfo->RemoveObserverSync(pObserver);
}

}  // namespace TranscoderDevicePlugin
