#pragma once
// A device handed to the host by a plug-in (slots 3 to 25 after those of IAbstractEntity).
// The host receives it from the plug-in's device manager and hands it back there for
// deletion. Called on the host's GUI thread; getters also from its worker threads.

#include <vorlan/EventSetting.h>
#include <vorlan/IAbstractEntity.h>
#include <vorlan/Types.h>

#include <cstdint>
#include <string>

namespace vorlan {

namespace Device {
// The host's device categories; plug-ins name theirs by number.
enum DeviceCategory : int32_t { Transcoder = 8 };
}  // namespace Device

class IAbstractDevice : public IAbstractEntity {
 public:
  virtual ID GetID() const = 0;                                                      // slot 3
  virtual std::string GetName() const = 0;                                           // slot 4
  virtual Device::DeviceCategory GetDeviceCategoty() const = 0;                      // slot 5
  virtual int32_t GetDeviceSubCategory() const = 0;                                  // slot 6
  virtual DeviceLoginInfo GetLoginParam() const = 0;                                 // slot 7
  virtual int32_t GetUserID() const = 0;                                             // slot 8
  virtual std::string GetSerialNo() const = 0;                                       // slot 9
  virtual int32_t GetDeviceType() const = 0;                                         // slot 10
  virtual bool GetDeviceFlag() const = 0;                                            // slot 11
  virtual int32_t GetDeviceValue() const = 0;                                        // slot 12
  virtual uint8_t GetCapabilityA() const = 0;                                        // slot 13
  virtual uint8_t GetCapabilityB() const = 0;                                        // slot 14
  virtual std::string GetRemark() const = 0;                                         // slot 15
  virtual bool Login() = 0;                                                          // slot 16
  virtual void Logout() = 0;                                                         // slot 17
  virtual bool IsOnline() const = 0;                                                 // slot 18
  virtual bool IsSupported() const = 0;                                              // slot 19
  virtual bool GetEventConfig(EventSetting* pOut, int iEventType) const = 0;         // slot 20
  virtual bool SetEventConfig(int iEventType, const EventSetting& struSetting) = 0;  // slot 21
  virtual bool IsGuardEnabled() const = 0;                                           // slot 22
  virtual bool SetGuard(bool bEnable) = 0;                                           // slot 23
  virtual bool IsArmed() const = 0;                                                  // slot 24
  virtual int32_t GetLastGuardError() const = 0;                                     // slot 25
};

}  // namespace vorlan
