/*
 * Gives the host a view of one stream-ID entity through the held reference m_srElement, and each
 * getter forwards to the entity. The static MakeRecord flattens the entity, plus one snapshot of
 * its device's values, into a TranscoderStreamIDInfoRecord. The manager delegate uses the same
 * MakeRecord for its by-value lookups, so both paths give identical records.
 */
#include "TranscoderStreamIDInfoDelegate.h"

#include "PluginName.h"

namespace TranscoderDevicePlugin {

// Keeps a reference to the entity for the delegate's whole life.
CTranscoderStreamIDInfoDelegate::CTranscoderStreamIDInfoDelegate(
    const Corelib::CScopedRefptr<CTranscoderStreamIDInfo>& srStreamIDInfo)
    : CDeviceElementDelegate(srStreamIDInfo) {}

CTranscoderStreamIDInfoDelegate::~CTranscoderStreamIDInfoDelegate() = default;

vorlan::TranscoderStreamIDInfoRecord CTranscoderStreamIDInfoDelegate::MakeRecord(
    const CTranscoderStreamIDInfo& streamIDInfo) {
  // All ten device fields below come from this single struct rather than from separate device
  // getters.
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
  // The name goes through the locked getter. The other stream-ID fields are const or atomic and
  // need no lock.
  struRecord.StreamIDName = streamIDInfo.GetStreamIDName();
  struRecord.StreamID = streamIDInfo.GetStreamID();
  struRecord.CameraID = streamIDInfo.GetCameraID();
  struRecord.StreamIDIndex = streamIDInfo.GetStreamIDIndex();
  struRecord.Present = streamIDInfo.IsPresent();
  return struRecord;
}

vorlan::ID CTranscoderStreamIDInfoDelegate::GetID() const { return m_srElement->GetID(); }

std::string CTranscoderStreamIDInfoDelegate::GetStreamIDName() const {
  return m_srElement->GetStreamIDName();
}

std::string CTranscoderStreamIDInfoDelegate::GetStreamID() const {
  return m_srElement->GetStreamID();
}

int32_t CTranscoderStreamIDInfoDelegate::GetCameraID() const { return m_srElement->GetCameraID(); }

int32_t CTranscoderStreamIDInfoDelegate::GetStreamIDIndex() const {
  return m_srElement->GetStreamIDIndex();
}

bool CTranscoderStreamIDInfoDelegate::IsPresent() const { return m_srElement->IsPresent(); }

// The same record the manager's lookups produce, built from the held entity.
vorlan::TranscoderStreamIDInfoRecord CTranscoderStreamIDInfoDelegate::GetStreamIDInfo() const {
  return MakeRecord(*m_srElement);
}

// Observers attach to the entity itself, so they get its posts for present (0), absent (1) and
// removed (2).
bool CTranscoderStreamIDInfoDelegate::AddObserver(
    vorlan::IAbstractTranscoderStreamIDInfoObserver* pObserver) {
  return m_srElement->AddObserver(pObserver);
}

bool CTranscoderStreamIDInfoDelegate::RemoveObserver(
    vorlan::IAbstractTranscoderStreamIDInfoObserver* pObserver) {
  return m_srElement->RemoveObserver(pObserver);
}

bool CTranscoderStreamIDInfoDelegate::RemoveObserverSync(
    vorlan::IAbstractTranscoderStreamIDInfoObserver* pObserver) {
  return m_srElement->RemoveObserverSync(pObserver);
}

}  // namespace TranscoderDevicePlugin
