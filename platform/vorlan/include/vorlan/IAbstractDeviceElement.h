#pragma once
// A part of a device (stream ID, alarm input) handed to the host: slots 3 to 17 answer
// values of the owning device, or fixed values once the part has left its device.
// Callable from any host thread.

#include <vorlan/IAbstractEntity.h>
#include <vorlan/Types.h>

#include <cstdint>
#include <string>

namespace vorlan {

class IAbstractDeviceElement : public IAbstractEntity {
 public:
  virtual int32_t GetDeviceID() const = 0;                  // slot 3
  virtual int32_t GetDeviceUserID() const = 0;              // slot 4
  virtual std::string GetDeviceName() const = 0;            // slot 5
  virtual int32_t GetDeviceCategory() const = 0;            // slot 6
  virtual int32_t GetDeviceSubCategory() const = 0;         // slot 7
  virtual DeviceLoginInfo GetDeviceLoginParam() const = 0;  // slot 8
  virtual int32_t GetDeviceType() const = 0;                // slot 9
  virtual bool GetDeviceFlag() const = 0;                   // slot 10
  virtual std::string GetDeviceSerialNo() const = 0;        // slot 11
  virtual std::string GetDeviceLoginIP() const = 0;         // slot 12
  virtual uint16_t GetDeviceLoginPort() const = 0;          // slot 13
  virtual int32_t GetChannelNo() const = 0;                 // slot 14
  virtual uint8_t GetDeviceCapabilityA() const = 0;         // slot 15
  virtual uint8_t GetDeviceCapabilityB() const = 0;         // slot 16
  virtual std::string GetDeviceRemark() const = 0;          // slot 17
};

}  // namespace vorlan
