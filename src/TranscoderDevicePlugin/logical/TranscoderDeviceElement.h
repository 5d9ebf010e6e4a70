#pragma once
// The link from a part of a device (stream ID, alarm input) to its CTranscoderDevice.
// The device owns its parts, so the link holds no reference; the device detaches a part
// when it removes it, after which the getters answer fixed "no device" values.
// Thread rules: getters from any thread (a shared striped lock); Detach() from the device's
// thread.

#include <cstdint>
#include <string>

#include "DeviceLoginRecords.h"

namespace TranscoderDevicePlugin {

class CTranscoderDevice;

class CTranscoderDeviceElement {
 public:
  // The device's values read under one lock; the defaults are the detached values.
  struct DeviceValues {
    int32_t DeviceID = -1;
    std::string Name;
    TranscoderDeviceLoginInfo LoginParam;
    std::string SerialNo;
    int32_t DeviceType = -1;
    int32_t UserID = -1;
    std::string LoginIP;
    uint16_t LoginPort = 0;
    int32_t Category = -1;
    int32_t SubCategory = 1;
    uint8_t Flag = 0;
    uint8_t CapabilityA = 0;
    uint8_t CapabilityB = 0;
  };

  explicit CTranscoderDeviceElement(CTranscoderDevice* pDevice);
  CTranscoderDeviceElement(const CTranscoderDeviceElement&) = delete;
  CTranscoderDeviceElement& operator=(const CTranscoderDeviceElement&) = delete;

  // Forgets the device; waits for getters that are reading it.
  void Detach();

  // false (and |struOut| left at the detached values) when detached.
  bool GetDeviceValues(DeviceValues& struOut) const;

  int32_t GetDeviceID() const;
  std::string GetDeviceName() const;
  TranscoderDeviceLoginInfo GetDeviceLoginParam() const;
  std::string GetDeviceSerialNo() const;
  int32_t GetDeviceType() const;
  int32_t GetDeviceUserID() const;  // the login handle; -1 when offline or detached
  std::string GetDeviceLoginIP() const;
  uint16_t GetDeviceLoginPort() const;
  int32_t GetDeviceCategory() const;  // 8 (transcoder) while attached
  int32_t GetDeviceSubCategory() const;
  uint8_t GetDeviceFlag() const;
  uint8_t GetDeviceCapabilityA() const;
  uint8_t GetDeviceCapabilityB() const;

  // The ID |pDevice| stores its parts' rows under; -1 for no device.
  static int32_t DeviceIDOf(const CTranscoderDevice* pDevice);

 protected:
  ~CTranscoderDeviceElement();

 private:
  // read(device) under the shared lock, or |detached| without a device.
  template <class V, class F>
  V Read(const V& detached, F read) const;

  CTranscoderDevice* m_pDevice;  // guarded by details::StripedSharedMutexFor(this)
};

}  // namespace TranscoderDevicePlugin
