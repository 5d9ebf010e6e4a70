/*
 * Lets a part of a device read its owning device's values through a raw pointer that Detach()
 * clears. Every getter takes the shared side of a lock chosen by passing this element's address to
 * details::StripedSharedMutexFor, and Detach() takes the exclusive side of the same lock, so
 * clearing the pointer waits for reads already in progress. Read() is the common path: it calls
 * the given lambda on the device, or returns the fallback value once the pointer is null.
 * GetDeviceValues() fills every field under one lock instead, so all of them come from the same
 * moment.
 */
#include "TranscoderDeviceElement.h"

#include <mutex>
#include <shared_mutex>

#include "PluginName.h"
#include "StripedLocks.h"
#include "TranscoderDevice.h"

namespace TranscoderDevicePlugin {

CTranscoderDeviceElement::CTranscoderDeviceElement(CTranscoderDevice* pDevice)
    : m_pDevice(pDevice) {}

CTranscoderDeviceElement::~CTranscoderDeviceElement() = default;

void CTranscoderDeviceElement::Detach() {
  // The exclusive lock waits for every getter holding the shared side, so once Detach() returns no
  // getter still dereferences the old device.
  std::unique_lock<std::shared_mutex> lock(details::StripedSharedMutexFor(this));
  m_pDevice = nullptr;
}

template <class V, class F>
V CTranscoderDeviceElement::Read(const V& detached, F read) const {
  std::shared_lock<std::shared_mutex> lock(details::StripedSharedMutexFor(this));
  // The cast fits the lambda's return type to V, as with the device ID type cast to int32_t.
  // Without a device, the caller's fallback is copied out instead.
  return m_pDevice != nullptr ? static_cast<V>(read(*m_pDevice)) : detached;
}

bool CTranscoderDeviceElement::GetDeviceValues(DeviceValues& struOut) const {
  std::shared_lock<std::shared_mutex> lock(details::StripedSharedMutexFor(this));
  if (m_pDevice == nullptr) {
    // Reset so that a detached caller gets the struct's defaults, for example DeviceID -1 and
    // LoginPort 0, rather than stale contents.
    struOut = DeviceValues();
    return false;
  }
  const CTranscoderDevice& device = *m_pDevice;
  // All fields are read under the single shared lock taken above, so a Detach() cannot land
  // between two of them.
  struOut.DeviceID = static_cast<int32_t>(device.GetID());
  struOut.Name = device.GetName();
  struOut.LoginParam = device.GetLoginParam();
  struOut.SerialNo = device.GetSerialNo();
  struOut.DeviceType = device.GetDeviceType();
  struOut.UserID = device.GetUserID();
  struOut.LoginIP = device.GetLoginIP();
  struOut.LoginPort = device.GetLoginPortUsed();
  // Category and subcategory are plugin constants, not values asked of the device.
  struOut.Category = kTranscoderCategory;
  struOut.SubCategory = kTranscoderSubCategory;
  struOut.Flag = device.GetDeviceFlag();
  struOut.CapabilityA = device.GetCapabilityA();
  struOut.CapabilityB = device.GetCapabilityB();
  return true;
}

int32_t CTranscoderDeviceElement::GetDeviceID() const {
  return Read(int32_t{-1},
              [](const CTranscoderDevice& device) { return static_cast<int32_t>(device.GetID()); });
}

std::string CTranscoderDeviceElement::GetDeviceName() const {
  return Read(std::string(), [](const CTranscoderDevice& device) { return device.GetName(); });
}

TranscoderDeviceLoginInfo CTranscoderDeviceElement::GetDeviceLoginParam() const {
  return Read(TranscoderDeviceLoginInfo(),
              [](const CTranscoderDevice& device) { return device.GetLoginParam(); });
}

std::string CTranscoderDeviceElement::GetDeviceSerialNo() const {
  return Read(std::string(), [](const CTranscoderDevice& device) { return device.GetSerialNo(); });
}

int32_t CTranscoderDeviceElement::GetDeviceType() const {
  return Read(int32_t{-1}, [](const CTranscoderDevice& device) { return device.GetDeviceType(); });
}

int32_t CTranscoderDeviceElement::GetDeviceUserID() const {
  return Read(int32_t{-1}, [](const CTranscoderDevice& device) { return device.GetUserID(); });
}

std::string CTranscoderDeviceElement::GetDeviceLoginIP() const {
  return Read(std::string(), [](const CTranscoderDevice& device) { return device.GetLoginIP(); });
}

uint16_t CTranscoderDeviceElement::GetDeviceLoginPort() const {
  return Read(uint16_t{0},
              [](const CTranscoderDevice& device) { return device.GetLoginPortUsed(); });
}

int32_t CTranscoderDeviceElement::GetDeviceCategory() const {
  // The constant goes through Read() so a detached element answers -1 instead of the transcoder
  // category.
  return Read(int32_t{-1}, [](const CTranscoderDevice&) { return kTranscoderCategory; });
}

// No lock and no device are needed here: the constant is returned whether attached or detached.
int32_t CTranscoderDeviceElement::GetDeviceSubCategory() const { return kTranscoderSubCategory; }

uint8_t CTranscoderDeviceElement::GetDeviceFlag() const {
  return Read(uint8_t{0}, [](const CTranscoderDevice& device) { return device.GetDeviceFlag(); });
}

uint8_t CTranscoderDeviceElement::GetDeviceCapabilityA() const {
  return Read(uint8_t{0}, [](const CTranscoderDevice& device) { return device.GetCapabilityA(); });
}

uint8_t CTranscoderDeviceElement::GetDeviceCapabilityB() const {
  return Read(uint8_t{0}, [](const CTranscoderDevice& device) { return device.GetCapabilityB(); });
}

// Static and null-tolerant, so it can be called before an element exists or with no device at
// hand.
int32_t CTranscoderDeviceElement::DeviceIDOf(const CTranscoderDevice* pDevice) {
  return pDevice != nullptr ? static_cast<int32_t>(pDevice->GetID()) : -1;
}

}  // namespace TranscoderDevicePlugin
