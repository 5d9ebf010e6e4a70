#pragma once
// Where the login and guard tasks hand their results: the hub re-emits them so that they
// reach the devices on the GUI thread. Callable from any thread.

#include <Corelib/RefCounted.h>
#include <vorlan/Types.h>

#include "DeviceGuard.h"
#include "DeviceLoginRecords.h"

namespace TranscoderDevicePlugin {

class CTranscoderDevice;

class INetworkDataHub {
 public:
  virtual ~INetworkDataHub() = default;
  virtual void NotifyDeviceLogin(const Corelib::CScopedRefptr<CTranscoderDevice>& srDevice,
                                 const DeviceLoginData& struParam, bool bImport2Group,
                                 bool bPriority) = 0;
  virtual void NotifyDeviceGuard(vorlan::ID idDevice, const DeviceGuard& struGuard) = 0;
};

}  // namespace TranscoderDevicePlugin
