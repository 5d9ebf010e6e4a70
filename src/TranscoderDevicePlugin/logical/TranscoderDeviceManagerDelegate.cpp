/*
 * Adapts the plug-in's device manager to the host's manager interface. Each lookup asks
 * GetDeviceManagerInstance() for entity references, then turns them into records by value
 * (MakeRecord, GetAlarmInputInfo) or wraps them in newly allocated delegate objects. A single-item
 * lookup that finds nothing returns false, or nullptr for the Create methods, and leaves the
 * output as it was. A list method replaces its output only after the manager's list call succeeds.
 * Objects from Create and Get...Objects belong to the caller and go back through the matching
 * Release method, which deletes them; observer calls are passed straight to the manager.
 */
#include "TranscoderDeviceManagerDelegate.h"

#include "AlarmInput.h"
#include "AlarmInputDelegate.h"
#include "PluginName.h"
#include "TranscoderDevice.h"
#include "TranscoderDeviceDelegate.h"
#include "TranscoderDeviceManager.h"
#include "TranscoderStreamIDInfo.h"
#include "TranscoderStreamIDInfoDelegate.h"

namespace TranscoderDevicePlugin {

namespace {

using DeviceRef = CTranscoderDeviceManager::DeviceRef;
using StreamIDRef = CTranscoderDeviceManager::StreamIDRef;
using AlarmInputRef = CTranscoderDeviceManager::AlarmInputRef;

// Replaces |vecOut| with one converted element per entity, in the entities' order.
template <class Out, class Ref, class Convert>
void FillList(std::vector<Out>& vecOut, const std::vector<Ref>& vecEntities, Convert convert) {
  // Clearing first leaves no element from an earlier fill. The reserve then allocates once, so 3
  // entities give one allocation of 3 slots.
  vecOut.clear();
  vecOut.reserve(vecEntities.size());
  for (const Ref& srEntity : vecEntities) {
    vecOut.push_back(convert(srEntity));
  }
}

// Dereferences without a check, so srStreamID must be set; list and lookup callers only pass
// references the manager returned.
vorlan::TranscoderStreamIDInfoRecord StreamIDRecordOf(const StreamIDRef& srStreamID) {
  return CTranscoderStreamIDInfoDelegate::MakeRecord(*srStreamID);
}

// Alarm inputs fill a record the caller supplies, so this wraps that call in the value-returning
// shape FillList and the single lookups need.
vorlan::AlarmInputRecord AlarmInputRecordOf(const AlarmInputRef& srAlarmInput) {
  vorlan::AlarmInputRecord struRecord;
  srAlarmInput->GetAlarmInputInfo(struRecord);
  return struRecord;
}

}  // namespace

// Reads only the class constant, with no instance state.
int32_t CTranscoderDeviceManagerDelegate::GetDeviceManagerType() const {
  return kDeviceManagerType;
}

std::string CTranscoderDeviceManagerDelegate::GetPluginName() const { return kPluginName; }

// Returns true in every case. With no devices, vecOut ends empty rather than keeping old entries.
bool CTranscoderDeviceManagerDelegate::GetDeviceInfos(
    std::vector<vorlan::TranscoderDeviceRecord>& vecOut) const {
  std::vector<DeviceRef> vecDevices;
  GetDeviceManagerInstance()->GetDevices(vecDevices);
  FillList(vecOut, vecDevices, [](const DeviceRef& srDevice) {
    return CTranscoderDeviceDelegate::MakeRecord(*srDevice);
  });
  return true;
}

// On a miss this returns false and struOut keeps whatever the caller put there.
bool CTranscoderDeviceManagerDelegate::GetDeviceInfo(vorlan::TranscoderDeviceRecord& struOut,
                                                     vorlan::ID idDevice) const {
  DeviceRef srDevice;
  if (!GetDeviceManagerInstance()->GetDevice(srDevice, idDevice)) {
    return false;
  }
  struOut = CTranscoderDeviceDelegate::MakeRecord(*srDevice);
  return true;
}

bool CTranscoderDeviceManagerDelegate::GetDeviceInfoBySerialNo(
    vorlan::TranscoderDeviceRecord& struOut, const std::string& strSerialNo) const {
  DeviceRef srDevice;
  if (!GetDeviceManagerInstance()->GetDeviceBySerialNo(srDevice, strSerialNo)) {
    return false;
  }
  struOut = CTranscoderDeviceDelegate::MakeRecord(*srDevice);
  return true;
}

// Same pattern as the ID and serial-number lookups, keyed by the user ID the manager resolves to a
// device.
bool CTranscoderDeviceManagerDelegate::GetDeviceInfoByUserID(
    vorlan::TranscoderDeviceRecord& struOut, int32_t lUserID) const {
  DeviceRef srDevice;
  if (!GetDeviceManagerInstance()->GetDeviceByUserID(srDevice, lUserID)) {
    return false;
  }
  struOut = CTranscoderDeviceDelegate::MakeRecord(*srDevice);
  return true;
}

// The new delegate holds its own reference to the device, so it stays usable after the manager
// drops the device. The caller must hand it to ReleaseDeviceObject.
vorlan::IAbstractTranscoderDevice* CTranscoderDeviceManagerDelegate::CreateDeviceObject(
    vorlan::ID idDevice) {
  DeviceRef srDevice;
  if (!GetDeviceManagerInstance()->GetDevice(srDevice, idDevice)) {
    return nullptr;
  }
  return new CTranscoderDeviceDelegate(srDevice);
}

// Each element is a separate heap delegate. The caller must pass every one back to
// ReleaseDeviceObject.
bool CTranscoderDeviceManagerDelegate::GetDeviceObjects(
    std::vector<vorlan::IAbstractTranscoderDevice*>& vecOut) {
  std::vector<DeviceRef> vecDevices;
  GetDeviceManagerInstance()->GetDevices(vecDevices);
  FillList(vecOut, vecDevices, [](const DeviceRef& srDevice) {
    return static_cast<vorlan::IAbstractTranscoderDevice*>(new CTranscoderDeviceDelegate(srDevice));
  });
  return true;
}

bool CTranscoderDeviceManagerDelegate::ReleaseDeviceObject(
    vorlan::IAbstractTranscoderDevice* pDevice) {
  // Deleting through the interface pointer; a null pointer is a no-op and true is still returned.
  delete pDevice;
  return true;
}

bool CTranscoderDeviceManagerDelegate::GetStreamIDInfo(
    vorlan::TranscoderStreamIDInfoRecord& struOut, vorlan::ID idStreamIDInfo) const {
  StreamIDRef srStreamID;
  if (!GetDeviceManagerInstance()->GetStreamIDInfo(srStreamID, idStreamIDInfo)) {
    return false;
  }
  struOut = StreamIDRecordOf(srStreamID);
  return true;
}

bool CTranscoderDeviceManagerDelegate::GetStreamIDInfoByStreamID(
    vorlan::TranscoderStreamIDInfoRecord& struOut, const std::string& strStreamID,
    int32_t lUserID) const {
  StreamIDRef srStreamID;
  // The manager takes the user ID before the stream ID, the reverse of this method's parameter
  // order.
  if (!GetDeviceManagerInstance()->GetStreamIDInfoByStreamID(srStreamID, lUserID, strStreamID)) {
    return false;
  }
  struOut = StreamIDRecordOf(srStreamID);
  return true;
}

bool CTranscoderDeviceManagerDelegate::GetStreamIDInfos(
    std::vector<vorlan::TranscoderStreamIDInfoRecord>& vecOut, vorlan::ID idDevice) const {
  std::vector<StreamIDRef> vecStreamIDs;
  if (!GetDeviceManagerInstance()->GetStreamIDInfos(vecStreamIDs, idDevice)) {
    return false;
  }
  FillList(vecOut, vecStreamIDs, StreamIDRecordOf);
  return true;
}

bool CTranscoderDeviceManagerDelegate::GetStreamIDInfosByUserID(
    std::vector<vorlan::TranscoderStreamIDInfoRecord>& vecOut, int32_t lUserID) const {
  DeviceRef srDevice;
  std::vector<StreamIDRef> vecStreamIDs;
  // The || short-circuits, so srDevice is dereferenced only after the user-ID lookup succeeded.
  // Either failure returns false with vecOut untouched.
  if (!GetDeviceManagerInstance()->GetDeviceByUserID(srDevice, lUserID) ||
      !srDevice->GetStreamIDInfos(vecStreamIDs)) {
    return false;
  }
  FillList(vecOut, vecStreamIDs, StreamIDRecordOf);
  return true;
}

vorlan::IAbstractTranscoderStreamIDInfo* CTranscoderDeviceManagerDelegate::CreateStreamIDInfoObject(
    vorlan::ID idStreamIDInfo) {
  StreamIDRef srStreamID;
  if (!GetDeviceManagerInstance()->GetStreamIDInfo(srStreamID, idStreamIDInfo)) {
    return nullptr;
  }
  // Returns nullptr for an unknown ID; otherwise the caller owns the delegate until
  // ReleaseStreamIDInfoObject.
  return new CTranscoderStreamIDInfoDelegate(srStreamID);
}

bool CTranscoderDeviceManagerDelegate::GetStreamIDInfoObjects(
    std::vector<vorlan::IAbstractTranscoderStreamIDInfo*>& vecOut, vorlan::ID idDevice) {
  std::vector<StreamIDRef> vecStreamIDs;
  if (!GetDeviceManagerInstance()->GetStreamIDInfos(vecStreamIDs, idDevice)) {
    return false;
  }
  FillList(vecOut, vecStreamIDs, [](const StreamIDRef& srStreamID) {
    return static_cast<vorlan::IAbstractTranscoderStreamIDInfo*>(
        new CTranscoderStreamIDInfoDelegate(srStreamID));
  });
  return true;
}

bool CTranscoderDeviceManagerDelegate::ReleaseStreamIDInfoObject(
    vorlan::IAbstractTranscoderStreamIDInfo* pStreamIDInfo) {
  delete pStreamIDInfo;
  return true;
}

bool CTranscoderDeviceManagerDelegate::GetAlarmInputInfo(vorlan::AlarmInputRecord& struOut,
                                                         vorlan::ID idAlarmInput) const {
  AlarmInputRef srAlarmInput;
  if (!GetDeviceManagerInstance()->GetAlarmInput(srAlarmInput, idAlarmInput)) {
    return false;
  }
  struOut = AlarmInputRecordOf(srAlarmInput);
  return true;
}

bool CTranscoderDeviceManagerDelegate::GetAlarmInputInfoByUserID(vorlan::AlarmInputRecord& struOut,
                                                                 int32_t iAlarmInputIndex,
                                                                 int32_t lUserID) const {
  AlarmInputRef srAlarmInput;
  // Again the manager's order is user ID then index, while this method takes index then user ID.
  if (!GetDeviceManagerInstance()->GetAlarmInputByUserID(srAlarmInput, lUserID, iAlarmInputIndex)) {
    return false;
  }
  struOut = AlarmInputRecordOf(srAlarmInput);
  return true;
}

bool CTranscoderDeviceManagerDelegate::GetAlarmInputInfos(
    std::vector<vorlan::AlarmInputRecord>& vecOut, vorlan::ID idDevice) const {
  std::vector<AlarmInputRef> vecAlarmInputs;
  if (!GetDeviceManagerInstance()->GetAlarmInputs(vecAlarmInputs, idDevice)) {
    return false;
  }
  FillList(vecOut, vecAlarmInputs, AlarmInputRecordOf);
  return true;
}

bool CTranscoderDeviceManagerDelegate::GetAlarmInputInfosByUserID(
    std::vector<vorlan::AlarmInputRecord>& vecOut, int32_t lUserID) const {
  DeviceRef srDevice;
  std::vector<AlarmInputRef> vecAlarmInputs;
  // Goes through the device found by user ID and asks that device for its alarm inputs, rather
  // than using the manager's per-device-ID list.
  if (!GetDeviceManagerInstance()->GetDeviceByUserID(srDevice, lUserID) ||
      !srDevice->GetAlarmInputs(vecAlarmInputs)) {
    return false;
  }
  FillList(vecOut, vecAlarmInputs, AlarmInputRecordOf);
  return true;
}

vorlan::IAbstractAlarmInput* CTranscoderDeviceManagerDelegate::CreateAlarmInputObject(
    vorlan::ID idAlarmInput) {
  AlarmInputRef srAlarmInput;
  if (!GetDeviceManagerInstance()->GetAlarmInput(srAlarmInput, idAlarmInput)) {
    return nullptr;
  }
  return new CAlarmInputDelegate(srAlarmInput);
}

bool CTranscoderDeviceManagerDelegate::GetAlarmInputObjects(
    std::vector<vorlan::IAbstractAlarmInput*>& vecOut, vorlan::ID idDevice) {
  std::vector<AlarmInputRef> vecAlarmInputs;
  if (!GetDeviceManagerInstance()->GetAlarmInputs(vecAlarmInputs, idDevice)) {
    return false;
  }
  // Each delegate must come back through ReleaseAlarmInputObject.
  FillList(vecOut, vecAlarmInputs, [](const AlarmInputRef& srAlarmInput) {
    return static_cast<vorlan::IAbstractAlarmInput*>(new CAlarmInputDelegate(srAlarmInput));
  });
  return true;
}

bool CTranscoderDeviceManagerDelegate::ReleaseAlarmInputObject(
    vorlan::IAbstractAlarmInput* pAlarmInput) {
  delete pAlarmInput;
  return true;
}

bool CTranscoderDeviceManagerDelegate::AddObserver(
    vorlan::IAbstractTranscoderDeviceManagerObserver* pObserver) {
  // Registration lives in the manager, not in this stateless delegate, so its result is the
  // manager's.
  return GetDeviceManagerInstance()->AddObserver(pObserver);
}

bool CTranscoderDeviceManagerDelegate::RemoveObserver(
    vorlan::IAbstractTranscoderDeviceManagerObserver* pObserver) {
  return GetDeviceManagerInstance()->RemoveObserver(pObserver);
}

bool CTranscoderDeviceManagerDelegate::RemoveObserverSync(
    vorlan::IAbstractTranscoderDeviceManagerObserver* pObserver) {
  return GetDeviceManagerInstance()->RemoveObserverSync(pObserver);
}

}  // namespace TranscoderDevicePlugin
